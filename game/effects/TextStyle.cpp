#include "effects/TextStyle.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(TextStyle);

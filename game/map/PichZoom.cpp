#include "map/PichZoom.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(PichZoom);

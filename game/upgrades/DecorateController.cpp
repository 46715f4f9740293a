#include "upgrades/DecorateController.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(DecorateController);

#include "map/LevelScreen.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(LevelScreen);

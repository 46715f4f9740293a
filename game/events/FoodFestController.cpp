#include "events/FoodFestController.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(FoodFestController);

#include "features/DailyTaskController.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(DailyTaskController);

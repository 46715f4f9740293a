#include "features/DailyBonusController.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(DailyBonusController);

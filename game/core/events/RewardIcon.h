#pragma once
#include <string>

#include "core/events/SharedEnums.h"

// The icon of a reward kind wherever a reward is listed: a booster shows its own art when the
// catalogue has it, any other kind without an icon the generic booster box.
std::string RewardIconSprite(REWARD_TYPE type);

#pragma once
// A reward list. Items are shared, so a draw hands back the very item of the list it drew from.
#include <memory>
#include <vector>

#include "core/rows/GameRewardItem.h"

struct GameRewards {
    GameRewards() = default;
    std::vector<std::shared_ptr<GameRewardItem>> config;
};

#pragma once
// Pays one reward of a video ladder or an event table: hearts, boosters, coins, gems, cards and
// timed unlimited boosters, each through the store that owns it. Callers leave out the kinds their
// own table does not pay.
#include <string_view>

#include "core/events/SharedEnums.h"

struct AdsRewardGrant {
    // Coins and gems carry `changeType` and `detail` to analytics; the top bars are not refreshed.
    // False for a kind that pays nothing.
    static bool Grant(REWARD_TYPE type, int quantity, std::string_view changeType, std::string_view detail);
};

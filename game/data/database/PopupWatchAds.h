#pragma once
// The map's watch-an-ad popup: its step rewards per ad segment come from the game database.
#include <map>

#include "data/database/AdsTableRows.h"

struct PopupWatchAds {
    static inline std::map<int, ItemRewardAdsMap> dicReward;
    // The ladder starts again: its rewards, its day and its rest stamp are emptied and its count is 0.
    static void ResetData();
};

#pragma once
// The season pass as the level reaches it: whether a season is running for this player, which pass
// is in force and whether its content has been downloaded.
#include <string>

#include "core/events/SharedEnums.h"

struct SeasonPassManager {
    // A season is configured and running; nothing configures one yet.
    static inline bool seasonRunning = false;
    // The season runs and world 1's unlocked level has reached the pass's unlock level.
    static bool CanShowButton();
    // Seconds to the season's end; -1 while no season with a readable end is configured.
    static int GetTimeCountDown() { return -1; }

    // The season pass in force; pass 1's screen is built in.
    // Stand-in: the store that keeps the pass in force comes with the season pass.
    static inline int IDSeasonPass = 1;
    // The content bundle of the pass in force has been downloaded ("SeasonPassDownload" + pass).
    static bool DownDoneSSP();
    // The address of the named asset of that kind in the downloaded content of the pass in force
    // (the bundle "seasonpass" + pass); false with no address when it is not there.
    static bool LoadObject(const std::string& name, TypeFileAsset kind, std::string& asset);
};

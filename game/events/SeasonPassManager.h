#pragma once
// The season pass as the level reaches it: whether a season is running for this player.
struct SeasonPassManager {
    // A season is configured and running; nothing configures one yet.
    static inline bool seasonRunning = false;
    // The season runs and world 1's unlocked level has reached the pass's unlock level.
    static bool CanShowButton();
};

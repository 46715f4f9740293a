#pragma once
// The season-pass button's state that scene changes reach before the pass screen itself exists.
struct SeasonPassControl {
    // A tier is claimable and unclaimed: the map's season-pass button shows its notice.
    static inline bool isShownotice = false;
};

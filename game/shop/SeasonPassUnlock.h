#pragma once
// A bought season pass plays its premium unlock on the open season screen; the events install it
// at start-up.
struct SeasonPassUnlock {
    virtual ~SeasonPassUnlock() = default;
    // Nothing happens without the season screen, without the pass or while the unlock plays.
    virtual void PlayPurchase() = 0;
};

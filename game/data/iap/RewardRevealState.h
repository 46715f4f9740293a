#pragma once
// Offers hold back a purchase while the reward reveal of the last one is open; the shop installs
// it at start-up.
struct RewardRevealState {
    virtual ~RewardRevealState() = default;
    virtual bool RevealOpen() = 0;
};

#pragma once
// One join reward of an event and the list of them. `Type` is the local copy that `AddType` takes
// from `type`; `Reward` grants by it.
#include <vector>

struct RewardItem {
    int type = 0;
    int quantity = 0;
    int Type = 0;

    void AddType() { Type = type; }
    // Grants the row; false for a kind it does not pay (3, 9 to 13, 16 and the rest).
    bool Reward() const;
};

struct Join_reward {
    std::vector<RewardItem> join_rewards;
};

#pragma once
// One reward of a reward list: its kind (a REWARD_TYPE value), amount, icon and draw weight.
#include <string>

struct GameRewardItem {
    int type = 0;
    int quantity = 0;
    std::string icon;
    int weight = 0;  // percent, for weighted draws
    int resId = 0;
    int map_id = 0;
    int key = 0;
};

#pragma once
// One daily task with the player's progress on it; perDone is -1 once its reward was claimed.
#include <string>

struct DailyTaskObj {
    int idTask = 0;
    std::string name;
    int Goal = 0;
    int Metal = 0;
    int rewardType = 0;
    int numReward = 0;
    int scoreCurrent = 0;
    float perDone = 0.f;
};

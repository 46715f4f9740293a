#pragma once
// One big decoration mission: the items to build for its milestone and its three rewards.

struct MissionBigData {
    int Level = 0;
    int CountNeed = 0;
    int TypeReward1 = 0;
    int TypeReward2 = 0;
    int TypeReward3 = 0;
    int NumberReward1 = 0;
    int NumberReward2 = 0;
    int NumberReward3 = 0;
};

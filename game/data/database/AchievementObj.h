#pragma once
// One achievement as the achievement screens show it: its five tier goals and rewards and the
// player's progress towards the next tier (-1 once every tier is done).
#include <array>
#include <string>

struct AchievementObj {
    int archivnetType = 0;
    std::string name;
    std::array<std::string, 5> content{};
    int level1 = 0, level2 = 0, level3 = 0, level4 = 0, level5 = 0;
    int reward1 = 0, reward2 = 0, reward3 = 0, reward4 = 0, reward5 = 0;
    int scoreCurrent = 0;
    int levelDone = 0;
    int numberAchie = 0;
    float percentDone = 0.f;
};

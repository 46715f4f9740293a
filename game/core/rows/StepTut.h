#pragma once
// A level tutorial: the level it belongs to (world 2 adds 90, world 3 adds 220) and its steps.
#include <vector>

struct StepTutorialLevel {};

struct StepTut {
    int Level = 0;
    std::vector<::StepTutorialLevel> StepTutorialLevel;
};

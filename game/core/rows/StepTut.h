#pragma once
// A level tutorial: the level it belongs to (world 2 adds 90, world 3 adds 220) and its steps, as
// the "Tutorials" table gives them.
#include <string>
#include <vector>

// One step of a level tutorial.
struct StepTutorialLevel {
    std::vector<int> CusID;     // seats whose scripted customer walks in when the step begins
    std::vector<int> FoodInit;  // dishes put on the plates, first step only
    int ShowConverstion = 0;    // 0 no bubble, else its direction (1 or -1)
    std::string keyI2;
    int DontMoveCus = 0;
    int pauseTimeWaitCus = 0;
    float WaitNextStep = 0.f;
    std::vector<float> converPos;
    int EnumTarget = 0;
    std::vector<float> ScaleTarget;
    int PosTarget1 = 0;
    int PosTarget2 = 0;
    std::vector<float> ScaleTarget2;
    int ShowHand = 0;
    int idClick = 0;
    int numAction = 0;
    int isFinish = 0;
};

struct StepTut {
    int Level = 0;
    std::vector<::StepTutorialLevel> StepTutorialLevel;
};

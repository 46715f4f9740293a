#pragma once
// The scripted tutorial of a level: reads its row of the "Tutorials" table and plays it step by
// step through the level scene's tutorial overlay, doing each cooking or serving action for the
// player when the step is tapped, until the level's tutorial key is recorded.
#include <string>

#include "core/rows/StepTut.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class BaseTutorial : public engine::Behaviour {
public:
    int step = -1;  // -1 until started
    int idTut = -1;
    std::string TusName;
    int posTarget = 0;

    void Update() override;
    void OnDestroy() override;

    // Starts the current level's tutorial at its first step.
    virtual void InitStep();
    // Shows the current step.
    virtual void NextStep();
    // Records the level's tutorial and removes the player.
    virtual void CompleteTutorial();

    // Performs action `i` of the current step for the player.
    void SetActionCallback(int i);
    int ReturnEnum(int i) {
        posTarget = i;
        return i;
    }
    // The row of the running level in the table; -1 when it has none.
    static int LoadIDTut();

    bool running() const { return running_; }

private:
    const StepTutorialLevel* Current() const;
    void SetCus();
    void SetFood();
    void SetTarget();
    void showStepTutorial();
    void SetBlur();
    void SetConversation();
    void SetHand();
    void CheckFish();
    void Advance();
    void End();
    void GiveUp();
    engine::Routine CheckNextStep();
    engine::Routine StepFocusBarWait();
    engine::Routine WaitTimeWaitCusRun();
    engine::Routine FocusNextPan();

    bool running_ = false;
    float missingFor_ = 0.f;
};

#pragma once
// The goal popup at the start of a level: shows what the level asks for, then (once its icon would
// have flown to the top bar) lets the level driver set the level up and goes away.
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class GoalController : public engine::Behaviour {
public:
    // Seconds the goal stays on screen before the level is set up.
    float showSeconds = 1.5f;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Start() override;

private:
    engine::Routine ShowAndFly();
};

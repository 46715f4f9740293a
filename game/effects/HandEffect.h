#pragma once
// The serve pop of an order bubble and of a served dish in it, and the squash of a tapped dish.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class HandEffect : public engine::Behaviour {
public:
    HandEffect() { receivesFrameCalls_ = false; }

    float localY = 0.f;  // the resting local height, taken when switched on

    // 1.42 in 0.05 s, then 1.3 in 0.35 s.
    void OnPlayEffectBubble();
    // 1.1 in 0.05 s, then back to 1 in 0.1 s.
    void OnPlayEffectFood();
    // A squash with a small hop; only the first nine restaurants show it.
    void OnPlayEffect();

    int plays() const { return plays_; }

    void OnEnable() override;

private:
    void Pop(float up, float upTime, float to, float toTime);
    engine::Tween tween_;
    int plays_ = 0;
};

#pragma once
// Scale pops of a kitchen clock icon: the start and done pops, and the burn warning that pulses
// until it is stopped or the icon is switched off.
#include "engine/core/Component.h"

class ClockEffect : public engine::Behaviour {
public:
    ClockEffect() { receivesFrameCalls_ = false; }

    void OnPlayEffect1();  // start: from 0 to 0.85, then 0.8
    void OnPlayEffect2();  // done: 0.1, 0.85, then 0.8
    void OnPlayEffect3();  // burn warning: 0.85 and 0.75, again while the icon is shown
    void StopEffect();
    bool isWarning() const { return warning_; }

    void OnDisable() override { StopEffect(); }

private:
    bool warning_ = false;
};

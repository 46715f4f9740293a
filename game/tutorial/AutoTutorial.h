#pragma once
// The in-level hint hand; so far only what the kitchen clocks reach: which clock's station the hand
// points at, and taking the hand away.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ClockBase;

class AutoTutorial : public engine::Behaviour {
public:
    // The hint hand of the loaded level scene; null when there is none.
    static AutoTutorial* Instance() { return instance_.get(); }

    // The clock of the station the hand points at.
    engine::Handle<ClockBase> hintedClock;

    // Removes the hand now shown and forgets the hinted station.
    void destroyHand() {
        hintedClock.Reset();
        ++handsRemoved_;
    }
    int handsRemoved() const { return handsRemoved_; }

    void Awake() override { instance_ = engine::Handle<AutoTutorial>(this); }

private:
    static inline engine::Handle<AutoTutorial> instance_;
    int handsRemoved_ = 0;
};

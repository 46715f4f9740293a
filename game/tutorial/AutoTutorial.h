#pragma once
// The in-level hint hand; so far only what the kitchen clocks reach: which clock's station the hand
// points at, and taking the hand away.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ClockBase;

class AutoTutorial : public SceneSingleton<AutoTutorial> {
public:
    // The hint hand of the loaded level scene; null when there is none.
    static AutoTutorial* Instance() { return Current(); }

    // The clock of the station the hand points at.
    engine::Handle<ClockBase> hintedClock;

    // Removes the hand now shown and forgets the hinted station.
    void destroyHand() {
        hintedClock.Reset();
        ++handsRemoved_;
    }
    int handsRemoved() const { return handsRemoved_; }

private:
    int handsRemoved_ = 0;
};

#pragma once
// The lives timer of the current scene: turns the time elapsed since the last refill into hearts and
// keeps the refill clock in step. Its display belongs to the top bars.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ManagerHeart : public engine::Behaviour {
public:
    // The timer of the running scene; null when the scene has none.
    static ManagerHeart* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Below the maximum, one heart per full regeneration period since the refill clock, the clock
    // moved on by the time used; at the maximum the clock stops.
    void updateHeart();

private:
    static inline engine::Handle<ManagerHeart> instance_;
};

#pragma once
// On a reward box's skeleton: relays the animation event named by `CannonPaper` as the signal that
// brings the items out of the box.
#include <string>

#include "effects/BehaviourComponents.h"

class AnimBoxTrigger : public AnimationTrigger {
public:
    std::string CannonPaper;
    void HandleEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e) override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

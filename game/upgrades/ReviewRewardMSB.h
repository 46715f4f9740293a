#pragma once
// The event reward preview; so far only whether one is live, so a new preview moves the live one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ReviewRewardMSB : public engine::Behaviour {
public:
    // The live one, shown or hidden; null once it is destroyed.
    static ReviewRewardMSB* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = engine::Handle<ReviewRewardMSB>(this); }

private:
    static inline engine::Handle<ReviewRewardMSB> instance_;
};

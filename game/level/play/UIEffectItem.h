#pragma once
// A short squash-and-stretch bounce of a kitchen object, played when its station is revealed or
// upgraded.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class UIEffectItem : public engine::Behaviour {
public:
    UIEffectItem() { receivesFrameCalls_ = false; }

    engine::Vec3 _localScale{1, 1, 1};
    float _localY = 0.f;

    // The bounce at absolute scales, ending at (1, 1, 1).
    void PlayEffect();
    // The same bounce relative to the resting scale, ending at it.
    void OnPlayEffectUpgrade();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bounce(engine::Vec3 rest, float y0);
};

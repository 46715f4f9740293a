#pragma once
// Press feedback of a kitchen station or storage slot: the object snaps back to the scale it had
// when it was switched on and punches up a little.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ItemClickEffect : public engine::Behaviour {
public:
    ItemClickEffect() { receivesFrameCalls_ = false; }

    void OnEnable() override;

    // A tenth of the x scale over 0.6 s.
    void OnClick();
    // A fifth of the x scale over 0.5 s; `callback` (when given) runs once the punch is over.
    void OnClickScaleStorage(std::function<void()> callback = nullptr);

    // How many presses this object has shown; the bot and the tests read it.
    int presses() const { return presses_; }

private:
    void Punch(float fraction, float duration, std::function<void()> callback);

    engine::Vec3 baseScale_{1, 1, 1};
    int presses_ = 0;
};

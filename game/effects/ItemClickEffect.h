#pragma once
// Bounce of a kitchen station, storage slot or dish when it is tapped or food lands in it: the object
// springs out from the scale it rests at and settles back there.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class ItemClickEffect : public engine::Behaviour {
public:
    ItemClickEffect() { receivesFrameCalls_ = false; }

    engine::Vec3 _localScale{1, 1, 1};   // the resting scale, taken when switched on
    engine::Tween tween1, tween2, tween3;

    // A tenth of the resting x scale over 0.6 s.
    void OnClick();
    // Two tenths over 0.6 s; `callback` runs once the bounce is over.
    void OnClickScale(std::function<void()> callback = nullptr);
    // Two tenths over 0.5 s; `callback` runs once the bounce is over.
    void OnClickScaleStorage(std::function<void()> callback = nullptr);

    // How many bounces this object has shown; the bot and the tests read it.
    int presses() const { return presses_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bounce(engine::Tween& slot, float tenths, float duration, std::function<void()> callback);
    int presses_ = 0;
};

/*
 * Each effect passes scale and duration pairs to Steps, which chains them into one sequence tagged
 * with the clock's transform. StopEffect uses that tag to kill whatever is running. The warning
 * repeats by starting a new sequence from its own end callback.
 */
#include "effects/ClockEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ClockEffect);

namespace {

// Linear scale steps of the clock, one after the other; a pop does not cancel one still running.
engine::Sequence Steps(engine::Transform* t, std::initializer_list<std::pair<float, float>> steps) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (auto [scale, seconds] : steps) sequence.Append(engine::Tweens::Scale(t, scale, seconds).SetEase(engine::Ease::Linear));
    sequence.SetTarget(t);
    return sequence;
}

}  // namespace

void ClockEffect::OnPlayEffect1() {
    transform()->SetLocalScale({0, 0, 0});
    Steps(transform(), {{0.85f, 0.1f}, {0.8f, 0.1f}});
}

void ClockEffect::OnPlayEffect2() { Steps(transform(), {{0.1f, 0.08f}, {0.85f, 0.15f}, {0.8f, 0.15f}}); }

void ClockEffect::OnPlayEffect3() {
    warning_ = true;
    engine::Handle<ClockEffect> self(this);
    Steps(transform(), {{0.85f, 0.1f}, {0.75f, 0.1f}}).AppendCallback([self] {
        // Checked once per pulse, every 0.2 seconds. The handle covers a clock destroyed before
        // the callback runs.
        if (self && self->warning_ && self->gameObject()->activeInHierarchy()) self->OnPlayEffect3();
    });
}

void ClockEffect::StopEffect() {
    warning_ = false;
    if (transform()) engine::Tweens::Kill(transform());
}

/*
 * Scales a bubble to 1.3 on every enable and, once that tween completes, wobbles its height. Start
 * plays the sound and zeroes the scale, which happens on the first show only; later shows begin
 * from whatever scale the bubble was left with.
 */
#include "effects/StatePopupAnimation.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(StatePopupAnimation);

bool StatePopupAnimation::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {}, error);
}

void StatePopupAnimation::OnEnable() {
    engine::Tweens::Scale(transform(), engine::Vec3{1.3f, 1.3f, 1.3f}, 0.2f)
        .SetTarget(gameObject())
        .OnComplete([self = engine::Handle<StatePopupAnimation>(this)] {
            if (self) self->AnimBupbleCV();
        });
}

void StatePopupAnimation::Start() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayShowBubble();
    transform()->SetLocalScale(engine::Vec3::Zero());
}

void StatePopupAnimation::AnimBupbleCV() {
    engine::Transform* t = transform();
    // The wobble is relative to the height reached and returns to it: from 1.3 it goes to 1.404,
    // 1.3, 1.3325 and 1.3.
    const float y0 = t->localScale().y;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::ScaleY(t, y0 * 1.08f, 0.08f))
        .Append(engine::Tweens::ScaleY(t, y0, 0.08f))
        .Append(engine::Tweens::ScaleY(t, y0 * 1.025f, 0.08f))
        .Append(engine::Tweens::ScaleY(t, y0, 0.08f))
        .SetTarget(gameObject());
}

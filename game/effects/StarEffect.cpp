#include "effects/StarEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(StarEffect);

void StarEffect::Start() {
    if (!target) return;
    engine::GameObject* self = gameObject();
    engine::Tweens::Move(transform(), target->transform()->position(), flightSeconds)
        .OnComplete([handle = engine::Handle<engine::GameObject>(self)] {
            if (handle) handle->SetActive(false);
        });
}

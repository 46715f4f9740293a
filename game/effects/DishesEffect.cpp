/*
 * The dish runs through a chain of tween callbacks: Start hides it and waits, RunEffect shows it,
 * scales it to 1, swaps its picture and sends it along the path, and OnComplete gives the feedback
 * at the counter and destroys it. Each link checks a handle first, so a dish destroyed midway ends
 * the chain. A path without points skips the flight but not the feedback.
 */
#include "effects/DishesEffect.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "effects/EffectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(DishesEffect);

bool DishesEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"path", "dia", "spitedia"}, error)) return false;
    return engine::ReadProp(props, "path", path, error) && engine::ReadProp(props, "dia", diaPath_, error) &&
           engine::ReadProp(props, "spitedia", spitedia, error);
}

void DishesEffect::Awake() {
    if (!dia && !diaPath_.empty()) dia = engine::Handle<engine::Image>(Require<engine::Image>(diaPath_));
}

void DishesEffect::Start() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayClickDish();
    gameObject()->SetActive(false);
    engine::Handle<DishesEffect> self(this);
    // The component's own routines stop with its hidden object, so the wait is the tween system's.
    engine::Tweens::DelayedCall(1.2f, [self] {
        if (self) self->RunEffect();
    }).SetTarget(gameObject());
}

void DishesEffect::RunEffect() {
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    engine::Handle<DishesEffect> self(this);
    // No start scale is set, so the pop-in runs from the scale the object already has; at scale 1
    // it is just a pause of 0.1 seconds.
    engine::Tweens::Scale(t, 1.f, 0.1f).SetTarget(gameObject()).OnComplete([self] {
        if (!self) return;
        if (self->dia && !self->spitedia.empty()) self->dia->SetSprite(self->spitedia);
        const auto points = EffectPaths::Points(self->path, "Dish flight");
        if (points.empty()) {
            self->OnComplete();
            return;
        }
        // Counted from Start, the dish lands after about 1.2 + 0.1 + 0.45 = 1.75 seconds.
        engine::Tweens::Path(self->transform(), points, 0.45f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(self->gameObject())
            .OnComplete([self] {
                if (self) self->OnComplete();
            });
    });
}

void DishesEffect::OnComplete() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunCoin();
    EffectPaths::BumpTopBarCoins();
    if (engine::GameObject* bar = Required<LevelGate>::Get().TopBarPart(LevelGate::TopBarPiece::Bar)) {
        engine::Transform* at = bar->transform()->Find("PosEffect");
        engine::Transform* anim = bar->transform()->Find("AnimEffect");
        // PosEffect gives the place and AnimEffect is what appears there, so both are needed. It
        // is moved before it is activated, so it doesn't show up at its old place first.
        if (at && anim) {
            const engine::Vec3 p = at->position();
            anim->SetPosition({p.x, p.y, 0.f});
            anim->gameObject()->SetActive(true);
        }
    }
    engine::Destroy(gameObject());
}

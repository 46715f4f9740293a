#include "effects/SelfDestroy.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SelfDestroy);
REGISTER_COMPONENT(ShowCoins);
REGISTER_COMPONENT(BonusController);
REGISTER_COMPONENT(LevelComplete);

bool SelfDestroy::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"time", "CheckDestroy", "startGameplay", "skeleton"}, error) &&
           engine::ReadProp(props, "time", time, error) &&
           engine::ReadProp(props, "CheckDestroy", CheckDestroy, error) &&
           engine::ReadProp(props, "startGameplay", startGameplay, error) &&
           engine::ReadProp(props, "skeleton", skeletonPath_, error);
}

void SelfDestroy::Awake() {
    if (!skeletonPath_.empty())
        skeleton = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(skeletonPath_));
}

void SelfDestroy::OnEnable() {
    if (skeleton) skeleton->SetColor({1, 1, 1, 1});
    StartRoutine(End());
}

engine::Routine SelfDestroy::End() {
    co_await engine::Wait(time);
    if (startGameplay)
        Required<LevelGate>::Get().StartPlay();
    if (!skeleton) {
        Finish();
        co_return;
    }
    auto self = engine::Handle<SelfDestroy>(this);
    engine::Tweens::Fade(skeleton.get(), 0, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (self) self->Finish();
        });
}

void SelfDestroy::Finish() {
    if (CheckDestroy) gameObject()->SetActive(false);
    else engine::Destroy(gameObject());
}

void ShowCoins::OnEnable() { engine::Destroy(gameObject(), 0.45f); }

void BonusController::Start() {
    engine::Transform* t = transform();
    auto owner = engine::Handle<engine::GameObject>(gameObject());
    engine::Tweens::LocalMoveY(t, t->localPosition().y + 50, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete([owner] {
            if (owner) engine::Destroy(owner.get());
        });
}

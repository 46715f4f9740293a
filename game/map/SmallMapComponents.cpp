/*
 * Drives small map effects with tweens, waiting routines and, for the figures, a frame timer. The
 * routines loop without an end of their own and the card's bob repeats until OnDisable kills it,
 * while the fly-in is a single chain that ends by destroying its own object. Apart from the global
 * game settings and the audio player the components share no state, so each can be placed alone.
 */
#include "map/SmallMapComponents.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(EffectUnlockLevel);
REGISTER_COMPONENT(SpineAnimationController);
REGISTER_COMPONENT(ManageAI);
REGISTER_COMPONENT(ManageRes3);
REGISTER_COMPONENT(AnimbtnResortMap);
REGISTER_COMPONENT(ResortDownloadClick);
REGISTER_COMPONENT(CardMapEffect);

void EffectUnlockLevel::OnMove(engine::Vec3 position, engine::GameObject* target) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    engine::Transform* t = transform();
    // Handles rather than pointers, because either object may be destroyed during the 0.7 s the
    // chain takes.
    engine::Handle<engine::GameObject> self(gameObject());
    engine::Handle<engine::GameObject> shown(target);
    engine::Tweens::Scale(t, 0.25f, 0.2f).SetUpdate(true).SetTarget(t).OnComplete([self, shown, t, position] {
        if (!self) return;
        engine::Tweens::Scale(t, 0.25f, 0.5f).SetUpdate(true).SetTarget(t);
        engine::Tweens::Move(t, position, 0.5f).SetUpdate(true).SetTarget(t).OnComplete([self, shown] {
            // The target is shown before the effect destroys itself, and it still appears if the
            // effect is already gone at this point.
            if (shown) shown->SetActive(true);
            if (self) engine::Destroy(self.get());
        });
    });
}

void SpineAnimationController::Awake() {
    if (!spineAnimation) spineAnimation = engine::Handle<engine::SkeletonGraphic>(GetComponent<engine::SkeletonGraphic>());
}

void SpineAnimationController::Start() {
    // With nothing playing on track 0, timeAnim stays 0 and the replay waits for the delay alone.
    if (spineAnimation)
        if (engine::TrackEntryPtr current = spineAnimation->animationState().GetCurrent(0))
            timeAnim = current->animationDuration();
    StartRoutine(Replay());
}

engine::Routine SpineAnimationController::Replay() {
    for (;;) {
        co_await engine::NextFixedStep();
        // The clip's length is added so that the delay counts from its end: a delay of 6 s and a
        // clip of 1.5 s give a replay every 7.5 s.
        co_await engine::Wait(delayBetweenLoops + timeAnim);
        if (spineAnimation) spineAnimation->animationState().SetAnimation(0, animationName, false);
    }
}

bool SpineAnimationController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"animationName", "delayBetweenLoops"}, error) &&
           engine::ReadProp(props, "animationName", animationName, error) &&
           engine::ReadProp(props, "delayBetweenLoops", delayBetweenLoops, error);
}

void ManageAI::Awake() {
    if (gameObject()->HasList("LstCus")) LstCus = gameObject()->List("LstCus");
}

void ManageAI::OnEnable() { ShowRandomFigure(); }

void ManageAI::Update() {
    time += engine::Time::deltaTime;
    // The timer keeps running while no customers are left, so if CUS_NUM rises again after a long
    // wait a figure turns up at once.
    if (GameSetting::CUS_NUM <= 0 || time < timeInit) return;
    ShowRandomFigure();
    time = 0.f;
}

void ManageAI::ShowRandomFigure() {
    // The upper bound is exclusive, giving 10 to 14, and likewise the index below stays inside the
    // list.
    timeInit = static_cast<float>(engine::Random::Range(10, 15));
    if (LstCus.empty()) return;
    cusIndex = engine::Random::Range(0, static_cast<int>(LstCus.size()));
    if (engine::GameObject* figure = LstCus[cusIndex].get()) figure->SetActive(true);
}

void ManageRes3::OpenFood() { GameSetting::isStartGame = true; }

void CardMapEffect::OnEnable() {
    tween = engine::Tweens::LocalMoveY(transform(), 10.f, 0.8f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(transform());
}

void CardMapEffect::OnDisable() {
    // The endless bob must be killed before the position is reset, or it would go on moving the
    // icon.
    tween.Kill();
    transform()->SetLocalPosition({0, 0, transform()->localPosition().z});
}

engine::Routine AnimbtnResortMap::Nudge() {
    // One round takes 3.5 s: 1 s out, 1 s held at x 100, 1 s back and 0.5 s at rest.
    for (;;) {
        engine::Tweens::LocalMoveX(transform(), 100.f, 1.f).SetTarget(transform());
        co_await engine::Wait(2.f);
        engine::Tweens::LocalMoveX(transform(), 0.f, 1.f).SetTarget(transform());
        co_await engine::Wait(1.5f);
    }
}

void ResortDownloadClick::Awake() {
    if (!animHand)
        if (engine::Transform* hand = transform()->Find("Hand")) animHand = engine::Handle<engine::GameObject>(hand->gameObject());
}

bool ResortDownloadClick::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id"}, error) && engine::ReadProp(props, "id", id, error);
}

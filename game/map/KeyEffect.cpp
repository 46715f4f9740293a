/*
 * Carries a won prize from its level to its counter, driven by flags in GameSetting.
 * ShowWaitingPrize activates a prize object, OnEnable starts EffectStep1, and that routine pops
 * the icon up and picks a flight: into the opening gift box for a key, or through FlyTo to the top
 * bar or the racing button. LandedInBox and Landed close the run in a fixed order: clear the
 * prize's own flag, hide the object, call ReUpdateUI, then clear isEffectKeyCard. Changing that
 * order breaks the chain from one prize to the next.
 */
#include "map/KeyEffect.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "effects/AnimationController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/ButtonMap.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/DragSelectLevel.h"
#include "map/Infokey.h"
#include "map/ManageLevel.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(KeyEffect);

namespace {

bool OnMapScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name().rfind("SceneMap", 0) == 0;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

bool KeyEffect::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"prize", "duration"}, error)) return false;
    std::string prize;
    if (!engine::ReadProp(props, "prize", prize, error) || !engine::ReadProp(props, "duration", duration, error)) return false;
    isKey = prize == "key";
    isCard = prize == "card";
    isRacing = prize == "racing";
    // Past this test exactly one of the three flags is set. EffectStep1, FlyTo and Landed rely on
    // that: they test for key, then card, and take the race point as the remainder.
    if (!isKey && !isCard && !isRacing) {
        error = "prize must be \"key\", \"card\" or \"racing\", not \"" + prize + "\"";
        return false;
    }
    return true;
}

void KeyEffect::Awake() {
    // Remembered because TestShowKey moves the object under a gift box; EffectStep1 and
    // LandedInBox put it back here.
    if (engine::Transform* parent = transform()->parent()) origin_parent = engine::Handle<engine::GameObject>(parent->gameObject());
    imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    iconFade = engine::Handle<engine::CanvasGroup>(Require<engine::CanvasGroup>("Icon"));
    if (gameObject()->HasList("lstEffectSpaw"))
        for (const auto& sparkle : gameObject()->List("lstEffectSpaw"))
            if (auto* particles = sparkle ? sparkle->GetComponent<engine::ParticleSystem>() : nullptr)
                lstEffectSpaw.emplace_back(particles);
    line1 = engine::Handle<engine::GameObject>(RequireChild("Line1"));
    line2 = engine::Handle<engine::GameObject>(RequireChild("Line2"));
}

void KeyEffect::OnEnable() {
    // Shown without a win's prize under way, the object waits where it was put.
    if (GameSetting::isEffectKeyCard && !bindingFailed()) StartRoutine(EffectStep1());
}

void KeyEffect::OnDisable() {
    for (const auto& sparkle : lstEffectSpaw)
        if (sparkle) sparkle->gameObject()->SetActive(false);
    SetShown(line1, false);
    SetShown(line2, false);
}

// Gives the box only while it is alive and active in the scene, null otherwise. Callers ask again
// after a wait instead of keeping the pointer, since the box can close in between.
ControllGiftUnlockMap* KeyEffect::OpeningBox() {
    UIMapHandle* map = UIMapHandle::Instance();
    ControllGiftUnlockMap* box = map ? map->currentGiftBox.get() : nullptr;
    if (!box || box->gameObject()->IsDestroyed() || !box->gameObject()->activeInHierarchy()) return nullptr;
    return box;
}

bool KeyEffect::GiftBoxOpening() {
    UIMapHandle* map = UIMapHandle::Instance();
    // Reads the map's flags and not the box, so it can be true while OpeningBox gives null;
    // EffectStep1 tests both before it sends a key into the box.
    return map && (map->isNewResUnlockGift || map->isNormalUnlockGift);
}

engine::Routine KeyEffect::EffectStep1() {
    // Asked anew at each pause. Without a box the run takes 0.5 + 0.5 + 0.2 = 1.2 seconds before
    // the flight, with one 0.1 + 0.1 + 0.2 = 0.4, plus the waits for the scene and the scrolling.
    auto pause = [] { return GiftBoxOpening() ? 0.1f : 0.5f; };
    co_await engine::NextFrame();
    if (origin_parent && transform()->parent() != origin_parent->transform()) transform()->SetParent(origin_parent->transform(), false);
    iconFade->SetAlpha(0.f);
    co_await engine::WaitUntil(OnMapScene);
    engine::Transform* icon = imgIcon->transform();
    icon->SetLocalScale({0.5f, 0.5f, 1});
    co_await engine::Wait(pause());
    if (GiftBoxOpening()) {
        // The box's position is read once, right after this, so the map has to be at rest; read
        // during a scroll, it would leave the key beside the box. A missing ManageLevel ends the
        // wait instead of holding it forever.
        co_await engine::WaitUntil([] { return !ManageLevel::Instance() || !ManageLevel::Instance()->is_scrolling_map; });
        if (ControllGiftUnlockMap* box = OpeningBox(); box && box->show_key_point)
            transform()->SetPosition(box->show_key_point->transform()->position());
    }
    engine::Tweens::Fade(iconFade.get(), 1.f, 0.2f);
    engine::Tweens::Scale(icon, 1.3f, 0.3f);
    for (const auto& sparkle : lstEffectSpaw) {
        if (!sparkle) continue;
        sparkle->gameObject()->SetActive(true);
        sparkle->Play();
    }
    co_await engine::Wait(pause());
    engine::Tweens::Scale(icon, 1.f, 0.2f);
    co_await engine::Wait(0.2f);
    UIMapHandle* map = UIMapHandle::Instance();
    if (isKey && GiftBoxOpening() && OpeningBox()) MoveKey_GiftBox(map && map->isNewResUnlockGift);
    else if (isKey) {
        // A key that goes to the counter leaves the gate's box to the player's tap.
        if (map) map->isThreadNormalGift = false;
        MoveKey_TopBar();
    }
    else if (isCard) MoveCard();
    else MoveIconRacing();
}

void KeyEffect::MoveKey_TopBar() {
    TopBarMap* bar = TopBarMap::Instance();
    FlyTo(bar ? bar->imgKey.get() : nullptr);
}

void KeyEffect::MoveKey_GiftBox(bool isNewRes) {
    // Claimed before the one second wait; StartNewResGiftTutorial gives the claim back when the
    // tutorial cannot start.
    if (isNewRes) GameSetting::isUnBoxGiftByNewKey = true;
    SetShown(line1, false);
    SetShown(line2, false);
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine's frame, while captures would live in the temporary lambda, which is gone once
    // this statement ends and before the routine resumes from its wait.
    StartRoutine([](engine::Handle<KeyEffect> self, bool newRes) -> engine::Routine {
        co_await engine::WaitRealtime(1.f);
        KeyEffect* effect = self.get();
        ControllGiftUnlockMap* box = OpeningBox();
        if (!effect) co_return;
        // Aims at the box's receive point, else at the box, else at the key's own place, so a box
        // that closed during the wait still leads to LandedInBox, where the flags are cleared.
        engine::GameObject* target = box ? (box->receive_key_point ? box->receive_key_point.get() : box->gameObject()) : nullptr;
        const engine::Vec3 to = target ? target->transform()->position() : effect->transform()->position();
        // With power 1 the jump rises 1 * 40 = 40 pixels, in a single hop that lasts duration, 0.4
        // seconds unless configured.
        engine::Tweens::Jump(effect->transform(), to, effect->power * JumpUnitPixels, 1, effect->duration)
            .OnComplete([self, newRes] {
                if (KeyEffect* landed = self.get()) landed->LandedInBox(newRes);
            });
    }(engine::Handle<KeyEffect>(this), isNewRes));
}

void KeyEffect::LandedInBox(bool isNewRes) {
    GameSetting::isShowKey = false;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCollectKey();
    if (TopBarMap* bar = TopBarMap::Instance()) bar->PlayAnimationKey();
    gameObject()->SetActive(false);
    if (origin_parent && transform()->parent() != origin_parent->transform()) transform()->SetParent(origin_parent->transform(), false);
    if (ManageLevel* levels = ManageLevel::Instance()) levels->ReUpdateUI();
    GameSetting::isEffectKeyCard = false;
    if (Infokey* counter = Infokey::Instance()) counter->OnUpdateKey(GameSetting::GetKeyUnlock() - 1, 0);
    ControllGiftUnlockMap* box = OpeningBox();
    if (!box) return;
    if (isNewRes) box->PlayAnimReceiveKey(StartNewResGiftTutorial);
    else box->ReceiveKeyAndOpen();
}

void KeyEffect::TestShowKey() {
    ControllGiftUnlockMap* box = OpeningBox();
    if (!box) return;
    gameObject()->SetActive(true);
    // The points below are read as local positions, which is why the key is first put under the
    // box; the real flight stays under its own parent and uses world positions.
    transform()->SetParent(box->transform(), false);
    if (box->show_key_point) transform()->SetLocalPosition(box->show_key_point->transform()->localPosition());
    engine::Tweens::Fade(iconFade.get(), 1.f, 0.02f);
    const engine::Vec3 to = box->receive_key_point ? box->receive_key_point->transform()->localPosition() : engine::Vec3{};
    engine::Tweens::LocalJump(transform(), to, power * JumpUnitPixels, 1, duration);
}

void KeyEffect::StartNewResGiftTutorial() {
    UIMapHandle* map = UIMapHandle::Instance();
    // Another tutorial on screen keeps the overlay; the box then waits for the player's own tap,
    // which it would refuse while it holds the key's claim on it.
    if (!map || !Required<TutorialGate>::Get().CanStart(TypeMoreTutorial::UnlockNewResGift)) {
        GameSetting::isUnBoxGiftByNewKey = false;
        return;
    }
    Required<TutorialGate>::Get().BlockInput();
    engine::GameObject* host = map->ObjectTut ? map->ObjectTut.get() : map->gameObject();
    Required<TutorialGate>::Get().Start(TypeMoreTutorial::UnlockNewResGift, host);
}

void KeyEffect::MoveCard() {
    TopBarMap* bar = TopBarMap::Instance();
    FlyTo(bar ? bar->imgCard.get() : nullptr);
}

void KeyEffect::MoveIconRacing() {
    ButtonMap* buttons = ButtonMap::Instance();
    FlyTo(buttons ? buttons->btnEventRacing.get() : nullptr);
}

void KeyEffect::FlyTo(engine::GameObject* target) {
    SetShown(line1, true);
    SetShown(line2, true);
    const engine::Vec3 from = imgIcon->transform()->position();
    // Without a target the flight ends where it starts, so Landed is still attached to it and can
    // clear the flags.
    const engine::Vec3 to = target ? target->transform()->position() : from;
    // The flight carries the icon; the object itself stays where it came up.
    iconFade->SetAlpha(0.f);
    // A race point borrows the size and colour of Coins.
    const REWARD_TYPE kind = isKey ? REWARD_TYPE::keys : isCard ? REWARD_TYPE::Card : REWARD_TYPE::Coins;
    engine::Handle<KeyEffect> self(this);
    AnimationController::Move(imgIcon->sprite(), GameSetting::GetSize(kind, imgIcon->gameObject()), GameSetting::GetColor(kind), from, to,
                              AnimationController::GiftMoveType::Linear, [self] {
                                  if (KeyEffect* effect = self.get()) effect->Landed();
                              });
}

void KeyEffect::Landed() {
    // ShowWaitingPrize takes the first raised flag, so this prize's flag has to drop before
    // ReUpdateUI: with key and card both waiting, clearing isShowKey is what lets the card come
    // next.
    if (isKey) GameSetting::isShowKey = false;
    else if (isCard) GameSetting::isShowCard = false;
    else GameSetting::isShowRacing = false;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCollectKey();
    if (TopBarMap* bar = TopBarMap::Instance()) {
        if (isKey) bar->PlayAnimationKey();
        else if (isCard) bar->PlayAnimationCard();
    }
    gameObject()->SetActive(false);
    // The next prize starts while the flag still lets it run; only then is the flag cleared.
    if (ManageLevel* levels = ManageLevel::Instance()) levels->ReUpdateUI();
    GameSetting::isEffectKeyCard = false;
    if (!isRacing) return;
    if (ButtonMap* buttons = ButtonMap::Instance(); buttons && buttons->btnEventRacing) {
        engine::Transform* button = buttons->btnEventRacing->transform();
        const float d = duration;
        // The racing button answers with a pulse to 1.2 and back to 1, which takes twice duration:
        // 0.8 seconds at the default 0.4. The sequence is tied to the button's object, as the
        // prize's own is already hidden.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(button, 1.2f, d).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::Scale(button, 1.f, d).SetEase(engine::Ease::OutQuad))
            .SetTarget(button->gameObject());
    }
}

bool KeyEffect::ShowWaitingPrize(ManageLevel& levels) {
    struct Prize { bool waiting; const char* path; engine::Vec3 offset; bool keepAtGift; };
    // Array order is the priority: a waiting key goes before a card, and a card before a race
    // point. The offset is added to the level button's position: with the button at (100, 200) the
    // key stands at (130, 250) and the card at (100, 250).
    const Prize prizes[] = {{GameSetting::isShowKey, "PrizeKey", {30, 50, 0}, true},
                            {GameSetting::isShowCard, "PrizeCard", {0, 50, 0}, false},
                            {GameSetting::isShowRacing, "PrizeRacing", {0, 50, 0}, false}};
    for (const Prize& prize : prizes) {
        if (!prize.waiting) continue;
        engine::Transform* object = levels.transform()->Find(prize.path);
        if (!object) return false;
        // While a gift box opens, the key comes up where the box wants it, not over the level.
        if (!(prize.keepAtGift && GiftBoxOpening()))
            if (DragSelectLevel* button = levels.Button(GameSetting::Num_Levels)) {
                const engine::Vec3 at = button->transform()->localPosition();
                object->SetLocalPosition({at.x + prize.offset.x, at.y + prize.offset.y, 0});
            }
        // Activated last: OnEnable starts the effect, so the object must already be in place.
        object->gameObject()->SetActive(true);
        return true;
    }
    return false;
}

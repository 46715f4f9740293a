/*
 * Runs the pull-pin puzzle from layout to result. The controller instantiates the layout named by
 * GameSetting, and the layout then spawns its items and shows the order. Pulled pins and gates let
 * items move, and the items and bombs report what they touch back to the controller, which counts
 * towards PinGoal. The first result to reach IELoadGameWin or IELoadGameLose sets its flag and
 * stands until RetryGame clears it. Parts find each other through the controller and layout
 * instances, which can be null, so callers test them.
 */
#include "events/MiniGamePullPin.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/OptionalChild.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(PullPinGameController);
REGISTER_COMPONENT(PullPinGamePlay);
REGISTER_COMPONENT(PullPinCrossbar);
REGISTER_COMPONENT(PullPinItem);
REGISTER_COMPONENT(PullPinTNT);
REGISTER_COMPONENT(PullPinFloorCheckBox);

namespace {

PullPinGameController* Controller() { return PullPinGameController::Instance.get(); }


int Progress() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// An empty list gives an empty name, which SetLook takes as a sign to keep the prefab's own
// sprite. The static string keeps the returned reference valid.
const std::string& Pick(const std::vector<std::string>& looks) {
    static const std::string none;
    return looks.empty() ? none : looks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(looks.size())))];
}

void SetLook(engine::GameObject* go, const std::string& sprite) {
    if (sprite.empty() || !go) return;
    if (auto* spr = go->GetComponent<engine::SpriteRenderer>()) spr->sprite = sprite;
}

// An empty clip name plays the component's default clip.
void PlayClip(const engine::Handle<engine::GameObject>& go, const std::string& clip) {
    if (auto* anim = go ? go->GetComponent<engine::Animation>() : nullptr) clip.empty() ? anim->Play() : anim->Play(clip);
}

// The arc of a delivered item: height 1 over 0.65 s.
engine::Tween FlyToOrder(engine::GameObject* go, engine::Vec3 to) {
    return engine::Tweens::Jump(go->transform(), to, 1.f, 1, 0.65f).SetTarget(go);
}

void Effect(int id, float radius, engine::GameObject* at) {
    if (PullPinGameController* c = Controller()) c->PlayEffect(id, radius, at);
}

}  // namespace

// ---- controller ----

bool PullPinGameController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"effect"}, error) && engine::ReadProp(props, "effect", effect, error);
}

void PullPinGameController::OnEnable() {
    TakeInstance();
    // TakeInstance leaves an earlier holder in place, so a different Current() here means that
    // this is the extra one.
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
}

void PullPinGameController::Start() {
    if (UIController* ui = UIController::Instance()) ui->InitUIGameplayMiniGamePullPin();
    SetStart();
    isPause = isWin = isLose = false;
}

void PullPinGameController::OnDestroy() {
    GiveUpInstance();
}

// Clears the item counts and builds the layout: mode 2 with level 7 loads "MiniGame/Mode2/Level7".
// Another mode logs a warning and builds nothing. Both Start and Restart come through here.
void PullPinGameController::SetStart() {
    countItemReal = countItemFake = 0;
    const int mode = GameSetting::PinMode;
    if (mode != 1 && mode != 2) {
        engine::Log::Warning("PullPinGameController: pin mode " + std::to_string(mode) + " has no layouts");
        return;
    }
    const std::string path = "MiniGame/Mode" + std::to_string(mode) + "/Level" + std::to_string(GameSetting::PinLevel);
    engine::GameObject* go = engine::Prefabs::Instantiate(path, transform());
    levelPin = engine::Handle<engine::GameObject>(go);
}

void PullPinGameController::LoadGameWin() {
    ++countItemReal;
    // With PinGoal 3, the third arrival wins. Later arrivals still raise the count but change
    // nothing once a result stands.
    if (countItemReal >= GameSetting::PinGoal && !isWin && !isLose) IELoadGameWin();
}

// Counts like the version without a position, but plays a flight from pos before the win. isWin
// stays false during those 0.65 s, so a loss in that time stands: IELoadGameWin checks both flags
// again when the flight ends.
void PullPinGameController::LoadGameWin(engine::Vec3 pos) {
    ++countItemReal;
    if (countItemReal < GameSetting::PinGoal || isWin || isLose) return;
    PullPinGamePlay* play = PullPinGamePlay::Instance.get();
    engine::GameObject* order = play ? play->SpritemCus.get() : nullptr;
    if (!order) {
        IELoadGameWin();
        return;
    }
    // A copy of the order flies to the customer; the win waits for it.
    engine::GameObject* copy = engine::Instantiate(order, play->grItem ? play->grItem->transform() : nullptr);
    copy->transform()->SetPosition(pos);
    engine::Handle<PullPinGameController> self(this);
    FlyToOrder(copy, order->transform()->position()).OnComplete([self] {
        if (self) self->IELoadGameWin();
    });
}

// The id is an index into the configured effect list, so the order of that list matters; an id
// outside it is ignored. The radius is used as a uniform scale, and the effect is removed after
// one second.
void PullPinGameController::PlayEffect(int idEffect, float radius, engine::GameObject* pos) {
    if (idEffect < 0 || idEffect >= static_cast<int>(effect.size()) || !pos) return;
    engine::GameObject* fx = engine::Prefabs::Instantiate(effect[static_cast<size_t>(idEffect)], nullptr);
    if (!fx) return;
    fx->transform()->SetPosition(pos->transform()->position());
    fx->transform()->SetLocalScale({radius, radius, radius});
    engine::Destroy(fx, 1.f);
}

void PullPinGameController::LoadGameLose() {
    ++countItemFake;
    // Losing takes as many bad items as winning takes good ones: with PinGoal 3, two are forgiven
    // and the third ends the level.
    if (countItemFake >= GameSetting::PinGoal) IELoadGameLose();
}

// Loses at once, without counting an item.
void PullPinGameController::LoadGameLoseFloor() { IELoadGameLose(); }

// Each accepted pull starts a timer of its own, and a later pull doesn't restart the earlier ones.
void PullPinGameController::LoadGameNoPin() { StartRoutine(PullTimer()); }

engine::Routine PullPinGameController::PullTimer() {
    co_await engine::EndOfFrame();
    co_await engine::Wait(5.f);
    if (isWin || isLose) co_return;
    // A pull counts only if the level is still undecided five seconds later. With three pins, the
    // level is lost five seconds after the third pull. In layout 4 each pull counts double, so
    // four pins need just two pulls. Switching a gate counts as a pull too.
    countPin += GameSetting::PinLevel == 4 ? 2 : 1;
    PullPinGamePlay* play = PullPinGamePlay::Instance.get();
    if (play && countPin >= static_cast<int>(play->lstPin.size())) IELoadGameLose();
}

void PullPinGameController::IELoadGameWin() {
    if (isWin || isLose) return;
    // The flag is set before anything else starts, so a loss reported while the win sequence plays
    // is turned away.
    isWin = true;
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) play->LoadGameWin();
    StartRoutine(WinSequence());
}

engine::Routine PullPinGameController::WinSequence() {
    // The layout's own win animation takes 1.5 s (0.5 + 0.2 + 0.3 and a 0.5 s move), so it has
    // finished before the sound and the win panel come.
    co_await engine::Wait(2.5f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundWinMiniGame();
    if (UIController* ui = UIController::Instance()) ui->InitUIGameWinMiniGamePullPin();
}

void PullPinGameController::IELoadGameLose() {
    // The same guard as for the win: several items or bombs may report a loss, and only the first
    // gets through.
    if (isWin || isLose) return;
    countPin = 0;
    isLose = true;
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) play->LoadGameLose();
    StartRoutine(LoseSequence());
}

engine::Routine PullPinGameController::LoseSequence() {
    co_await engine::Wait(1.f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundLoseMiniGame();
    if (UIController* ui = UIController::Instance()) ui->InitUIGameMiniLose();
}

// The flags are cleared at once, while the new layout follows 0.1 s later. The item counts are
// reset by SetStart.
void PullPinGameController::RetryGame() {
    countPin = 0;
    isWin = isLose = isPause = false;
    StartRoutine(Restart());
}

engine::Routine PullPinGameController::Restart() {
    if (levelPin) engine::Destroy(levelPin.get());
    // The wait gives the old layout time to go and give up its PullPinGamePlay instance before the
    // new one takes it.
    co_await engine::Wait(0.1f);
    SetStart();
}

void PullPinGameController::QuitGameplay() {
    // Worlds 0 and 1 share scene 1, world 2 has scene 2, and higher ones go by name: world 3 loads
    // "SceneMap3".
    const int world = GameSetting::IDWorldMap;
    if (world == 2) engine::SceneManager::LoadScene(2);
    else if (world == 1 || world == 0) engine::SceneManager::LoadScene(1);
    else engine::SceneManager::LoadScene("SceneMap" + std::to_string(world));
    engine::Destroy(gameObject());
}

// ---- layout ----

bool PullPinGamePlay::Configure(const engine::Json& props, std::string& error) {
    // The checks are chained, so the first key that is unknown or can't be read ends the chain and
    // makes the result false.
    return engine::CheckKnownKeys(props, {"objReal", "objFake", "scaleReal", "scaleFake", "speedItem", "speedJumpItem", "pinOrder",
                                          "Expected", "Lose", "win", "sprItemReal", "sprItemFake", "sprItem"},
                                  error) &&
           engine::ReadProp(props, "objReal", objReal, error) && engine::ReadProp(props, "objFake", objFake, error) &&
           engine::ReadProp(props, "scaleReal", scaleReal, error) && engine::ReadProp(props, "scaleFake", scaleFake, error) &&
           engine::ReadProp(props, "speedItem", speedItem, error) &&
           engine::ReadProp(props, "speedJumpItem", speedJumpItem, error) && engine::ReadProp(props, "pinOrder", pinOrder, error) &&
           engine::ReadProp(props, "Expected", Expected, error) && engine::ReadProp(props, "Lose", Lose, error) &&
           engine::ReadProp(props, "win", win, error) && engine::ReadProp(props, "sprItemReal", sprItemReal, error) &&
           engine::ReadProp(props, "sprItemFake", sprItemFake, error) && engine::ReadProp(props, "sprItem", sprItem, error);
}

void PullPinGamePlay::Awake() {
    TakeInstance();
    auto bind = [this](engine::Handle<engine::GameObject>& field, const char* path) {
        field = engine::Handle<engine::GameObject>(RequireChild(path));
    };
    bind(grItem, "Items");
    bind(SpritemCus, "Show/CusOrder/Order");
    bind(objCusOrder, "Show/CusOrder");
    bind(SpritemNurse, "Show/Nurse");
    bind(bg, "Stage/Bg");
    bind(gp, "Stage/Gp");
    animHand = OptionalChild(*this, "Stage/Hand");
    anminPhuTa = engine::Handle<engine::SkeletonAnimation>(Require<engine::SkeletonAnimation>("Show/PhuTa"));
    aninBaybe = engine::Handle<engine::SkeletonAnimation>(Require<engine::SkeletonAnimation>("Show/Baybe"));
    if (engine::Transform* show = transform()->Find("Show")) lstPoint = show->gameObject()->List("lstPoint");
    // Both points are needed by the win animation, which moves SpritemNurse from the first to the
    // second and reads them by index.
    if (lstPoint.size() < 2) ReportBindingFailure("PullPinGamePlay: the carrier needs two points in Show's lstPoint");
    // A listed object without a PullPinCrossbar still takes a place, as an empty handle, so users
    // of lstPin must test what they get.
    for (const auto& go : gameObject()->List("lstPin"))
        if (go) lstPin.emplace_back(go->GetComponent<PullPinCrossbar>());
    // Places in pinOrder count from 1: place 1 is lstPin[0]. They are checked here because
    // WaitShowHand uses the first one as an index without a range test.
    for (int place : pinOrder)
        if (place < 1 || place > static_cast<int>(lstPin.size()))
            ReportBindingFailure("PullPinGamePlay: pin order names pin " + std::to_string(place) + " of " +
                                 std::to_string(lstPin.size()));
}

void PullPinGamePlay::Start() {
    // A failed binding stops the layout here: no items, no order and no tutorial hand.
    if (bindingFailed()) return;
    SetStart();
    OnTutorial();
}

void PullPinGamePlay::OnDestroy() {
    GiveUpInstance();
}

void PullPinGamePlay::SetStart() {
    // Must come first, because StartMiniGame animates Character(), and that choice depends on the
    // flag set here.
    CheckShowAnim();
    StartMiniGame();
    SetClick();
}

engine::SkeletonAnimation* PullPinGamePlay::Character() const { return (showCharAnimBaybe ? aninBaybe : anminPhuTa).get(); }

// Prefers sprItem, then the first real item's look. With neither, the empty name leaves the
// order's sprite as it is.
const std::string& PullPinGamePlay::OrderSprite() const {
    static const std::string none;
    if (!sprItem.empty()) return sprItem;
    return sprItemReal.empty() ? none : sprItemReal.front();
}

void PullPinGamePlay::CheckShowAnim() {
    const int level = GameSetting::PinLevel;
    // These layouts show aninBaybe and the others anminPhuTa; exactly one of the two is meant to
    // be active.
    showCharAnimBaybe = level == 4 || level == 8 || level == 16 || level == 17 || level == 19;
    if (aninBaybe) aninBaybe->gameObject()->SetActive(showCharAnimBaybe);
    if (anminPhuTa) anminPhuTa->gameObject()->SetActive(!showCharAnimBaybe);
}

void PullPinGamePlay::SetAnim(engine::SkeletonAnimation* anmin, int indexTrack, const std::string& nameAni, bool loop,
                              float timescale) {
    if (!anmin) return;
    // The time scale belongs to the track entry, so it is set only when SetAnimation returns one.
    if (engine::TrackEntryPtr entry = anmin->animationState().SetAnimation(indexTrack, nameAni, loop)) entry->timeScale = timescale;
}

void PullPinGamePlay::StartMiniGame() {
    Show(gp, false);
    SetAnim(Character(), 0, Expected, true, 1.f);
    Show(SpritemNurse, false);
    StartRoutine(IeDeLayAni());
}

engine::Routine PullPinGamePlay::IeDeLayAni() {
    // Spawning runs alongside this routine, so the order appears after 0.2 s whether or not the
    // items are all out.
    StartRoutine(InstItem());
    co_await engine::Wait(0.1f);
    PlayClip(bg, {});
    co_await engine::Wait(0.1f);
    Loadorder();
}

void PullPinGamePlay::Loadorder() {
    if (GameSetting::PinMode != 1 && GameSetting::PinMode != 2) return;
    Show(SpritemNurse, false);
    Show(objCusOrder, true);
    SetLook(SpritemCus.get(), OrderSprite());
    PlayClip(objCusOrder, "ShowBBON");
}

engine::Routine PullPinGamePlay::InstItem() {
    Show(gp, true);
    // The references stay in use across the waits below, so the lists must not be replaced while
    // items are spawning.
    const auto& real = gameObject()->List("spawnPosReal");
    const auto& fake = gameObject()->List("spawnPos");
    auto spawn = [this](const std::string& path, engine::GameObject* at, float scale, const std::vector<std::string>& looks) {
        engine::GameObject* go = engine::Prefabs::Instantiate(path, grItem ? grItem->transform() : transform());
        if (!go || !at) return;
        go->transform()->SetPosition(at->transform()->position());
        go->transform()->SetLocalScale({scale, scale, scale});
        SetLook(go, Pick(looks));
        if (PullPinItem* item = go->GetComponent<PullPinItem>()) lstAllItem.emplace_back(item);
    };
    size_t index = 0;
    // Items take the points in turn: with three points, items 0 to 3 use points 0, 1, 2 and 0. The
    // short wait keeps two items on the same point from appearing together. The index runs on into
    // the fakes, so after four real items the first fake takes point 1 of three.
    for (int i = 0; i < GameSetting::PinNumReal && !real.empty(); ++i) {
        spawn(objReal, real[index % real.size()].get(), scaleReal, sprItemReal);
        ++index;
        co_await engine::Wait(0.05f);
    }
    // The fakes follow the real items through the same spawn points, so none lands on another.
    for (int i = 0; i < GameSetting::PinNumFake && !fake.empty(); ++i) {
        spawn(objFake, fake[index % fake.size()].get(), scaleFake, sprItemFake);
        ++index;
        co_await engine::Wait(0.01f);
    }
    // Set after both loops, so it stays false while items are still coming.
    spawned = true;
}

void PullPinGamePlay::SetClick() {
    // At progress 10 the fourth pin is held back until the third has been pulled: isRun makes Pull
    // refuse it. Pull calls this again after each accepted pull, which is what releases the pin.
    if (Progress() != 10 || lstPin.size() < 4) return;
    PullPinCrossbar* third = lstPin[2].get();
    PullPinCrossbar* fourth = lstPin[3].get();
    if (third && fourth) fourth->isRun = !third->isStart;
}

void PullPinGamePlay::OnTutorial() {
    if (!animHand) return;
    // A pending wait is stopped first, so two routines never compete to show the hand.
    if (cor_wait_show_hand) StopRoutine(cor_wait_show_hand);
    cor_wait_show_hand = StartRoutine(WaitShowHand());
}

engine::Routine PullPinGamePlay::WaitShowHand() {
    co_await engine::Wait(1.5f);
    // The hand points at the pin to pull first.
    if (!pinOrder.empty())
        if (PullPinCrossbar* first = lstPin[static_cast<size_t>(pinOrder.front() - 1)].get())
            animHand->transform()->SetPosition(first->transform()->position());
    Show(animHand, true);
    // The routine is about to end, so its handle is dropped and OffTutorial won't try to stop it
    // later.
    cor_wait_show_hand = {};
}

// Handles both cases: a hand still waiting to appear is cancelled, and one already shown is
// hidden.
void PullPinGamePlay::OffTutorial() {
    if (cor_wait_show_hand) StopRoutine(cor_wait_show_hand);
    cor_wait_show_hand = {};
    Show(animHand, false);
}

void PullPinGamePlay::LoadGameWin() { StartRoutine(IeDeLayGameWin()); }

void PullPinGamePlay::LoadGameLose() { StartRoutine(IeDeLayGameLose()); }

engine::Routine PullPinGamePlay::IeDeLayGameWin() {
    // The steps fall at fixed times after the win: SpritemNurse appears with the order's look at
    // 0.5 s, the order's closing clip plays at 0.7 s, the character's win animation and the move
    // start at 1.0 s, and both objects are hidden at 1.5 s.
    co_await engine::Wait(0.5f);
    if (SpritemNurse) {
        SetLook(SpritemNurse.get(), OrderSprite());
        SpritemNurse->transform()->SetPosition(lstPoint[0]->transform()->position());
        Show(SpritemNurse, true);
    }
    co_await engine::Wait(0.2f);
    PlayClip(objCusOrder, "ShowBBOff");
    co_await engine::Wait(0.3f);
    SetAnim(Character(), 0, win, true, 1.f);
    if (!SpritemNurse || !lstPoint[1]) co_return;
    engine::Handle<PullPinGamePlay> self(this);
    engine::Tweens::Move(SpritemNurse->transform(), lstPoint[1]->transform()->position(), 0.5f)
        .SetTarget(SpritemNurse.get())
        .OnComplete([self] {
            if (!self) return;
            Show(self->objCusOrder, false);
            Show(self->SpritemNurse, false);
        });
}

engine::Routine PullPinGamePlay::IeDeLayGameLose() {
    SetAnim(Character(), 0, Lose, true, 1.f);
    Show(objCusOrder, false);
    Show(SpritemNurse, false);
    co_await engine::Wait(0.5f);
}

// ---- pin ----

bool PullPinCrossbar::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id", "idName", "pullX", "clipLength"}, error) || !engine::ReadProp(props, "id", id, error) ||
        !engine::ReadProp(props, "idName", idName, error) || !engine::ReadProp(props, "pullX", pullX, error) ||
        !engine::ReadProp(props, "clipLength", clipLength, error))
        return false;
    // Id 1 is a pin that is pulled out once and destroyed; 2 and 3 are gates that can be switched
    // again and again, 2 starting open and 3 closed.
    if (id < 1 || id > 3) {
        error = "id must be 1, 2 or 3";
        return false;
    }
    return true;
}

void PullPinCrossbar::Awake() {
    hand = OptionalChild(*this, "Hand");
}

// The pin's own clip decides how long a pull-out pin takes to leave.
float PullPinCrossbar::PullLength() const {
    const auto* anim = GetComponent<engine::Animation>();
    const float clip = anim && !anim->clip.empty() ? anim->ClipLength(anim->clip) : 0.f;
    // A pin with no clip, or one of zero length, falls back to the configured clipLength.
    return clip > 0.f ? clip : clipLength;
}

void PullPinCrossbar::OnEnable() {
    isStart = isRun = false;
    length_ = PullLength();
    isOpen = id == 2;
    // A gate's collider is the opposite of isOpen, so an id 2 gate starts without one. A pull-out
    // pin's collider is left alone.
    if (id != 1)
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(!isOpen);
}

void PullPinCrossbar::OnPointerDown(engine::PointerEventData& e) {
    (void)e;
    Pull();
}

// Returns true only if the tap moved something. It is refused while the game is paused or decided,
// and while isRun holds the pin back.
bool PullPinCrossbar::Pull() {
    PullPinGameController* c = Controller();
    if (!c || c->isPause || c->isWin || c->isLose || isRun) return false;
    // A pulled pin is on its way out: a second tap (a double tap) is no second pull.
    if (id == 1 && isStart) return false;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundPin();
    if (Progress() == 1) Show(hand, true);
    auto* anim = GetComponent<engine::Animation>();
    if (id == 1) {
        if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) play->OffTutorial();
        if (anim) anim->Play();
        isStart = true;
        // The start position is kept because Update works out each frame's position from it, not
        // from the frame before, so no rounding error builds up.
        from_ = transform()->localPosition();
        slid_ = 0.f;
        // The collider moves with the pin and stays on during the slide; it is switched off, and
        // the object destroyed, after the same length_.
        StartRoutine(IEDelay(length_));
        engine::Destroy(gameObject(), length_);
    } else {
        // The clip is named from the state before the switch: with idName 4, an open gate plays
        // "Pin_4_Off" and a closed one "Pin_4_On".
        if (anim) anim->Play("Pin_" + std::to_string(idName) + (isOpen ? "_Off" : "_On"));
        isOpen = !isOpen;
        // An open gate lets the items through.
        if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(!isOpen);
    }
    // Comes after isStart is set, since SetClick reads it to decide whether the fourth pin is
    // free.
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) play->SetClick();
    c->LoadGameNoPin();
    return true;
}

void PullPinCrossbar::Update() {
    if (id != 1 || !isStart) return;
    slid_ += engine::Time::deltaTime;
    // The clip moves nothing, so the pin slides out over the clip's length.
    const float t = length_ > 0 ? std::min(1.f, slid_ / length_) : 1.f;
    // The pin slides along its own x axis, turned into its parent's space. With pullX 4, a turn of
    // 90 degrees and half the time gone, it has moved 2 up and practically nothing sideways.
    const float turn = transform()->localRotationZ() * 3.14159265f / 180.f;
    transform()->SetLocalPosition({from_.x + std::cos(turn) * pullX * t, from_.y + std::sin(turn) * pullX * t, from_.z});
}

engine::Routine PullPinCrossbar::IEDelay(float time) {
    co_await engine::Wait(time);
    if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(false);
}

// ---- item ----

bool PullPinItem::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id"}, error) && engine::ReadProp(props, "id", id, error);
}

void PullPinItem::Start() {
    // The speeds come from the layout, so items in one layout share the same values; without a
    // layout the item keeps its own.
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) {
        speed = play->speedItem;
        speedJump = play->speedJumpItem;
    }
}

void PullPinItem::Update() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        PullPinGameController* c = Controller();
        // Set each frame, so physics resumes by itself after a pause. A finished item stays out of
        // physics, which leaves ServeToOrder's flight to the tween alone.
        body->simulated = !(c && c->isPause) && !done;
    }
}

void PullPinItem::Finish(float destroyAfter) {
    // From here on HandleTag ignores the item, so further contacts before it is destroyed can't
    // count it twice.
    done = true;
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    engine::Destroy(gameObject(), destroyAfter);
}

// Like Finish, but the item is destroyed when its flight to the order ends. If there is no order
// to fly to, it goes at once; its delivery has already been counted by the caller.
void PullPinItem::ServeToOrder() {
    done = true;
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    if (auto* spr = GetComponent<engine::SpriteRenderer>()) spr->sortingOrder = 53;
    PullPinGamePlay* play = PullPinGamePlay::Instance.get();
    if (!play || !play->SpritemCus) {
        engine::Destroy(gameObject());
        return;
    }
    engine::GameObject* self = gameObject();
    FlyToOrder(self, play->SpritemCus->transform()->position()).OnComplete([self] {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayOrderFinishSound();
        engine::Destroy(self);
    });
}

void PullPinItem::Move() {
    const engine::Vec3 p = transform()->position();
    // The force grows with the item's distance from the world origin. At (0.5, -2) with speed 2
    // and speedJump 1 it is (500, -1000). isCheck then keeps later wall contacts from pushing
    // again.
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({p.x * speed * 500.f, p.y * speedJump * 500.f});
    isCheck = true;
}

void PullPinItem::Nova() {
    Move();
    Finish(0.f);
}

void PullPinItem::KnockBack() {
    const engine::Vec3 p = transform()->position();
    // Uses fixed factors instead of the layout's speeds, so it still works after a crossbar
    // contact has zeroed them: at (1, -2) the force is (100, -400).
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce({p.x * 100.f, p.y * 200.f});
}

void PullPinItem::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.gameObject) HandleTag(c.gameObject->tag(), c.gameObject);
}

void PullPinItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) HandleTag(other->gameObject()->tag(), other->gameObject());
}

void PullPinItem::OnTriggerExit2D(engine::Collider2D* other) {
    PullPinGameController* c = Controller();
    // Only an id 3 item counts when it leaves the floor, and only once. One that HandleTag has
    // already finished is done and doesn't count.
    if (!other || !c || done || id != 3 || ischeckwin || !other->gameObject()->CompareTag("Floor")) return;
    ischeckwin = true;
    c->LoadGameWin(transform()->position());
}

// The item's id decides what a floor means. On "Floor", id 1 is a delivery, id 3 counts towards
// the loss and id 2 just vanishes. On "FloorFake", id 2 again vanishes without counting, while the
// others count towards the loss.
void PullPinItem::HandleTag(const std::string& tag, engine::GameObject* other) {
    PullPinGameController* c = Controller();
    if (!c || done) return;
    if (tag == "Floor") {
        if (id == 3) {
            Effect(1, 0.1f, gameObject());
            c->LoadGameLose();
            Finish(0.f);
        } else if (id == 2) {
            Effect(1, 0.1f, gameObject());
            Finish(0.f);
        } else {
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlaySoundPill();
            Effect(0, 0.1f, gameObject());
            // The delivery is counted on contact, not when the flight ends, so the win may start
            // while the item is still in the air.
            c->LoadGameWin();
            ServeToOrder();
        }
    } else if (tag == "FloorFake") {
        if (id == 2) {
            Effect(1, 0.1f, gameObject());
            Finish(0.f);
        } else {
            Effect(0, 0.1f, gameObject());
            c->LoadGameLose();
            // The item stays visible for a second, but it is already done and has no collider.
            Finish(1.f);
        }
    } else if (tag == "Wall") {
        if (!isCheck) Move();
    } else if (tag == "CroosBar") {
        // Outside layouts 8 and 16, one crossbar contact zeroes the speeds of all spawned items,
        // so a later wall contact adds no force.
        if (GameSetting::PinLevel == 8 || GameSetting::PinLevel == 16) return;
        if (PullPinGamePlay* play = PullPinGamePlay::Instance.get())
            for (auto& h : play->lstAllItem)
                if (PullPinItem* item = h.get()) item->speed = item->speedJump = 0.f;
    } else if (tag == "ItemFake") {
        // In mode 1, layouts 4 and 17, an id 3 item turns the fake it touches into another id 3
        // item with a real look. That one can convert further fakes, so the change spreads by
        // contact. The new "Item" tag keeps it from being converted again.
        if (GameSetting::PinMode != 1 || (GameSetting::PinLevel != 4 && GameSetting::PinLevel != 17) || id != 3 || ischeckwin) return;
        if (PullPinItem* touched = other ? other->GetComponent<PullPinItem>() : nullptr) {
            if (PullPinGamePlay* play = PullPinGamePlay::Instance.get()) SetLook(other, Pick(play->sprItemReal));
            touched->id = 3;
            other->SetTag("Item");
        }
    }
}

// ---- bomb ----

void PullPinTNT::Update() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        PullPinGameController* c = Controller();
        body->simulated = !(c && c->isPause);
    }
}

void PullPinTNT::OnCollisionEnter2D(const engine::Collision2D& col) {
    PullPinGameController* c = Controller();
    engine::GameObject* other = col.gameObject;
    if (!c || !other) return;
    if (other->CompareTag("Item") || other->CompareTag("ItemFake")) {
        if (PullPinItem* item = other->GetComponent<PullPinItem>(); item && !item->done) {
            // Read before Nova, which finishes the item. Id 2 items are blown up without counting
            // towards the loss.
            const bool counts = item->id == 1 || item->id == 3;
            item->Nova();
            if (counts) c->LoadGameLose();
        }
        // The blast happens once, but the item check above runs for each contact. Nova leaves the
        // bomb's object in place for 0.2 s with a radius of 1.5, so more items can be hit and
        // counted in that time.
        if (!ischeckNova) {
            Nova(1.5f);
            ischeckNova = true;
            KnockBack();
        }
    }
    // One bomb sets off another, here with the smaller radius of 0.5.
    if (other->CompareTag("TNT") && !ischeckNova) {
        Nova(0.5f);
        ischeckNova = true;
        KnockBack();
    }
    if (other->CompareTag("Floor") && !ischeckNova) {
        ischeckNova = true;
        Nova(0.5f);
        // A bomb on the floor removes the floor object and loses the level at once, whatever the
        // item counts are.
        engine::Destroy(other);
        c->IELoadGameLose();
        KnockBack();
    }
}

void PullPinTNT::Nova(float radius) {
    // The collider takes the blast radius and stays active while the sprite is hidden. The effect
    // is always drawn at scale 1, whatever the radius.
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->radius = radius;
    if (auto* spr = GetComponent<engine::SpriteRenderer>()) spr->SetEnabled(false);
    engine::Destroy(gameObject(), 0.2f);
    Effect(2, 1.f, gameObject());
}

void PullPinTNT::KnockBack() {
    // Pushes the layout's remaining items however far they are from the bomb; handles of destroyed
    // items are skipped.
    if (PullPinGamePlay* play = PullPinGamePlay::Instance.get())
        for (auto& h : play->lstAllItem)
            if (PullPinItem* item = h.get()) item->KnockBack();
}

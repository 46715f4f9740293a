/*
 * Runs a landmark from resting to claimed at one key gate. Awake binds the parts and removes a
 * landmark whose gate is already done; OnEnable wakes one that is due, and the AnimLandMask event
 * can wake it later. A tap on the woken landmark stores the claim, raises the unlock level and
 * starts the routine that ends by destroying the object. The stored gate preference carries the
 * claim over to later visits, while click keeps a second tap from claiming again.
 */
#include "map/Landmark.h"

#include <map>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "map/NewLandmark.h"

REGISTER_COMPONENT(Landmark);

namespace {

// Gate -> removal threshold, for the worlds whose landmarks stand only at these gates.
const std::map<int, std::map<int, int>>& FixedGates() {
    // The threshold lies ten above the gate, except for gate 81 of world 1 and gates 111 and 121
    // of world 2, where it lies nine above.
    static const std::map<int, std::map<int, int>> gates = {
        {1, {{21, 31}, {41, 51}, {51, 61}, {71, 81}, {81, 90}}},
        {2, {{11, 21}, {21, 31}, {41, 51}, {51, 61}, {71, 81}, {81, 91}, {101, 111}, {111, 120}, {121, 130}}},
    };
    return gates;
}

int TotalKeys() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

AudioManage* Audio() { return AudioManage::instance.get(); }

}  // namespace

// World 1, gate 21 gives 20 keys and threshold 31; world 1, gate 31 has no row and gives false;
// world 3, gate 31 gives 30 keys and threshold 32. On false only keysNeeded has been written, so
// callers must not use removalThreshold.
bool Landmark::GateRule(int world, int gate, int& keysNeeded, int& removalThreshold) {
    keysNeeded = gate - 1;
    auto fixed = FixedGates().find(world);
    if (fixed == FixedGates().end()) {
        // Elsewhere a landmark acts at whatever gate it carries, and goes once the gate is passed.
        removalThreshold = gate + 1;
        return true;
    }
    auto row = fixed->second.find(gate);
    if (row == fixed->second.end()) return false;
    removalThreshold = row->second;
    return true;
}

// World 2, gate 11 gives "Unlock211". Claims are stored under this text, so another format would
// make claimed gates look unclaimed.
std::string Landmark::GateKey(int world, int gate) { return "Unlock" + std::to_string(world) + std::to_string(gate); }

bool Landmark::Configure(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "idlevelUnlockEffect", idlevelUnlockEffect, error);
}

void Landmark::Awake() {
    animLandmark = Require<engine::SkeletonGraphic>("Anim");
    animHand = RequireChild("Hand");
    btnWhenLock = Require<engine::Button>("BtnWhenLock");
    btnLandMark = engine::Handle<engine::Button>(gameObject()->GetComponent<engine::Button>());
    if (!btnLandMark) engine::Log::Error("Landmark: " + gameObject()->PathInScene() + " has no Button of its own");
    // Leaving here keeps listening_ false, so OnDestroy does not remove a listener that was never
    // added.
    if (bindingFailed() || !btnLandMark) return;
    engine::Handle<Landmark> self(this);
    btnLandMark->onClick.AddListener([self] {
        if (self) self->PlayAnimReward();
    });
    btnWhenLock->onClick.AddListener([self] {
        if (self) self->ShowNewLandmark();
    });
    // The claiming button stays off until Activate, so a tap cannot claim a gate that is not due.
    btnLandMark->SetEnabled(false);
    EventDispatcher::Instance().AddListener<EventName::AnimLandMask>(EVENT_HANDLER(UnlockLevel));
    listening_ = true;
    animHand->SetActive(false);
    SefDestroy();
}

void Landmark::OnEnable() { SelfActive(); }

void Landmark::OnDestroy() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::AnimLandMask>(EVENT_HANDLER(UnlockLevel));
    listening_ = false;
    // A claim cut short (the scene left during the animation) must not keep the level taps shut.
    if (click && !claimDone_) GameSetting::isTapingLandmark = false;
}

// A gate without a stored preference counts as passed by level alone: world 1, gate 21 keeps its
// landmark at unlock level 21 and loses it from 31 on.
void Landmark::SefDestroy() {
    int keys = 0, threshold = 0;
    if (!GateRule(GameSetting::IDWorldMap, idlevelUnlockEffect, keys, threshold)) return;
    const std::string key = GateKey(GameSetting::IDWorldMap, idlevelUnlockEffect);
    const bool claimed = engine::Prefs::GetString(key, "") == "Ok";
    const bool passed = !engine::Prefs::HasKey(key) && GameSetting::GetKeyUnlock() >= threshold;
    if (claimed || passed) engine::Destroy(gameObject());
}

bool Landmark::Due() const {
    int keys = 0, threshold = 0;
    if (!GateRule(GameSetting::IDWorldMap, idlevelUnlockEffect, keys, threshold)) return false;
    // The key count must match exactly: gate 21 is due at 20 keys, not at 19 or 21, and only while
    // nothing is stored for it.
    return TotalKeys() == keys && !engine::Prefs::HasKey(GateKey(GameSetting::IDWorldMap, idlevelUnlockEffect));
}

void Landmark::SelfActive() {
    // A landmark enabled again after its claim tap must not go back to idle, hence the check of
    // click.
    if (bindingFailed() || !btnLandMark || click) return;
    if (Due()) Activate();
}

void Landmark::Activate() {
    PlayAnimIdle();
    ActiveButton();
    OnAnimHand();
    active_ = true;
}

void Landmark::PlayAnimIdle() {
    if (animLandmark) animLandmark->animationState().SetAnimation(0, "idle", true);
}

void Landmark::ActiveButton() {
    if (btnLandMark) btnLandMark->SetEnabled(true);
    // The resting button covers the landmark; it goes so the taps reach the claiming one.
    if (btnWhenLock) btnWhenLock->gameObject()->SetActive(false);
}

void Landmark::OnAnimHand() {
    if (animHand) animHand->SetActive(true);
}

// Due is not asked here: the event's level alone wakes the landmark that carries the same gate.
void Landmark::UnlockLevel(int level) {
    if (level == idlevelUnlockEffect && !click) Activate();
}

void Landmark::ShowNewLandmark() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->InitNewLandMark();
    if (AudioManage* audio = Audio()) audio->PlayButtonClick();
    int keys = 0, threshold = 0;
    if (NewLandmark* popup = NewLandmark::Instance())
        if (GateRule(GameSetting::IDWorldMap, idlevelUnlockEffect, keys, threshold)) popup->SetMaxKey(keys);
}

// Must run before UnlockLevelGroup, because the gate is judged by the unlock level as it stood at
// the tap. Outside the fixed worlds that level is itself the gate: at 31 with 30 keys, gate 31 is
// stored. The early returns also keep the daily task from being credited twice for one gate.
void Landmark::SetKey() {
    const int world = GameSetting::IDWorldMap;
    if (FixedGates().contains(world)) {
        if (!Due()) return;
        engine::Prefs::SetString(GateKey(world, idlevelUnlockEffect), "Ok");
    } else {
        const int gate = GameSetting::GetKeyUnlock();
        if (gate != TotalKeys() + 1 || engine::Prefs::HasKey(GateKey(world, gate))) return;
        engine::Prefs::SetString(GateKey(world, gate), "Ok");
    }
    GameSetting::AddScoreDailyTask(32, 1);
}

// From unlock level 21 this stores 31 and sets Num_LevelsTmp to 20, one below the old gate.
void Landmark::UnlockLevelGroup() {
    GameSetting::SetKeyUnlock(GameSetting::GetKeyUnlock() + 10);
    const int gate = GameSetting::GetKeyUnlock();
    GameSetting::Num_LevelsTmp = gate - 11;
}

void Landmark::PlayAnimReward() {
    if (click) return;
    GameSetting::isTapingLandmark = true;
    click = true;
    SetKey();
    UnlockLevelGroup();
    if (AudioManage* audio = Audio()) audio->PlayButtonClick();
    if (animLandmark) animLandmark->animationState().SetAnimation(0, "active", false);
    if (animHand) animHand->SetActive(false);
    StartRoutine(ShowmysterRy());
}

// Without a skeleton the wait is zero and the gift opens at once. claimDone_ is set before the
// destroy so that OnDestroy does not treat the finished claim as one cut short.
engine::Routine Landmark::ShowmysterRy() {
    co_await engine::Wait(animLandmark ? animLandmark->AnimationDuration("active") : 0.f);
    GameSetting::idLevelEffectGroup = idlevelUnlockEffect;
    if (UIController* ui = UIController::Instance()) ui->InitMysteryGift();
    claimDone_ = true;
    GameSetting::isTapingLandmark = false;
    engine::Destroy(gameObject());
}

/*
 * Walks the player through one row of the GameSetting::Tutorial table, with `idTut` as the row and
 * `step` as the entry within it. InitStep places customers and food and draws the first entry. A
 * tap on the overlay comes back through SetActionCallback, which performs the entry's action, and
 * a routine then raises `step` and has NextStep draw the following entry; entries drawn there with
 * a nonzero WaitNextStep also move on by time. running_ is the shared guard: InitStep sets it, End
 * clears it, and work resumed after a wait depends on it.
 */
#include "tutorial/BaseTutorial.h"

#include <cctype>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/util/UiButtonSound.h"
#include "data/store/GameData.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "level/flow/BoostGameplay.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/kitchen/StorageRes8.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "tutorial/PosTarget.h"
#include "tutorial/TutorialManage.h"

namespace {

// Compares without regard to letter case. Two empty names do not match, so a place without a name
// never finds a station without one.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    // tolower is undefined for negative values, which a plain char can hold, hence the casts to
    // unsigned char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string_view TargetName(int target) { return EnumName(static_cast<PosTarget>(target)); }

// The first station of the running level whose position kind has the place's name.
ItemClickBase* StationNamed(int target) {
    GameManage* gm = GameManage::Instance();
    if (!gm) return nullptr;
    for (const auto& station : gm->LstItemClick)
        if (station && SameName(EnumName(station->TypePos), TargetName(target))) return station.get();
    return nullptr;
}

// Storage slots have no place name of their own, so one is built from the type number: a slot of
// type 3 answers to a target named STORAGE3 in any letter case. Null when no slot fits.
StorageBase* StorageNamed(int target) {
    GameManage* gm = GameManage::Instance();
    if (!gm) return nullptr;
    for (const auto& slot : gm->lstStorage)
        if (slot && SameName("STORAGE" + std::to_string(static_cast<int>(slot->_typeStorage)), TargetName(target))) return slot.get();
    return nullptr;
}

// A list shorter than expected reads as zeros: a scale list holding only 1.5 becomes (1.5, 0, 0).
float Number(const std::vector<float>& list, size_t i) { return i < list.size() ? list[i] : 0.f; }

engine::Vec3 ScaleOf(const std::vector<float>& list) { return {Number(list, 0), Number(list, 1), 0}; }

}  // namespace

// Gives the index of the first matching row, or -1, which Current() turns into "no entry".
int BaseTutorial::LoadIDTut() {
    // Each world counts its levels on from the last: world 2 adds 90 and world 3 adds 220, so a row
    // belongs to exactly one level of one world.
    const int world = GameSetting::IDWorldMap;
    const int level = GameSetting::Num_Levels;
    // Level 5 is key 5 in world 1, 95 in world 2 and 225 in world 3. Any other world gets -1,
    // which the loop refuses before it compares.
    const int key = world == 1 ? level : world == 2 ? level + 90 : world == 3 ? level + 220 : -1;
    for (size_t i = 0; i < GameSetting::Tutorial.size(); ++i) {
        const int rowLevel = GameSetting::Tutorial[i].Level;
        if (key < 0 || rowLevel != key) continue;
        // World 1 uses the bare level number, so its level 95 would otherwise pick up the row of
        // level 5 in world 2.
        if (world == 1 && rowLevel >= 90) continue;
        return static_cast<int>(i);
    }
    return -1;
}

// Null for a missing row or a step outside it, so callers test the result instead of the indices.
// The pointer refers into the shared table and owns nothing.
const StepTutorialLevel* BaseTutorial::Current() const {
    if (idTut < 0 || idTut >= static_cast<int>(GameSetting::Tutorial.size())) return nullptr;
    const auto& steps = GameSetting::Tutorial[static_cast<size_t>(idTut)].StepTutorialLevel;
    return step >= 0 && step < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(step)] : nullptr;
}

void BaseTutorial::InitStep() {
    TusName = "TutorialLevel_" + std::to_string(GameData::OnGetLevel(0));
    idTut = LoadIDTut();
    step = 0;
    // Leaves before running_ is set and before the overlay is touched, so the level plays on
    // without a tutorial.
    if (!Current()) {
        engine::Log::Warning("BaseTutorial: the Tutorials table has no steps for level " + std::to_string(GameSetting::Num_Levels) +
                             " of world " + std::to_string(GameSetting::IDWorldMap) + "; no tutorial");
        engine::Destroy(this);
        return;
    }
    // Must come before the first entry is drawn: NextStep and SetActionCallback return at once
    // while this is false.
    running_ = true;
    SetCus();
    MyFirebaseTracking::TrackTutorial(0, TusName, 0);
    if (TutorialManage* overlay = TutorialManage::Instance()) {
        overlay->SetBlockInput(true, nullptr);
        overlay->isTutorial = true;
    }
    if (Current()->pauseTimeWaitCus != 1) {
        SetFood();
        SetTarget();
        showStepTutorial();
        return;
    }
    // The patience lesson: the seated customers' bars run down first.
    GameManage* gm = GameManage::Instance();
    // Runs after SetCus, which has the customers created. A seat without a bar, customer or status
    // is skipped.
    for (int seat : {1, 2, 0, 3}) {
        if (!gm || seat >= static_cast<int>(gm->lstBar.size()) || !gm->lstBar[static_cast<size_t>(seat)]) continue;
        CustomerObject* customer = gm->lstBar[static_cast<size_t>(seat)]->ObjCustomerCurrent.get();
        StatusObject* status = customer ? customer->StatusObj.get() : nullptr;
        if (status && status->TimeLest) status->TimeLest->SetTimeCupcake();
    }
    StartRoutine(StepFocusBarWait());
}

// Entry 0 of a patience lesson only brings its customers; its target and hand are not drawn, and
// drawing starts with entry 1.
engine::Routine BaseTutorial::StepFocusBarWait() {
    co_await engine::Wait(0.2f);
    step = 1;
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    NextStep();
}

// Called for the first entry and by CheckNextStep; the two timed advances do not call it.
void BaseTutorial::SetCus() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    if (!s || !overlay) return;
    for (int seat : s->CusID) overlay->CreateCusTut(seat);
}

// Food i goes into slot i, and the shorter list sets the limit: three foods with two slots fill
// two. Only InitStep calls this, so later entries do not restock.
void BaseTutorial::SetFood() {
    const StepTutorialLevel* s = Current();
    GameManage* gm = GameManage::Instance();
    if (!s || !gm) return;
    for (size_t i = 0; i < s->FoodInit.size() && i < gm->lstStorage.size(); ++i)
        if (StorageBase* slot = gm->lstStorage[i].get()) {
            slot->isFull = true;
            slot->InitFoodStorage(s->FoodInit[i]);
        }
}

void BaseTutorial::SetTarget() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    if (!s || !overlay) return;
    const engine::Vec3 scale = ScaleOf(s->ScaleTarget), scale2 = ScaleOf(s->ScaleTarget2);
    const auto target1 = static_cast<PosTarget>(s->PosTarget1), target2 = static_cast<PosTarget>(s->PosTarget2);
    std::function<void()> tap;
    // idClick decides who carries the action: nonzero puts it on the focused target here, zero
    // puts it on the blocking layer in SetBlur.
    if (s->idClick != 0) {
        const int action = s->numAction;
        // The callback is handed to the overlay, so it holds a handle that tests false once this
        // component is gone, and a copy of the action number.
        tap = [self = engine::Handle<BaseTutorial>(this), action] {
            if (self) self->SetActionCallback(action);
        };
    }
    switch (s->EnumTarget) {
        case 0: overlay->SetTarget(UIFocusTypeGM::none, nullptr); break;
        case 1:
            overlay->SetCircle1(scale, target1, nullptr);
            ReturnEnum(s->PosTarget1);
            overlay->SetTarget(UIFocusTypeGM::Circle, tap);
            break;
        case 2:
            overlay->SetCircle1(scale, target1, nullptr).SetCircle2(scale2, target2, nullptr);
            ReturnEnum(s->PosTarget2);
            overlay->SetTarget(UIFocusTypeGM::TwoCircle, tap);
            break;
        case 3:
            overlay->SetButton(scale, target1, nullptr);
            ReturnEnum(s->PosTarget1);
            overlay->SetTarget(UIFocusTypeGM::Button, tap);
            break;
        // A waiting target gets no callback, whatever idClick says.
        case 4:
            overlay->SetTimeWait(scale, target1, nullptr);
            ReturnEnum(s->PosTarget1);
            overlay->SetTarget(UIFocusTypeGM::timeWait, nullptr);
            break;
        // The first circle comes from the table; the other two sit at the fixed waiting places
        // with a fixed scale.
        case 7:
            overlay->SetCircle1(scale, target1, nullptr)
                .SetCircle2({1, 1.6f, 0}, PosTarget::timeWait, nullptr)
                .SetCircle3({1, 1.6f, 0}, PosTarget::timeWait2, nullptr);
            ReturnEnum(s->PosTarget1);
            overlay->SetTarget(UIFocusTypeGM::ThreeCircle, tap);
            break;
        default: break;
    }
}

void BaseTutorial::showStepTutorial() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    if (!s || !overlay) return;
    SetBlur();
    SetConversation();
    SetHand();
    // Only ever switched on here; an entry with another value leaves the flag as it was.
    if (s->DontMoveCus == 1) overlay->DontMoveCus = true;
}

void BaseTutorial::SetBlur() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    if (!s || !overlay) return;
    std::function<void()> tap;
    if (s->idClick == 0) {
        const int action = s->numAction;
        tap = [self = engine::Handle<BaseTutorial>(this), action] {
            if (self) self->SetActionCallback(action);
        };
    }
    // With a nonzero idClick the function is empty, so the layer blocks input without carrying an
    // action. This call also replaces the callback-free block set before the entry was drawn.
    overlay->SetBlockInput(true, tap);
}

void BaseTutorial::SetConversation() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    // ShowConverstion is both switch and value: 0 shows nothing, any other number is passed on to
    // the overlay.
    if (!s || !overlay || s->ShowConverstion == 0) return;
    overlay->SetConversation({Number(s->converPos, 0), Number(s->converPos, 1), 0}, engine::Localization::GetTranslation(s->keyI2),
                             static_cast<float>(s->ShowConverstion), 0, s->idClick == 0, nullptr);
}

void BaseTutorial::SetHand() {
    const StepTutorialLevel* s = Current();
    TutorialManage* overlay = TutorialManage::Instance();
    if (!s || !overlay || s->ShowHand != 1) return;
    // Actions 1 and 9 look up their storage slot through posTarget, not through the entry, so it
    // is set together with the hand.
    posTarget = s->PosTarget1;
    overlay->SetHand(static_cast<PosTarget>(s->PosTarget1), nullptr, 1);
}

// Draws the entry `step` already points at; raising it is the caller's job. The overlay is cleared
// first so nothing of the previous entry remains.
void BaseTutorial::NextStep() {
    TutorialManage* overlay = TutorialManage::Instance();
    if (!running_) return;
    if (overlay) {
        overlay->OnClear();
        overlay->SetBlockInput(true, nullptr);
    }
    // Each entry gets the full timeout for its target to appear.
    missingFor_ = 0.f;
    SetTarget();
    showStepTutorial();
    if (const StepTutorialLevel* s = Current(); s && s->WaitNextStep != 0) StartRoutine(WaitTimeWaitCusRun());
    ByteBrewTracking::TrackTutorial(GameSetting::Num_Levels);
}

// CheckFish may complete the tutorial and clear running_, so the test has to follow it; a
// finishing entry then starts no further step.
void BaseTutorial::Advance() {
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->SetBlockInput(true, nullptr);
    CheckFish();
    if (running_) StartRoutine(CheckNextStep());
}

// `i` is the entry's numAction, captured when the entry was drawn.
void BaseTutorial::SetActionCallback(int i) {
    if (!running_) return;
    const StepTutorialLevel* s = Current();
    if (!s) return;
    TutorialManage* overlay = TutorialManage::Instance();
    GameManage* gm = GameManage::Instance();
    switch (i) {
        case 0: {
            ItemClickBase* station = StationNamed(s->PosTarget1);
            // Without the station the step stays; the next tap tries again.
            if (!station) return;
            station->RestaurantAction();
            posTarget = s->PosTarget1;
            Advance();
            return;
        }
        // Here CheckFish comes before the serve, so on a finishing entry the tutorial has already
        // ended when the slot is served. Action 0 does it the other way round. A slot that is not
        // found does not hold the step back.
        case 1:
            if (overlay) overlay->SetBlockInput(true, nullptr);
            CheckFish();
            if (StorageBase* slot = StorageNamed(posTarget)) slot->OnClickServe();
            if (running_) StartRoutine(CheckNextStep());
            return;
        case 2:
            UiButtonSound::PlayButtonNormalClick();
            Advance();
            return;
        // Uses the first station of the level, whatever place the entry names.
        case 3:
            if (gm && !gm->LstItemClick.empty() && gm->LstItemClick.front()) gm->LstItemClick.front()->RestaurantAction();
            Advance();
            return;
        case 4:
        case 5:
        case 6:
            if (BoostGameplay* boosts = BoostGameplay::Instance()) {
                if (i == 4) boosts->UsingBoost10();
                else if (i == 5) boosts->UsingBoost5();
                else boosts->UsingBoost4();
            }
            Advance();
            return;
        // Does not call Advance: FocusNextPan triggers the station and moves on after its own
        // pause.
        case 7:
            UiButtonSound::PlayButtonNormalClick();
            if (overlay) overlay->OnClear();
            if (overlay) overlay->SetBlockInput(true, nullptr);
            StartRoutine(FocusNextPan());
            return;
        // Clears the overlay and leaves `step` unchanged.
        case 8:
            UiButtonSound::PlayButtonNormalClick();
            if (overlay) overlay->OnClear();
            if (overlay) overlay->SetBlockInput(true, nullptr);
            return;
        case 9:
            if (overlay) overlay->SetBlockInput(true, nullptr);
            CheckFish();
            // The cast gives null for a missing slot or another kind of storage; nothing is cooked
            // then, but the step still moves on.
            if (auto* pizza = dynamic_cast<StorageRes8*>(StorageNamed(posTarget))) pizza->CookPizza();
            if (running_) StartRoutine(CheckNextStep());
            return;
        default: return;
    }
}

engine::Routine BaseTutorial::FocusNextPan() {
    const StepTutorialLevel* s = Current();
    ItemClickBase* station = s ? StationNamed(s->PosTarget1) : nullptr;
    if (!station) co_return;
    station->RestaurantAction();
    posTarget = s->PosTarget1;
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->SetBlockInput(true, nullptr);
    CheckFish();
    co_await engine::Wait(0.5f);
    // Tested after the pause because CheckFish, or anything during that half second, may have
    // ended the tutorial.
    if (running_) StartRoutine(CheckNextStep());
}

// Completes the tutorial when the current entry is marked as finishing. Callers must test running_
// again afterwards.
void BaseTutorial::CheckFish() {
    const StepTutorialLevel* s = Current();
    if (!s || s->isFinish != 1) return;
    CompleteTutorial();
    ByteBrewTracking::TrackTutorial(GameSetting::Num_Levels);
}

engine::Routine BaseTutorial::CheckNextStep() {
    // The last entry has no successor: with four entries, step 3 stops here because 3 + 1 reaches
    // the size. The idTut test comes first because it guards the index.
    if (idTut < 0 || step + 1 >= static_cast<int>(GameSetting::Tutorial[static_cast<size_t>(idTut)].StepTutorialLevel.size()))
        co_return;
    co_await engine::EndOfFrame();
    if (!running_) co_return;
    // Raised before SetCus and NextStep, since both read the entry through Current().
    ++step;
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    SetCus();
    NextStep();
}

engine::Routine BaseTutorial::WaitTimeWaitCusRun() {
    TutorialManage* overlay = TutorialManage::Instance();
    const StepTutorialLevel* s = Current();
    // The length is fixed before waiting: with is_tutorial_cook set it is 0.6 seconds, even if the
    // entry asks for 2.
    const float wait = overlay && overlay->is_tutorial_cook ? 0.6f : (s ? s->WaitNextStep : 0.f);
    co_await engine::Wait(wait);
    // The overlay is looked up again because the earlier pointer may no longer be valid after the
    // wait.
    if (TutorialManage* now = TutorialManage::Instance()) now->is_tutorial_cook = false;
    if (!running_ || idTut < 0 || step + 1 >= static_cast<int>(GameSetting::Tutorial[static_cast<size_t>(idTut)].StepTutorialLevel.size()))
        co_return;
    ++step;
    MyFirebaseTracking::TrackTutorial(step, TusName, 0);
    NextStep();
}

void BaseTutorial::Update() {
    if (!running_) return;
    TutorialManage* overlay = TutorialManage::Instance();
    if (!overlay || !overlay->StepTargetMissing()) {
        // Only an unbroken absence counts; one frame with the target present starts the count
        // over.
        missingFor_ = 0.f;
        return;
    }
    missingFor_ += engine::Time::deltaTime;
    if (missingFor_ >= TutorialManage::TargetTimeout) GiveUp();
}

void BaseTutorial::GiveUp() {
    engine::Log::Warning("BaseTutorial: step " + std::to_string(step) + " of " + TusName +
                         " points at a place that never showed; the tutorial is recorded done");
    CompleteTutorial();
}

// The running_ test makes a second call do nothing, so completion is recorded once. End runs
// before the destroy, so OnDestroy finds running_ already false.
void BaseTutorial::CompleteTutorial() {
    if (!running_) return;
    GameSettingTutorial::SetTutorial(GameSettingTutorial::TutorialKey(GameSetting::IDWorldMap, GameSetting::Num_Levels), 1);
    End();
    engine::Destroy(this);
}

// Releases the overlay without recording anything, which lets both completion and an early exit
// share it.
void BaseTutorial::End() {
    // The routines see running_ cleared and stop; one of them may be what called this.
    running_ = false;
    // The overlay may already be gone, so running_ is cleared outside this test.
    if (TutorialManage* overlay = TutorialManage::Instance()) {
        overlay->isTutorial = false;
        overlay->OnClear();
    }
}

// A tutorial left early is not recorded as done, because only CompleteTutorial writes that.
void BaseTutorial::OnDestroy() {
    // Left early (scene change, quit): the level must not stay frozen behind a tutorial flag.
    if (running_) End();
}

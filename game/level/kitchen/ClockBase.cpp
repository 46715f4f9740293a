/*
 * Runs the timer of one cooking place through three phases: cooking, done and burnt. Enabling the
 * object starts the timer, Update feeds Step, and Step compares the running time with TimeCook and
 * TimeCook + TimeBurnt. With 5 and 8 seconds, food is done at 5, gives its warning at 11 and burns
 * at 13. GetFood empties the place, and RestoreAfterRescue turns burnt food back into done food.
 * Boosters, tutorials and the fire flags are global state in GameSetting and TutorialGate, shared
 * by all clocks.
 */
#include "level/kitchen/ClockBase.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "effects/ClockEffect.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockBase);

namespace {

bool TutorialRunning() { return Required<TutorialGate>::Get().StepShowing(); }
bool BurnTutorialHolds() { return Required<TutorialGate>::Get().BurnStepHolds(); }

void SetSprite(const engine::Handle<engine::Image>& image, const char* sprite) {
    if (image) image->SetSprite(sprite);
}

void ShowImage(const engine::Handle<engine::Image>& image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

engine::RectTransform* RectOf(const engine::Handle<engine::Image>& image) {
    return image ? image->gameObject()->rectTransform() : nullptr;
}

}  // namespace

void ClockBase::Awake() { BindArt(); }

// Called from Awake, OnEnable and RestoreAfterRescue, whichever comes first; bound_ keeps a later
// call from adding the FriedFood portions a second time.
void ClockBase::BindArt() {
    if (bound_) return;
    bound_ = true;
    // Only the fields the template names are bound; code that built the clock keeps its own.
    auto bind = [this](auto& field, const std::string& path) {
        using Target = std::remove_reference_t<decltype(*field.get())>;
        if (!path.empty()) field = Require<Target>(path);
    };
    auto bindObject = [this](engine::Handle<engine::GameObject>& field, const std::string& path) {
        if (!path.empty()) field = engine::Handle<engine::GameObject>(RequireChild(path));
    };
    bind(ObjProduct, paths_.ObjProduct);
    bind(ImgProduct, paths_.ImgProduct);
    bind(_clockEffect, paths_.clockEffect);
    bindObject(item, paths_.item);
    bind(ImgClockFull, paths_.ImgClockFull);
    bind(ImgClockEmpty, paths_.ImgClockEmpty);
    bind(ImgClock, paths_.ImgClock);
    bindObject(cookSmoke, paths_.cookSmoke);
    bindObject(burnSmoke, paths_.burnSmoke);
    for (const std::string& p : paths_.FriedFood) FriedFood.emplace_back(RequireChild(p));
}

// Each activation restarts the cooking from zero, so switching the object on is how a place starts
// to cook.
void ClockBase::OnEnable() {
    BindArt();
    StartClock();
}

// Burn, isDone and OpenEffectBurn are not touched here and carry over from the previous cooking.
void ClockBase::StartClock() {
    changeTimeCook = false;
    if (engine::RectTransform* rt = RectOf(ImgClock)) sizeClock3Defaul = rt->sizeDelta();
    isComplete = false;
    time = 0.f;
    isNull = true;
    isOpenClock = true;
    // Runs before the booster and tutorial branches so that their TimeCook wins over one SetData
    // may write.
    SetData();
    if (GameSetting::isUsingFaskcook) {
        changeTimeCook = true;
        ShowImage(ImgClock, true);
        SetSprite(ImgClock, "Clock/Clock3");
        if (engine::RectTransform* rt = RectOf(ImgClock)) {
            rt->SetLocalPosition({0, 0, 0});
            // The size was read from the image above, so the shrinking must be undone before the
            // next start: a width of 100 becomes 70, and would become 49 the next time. OnDisable
            // puts the full size back.
            rt->SetSizeDelta(sizeClock3Defaul * 0.7f);
        }
        SetSprite(ImgClockEmpty, "Clock/bgClock3");
        SetSprite(ImgClockFull, "Clock/clock3_full");
        TimeCook = GameSetting::valueBoost_6;
    } else {
        ShowImage(ImgClock, false);
        SetSprite(ImgClock, "Clock/Clock1");
        if (engine::RectTransform* rt = RectOf(ImgClock)) rt->SetSizeDelta(sizeClock3Defaul);
        SetSprite(ImgClockEmpty, "Clock/bgClock1");
        SetSprite(ImgClockFull, "Clock/clock1_full");
    }
    if (ImgClockFull) ImgClockFull->SetFillAmount(0.f);
    // Tutorials wait on the player, so their food is ready almost at once.
    if (TutorialRunning()) TimeCook = 0.5f;
}

void ClockBase::Update() {
    // While any of these holds, the time stands still and is not made up afterwards.
    if (!GameSetting::isStartGame || GameSetting::isOnPause || GameSetting::isNeedTimer || BurnTutorialHolds()) return;
    Step(engine::Time::deltaTime);
}

void ClockBase::Step(float dt) {
    // Kept for SetComplete, which takes no argument but must advance by the same frame.
    frameTime_ = dt;
    if (time < TimeCook) {
        // The booster's time is read again on each cooking frame, so it also reaches food that was
        // already cooking when the booster began.
        if (GameSetting::isUsingFaskcook) {
            TimeCook = GameSetting::valueBoost_6;
            GameSettingKitchen::UsingBoostCook();
        }
        time += dt;
        // The ring grows by this frame's share instead of being computed from time, so a change of
        // TimeCook alters its speed without making it jump.
        if (ImgClockFull && TimeCook > 0.f) ImgClockFull->SetFillAmount(ImgClockFull->fillAmount() + dt / TimeCook);
    } else {
        StepCooked();
    }
}

// Out of line: the frames that only cook stay short without the done and burnt steps.
[[gnu::noinline]] void ClockBase::StepCooked() {
    if (time < TimeCook + TimeBurnt) {
        changeTimeCook = false;
        // Neither this block nor SetComplete sets isComplete, so the block runs again on the next
        // frame unless Cooking() has set it.
        if (!isComplete) {
            Cooking();
            SetDoneArt();
            if (ImgClockFull) ImgClockFull->SetFillAmount(0.f);
            // Under the no-fire booster the clock stops for good; the food waits, done, until taken.
            if (GameSetting::isNofire) gameObject()->SetActive(false);
        }
        SetComplete();
    } else {
        // CookingBurn comes first because OnCooked switches the object off, which ends the
        // updates; the burnt step thus runs once per cooking.
        CookingBurn();
        OnCooked();
    }
}

void ClockBase::SetDoneArt() {
    // This one pan has its own ring art and hides the ImgClock picture.
    if (GameSetting::IDRestaurant == 5 && _typeClock == TypeClock::PAN2) {
        ShowImage(ImgClock, false);
        SetSprite(ImgClockEmpty, "Clock/bgClock5");
        SetSprite(ImgClockFull, "Clock/clock5_full");
    } else {
        ShowImage(ImgClock, true);
        SetSprite(ImgClock, "Clock/Clock2");
        SetSprite(ImgClockEmpty, "Clock/bgClock2");
        SetSprite(ImgClockFull, "Clock/clock2_full");
    }
}

void ClockBase::SetComplete() {
    // Time does not advance past done while a tutorial step shows, so the food cannot burn in the
    // meantime.
    if (TutorialRunning()) return;
    time += frameTime_;
    if (ImgClockFull && TimeBurnt > 0.f) ImgClockFull->SetFillAmount(ImgClockFull->fillAmount() + frameTime_ / TimeBurnt);
    // The warning comes after three quarters of the done window: with TimeBurnt 8, 6 seconds after
    // the food was done.
    if (!OpenEffectBurn && time - TimeCook >= 0.75f * TimeBurnt) {
        if (_clockEffect) {
            SetSprite(ImgClockFull, GameSetting::IDRestaurant == 5 && _typeClock == TypeClock::PAN2 ? "Clock/clock5_full"
                                                                                                    : "Clock/clock2_full");
            _clockEffect->OnPlayEffect3();
        }
        // Never cleared: a clock warns once in its life, not once per cooking.
        OpenEffectBurn = true;
    }
}

void ClockBase::CookingBurn() {
    Burn = true;
    isOpenClock = false;
    GameSetting::BurnDaily = true;
    // The burn tutorial is offered until HasTutorial reports it; without a UI to show it on, this
    // burn goes by and a later one can try again.
    if (!GameSettingTutorial::HasTutorial("Tutorial_burn")) {
        UIGameplayManager* ui = UIGameplayManager::Instance();
        if (ui && ui->ObjectTut) Required<TutorialGate>::Get().Start(TypeMoreTutorial::TutorialBurn, ui->ObjectTut.get());
    }
    Required<TutorialGate>::Get().DropHint(this);
}

// Burnt food is no longer complete, so it cannot pass for a finished dish, but isNull stays true
// because the place is still occupied.
void ClockBase::OnCooked() {
    if (_clockEffect) _clockEffect->StopEffect();
    isComplete = false;
    isDone = true;
    GameSetting::isItemFire = true;
    isOpenClock = false;
    gameObject()->SetActive(false);
}

// Clearing isNull is what marks the place as empty. The time is left as it is, since the next
// activation resets it in StartClock.
void ClockBase::GetFood() {
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    isComplete = false;
    isDone = false;
    isNull = false;
    isOpenClock = false;
    StateSmoke(false);
    StateBurn(false);
    gameObject()->SetActive(false);
}

void ClockBase::OnDisable() {
    // A zero size means StartClock has not measured the image yet, and restoring it would make the
    // picture vanish.
    if (engine::RectTransform* rt = RectOf(ImgClock); rt && sizeClock3Defaul != engine::Vec2{}) rt->SetSizeDelta(sizeClock3Defaul);
}

void ClockBase::StateSmoke(bool isActive) {
    if (cookSmoke) cookSmoke->SetActive(isActive);
}

void ClockBase::StateBurn(bool isActive) {
    if (burnSmoke) burnSmoke->SetActive(isActive);
}

// Turns burnt food back into done food but leaves the time past the burn limit; the caller has to
// set it back, or the next Step burns the food again.
void ClockBase::resetBurn() {
    Burn = false;
    isOpenClock = true;
    isComplete = true;
    isDone = false;
    GameSetting::BurnDaily = false;
    GameSetting::isItemFire = false;
    StateSmoke(false);
    StateBurn(false);
}

// Step cooks while time is below TimeCook, so this exact value is the first moment of the done
// phase.
void ClockBase::ResetTimeCook() { time = TimeCook; }

void ClockBase::ResetUsingBoost() {
    // Food still cooking keeps its progress; only a pan past its cook time gets a fresh done
    // window.
    if (!isPan() || time < TimeCook) return;
    time = TimeCook;
    if (ImgClockFull) ImgClockFull->SetFillAmount(0.f);
}

void ClockBase::OnRevertClockImg() {
    if (time >= TimeCook) SetDoneArt();
}

void ClockBase::OnUsingBoostCookfast() {
    // Done food is left alone, because a shorter TimeCook would also bring its burning forward.
    if (isComplete) return;
    TimeCook = GameSetting::valueBoost_6;
    // With 3 seconds cooked and a booster time of 1, time drops to 1, equal to the new TimeCook,
    // so the next Step finds the food done without eating into the time before it burns.
    if (time > GameSetting::valueBoost_6) time = GameSetting::valueBoost_6;
}

void ClockBase::LoadBurnImage() {
    ShowImage(ImgClock, true);
    SetSprite(ImgClock, "Clock/Clock2");
    SetSprite(ImgClockEmpty, "Clock/bgClock2");
    SetSprite(ImgClockFull, "Clock/clock2_full");
}

void ClockBase::RestoreAfterRescue() {
    // The clock may belong to an object that was never active, so Awake may not have bound its art
    // yet.
    BindArt();
    if (Burn) {
        resetBurn();
        // Re-activation restarts the clock (and its kind's SetData); the food then stands at the
        // start of a full done window.
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        // Must follow the activation, whose StartClock sets the time to 0. StartClock also clears
        // isComplete, so the next Step goes through Cooking() and the done art again.
        ResetTimeCook();
    }
    // Also applies to pans that had not burnt: finished ones get a full done window again and lose
    // their running warning.
    if (gameObject()->activeInHierarchy() && isPan()) {
        ResetUsingBoost();
        if (_clockEffect) _clockEffect->StopEffect();
        OnRevertClockImg();
    }
}

void ClockBase::RestoreKitchen() {
    // Burnt clocks have switched their own objects off, so the search must include inactive ones.
    for (ClockBase* clock : engine::FindObjectsOfType<ClockBase>(true)) clock->RestoreAfterRescue();
}

void ClockBase::StartPop() {
    if (_clockEffect) _clockEffect->OnPlayEffect1();
}

void ClockBase::DonePop() {
    if (_clockEffect) _clockEffect->OnPlayEffect2();
}

void ClockBase::EnsureCoffee(size_t n) {
    // Only grows the list; new entries are 0, meaning empty, and existing portions stay.
    if (LstCoffee.size() < n) LstCoffee.resize(n, 0);
}

void ClockBase::FillPortion(int i, const std::string& sprite, bool nativeSize) {
    EnsureCoffee(static_cast<size_t>(i) + 1);
    // The portion counts as filled even if there is no picture for it, so LstCoffee can be longer
    // than FriedFood.
    LstCoffee[static_cast<size_t>(i)] = 1;
    if (i >= static_cast<int>(FriedFood.size()) || !FriedFood[static_cast<size_t>(i)]) return;
    engine::GameObject* portion = FriedFood[static_cast<size_t>(i)].get();
    if (!sprite.empty()) KitchenArt::SetResSprite(portion->GetComponent<engine::Image>(), sprite, nativeSize);
    portion->SetActive(true);
}

bool ClockBase::PortionShown(int i) const {
    return i < static_cast<int>(FriedFood.size()) && FriedFood[static_cast<size_t>(i)] && FriedFood[static_cast<size_t>(i)]->activeSelf();
}

// Sets exactly three portions: a count of 2 gives 1, 1, 0, a count above 3 fills all three, and
// zero or less empties them.
void ClockBase::SetPortions(int count, const std::string& sprite, bool nativeSize) {
    EnsureCoffee(3);
    for (int i = 0; i < 3; ++i) {
        if (i < count) {
            FillPortion(i, sprite, nativeSize);
            continue;
        }
        LstCoffee[static_cast<size_t>(i)] = 0;
        if (i < static_cast<int>(FriedFood.size()) && FriedFood[static_cast<size_t>(i)]) FriedFood[static_cast<size_t>(i)]->SetActive(false);
    }
}

// Hook for clock kinds with settings of their own: they read them here and add the key names to
// the list, so that Configure accepts them.
bool ClockBase::ConfigureKind(const engine::Json&, std::vector<std::string>&, std::string&) { return true; }

bool ClockBase::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string> kindKeys;
    if (!ConfigureKind(props, kindKeys, error)) return false;
    std::vector<std::string_view> known = {"typeClock", "ObjProduct", "ImgProduct", "clockEffect", "item", "FriedFood",
                                           "ImgClockFull", "ImgClockEmpty", "ImgClock", "cookSmoke", "burnSmoke",
                                           "LstCoffee", "TimeCook", "TimeBurnt", "idCup", "isHavePan"};
    // These are views into kindKeys, which must stay alive and unchanged until the check below is
    // done.
    for (const std::string& k : kindKeys) known.push_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    if (props.contains("typeClock")) {
        const engine::Json& v = props["typeClock"];
        // The position in this list is the enum value, so the order must match TypeClock: "PAN2"
        // is found at 4.
        static const char* names[] = {"NUOC1", "NUOC2", "NUOC3", "PAN1", "PAN2", "PAN3", "PAN4",
                                      "PAN5",  "PAN6",  "PAN7",  "PAN8", "PAN9", "PAN10"};
        // Stays -1 for an unknown name or a value of another type, which the range check below
        // then reports as an error.
        int value = -1;
        if (v.is_number_integer()) value = v.get<int>();
        if (v.is_string())
            for (int i = 0; i < 13; ++i)
                if (v.get<std::string>() == names[i]) value = i;
        if (value < 0 || value > 12) {
            error = "typeClock must be NUOC1..NUOC3, PAN1..PAN10 or 0..12";
            return false;
        }
        _typeClock = static_cast<TypeClock>(value);
    }
    // Reading stops at the first bad value, with the fields before it already changed. Image and
    // object paths are only stored here; BindArt looks them up.
    return engine::ReadProp(props, "ObjProduct", paths_.ObjProduct, error) &&
           engine::ReadProp(props, "ImgProduct", paths_.ImgProduct, error) &&
           engine::ReadProp(props, "clockEffect", paths_.clockEffect, error) &&
           engine::ReadProp(props, "item", paths_.item, error) &&
           engine::ReadProp(props, "FriedFood", paths_.FriedFood, error) &&
           engine::ReadProp(props, "ImgClockFull", paths_.ImgClockFull, error) &&
           engine::ReadProp(props, "ImgClockEmpty", paths_.ImgClockEmpty, error) &&
           engine::ReadProp(props, "ImgClock", paths_.ImgClock, error) &&
           engine::ReadProp(props, "cookSmoke", paths_.cookSmoke, error) &&
           engine::ReadProp(props, "burnSmoke", paths_.burnSmoke, error) &&
           engine::ReadProp(props, "LstCoffee", LstCoffee, error) &&
           engine::ReadProp(props, "TimeCook", TimeCook, error) &&
           engine::ReadProp(props, "TimeBurnt", TimeBurnt, error) &&
           engine::ReadProp(props, "idCup", idCup, error) &&
           engine::ReadProp(props, "isHavePan", isHavePan, error);
}

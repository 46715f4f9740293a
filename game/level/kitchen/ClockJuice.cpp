/*
 * Runs a drink machine whose times, levels and art names depend on the current restaurant. For
 * Type1, PlayAnimRot picks the first empty cup and moves the spout to it, EnableAnimRot activates
 * the clock, Cooking marks the cup filled, and DisableAnimRot goes on to the next cup or sends the
 * spout home. Type2 and Type3 have no cup cycle and show the drink through ObjProduct or
 * ImgProduct. idCup links the steps: -1 means no cup is being served, and a new move starts only
 * then. LstCoffee holds the cup states, with 0 for empty.
 */
#include "level/kitchen/ClockJuice.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "effects/ClockEffect.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/ManageSoundBase.h"

REGISTER_COMPONENT(ClockJuice);

namespace {
using G = GameSettingStations;
int Res() { return GameSetting::IDRestaurant; }
std::string S(int v) { return std::to_string(v); }
// Shared by the tilt, the move and the wait used when there is no moving part, so a pour begins
// after the same delay either way.
constexpr float MoveTime = 0.1f;

// The drawing order of a moving part: the sorting order of the canvas it draws in (its own, when
// the template gave it one).
void SetDrawingOrder(engine::Component* part, int order) {
    if (!part) return;
    // A part whose object carries no canvas is left as it is.
    if (auto* canvas = part->gameObject()->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
}
}  // namespace

// Loads the values for a starting pour. Some restaurants set only part of them: 5 sets just the
// time, and 4, 6, 7 and 8 leave lvUpMachine alone. Those fields keep what the template or
// ReloadLevels gave them, so a new case should set every field it depends on.
void ClockJuice::LoadLevels() {
    switch (Res()) {
    case 1: {
        TimeCook = Common::TimeCookDonut_Juice();
        LevelUpJuice = G::DonutJuice_Up.get();
        lvUpMachine = G::DonutMachine_Juice_Up.get();
        static const float anim[] = {0.7f, 1.233f, 1.067f};
        // Juice level 2 gives 1.233; a level outside 1 to 3 gives 4 and never indexes the table.
        timeAnimActive = LevelUpJuice >= 1 && LevelUpJuice <= 3 ? anim[LevelUpJuice - 1] : 4.f;
        break;
    }
    case 2:
        TimeCook = Common::Res2_TimeCookJuice;
        LevelUpJuice = G::Res2_Juice_Up.get();
        lvUpMachine = G::Res2_Machine_Juice_Up.get();
        timeAnimActive = 5.f;
        break;
    case 3: {
        TimeCook = Common::Res3_TimeCookJuice;
        LevelUpJuice = G::Res3_Juice_Up.get();
        lvUpMachine = G::Res3_MachineJuice_Up.get();
        static const float anim[] = {1.833f, 1.567f, 1.433f};
        // The length here follows the machine level, not the juice level. Outside 1 to 3 the
        // previous timeAnimActive stays.
        if (lvUpMachine >= 1 && lvUpMachine <= 3) timeAnimActive = anim[lvUpMachine - 1];
        break;
    }
    case 4: {
        TimeCook = Common::Res4_TimeCookCoffee;
        LevelUpJuice = G::Res4_Juice_Up.get();
        static const float anim[] = {3.667f, 3.8f, 3.f};
        // The machine level is read into a local only to choose the animation length; lvUpMachine
        // is not touched here.
        const int m = G::Res4_JuiceMachine_Up.get();
        if (m >= 1 && m <= 3) timeAnimActive = anim[m - 1];
        break;
    }
    case 5: TimeCook = Common::Res5_TimeCookJuice; break;
    case 6: TimeCook = Common::Res6_TimeCookJuice; LevelUpJuice = G::Res6_Juice_Up.get(); timeAnimActive = 1.667f; break;
    case 7: TimeCook = Common::Res7_TimeCookJuice; LevelUpJuice = G::Res7_Juice_Up.get(); timeAnimActive = 1.667f; break;
    case 8: TimeCook = Common::Res_TimeCookPan1; LevelUpJuice = G::Res_Item7_Up.get(); timeAnimActive = 1.167f; break;
    case 9:
        TimeCook = Common::Res_TimeCookPan1;
        LevelUpJuice = G::Res_Item7_Up.get();
        lvUpMachine = G::Res_Item1_Up.get();
        timeAnimActive = 1.f;
        break;
    case 11:
        // The first entry of the pair is the cook time. The level is passed without the cap of 3
        // that ClockCooking applies, and timeAnimActive keeps its earlier value.
        TimeCook = ConnectDB::GetCookingTime(idJuiceMachine, KitchenArt::Level(idJuiceMachine))[0];
        LevelUpJuice = KitchenArt::Level(idJuice);
        lvUpMachine = KitchenArt::Level(idJuiceMachine);
        break;
    default:
        TimeCook = Common::Res_TimeCookPan1;
        LevelUpJuice = G::Res_Item7_Up.get();
        lvUpMachine = G::Res_Item1_Up.get();
        break;
    }
}

// Refreshes the levels before PlayAnimRot picks a cup, since lvUpMachine decides how many cups
// exist and where they stand. SetData loads the pour's own values later through LoadLevels, and
// the two differ: for restaurant 3 this one sets a length of 4.5333, the other a length by machine
// level. Restaurants 8, 9 and the default case leave LevelUpJuice as it was.
void ClockJuice::ReloadLevels() {
    switch (Res()) {
    case 1:
        TimeCook = Common::TimeCookDonut_Juice();
        LevelUpJuice = G::DonutJuice_Up.get();
        lvUpMachine = G::DonutMachine_Juice_Up.get();
        timeAnimActive = 4.f;
        break;
    case 2:
        TimeCook = Common::Res2_TimeCookJuice;
        LevelUpJuice = G::Res2_Juice_Up.get();
        lvUpMachine = G::Res2_Machine_Juice_Up.get();
        timeAnimActive = 5.f;
        break;
    case 3:
        TimeCook = Common::Res3_TimeCookJuice;
        LevelUpJuice = G::Res3_Juice_Up.get();
        lvUpMachine = G::Res3_MachineJuice_Up.get();
        timeAnimActive = 4.5333f;
        break;
    case 4: LevelUpJuice = G::Res4_Juice_Up.get(); lvUpMachine = G::Res4_JuiceMachine_Up.get(); break;
    case 6: LevelUpJuice = G::Res6_Juice_Up.get(); lvUpMachine = G::Res6_JuiceMachine_Up.get(); break;
    case 8: TimeCook = Common::Res_TimeCookPan1; lvUpMachine = G::Res_Item1_Up.get(); timeAnimActive = 1.167f; break;
    case 9: TimeCook = Common::Res_TimeCookPan1; lvUpMachine = G::Res_Item1_Up.get(); timeAnimActive = 1.f; break;
    case 11:
        TimeCook = ConnectDB::GetCookingTime(idJuiceMachine, KitchenArt::Level(idJuiceMachine))[0];
        LevelUpJuice = KitchenArt::Level(idJuice);
        lvUpMachine = KitchenArt::Level(idJuiceMachine);
        break;
    default: TimeCook = Common::Res_TimeCookPan1; lvUpMachine = G::Res_Item1_Up.get(); break;
    }
}

// Gives null for the idle value -1, for a cup past the list and for an empty entry. PlayEffect
// accepts null and does nothing, so callers need no check.
engine::SkeletonGraphic* ClockJuice::CupSkeleton(int cup) const {
    if (cup < 0 || cup >= static_cast<int>(FriedFood.size()) || !FriedFood[static_cast<size_t>(cup)]) return nullptr;
    return FriedFood[static_cast<size_t>(cup)]->GetComponent<engine::SkeletonGraphic>();
}

void ClockJuice::SetData() {
    if (ManageSoundJuice::Instance) ManageSoundJuice::Instance->CheckPlaySound();
    LoadLevels();
    // Must follow LoadLevels, which would overwrite the booster's time. The animation speeds below
    // then use the boosted time as well.
    if (GameSetting::isUsingFaskcook) TimeCook = GameSetting::valueBoost_6;
    switch (TypeJuice_) {
    case TypeJuice::Type1: PlayEffect(CupSkeleton(idCup), LevelUpJuice, TimeCook, timeAnimActive, StatusJuice::Active); break;
    case TypeJuice::Type2:
        if (ImgProduct) {
            if (Res() == 1) {
                // The drink picture stays hidden while restaurant 1 pours, and Cooking shows it
                // again. The machine level takes the place of the juice level here, so machine
                // level 2 plays "Lv2_action".
                KitchenArt::Show(ImgProduct.get(), false);
                PlayEffect(ObjProduct.get(), lvUpMachine, TimeCook, timeAnimActive / 1.8f, StatusJuice::Active);
            } else {
                KitchenArt::Show(ImgProduct.get(), true);
            }
        }
        // In these restaurants the animation on ObjProduct shows the pour. It is started outside
        // the ImgProduct check, so it plays even when there is no picture.
        if (Res() == 2 || Res() == 4 || Res() == 11) PlayEffect(ObjProduct.get(), LevelUpJuice, TimeCook, timeAnimActive, StatusJuice::Active);
        if (ManageSoundJuice::Instance) ManageSoundJuice::Instance->CheckPlaySound();
        break;
    case TypeJuice::Type3: PlayEffect(ObjProduct.get(), LevelUpJuice, TimeCook, timeAnimActive, StatusJuice::Active); break;
    }
}

// Plays the active, idle or empty animation under the naming scheme of the current restaurant.
// lvJuiceUp is the number put in most names and may be a machine level, as SetData passes for
// restaurant 1.
void ClockJuice::PlayEffect(engine::SkeletonGraphic* itemEffect, int lvJuiceUp, float timeCookJuice, float timeAnim, StatusJuice status) {
    if (!itemEffect) return;
    const std::string n = S(lvJuiceUp);
    const int r = Res();
    // These restaurants play the active animation at speed 1, so timeAnim and timeCookJuice have
    // no effect on them.
    const bool plainActive = r == 1 || r == 4 || r == 7 || r == 8;
    // Tries the given name, then the "Lv" spelling. Asking HasAnimation first avoids playing a
    // name the skeleton does not have.
    auto idleWithFallback = [&](const std::string& name) {
        if (!itemEffect->HasAnimation(name) || !KitchenArt::Play(itemEffect, name, false)) KitchenArt::Play(itemEffect, "Lv" + n + "_idle", false);
    };
    if (status == StatusJuice::Active) {
        const float speed = plainActive ? 1.f : KitchenArt::Speed(timeAnim, timeCookJuice);
        if (plainActive) KitchenArt::Play(itemEffect, "Lv" + n + "_action", false);
        else if (r == 2) KitchenArt::Play(itemEffect, "Lv" + S(lvUpMachine) + S(LevelUpJuice) + "_action", false, speed);
        else if (r == 6) KitchenArt::Play(itemEffect, "cup-lv" + n + "-active", false, speed);
        else if (r == 9 || r == 10) KitchenArt::Play(itemEffect, "Lv" + n + "_chai" + S(lvUpMachine), false, speed);
        else if (r == 11) KitchenArt::Play(itemEffect, "Lv" + n + "_active", false, speed);
        else {
            const std::string name = "lv" + n + "-active";
            if (!itemEffect->HasAnimation(name) || !KitchenArt::Play(itemEffect, name, false, speed)) {
                // The name was missing or did not play, so the skeleton is initialised again and
                // asked once more.
                itemEffect->Initialize(true);
                KitchenArt::Play(itemEffect, name, false, speed);
            }
        }
    } else if (status == StatusJuice::Idle) {
        if (plainActive) KitchenArt::Play(itemEffect, "Lv" + n + "_idle", false);
        else if (r == 6) KitchenArt::Play(itemEffect, "cup-lv" + n + "-idle", false);
        else idleWithFallback("lv" + n + "-idle");
    } else {
        if (r >= 8 && r <= 11) {
            KitchenArt::Play(itemEffect, "Lv" + n + "_empty", false);
            // When the art has the hyphenated name, it replaces the animation started just above;
            // otherwise the "Lv" one is played again.
            const std::string name = "lv" + n + "-empty";
            if (!itemEffect->HasAnimation(name) || !KitchenArt::Play(itemEffect, name, false)) KitchenArt::Play(itemEffect, "Lv" + n + "_empty", false);
        } else {
            KitchenArt::Play(itemEffect, "lv" + n + "-empty", false);
        }
    }
}

// Finishes a pour: shows the drink, marks the clock complete, stops the sound and switches the
// clock object off. Only Type1 records a cup and can lead straight into another pour.
void ClockJuice::Cooking() {
    if (_clockEffect) _clockEffect->OnPlayEffect2();
    switch (TypeJuice_) {
    case TypeJuice::Type1:
        // Without a chosen cup there is no entry to mark, and -1 must not reach the index below.
        if (idCup >= 0) {
            // Grows the list just far enough: cup 2 with an empty list makes three entries, and
            // the added ones start at 0, meaning empty.
            if (static_cast<int>(LstCoffee.size()) <= idCup) LstCoffee.resize(static_cast<size_t>(idCup) + 1, 0);
            LstCoffee[static_cast<size_t>(idCup)] = 1;
        }
        // The idle branch does not use the animation length, so 0 is passed.
        PlayEffect(CupSkeleton(idCup), LevelUpJuice, TimeCook, 0.f, StatusJuice::Idle);
        // Must come after the cup is marked and its art played. It resets idCup and may choose the
        // next cup at once, and FirstEmptyCup would return this same cup if its entry were still
        // 0.
        DisableAnimRot();
        isComplete = true;
        break;
    case TypeJuice::Type2:
        switch (Res()) {
        case 1:
            if (ImgProduct) {
                // Brings back the picture that SetData hid. At juice level 2 the sprite is
                // "Donut/Up2/Juice".
                KitchenArt::Show(ImgProduct.get(), true);
                ImgProduct->SetSprite("Donut/Up" + S(G::DonutJuice_Up.get()) + "/Juice");
            }
            KitchenArt::Play(ObjProduct, "Lv" + S(G::DonutMachine_Juice_Up.get()) + "_idle", true);
            break;
        case 2: KitchenArt::Play(ObjProduct, "Lv" + S(lvUpMachine) + S(LevelUpJuice) + "_idle", true); break;
        // Restaurants 3 and 5 show the finished drink by changing the picture, not by an
        // animation.
        case 3: KitchenArt::SetResSprite(ImgProduct.get(), "nuoc_lv" + S(G::Res3_Juice_Up.get()), false); break;
        case 4: KitchenArt::Play(ObjProduct, "Lv" + S(G::Res4_Juice_Up.get()) + "_idle", true); break;
        case 5: KitchenArt::SetResSprite(ImgProduct.get(), "coc" + S(G::Res5_Juice_Up.get()), false); break;
        default: break;
        }
        isComplete = true;
        break;
    case TypeJuice::Type3:
        isComplete = true;
        PlayEffect(ObjProduct.get(), LevelUpJuice, TimeCook, 0.f, StatusJuice::Idle);
        break;
    }
    if (ManageSoundJuice::Instance) ManageSoundJuice::Instance->CheckStopSound();
    // Ends this pour. If another cup is empty, the move begun by DisableAnimRot is still under
    // way, and EnableAnimRot activates the object again when it arrives. The delay matters: an
    // arrival before this line would be switched straight off again.
    gameObject()->SetActive(false);
}

// Swaps the art to its empty state after the base step has run. Restaurants without a case get
// only the base step and the hidden ObjProduct.
void ClockJuice::GetFood() {
    ClockBase::GetFood();
    if (ObjProduct) ObjProduct->gameObject()->SetActive(false);
    switch (Res()) {
    // The empty picture's name differs from the full one by a suffix: at level 2, "coc2" becomes
    // "coc2b".
    case 5: KitchenArt::SetResSprite(ImgProduct.get(), "coc" + S(G::Res5_Juice_Up.get()) + "b", false); break;
    // Here the word goes in the middle: "nuoc_lv2" becomes "nuoc_empty_lv2".
    case 3: KitchenArt::SetResSprite(ImgProduct.get(), "nuoc_empty_lv" + S(G::Res3_Juice_Up.get()), false); break;
    case 2: KitchenArt::Play(ObjProduct, "Lv" + S(lvUpMachine) + S(LevelUpJuice) + "_empty", true); break;
    case 4: KitchenArt::Play(ObjProduct, "Lv" + S(G::Res4_Juice_Up.get()) + "_empty", true); break;
    case 1:
        // The picture is the drink itself, so it is hidden while the machine goes back to its idle
        // loop.
        KitchenArt::Show(ImgProduct.get(), false);
        KitchenArt::Play(ObjProduct, "Lv" + S(G::DonutMachine_Juice_Up.get()) + "_idle", true);
        break;
    case 8: KitchenArt::Play(ObjProduct, "Lv" + S(G::Res_Item7_Up.get()) + "_empty", true); break;
    default: break;
    }
}

// The machine level is also the number of cups, so level 2 looks at cups 0 and 1. A cup with no
// entry in LstCoffee counts as empty: level 2 with the list {1} gives 1.
int ClockJuice::FirstEmptyCup() const {
    const int m = lvUpMachine;
    // A level outside 1 to 3 gives the same -1 as a full machine, so PlayAnimRot does nothing and
    // DisableAnimRot sets fullCup.
    if (m < 1 || m > 3) return -1;
    for (int j = 0; j < m; ++j)
        if (j >= static_cast<int>(LstCoffee.size()) || LstCoffee[static_cast<size_t>(j)] == 0) return j;
    return -1;
}

// Each machine level has its own layout, so the same cup stands in a different place after an
// upgrade. Any level other than 1 or 2 uses the level 3 layout, and a cup index past the layout
// falls to its last place.
engine::Vec3 ClockJuice::CupPosition(int cup) const {
    if (lvUpMachine == 1) return PosCup1_lv1;
    if (lvUpMachine == 2) return cup == 0 ? PosCup1_lv2 : PosCup2_lv2;
    return cup == 0 ? PosCup1_lv3 : cup == 1 ? PosCup2_lv3 : PosCup3_lv3;
}

void ClockJuice::PlayAnimRot() {
    // A cup is already being served. idCup is set before the move starts, so repeated calls during
    // the move or the pour end here.
    if (idCup != -1) return;
    // Has to run before the cup search, which reads lvUpMachine.
    ReloadLevels();
    const int cup = FirstEmptyCup();
    if (cup < 0) return;
    idCup = cup;
    // The callback holds a handle and tests it, because the clock may be gone by the time the move
    // ends.
    engine::Handle<ClockJuice> self(this);
    auto arrive = [self] {
        if (self) self->EnableAnimRot();
    };
    engine::Transform* moving = nullptr;
    float angle = -45.f;
    // The spout goes in front of the cups, behind the third cup of a level-3 machine.
    if (Res() == 2) SetDrawingOrder(ObjProduct.get(), lvUpMachine == 3 && cup == 2 ? 4 : 6);
    if (Res() == 8) {
        static const int orders[] = {2, 1, -1};
        // With more than one cup the order falls from cup to cup: 2, 1, then -1. The index is
        // within the table because FirstEmptyCup returns at most 2.
        SetDrawingOrder(ImgProduct.get(), lvUpMachine == 1 ? 2 : orders[cup]);
        moving = ImgProduct ? ImgProduct->transform() : nullptr;
        angle = 45.f;
    } else {
        moving = ObjProduct ? ObjProduct->transform() : nullptr;
        if (Res() == 10) {
            static const engine::Vec3 spots[] = {{-35, 300, 0}, {0, 370, 0}, {-45, 465, 0}};
            // Restaurant 10 also places the clock object itself at the chosen cup, and its spout
            // moves without tilting.
            transform()->SetLocalPosition(spots[cup]);
            angle = 0.f;
        }
    }
    if (!moving) {
        // No moving part in the art: the pour still waits for the move's time.
        engine::Tweens::DelayedCall(MoveTime, arrive, true);
        return;
    }
    engine::Tweens::LocalRotate(moving, {0, 0, angle}, MoveTime).SetTarget(moving);
    // Only the move carries the arrival callback. The tilt has the same duration, so both end
    // together and the pour is started once.
    engine::Tweens::LocalMove(moving, CupPosition(cup), MoveTime).SetUpdate(true).SetTarget(moving).OnComplete(arrive);
}

void ClockJuice::EnableAnimRot() {
    // This drink machine is the first station's clock: activating it starts the pour into idCup.
    gameObject()->SetActive(true);
    // The check comes after the activation, so a clock without machine art still runs its pour.
    if (!ObjProduct) return;
    const std::string m = S(lvUpMachine);
    const float speed = KitchenArt::Speed(timeAnimActive, TimeCook);
    // Names use the machine level, with the hyphenated spelling tried first: level 2 looks for
    // "lv2-active", then "Lv2_action". The animation loops until DisableAnimRot puts the idle one
    // in its place.
    if (!ObjProduct->HasAnimation("lv" + m + "-active") || !KitchenArt::Play(ObjProduct, "lv" + m + "-active", true, speed))
        KitchenArt::Play(ObjProduct, "Lv" + m + "_action", true, speed);
}

// Called by Cooking once a cup is filled. It either sends the spout on to the next empty cup or
// records that all are full and returns it to rest.
void ClockJuice::DisableAnimRot() {
    const int empty = FirstEmptyCup();
    fullCup = empty < 0;
    // Must be cleared before PlayAnimRot, which returns at once while a cup is still set.
    idCup = -1;
    if (empty >= 0) {
        PlayAnimRot();
        return;
    }
    engine::Transform* moving = (Res() == 1 || Res() == 8) ? (ImgProduct ? ImgProduct->transform() : nullptr)
                                                            : (ObjProduct ? ObjProduct->transform() : nullptr);
    if (!moving) return;
    // The resting place is a local position: (30, -23) for the picture that moves in restaurants 1
    // and 8, and the origin for ObjProduct elsewhere.
    const engine::Vec3 rest = (Res() == 1 || Res() == 8) ? engine::Vec3{30, -23, 0} : engine::Vec3{0, 0, 0};
    engine::Tweens::LocalRotate(moving, {0, 0, 0}, MoveTime).SetTarget(moving);
    engine::Handle<ClockJuice> self(this);
    engine::Tweens::LocalMove(moving, rest, MoveTime).SetUpdate(true).SetTarget(moving).OnComplete([self] {
        if (!self) return;
        if (Res() == 1 || Res() == 8) {
            // The drawing order is set on arrival, so the part keeps its pouring order on the way
            // back.
            SetDrawingOrder(self->ImgProduct.get(), 2);
            return;
        }
        // Brings the machine down from the 6 that PlayAnimRot gives it for most cups; for the
        // third cup of a level 3 machine it is already 4.
        if (Res() == 2) SetDrawingOrder(self->ObjProduct.get(), 4);
        if (!self->ObjProduct) return;
        const std::string m = S(self->lvUpMachine);
        // Replaces the looping active animation from EnableAnimRot, which would otherwise go on
        // playing with the spout at rest.
        if (!self->ObjProduct->HasAnimation("lv" + m + "-idle") || !KitchenArt::Play(self->ObjProduct, "lv" + m + "-idle", true))
            KitchenArt::Play(self->ObjProduct, "Lv" + m + "_idle", true);
    });
}

bool ClockJuice::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"TypeJuice", "LevelUpJuice", "lvUpMachine", "timeAnimActive", "PosCup1_lv1", "PosCup1_lv2",
                                   "PosCup2_lv2", "PosCup1_lv3", "PosCup2_lv3", "PosCup3_lv3", "idJuiceMachine", "idJuice"});
    int type = static_cast<int>(TypeJuice_);
    if (!(engine::ReadProp(props, "TypeJuice", type, error) && engine::ReadProp(props, "LevelUpJuice", LevelUpJuice, error) &&
          engine::ReadProp(props, "lvUpMachine", lvUpMachine, error) &&
          engine::ReadProp(props, "timeAnimActive", timeAnimActive, error) &&
          engine::ReadProp(props, "idJuiceMachine", idJuiceMachine, error) && engine::ReadProp(props, "idJuice", idJuice, error)))
        return false;
    // Checked before the cast, so TypeJuice_ never holds a number without a matching kind.
    if (type < 0 || type > 2) {
        error = "TypeJuice must be 0, 1 or 2";
        return false;
    }
    TypeJuice_ = static_cast<TypeJuice>(type);
    std::pair<const char*, engine::Vec3*> cups[] = {{"PosCup1_lv1", &PosCup1_lv1}, {"PosCup1_lv2", &PosCup1_lv2},
                                                     {"PosCup2_lv2", &PosCup2_lv2}, {"PosCup1_lv3", &PosCup1_lv3},
                                                     {"PosCup2_lv3", &PosCup2_lv3}, {"PosCup3_lv3", &PosCup3_lv3}};
    for (auto& [key, field] : cups)
        if (props.contains(key) && !engine::ReadVec3(props[key], *field)) {
            error = std::string(key) + " must be [x, y] or [x, y, z]";
            return false;
        }
    return true;
}

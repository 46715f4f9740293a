/*
 * Chooses the skeleton, opening animation and sounds of kitchen items from the restaurant number,
 * the item type and the upgrade levels. When an ItemSpine is enabled it binds its handles, stores
 * or plays an opening animation, and then loads the skeleton, whose initialization picks up a
 * stored name. Later calls replace the animation on track 0 to show cooking, burning or trashing.
 * The restaurant 3 class keeps its own start and juice animations, and FoodCook replays a
 * finished-food animation on a timer while it is enabled.
 */
#include "level/kitchen/ItemSpine.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "data/database/Common.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ItemSpine);
REGISTER_COMPONENT(ItemSpineBase);
REGISTER_COMPONENT(ItemSpineRes3);
REGISTER_COMPONENT(FoodCook);

namespace {

// The position of each name is its FoodType number, so the order must follow the enum: JUICE is 0,
// PAN1 is 14 and MACHINE1 is 22.
const char* const FoodTypeNames[] = {"JUICE", "JUICEMACHINE", "FOOD1", "FOOD2", "FOOD3", "FOOD4", "FOOD5", "FOOD6",
                                     "FOOD7", "FOOD8", "FOOD9", "FOOD10", "FOOD11", "FOOD12", "PAN1", "PAN2",
                                     "PAN3", "PAN4", "PAN5", "PAN6", "RECYCLE", "SOUPPOT", "MACHINE1"};
// Must equal the length of the name table, since the name search runs up to it and the number
// check uses it as its limit.
constexpr int FoodTypeCount = 23;

std::string Lv(const StationUpgradeLevel& level) { return std::to_string(level.get()); }

// Rebuilds the skeleton and its animation state even if it is already initialized, so an animation
// set earlier is lost.
void Reinit(engine::SkeletonGraphic* s) { s->Initialize(true); }
void PlayOnce(engine::SkeletonGraphic* s, const std::string& name) { s->animationState().SetAnimation(0, name, false); }
// Only stores the name. Spine applies the starting animation when the graphic is initialized, so
// an initialization has to follow for it to show.
void StartWith(engine::SkeletonGraphic* s, const std::string& name) { s->startingAnimation = name; }

bool IsPan1To4(FoodType t) { return t == FoodType::PAN1 || t == FoodType::PAN2 || t == FoodType::PAN3 || t == FoodType::PAN4; }
bool IsPan1Or2(FoodType t) { return t == FoodType::PAN1 || t == FoodType::PAN2; }

void PlayClip(engine::Handle<engine::AudioSource>& source, const std::string& sound, bool loop, float time) {
    if (!source) return;
    // The clip and loop flag are set before playback starts, and `time` is the delay in seconds.
    source->SetClip(sound);
    source->loop = loop;
    source->PlayDelayed(time);
}

// Shared by both spine classes so that they accept the same keys. An unknown key fails before
// anything is written, and a missing itemType leaves `type` as it was.
bool ConfigureSpine(const engine::Json& props, std::string& path, std::string& prefix, FoodType& type, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"itemEffect", "animPrefix", "itemType"}, error)) return false;
    if (props.contains("itemType") && !ParseFoodType(props["itemType"], type)) {
        error = "itemType must be a FoodType name or number";
        return false;
    }
    return engine::ReadProp(props, "itemEffect", path, error) && engine::ReadProp(props, "animPrefix", prefix, error);
}

}  // namespace

// Accepts an integer or an exact, case-sensitive name: 14 and "PAN1" give the same type. A number
// such as 23 or -1, a fraction or an unknown name returns false and leaves `out` unchanged.
bool ParseFoodType(const engine::Json& value, FoodType& out) {
    if (value.is_number_integer()) {
        int v = value.get<int>();
        if (v < 0 || v >= FoodTypeCount) return false;
        out = static_cast<FoodType>(v);
        return true;
    }
    if (!value.is_string()) return false;
    for (int i = 0; i < FoodTypeCount; ++i)
        if (value.get<std::string>() == FoodTypeNames[i]) {
            out = static_cast<FoodType>(i);
            return true;
        }
    return false;
}

// ---- ItemSpine ----

void ItemSpine::Awake() { Bind(); }

// Can be called repeatedly: a handle that is already set is kept, and an empty path means the item
// has no skeleton to look up.
void ItemSpine::Bind() {
    if (!cookingSound) cookingSound = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (itemEffect || itemEffectPath_.empty()) return;
    itemEffect = Require<engine::SkeletonGraphic>(itemEffectPath_);
}

// The order matters. InitStartingAnim stores the opening name first, and the initialization in
// LoadingSpine then applies it to the skeleton just loaded. Running on each enable also picks up
// an upgrade bought since the last one.
void ItemSpine::OnEnable() {
    Bind();
    InitStartingAnim();
    LoadingSpine();
}

// Animation names must match the art exactly, and their case and separators differ by restaurant
// and item: level 2 gives "Lv2_idle" for one item, "Lv2_Idle" for another and "lv2-idle" for a
// third. A combination that is not listed keeps whatever the graphic already has.
void ItemSpine::InitStartingAnim() {
    engine::SkeletonGraphic* s = itemEffect.get();
    if (!s) return;
    const FoodType t = itemType;
    using G = GameSettingStations;
    switch (GameSetting::IDRestaurant) {
    // These items play their animation directly, so the rebuild comes first; done afterwards, it
    // would discard the animation. LoadingSpine has no case for this restaurant.
    case 1:
        if (t == FoodType::JUICE) { Reinit(s); PlayOnce(s, "Lv" + Lv(G::DonutMachine_Juice_Up) + "_idle"); }
        else if (t == FoodType::FOOD1) { Reinit(s); PlayOnce(s, "Lv" + Lv(G::Donut_Up) + "_Idle"); }
        else if (IsPan1To4(t)) { Reinit(s); PlayOnce(s, "Empty"); }
        break;
    // FOOD4 initializes after storing its name because LoadingSpine does not rebuild that type
    // here. The other three types are rebuilt there, so their order in these lines matters less.
    case 2:
        if (t == FoodType::JUICE) { Reinit(s); StartWith(s, "empty"); }
        else if (t == FoodType::FOOD4) { StartWith(s, "lv" + Lv(G::Res2_Flour_Up) + "-idle"); Reinit(s); }
        else if (IsPan1Or2(t)) { StartWith(s, "empty"); Reinit(s); }
        else if (t == FoodType::MACHINE1) { Reinit(s); StartWith(s, "idle"); }
        break;
    case 3:
        if (t == FoodType::JUICEMACHINE) {
            const int level = G::Res3_MachineJuice_Up.get();
            StartWith(s, "lv" + std::to_string(level) + "-idle");
            // The level-3 machine's art faces the other way.
            transform()->SetLocalScale(level >= 3 ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1});
        } else if (t == FoodType::PAN1) StartWith(s, "empty");
        else if (t == FoodType::PAN2) StartWith(s, "lv2_empty");
        else if (t == FoodType::SOUPPOT) {
            const int level = G::Pan_Cream_Up.get();
            // Level 2 is looked up as "lv2_ide", while other levels use the longer ending, as in
            // "lv3_idle".
            StartWith(s, "lv" + std::to_string(level) + (level == 2 ? "_ide" : "_idle"));
        }
        break;
    case 4:
        if (t == FoodType::JUICE) StartWith(s, "Lv" + Lv(G::Res4_Juice_Up) + "_empty");
        else if (t == FoodType::PAN1) StartWith(s, "empty");
        else if (t == FoodType::MACHINE1) { Reinit(s); StartWith(s, "lv" + Lv(G::Res4_PotoFryer_Up) + "-idle"); }
        break;
    case 5:
        if (t == FoodType::RECYCLE) { Reinit(s); StartWith(s, "idle"); }
        else if (t == FoodType::MACHINE1) { Reinit(s); StartWith(s, "lv" + Lv(G::Res5_MacaronMachine_Up) + "idle"); }
        break;
    case 6:
        if (t == FoodType::JUICE) StartWith(s, "cup-lv" + Lv(G::Res6_Juice_Up) + "-active");
        else if (IsPan1Or2(t)) StartWith(s, "chao-idle");
        else if (t == FoodType::MACHINE1) StartWith(s, "Lo" + Lv(G::Res6_CakeMachine_Up) + "-idle");
        break;
    // JUICEMACHINE and FOOD12 follow the same upgrade, so at level 2 they start on "machine1-lv2"
    // and "machine2-lv2" and change together.
    case 7:
        if (t == FoodType::JUICE) StartWith(s, "Lv" + Lv(G::Res7_Juice_Up) + "_empty");
        else if (t == FoodType::JUICEMACHINE) StartWith(s, "machine1-lv" + Lv(G::Res7_JuiceMachine_Up));
        else if (t == FoodType::FOOD11) StartWith(s, "Lv" + Lv(G::Res7_FruitMachine_Up) + "_chin");
        else if (t == FoodType::FOOD12) StartWith(s, "machine2-lv" + Lv(G::Res7_JuiceMachine_Up));
        else if (IsPan1Or2(t)) StartWith(s, "empty");
        else if (t == FoodType::MACHINE1) StartWith(s, "Lv" + Lv(G::Res7_Owen_Up) + "_chin");
        break;
    case 8:
        if (t == FoodType::JUICE) StartWith(s, "Lv" + Lv(G::Res_Item7_Up) + "_empty");
        else if (t == FoodType::FOOD11) { Reinit(s); StartWith(s, "Lv" + Lv(G::Res_Item4_Up) + "_chin"); }
        else if (IsPan1Or2(t)) StartWith(s, "Idle");
        else if (t == FoodType::MACHINE1) { Reinit(s); StartWith(s, "Lv" + Lv(G::Res_Item3_Up) + "_idle"); }
        break;
    default:
        break;
    }
}

// Has three outcomes: rebuild the present skeleton, swap in another one and rebuild, or leave the
// graphic alone. The restaurant number and item type decide which.
void ItemSpine::LoadingSpine() {
    engine::SkeletonGraphic* s = itemEffect.get();
    if (!s) return;
    const FoodType t = itemType;
    const int res = GameSetting::IDRestaurant;
    std::string data;
    bool reinitOnly = false;
    // Writes the name only on a match. Since the types within one restaurant's list are distinct,
    // at most one call takes effect.
    auto pick = [&](FoodType kind, const char* name) {
        if (t == kind) data = name;
    };
    switch (res) {
    case 2:
        // This restaurant keeps the skeleton it already has and needs only the rebuild that
        // applies the stored starting name.
        reinitOnly = t == FoodType::JUICE || t == FoodType::JUICEMACHINE || IsPan1Or2(t) || t == FoodType::MACHINE1;
        break;
    case 3:
        pick(FoodType::PAN1, "Lo_nuong_SkeletonData");
        pick(FoodType::PAN2, "noilv_2_SkeletonData");
        pick(FoodType::SOUPPOT, "may_kem_SkeletonData");
        break;
    case 4:
        pick(FoodType::JUICE, "maynuoc_S");
        pick(FoodType::PAN1, "chao_1_S");
        pick(FoodType::PAN2, "chao_2_S");
        pick(FoodType::MACHINE1, "potato-fried-machine_S");
        break;
    case 5:
        pick(FoodType::JUICEMACHINE, "mocktail-shaker_S");
        pick(FoodType::PAN1, "Chao_garan_S");
        pick(FoodType::PAN2, "Tuna_Machine_S");
        pick(FoodType::RECYCLE, "thung-rac_S");
        break;
    case 6:
        pick(FoodType::JUICE, "Maynuoc_S");
        pick(FoodType::FOOD11, "Cut-dui_S");
        pick(FoodType::PAN1, "NuongBanh_S");
        pick(FoodType::PAN2, "Naubanh_S");
        pick(FoodType::MACHINE1, "Lo_S");
        break;
    case 7:
        pick(FoodType::JUICE, "drink_S");
        pick(FoodType::FOOD11, "Machine1_S");
        pick(FoodType::PAN1, "Mf_machine1_S");
        pick(FoodType::PAN2, "MF_machine2_S");
        pick(FoodType::MACHINE1, "Sd2_machine_S");
        break;
    case 8:
        pick(FoodType::JUICE, "Drink_S");
        pick(FoodType::FOOD11, "Sd1_machine_S");
        pick(FoodType::PAN1, "Mf_Machine_nap_S");
        pick(FoodType::PAN2, "Mf_Machine_Fire_S");
        pick(FoodType::MACHINE1, "Sd2_base_S");
        break;
    default:
        break;
    }
    if (reinitOnly) {
        Reinit(s);
        return;
    }
    // A type with no skeleton name is left as it is, without a rebuild.
    if (data.empty()) return;
    s->SetSkeletonData(KitchenArt::ResSkeleton(data));
    // The skin can only be set once the skeleton exists, so initialization comes first. Returning
    // here skips the final rebuild, which would drop both the skin and the looping animation. At
    // level 2 the skin is "ChanGio2".
    if (res == 6 && t == FoodType::FOOD11) {
        s->Initialize(true);
        s->SetSkin("ChanGio" + Lv(GameSettingStations::Res6_FoodCook_Up));
        s->animationState().SetAnimation(0, "Idle", true);
        return;
    }
    Reinit(s);
}

void ItemSpine::PlayItemClickEffect() {
    // Other item types ignore the click, even when they have a skeleton.
    if (itemType == FoodType::RECYCLE && itemEffect) PlayOnce(itemEffect.get(), "active");
}

void ItemSpine::ClickRecycle() {
    if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
    if (!itemEffect) return;
    // Twice the speed halves the playing time, and the speed applies to this entry only, not to
    // later animations.
    if (auto entry = itemEffect->animationState().SetAnimation(0, "active", false)) entry->timeScale = 2.f;
}

void ItemSpine::ClickRecycleRes3() {
    if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
}

void ItemSpine::PlayPanDonutEffect1(int) {
    if (!itemEffect) return;
    if (auto* clip = itemEffect->gameObject()->GetComponent<engine::Animation>()) clip->Play("AnimPanRes1");
    auto entry = itemEffect->animationState().SetAnimation(0, "Song", false);
    // The raw-dough animation lasts 5.467 s; it is stretched to the donut's cook time.
    const float cook = Common::TimeCookDonut();
    // The speed works out as 5.467 divided by the cook time: 10.934 s gives 0.5, and 2.7335 s
    // gives 2. A cook time of zero would make it infinite, so normal speed is kept.
    if (entry && cook > 0.f) entry->timeScale = 1.f / (cook / 5.467f);
}

// Loops until another animation replaces it on track 0, because finished food may wait for any
// length of time. The burning animation in the next method plays once.
void ItemSpine::PlayPanDonutEffect2(int) {
    if (itemEffect) itemEffect->animationState().SetAnimation(0, "Chin", true);
}

void ItemSpine::PlayPanDonutEffect3(int) {
    if (itemEffect) PlayOnce(itemEffect.get(), "Chay");
}

void ItemSpine::PlayCookingSound(const std::string& sound, bool loop, float time) { PlayClip(cookingSound, sound, loop, time); }

void ItemSpine::StopCookingSound() {
    if (cookingSound) cookingSound->Stop();
}

void ItemSpine::RunAnimationMainFood() {
    if (itemEffect) PlayOnce(itemEffect.get(), "active");
}

bool ItemSpine::Configure(const engine::Json& props, std::string& error) {
    return ConfigureSpine(props, itemEffectPath_, animPrefix, itemType, error);
}

// ---- ItemSpineBase and restaurant 3 ----

void ItemSpineBase::Awake() { Bind(); }

// Works like ItemSpine's version: handles already set are kept, so the methods below can call it
// again at no risk of a repeated lookup.
void ItemSpineBase::Bind() {
    if (!cookingSound) cookingSound = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (itemEffect || itemEffectPath_.empty()) return;
    itemEffect = Require<engine::SkeletonGraphic>(itemEffectPath_);
}

void ItemSpineBase::ClickRecycle() {
    if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
    if (!itemEffect) return;
    if (auto entry = itemEffect->animationState().SetAnimation(0, "active", false)) entry->timeScale = 2.f;
}

void ItemSpineBase::PlayCookingSound(const std::string& sound, bool loop, float time) { PlayClip(cookingSound, sound, loop, time); }

void ItemSpineBase::StopCookingSound() {
    if (cookingSound) cookingSound->Stop();
}

bool ItemSpineBase::Configure(const engine::Json& props, std::string& error) {
    return ConfigureSpine(props, itemEffectPath_, animPrefix, itemType, error);
}

// The base class runs first, so the names stored here win. They are only stored, and show at the
// graphic's next initialization. Binding here allows a call before Awake.
void ItemSpineRes3::InitStartingAnim() {
    Bind();
    ItemSpineBase::InitStartingAnim();
    if (!itemEffect) return;
    if (itemType == FoodType::JUICE) StartWith(itemEffect.get(), "lv" + Lv(GameSettingStations::Res3_Juice_Up) + "-empty");
    else if (itemType == FoodType::SOUPPOT) StartWith(itemEffect.get(), "lv" + Lv(GameSettingStations::Pan_Cream_Up) + "-idle");
}

// False shows the empty cup at once, and true plays the filling animation once. The level is read
// on each call, so an upgrade takes effect with the next drink.
void ItemSpineRes3::JuiceEffect(bool isopen) {
    Bind();
    if (!itemEffect) return;
    const std::string level = Lv(GameSettingStations::Res3_Juice_Up);
    if (!isopen) {
        PlayOnce(itemEffect.get(), "lv" + level + "-empty");
        return;
    }
    // A fill time of 9.0666 s gives speed 0.5, so the animation ends as the drink does. A zero
    // fill time leaves the speed unchanged.
    auto entry = itemEffect->animationState().SetAnimation(0, "lv" + level + "-active", false);
    // The 4.5333 s fill animation is stretched to the drink's fill time.
    if (entry && Common::Res3_TimeCookJuice > 0.f) entry->timeScale = 1.f / (Common::Res3_TimeCookJuice / 4.5333f);
}

void ItemSpineRes3::StopJuiceEffect() {
    Bind();
    if (itemEffect) PlayOnce(itemEffect.get(), "lv" + Lv(GameSettingStations::Res3_Juice_Up) + "-idle");
}

// ---- FoodCook ----

void FoodCook::Awake() { Objkelton = engine::Handle<engine::SkeletonGraphic>(GetComponent<engine::SkeletonGraphic>()); }

// Clearing the track stops what was left from an earlier use. The finished animation first plays
// after one second and restarts every second from then on.
void FoodCook::OnEnable() {
    if (Objkelton) Objkelton->animationState().ClearTrack(0);
    InvokeRepeating("Loop", [this] { Loop(); }, 1.f, 1.f);
}

void FoodCook::OnDisable() {
    // The name must be the one given to InvokeRepeating, or the timer would keep running. The
    // rebuild then returns the skeleton to its initial state for the next enable.
    CancelInvoke("Loop");
    if (Objkelton) Objkelton->Initialize(true);
}

void FoodCook::Loop() {
    engine::Log::Info("chin");
    if (!Objkelton) return;
    // Indexed by the numeric value of Type, so the order must follow the Foodstye enum. A new kind
    // needs a name here and a higher limit in the range test below.
    static const char* const done[] = {"b-done", "s-done", "f-done", "l-done", "bit-tet-done", "duiga-done"};
    const int t = static_cast<int>(Type);
    if (t < 0 || t > 5) return;
    PlayOnce(Objkelton.get(), done[t]);
    Objkelton->timeScale = 1.f;
}

bool FoodCook::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"name", "Type"}, error)) return false;
    // Type is read as a number, not as a name like itemType. The local starts from the current
    // value, and the member is written only after both reads succeed. A value outside 0 to 5 makes
    // Loop play nothing.
    int type = static_cast<int>(Type);
    if (!engine::ReadProp(props, "name", name_, error) || !engine::ReadProp(props, "Type", type, error)) return false;
    Type = static_cast<Foodstye>(type);
    return true;
}

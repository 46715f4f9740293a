/*
 * Fills a reward cell and runs the effects around it. SetIcon records the kind in Type_, and
 * SetValueReward and SetRangeLight then read it, so SetIcon has to come first or they work with
 * the previous kind, Coins at the start. Awake gathers the parts by child name or from object
 * lists, and the methods skip those that are missing.
 */
#include "effects/ItemRewardIAP2020.h"

#include "core/events/RewardIcon.h"
#include "core/util/OptionalChild.h"
#include "core/util/UIUtils.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemRewardIAP2020);

namespace {

// Compares positions in the enum, both ends included, so the timed boosters must stay together
// between these two values and nothing else may be placed among them.
bool Timed(REWARD_TYPE type) {
    const int id = static_cast<int>(type);
    return id >= static_cast<int>(REWARD_TYPE::SupperCook_Inf) && id <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf);
}

// The object is switched on before Play, so that the effect does not start on an inactive object.
void Activate(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace

bool ItemRewardIAP2020::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"cacheImgIcon"}, error)) return false;
    return engine::ReadProp(props, "cacheImgIcon", cacheImgIcon, error);
}

void ItemRewardIAP2020::Awake() {
    if (!imgIcon) imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    if (!txtValue) txtValue = engine::Handle<engine::Text>(Require<engine::Text>("TxtValue"));
    if (!bgtime) bgtime = OptionalChild(*this, "BgTime");
    if (!RangeLight) RangeLight = OptionalChild<engine::Image>(*this, "RangeLight");
    if (!LightIcon) LightIcon = OptionalChild(*this, "LightIcon");
    if (!GroupEffectBG) GroupEffectBG = OptionalChild(*this, "GroupEffectBG");
    if (!EffectAvar) EffectAvar = OptionalChild<engine::ParticleSystem>(*this, "EffectAvar");
    if (!EffectFrame) EffectFrame = OptionalChild<engine::ParticleSystem>(*this, "EffectFrame");
    if (!Frame_Avar) Frame_Avar = OptionalChild<engine::SkeletonGraphic>(*this, "FrameAvar");
    if (!Avar_Anim) Avar_Anim = OptionalChild<engine::SkeletonGraphic>(*this, "AvarAnim");
    // An entry without a particle system is kept as an empty handle. Dropping it would shift the
    // count from the end that RunEffectBG relies on.
    if (effectBG.empty() && gameObject()->HasList("effectBG"))
        for (const auto& obj : gameObject()->List("effectBG"))
            effectBG.emplace_back(obj ? obj->GetComponent<engine::ParticleSystem>() : nullptr);
    if (lstEffectSkeleton.empty() && gameObject()->HasList("lstEffectSkeleton"))
        lstEffectSkeleton = gameObject()->List("lstEffectSkeleton");
}

std::string ItemRewardIAP2020::IconSprite(REWARD_TYPE type) { return RewardIconSprite(type); }

void ItemRewardIAP2020::SetIcon(REWARD_TYPE type, bool nativeSize) {
    // Stored before the check for an image, so the amount and the glow follow the new kind even in
    // a cell without an icon.
    Type_ = type;
    if (!imgIcon) return;
    imgIcon->SetSprite(IconSprite(type));
    if (nativeSize) imgIcon->SetNativeSize();
}

// Whole-number division drops the spare seconds: a timed booster of 119 gives "1m" and one of 59
// gives "0m".
std::string ItemRewardIAP2020::ValueText(REWARD_TYPE type, int amount) {
    // The timed boosters are granted in seconds and read in whole minutes; unlimited hearts come in minutes.
    if (Timed(type)) return std::to_string(amount / 60) + "m";
    if (type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) return std::to_string(amount);
    if (type == REWARD_TYPE::HeartIntiny) return std::to_string(amount) + "m";
    return "x" + std::to_string(amount);
}

// The number is kept in `value` even when there is no label to show it.
void ItemRewardIAP2020::SetValueReward(int amount) {
    value = amount;
    if (!txtValue) return;
    txtValue->SetText(ValueText(Type_, amount));
    if (Timed(Type_)) {
        if (bgtime) bgtime->SetActive(true);
        txtValue->SetColor(UIUtils::HexToColor("b74322"));
        txtValue->SetResizeTextMaxSize(34);
        return;
    }
    // Coins and gems keep the label's size and the backdrop as they are.
    if (Type_ == REWARD_TYPE::Coins || Type_ == REWARD_TYPE::Gems) return;
    txtValue->SetResizeTextMaxSize(40);
    // Unlimited hearts also read as a time, so their backdrop is left as it stands; only counted
    // kinds such as "x5" hide it.
    if (Type_ != REWARD_TYPE::HeartIntiny && bgtime) bgtime->SetActive(false);
}

// The list is indexed by the kind's enum value, so its order must follow the enum. An empty entry
// falls back to the icon just as a missing one does.
std::string ItemRewardIAP2020::RangeLightSprite() const {
    const size_t index = static_cast<size_t>(Type_);
    return index < cacheImgIcon.size() && !cacheImgIcon[index].empty() ? cacheImgIcon[index] : IconSprite(Type_);
}

void ItemRewardIAP2020::SetRangeLight() {
    if (RangeLight) RangeLight->SetSprite(RangeLightSprite());
}

void ItemRewardIAP2020::OffEffectSkeleton() {
    for (auto& obj : lstEffectSkeleton)
        if (obj) obj->SetActive(false);
}

// The starting place is stored in PosLightDefaul before the move, and the goal is worked out from
// it: a light at y = 10 ends at 210.
void ItemRewardIAP2020::RunLightIcon(float timeRun) {
    if (!LightIcon) return;
    engine::Transform* light = LightIcon->transform();
    PosLightDefaul = light->localPosition();
    engine::Tweens::LocalMove(light, PosLightDefaul + engine::Vec3{0, 200, 0}, timeRun).SetTarget(LightIcon.get());
}

void ItemRewardIAP2020::RunEffectBG(bool isIAP) {
    const size_t count = effectBG.size();
    // With five effects a pack's cell plays the first two, and with three or fewer it plays none.
    // The comparison is needed because the count is unsigned: 2 - 3 would wrap to a huge number
    // and the loop would run past the list.
    const size_t played = isIAP ? (count > 3 ? count - 3 : 0) : count;
    for (size_t i = 0; i < played; ++i)
        if (engine::ParticleSystem* effect = effectBG[i].get()) effect->Play();
}

void ItemRewardIAP2020::OffEffectBG() {
    for (auto& effect : effectBG)
        if (effect) effect->gameObject()->SetActive(false);
}

void ItemRewardIAP2020::OnActiveEffectAvar() { Activate(EffectAvar.get()); }

void ItemRewardIAP2020::OnActiveEffectFrame() { Activate(EffectFrame.get()); }

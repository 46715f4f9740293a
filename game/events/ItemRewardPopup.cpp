/*
 * Turns a reward kind and an amount into a picture and a text. SetIcon stores the kind, picks the
 * sprite and adjusts size, scale or position for that kind, or replaces the still icon with a
 * looping skeleton. SetValueReward then formats the amount by the stored kind, so SetIcon or
 * SetRewardType must come first for the text to match.
 */
#include "events/ItemRewardPopup.h"

#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/ItemRewardIAP2020.h"

REGISTER_COMPONENT(ItemRewardPopup);

namespace {

template <class T>
engine::Handle<T> Optional(engine::Transform* root, const char* path) {
    engine::Transform* found = root->Find(path);
    return engine::Handle<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

void ScaleXY(engine::Transform* t, float s) {
    const engine::Vec3 now = t->localScale();
    t->SetLocalScale({s, s, now.z});
}

}  // namespace

// A key other than cacheImgIcon is refused before anything is read.
bool ItemRewardPopup::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"cacheImgIcon"}, error)) return false;
    return engine::ReadProp(props, "cacheImgIcon", cacheImgIcon, error);
}

// Only handles still empty are looked up, so pieces assigned beforehand are kept. The icon and the
// number are required, the others may be missing.
void ItemRewardPopup::Awake() {
    if (!Icon) Icon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    if (!txtNumber) txtNumber = engine::Handle<engine::Text>(Require<engine::Text>("TxtNumber"));
    if (!bgtime) bgtime = Optional<engine::Image>(transform(), "BgTime");
    if (!Frame_Avar) Frame_Avar = Optional<engine::SkeletonGraphic>(transform(), "FrameAvar");
    if (!Avar_Anim) Avar_Anim = Optional<engine::SkeletonGraphic>(transform(), "AvarAnim");
}

// Initialize(true) rebuilds the skeleton and its animation state, so the animation has to be set
// after it or it would be lost. A null name sets no animation here.
void ItemRewardPopup::StartAnimation(engine::SkeletonGraphic* anim, const char* name) {
    if (!anim) return;
    anim->Initialize(true);
    anim->gameObject()->SetActive(true);
    if (name) anim->animationState().SetAnimation(0, name, true);
    ScaleXY(anim->transform(), 0.7f);
}

std::string ItemRewardPopup::SetIcon(REWARD_TYPE type, bool isNativeSize) {
    Type = type;
    if (!Icon) return {};
    const size_t index = static_cast<size_t>(type);
    // With five entries in the list, kind 4 takes the last of them and kind 5 goes to the shared
    // icon.
    const std::string sprite = index < cacheImgIcon.size() ? cacheImgIcon[index] : ItemRewardIAP2020::IconSprite(type);
    Icon->SetSprite(sprite);
    // A cell used again may have had its icon hidden by an earlier kind; the avatar and frame
    // cases below hide it once more.
    Icon->gameObject()->SetActive(true);
    engine::Transform* icon = Icon->transform();
    switch (type) {
        case REWARD_TYPE::HeartIntiny: case REWARD_TYPE::DoubleCoins: case REWARD_TYPE::Patiance: case REWARD_TYPE::Cupcake:
            if (isNativeSize) Icon->SetNativeSize();
            ScaleXY(icon, 1.f);
            break;
        case REWARD_TYPE::ndChance:
            if (isNativeSize) Icon->SetNativeSize();
            ScaleXY(icon, 1.2f);
            break;
        case REWARD_TYPE::Coins:
            // The native size is taken afterwards, so it fits whatever sprite this call leaves on
            // the icon.
            GameSetting::ChangeUICoin(Icon.get());
            if (isNativeSize) Icon->SetNativeSize();
            break;
        case REWARD_TYPE::Frame_pawlet:
            Icon->gameObject()->SetActive(false);
            StartAnimation(Frame_Avar.get(), nullptr);
            break;
        case REWARD_TYPE::Avar_pawlet_1:
            Icon->gameObject()->SetActive(false);
            StartAnimation(Avar_Anim.get(), "avt1");
            break;
        case REWARD_TYPE::Avar_pawlet_2:
            // Only a cell at native size hides its still icon under this avatar.
            if (isNativeSize) Icon->gameObject()->SetActive(false);
            StartAnimation(Avar_Anim.get(), "avt2");
            break;
        case REWARD_TYPE::Avar_pawlet_3:
            Icon->gameObject()->SetActive(false);
            StartAnimation(Avar_Anim.get(), "avt3");
            break;
        case REWARD_TYPE::Emoji_pawlet_1: case REWARD_TYPE::Emoji_pawlet_2: case REWARD_TYPE::Emoji_pawlet_3: {
            // These take the native size whatever isNativeSize says, because the 0.3 scale works
            // from it: a sprite 200 wide shows 60 wide. Each kind has its own height, and x
            // returns to 0.
            Icon->SetNativeSize();
            const float y = type == REWARD_TYPE::Emoji_pawlet_1 ? 14.f : type == REWARD_TYPE::Emoji_pawlet_2 ? 0.f : 22.f;
            icon->SetLocalPosition({0, y, icon->localPosition().z});
            ScaleXY(icon, 0.3f);
            break;
        }
        default:
            if (isNativeSize) Icon->SetNativeSize();
            break;
    }
    // Read back from the icon, so the answer is the sprite it really holds, even where the icon is
    // hidden.
    return Icon->sprite();
}

// Hearts are divided as whole numbers, so 3600 reads "60m" and 90 reads "1m"; three of another
// kind read "x3". The text is returned even when there is no label to write it to.
std::string ItemRewardPopup::SetValueReward(int amount) {
    value = amount;
    std::string text;
    if (Type == REWARD_TYPE::Coins || Type == REWARD_TYPE::Gems) text = std::to_string(amount);
    else if (Type == REWARD_TYPE::HeartIntiny) text = std::to_string(amount / 60) + "m";
    else text = "x" + std::to_string(amount);
    if (txtNumber) txtNumber->SetText(text);
    return text;
}

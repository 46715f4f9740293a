/*
 * Binds the cell's child widgets once on waking, then draws a step in two passes. SetUI fills in
 * what is fixed for a step, such as its number, reward label, icon and background, and ApplyLook
 * paints what depends on progress. ApplyLook compares ID with the count from PopupWatchAds; SetUI
 * ends by calling it, and the UpdateUI event repeats it for as long as the component is enabled.
 * ID stays 0 until SetUI runs, so SetUI has to come first for the look to describe a real step.
 */
#include "shop/ItemAds.h"

#include <string>

#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "effects/AttentionLoops.h"
#include "effects/SequencedAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/PopupWatchAds.h"

REGISTER_COMPONENT(ItemAds);

namespace {
const engine::Color Blue{24 / 255.f, 64 / 255.f, 144 / 255.f, 1.f};
const engine::Color Yellow{119 / 255.f, 61 / 255.f, 1 / 255.f, 1.f};
constexpr const char* BadgeChosen = "WatchAds/step_badge_chosen";
constexpr const char* BadgeNormal = "WatchAds/step_badge";
constexpr const char* LightNext = "WatchAds/light_next";
constexpr const char* LightLater = "WatchAds/light_later";
constexpr const char* LightSpecial = "WatchAds/light_special";
constexpr const char* BgNormal = "WatchAds/step_bg";
constexpr const char* BgSpecial = "WatchAds/step_bg_special";

// A label may carry an outline, a shadow, both or neither; whichever is present is recoloured.
void Outlined(engine::Text* text, engine::Color color) {
    if (!text) return;
    if (auto* outline = text->GetComponent<engine::Outline>()) outline->SetEffectColor(color);
    if (auto* shadow = text->GetComponent<engine::Shadow>()) shadow->SetEffectColor(color);
}

void Tint(engine::Text* text, engine::Color color) {
    if (text) text->SetColor(color);
}
}  // namespace

// In the timed branch the seconds follow the "m" without a unit or a leading zero, and are left
// out when zero: 3600 gives "60m", 90 gives "1m30" and 65 gives "1m5".
std::string ItemAds::RewardText(int type, int quantity) {
    if (type >= 28 && type <= 32) {
        std::string text = std::to_string(quantity / 60) + "m";
        if (quantity % 60 != 0) text += std::to_string(quantity % 60);
        return text;
    }
    if (type == static_cast<int>(REWARD_TYPE::HeartIntiny)) return std::to_string(quantity) + "m";
    return "x" + std::to_string(quantity);
}

void ItemAds::Awake() {
    txtLevel = Require<engine::Text>("Level/Text");
    imgLevel = Require<engine::Image>("Level");
    objLevelPre = engine::Handle<engine::GameObject>(RequireChild("LevelPre"));
    imgLevelPre = Require<engine::Image>("LevelPre");
    txtLevelPrevios = Require<engine::Text>("LevelPre/Text");
    imgProcess = Require<engine::Image>("Process");
    imgBg = Require<engine::Image>("Bg");
    imgLight = Require<engine::Image>("Light");
    imgReward = Require<engine::Image>("Icon");
    txtReward = Require<engine::Text>("Reward");
    txtHeart = Require<engine::Text>("Heart");
    imgCheck = Require<engine::Image>("Check");
    objBlockClaim = engine::Handle<engine::GameObject>(RequireChild("Block"));
}

// Subscribing and unsubscribing with the same handler keeps a disabled cell from being redrawn by
// the event.
void ItemAds::OnEnable() { EventDispatcher::Instance().SetListening<EventName::UpdateUI>(true, EVENT_HANDLER(Refresh)); }
void ItemAds::OnDisable() { EventDispatcher::Instance().SetListening<EventName::UpdateUI>(false, EVENT_HANDLER(Refresh)); }

void ItemAds::Refresh(bool) { ApplyLook(PopupWatchAds::CountWatchAdsReward()); }

void ItemAds::SetUI(int id, int type, int quantity) {
    // Awake's widgets are used below without null checks, so a cell with a missing child must stop
    // here.
    if (bindingFailed()) return;
    ID = id;
    txtLevelPrevios->SetText(std::to_string(id - 1));
    txtLevel->SetText(std::to_string(id));
    // The previous step's number stands on that step's own cell; a second copy here would read twice.
    objLevelPre->SetActive(false);
    // Step 1 has no step before it to be joined to, so its bar is hidden.
    imgProcess->gameObject()->SetActive(id != 1);
    const std::string label = RewardText(type, quantity);
    txtReward->SetText(label);
    const bool hearts = type == static_cast<int>(REWARD_TYPE::HeartIntiny);
    // Unlimited hearts show their minutes in a second label as well; for other kinds that label is
    // hidden, so a reused cell does not keep an old one.
    txtHeart->gameObject()->SetActive(hearts);
    if (hearts) txtHeart->SetText(label);
    const float scale = hearts ? 1.3f : 1.2f;
    imgReward->transform()->SetLocalScale({scale, scale, 1.f});
    // Steps 5, 10, 15 and so on get the special background and the yellow outline.
    const bool special = id % 5 == 0;
    Outlined(txtReward.get(), special ? Yellow : Blue);
    imgBg->SetSprite(special ? BgSpecial : BgNormal);
    // Coins take their picture through GameSetting, the other kinds through the sprite table.
    // Without a GetSpriteBoost instance the icon keeps the sprite it already has.
    if (type == static_cast<int>(REWARD_TYPE::Coins)) GameSetting::ChangeUICoin(imgReward.get());
    else if (GetSpriteBoost* sprites = GetSpriteBoost::Instance()) imgReward->SetSprite(sprites->GetSprite(type));
    ApplyLook(PopupWatchAds::CountWatchAdsReward());
}

// Splits the steps three ways. With a count of 3, steps 1 to 3 are claimed, step 4 is next and
// step 5 onward is later. It runs again on every refresh, so each branch must set whatever another
// branch may have changed.
void ItemAds::ApplyLook(int count) {
    if (bindingFailed()) return;
    const bool claimed = ID <= count;
    auto* wiggle = imgLight->GetComponent<EffectGift>();
    auto* draw = imgCheck->GetComponent<CircleEffect>();
    imgCheck->gameObject()->SetActive(claimed);
    objBlockClaim->SetActive(claimed);
    imgProcess->SetFillAmount(claimed ? 1.f : 0.f);
    if (claimed) {
        imgLevel->SetSprite(BadgeChosen);
        imgLevelPre->SetSprite(BadgeChosen);
        imgLight->SetEnabled(false);
        imgReward->transform()->SetLocalPosition({0.f, 5.f, 0.f});
        Tint(txtLevel.get(), Yellow);
        Tint(txtLevelPrevios.get(), Yellow);
        // The wiggle belongs to the next step only, so it is removed once that step is claimed.
        if (wiggle) engine::Destroy(wiggle);
        // Only the step just reached draws its check in; the earlier ones show it full.
        if (draw) draw->SetEnabled(ID == count);
        // The newest claimed step leaves its fill to CircleEffect; without that component nothing
        // else here would fill the check, so it is set full at once.
        if (ID < count || !draw) imgCheck->SetFillAmount(1.f);
        return;
    }
    imgLight->SetEnabled(true);
    // The chosen badge and the yellow number mark the previous step as done, which holds only for
    // the next step; the later branch below puts the normal badge back.
    imgLevelPre->SetSprite(BadgeChosen);
    Tint(txtLevelPrevios.get(), ID == count + 1 ? Yellow : Blue);
    Tint(txtLevel.get(), Blue);
    imgLevel->SetSprite(BadgeNormal);
    if (ID == count + 1) {
        imgLight->SetSprite(ID % 5 == 0 ? LightSpecial : LightNext);
        // Added only when absent, so repeated refreshes do not stack several wiggles on one light.
        if (!wiggle) imgLight->gameObject()->AddComponent<EffectGift>();
        imgReward->transform()->SetLocalPosition({0.f, 5.f, 0.f});
    } else {
        imgLevelPre->SetSprite(BadgeNormal);
        imgLight->SetSprite(LightLater);
        imgReward->transform()->SetLocalPosition({0.f, -5.f, 0.f});
    }
}

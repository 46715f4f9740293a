// The map's side-feature tutorials: the shop and its free booster, the social screen, asking the
// team for hearts, the daily-task chest, a new world's coin, the shop's gifts and the watch-ads ladder.
#include "tutorial/MoreTutorialFeatures.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "shop/PopupWatchAds.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/DailyTaskController.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"
#include "map/TopBarMap.h"
#include "shop/ShopController.h"
#include "engine/ui/Button.h"
#include "social/ChatController.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

using Pointer = FeatureStep::Pointer;
using K = TypeMoreTutorial;

// The reached level of world 1 at which the shop tutorial opens the shop itself.
constexpr int ShopButtonLevel = 13;
// Entry 9 of the booster tab: the booster that is free once.
constexpr size_t FreeBoostItem = 9;

// A step that marks places and goes on at a tap anywhere.
FeatureStep Anywhere(Pointer pointer, PosTarget place, UIFocusTypeGM mask, float wait, float scale = 1.f) {
    FeatureStep s = FeatureStep::Highlight(pointer, place, mask, wait, scale);
    s.hand = false;
    s.tapAnywhere = true;
    return s;
}

void ClickSound() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void RecordNow(const char* key) { GameSettingTutorial::SetTutorial(key, 1); }

TargetTutorial* Mask() {
    TutorialManage* overlay = TutorialManage::Instance();
    return overlay ? overlay->targetTutorial.get() : nullptr;
}

// A reference image of the mask's holes: 0 first circle, 1 second circle, 2 button frame.
engine::Image* FocusImage(size_t index) {
    TargetTutorial* mask = Mask();
    return mask && index < mask->imgFocus.size() ? mask->imgFocus[index].get() : nullptr;
}

void Tint(engine::Image* image, engine::Color colour) {
    if (image) image->SetColor(colour);
}

// The watch-ads ladder's later steps let the popup show through: no backing shade, a bright ring.
void LightenMask() {
    TargetTutorial* mask = Mask();
    if (!mask || !mask->_coverImage) return;
    mask->_coverImage->SetColor(engine::Color(0, 0, 0, 0));
    Tint(FocusImage(1), engine::Color(1, 1, 1, 1));
    mask->_coverImage->gameObject()->SetActive(true);
}

void RestoreMask() {
    TargetTutorial* mask = Mask();
    if (!mask || !mask->_coverImage) return;
    mask->_coverImage->SetColor(engine::Color(0, 0, 0, 150.f / 255.f));
    Tint(FocusImage(1), engine::Color(1, 1, 1, 210.f / 255.f));
    mask->_coverImage->gameObject()->SetActive(true);
}

// The overlay's second circle, shrunk to nothing on no place: the two-circle mask keeps one hole.
void NoSecondCircle(FeatureStep& s) {
    s.pointer2 = Pointer::Circle2;
    s.target2 = PosTarget::NONE;
    s.scale2 = 0.f;
}

ItemShopBoost* FreeBoost() {
    ShopController* shop = ShopController::Instance();
    return shop && shop->itemShopBoost.size() > FreeBoostItem ? shop->itemShopBoost[FreeBoostItem].get() : nullptr;
}

void ShowShopTab(GameSupport::TAB_IAP tab) {
    if (ShopController* shop = ShopController::Instance()) shop->OnShowShop(tab);
}

engine::GameObject* Live(const engine::Handle<engine::GameObject>& go) { return go && !go->IsDestroyed() ? go.get() : nullptr; }

}  // namespace

namespace FeatureTutorials {

FeatureScript TutorialShop() {
    FeatureScript script;
    script.doneKeys = {"FREEBOOST_X2_COINS"};
    // Started anywhere but at its level, the shop is taken to be open already.
    FeatureStep shop = FeatureStep::Highlight(Pointer::Circle, PosTarget::ButtonShop, UIFocusTypeGM::Circle, 0.7f);
    shop.pass = [] { return GameData::OnGetLevel(1) != ShopButtonLevel; };
    shop.action = [](MoreTutorialBase&) {
        if (TopBarMap* bar = TopBarMap::Instance()) bar->BuyGems();
    };
    script.steps.push_back(std::move(shop));
    FeatureStep tab = FeatureStep::Highlight(Pointer::Button, PosTarget::ButtonBoot, UIFocusTypeGM::Button, 1.f, 1.2f);
    tab.action = [](MoreTutorialBase&) { ShowShopTab(GameSupport::TAB_IAP::BOOST); };
    script.steps.push_back(std::move(tab));
    FeatureStep buy = FeatureStep::Highlight(Pointer::Button, PosTarget::ButtonBuyBoot, UIFocusTypeGM::Button, 1.f);
    buy.action = [](MoreTutorialBase&) {
        if (ItemShopBoost* item = FreeBoost()) item->OnclickBuyBoost();
    };
    script.steps.push_back(std::move(buy));
    FeatureStep bundles = FeatureStep::Highlight(Pointer::Button, PosTarget::ButtonTapGem, UIFocusTypeGM::Button, 0.3f, 1.2f);
    bundles.action = [](MoreTutorialBase&) { ShowShopTab(GameSupport::TAB_IAP::BUNDLES); };
    script.steps.push_back(std::move(bundles));
    return script;
}

FeatureScript TutorialSocial() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_SOCIAL"};
    script.unlockLevel = GameSetting::LEVEL_UNLOCK_SOCIAL;
    FeatureStep social = FeatureStep::Highlight(Pointer::Circle, PosTarget::ButtonSocial, UIFocusTypeGM::Circle, 0.f);
    social.action = [](MoreTutorialBase&) {
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->clickBtnSocial();
    };
    script.steps.push_back(std::move(social));
    return script;
}

FeatureScript TutorialAskHeartSocial() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_ASKHEART"};
    FeatureStep ask = FeatureStep::Highlight(Pointer::Button, PosTarget::btnAskHeartSocial, UIFocusTypeGM::Button, 0.f);
    ask.until = [] { return ChatController::instance() != nullptr; };
    // The tap lands on the ask button the lesson points at, so it asks, as any tap on it would
    // (unless the button is waiting out the time between two asks).
    ask.action = [](MoreTutorialBase&) {
        ChatController* chat = ChatController::instance();
        engine::Button* button = chat && chat->btnAskHeart ? chat->btnAskHeart->GetComponent<engine::Button>() : nullptr;
        if (button && button->interactable) chat->OnClickBtnAskHeart();
    };
    script.steps.push_back(std::move(ask));
    return script;
}

FeatureScript TutorialDailyTask() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_DAILYTASK"};
    FeatureStep chest = FeatureStep::Highlight(Pointer::Circle, PosTarget::GiftDaily1, UIFocusTypeGM::Circle, 0.5f);
    // Recorded as it shows: a player who leaves the screen is not shown it again.
    chest.before = [](MoreTutorialBase&) { RecordNow("TUTORIAL_DAILYTASK"); };
    chest.action = [](MoreTutorialBase&) {
        if (DailyTaskController* tasks = DailyTaskController::intance()) tasks->ClaimGift(0);
    };
    script.steps.push_back(std::move(chest));
    return script;
}

FeatureScript TutorialNewCoin() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_NEW_COIN"};
    FeatureStep coin = Anywhere(Pointer::Button, PosTarget::imgCoinTopbar, UIFocusTypeGM::Button, 0.f);
    coin.until = [] { return ManageLevel::Instance() != nullptr; };
    coin.waitAfter = 1.f;
    coin.before = [](MoreTutorialBase&) { RecordNow("TUTORIAL_NEW_COIN"); };
    script.steps.push_back(std::move(coin));
    FeatureStep exchange = FeatureStep::Highlight(Pointer::Circle, PosTarget::btnExchangeCoin, UIFocusTypeGM::Circle, 0.f);
    exchange.action = [](MoreTutorialBase&) {
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->ClickExChange();
    };
    script.steps.push_back(std::move(exchange));
    return script;
}

FeatureScript TutorialDailyWeeklyGift() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_DAILY_GIFT"};
    // The gifts show through their holes with no ring or frame of their own drawn over them.
    FeatureStep gifts = Anywhere(Pointer::Circle, PosTarget::weeklyGift, UIFocusTypeGM::TwoCircle, 1.f, 1.3f);
    gifts.pointer2 = Pointer::Circle2;
    gifts.target2 = PosTarget::dailyGift;
    gifts.shown = [](MoreTutorialBase&) { Tint(FocusImage(0), engine::Color(0, 0, 0, 0)); };
    gifts.action = [](MoreTutorialBase&) { Tint(FocusImage(0), engine::Color(1, 1, 1, 1)); };
    script.steps.push_back(std::move(gifts));
    FeatureStep claim = Anywhere(Pointer::Button, PosTarget::btnDaily, UIFocusTypeGM::Button, 0.f);
    claim.hand = true;
    claim.shown = [](MoreTutorialBase&) { Tint(FocusImage(2), engine::Color(0, 0, 0, 0)); };
    claim.action = [](MoreTutorialBase&) { Tint(FocusImage(2), engine::Color(1, 1, 1, 1)); };
    script.steps.push_back(std::move(claim));
    // However it ends, the ring and the frame are seen again in the next tutorial.
    script.onEnd = [] {
        Tint(FocusImage(0), engine::Color(1, 1, 1, 1));
        Tint(FocusImage(2), engine::Color(1, 1, 1, 1));
    };
    return script;
}

FeatureScript TutorialWatchAds() {
    FeatureScript script;
    script.doneKeys = {"TUTORIAL_POPUP_ADS"};
    script.keepsComponent = true;
    FeatureStep next = Anywhere(Pointer::Circle, PosTarget::RewardAds, UIFocusTypeGM::TwoCircle, 0.f);
    NoSecondCircle(next);
    next.before = [](MoreTutorialBase&) { RecordNow("TUTORIAL_POPUP_ADS"); };
    next.action = [](MoreTutorialBase&) { ClickSound(); };
    script.steps.push_back(std::move(next));
    FeatureStep gems = Anywhere(Pointer::Circle, PosTarget::DiamondAvailable, UIFocusTypeGM::TwoCircle, 0.f);
    NoSecondCircle(gems);
    gems.shown = [](MoreTutorialBase&) { LightenMask(); };
    gems.action = [](MoreTutorialBase&) {
        ClickSound();
        RestoreMask();
    };
    script.steps.push_back(std::move(gems));
    FeatureStep last = Anywhere(Pointer::Circle, PosTarget::LastGiftPopupAds, UIFocusTypeGM::TwoCircle, 0.f);
    NoSecondCircle(last);
    // The list runs to its end under a plain panel before the pointer looks for the last gift.
    last.before = [](MoreTutorialBase&) {
        if (TutorialManage* overlay = TutorialManage::Instance()) overlay->SetTarget(UIFocusTypeGM::none, nullptr);
        if (PopupWatchAds* popup = PopupWatchAds::instance()) popup->ScrollMax();
    };
    last.waitAfter = 0.5f;
    last.shown = [](MoreTutorialBase&) { LightenMask(); };
    last.action = [](MoreTutorialBase&) {
        ClickSound();
        RestoreMask();
        if (TutorialManage* overlay = TutorialManage::Instance()) overlay->OnClear();
    };
    script.steps.push_back(std::move(last));
    script.onEnd = RestoreMask;
    return script;
}

engine::GameObject* TargetObject(PosTarget place) {
    ShopController* shop = ShopController::Instance();
    switch (place) {
        case PosTarget::ButtonBoot: return shop ? Live(shop->btnBoost) : nullptr;
        case PosTarget::ButtonTapGem: return shop ? Live(shop->btnBundles) : nullptr;
        case PosTarget::ButtonBuyBoot: {
            ItemShopBoost* item = FreeBoost();
            return item ? Live(item->btnBuy) : nullptr;
        }
        case PosTarget::weeklyGift: return shop ? Live(shop->WeeklyGift) : nullptr;
        case PosTarget::dailyGift: return shop ? Live(shop->DailyGift) : nullptr;
        case PosTarget::btnDaily: return shop ? Live(shop->btnDailyGift) : nullptr;
        case PosTarget::btnAskHeartSocial: {
            ChatController* chat = ChatController::instance();
            return chat ? Live(chat->btnAskHeart) : nullptr;
        }
        case PosTarget::GiftDaily1: {
            DailyTaskController* tasks = DailyTaskController::intance();
            return tasks && !tasks->ButtonClaimGift.empty() ? Live(tasks->ButtonClaimGift[0]) : nullptr;
        }
        case PosTarget::imgCoinTopbar: {
            TopBarMap* bar = TopBarMap::Instance();
            return bar ? Live(bar->imgCoins) : nullptr;
        }
        case PosTarget::btnExchangeCoin: {
            ButtonMap* buttons = ButtonMap::Instance();
            return buttons ? Live(buttons->btnExChange) : nullptr;
        }
        case PosTarget::RewardAds: {
            PopupWatchAds* popup = PopupWatchAds::instance();
            return popup ? popup->NextStepCell() : nullptr;
        }
        case PosTarget::DiamondAvailable: {
            PopupWatchAds* popup = PopupWatchAds::instance();
            return popup ? Live(popup->objGem) : nullptr;
        }
        case PosTarget::LastGiftPopupAds: {
            PopupWatchAds* popup = PopupWatchAds::instance();
            engine::Transform* last = popup ? popup->GetPosItemAdsMax() : nullptr;
            return last ? last->gameObject() : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace FeatureTutorials

/*
 * Turns repeated losses of one level into an offer of a missing booster and delivers it.
 * CountLoseLevel has to run before CheckPackToShow, which sets the static flags that OnEnable
 * reads to show the advertisement or the pack. InitADS or InitIAP then stores a grant callback for
 * the chosen booster, and the matching button runs it after the reward or the purchase. Grant
 * opens the replay popup and starts the flight, and Claim hands the booster over when it lands.
 * Handlers registered at program start can put a pack straight into the stock.
 */
#include "level/flow/UIDynamicOfferBoostHandle.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "effects/AnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/PurchaseService.h"
#include "data/iap/OfferPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/GameLost.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/UIGameplayManager.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(UIDynamicOfferBoostHandle);

namespace {

constexpr int AdAmount = 1;
constexpr int PackAmount = 4;

void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

void TrackPopup(bool open) {
    MyFirebaseTracking::TrackShowPopup("DynamicBoost", open ? STATE_POPUP::OPEN : STATE_POPUP::CLOSE);
}

// The information term of boosters 1, 3, 6 and 26, in that order.
constexpr int OfferedIds[] = {1, 3, 6, 26};
constexpr const char* InfoTerms[] = {"Shop6", "Shop8", "Tus28", "BoostInfo_26"};

const char* InfoTerm(int boostId) {
    // The position in OfferedIds picks the term, so both arrays must keep the same order: 6 sits
    // at index 2 and gives Tus28. IsOffered relies on the null result for other ids.
    for (size_t i = 0; i < std::size(OfferedIds); ++i)
        if (OfferedIds[i] == boostId) return InfoTerms[i];
    return nullptr;
}

REWARD_TYPE FlyKind(int boostId) {
    switch (boostId) {
        case 1: return REWARD_TYPE::SupperCook;
        case 3: return REWARD_TYPE::DoubleCoins;
        case 6: return REWARD_TYPE::FastCooking;
        default: return REWARD_TYPE::HelpingHand;
    }
}

// Booster 26 takes the default branch here, so an id has to be known as offered before it gets
// this far. Sprite checks that for the popup, and the registration walks OfferedIds.
BOOST_TYPE StockKind(int boostId) {
    switch (boostId) {
        case 1: return BOOST_TYPE::BOOST1;
        case 3: return BOOST_TYPE::BOOST3;
        case 6: return BOOST_TYPE::BOOST6;
        default: return BOOST_TYPE::BOOST26;
    }
}

// The match is case-sensitive, and an empty tier fails it.
bool KnownTier(const std::string& tier) { return tier == "Minnow" || tier == "Dolphine" || tier == "Whale"; }

// The booster lands on the replay popup's button and is switched on there; without the popup it
// still reaches the stock, since the advertisement was watched or the pack bought.
void Claim(int boostId, int amount) {
    GameLost* replay = GameLost::Instance();
    if (replay) {
        // Lifts the tap block that Grant set for the time of the flight.
        replay->is_block_click = false;
        switch (boostId) {
            case 1: replay->OfferClaimBoost_SuperCooker(amount); return;
            case 3: replay->OfferClaimBoost_DoubleEarning(amount); return;
            case 6: replay->OfferClaimBoost_FastCooking(amount); return;
            case 26: replay->OfferClaimBoost_HelpingHand(amount); return;
            default: return;
        }
    }
    engine::Log::Error("UIDynamicOfferBoostHandle: no replay popup; booster " + std::to_string(boostId) +
                       " goes to the stock");
    if (DataManager* data = DataManager::GetInstance())
        data->m_DataCurrency().AddBooster(StockKind(boostId), amount, "DynamicOffer", "Ads", nullptr, true,
                                          CURRENCY_CHANGE_TYPE::EARNED);
}

// A pack whose purchase outlived its level (a restart) puts its boosters into the stock.
void AddToStock(int boostId, int amount) {
    if (DataManager* data = DataManager::GetInstance())
        data->m_DataCurrency().AddBooster(StockKind(boostId), amount, "DynamicOffer", "IAP", nullptr, true,
                                          CURRENCY_CHANGE_TYPE::EARNED);
}

// Runs with the program's static initialisation and registers 12 products, 4 boosters by 3 tiers.
// A handler returns false and books nothing while there is no data manager.
const bool registered = [] {
    for (int boostId : OfferedIds)
        for (const char* tier : {"Minnow", "Dolphine", "Whale"})
            OfferPacks::Register(UIDynamicOfferBoostHandle::ProductId(boostId, tier), [boostId] {
                if (!DataManager::GetInstance()) return false;
                AddToStock(boostId, PackAmount);
                return true;
            });
    return true;
}();

engine::Vec3 Target(GameLost* replay, int boostId) {
    if (!replay) return {0, 0, 0};
    switch (boostId) {
        case 1: return replay->GetBoostPosition_SuperCooker();
        case 3: return replay->GetBoostPosition_DoubleEarning();
        case 6: return replay->GetBoostPosition_FastCooking();
        default: return replay->GetBoostPosition_HelpingHand();
    }
}

}  // namespace

void UIDynamicOfferBoostHandle::CountLoseLevel() {
    if (GameSetting::Num_Levels == last_level_play && GameSetting::IDWorldMap == last_res_play) {
        last_level_play_lose_count += 1;
        // A round allows current_loop + 1 losses. In round 1 the losses count 1 and 2, and the
        // third makes 3 > 2, so round 2 begins at count 1. Round 3 is the last: its fifth loss
        // returns the count to 1 and stays in round 3.
        if (last_level_play_lose_count > current_loop + 1) {
            current_loop = std::min(3, current_loop + 1);
            last_level_play_lose_count = 1;
        }
        return;
    }
    // A different level or world starts over in round 1, with this loss as the first.
    last_level_play = GameSetting::Num_Levels;
    last_res_play = GameSetting::IDWorldMap;
    last_level_play_lose_count = 1;
    current_loop = 1;
}

bool UIDynamicOfferBoostHandle::CheckPackToShow() {
    // The advertisement comes on the loss equal to the round number and the pack on the next one.
    // Round 1 gives ad, pack; round 2 gives nothing, ad, pack; round 3 gives nothing twice, then
    // ad, pack. On false the flags keep their former values, so they count only after a true
    // result.
    if (current_loop == last_level_play_lose_count) {
        is_show_pack_ads = true;
        is_show_pack_iap = false;
        return true;
    }
    if (current_loop + 1 == last_level_play_lose_count) {
        is_show_pack_ads = false;
        is_show_pack_iap = true;
        return true;
    }
    engine::Log::Info("Dont Need show DynamicOffer: current loop-" + std::to_string(current_loop) +
                      ", last_level_play_lose_count-" + std::to_string(last_level_play_lose_count));
    return false;
}

bool UIDynamicOfferBoostHandle::IsOffered(int boostId) { return InfoTerm(boostId) != nullptr; }

std::string UIDynamicOfferBoostHandle::ProductId(int boostId, const std::string& tier) {
    std::string lower = tier;
    // The unsigned char parameter matters because tolower is undefined for negative values other
    // than EOF. Booster 3 with Whale gives dynamic_offer_boost3_whale, the same id at registration
    // and at purchase.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "dynamic_offer_boost" + std::to_string(boostId) + "_" + lower;
}

void UIDynamicOfferBoostHandle::Awake() {
    if (engine::GameObject* ads = RequireChild("MainAds")) main_ads = engine::Handle<engine::GameObject>(ads);
    if (engine::GameObject* iap = RequireChild("MainIAP")) main_iap = engine::Handle<engine::GameObject>(iap);
    img_icon_ads = Require<engine::Image>("MainAds/Icon");
    btn_watch_ads = Require<engine::Button>("MainAds/BtnWatch");
    btn_close_ads = Require<engine::Button>("MainAds/BtnClose");
    btn_info_ads = Require<engine::Button>("MainAds/BtnInfo");
    img_icon_iap = Require<engine::Image>("MainIAP/Icon");
    img_icon_iap_bonus = Require<engine::Image>("MainIAP/Bonus/Icon");
    txt_bonus_percent = Require<engine::Text>("MainIAP/Bonus/Percent");
    btn_iap = Require<engine::Button>("MainIAP/BtnBuy");
    btn_close_iap = Require<engine::Button>("MainIAP/BtnClose");
    btn_info_iap = Require<engine::Button>("MainIAP/BtnInfo");
    if (engine::GameObject* point = RequireChild("InfoPoint")) info_point = engine::Handle<engine::Transform>(point->transform());
    // A missing child ends the setup here, because bind dereferences the buttons without a test.
    if (bindingFailed()) return;
    engine::Handle<UIDynamicOfferBoostHandle> self(this);
    const auto bind = [self](engine::Button* button, void (UIDynamicOfferBoostHandle::*fn)()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, fn] { if (self) (self.get()->*fn)(); });
    };
    bind(btn_watch_ads.get(), &UIDynamicOfferBoostHandle::OnWatch);
    bind(btn_iap.get(), &UIDynamicOfferBoostHandle::OnChoosePack);
    bind(btn_close_ads.get(), &UIDynamicOfferBoostHandle::OnClose);
    bind(btn_close_iap.get(), &UIDynamicOfferBoostHandle::OnClose);
    bind(btn_info_ads.get(), &UIDynamicOfferBoostHandle::OnInfo);
    bind(btn_info_iap.get(), &UIDynamicOfferBoostHandle::OnInfo);
}

void UIDynamicOfferBoostHandle::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // The form comes from the static flags of CheckPackToShow, so a change to them while the popup
    // is open shows up only at the next enabling.
    main_ads->SetActive(is_show_pack_ads);
    main_iap->SetActive(is_show_pack_iap);
    TrackPopup(true);
}

void UIDynamicOfferBoostHandle::OnDisable() {
    SceneSingleton::OnDisable();
    // Closing by button and hiding by Grant both pass here, so either one is tracked as a close.
    TrackPopup(false);
}

void UIDynamicOfferBoostHandle::Hide() { gameObject()->SetActive(false); }

const std::string* UIDynamicOfferBoostHandle::Sprite(int boostId) const {
    switch (boostId) {
        case 1: return &spr_boost_1;
        case 3: return &spr_boost_3;
        case 6: return &spr_boost_6;
        case 26: return &spr_boost_26;
        default: return nullptr;
    }
}

void UIDynamicOfferBoostHandle::InitADS(int boostId) {
    const std::string* sprite = Sprite(boostId);
    // An id that is not on offer changes nothing: the former booster and its callback stay.
    if (!sprite || bindingFailed()) return;
    current_boost_id = boostId;
    img_icon_ads->SetSprite(*sprite);
    engine::Handle<UIDynamicOfferBoostHandle> self(this);
    reward_success = [self, boostId] { if (self) self->Grant(boostId, AdAmount); };
}

void UIDynamicOfferBoostHandle::InitIAP(int boostId) {
    const std::string* sprite = Sprite(boostId);
    if (!sprite || bindingFailed()) return;
    current_boost_id = boostId;
    img_icon_iap->SetSprite(*sprite);
    img_icon_iap_bonus->SetSprite(*sprite);
    txt_bonus_percent->SetText("100%");
    engine::Handle<UIDynamicOfferBoostHandle> self(this);
    // A purchase can be confirmed after the popup is destroyed. The booster is then claimed
    // without the flight instead of being lost.
    iap_success = [self, boostId] {
        if (self) self->Grant(boostId, PackAmount);
        else Claim(boostId, PackAmount);
    };
}

void UIDynamicOfferBoostHandle::OnClose() {
    Sound(&AudioManage::PlayButtonClose);
    Hide();
}

void UIDynamicOfferBoostHandle::OnInfo() {
    const char* term = InfoTerm(current_boost_id);
    UIController* ui = UIController::Instance();
    // Before an Init call the id is 0, which has no term, so the button does nothing.
    if (!term || !ui || !info_point) return;
    ui->InitPopupWarning(0, gameObject(), engine::Localization::GetTranslation(term), info_point->localPosition(), 1.f);
}

void UIDynamicOfferBoostHandle::OnWatch() {
    Sound(&AudioManage::PlayButtonClick);
    // The callback is empty until InitADS has run, and calling an empty std::function throws.
    if (!reward_success) return;
    engine::Handle<UIDynamicOfferBoostHandle> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            UIDynamicOfferBoostHandle* offer = self.get();
            if (!rewarded || !offer->gameObject()->activeInHierarchy()) return;
            offer->StartRoutine([](engine::Handle<UIDynamicOfferBoostHandle> h) -> engine::Routine {
                // The popup can vanish during the wait, so the handle is tested again after it.
                co_await engine::EndOfFrame();
                if (h && h->reward_success) h->reward_success();
            }(self));
        },
        "DynamicOffer", "AdsDynamicOffer");
}

void UIDynamicOfferBoostHandle::OnChoosePack() {
    Sound(&AudioManage::PlayButtonClick);
    DataManager* data = DataManager::GetInstance();
    const std::string tier = data ? data->m_DataCurrency().TypeUserIAP() : std::string();
    // Without a data manager the tier is empty, and an unknown tier has no registered product;
    // both end here.
    if (!KnownTier(tier) || !iap_success) return;
    if (engine::GameObject::Find("RewardIAP2020Popup")) return;
    const std::string product = ProductId(current_boost_id, tier);
    // A second tap while the store still works on this product starts no second purchase.
    if (engine::PurchaseService::Pending(product)) return;
    // Granted on the store's confirmation only; a refusal leaves the offer open and changes nothing.
    auto grant = iap_success;
    // The copied callback keeps the booster chosen at this tap, even if InitIAP replaces
    // iap_success or the popup goes away before the store answers.
    engine::PurchaseService::Buy(product, [grant] {
        grant();
        return true;
    });
}

void UIDynamicOfferBoostHandle::Grant(int boostId, int amount) {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    // The replay popup is opened first because GameLost::Instance is asked for it right after,
    // both to block its taps and to give the landing point.
    if (ui) ui->onShowGameLose();
    GameLost* replay = GameLost::Instance();
    if (replay) replay->is_block_click = true;
    for (LevelFailed* failed : engine::FindObjectsOfType<LevelFailed>()) failed->Hide();
    const std::string* sprite = Sprite(boostId);
    // The landing callback holds only copies of id and amount, so the Hide that follows does not
    // disturb it.
    AnimationController::Move(sprite ? *sprite : spr_boost_1, {100.f, 100.f}, GameSetting::GetColor(FlyKind(boostId)),
                              {0, 0, 0}, Target(replay, boostId), AnimationController::GiftMoveType::Bezier,
                              [boostId, amount] { Claim(boostId, amount); }, amount);
    Hide();
}

#include <utility>
#include <vector>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "effects/EFPopupBtn.h"
#include "data/database/ConnectDBShop.h"
#include "core/state/GameSetting.h"
#include "shop/IAPControler.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"RewardIAP2020Popup", "Prefabs/RewardIAP2020Popup"},
    {"ExchangeCoinShop", "Prefabs/ExchangeCoinShop"},
    {"ErrorChanceCoin", "Prefabs/ErrorChanceCoin"},
    {"RewardAdsMap", "Prefabs/PopupWatchAds"},
    {"HelperPack", "Prefabs/HelperPack"},
    {"WatchVideo", "Prefabs/PopupRewardVideo"},
    {"PopupLimitedOffer", "Prefabs/LimitedOffer"},
    {"SuperWelcomePack", "Prefabs/SuperWelcomePack"},
    {"WelcomeBack", "Prefabs/WelcomeBack"},
    {"PopupStarter_Kits", "Prefabs/Starter_Kits"},
    {"WelcomePack", "Prefabs/WelcomePack"},
    {"AdsNeedMore", "Prefabs/AdsNeedMore"},
    {"FreeCoins", "Prefabs/FreeCoins"},
    {"RewardedInterstitialAds", "Prefabs/RewardedInterstitialAds"},
    {"RewardedInterError", "Prefabs/RewardedInterError"},
    {"FeaturePack", "Prefab/IAPPopup/FeaturePack"},
    {"GreatDeal", "Prefab/IAPPopup/GreatDeal"},
    {"NoAdsIAP", "Prefab/IAPPopup/NoAdsPopup"},
    {"AdsCross", "Prefabs/AdsCross"},
    {"WatchAd", "Prefabs/WatchAd"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    ConnectDBShop::onTypeUserIapLoaded = [](float total) { IAPControler::CheckTypeUser(total); };
    return true;
}();

void OpenShopAI(UIController& ui, int gems) {
    constexpr const char* path = "Prefabs/ShopAI";
    if (auto* shop = PopupRegistry::Component<ShopAI>(ui.InitStandard(path), path, "ShopAI")) shop->CheckShowPack(gems);
}

void OpenShop(UIController& ui, GameSupport::TAB_IAP tabIAP, bool, bool offEF) {
    constexpr const char* path = "Prefabs/Shop";
    auto* shop = PopupRegistry::Component<ShopController>(ui.InitStandard(path), path, "ShopController");
    if (!shop) return;
    shop->OnShowShop(tabIAP);
    if (!offEF && shop->tabGem)
        if (auto* effect = shop->tabGem->GetComponent<EFPopupBtn>()) effect->SetEnabled(false);
}

const bool registeredWithArguments = PopupRegistry::Register<int>("ShopAI", "Prefabs/ShopAI", OpenShopAI) &&
                                     PopupRegistry::Register<GameSupport::TAB_IAP, bool, bool>("PopupShop", "Prefabs/Shop", OpenShop);

// The reveal after the map's welcome pack is bought: its coins, gems, boosters and hearts.
void SampleRevealOfPurchase(UIController& ui) {
    PopupRegistry::Open("RewardIAP2020Popup", ui);
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    if (!reveal) return;
    if (GameSetting::CoinsStarterPack > 0) reveal->CreateOneItems(REWARD_TYPE::Coins, GameSetting::CoinsStarterPack);
    if (GameSetting::GemStarterPack > 0) reveal->CreateOneItems(REWARD_TYPE::Gems, GameSetting::GemStarterPack);
    const std::vector<int>& boosts = GameSetting::lstBoostStarterPack;
    const std::vector<int>& counts = GameSetting::QuatityBoostStarterPack;
    for (size_t i = 0; i < boosts.size() && i < counts.size(); ++i)
        if (counts[i] > 0) reveal->CreateOneItems(static_cast<REWARD_TYPE>(boosts[i]), counts[i]);
    if (GameSetting::infinityHeartWelcomePack > 0) reveal->CreateOneItems(REWARD_TYPE::HeartIntiny, GameSetting::infinityHeartWelcomePack);
}

// The exchange opens in the first hour of a world from world 2 on and pays with the coins left on
// the world before: the sample stands the player there while it opens, their coins on this world
// being the ones it exchanges.
void SampleExchange(UIController& ui) {
    const int world = GameSetting::IDWorldMap;
    if (world < 2) GameSetting::IDWorldMap = world + 1;
    PopupRegistry::OpenTemplate("ExchangeCoinShop", ui);
    GameSetting::IDWorldMap = world;
}

// As a heart bought short of gems and the top bar's gem button open them.
const bool samples = PopupRegistry::RegisterSample("ShopAI", [](UIController& ui) { OpenShopAI(ui, 20); }) &&
                     PopupRegistry::RegisterSample("RewardIAP2020Popup", SampleRevealOfPurchase) &&
                     PopupRegistry::RegisterSample("ExchangeCoinShop", SampleExchange) &&
                     PopupRegistry::RegisterSample("PopupShop", [](UIController& ui) { OpenShop(ui, GameSupport::TAB_IAP::GEM, false, true); });

}  // namespace

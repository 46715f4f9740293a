#include <utility>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "effects/EFPopupBtn.h"
#include "data/database/ConnectDBShop.h"
#include "shop/IAPControler.h"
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

// As a heart bought short of gems and the top bar's gem button open them.
const bool samples = PopupRegistry::RegisterSample("ShopAI", [](UIController& ui) { OpenShopAI(ui, 20); }) &&
                     PopupRegistry::RegisterSample("PopupShop", [](UIController& ui) { OpenShop(ui, GameSupport::TAB_IAP::GEM, false, true); });

}  // namespace

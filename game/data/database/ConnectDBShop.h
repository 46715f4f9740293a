#pragma once
// The shop, booster and pack tables: booster prices, the shop's packs (in the variant of the
// player's spending type), starter kits, the bundle, the offer rows, the first-purchase gift, the coin
// exchange and the piggy bank. Most loaders copy into GameSetting; the offer rows stay here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/FeatureKey.h"
#include "core/constants/GreatDealKey.h"
#include "core/constants/KeyIAP.h"
#include "core/rows/ItemExchanceCoinData.h"
#include "data/database/ShopTableRows.h"

struct ConnectDBShop {
    static void LoadInfoBosster();
    static void LoadDataAbIAP();
    static void LoadDataShop();
    static void LoadDataShopTyPe();
    static void LoadStaterKit(int idPack);
    static void LoadBundle();
    static void LoadTypeUserIap();
    static void CheckIAPCountry();
    static void LoadGreatDealData();
    static void LoadFeaturePack();
    static void LoadNoAds();
    static void LoadDataFPE();
    static void LoadExchanceCoin();
    static void LoadPiggy();

    // The shop table of a spending type: "IAP_Type_1" to "IAP_Type_3", "Shop" for any other text.
    static std::string ShopTableFor(std::string_view typeUserIAP);

    static inline std::optional<std::map<int, TableShop>> _tableShop;
    static inline std::map<int, TableStarterKit> _tblStarterKit;
    static inline std::map<int, TableBundle> _tableBundle;
    static inline std::map<int, GreatDeal::GreatDealData> _dicGreatData;
    static inline std::map<int, Feature::FeatureData> _dicFeatureData;
    static inline IAP::IAPObject _objIAP{};
    static inline std::vector<FirstPurchaseData> firstPurchaseDatas;
    static inline std::vector<ItemExchanceCoinData> _tableExchancoinData;

private:
    static void CopyShopPacks(bool typedShop);
};

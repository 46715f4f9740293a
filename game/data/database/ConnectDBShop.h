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
    // "IAPPrice" into dictPriceIAP, once: product key to US dollars; a value that is not a finite
    // price from 0 to 1000 is left out with one line.
    static void LoadPriceIAP();
    // Row 1 of "KeysIAPGem" (of the spending type's "KeysIAPGem1" to "KeysIAPGem3" when IAP_New is
    // 1) into GameConstan's product keys; a missing field keeps the key it had.
    static void LoadKeyIAP();

    // Set by the shop: re-derives the spending type from the stored total once the thresholds load.
    static inline void (*onTypeUserIapLoaded)(float totalPurchases) = nullptr;
    static inline std::optional<std::map<std::string, float>> dictPriceIAP;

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

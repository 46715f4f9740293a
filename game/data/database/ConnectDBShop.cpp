#include "data/database/ConnectDBShop.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "core/constants/GameConstanIAP.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace {

struct BoosterFields {
    int id;
    int* price;
    int* levelUnlock;
    float* value;
    int* bonusX3;
    int* quantity;
};

#define GRILLMOOR_BOOSTER(n)                                                                     \
    BoosterFields{n, &GameSetting::PriceBoost_##n, &GameSetting::lvUnlockBoost_##n,               \
                  &GameSetting::valueBoost_##n, &GameSetting::BonusX3Boost_##n, &GameSetting::QuantityBoost_##n}

const std::array<BoosterFields, 13>& Boosters() {
    static const std::array<BoosterFields, 13> boosters{
        GRILLMOOR_BOOSTER(1), GRILLMOOR_BOOSTER(2), GRILLMOOR_BOOSTER(3), GRILLMOOR_BOOSTER(4), GRILLMOOR_BOOSTER(5),
        GRILLMOOR_BOOSTER(6), GRILLMOOR_BOOSTER(7), GRILLMOOR_BOOSTER(8), GRILLMOOR_BOOSTER(9), GRILLMOOR_BOOSTER(10),
        GRILLMOOR_BOOSTER(11), GRILLMOOR_BOOSTER(12), GRILLMOOR_BOOSTER(26)};
    return boosters;
}
#undef GRILLMOOR_BOOSTER

// Boosters whose effect is a fraction rather than a count.
bool UsesInfor(int id) { return id == 6 || id == 11 || id == 12 || id == 26; }

struct GemPackFields {
    int slot;
    int *gems, *gemsSales, *coins, *coinsSales, *save, *heart;
};

#define GRILLMOOR_GEMPACK(slot, n)                                                                      \
    GemPackFields{slot, &GameSetting::GemsPack##n, &GameSetting::GemsPack##n##Sales, &GameSetting::CoinsPack##n, \
                  &GameSetting::CoinsPack##n##Sales, &GameSetting::SavePack##n, &GameSetting::infinityHeartGemPack##n}

struct ComboFields {
    int slot;
    int *gems, *gemsSales, *coins, *coinsSales;
    std::vector<int>*quantities, *boosts;
    int* heart;
};

#define GRILLMOOR_COMBO(n)                                                                                   \
    ComboFields{n + 6, &GameSetting::GemsCombo##n, &GameSetting::GemsCombo##n##Sales, &GameSetting::CoinsCombo##n, \
                &GameSetting::CoinsCombo##n##Sales, &GameSetting::QuatityBoostCombo##n, &GameSetting::lstBoostCombo##n, \
                &GameSetting::infinityHeartComboPack##n}

const TableShop* Slot(const std::map<int, TableShop>& shop, int slot) {
    auto it = shop.find(slot);
    return it == shop.end() ? nullptr : &it->second;
}

}  // namespace

void ConnectDBShop::LoadInfoBosster() {
    std::map<int, TableBoostShop> rows = ReadKeyedRows<TableBoostShop>(ConnectDB::LoadTable("BoostShop"), "BoostShop");
    for (const BoosterFields& booster : Boosters()) {
        auto it = rows.find(booster.id);
        if (it == rows.end()) continue;
        const TableBoostShop& row = it->second;
        *booster.price = row.PriceBoost;
        *booster.levelUnlock = row.LevelUnlock;
        *booster.value = UsesInfor(booster.id) ? row.Infor : static_cast<float>(row.BonusX3);
        *booster.bonusX3 = row.BonusX3;
        *booster.quantity = row.Quantity;
        GameSetting::LevelUnlockBoost[static_cast<size_t>(booster.id)] = row.LevelUnlock;
    }
    if (auto heart = rows.find(13); heart != rows.end()) GameSetting::priceBuyHeart = heart->second.PriceBoost;
}

void ConnectDBShop::LoadDataAbIAP() {
    if (ConnectDB::tableGameConfig.IAP_New == 1) LoadDataShopTyPe();
    else LoadDataShop();
}

void ConnectDBShop::LoadDataShop() {
    if (!_tableShop) _tableShop.emplace();
    if (_tableShop->empty()) *_tableShop = ReadKeyedRows<TableShop>(ConnectDB::LoadTable("Shop"), "Shop");
    CopyShopPacks(false);
}

std::string ConnectDBShop::ShopTableFor(std::string_view typeUserIAP) {
    if (typeUserIAP == "Minnow") return "IAP_Type_1";
    if (typeUserIAP == "Dolphine") return "IAP_Type_2";
    if (typeUserIAP == "Whale") return "IAP_Type_3";
    return "Shop";
}

void ConnectDBShop::LoadDataShopTyPe() {
    if (ConnectDB::tableGameConfig.IAP_New != 1) return;
    std::string type;
    if (DataManager* data = DataManager::GetInstance()) type = data->m_DataCurrency().TypeUserIAP();
    const std::string table = ShopTableFor(type);
    _tableShop = ReadKeyedRows<TableShop>(ConnectDB::LoadTable(table), table);
    CopyShopPacks(true);
}

void ConnectDBShop::CopyShopPacks(bool typedShop) {
    if (!_tableShop) return;
    const std::map<int, TableShop>& shop = *_tableShop;
    if (const TableShop* p = Slot(shop, 19)) {
        GameSetting::GemsPackNew = p->Gems;
        GameSetting::GemsPackSalesNew = p->Gems2;
        GameSetting::CoinsPackNew = p->Coins;
        GameSetting::CoinsPackSalesNew = p->Coins2;
        GameSetting::SavePackNew = p->Bonus;
        GameSetting::infinityHeartGemPackNew = p->IH;
    }
    const std::array<GemPackFields, 8> gemPacks{GRILLMOOR_GEMPACK(1, 1), GRILLMOOR_GEMPACK(2, 2), GRILLMOOR_GEMPACK(3, 3),
                                                GRILLMOOR_GEMPACK(4, 4), GRILLMOOR_GEMPACK(5, 5), GRILLMOOR_GEMPACK(6, 6),
                                                GRILLMOOR_GEMPACK(17, 7), GRILLMOOR_GEMPACK(18, 8)};
    for (const GemPackFields& pack : gemPacks) {
        const TableShop* p = Slot(shop, pack.slot);
        if (!p) continue;
        *pack.gems = p->Gems;
        *pack.gemsSales = p->Gems2;
        *pack.coins = p->Coins;
        *pack.coinsSales = p->Coins2;
        *pack.save = p->Bonus;
        *pack.heart = p->IH;
    }
    const std::array<ComboFields, 6> combos{GRILLMOOR_COMBO(1), GRILLMOOR_COMBO(2), GRILLMOOR_COMBO(3),
                                            GRILLMOOR_COMBO(4), GRILLMOOR_COMBO(5), GRILLMOOR_COMBO(6)};
    for (const ComboFields& combo : combos) {
        const TableShop* p = Slot(shop, combo.slot);
        if (!p) continue;
        *combo.gems = p->Gems;
        *combo.gemsSales = p->Gems2;
        *combo.coins = p->Coins;
        *combo.coinsSales = p->Coins2;
        *combo.quantities = p->NumID_Reward;
        *combo.boosts = p->IDBoost;
        *combo.heart = p->IH;
    }
    if (const TableShop* p = Slot(shop, 13)) {
        GameSetting::GemStarterPack = p->Gems2;
        GameSetting::CoinsStarterPack = p->Coins2;
        GameSetting::QuatityBoostStarterPack = p->NumID_Reward;
        GameSetting::lstBoostStarterPack = p->IDBoost;
        GameSetting::MoreStarterPack = p->Bonus;
        GameSetting::infinityHeartWelcomePack = p->IH;
    }
    if (const TableShop* p = Slot(shop, 14)) {
        GameSetting::GemSpecialOffer = p->Gems2;
        GameSetting::CoinSpecialOffer = p->Coins2;
        GameSetting::QuatityBoostSpecial = p->AllBoost;
        GameSetting::lstBoostSpecial = p->IDBoost;
        GameSetting::MoreSpecialPack = p->Bonus;
        GameSetting::infinityHeartSPWelcomePack = p->IH;
        if (typedShop) GameSetting::lstRewardSupperPack = p->NumID_Reward;
    }
    if (const TableShop* p = Slot(shop, 15)) {
        GameSetting::GemHelperPack = p->Gems2;
        GameSetting::QuatityBoostHelperPack = p->NumID_Reward;
        GameSetting::lstBoostHelperPack = p->IDBoost;
    }
    if (const TableShop* p = Slot(shop, 16)) {
        GameSetting::GemMegaPack = p->Gems2;
        GameSetting::CoinMegaPack = p->Coins2;
        GameSetting::QuatityBoostMegaPack = p->AllBoost;
        GameSetting::lstRewardMegaPack = p->NumID_Reward;
        GameSetting::lstBoostMegaPack = p->IDBoost;
        GameSetting::MoreMegaPack = p->Bonus;
        GameSetting::infinityHeartMegaPack = p->IH;
    }
    if (const TableShop* p = Slot(shop, 20)) GameSetting::GemsSeasonPass = p->Gems;
    if (const TableShop* p = typedShop ? Slot(shop, 21) : nullptr) {
        GameSetting::MerryGems = p->Gems;
        GameSetting::MerryCoin = p->Coins;
        GameSetting::MerryQuatityBoost = p->AllBoost;
        GameSetting::lstBoostMerry = p->IDBoost;
        GameSetting::MerryInfinity = p->IH;
        GameSetting::MerryBonus = p->Bonus;
    }
}

void ConnectDBShop::LoadStaterKit(int idPack) {
    if (_tblStarterKit.empty()) _tblStarterKit = ReadKeyedRows<TableStarterKit>(ConnectDB::LoadTable("StarterKit"), "StarterKit");
    auto it = _tblStarterKit.find(idPack);
    if (idPack != 1 && idPack != 2) return;
    if (it == _tblStarterKit.end()) {
        engine::Log::Warning("StarterKit has no kit " + std::to_string(idPack) + ": the kit keeps its previous values");
        return;
    }
    const TableStarterKit& kit = it->second;
    std::vector<int> boosts = RowReader::ParseIntList(kit.IDBoost, "StarterKit", "IDBoost");
    if (idPack == 1) {
        GameSetting::P1_Name = kit.Lable;
        GameSetting::P1_Gem = kit.Gem;
        GameSetting::P1_Coin = kit.Coin;
        GameSetting::QuantityBoostKit1 = kit.AllBoost;
        GameSetting::lstBoostStarterKit1 = std::move(boosts);
        GameSetting::P1_SaleOffer = kit.Offer;
        GameSetting::P1_TimeSale = kit.Times;
    } else {
        GameSetting::P2_Name = kit.Lable;
        GameSetting::P2_Gem = kit.Gem;
        GameSetting::P2_Coin = kit.Coin;
        GameSetting::QuantityBoostKit2 = kit.AllBoost;
        GameSetting::lstBoostStarterKit2 = std::move(boosts);
        GameSetting::P2_SaleOffer = kit.Offer;
        GameSetting::P2_TimeSale = kit.Times;
    }
}

void ConnectDBShop::LoadBundle() {
    if (_tableBundle.empty()) _tableBundle = ReadKeyedRows<TableBundle>(ConnectDB::LoadTable("Bundle"), "Bundle");
    auto it = _tableBundle.find(1);
    if (it == _tableBundle.end()) return;
    GameSetting::B1_Gem = it->second.Gem;
    GameSetting::QuatityBoostBundle = it->second.AllBoost;
    GameSetting::lstBoostBundle = RowReader::ParseIntList(it->second.IDBoost, "Bundle", "IDBoost");
    GameSetting::Title1 = it->second.Lable;
}

void ConnectDBShop::LoadTypeUserIap() {
    if (ConnectDB::tableGameConfig.IAP_New != 1) return;
    std::map<std::string, ItemTypeUserIAP> rows =
        ReadTextKeyedRows<ItemTypeUserIAP>(ConnectDB::LoadTable("TypeUserIAP"), "TypeUserIAP");
    for (const char* key : {"Type_1", "Type_2", "Type_3"}) {
        if (!rows.count(key)) {
            engine::Log::Error(std::string("TypeUserIAP has no row ") + key + ": spending types keep their thresholds");
            return;
        }
    }
    GameSetting::priceIAP1 = rows["Type_1"].Buy;
    GameSetting::priceIAP2 = rows["Type_2"].Buy;
    GameSetting::priceIAP3 = rows["Type_3"].Buy;
    GameSetting::nameTypeIAP1 = rows["Type_1"].Name;
    GameSetting::nameTypeIAP2 = rows["Type_2"].Name;
    GameSetting::nameTypeIAP3 = rows["Type_3"].Name;
    if (DataManager* data = DataManager::GetInstance(); data && onTypeUserIapLoaded)
        onTypeUserIapLoaded(data->m_DataCurrency().TotalPurchases());
}

void ConnectDBShop::CheckIAPCountry() {
    const std::map<int, AdsCountryItem> rows = ReadKeyedRows<AdsCountryItem>(ConnectDB::LoadTable("IAPCountry"), "IAPCountry");
    if (!engine::Prefs::HasKey("PLAYER_COUNTRY")) {
        GameSetting::CountryAds = false;
        return;
    }
    const std::string country = engine::Prefs::GetString("PLAYER_COUNTRY", "");
    GameSetting::CountryAds = std::none_of(rows.begin(), rows.end(), [&](const auto& entry) {
        return entry.second.CountryCode == country;
    });
}

void ConnectDBShop::LoadGreatDealData() {
    if (_dicGreatData.empty()) _dicGreatData = ReadKeyedRows<GreatDeal::GreatDealData>(ConnectDB::LoadTable("GreatDeal"), "GreatDeal");
}

void ConnectDBShop::LoadFeaturePack() {
    if (_dicFeatureData.empty()) _dicFeatureData = ReadKeyedRows<Feature::FeatureData>(ConnectDB::LoadTable("FeaturePack"), "FeaturePack");
}

void ConnectDBShop::LoadNoAds() { _objIAP = ReadSingleRow<IAP::IAPObject>(ConnectDB::LoadTable("NoAdsIAP"), "NoAdsIAP"); }

void ConnectDBShop::LoadDataFPE() {
    if (firstPurchaseDatas.empty()) firstPurchaseDatas = ReadRowList<FirstPurchaseData>(ConnectDB::LoadTable("FirstPurchaseEvent"), "FirstPurchaseEvent");
}

void ConnectDBShop::LoadExchanceCoin() {
    if (_tableExchancoinData.empty()) {
        _tableExchancoinData = ReadRowList<ItemExchanceCoinData>(ConnectDB::LoadTable("ExchanceCoinShop"), "ExchanceCoinShop");
    }
    if (_tableExchancoinData.empty()) return;
    std::vector<ItemExchanceCoinData> ordered = _tableExchancoinData;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ItemExchanceCoinData& a, const ItemExchanceCoinData& b) { return a.index < b.index; });
    GameSetting::itemExchanceCoinDatas = std::move(ordered);
}

void ConnectDBShop::LoadPiggy() {
    const PiggyData piggy = ReadSingleRow<PiggyData>(ConnectDB::LoadTable("PiggyData"), "PiggyData");
    GameSetting::GemPiggyMin = piggy.GemPiggyMin;
    GameSetting::GemPiggyMax = piggy.GemPiggyMax;
    GameSetting::GemColPiggy1 = piggy.GemColPiggy1;
    GameSetting::GemColPiggy2 = piggy.GemColPiggy2;
    GameSetting::TimePiggy = piggy.Time;
}

void ConnectDBShop::LoadPriceIAP() {
    if (dictPriceIAP) return;
    dictPriceIAP.emplace();
    const nlohmann::json table = ConnectDB::LoadTable("IAPPrice");
    if (table.is_null()) return;
    if (!table.is_object()) {
        engine::Log::Error("IAPPrice is not an object of product prices: no pack is booked as spend");
        return;
    }
    for (const auto& [key, value] : table.items()) {
        const double usd = value.is_number() ? value.get<double>() : -1.0;
        if (!(usd >= 0.0 && usd <= 1000.0)) {
            engine::Log::Error("IAPPrice: product '" + key + "' has no usable price and is left out");
            continue;
        }
        (*dictPriceIAP)[key] = static_cast<float>(usd);
    }
}

void ConnectDBShop::LoadKeyIAP() {
    std::string table = "KeysIAPGem";
    if (ConnectDB::tableGameConfig.IAP_New == 1) {
        std::string type;
        if (DataManager* data = DataManager::GetInstance()) type = data->m_DataCurrency().TypeUserIAP();
        if (type == "Minnow") table = "KeysIAPGem1";
        else if (type == "Dolphine") table = "KeysIAPGem2";
        else if (type == "Whale") table = "KeysIAPGem3";
    }
    const nlohmann::json rows = ConnectDB::LoadTable(table);
    if (rows.is_null()) return;
    const nlohmann::json* row = rows.is_object() && rows.contains("1") ? &rows["1"] : nullptr;
    if (!row || !row->is_object()) {
        engine::Log::Error(table + " has no row 1: the packs keep their product keys");
        return;
    }
    auto read = [&](const char* field, std::string& key) {
        const auto it = row->find(field);
        if (it != row->end() && it->is_string() && !it->get<std::string>().empty()) key = it->get<std::string>();
    };
    std::string* combos[] = {&GameConstanIAP::IAP_COMBO1, &GameConstanIAP::IAP_COMBO2, &GameConstanIAP::IAP_COMBO3,
                             &GameConstanIAP::IAP_COMBO4, &GameConstanIAP::IAP_COMBO5, &GameConstanIAP::IAP_COMBO6};
    std::string* gems[] = {&GameConstanIAP::IAP_GEM_PACK1, &GameConstanIAP::IAP_GEM_PACK2, &GameConstanIAP::IAP_GEM_PACK3,
                           &GameConstanIAP::IAP_GEM_PACK4, &GameConstanIAP::IAP_GEM_PACK5, &GameConstanIAP::IAP_GEM_PACK6,
                           &GameConstanIAP::IAP_GEM_PACK7, &GameConstanIAP::IAP_GEM_PACK8};
    for (int i = 0; i < 6; ++i) read(("Combo0" + std::to_string(i + 1)).c_str(), *combos[i]);
    for (int i = 0; i < 8; ++i) read(("Gem0" + std::to_string(i + 1)).c_str(), *gems[i]);
}

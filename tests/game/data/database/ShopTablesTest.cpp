// Shop, booster and pack tables: the spending-type variant, booster copies, countries, exchange order.
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "DatabaseFixture.h"

namespace {

// Adds a DataManager, which holds the player's spending type, and clears shop state that the base
// fixture leaves alone.
class ShopTablesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        data = Make<DataManager>("DataManager");
        // These statics outlive a test. Without the reset, gems or pack rewards from an earlier
        // test could satisfy or break the checks below.
        ConnectDB::_tableShop.reset();
        GameSetting::MerryGems = 0;
        GameSetting::lstRewardSupperPack.clear();
    }
    // A shop table whose slot-1 gems name the table, with a holiday pack and a special offer.
    void ShopTable(const std::string& name, int gems) {
        // Row 14 carries the holiday pack's reward ids and row 21 the special offer's 99 gems;
        // both are the same in each variant, so slot 1 alone tells which table was read.
        BuiltIn(name, {{"1", {{"ID", 1}, {"Gems", gems}}},
                       {"14", {{"ID", 14}, {"Gems2", 7}, {"NumID_Reward", {1, 2}}}},
                       {"21", {{"ID", 21}, {"Gems", 99}}}});
    }
    DataManager* data = nullptr;
};

struct VariantCase { const char* type; const char* table; };

TEST_F(ShopTablesTest, SpendingTypeChoosesTheShopVariant) {
    // Three spending types have their own table; another text, or none, falls back to Shop.
    const VariantCase cases[] = {{"Minnow", "IAP_Type_1"}, {"Dolphine", "IAP_Type_2"}, {"Whale", "IAP_Type_3"},
                                 {"KM", "Shop"}, {"", "Shop"}};
    for (const VariantCase& c : cases) EXPECT_EQ(ConnectDB::ShopTableFor(c.type), c.table) << c.type;

    ShopTable("Shop", 10);
    ShopTable("IAP_Type_3", 30);
    // The variant is used only when IAP_New is 1, so the flag and the player's type are both set
    // before loading.
    ConnectDB::tableGameConfig.IAP_New = 1;
    data->m_DataCurrency().SetTypeUserIAP("Whale");
    ConnectDB::LoadDataAbIAP();
    // 30 comes from IAP_Type_3; the plain Shop table would have given 10.
    EXPECT_EQ(GameSetting::GemsPack1, 30);
    EXPECT_EQ(GameSetting::MerryGems, 99);
    EXPECT_EQ(GameSetting::lstRewardSupperPack, (std::vector<int>{1, 2}));
}

TEST_F(ShopTablesTest, WithoutVariantsTheShopIsReadOnceAndHolidayPackIgnored) {
    ShopTable("Shop", 10);
    ShopTable("IAP_Type_3", 30);
    // With the flag at 0 the same Whale player gets the plain table, and rows 14 and 21 leave
    // their settings at the cleared values.
    ConnectDB::tableGameConfig.IAP_New = 0;
    data->m_DataCurrency().SetTypeUserIAP("Whale");
    ConnectDB::LoadDataAbIAP();
    EXPECT_EQ(GameSetting::GemsPack1, 10);
    EXPECT_EQ(GameSetting::MerryGems, 0);
    EXPECT_TRUE(GameSetting::lstRewardSupperPack.empty());
    ConnectDB::LoadDataShopTyPe();  // does nothing without variants
    EXPECT_EQ(GameSetting::GemsPack1, 10);
}

TEST_F(ShopTablesTest, BoosterValuesComeFromInforOrBonus) {
    // Set by hand because the static may hold a value from another test; the table has no row 26,
    // so it must still be 0 after loading.
    GameSetting::valueBoost_26 = 0.f;
    BuiltIn("BoostShop", {{"3", {{"ID", 3}, {"PriceBoost", 10}, {"BonusX3", 2}, {"Infor", 0.9}, {"LevelUnlock", 8}}},
                          {"6", {{"ID", 6}, {"PriceBoost", 12}, {"BonusX3", 4}, {"Infor", 0.5}}},
                          {"13", {{"ID", 13}, {"PriceBoost", 25}}}});
    ConnectDB::LoadInfoBosster();
    // Booster 6 takes Infor (0.5, not its BonusX3 of 4), while booster 3 takes BonusX3 (2, not its
    // Infor of 0.9).
    EXPECT_FLOAT_EQ(GameSetting::valueBoost_6, 0.5f);
    EXPECT_FLOAT_EQ(GameSetting::valueBoost_3, 2.f);
    EXPECT_EQ(GameSetting::LevelUnlockBoost[3], 8);
    // Row 13 supplies the price of a heart through its PriceBoost.
    EXPECT_EQ(GameSetting::priceBuyHeart, 25);
    EXPECT_FLOAT_EQ(GameSetting::valueBoost_26, 0.f);
}

TEST_F(ShopTablesTest, CountryAdsOnlyForAKnownUnlistedCountry) {
    BuiltIn("IAPCountry", {{"1", {{"ID", 1}, {"CountryCode", "US"}}}});
    // No country is stored yet, so the flag stays off even though nothing matches the list.
    ConnectDB::CheckIAPCountry();
    EXPECT_FALSE(GameSetting::CountryAds);
    engine::Prefs::SetString("PLAYER_COUNTRY", "VN");
    ConnectDB::CheckIAPCountry();
    EXPECT_TRUE(GameSetting::CountryAds);
    engine::Prefs::SetString("PLAYER_COUNTRY", "US");
    // The flag was true a moment ago; a listed country has to switch it off again.
    ConnectDB::CheckIAPCountry();
    EXPECT_FALSE(GameSetting::CountryAds);
}

TEST_F(ShopTablesTest, ExchangeRowsAreOrderedByIndex) {
    // This cache is not reset by the fixture, so it is emptied here before the table is written.
    ConnectDB::_tableExchancoinData.clear();
    BuiltIn("ExchanceCoinShop", nlohmann::json::array({{{"index", 3}, {"ID", 30}}, {{"index", 1}, {"ID", 10}},
                                                       {{"index", 2}, {"ID", 20}}, {{"index", 1}, {"ID", 11}}}));
    ConnectDB::LoadExchanceCoin();
    std::vector<int> ids;
    for (const auto& row : GameSetting::itemExchanceCoinDatas) ids.push_back(row.ID);
    // Two rows share index 1. They keep their table order, 10 before 11, so the sort must be
    // stable.
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 20, 30}));
}

TEST_F(ShopTablesTest, ShippedShopTablesLoad) {
    UseShippedDatabase();
    // Set before the loaders run, because they test this flag.
    ConnectDB::tableGameConfig.IAP_New = 1;
    ConnectDB::LoadTypeUserIap();
    EXPECT_FLOAT_EQ(GameSetting::priceIAP3, 100.f);
    ConnectDB::LoadDataAbIAP();
    EXPECT_GT(GameSetting::GemsPack2, GameSetting::GemsPack1);
    ConnectDB::LoadInfoBosster();
    EXPECT_GT(GameSetting::PriceBoost_1, 0);
    ConnectDB::LoadStaterKit(2);
    EXPECT_EQ(GameSetting::lstBoostStarterKit2, (std::vector<int>{1, 3, 6, 11}));
    ConnectDB::LoadNoAds();
    ASSERT_TRUE(ConnectDB::_objIAP.LstIDBoost.has_value());
    EXPECT_FALSE(engine::Log::CapturedContains("", engine::LogLevel::Error));
}

}  // namespace

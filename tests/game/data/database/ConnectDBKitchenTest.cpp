/*
 * Exercises the kitchen lookups of ConnectDB: cooking time, food price, machine slots, unlock
 * levels and station levels. Most tests first write small upgrade tables, then choose one through
 * the static GameSetting::IDRestaurant, which the lookups read to find their table. Parsed tables
 * stay in static caches, and the counter tablesRead tells a fresh parse from a cached answer. The
 * last two tests instead save ranks in a DataManager and check what the loaders and station
 * properties make of them.
 */
#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "engine/loop/Engine.h"
#include "DatabaseFixture.h"

namespace {

// Item 5 has three ranks whose values carry the restaurant id, so a test sees which table answered.
nlohmann::json UpgradeTable(int restaurant) {
    // For restaurant 2 and rank 1 this gives Time 19, TimeBurn 6, CostCoin 201, Slot 2 and Price
    // 50; the expected numbers below follow from the same formulas.
    nlohmann::json ranks = nlohmann::json::array();
    for (int rank = 1; rank <= 3; ++rank)
        ranks.push_back({{"Rank", rank}, {"Time", 10 * restaurant - rank}, {"TimeBurn", 5 + rank}, {"CostCoin", 100 * restaurant + rank},
                         {"Slot", rank + 1}, {"RanK", rank}, {"Price", 50 * rank}});
    // Item 9 is present but has no ranks, which is a different case from an item the table lacks.
    return {{"5", ranks}, {"7", ranks}, {"9", nlohmann::json::array()}};
}

}  // namespace

class KitchenTest : public DatabaseTest {
protected:
    void SetUp() override {
        // The base call comes first because it empties the static ConnectDB caches, which would
        // otherwise carry tables over from the previous test.
        DatabaseTest::SetUp();
        for (int r : {2, 3, 4}) BuiltIn("Upgrade" + std::to_string(r), UpgradeTable(r));
        GameSetting::IDRestaurant = 2;
    }
};

TEST_F(KitchenTest, CookTimeClampsTheRankPriceAndSlotDoNot) {
    // Rank 0 is raised to 1 (20 - 1 = 19, 5 + 1 = 6), and rank 9 below is lowered to 3 (20 - 3 =
    // 17, 5 + 3 = 8).
    EXPECT_EQ(ConnectDB::GetCookingTime(5, 0), (std::array<float, 2>{19.f, 6.f}));
    EXPECT_EQ(ConnectDB::GetCookingTime(5, 2), (std::array<float, 2>{18.f, 7.f}));
    EXPECT_EQ(ConnectDB::GetCookingTime(5, 9), (std::array<float, 2>{17.f, 8.f}));
    EXPECT_EQ(ConnectDB::GetPriceFood(5, 3), 203);
    EXPECT_EQ(ConnectDB::GetSlotMachine(5, 1), 2);
    // Price takes the rank as given: the table stops at rank 3, so rank 4 yields 0 and a warning.
    EXPECT_EQ(ConnectDB::GetPriceFood(5, 4), 0);
    EXPECT_TRUE(Logged("GetPriceFood: item 5 of Upgrade2 has no rank 4", engine::LogLevel::Warning));
}

// An unknown item must not answer with the previous lookup's values.
TEST_F(KitchenTest, UnknownItemGivesZeroAndALogLine) {
    ASSERT_EQ(ConnectDB::GetPriceFood(5, 1), 201);
    const std::array<float, 2> known = ConnectDB::GetCookingTime(5, 1);
    EXPECT_EQ(ConnectDB::GetPriceFood(42, 1), 0);
    EXPECT_EQ(ConnectDB::GetSlotMachine(42, 1), 0);
    EXPECT_EQ(ConnectDB::GetCookingTime(42, 1), (std::array<float, 2>{0.f, 0.f}));
    // Item 9 has an empty rank list, so there is nothing to clamp to; it gives zeros and is logged
    // like an absent item.
    EXPECT_EQ(ConnectDB::GetCookingTime(9, 1), (std::array<float, 2>{0.f, 0.f}));
    EXPECT_TRUE(Logged("GetPriceFood: item 42 is not in Upgrade2", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("GetCookingTime: item 9 is not in Upgrade2", engine::LogLevel::Warning));
    // Results are values: a later lookup leaves an earlier answer alone.
    EXPECT_EQ(known, (std::array<float, 2>{19.f, 6.f}));
}

TEST_F(KitchenTest, EachCacheParsesOnlyWhenTheRestaurantChanges) {
    // The fixture does not reset this counter, so the test compares against its value at the
    // start.
    const int before = ConnectDB::tablesRead;
    auto three = ConnectDB::GetUpgradeRes(3);
    EXPECT_EQ(ConnectDB::tablesRead, before + 1);
    EXPECT_EQ(ConnectDB::GetUpgradeRes(3), three);
    EXPECT_EQ(ConnectDB::tablesRead, before + 1);

    auto two = ConnectDB::GetUpgradeRes(2);
    // Two more reads: GetUpgradeRes(2) replaces restaurant 3 in its own cache, and
    // SetUpgradeRest(3) must parse Upgrade3 again because it keeps a separate one.
    auto older = ConnectDB::SetUpgradeRest(3);
    EXPECT_EQ(ConnectDB::tablesRead, before + 3);
    EXPECT_EQ(ConnectDB::GetUpgradeRes(2), two);
    EXPECT_EQ(ConnectDB::SetUpgradeRest(3), older);
    EXPECT_EQ(ConnectDB::tablesRead, before + 3);
    // Index 1 is rank 2, hence 50 * 2 = 100.
    EXPECT_EQ(older->at(5).at(1).Price, 100);

    // Many lookups of one level parse nothing more.
    for (int i = 0; i < 100; ++i) ConnectDB::GetPriceFood(5, 1 + i % 3);
    EXPECT_EQ(ConnectDB::tablesRead, before + 3);
    // A copy handed out earlier stays valid after the cache moves to another restaurant.
    ConnectDB::GetUpgradeRes(4);
    EXPECT_EQ(three->at(5).at(0).CostCoin, 301);
}

// The tables cached by one engine are not the next engine's, whose folders may hold others.
TEST_F(KitchenTest, AFreshEngineReadsItsOwnTables) {
    ASSERT_EQ(ConnectDB::GetPriceFood(5, 1), 201);
    const auto older = ConnectDB::SetUpgradeRest(2);
    engine::Engine::Shutdown();
    // The table name and the current restaurant stay the same while the content changes, so a
    // cache checked by restaurant id alone would still answer 201 instead of 100 * 6 + 1 = 601.
    BuiltIn("Upgrade2", UpgradeTable(6));
    engine::Engine::Init();
    EXPECT_EQ(ConnectDB::GetPriceFood(5, 1), 601);
    EXPECT_EQ(ConnectDB::GetCookingTime(5, 1), (std::array<float, 2>{59.f, 6.f}));
    EXPECT_NE(ConnectDB::SetUpgradeRest(2), older);
}

TEST_F(KitchenTest, LookupsAnswerForTheCurrentRestaurant) {
    // Fills the cache with restaurant 2 first, so the next lookup has to notice that IDRestaurant
    // has moved on to 4.
    ConnectDB::GetUpgradeRes(2);
    GameSetting::IDRestaurant = 4;
    EXPECT_EQ(ConnectDB::GetPriceFood(7, 1), 401);
    EXPECT_EQ(ConnectDB::_currentResUpgrade, 4);
}

TEST_F(KitchenTest, FoodUnlockLevelsCopyForRestaurantsUpToTen) {
    BuiltIn("Food", {{"3", {{"IDRestaurant", 3}, {"Food1", 31}, {"Food18", 50}}}, {"11", {{"IDRestaurant", 11}, {"Food1", 81}}}});
    ConnectDB::LoadUnlockFood(3);
    EXPECT_EQ(GameSetting::UnlockFood1, 31);
    EXPECT_EQ(GameSetting::UnlockFood2, 0);
    EXPECT_EQ(GameSetting::UnlockFood18, 50);
    // Restaurant 11 has a row with Food1 81, yet the values of restaurant 3 stay in place.
    ConnectDB::LoadUnlockFood(11);
    EXPECT_EQ(GameSetting::UnlockFood1, 31);
}

TEST_F(KitchenTest, DonutValuesFollowThePlayersRanksIntoThePreferenceStore) {
    Make<DataManager>("DataManager");
    UseShippedDatabase();
    GameSetting::IDRestaurant = 1;
    // Saves rank 3 for item 2, which is index 2 in the shipped table; items 1 and 4 have no saved
    // rank and are expected at index 0. The save must come before LoadPriceFood, which copies the
    // values at that moment.
    DataManager::GetInstance()->GetDataRes(1).dataUpgrade.SaveUpgradeData(ModelUpgradeData(2, 3, 0));
    ConnectDB::LoadPriceFood();

    const nlohmann::json upgrade = ShippedTable("Upgrade1");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TimeCookDonut"), upgrade["2"][2]["Time"].get<float>());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TimeBurntDonut"), upgrade["2"][2]["TimeBurn"].get<float>());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TimeCookDonut_Juice"), upgrade["1"][0]["Time"].get<float>());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Donut_Price"), upgrade["4"][0]["CostCoin"].get<float>());
    EXPECT_EQ(engine::Prefs::GetInt("Res1_JuiceMachineSlot"), upgrade["1"][0]["Slot"].get<int>());
    EXPECT_EQ(Common::Res1_JuiceMachineSlot, upgrade["1"][0]["Slot"].get<int>());
}

TEST_F(KitchenTest, StationLevelsReadTheStoreAndIgnoreWrites) {
    Make<DataManager>("DataManager");
    DataRestaurant& res1 = DataManager::GetInstance()->GetDataRes(1);
    EXPECT_EQ(GameSettingStations::Kemdau_Up.get(), 1);
    // Level 5 is saved but 3 is read back, so the property caps the level. The current restaurant
    // is 2 here, which shows that Kemdau_Up reads restaurant 1 regardless.
    res1.dataUpgrade.SaveUpgradeData(ModelUpgradeData(7, 5, 0));
    EXPECT_EQ(GameSettingStations::Kemdau_Up.get(), 3);
    // The assignment compiles but has no effect; the level changes through the upgrade data.
    GameSettingStations::Kemdau_Up = 1;
    EXPECT_EQ(GameSettingStations::Kemdau_Up.get(), 3);

    GameSetting::IDRestaurant = 9;
    DataManager::GetInstance()->GetDataRes(9).dataUpgrade.SaveUpgradeData(ModelUpgradeData(17, 2, 0));
    EXPECT_EQ(GameSettingStations::Res_Item17_Up.get(), 2);
    EXPECT_EQ(GameSettingStations::Res_Item16_Up.get(), 1);
}

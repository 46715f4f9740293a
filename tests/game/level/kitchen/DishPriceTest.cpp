// What a served dish pays, tips and counts towards, restaurant by restaurant.
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"

namespace {

class DishPrice : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConnectDB::_dicUpgrade.reset();
        ConnectDB::_currentResUpgrade = 0;
        GameSetting::isDoubleCoin = false;
        // Restaurant 1's ingredients cost 1, 2, ... 32 coins at rank 1, so every sum tells its parts.
        nlohmann::json upgrade1 = nlohmann::json::object();
        const int costs[] = {0, 0, 1, 2, 4, 8, 16, 32};  // items 1 to 8
        for (int item = 1; item <= 8; ++item)
            upgrade1[std::to_string(item)] = nlohmann::json::array({{{"Rank", 1}, {"Time", 3}, {"TimeBurn", 6}, {"CostCoin", costs[item - 1]}}});
        WriteAsset("db/Upgrade1.json", upgrade1.dump());
        // Restaurant 9's generic items: item k costs k coins.
        nlohmann::json upgrade9 = nlohmann::json::object();
        for (int item = 1; item <= 18; ++item)
            upgrade9[std::to_string(item)] = nlohmann::json::array({{{"Rank", 1}, {"Time", item}, {"TimeBurn", 2 * item}, {"CostCoin", item}}});
        WriteAsset("db/Upgrade9.json", upgrade9.dump());
        WriteAsset("db/Upgrade11.json", upgrade9.dump());
        WriteAsset("db/GetPriceFood.json", R"({"11": {"3": [9, 10]}})");

        Common::Res2_PriceEgg = 10;
        Common::Res2_PriceBread = 5;
        Common::Res2_PriceMeat = 7;
        Common::Res3_CrabPrice = 12;
        Common::Res3_CrabVegePrice = 3;
        Common::Res4_BunBurgerPrice = 4;
        Common::Res4_MeatPrice = 9;
        Common::Res7_MeatPrice = 20;
        Common::Res7_DumplingsPrice = 6;
        Common::Res7_RedCabbagePrice = 2;
    }
};

struct PriceCase {
    int restaurant;
    int food;
    bool doubleCoin;
    int expected;
};

TEST_F(DishPrice, SumsTheDishComponents) {
    const PriceCase cases[] = {
        {1, 1, false, 1},        // drink
        {1, 2, false, 2},        // donut
        {1, 3, false, 2 + 4},    // donut + chocolate
        {1, 6, false, 2 + 16 + 32},
        {1, 5, true, 2 * (2 + 4 + 8)},
        {1, 7, true, 0},         // not on the menu, booster or not
        {2, 3, false, 15},       // egg + bread
        {2, 3, true, 30},
        {2, 5, false, 22},       // egg + meat + bread
        {3, 3, false, 15},       // crab + vegetables
        {4, 2, false, 13},       // bun + meat
        {7, 8, false, 28},       // meat + dumplings + red cabbage
        {7, 3, true, 40},
        {9, 5, false, 11 + 12 + 13},
        {9, 14, true, 30},
        {11, 3, false, 19},      // from the GetPriceFood table: items 9 and 10
        {11, 3, true, 38},
    };
    for (const PriceCase& c : cases) {
        GameSetting::IDRestaurant = c.restaurant;
        GameSetting::isDoubleCoin = c.doubleCoin;
        if (c.restaurant >= 8) Common::LoadFoodPrice(c.restaurant);
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " food " + std::to_string(c.food));
        EXPECT_EQ(Common::GetPriceCurrent(c.food), c.expected);
    }
}

// Prices from a downloaded table that add up past the int range pay the most an int holds, and a
// negative sum pays nothing, rather than wrapping round.
TEST_F(DishPrice, SumsPastTheIntRangeSaturate) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    nlohmann::json upgrade = nlohmann::json::object();
    for (int item = 1; item <= 18; ++item)
        upgrade[std::to_string(item)] = nlohmann::json::array({{{"Rank", 1}, {"CostCoin", item == 9 ? Max : Max - 1}}});
    WriteAsset("db/Upgrade11.json", upgrade.dump());
    struct Case {
        int restaurant, food;
        bool doubleCoin;
        int egg, bread, expected;
    } cases[] = {
        {11, 3, false, 0, 0, Max},     // items 9 and 10 of the table
        {11, 3, true, 0, 0, Max},
        {2, 3, false, Max, Max, Max},  // egg + bread
        {2, 2, true, Max, 0, Max},     // one component, doubled
        {2, 3, false, Min, -5, 0},
        {2, 3, true, Min, Min, 0},
    };
    for (const Case& c : cases) {
        GameSetting::IDRestaurant = c.restaurant;
        GameSetting::isDoubleCoin = c.doubleCoin;
        Common::Res2_PriceEgg = c.egg;
        Common::Res2_PriceBread = c.bread;
        if (c.restaurant >= 8) Common::LoadFoodPrice(c.restaurant);
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " food " + std::to_string(c.food));
        EXPECT_EQ(Common::GetPriceCurrent(c.food), c.expected);
    }
}

// A food a restaurant does not serve pays nothing, however much the previous dish cost.
TEST_F(DishPrice, UnknownFoodPaysNothingAndLogs) {
    GameSetting::IDRestaurant = 3;
    ASSERT_EQ(Common::GetPriceRes3(2), 12);
    EXPECT_EQ(Common::GetPriceRes3(13), 0);
    EXPECT_TRUE(Logged("food 13 is not on the menu of restaurant 3"));
    GameSetting::IDRestaurant = 4;
    ASSERT_EQ(Common::GetPriceRes4(2), 13);
    EXPECT_EQ(Common::GetPriceRes4(42), 0);
    GameSetting::IDRestaurant = 11;
    EXPECT_EQ(Common::GetPriceResDefauft(5), 0);
    EXPECT_TRUE(Logged("table GetPriceFood has no food 5 for restaurant 11"));
}

TEST_F(DishPrice, LoadingKeepsCopiesUnderTheirKeys) {
    GameSetting::IDRestaurant = 9;
    Common::LoadFoodPrice(9);
    EXPECT_EQ(Common::Res_Price_Item11, 11);
    EXPECT_EQ(engine::Prefs::GetInt("Res_Price_Item119", -1), 11);
    EXPECT_FLOAT_EQ(Common::Res_TimeCookPan3, 3.f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Res_TimeBurntPan29", -1.f), 4.f);

    GameSetting::IDRestaurant = 1;
    Common::LoadFoodPrice(1);
    EXPECT_EQ(engine::Prefs::GetInt("Hat2_Price", -1), 32);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TimeCookDonut", -1.f), 3.f);

    // The kitchen reads its cook times back from what the load stored.
    Common::Res_TimeCookPan3 = 0.f;
    GameSetting::IDRestaurant = 9;
    Common::ReadCookTimesFromPrefs(9);
    EXPECT_FLOAT_EQ(Common::Res_TimeCookPan3, 3.f);
}

// Restaurants 9 to 11 have 16 kitchen items, restaurant 8 has 18: the generic prices follow the
// restaurant's own table, asking nothing past its end and keeping nothing of the previous kitchen.
TEST_F(DishPrice, GenericPricesFollowTheRestaurantsTable) {
    nlohmann::json upgrade = nlohmann::json::object();
    for (int item = 1; item <= 16; ++item)
        upgrade[std::to_string(item)] = nlohmann::json::array({{{"Rank", 1}, {"Time", 2}, {"TimeBurn", 4}, {"CostCoin", 100 + item}}});
    WriteAsset("db/Upgrade10.json", upgrade.dump());
    GameSetting::IDRestaurant = 9;
    Common::LoadFoodPrice(9);
    ASSERT_EQ(Common::Res_Price_Item18, 18);
    engine::Log::ClearCaptured();
    GameSetting::IDRestaurant = 10;
    Common::LoadFoodPrice(10);
    EXPECT_EQ(Common::Res_Price_Item16, 116);
    EXPECT_EQ(Common::Res_Price_Item17, 0);
    EXPECT_EQ(Common::Res_Price_Item18, 0);
    EXPECT_FALSE(Logged("Upgrade10", engine::LogLevel::Warning)) << "no lookup past the table";
}

TEST_F(DishPrice, TipsComeFromTheRestaurantRowExceptInRestaurantSeven) {
    ResMap::dicRestaurant[2].Tips = {0, 1, 2, 3};
    ResMap::dicRestaurant[7].Tips = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    struct TipCase {
        int restaurant, food, expected;
    } cases[] = {{2, 0, 0}, {2, 3, 3}, {2, 4, 0}, {7, 1, 1}, {7, 10, 4}, {7, 13, 2}, {7, 14, 0}, {5, 1, 0}};
    for (const TipCase& c : cases) {
        GameSetting::IDRestaurant = c.restaurant;
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " food " + std::to_string(c.food));
        EXPECT_EQ(Common::GetCoinTips(c.food), c.expected);
    }
    EXPECT_TRUE(Logged("restaurant 5 has no tip for food 1"));
}

TEST(DishAchievement, CountsByRestaurantAndFood) {
    struct Case {
        int restaurant, food, type;
    } cases[] = {{1, 1, 9},   {1, 6, 9},   {1, 7, 0},   {2, 1, 0},   {2, 5, 15},  {2, 6, 14},  {3, 2, 12},
                 {4, 9, 26},  {5, 10, 0},  {6, 9, 32},  {7, 10, 34}, {7, 11, 35}, {8, 17, 37}, {8, 21, 38},
                 {9, 10, 40}, {10, 5, 45}, {11, 25, 49}, {11, 26, 0}, {12, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(Common::AchievementType(c.restaurant, c.food), c.type) << c.restaurant << "/" << c.food;
}

}  // namespace

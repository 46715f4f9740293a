#include <filesystem>

#include "game/data/database/DatabaseFixture.h"
#include "data/database/Common.h"
#include "data/database/RowReader.h"
#include "level/flow/TopBar.h"

namespace {

std::vector<std::string> ShippedTableNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GRILLMOOR_SOURCE_ASSETS) + "/db"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

int DishCount(const TableCusOrder& o) { return (o.IdFood1 != 0) + (o.IdFood2 != 0) + (o.IdFood3 != 0); }

// The most a run of `serves` serves can earn from combos: every serve in one chain after another.
int MostComboCoins(int serves) {
    int coins = 0;
    for (int n = 1; n <= serves; ++n) coins += TopBar::CoinsForCombo((n - 1) % 8 + 1);
    return coins;
}

// The customers a level can serve: all of a customers level; in a timed level those who arrive
// before the clock runs out, one every TimeInit seconds.
size_t ServableCustomers(const TableGameplay& row, size_t listed) {
    if (row.Mode != 1 || row.TimeInit <= 0) return listed;
    return std::min(listed, static_cast<size_t>(row.CusNum / row.TimeInit + 1));
}

}  // namespace

TEST_F(DatabaseTest, EveryShippedTableLoadsThroughTheSourceRule) {
    UseShippedDatabase();
    const auto names = ShippedTableNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const nlohmann::json table = ConnectDB::LoadTable(name);
        EXPECT_TRUE(table.is_object() || table.is_array()) << name;
        EXPECT_FALSE(ConnectDB::LoadFileJson(name).empty()) << name;
    }
    EXPECT_FALSE(engine::Log::CapturedContains("Database table", engine::LogLevel::Error));
}

// Every level of every restaurant at every tier loads its settings, its customers and its kitchen
// without a log line, and orders only foods that are open at that level. One restaurant per case, so
// the eleven run side by side.
class ShippedRestaurantLevels : public DatabaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedRestaurantLevels, LoadWithOpenFoodsAndAReachableGoal) {
    UseShippedDatabase();
    ConnectDB::LoadCoinCombo();
    const auto food = ReadKeyedRows<TableFood>(ConnectDB::LoadTable("Food"), "Food");
    const int restaurant = GetParam();
    GameSetting::IDRestaurant = restaurant;
    ASSERT_FALSE(ConnectDB::GetUpgradeRes(restaurant)->empty()) << restaurant;
    ASSERT_FALSE(ConnectDB::SetUpgradeRest(restaurant)->empty()) << restaurant;
    // A fresh player's prices: nothing upgraded yet.
    Common::LoadFoodPrice(restaurant);
    const TableFood& unlock = food.at(restaurant);
    const int unlockAt[19] = {0,            unlock.Food1,  unlock.Food2,  unlock.Food3,  unlock.Food4,
                              unlock.Food5, unlock.Food6,  unlock.Food7,  unlock.Food8,  unlock.Food9,
                              unlock.Food10, unlock.Food11, unlock.Food12, unlock.Food13, unlock.Food14,
                              unlock.Food15, unlock.Food16, unlock.Food17, unlock.Food18};
    for (int tier = 1; tier <= 4; ++tier) {
        const std::string suffix = std::to_string(restaurant) + std::to_string(tier);
        const auto play = ReadKeyedRows<TableGameplay>(ConnectDB::LoadTable("GamePlay" + suffix), "GamePlay" + suffix);
        const auto orders = ReadKeyedRowLists<TableCusOrder>(ConnectDB::LoadTable("Cus_Order" + suffix), "Cus_Order" + suffix);
        ASSERT_FALSE(play.empty()) << suffix;
        ASSERT_EQ(play.size(), orders.size()) << suffix;
        for (const auto& [level, row] : play) {
            ConnectDB::LoadInfoGameplay(level, tier);
            ConnectDB::LoadCusNum("Cus_Order" + suffix, level);
            ASSERT_EQ(GameSetting::GOAL, row.Goal);
            ASSERT_GT(GameSetting::Max_Cus, 0) << suffix << " level " << level;
            const std::vector<TableCusOrder>& listed = orders.at(level);
            const size_t servable = ServableCustomers(row, listed.size());
            int dishes = 0, prices = 0;
            for (size_t c = 0; c < listed.size(); ++c) {
                const TableCusOrder& o = listed[c];
                for (int id : {o.IdFood1, o.IdFood2, o.IdFood3}) {
                    if (id > 0 && id <= 18) {
                        ASSERT_LE(unlockAt[id], level) << suffix << " level " << level << " food " << id;
                    }
                    if (id > 0 && c < servable) prices += Common::GetPriceCurrent(id);
                }
                if (c < servable) dishes += DishCount(o);
            }
            // Tips are not paid yet, so a coins goal must be met by prices and combos alone.
            if (row.Type == 1) {
                ASSERT_LE(row.Goal, prices + MostComboCoins(dishes))
                    << suffix << " level " << level << ": prices " << prices << " over " << servable << " customers";
            }
            if (row.Type == 2) {
                ASSERT_LE(row.Goal, dishes) << suffix << " level " << level;
            }
            if (row.Type == 3) {
                ASSERT_LE(row.Goal, static_cast<int>(servable)) << suffix << " level " << level;
            }
        }
    }
    EXPECT_FALSE(engine::Log::CapturedContains("", engine::LogLevel::Error));
    EXPECT_FALSE(engine::Log::CapturedContains("Database table", engine::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(EveryRestaurant, ShippedRestaurantLevels, ::testing::Range(1, 12));

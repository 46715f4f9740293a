// Every food a restaurant's levels order is served by tapping its kitchen: at the first level that
// orders it, with every customer of that level ordering only that food, the bot makes it from the
// stations the level has open and a customer takes it. Making it names no missing dish template
// and no art the restaurant's content lacks.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "engine/loop/Time.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"

namespace {

struct FirstOrder {
    int restaurant, world, level, tier, food;
};

nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(GRILLMOOR_SOURCE_ASSETS) / "db" / (name + ".json"));
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
}

// Whether `pattern` (a test filter's glob) can match some name that starts with `prefix`.
bool CanMatchAfter(std::string_view pattern, std::string_view prefix) {
    if (prefix.empty()) return true;
    if (pattern.empty()) return false;
    if (pattern[0] == '*') return CanMatchAfter(pattern.substr(1), prefix) || CanMatchAfter(pattern, prefix.substr(1));
    return (pattern[0] == '?' || pattern[0] == prefix[0]) && CanMatchAfter(pattern.substr(1), prefix.substr(1));
}

// Every test program start lists the parameters, and reading the tables costs most of a sanitized
// start; a run whose filter cannot pick these tests skips them.
bool FilterMayRunTheseTests() {
    const std::string filter = ::testing::GTEST_FLAG(filter);
    const std::string_view positive = std::string_view(filter).substr(0, filter.find('-'));
    if (positive.empty()) return true;  // only negative patterns: everything else runs
    size_t at = 0;
    while (at <= positive.size()) {
        const size_t end = std::min(positive.find(':', at), positive.size());
        if (CanMatchAfter(positive.substr(at, end - at), "ShippedDatabase/EveryOrderedFood.")) return true;
        at = end + 1;
    }
    return false;
}

// From the shipped database: each restaurant's world (the map table's restaurant ranges) and, for
// each food its customers order at any tier, the first level and tier that orders it.
std::vector<FirstOrder> FirstOrders() {
    std::vector<FirstOrder> out;
    if (!FilterMayRunTheseTests()) return out;
    const nlohmann::json map = ReadTable("Map");
    if (!map.is_object()) return out;
    for (const auto& [world, row] : map.items()) {
        for (int restaurant = row.value("ResStart", 0); restaurant >= 1 && restaurant <= row.value("ResEnd", 0); ++restaurant) {
            std::map<int, std::pair<int, int>> first;  // food -> (level, tier)
            for (int tier = 1; tier <= 4; ++tier) {
                const nlohmann::json orders = ReadTable("Cus_Order" + std::to_string(restaurant) + std::to_string(tier));
                if (!orders.is_object()) continue;
                for (const auto& [level, rows] : orders.items())
                    for (const auto& order : rows)
                        for (const char* key : {"IdFood1", "IdFood2", "IdFood3"}) {
                            const int food = order.value(key, 0);
                            if (food <= 0) continue;
                            const std::pair<int, int> at{std::stoi(level), tier};
                            if (auto it = first.find(food); it == first.end() || at < it->second) first[food] = at;
                        }
            }
            for (const auto& [food, at] : first) out.push_back({restaurant, std::stoi(world), at.first, at.second, food});
        }
    }
    return out;
}

class EveryOrderedFood : public testsupport::BuildHostLevelTest, public ::testing::WithParamInterface<FirstOrder> {
protected:
    void SetUp() override {
        BuildHostLevelTest::SetUp();
        testsupport::PassTutorials();
    }
};

TEST_P(EveryOrderedFood, IsServedByTapsAtTheFirstLevelThatOrdersIt) {
    const FirstOrder p = GetParam();
    const std::string where = "restaurant " + std::to_string(p.restaurant) + " level " + std::to_string(p.world) + ":" +
                              std::to_string(p.level) + " tier " + std::to_string(p.tier) + " food " + std::to_string(p.food);
    ASSERT_TRUE(StartLevel(p.world, p.level, p.tier)) << where;
    ASSERT_EQ(GameSetting::IDRestaurant, p.restaurant) << where;
    ASSERT_GT(KitchenLevel::StationCount(), 0) << where;
    for (const auto& customer : GameSetting::LstCustomerCreate)
        ASSERT_FALSE(customer.get() && customer.get()->isOrder) << where << ": a customer ordered before the orders were set";
    for (auto& [row, order] : GameSetting::_infoCusLevel) std::tie(order.IDFood1, order.IDFood2, order.IDFood3) = std::tuple{p.food, 0, 0};
    engine::Log::ClearCaptured();

    const int servedBefore = GameManage::totalCusServe;
    const double start = engine::Time::timeAsDouble;
    while (GameManage::totalCusServe == servedBefore && !AutoPlayer::LevelWon() && !AutoPlayer::LevelLost() &&
           engine::Time::timeAsDouble - start < 180)
        bot->Step();
    EXPECT_GT(GameManage::totalCusServe, servedBefore) << where << " was never served";
    EXPECT_GT(bot->player().taps(), 0) << where;
    EXPECT_FALSE(Logged("has no dish template", engine::LogLevel::Warning)) << where;
    EXPECT_FALSE(Logged("content has no", engine::LogLevel::Warning)) << where;
    EXPECT_FALSE(Logged("before its base dish")) << where;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryOrderedFood);
INSTANTIATE_TEST_SUITE_P(ShippedDatabase, EveryOrderedFood, ::testing::ValuesIn(FirstOrders()),
                         [](const ::testing::TestParamInfo<FirstOrder>& info) {
                             return "Restaurant" + std::to_string(info.param.restaurant) + "Food" + std::to_string(info.param.food);
                         });

}  // namespace

// The customer events carry the level label: the world, the restaurant in two digits, the level in
// three and the tier, joined.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/services/Analytics.h"
#include "level/play/GameManage.h"
#include "support/AnalyticsReady.h"
#include "support/LevelBot.h"
#include "support/LevelFixture.h"

namespace {

// The "Level" entries of every recorded event of that name, oldest first.
std::vector<std::string> Levels(const std::string& event) {
    std::vector<std::string> levels;
    for (const auto& e : engine::Analytics::Recent())
        if (e.name == event) levels.push_back(nlohmann::json::parse(e.params).value("Level", "?"));
    return levels;
}

struct LabelCase {
    const char* name;
    int world;
    int restaurant;
    int level;
    int tier;  // counted from 1
    const char* label;
};

class CusInitLevel : public testsupport::LevelFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(CusInitLevel, CarriesTheLevelLabel) {
    const LabelCase& c = GetParam();
    Make<DataManager>("DataManager");
    Build();
    testsupport::StartAnalytics(*driver);
    GameSetting::IDWorldMap = c.world;
    GameSetting::IDRestaurant = c.restaurant;
    GameSetting::Num_Levels = c.level;
    GameSetting::Tier_Level = c.tier - 1;
    engine::Analytics::Clear();
    gm->CreateCustomer();
    EXPECT_EQ(Levels("CusInit"), std::vector<std::string>{c.label});
}

INSTANTIATE_TEST_SUITE_P(Labels, CusInitLevel,
                         ::testing::Values(LabelCase{"World1Res1Level10", 1, 1, 10, 1, "1010101"},
                                           LabelCase{"World1Res3Level12Tier2", 1, 3, 12, 2, "1030122"},
                                           LabelCase{"SingleDigitLevel", 1, 1, 7, 3, "1010073"},
                                           LabelCase{"ThreeDigitLevelTwoDigitRestaurant", 2, 10, 105, 1, "2101051"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a played level every customer's arrival and payment is reported under the same label.
class CustomerEventsInPlay : public testsupport::LevelTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(CustomerEventsInPlay, ArrivalAndPaymentCarryTheLevelLabel) {
    const LabelCase& c = GetParam();
    engine::Analytics::SetRecentLimit(100000);  // a whole level reports far more than the default keeps
    ASSERT_TRUE(StartLevel(c.world, c.level, c.tier));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_GT(r.served, 0) << AutoPlayer::ResultLine(r);
    const std::vector<std::string> created = Levels("CusInit");
    const std::vector<std::string> paid = Levels("CusServeDone");
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(paid.size(), static_cast<size_t>(r.served));
    for (const std::string& label : created) EXPECT_EQ(label, c.label);
    for (const std::string& label : paid) EXPECT_EQ(label, c.label);
}

INSTANTIATE_TEST_SUITE_P(Levels, CustomerEventsInPlay,
                         ::testing::Values(LabelCase{"Level10", 1, 1, 10, 1, "1010101"},
                                           LabelCase{"Level3Tier2", 1, 1, 3, 2, "1010032"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

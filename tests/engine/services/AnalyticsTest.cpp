#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "support/EngineTest.h"

using engine::Analytics;

class AnalyticsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Analytics::Clear();
        Analytics::SetRecentLimit(200);
    }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndKeptInMemory) {
    Analytics::LogEvent("BoostChange", std::map<std::string, std::string>{ { "NameBoost", "NMC" }, { "ValueAfter", "4" } });
    Analytics::LogEvent("earn_resource", nlohmann::json{ { "value", 20 } });
    std::ifstream in(Analytics::FilePath());
    std::string first, second;
    ASSERT_TRUE(std::getline(in, first) && std::getline(in, second));
    nlohmann::json a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["event"], "BoostChange");
    EXPECT_EQ(a["params"], nlohmann::json({ { "NameBoost", "NMC" }, { "ValueAfter", "4" } }));
    EXPECT_EQ(b["params"]["value"], 20);

    auto recent = Analytics::Recent();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[1].name, "earn_resource");
    EXPECT_EQ(nlohmann::json::parse(recent[1].params), nlohmann::json({ { "value", 20 } }));
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheLatestEvents) {
    Analytics::SetRecentLimit(3);
    for (int i = 0; i < 5; ++i) Analytics::LogEvent("e" + std::to_string(i));
    auto recent = Analytics::Recent();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent.front().name, "e2");
    EXPECT_EQ(recent.back().name, "e4");
}

TEST_F(AnalyticsTest, UserPropertiesAreKeptAndRecorded) {
    Analytics::SetUserProperty("player_id", "42");
    EXPECT_EQ(Analytics::UserProperty("player_id"), "42");
    ASSERT_EQ(Analytics::Recent().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Analytics::Recent()[0].params),
              nlohmann::json({ { "name", "player_id" }, { "value", "42" } }));
}

/*
 * Checks that analytics events reach both a file of JSON lines and a bounded list in memory.
 * LogEvent and SetUserProperty add events, and the tests read them back through Recent() or by
 * parsing the files. The remaining tests cover what a restarted engine forgets and how the file is
 * rotated at its size limit.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/services/Analytics.h"
#include "support/EngineTest.h"

using engine::Analytics;

class AnalyticsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Analytics::Clear();
        // One test lowers this limit to 3, so each test sets it again.
        Analytics::SetRecentLimit(200);
    }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesAndKeptInMemory) {
    // Parameters can be a map of texts or a JSON value. In a map "4" stays a text, while the 20
    // below stays a number.
    Analytics::LogEvent("BoostChange", std::map<std::string, std::string>{ { "NameBoost", "NMC" }, { "ValueAfter", "4" } });
    Analytics::LogEvent("earn_resource", nlohmann::json{ { "value", 20 } });
    // Read while the service is still running, so each line must already be on disk when LogEvent
    // returns.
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
    // Recent() gives the parameters as JSON text; parsing them keeps the check independent of
    // spacing and key order.
    EXPECT_EQ(nlohmann::json::parse(recent[1].params), nlohmann::json({ { "value", 20 } }));
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheLatestEvents) {
    // Five events against a limit of 3 drop e0 and e1, leaving e2 to e4 with the oldest first.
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
    // Setting a property also records one event, whose parameters are the property's name and
    // value.
    ASSERT_EQ(Analytics::Recent().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Analytics::Recent()[0].params),
              nlohmann::json({ { "name", "player_id" }, { "value", "42" } }));
}

// What one engine recorded is not read by the next: its counts start from its own events.
TEST_F(AnalyticsTest, AFreshEngineRemembersNoEventOrPropertyOfTheLast) {
    Analytics::LogEvent("EndLoadVersionDB");
    Analytics::SetUserProperty("player_id", "42");
    ASSERT_EQ(Analytics::Recent().size(), 2u);
    // Shutdown and Init run in the same process, so what is held in memory has to be cleared by
    // them and not by the process ending.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    EXPECT_TRUE(Analytics::Recent().empty());
    EXPECT_EQ(Analytics::UserProperty("player_id"), "");
}

// The file never grows past its limit: the full one moves aside (replacing the one before) and
// every line of both stays whole, the newest event in the current file.
TEST_F(AnalyticsTest, TheFileIsRotatedAtItsLimit) {
    Analytics::SetFileLimit(1000);
    for (int i = 0; i < 100; ++i) Analytics::LogEvent("event" + std::to_string(i), nlohmann::json{ { "n", i } });
    int lines = 0, last = -1;
    // The older file goes first, so the numbers should rise by one straight across the boundary
    // between the files.
    for (const std::string& path : { Analytics::OlderFilePath(), Analytics::FilePath() }) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), 1000u) << path;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line); ++lines) {
            // A line cut by the rotation would not parse, and the test would fail here.
            const int n = nlohmann::json::parse(line)["params"]["n"];
            // The first line found may carry any number, as earlier files have been replaced. From
            // there a gap or a repeat fails: after 80 only 81 will do.
            if (last >= 0) {
                EXPECT_EQ(n, last + 1) << "in " << path;
            }
            last = n;
        }
    }
    EXPECT_EQ(last, 99);
    // More than 10 lines shows that rotation keeps a useful tail; fewer than 40 of the 100 events
    // shows that old ones were dropped.
    EXPECT_GT(lines, 10);
    EXPECT_LT(lines, 40) << "two files of 1000 bytes hold the latest events only";
}

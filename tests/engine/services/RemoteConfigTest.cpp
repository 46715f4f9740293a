#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/services/AnalyticsPlatform.h"
#include "engine/services/RemoteConfig.h"
#include "support/EngineTest.h"

using engine::RemoteConfig;

namespace {

class RemoteConfigFile : public testsupport::EngineTest {
protected:
    // Fetches once and answers what the fetch reported, or nothing when it never answered.
    std::optional<bool> Fetch() {
        std::optional<bool> answer;
        RemoteConfig::FetchAndActivate([&answer](bool ok) { answer = ok; });
        RunUntil([&answer] { return answer.has_value(); }, 1.0);
        return answer;
    }
};

// A file nested far deeper than any setting is refused where it is read: the game starts on its
// defaults, with one line saying why, and a later good file is read again.
TEST_F(RemoteConfigFile, NestedTooDeepReadsAsTheDefaults) {
    {
        std::ofstream file(RemoteConfig::FilePath());
        file << "{\"OpenPiggy\": 1, \"deep\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
    }
    EXPECT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(RemoteConfig::GetString("OpenPiggy", "0"), "0");
    EXPECT_EQ(RemoteConfig::GetString("deep", "none"), "none");
    EXPECT_TRUE(Logged("nests deeper than"));

    // Brackets inside texts are no nesting.
    std::ofstream(RemoteConfig::FilePath()) << "{\"OpenPiggy\": 1, \"note\": \"" << std::string(500, '[') << "\", \"list\": [[1, 2]]}";
    EXPECT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(RemoteConfig::GetString("OpenPiggy", "0"), "1");
    EXPECT_EQ(RemoteConfig::GetString("list"), "[[1,2]]");
}

// The analytics platform's fetch reads the same file: it too takes nothing from a file nested too
// deep, and the start-up's two reads of it leave one line.
TEST_F(RemoteConfigFile, BothReadersOfADeepFileStartOnTheDefaultsWithOneLine) {
    {
        std::ofstream file(RemoteConfig::FilePath());
        file << "{\"OpenPiggy\": 1, \"deep\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
    }
    std::optional<engine::FetchOutcome> outcome;
    engine::AnalyticsPlatform::FetchAsync([&outcome](engine::FetchOutcome o) { outcome = o; });
    engine::AnalyticsPlatform::WaitForWorkers();
    EXPECT_EQ(outcome, std::optional<engine::FetchOutcome>(engine::FetchOutcome::Completed));
    engine::AnalyticsPlatform::ActivateAsync();
    EXPECT_EQ(engine::AnalyticsPlatform::GetValue("OpenPiggy"), std::nullopt);
    EXPECT_EQ(engine::AnalyticsPlatform::GetValue("deep"), std::nullopt);
    EXPECT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(RemoteConfig::GetString("OpenPiggy", "0"), "0");
    int lines = 0;
    for (const auto& line : engine::Log::Captured()) lines += line.text.find("remote_config.json") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace

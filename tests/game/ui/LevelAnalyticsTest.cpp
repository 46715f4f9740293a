// A level played to its end through taps leaves its events in the analytics file.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/services/Analytics.h"
#include "engine/core/Transform.h"
#include "level/flow/GameWin.h"
#include "level/flow/PauseGameControll.h"
#include "support/AnalyticsReady.h"
#include "support/LevelBot.h"

namespace {

// The set-up order matters: analytics start last, on the driver of the level test, once the
// tutorials are marked as passed.
class LevelAnalytics : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        testsupport::PassTutorials();
        testsupport::StartAnalytics(*driver);
    }

    // Every line of today's analytics file, as written.
    static std::vector<nlohmann::json> FileEvents() {
        // A missing file yields an empty list, since the first read fails. Each line has to be a
        // complete JSON document by itself; parse throws on a blank or cut-off line and the test
        // fails there.
        std::vector<nlohmann::json> out;
        std::ifstream in(engine::Analytics::FilePath());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Keeps the file's order, so the first element is the earliest event of that name. Only the
    // params object is returned, and an event that never occurred gives an empty list.
    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& all, const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : all)
            if (e["event"] == name) out.push_back(e["params"]);
        return out;
    }
};

TEST_F(LevelAnalytics, AWonLevelLogsItsCustomersItsCompletionAndItsEnd) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.finished && r.win) << AutoPlayer::ResultLine(r);
    ASSERT_TRUE(bot->FinishWin());

    // Read once, after the win has been tapped through, so all the checks below look at the same
    // snapshot.
    const auto all = FileEvents();
    const std::string label = "1010011";  // world 1, restaurant 01, level 001, tier 1
    const auto created = Named(all, "CusInit");
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created[0]["Level"], label);
    // The JSON comparison respects types: the restaurant is logged as the text "1", and a number 1
    // would not match. The win flag further down is the opposite case, a number.
    EXPECT_EQ(created[0]["Restaurant"], "1");
    const auto served = Named(all, "CusServeDone");
    // Every serve the bot counted must have exactly one event. Creation may exceed this, because a
    // customer can appear without being served, but never the other way round.
    EXPECT_EQ(static_cast<int>(served.size()), r.served);
    EXPECT_LE(served.size(), created.size());

    const auto levels = Named(all, "Level");
    // Exactly one, so a completion reported twice fails as surely as one not reported. The count
    // also relies on the file holding no other level's events.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["StateLevel"], "Completed");
    // This event carries the plain level number as text, while the end event below carries the
    // seven-digit label.
    EXPECT_EQ(levels[0]["Level"], "1");
    EXPECT_EQ(levels[0]["ModeLevel"], GameSetting::Mode_Level == 0 ? "ModeCus" : "ModeTimes");
    const auto progression = Named(all, "progression");
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(progression[0]["state"], "completed");

    const auto ends = Named(all, "Level_End");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["level"], label);
    EXPECT_EQ(ends[0]["win"], 1);
    EXPECT_EQ(ends[0]["max_coin"], r.coins);
    // Only the type is checked here, whereas the coins and the serves around it are compared with
    // the bot's own result.
    EXPECT_TRUE(ends[0]["max_cus"].is_number_integer());
    EXPECT_EQ(ends[0]["max_cus_serve"], r.served);

    const auto popups = Named(all, "ShowPopup");
    ASSERT_FALSE(popups.empty());
    // The first popup event of the whole file has to be the win, so a popup reported earlier in
    // the level would fail this.
    EXPECT_EQ(popups.front()["PopupName"], "GameWin");
    EXPECT_EQ(popups.front()["StatePopup"], "OPEN");
}

// The pause popup, opened and closed by taps, reports both.
TEST_F(LevelAnalytics, PausingAndGoingOnAreReported) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    ASSERT_TRUE(driver->Tap("Canvas/TopBar/BtnPause"));
    ASSERT_TRUE(RunUntil([] { return PauseGameControll::Instance() != nullptr; }, 5));
    RunFor(1.5);
    engine::Transform* go = PauseGameControll::Instance()->transform()->Find("BG/BtnContinue");
    ASSERT_NE(go, nullptr);
    // Tapped as an object rather than by a canvas path, because the button was looked up relative
    // to the popup.
    ASSERT_TRUE(driver->Tap(go->gameObject()));
    ASSERT_TRUE(RunUntil([] { return PauseGameControll::Instance() == nullptr; }, 5));
    std::vector<std::string> states;
    for (const auto& e : Named(FileEvents(), "ShowPopup"))
        if (e["PopupName"] == "GamePause") states.push_back(e["StatePopup"]);
    // Comparing the whole list checks order and number together: a second OPEN or a missing CLOSE
    // fails. Events of other popups were filtered out above.
    EXPECT_EQ(states, (std::vector<std::string>{"OPEN", "CLOSE"}));
}

}  // namespace

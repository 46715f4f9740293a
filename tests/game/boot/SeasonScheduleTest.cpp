// When a season runs and may be shown, on the settable clock, and how a configuration reply sets it.
#include <gtest/gtest.h>

#include "events/DownloadBundle.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "events/SeasonPassManager.h"
#include "online/APIResults.h"
#include "support/EngineTest.h"

namespace {

// Puts the clock at 10:00 on 26 December 2026 and unlocks level 15 of world 1, the lowest that
// shows a season, so that a test changes only the condition it is about.
class SeasonSchedule : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        GameData::OnSetLevelUnlock(1, 15);
        SetUtcNow("2026/12/26 10:00:00");
    }
    // Writes the times straight to the store and sets the flag by hand, going round ApplyConfig,
    // so only the window decides whether the button shows.
    void Season(const std::string& start, const std::string& end) {
        SeasonPassManager::SetTimeStart(start);
        SeasonPassManager::SetTime(end);
        SeasonPassManager::ShowSeasonPass = true;
    }
    // A reply that ApplyConfig accepts at the fixture's clock, as its season began six days
    // earlier. Bundle 0 stands for a season without art to download; tests change single fields
    // from here.
    SeasonPassConfig Config(int id, int bundle = 0) {
        SeasonPassConfig c;
        c.id = id;
        c.id_ssp = 2;
        c.id_bundle = bundle;
        c.time_from = "2026/12/20 00:00:00";
        c.time_to = "2027/01/20 00:00:00";
        c.flag_download = "v1";
        c.link_download = "http://127.0.0.1:1/seasonpass" + std::to_string(bundle) + ".zip";
        return c;
    }
    DataManager* data = nullptr;
};

struct WindowCase {
    const char* name;
    const char* start;
    const char* end;
    bool shown;
};
class SeasonWindow : public SeasonSchedule, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SeasonWindow, IsShownFromItsStartUntilItsEnd) {
    const WindowCase& c = GetParam();
    Season(c.start, c.end);
    EXPECT_EQ(SeasonPassManager::CanShowButton(), c.shown);
}

// The window includes its start and excludes its end: at 10:00:00 a season starting at that second
// shows and one ending at that second does not. An empty or malformed time hides the season. The
// names become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Times, SeasonWindow,
    ::testing::Values(WindowCase{"Running", "2026/12/25 10:00:00", "2026/12/27 10:00:00", true},
                      WindowCase{"StartsNow", "2026/12/26 10:00:00", "2026/12/27 10:00:00", true},
                      WindowCase{"StartsInASecond", "2026/12/26 10:00:01", "2026/12/27 10:00:00", false},
                      WindowCase{"EndsNow", "2026/12/25 10:00:00", "2026/12/26 10:00:00", false},
                      WindowCase{"Ended", "2026/12/20 10:00:00", "2026/12/25 10:00:00", false},
                      WindowCase{"NoStart", "", "2026/12/27 10:00:00", false},
                      WindowCase{"NoEnd", "2026/12/25 10:00:00", "", false},
                      WindowCase{"MalformedStart", "25/12/2026", "2026/12/27 10:00:00", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonSchedule, OpensAndClosesAsTheClockCrossesStartAndEnd) {
    Season("2026/12/26 10:00:10", "2026/12/26 10:00:30");
    EXPECT_FALSE(SeasonPassManager::CanShowButton());
    // The countdown runs to the end of the season even before its start, here 30 s although the
    // season opens in 10.
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), 30);
    RunFor(10.5);
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
    // 10.5 s have passed, so 19.5 s remain and 19 is reported.
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), 19);  // truncated toward zero
    RunFor(20);
    EXPECT_FALSE(SeasonPassManager::CanShowButton());
    // Half a second past the end, truncation may give 0 and not a negative number, so 0 has to be
    // accepted.
    EXPECT_LE(SeasonPassManager::GetTimeCountDown(), 0);
}

TEST_F(SeasonSchedule, NeedsWorldOneLevelFifteenAndThisRunsData) {
    Season("2026/12/25 10:00:00", "2026/12/27 10:00:00");
    GameData::OnSetLevelUnlock(1, 14);
    EXPECT_FALSE(SeasonPassManager::CanShowButton());
    GameData::OnSetLevelUnlock(1, 15);
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
    // Level and times are in order here, so the flag alone must be enough to hide the button.
    SeasonPassManager::ShowSeasonPass = false;
    EXPECT_FALSE(SeasonPassManager::CanShowButton());
}

TEST_F(SeasonSchedule, NoEndStoredGivesNoCountdown) {
    // The same -1 stands for an end that was never stored and, below, for one that cannot be read
    // as a time.
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), -1);
    SeasonPassManager::SetTime("never");
    EXPECT_EQ(SeasonPassManager::GetTimeCountDown(), -1);
}

TEST_F(SeasonSchedule, ANewSeasonEmptiesTheStoreAndTheSameSeasonKeepsIt) {
    SeasonPassManager::ApplyConfig(Config(7));
    ASSERT_EQ(SeasonPassManager::ID(), 7);
    data->GetDataModel()->dataSeasonPass.SetSSP_POINT(40);
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");

    data->SetTutorial("TUTORIAL_SSP", 1);  // the season's lesson was seen

    // The same id again, as when the configuration is fetched a second time: points and the lesson
    // seen must survive.
    SeasonPassManager::ApplyConfig(Config(7));
    EXPECT_EQ(data->GetDataModel()->dataSeasonPass.SSP_POINT(), 40);
    EXPECT_EQ(data->GetTutorial("TUTORIAL_SSP"), 1);

    SeasonPassManager::ApplyConfig(Config(8));
    EXPECT_EQ(SeasonPassManager::ID(), 8);
    EXPECT_EQ(data->GetTutorial("TUTORIAL_SSP"), 0) << "a new season teaches its screen again";
    EXPECT_EQ(data->GetDataModel()->dataSeasonPass.SSP_POINT(), 0);
    EXPECT_EQ(data->GetDataModel()->dataSeasonPass.SSP_PURCHASE(), "");
    EXPECT_EQ(SeasonPassManager::TimeStart(), "2026/12/20 00:00:00");
    EXPECT_EQ(SeasonPassManager::Time(), "2027/01/20 00:00:00");
    // The reply carries two numbers that must not be mixed up: id, here 8, tells one season from
    // the next and decides whether the store is emptied, while id_ssp, here 2, ends up in
    // IDSeasonPass.
    EXPECT_EQ(SeasonPassManager::IDSeasonPass(), 2);
    EXPECT_TRUE(SeasonPassManager::ShowSeasonPass);  // no bundle to wait for
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
}

// One reply that must be turned down. Each row departs from an acceptable reply in a single field,
// so a failure points to the check that let it through.
struct IgnoredCase {
    const char* name;
    int idSsp;
    const char* from;
    const char* version;
};
class IgnoredConfig : public SeasonSchedule, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredConfig, LeavesTheStoredSeasonAlone) {
    const IgnoredCase& c = GetParam();
    // Season 7 with 40 points is stored first, so that a reply wrongly accepted would show both in
    // the id and in the emptied points.
    SeasonPassManager::ApplyConfig(Config(7));
    data->GetDataModel()->dataSeasonPass.SetSSP_POINT(40);
    SeasonPassConfig next = Config(8);
    next.id_ssp = c.idSsp;
    next.time_from = c.from;
    next.version = c.version;
    SeasonPassManager::ApplyConfig(next);
    EXPECT_EQ(SeasonPassManager::ID(), 7);
    EXPECT_EQ(data->GetDataModel()->dataSeasonPass.SSP_POINT(), 40);
}

// The unwanted replies are one with -1 for its season, one starting six days after the clock, one
// whose start is no time, and one whose comma-separated version list does not name the running
// application.
INSTANTIATE_TEST_SUITE_P(Replies, IgnoredConfig,
                         ::testing::Values(IgnoredCase{"NoSeason", -1, "2026/12/20 00:00:00", ""},
                                           IgnoredCase{"NotStarted", 2, "2027/01/01 00:00:00", ""},
                                           IgnoredCase{"UnreadableStart", 2, "soon", ""},
                                           IgnoredCase{"OtherAppVersions", 2, "2026/12/20 00:00:00", "0.0.1,0.0.2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonSchedule, ASeasonWithAnArtBundleWaitsForItsDownload) {
    // The queue is static and may hold entries from an earlier test.
    DownloadBundle::dicNeedDown.clear();
    // Even after a season without a bundle was showing.
    SeasonPassManager::ApplyConfig(Config(7));
    ASSERT_TRUE(SeasonPassManager::ShowSeasonPass);
    SeasonPassManager::ApplyConfig(Config(9, 4));
    EXPECT_FALSE(SeasonPassManager::ShowSeasonPass);
    EXPECT_FALSE(SeasonPassManager::CanShowButton());
    // The count is asserted before the queue is indexed, because operator[] on a map inserts an
    // empty entry for a missing key. The key is the bundle's number, 4, not the season's, 9.
    ASSERT_EQ(DownloadBundle::dicNeedDown.count(4), 1u);
    EXPECT_EQ(DownloadBundle::dicNeedDown[4].Name, "seasonpass4");
    EXPECT_EQ(DownloadBundle::dicNeedDown[4].PreferenceKey, "SeasonPassDownload4");

    // Already on the device with the same flag: shown at once, nothing queued.
    DownloadBundle::dicNeedDown.clear();
    // The stored text equals the flag in Config, which marks the bundle as already downloaded. The
    // season is the same 9 as before, so ApplyConfig has to look at the bundle again even when the
    // id has not changed.
    engine::Prefs::SetString("SeasonPassDownload4", "v1");
    SeasonPassManager::ApplyConfig(Config(9, 4));
    EXPECT_TRUE(SeasonPassManager::ShowSeasonPass);
    EXPECT_TRUE(DownloadBundle::dicNeedDown.empty());
}

}  // namespace

// The feature screens that open over the map start their tutorials as they open: the watch-ads
// ladder, the daily-task chest and the season pass, each at its moment and once.
#include <ostream>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "support/MapSceneFixture.h"
#include "support/TutorialHole.h"
#include "tutorial/FeatureTutorialStarter.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TutorialManage.h"

namespace {

struct ScreenCase {
    const char* name;
    const char* popup;
    int seasonId;
    int tasksDone;
    TypeMoreTutorial expected;  // NONE: nothing starts
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenTutorial : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        savedTasks = GameSetting::LstDailyObj;
        savedSeason = GameSetting::idSSP;
    }
    void TearDown() override {
        GameSetting::LstDailyObj = savedTasks;
        GameSetting::idSSP = savedSeason;
        MapSceneFixture::TearDown();
    }
    MoreTutorialBase* Running() {
        UIMapHandle* map = UIMapHandle::Instance();
        return map && map->ObjectTut ? map->ObjectTut->GetComponent<MoreTutorialBase>() : nullptr;
    }
    std::vector<DailyTaskObj> savedTasks;
    int savedSeason = 1;
};

class ScreenStart : public ScreenTutorial, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenStart, OpeningTheScreenStartsItsTutorial) {
    const ScreenCase& c = GetParam();
    OpenMap(1);
    GameSetting::idSSP = c.seasonId;
    testsupport::SetDailyTasksDone(c.tasksDone);
    ASSERT_TRUE(PopupRegistry::Open(c.popup, *UIController::Instance()));
    Frame();
    MoreTutorialBase* tutorial = Running();
    if (c.expected == TypeMoreTutorial::NONE) {
        EXPECT_TRUE(tutorial == nullptr || !tutorial->running());
        return;
    }
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->running());
    EXPECT_EQ(tutorial->type, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenStart, ::testing::Values(
    ScreenCase{"WatchAds", "RewardAdsMap", 1, 0, TypeMoreTutorial::TutorialPopupAds},
    ScreenCase{"FirstSeason", "SSP", 1, 0, TypeMoreTutorial::TutorialSSP},
    ScreenCase{"LaterSeason", "SSP", 3, 0, TypeMoreTutorial::TutorialSSPNoel},
    ScreenCase{"TwoTasksDone", "DailyTask", 1, 2, TypeMoreTutorial::TutorialDailyTask},
    ScreenCase{"OneTaskDone", "DailyTask", 1, 1, TypeMoreTutorial::NONE}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The watch-ads ladder is recorded as its first step shows, so a player who closes the app in
// the middle of it does not see it again; three taps anywhere walk it to its end.
TEST_F(ScreenTutorial, WatchAdsRecordsAtOnceAndEndsAfterThreeTaps) {
    OpenMap(1);
    ASSERT_TRUE(PopupRegistry::Open("RewardAdsMap", *UIController::Instance()));
    TutorialManage* overlay = TutorialManage::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 2));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_POPUP_ADS"));
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 3)) << "step " << step;
        RunFor(0.6);
        // Each step rings one thing: its hole is round, not a lit square around the ring.
        TargetTutorial* mask = overlay->targetTutorial.get();
        ASSERT_NE(mask, nullptr);
        bool corners = false;
        for (const auto& edge : mask->roundEdges) corners = corners || (edge && edge->gameObject()->activeInHierarchy());
        EXPECT_TRUE(corners) << "step " << step << ": the hole's corners stay lit";
        EXPECT_TRUE(testsupport::HoleFaults(*overlay).empty()) << "step " << step;
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get())) << "step " << step;
    }
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
    ASSERT_NE(Running(), nullptr) << "the ladder's component stays on the host";
    EXPECT_FALSE(Running()->running());
}

// The season pass records its key only when its last step begins, so a player who leaves at the
// locked row sees it again.
TEST_F(ScreenTutorial, SeasonPassRecordsItsKeyAsItsLastStepBegins) {
    OpenMap(1);
    GameSetting::idSSP = 1;
    ASSERT_TRUE(PopupRegistry::Open("SSP", *UIController::Instance()));
    TutorialManage* overlay = TutorialManage::Instance();
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 3)) << "step " << step;
        RunFor(0.6);
        ASSERT_TRUE(driver->Tap(overlay->panelBlock.get())) << "step " << step;
    }
    ASSERT_TRUE(RunUntil([&] { return overlay->BlockAcceptsTap(); }, 3));
    MoreTutorialBase* tutorial = Running();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->step, 2);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_SSP"));
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(overlay->panelBlock.get()));
    ASSERT_TRUE(RunUntil([] { return GameSettingTutorial::HasTutorial("TUTORIAL_SSP"); }, 2)) << "recorded as the last step begins";
}

}  // namespace

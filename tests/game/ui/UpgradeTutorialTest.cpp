// The upgrade tutorials the level start screen starts: which one, and the walk from the start
// screen's button through the board to two bought upgrades and the closed board.
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "support/AnalyticsReady.h"
#include "map/LevelScreen.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"
#include "tutorial/FeatureTutorialStarter.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/UpgradeController.h"

namespace {

// One row of the start screen table. The reached level belongs to the named world, while both item
// levels and the coins are written to restaurant 1 even when the row names world 2.
struct UpgradeStartCase {
    const char* name;
    int world;
    int reached;
    int juiceLevel;
    int donutLevel;
    int coins;
    TypeMoreTutorial expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Failures then print the row's name instead of its raw bytes.
void PrintTo(const UpgradeStartCase& c, std::ostream* os) { *os << c.name; }

// Shared helpers for the lessons: they write and read restaurant 1's upgrade levels, and look up
// the mask and the running lesson afresh on each call, since both can appear and go while a test
// runs.
class UpgradeTutorial : public testsupport::MapSceneFixture {
protected:
    // Changes the level in a local copy and stores the whole record back, so the item's other
    // fields keep their values.
    void SetItem(int item, int level) {
        ModelUpgradeData record = data->GetDataRes(1).dataUpgrade.GetUpgradeData(item);
        record.lvl = level;
        data->GetDataRes(1).dataUpgrade.SetData(record);
    }
    // Restaurant 1's upgrade levels, all items together.
    int UpgradeLevels() {
        int sum = 0;
        // Summing lets a test notice a purchase without knowing which item the lesson picked. Only
        // ids 0 to 39 count.
        for (int item = 0; item < 40; ++item) sum += data->GetDataRes(1).dataUpgrade.GetUpgradeData(item).lvl;
        return sum;
    }
    // Null while there is no TutorialManage or it holds no mask. The pointer is borrowed, so ask
    // again after frames have run.
    TargetTutorial* Mask() { return TutorialManage::Instance() ? TutorialManage::Instance()->targetTutorial.get() : nullptr; }
    // True only when the mask takes taps and has at least one target, which is what makes
    // TapTargets().front() valid for callers.
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    // Skips lesson components that exist but are not running, and gives null when none is.
    MoreTutorialBase* Running() {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running()) return t;
        return nullptr;
    }
};

class UpgradeStart : public UpgradeTutorial, public ::testing::WithParamInterface<UpgradeStartCase> {};

TEST_P(UpgradeStart, StartScreenPicksTheUpgradeLesson) {
    const UpgradeStartCase& c = GetParam();
    // Progress and the selected world both come from the row. No map is opened: the choice is
    // asked for directly from the stored state.
    GameData::OnSetLevelUnlock(c.world, c.reached);
    GameSetting::IDWorldMap = c.world;
    SetItem(1, c.juiceLevel);
    SetItem(4, c.donutLevel);
    data->SetWorldmapCoins(1, c.coins);
    EXPECT_EQ(FeatureTutorialStarter::UpgradeKindForStartScreen(), c.expected);
}

// Neighbouring rows pin the edges: at level 8, 300 coins start the second lesson and 299 do not,
// and raising either item to level 2 rules it out. The first lesson starts with 0 coins. Row names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeStart, ::testing::Values(
    UpgradeStartCase{"FirstAtLevel5", 1, 5, 1, 1, 0, TypeMoreTutorial::TutorialUpgrade},
    UpgradeStartCase{"NotAtLevel6", 1, 6, 1, 1, 100000, TypeMoreTutorial::NONE},
    UpgradeStartCase{"SecondAtLevel8", 1, 8, 1, 1, 300, TypeMoreTutorial::Upgrade2},
    UpgradeStartCase{"SecondWaitsForCoinsOfBoth", 1, 8, 1, 1, 299, TypeMoreTutorial::NONE},
    UpgradeStartCase{"JuiceAlreadyUpgraded", 1, 8, 2, 1, 100000, TypeMoreTutorial::NONE},
    UpgradeStartCase{"DonutAlreadyUpgraded", 1, 8, 1, 2, 100000, TypeMoreTutorial::NONE},
    UpgradeStartCase{"OtherWorld", 2, 5, 1, 1, 100000, TypeMoreTutorial::NONE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTutorial, StartScreenLeadsThroughTwoPurchasesAndClosesTheBoard) {
    GameData::OnSetLevelUnlock(1, 5);
    // These count as done before the map opens, leaving the upgrade lesson to run.
    // TUTORIAL_UPGRADE stays out of the list because its recording is checked at step 3.
    for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_HEART"}) data->SetTutorial(flag, 1);
    data->SetWorldmapCoins(1, 100000);
    data->GetDataCurrency().SetGems(1000);
    OpenMap(1);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels->Button(5), nullptr);
    levels->Button(5)->ClickButton();
    // Waits for both the hole and the lesson, because the pointer taken next is used through the
    // rest of the walk.
    ASSERT_TRUE(RunUntil([&] { return HoleShown() && Running(); }, 5)) << "the hand is on the start screen's upgrade button";
    MoreTutorialBase* tutorial = Running();
    EXPECT_EQ(tutorial->type, TypeMoreTutorial::TutorialUpgrade);
    EXPECT_EQ(tutorial->step, 0);
    RunFor(0.2);
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_BTN_UPGRADE"));
    EXPECT_FALSE(LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy()) << "the start screen is hidden";
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() != nullptr; }, 3)) << "restaurant 1's board opens";

    // Card, information, buy, card, buy: every step but the information one takes its tap on the hole.
    int bought = UpgradeLevels();
    for (int step = 1; step <= 5; ++step) {
        // The step number alone is not enough: the tap must wait until that step's hole, or the
        // panel for step 2, accepts it.
        ASSERT_TRUE(RunUntil([&] { return tutorial->step == step && TutorialManage::Instance()->isTutorial &&
                                          (step == 2 ? TutorialManage::Instance()->BlockAcceptsTap() : HoleShown()); }, 5)) << "step " << step;
        RunFor(0.1);
        if (step == 2) {
            ASSERT_TRUE(driver->Tap(TutorialManage::Instance()->panelBlock.get()));
        } else {
            ASSERT_FALSE(TutorialManage::Instance()->StepTargetMissing()) << "step " << step << " finds its place";
            ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
        }
        if (step == 3 || step == 5) {
            EXPECT_GT(UpgradeLevels(), bought) << "step " << step << " buys an upgrade";
            // Moves the baseline so that step 5 needs a purchase of its own. With a total of 10 at
            // the start and 11 after step 3, step 5 must exceed 11; against the old baseline it
            // would pass on the first purchase alone.
            bought = UpgradeLevels();
        }
        if (step == 3) {
            EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_UPGRADE")) << "recorded at the first purchase";
        }
    }

    ASSERT_TRUE(RunUntil([&] { return tutorial->step == 6 && HoleShown(); }, 5)) << "the hand is on the close button";
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() == nullptr; }, 3)) << "the board closes";
    EXPECT_FALSE(TutorialManage::Instance()->isTutorial);
}

// Started by the board itself (here at level 6, without a start screen) the lesson skips its opening
// step as a step is skipped: tracked as step 0, then step 1.
TEST_F(UpgradeTutorial, StartedPastItsOpeningTracksTheSkippedStep) {
    GameData::OnSetLevelUnlock(1, 6);
    MarkMapTutorialsDone();
    OpenMap(1);
    testsupport::StartAnalytics(*driver);
    // Has to come after the map and analytics have started and before InitStep, so that only
    // events from the lesson's own start are collected.
    engine::Analytics::Clear();
    UIMapHandle::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialUpgrade);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->step, 1);
    std::vector<std::string> steps;
    for (const engine::AnalyticsEvent& e : engine::Analytics::Recent()) {
        // Parameters arrive as JSON text and are parsed before the name is checked, so an event
        // with malformed text throws here. The step id is read as a string; a number would throw
        // too.
        const nlohmann::json params = nlohmann::json::parse(e.params);
        if (e.name == "tutorial" && params.value("step_name", "") == "TutorialUpgrade") steps.push_back(params.value("step_id", ""));
    }
    // Comparing the whole list also catches a wrong order or a step tracked twice.
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "1"}));
}

// Upgrade2 started by hand on level 8's start screen (the screen starts it only while both items
// are at their first level), with its hand on the start screen's upgrade button.
class SecondUpgradeTutorial : public UpgradeTutorial {
protected:
    // Returns the running lesson with its hole ready to tap, or null as soon as a stage fails, so
    // callers must assert on the result first. Item levels are set before the map opens.
    MoreTutorialBase* Start(int juiceLevel, int donutLevel) {
        GameData::OnSetLevelUnlock(1, 8);
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_HEART", "TUTORIAL_UPGRADE"})
            data->SetTutorial(flag, 1);
        SetItem(1, juiceLevel);
        SetItem(4, donutLevel);
        data->SetWorldmapCoins(1, 100000);
        OpenMap(1);
        ManageLevel* levels = ManageLevel::Instance();
        if (!levels || !levels->Button(8)) return nullptr;
        levels->Button(8)->ClickButton();
        // The start screen must be active before the lesson is added, since the first hand points
        // at a button on it.
        if (!RunUntil([] { return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy(); }, 5)) return nullptr;
        UIMapHandle::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::Upgrade2);
        MoreTutorialBase* tutorial = Running();
        if (!tutorial || !RunUntil([&] { return HoleShown(); }, 5)) return nullptr;
        RunFor(0.6);
        return tutorial;
    }
    // Reads a single item, so a test can tell which of the two was bought.
    int Level(int item) { return data->GetItemUpgradeData(1, item); }
    bool TapHole() { return HoleShown() && driver->Tap(Mask()->TapTargets().front()); }
    // Pass onPanel for the information steps, 2 and 5, which are tapped on the panel; the others
    // wait for the hole. The result is taken before the extra run, which happens after a timeout
    // as well.
    bool WaitStep(MoreTutorialBase* tutorial, int step, bool onPanel) {
        const bool shown = RunUntil([&] {
            return tutorial->step == step && (onPanel ? TutorialManage::Instance()->BlockAcceptsTap() : HoleShown());
        }, 5);
        RunFor(0.6);
        return shown;
    }
};

// A fully upgraded juice machine: the opening goes straight to the donut's information, and the
// purchase there is the donut's.
TEST_F(SecondUpgradeTutorial, FullJuiceMachineGoesStraightToTheDonut) {
    // Juice at 3 and donut at 1 give the path 0, 5, 6, without steps 1 to 4.
    MoreTutorialBase* tutorial = Start(3, 1);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(WaitStep(tutorial, 5, true)) << "step 0 leads to step 5";
    ASSERT_FALSE(TutorialManage::Instance()->StepTargetMissing()) << "the information it points at is open";
    ASSERT_TRUE(driver->Tap(TutorialManage::Instance()->panelBlock.get()));
    ASSERT_TRUE(WaitStep(tutorial, 6, false));
    ASSERT_TRUE(TapHole());
    // The juice level must stay at 3, so the purchase cannot have gone to the wrong item.
    EXPECT_EQ(Level(1), 3);
    EXPECT_GT(Level(4), 1) << "the donut is bought";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_UPGRADE2"));
    RunFor(0.2);
    EXPECT_EQ(Running(), nullptr);
}

// A donut already at its last level: the lesson ends with the juice machine's purchase.
TEST_F(SecondUpgradeTutorial, FullDonutEndsAfterTheJuiceMachinePurchase) {
    // Juice at 1 and donut at 3 give the path 0, 1, 2, 3, and then the end.
    MoreTutorialBase* tutorial = Start(1, 3);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(WaitStep(tutorial, 1, false));
    ASSERT_TRUE(TapHole());
    ASSERT_TRUE(WaitStep(tutorial, 2, true));
    ASSERT_TRUE(driver->Tap(TutorialManage::Instance()->panelBlock.get()));
    ASSERT_TRUE(WaitStep(tutorial, 3, false));
    ASSERT_TRUE(TapHole());
    EXPECT_EQ(Level(1), 2) << "the juice machine is bought";
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_UPGRADE2"));
    // Leaves time for a further step to appear, so that finding no running lesson and no panel
    // afterwards means something.
    RunFor(1.5);
    EXPECT_EQ(Running(), nullptr) << "no step 4 follows";
    EXPECT_FALSE(TutorialManage::Instance()->BlockShown());
}

}  // namespace

// The upgrade tutorials the level start screen starts: which one, and the walk from the start
// screen's button through the board to two bought upgrades and the closed board.
#include <ostream>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "map/LevelScreen.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"
#include "tutorial/FeatureTutorialStarter.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/UpgradeController.h"

namespace {

// `reached` is the unlocked level stored for `world`. The juice and donut levels go to items 1 and
// 4 of restaurant 1 whatever `world` says, so the case for world 2 differs from the first one only
// in its world.
struct UpgradeStartCase {
    const char* name;
    int world;
    int reached;
    int juiceLevel;
    int donutLevel;
    TypeMoreTutorial expected;
};

void PrintTo(const UpgradeStartCase& c, std::ostream* os) { *os << c.name; }

class UpgradeTutorial : public testsupport::MapSceneFixture {
protected:
    // Changes the level in the item's existing record and hands the record back through SetData,
    // so its other fields stay as they were.
    void SetItem(int item, int level) {
        ModelUpgradeData& record = data->GetDataRes(1).dataUpgrade.GetUpgradeData(item);
        record.lvl = level;
        data->GetDataRes(1).dataUpgrade.SetData(record);
    }
    // Restaurant 1's upgrade levels, all items together.
    int UpgradeLevels() {
        // Items 0 to 39 are added up, so a purchase shows as a larger sum whichever item the
        // lesson picked.
        int sum = 0;
        for (int item = 0; item < 40; ++item) sum += data->GetDataRes(1).dataUpgrade.GetUpgradeData(item).lvl;
        return sum;
    }
    // Null until the tutorial manager exists, so it can be polled while the map is still opening.
    TargetTutorial* Mask() { return TutorialManage::Instance() ? TutorialManage::Instance()->targetTutorial.get() : nullptr; }
    // True only when there is a mask, it takes taps and it has at least one target. Code that
    // calls TapTargets().front() waits for this first, because front() on an empty list is
    // undefined.
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    // Several tutorial components may exist in the scene; this returns the first that is running,
    // or null.
    MoreTutorialBase* Running() {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running()) return t;
        return nullptr;
    }
};

class UpgradeStart : public UpgradeTutorial, public ::testing::WithParamInterface<UpgradeStartCase> {};

// The choice depends on the world, the level reached and the two item levels, so each is set
// before the call. Reaching level 8 with both items at 1 gives Upgrade2, while either item at 2
// gives NONE.
TEST_P(UpgradeStart, StartScreenPicksTheUpgradeLesson) {
    const UpgradeStartCase& c = GetParam();
    GameData::OnSetLevelUnlock(c.world, c.reached);
    GameSetting::IDWorldMap = c.world;
    SetItem(1, c.juiceLevel);
    SetItem(4, c.donutLevel);
    EXPECT_EQ(FeatureTutorialStarter::UpgradeKindForStartScreen(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeStart, ::testing::Values(
    UpgradeStartCase{"FirstAtLevel5", 1, 5, 1, 1, TypeMoreTutorial::TutorialUpgrade},
    UpgradeStartCase{"NotAtLevel6", 1, 6, 1, 1, TypeMoreTutorial::NONE},
    UpgradeStartCase{"SecondAtLevel8", 1, 8, 1, 1, TypeMoreTutorial::Upgrade2},
    UpgradeStartCase{"JuiceAlreadyUpgraded", 1, 8, 2, 1, TypeMoreTutorial::NONE},
    UpgradeStartCase{"DonutAlreadyUpgraded", 1, 8, 1, 2, TypeMoreTutorial::NONE},
    UpgradeStartCase{"OtherWorld", 2, 5, 1, 1, TypeMoreTutorial::NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// One walk through the whole lesson. Step 0 is the start screen's button, steps 1 to 5 are on the
// board and step 6 is its close button. Each tap waits for the state it needs, as the screens take
// time to open and move.
TEST_F(UpgradeTutorial, StartScreenLeadsThroughTwoPurchasesAndClosesTheBoard) {
    GameData::OnSetLevelUnlock(1, 5);
    // These flags are recorded before the map opens, so the lessons keyed to them already count as
    // done when the start screen looks for one to run.
    for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_HEART"}) data->SetTutorial(flag, 1);
    // Both currencies are filled up front because steps 3 and 5 make real purchases, which the
    // sums of upgrade levels below depend on.
    data->SetWorldmapCoins(1, 100000);
    data->GetDataCurrency().SetGems(1000);
    OpenMap(1);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(levels->Button(5), nullptr);
    levels->Button(5)->ClickButton();
    ASSERT_TRUE(RunUntil([&] { return HoleShown() && Running(); }, 5)) << "the hand is on the start screen's upgrade button";
    // The pointer is kept for the whole walk: the same tutorial object carries its step count from
    // the start screen to the board.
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
        // The step number alone is not enough, since it can change before the screen is ready for
        // a tap. Step 2 waits for the full-screen block to take taps, the others for the hole in
        // the mask.
        ASSERT_TRUE(RunUntil([&] { return tutorial->step == step && TutorialManage::Instance()->isTutorial &&
                                          (step == 2 ? TutorialManage::Instance()->BlockAcceptsTap() : HoleShown()); }, 5)) << "step " << step;
        RunFor(0.1);
        if (step == 2) {
            ASSERT_TRUE(driver->Tap(TutorialManage::Instance()->panelBlock.get()));
        } else {
            // Checked before the tap so that a step whose target was not found fails here with its
            // number.
            ASSERT_FALSE(TutorialManage::Instance()->StepTargetMissing()) << "step " << step << " finds its place";
            ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
        }
        if (step == 3 || step == 5) {
            EXPECT_GT(UpgradeLevels(), bought) << "step " << step << " buys an upgrade";
            // The baseline moves up after each purchase. Otherwise step 5 would pass on the
            // strength of what step 3 bought.
            bought = UpgradeLevels();
        }
        // The flag is due at step 3, with the second purchase still to come, so a player who
        // leaves after the first one has the lesson recorded.
        if (step == 3) {
            EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_UPGRADE")) << "recorded at the first purchase";
        }
    }

    // Step 6 stands outside the loop because its tap ends the lesson: the board goes away and
    // isTutorial falls back to false.
    ASSERT_TRUE(RunUntil([&] { return tutorial->step == 6 && HoleShown(); }, 5)) << "the hand is on the close button";
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() == nullptr; }, 3)) << "the board closes";
    EXPECT_FALSE(TutorialManage::Instance()->isTutorial);
}

}  // namespace

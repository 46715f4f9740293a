// Where the tutorial's bubble and hand stand: beside the button the step asks for, never over it,
// the hand's fingertip on the button's edge; and both leave with their step or with its screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/state/GameSettingTutorial.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/DragSelectLevel.h"
#include "support/MapSceneFixture.h"
#include "support/WidgetLayout.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/UpgradeController.h"

namespace {

// A null pointer, a destroyed object and one switched off through a parent count as not shown, so
// callers can pass the result of get() unchecked.
bool Shown(const engine::GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

class TutorialPlacement : public testsupport::MapSceneFixture {
protected:
    TutorialManage* Overlay() { return TutorialManage::Instance(); }
    // Null while there is no overlay, which lets HoleShown be polled before the tutorial has
    // started.
    TargetTutorial* Mask() { return Overlay() ? Overlay()->targetTutorial.get() : nullptr; }
    // The target list must be non-empty as well, so once a wait on this has succeeded the tests
    // can take TapTargets().front().
    bool HoleShown() { return Mask() && Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    // Needs an existing overlay, as BubbleShown does: both go through Overlay() unchecked, unlike
    // Mask().
    PositionTarget* Hand() { return Overlay()->positionTargets[TutorialManage::Hand].get(); }
    // Null when no tutorial runs, so wait conditions test it before reading type or step.
    MoreTutorialBase* Running() {
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            if (t->running()) return t;
        return nullptr;
    }
    bool HandShown() {
        PositionTarget* hand = Hand();
        return hand && Shown(hand->panel.get());
    }
    bool BubbleShown() {
        ConversationTutorial* bubble = Overlay()->conversationTutorial.get();
        return bubble && Shown(bubble->panel.get());
    }

    // The step's target is `expected`; the bubble, its character and the hand stay off it, the hand's
    // fingertip is on its upper or lower edge, the bubble stays off the hand and on screen.
    void ExpectBeside(engine::GameObject* expected, const std::string& step) {
        // An ASSERT that fails in this helper leaves the helper alone; the calling test goes on
        // with its next line. The step text is there to tell which call failed.
        PositionTarget* hand = Hand();
        ASSERT_NE(expected, nullptr) << step;
        ASSERT_TRUE(hand && hand->found && hand->targetObject.get() == expected) << step << ": the hand is on its button";
        ASSERT_TRUE(HandShown()) << step;
        ASSERT_TRUE(BubbleShown()) << step;
        const engine::Rect target = expected->rectTransform()->WorldRect();
        const engine::Rect picture = hand->panel->rectTransform()->WorldRect();
        const engine::Rect screen = Overlay()->parent->rectTransform()->WorldRect();
        EXPECT_FALSE(testsupport::Overlap(picture, target))
            << step << ": hand " << testsupport::Describe(picture) << " over " << testsupport::Describe(target);
        // GroupFocus marks the fingertip, while the panel's rectangle is the hand's whole picture;
        // the two are checked separately because the picture must miss the button and the tip must
        // meet its edge.
        const engine::Vec3 tip = hand->GroupFocus->position();
        // Distance to the nearer horizontal edge. For a button from y 100 to 180 the limit below
        // is 0.05 * 80 + 6 = 10: a tip at 188 is 8 away and passes, one at the middle, 140, is 40
        // away and fails.
        const float fromEdge = std::min(std::abs(tip.y - target.y), std::abs(tip.y - target.yMax()));
        EXPECT_LE(fromEdge, 0.05f * target.height + 6.f) << step << ": fingertip " << tip.y << " off the edges of "
                                                          << testsupport::Describe(target);
        EXPECT_TRUE(tip.x >= target.x && tip.x <= target.xMax()) << step;
        // Each image is measured by its own rectangle, so the character is held to the same rules
        // as the bubble, and a failure names the image at fault.
        for (engine::Image* image : Overlay()->conversationTutorial->panel->GetComponentsInChildren<engine::Image>()) {
            const engine::Rect drawn = image->gameObject()->rectTransform()->WorldRect();
            EXPECT_FALSE(testsupport::Overlap(drawn, target))
                << step << ": " << image->gameObject()->name() << " " << testsupport::Describe(drawn) << " over the button "
                << testsupport::Describe(target);
            EXPECT_FALSE(testsupport::Overlap(drawn, picture)) << step << ": " << image->gameObject()->name() << " over the hand";
            // Height alone is checked against the overlay's parent, with one unit of slack for
            // rounding.
            EXPECT_TRUE(drawn.y >= screen.y - 1 && drawn.yMax() <= screen.yMax() + 1) << step << ": bubble off screen";
        }
    }
};

TEST_F(TutorialPlacement, NextLevelAndPlayStepsStandBesideTheirButtonsAndLeaveWithTheirStep) {
    // The progress and flags are stored before OpenMap, so the map already finds them when it
    // decides which tutorial to run.
    GameData::OnSetLevelUnlock(1, 2);
    data->GetDataWorld(1).SetKeyUnlock(3);
    data->SetTutorial("TUTORIAL_MINIGAME", 1);
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return Running() && Running()->type == TypeMoreTutorial::TutorialLevel2 && HoleShown(); }, 10));
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ExpectBeside(levels->Button(2)->gameObject(), "next level");
    // Its place gone for a moment, the step waits off screen and comes back with it.
    engine::GameObject* button = levels->Button(2)->gameObject();
    // Hiding the button does not end the step, so this separates a missing target from a finished
    // step.
    button->SetActive(false);
    Frame();
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(BubbleShown());
    button->SetActive(true);
    // The hole is waited for along with the hand and bubble, because the tap further down goes
    // through it.
    ASSERT_TRUE(RunUntil([&] { return HandShown() && BubbleShown() && HoleShown(); }, 2));
    ExpectBeside(button, "next level, back");

    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    ASSERT_TRUE(RunUntil([&] { return Running() && Running()->step == 1 && HoleShown(); }, 5));
    ASSERT_TRUE(LevelScreen::instance);
    // The play button is looked up through the tutorial's own target table, so the check follows
    // whatever object the step resolves to.
    ExpectBeside(PositionTarget::TargetObject(PosTarget::ButtonPlay), "play");

    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    // A single frame is run, so a hand that lingered until the scene change would be caught.
    Frame();
    EXPECT_FALSE(HandShown()) << "the hand leaves with its step, before the loading fade";
    EXPECT_FALSE(BubbleShown());
}

// The upgrade lesson's buy step, and the hand that must not outlive the start screen it points into.
TEST_F(TutorialPlacement, UpgradeStepsStandBesideTheirButtonsAndTheHandLeavesWithItsScreen) {
    GameData::OnSetLevelUnlock(1, 5);
    // These flags mark other lessons as done before the map opens, leaving the upgrade lesson to
    // be the one that runs.
    for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_MINIGAME", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_HEART"}) data->SetTutorial(flag, 1);
    data->SetWorldmapCoins(1, 100000);
    OpenMap(1);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    levels->Button(5)->ClickButton();
    ASSERT_TRUE(RunUntil([&] { return HoleShown() && Running(); }, 5));
    ASSERT_TRUE(LevelScreen::instance);
    ExpectBeside(PositionTarget::TargetObject(PosTarget::ButtonUpgradeLS), "upgrade button");

    // Kept for the loop below, which follows the step count of this one tutorial instead of asking
    // for the running one again.
    MoreTutorialBase* tutorial = Running();
    ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() != nullptr; }, 3));
    for (int step = 1; step <= 3; ++step) {
        // Step 2 is passed by a tap on the blocking panel and has no hole to wait for; steps 1 and
        // 3 wait for the hole.
        ASSERT_TRUE(RunUntil([&] { return tutorial->step == step && Overlay()->isTutorial &&
                                          (step == 2 ? Overlay()->BlockAcceptsTap() : HoleShown()); }, 5)) << "step " << step;
        RunFor(0.1);
        // Leaves before tapping, so the buy step is still showing when its placement is checked.
        if (step == 3) break;
        if (step == 2) ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
        else ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    }
    ExpectBeside(PositionTarget::TargetObject(PosTarget::ClickUpgrade), "buy the upgrade");

    // The board closes under the step: the hand and the bubble go with it.
    engine::DestroyImmediate(UpgradeController::Instance()->gameObject());
    Frame();
    EXPECT_FALSE(HandShown()) << "no hand over what replaced the board";
    EXPECT_FALSE(BubbleShown());
    // HandShown looks at the panel alone, so the fingertip's object is checked by itself.
    EXPECT_FALSE(Shown(Hand()->GroupFocus->gameObject()));
}

}  // namespace

/*
 * Checks when a pointing hand appears or hides in answer to dispatched events. The fixture ties a
 * HandController to a hidden child object; a test sets the player's level, sends ShowHand with a
 * delay, lets time pass and reads the hand's active flag. The level, a running tutorial, a global
 * switch and the component's own enabled state decide the outcome.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "effects/HandController.h"
#include "tutorial/TutorialManage.h"
#include "game/data/store/StoreFixture.h"

namespace {

// A popup with its hand, for a player at a given level of the first world.
class PointingHand : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        // This switch is static and outlives a test. One test turns it off, so it is set again
        // before each.
        GameSetting::ShowHandButton = true;
        popup = Object("Popup");
        hand = Object("Hand", popup);
        hand->SetActive(false);
        controller = popup->AddComponent<HandController>();
        controller->panel = engine::Handle<engine::GameObject>(hand);
    }
    void AtLevel(int level) {
        GameData::OnSetLevelUnlock(1, level);
        // Reads the level back, so a failed write shows up here and not as a puzzling result
        // later.
        ASSERT_EQ(GameData::OnGetLevel(1), level);
    }
    void Send(float delay) { EventDispatcher::Instance().Dispatch<EventName::ShowHand>(delay); }

    engine::GameObject* popup = nullptr;
    engine::GameObject* hand = nullptr;
    HandController* controller = nullptr;
};

struct LevelCase {
    int level;
    bool shown;
};
class HandByLevel : public PointingHand, public ::testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(HandByLevel, ShowsAfterItsDelayOnlyBelowLevelSeven) {
    AtLevel(GetParam().level);
    hand->SetActive(true);  // a hand left showing is hidden for a player past the first levels
    Send(1.f);
    if (!GetParam().shown) {
        EXPECT_FALSE(hand->activeSelf());
        // Two seconds is well past the one-second delay, so a show that was merely postponed would
        // be caught.
        RunFor(2);
        EXPECT_FALSE(hand->activeSelf());
        return;
    }
    // The hand was switched on above to test hiding. It goes off again so that just the delayed
    // show can turn it on, and the checks at 0.9 s and 1.1 s bracket the delay of 1 s.
    hand->SetActive(false);
    RunFor(0.9);
    EXPECT_FALSE(hand->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(hand->activeSelf());
}

// Levels 6 and 7 sit on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Levels, HandByLevel,
                         ::testing::Values(LevelCase{1, true}, LevelCase{6, true}, LevelCase{7, false}, LevelCase{20, false}));

TEST_F(PointingHand, ATutorialHidesTheHandAndHoldsBackAPendingShow) {
    AtLevel(2);
    auto* tutorial = Make<TutorialManage>("TutorialManage");
    // This show is already pending when the tutorial starts, and it is the one that comes through
    // at the end.
    Send(0.5f);
    tutorial->isTutorial = true;
    hand->SetActive(true);
    Send(0.5f);  // while the tutorial runs: hidden, nothing new
    EXPECT_FALSE(hand->activeSelf());
    RunFor(2);
    EXPECT_FALSE(hand->activeSelf());
    // The delay ran out long ago, so the held show needs no further wait once the flag clears.
    tutorial->isTutorial = false;
    Frame();
    Frame();
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(PointingHand, WithTheDatabaseSwitchOffTheDelayedShowHidesIt) {
    AtLevel(2);
    GameSetting::ShowHandButton = false;
    Send(0.5f);
    // Switched on by hand so that the delayed event has something to hide.
    hand->SetActive(true);
    RunFor(0.6);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(PointingHand, DestroyHandHidesButAPendingShowStillComes) {
    AtLevel(2);
    Send(1.f);
    RunFor(0.5);
    hand->SetActive(true);
    EventDispatcher::Instance().Dispatch<EventName::DestroyHand>();
    EXPECT_FALSE(hand->activeSelf());
    // Brings the total to 1.1 s, just past the delay of the first event.
    RunFor(0.6);
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(PointingHand, DisablingTheComponentHidesTheHandAndDropsItsShows) {
    AtLevel(2);
    Send(0.5f);
    hand->SetActive(true);
    popup->SetActive(false);
    EXPECT_FALSE(hand->activeSelf());
    popup->SetActive(true);
    // Longer than the 0.5 s delay: enabling the component again does not revive a show that was
    // pending.
    RunFor(1);
    EXPECT_FALSE(hand->activeSelf());
}

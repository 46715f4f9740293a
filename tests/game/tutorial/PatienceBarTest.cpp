/*
 * Checks how a customer's patience bar falls, changes mood, refills and finally sends the customer
 * away. The tests seat a customer, bring the patience to a chosen fraction, and compare the bar's
 * sprite and like with the customer's mood flags and the skeleton's animation. Sprite and flags
 * change with the countdown while the animation follows later, so tests that read the animation
 * run extra time first.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "level/play/CustomerObject.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/CustomerFixture.h"

namespace {

class PatienceBar : public testsupport::CustomerFixture {
protected:
    // Goes through the customer's bubble, so the customer must have been seated successfully.
    HeartTimeLest* Bar(CustomerObject* c) { return c->StatusObj->TimeLest.get(); }
    std::string Anim(CustomerObject* c) { return c->ObjSkeleton->animationName(); }
};

// Falling through a half and a quarter turns the bar yellow, then red, and takes the like away;
// the skeleton follows on the next frame.
struct MoodCase {
    // The two fractions are applied one after the other, so a row can start in one band and end in
    // another. The row from 0.6 to 0.1 skips yellow and must still end red and angry.
    float from, to;
    const char* sprite;
    bool sad, angry;
    const char* anim;
};
class PatienceMoods : public PatienceBar, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(PatienceMoods, ThresholdsSetSpriteMoodAndLike) {
    const MoodCase& m = GetParam();
    // Set before seating; the check below confirms that the bar then starts with one like to lose.
    GameSetting::Type_Level = 3;
    CustomerObject* c = Seated(1);
    ASSERT_NE(c, nullptr);
    HeartTimeLest* bar = Bar(c);
    EXPECT_FLOAT_EQ(bar->times, 20.f);
    EXPECT_EQ(bar->MaxLike, 1);
    PatienceTo(c, m.from);
    PatienceTo(c, m.to);
    Frame();
    EXPECT_EQ(bar->TimeBar->sprite(), m.sprite);
    EXPECT_EQ(c->isSad, m.sad);
    EXPECT_EQ(c->isAngry, m.angry);
    EXPECT_EQ(Anim(c), m.anim);
    // No row is both sad and angry, and either mood costs the same single like.
    const bool lost = m.sad || m.angry;
    EXPECT_EQ(bar->MaxLike, lost ? 0 : 1);
    EXPECT_EQ(bar->imgLike->gameObject()->activeSelf(), !lost);
    // Yellow and red bars use plain white, while the green bar has a color of its own, checked in
    // the serving test below.
    if (lost) {
        EXPECT_EQ(bar->TimeBar->color(), engine::Color::White());
    }
    EXPECT_EQ(bar->blinking(), m.angry);
}

INSTANTIATE_TEST_SUITE_P(Fractions, PatienceMoods,
                         ::testing::Values(MoodCase{0.9f, 0.6f, "Gameplay/bar_green", false, false, "order"},
                                           MoodCase{0.6f, 0.3f, "Gameplay/bar_yellow", true, false, "sad"},
                                           MoodCase{0.3f, 0.2f, "Gameplay/bar_red", false, true, "angry"},
                                           MoodCase{0.6f, 0.1f, "Gameplay/bar_red", false, true, "angry"}));

// A bar whose mood no longer fits its fill acts on the very next countdown frame: back to green
// above a half, yellow again between a quarter and a half, and sent away hungry at zero while
// already angry.
struct MoodChange {
    float from, to;
    const char* sprite;
    bool sad, angry, leaves;
};
class PatienceMoodChanges : public PatienceBar, public ::testing::WithParamInterface<MoodChange> {};

// Unlike the test above, no extra frame runs after the second change: sprite, flags and target
// must already be right when PatienceTo returns. The animation is not compared here because it
// comes later.
TEST_P(PatienceMoodChanges, TheNextFrameActsOnANewBand) {
    const MoodChange& m = GetParam();
    CustomerObject* c = Seated(1);
    ASSERT_NE(c, nullptr);
    HeartTimeLest* bar = Bar(c);
    PatienceTo(c, m.from);
    PatienceTo(c, m.to);
    EXPECT_EQ(bar->TimeBar->sprite(), m.sprite);
    EXPECT_EQ(c->isSad, m.sad);
    EXPECT_EQ(c->isAngry, m.angry);
    EXPECT_EQ(c->MoveTarget == Target::DONTSERVE, m.leaves);
}

// The row from 0.1 to 0.3 has to clear the anger as well as set the sadness. The row from 0.3 to
// 0.4 stays inside one band and changes nothing. The last row ends just below zero, which keeps
// the red bar but makes the customer leave.
INSTANTIATE_TEST_SUITE_P(Bands, PatienceMoodChanges,
                         ::testing::Values(MoodChange{0.3f, 0.7f, "Gameplay/bar_green", false, false, false},
                                           MoodChange{0.1f, 0.7f, "Gameplay/bar_green", false, false, false},
                                           MoodChange{0.1f, 0.3f, "Gameplay/bar_yellow", true, false, false},
                                           MoodChange{0.3f, 0.4f, "Gameplay/bar_yellow", true, false, false},
                                           MoodChange{0.1f, -0.01f, "Gameplay/bar_red", false, true, true}));

TEST_F(PatienceBar, ServingGivesTimeBackCappedAndTurnsGreenAgain) {
    GameSetting::Type_Level = 3;
    CustomerObject* c = Seated(1);
    HeartTimeLest* bar = Bar(c);
    PatienceTo(c, 0.3f);
    ASSERT_TRUE(c->isSad);
    // At 0.3 of a 20 s wait about 6 s are left, so adding 100 s would give 106; the cap leaves 20
    // and a fill of exactly 1.
    bar->AddTimes(100.f);
    EXPECT_FLOAT_EQ(bar->timeTemp, bar->times);
    EXPECT_FLOAT_EQ(bar->_fillAmount, 1.f);
    EXPECT_EQ(bar->TimeBar->sprite(), "Gameplay/bar_green");
    EXPECT_EQ(bar->TimeBar->color(), engine::Color::FromBytes(107, 234, 109));
    EXPECT_FALSE(c->isSad);
    EXPECT_EQ(bar->MaxLike, 1);
    // The mood animation after a serve waits a second.
    RunFor(0.5);
    // Half a second after the serve the flags are already calm but the skeleton still plays the
    // old mood. The next 0.6 s brings the total to 1.1 s, just past the wait.
    EXPECT_EQ(Anim(c), "sad");
    RunFor(0.6);
    EXPECT_EQ(Anim(c), "idle");
}

TEST_F(PatienceBar, RefillsNeverExceedTheFullPatienceAndAnEmptyBarGetsNothing) {
    CustomerObject* c = Seated(1);
    HeartTimeLest* bar = Bar(c);
    PatienceTo(c, 0.4f);
    bar->AddTimesBoost(500.f);
    EXPECT_FLOAT_EQ(bar->timeTemp, bar->times);

    // Both fields are set by hand to describe the same empty bar: -1 s of 20 s is a fill of -0.05.
    // Serving must not revive a customer who has already run out.
    bar->timeTemp = -1.f;
    bar->_fillAmount = -0.05f;
    bar->AddTimes(5.f);
    EXPECT_FLOAT_EQ(bar->timeTemp, -1.f);
}

TEST_F(PatienceBar, CupcakeRefillEndsAtAFreshFullPatience) {
    CustomerObject* c = Seated(1);
    HeartTimeLest* bar = Bar(c);
    PatienceTo(c, 0.2f);
    // Changed after seating, so the bar still holds its old 20 s wait and takes over the 30 s only
    // when the cupcake ends.
    GameSetting::TIME_CUS = 30.f;
    bar->isCupcakeAnimationRunning = true;
    bar->AddTimesBoost10();
    RunFor(0.5);
    EXPECT_GT(bar->timeTemp, 0.f);
    // The bar was left at 0.2 of 20 s, about 4 s, so a value below 5 s shows that the refill has
    // not been given yet.
    EXPECT_LT(bar->timeTemp, 0.25f * 20.f);  // stands still while the cupcake plays
    RunFor(0.6);
    EXPECT_FALSE(bar->isCupcakeAnimationRunning);
    EXPECT_FLOAT_EQ(bar->times, 30.f);
    EXPECT_GT(bar->timeTemp, 29.f);  // a fresh full wait, minus the frames since it ended
}

TEST_F(PatienceBar, ThePatienceBoosterRefillsAndGivesTheLostLikeBack) {
    GameSetting::Type_Level = 3;
    CustomerObject* c = Seated(1);
    HeartTimeLest* bar = Bar(c);
    PatienceTo(c, 0.3f);
    // This flag is set once the like is lost and cleared when the booster returns it.
    ASSERT_TRUE(c->isPlusHeart);
    ASSERT_FALSE(bar->imgLike->gameObject()->activeSelf());
    bar->AddTimesBoostPatience();
    RunFor(1.0);
    EXPECT_FALSE(c->isPlusHeart);
    EXPECT_TRUE(bar->imgLike->gameObject()->activeSelf());
    EXPECT_EQ(bar->MaxLike, 1);
    // The countdown goes on after the refill, so the value may be up to a second short of 20 s;
    // the limit of 18 s leaves room for that.
    EXPECT_GT(bar->timeTemp, 0.9f * bar->times);
    EXPECT_EQ(bar->TimeBar->sprite(), "Gameplay/bar_green");
}

TEST_F(PatienceBar, TheCupcakeLessonRunsPatienceDownToAQuarterAndAngersTheCustomer) {
    CustomerObject* c = Seated(1);
    HeartTimeLest* bar = Bar(c);
    // The patience is driven down to 0.25 of 20 s, which is 5 s, within about two seconds. The
    // customer ends up angry but keeps waiting for the order.
    bar->SetTimeCupcake();
    RunFor(2.1);
    EXPECT_NEAR(bar->timeTemp, 0.25f * bar->times, 0.2f);
    EXPECT_EQ(bar->TimeBar->sprite(), "Gameplay/bar_red");
    EXPECT_TRUE(c->isAngry);
    EXPECT_TRUE(c->isOrder);
    RunFor(0.1);
    EXPECT_EQ(Anim(c), "angry");
}

TEST_F(PatienceBar, NeverFallsInTheFirstLevelsOfWorldOne) {
    GameSetting::Num_Levels = 3;
    CustomerObject* c = Seated(1);
    // Five seconds would take a quarter off a 20 s bar, so an unchanged value shows that the
    // countdown does not run at all.
    const float before = Bar(c)->timeTemp;
    RunFor(5);
    EXPECT_FLOAT_EQ(Bar(c)->timeTemp, before);
}

TEST_F(PatienceBar, AWaitTimeOfZeroSendsTheCustomerAwayInsteadOfDividingByZero) {
    // Zero has to be in place before the customer sits down, so that the bar starts without any
    // patience.
    GameSetting::TIME_CUS = 0.f;
    CustomerObject* c = Seated(1);
    RunFor(0.2);
    EXPECT_TRUE(c->isHungry);
    EXPECT_EQ(c->MoveTarget, Target::DONTSERVE);
}

}  // namespace

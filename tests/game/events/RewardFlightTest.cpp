/*
 * Flies reward icons through the shared animation controller and checks how many items each kind
 * of movement puts on screen, when its callback runs and what goes back to the pool. Flights start
 * with AnimationController::Move, RunFor carries time forward, and the outcome is read from the
 * controller's MoveControl: the children of its canvas, its pool and its creation counter. The
 * callbacks only raise local counters, so a missing or repeated call shows up as a wrong number.
 * MoveControl's static path and pulse functions are tested directly, without a flight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/GameSetting.h"
#include "effects/AnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Kind = AnimationController::GiftMoveType;

class RewardFlight : public testsupport::EngineTest {
protected:
    // Looked up on every call and not kept in the fixture, because some tests destroy the mover or
    // its controller.
    MoveControl* Mover() { return AnimationController::Instance()->moveControl.get(); }

    // Starts a flight and counts its callbacks.
    engine::GameObject* Fly(Kind kind, int* calls, int value = 0) {
        // The callback keeps the pointer, so the counter behind calls must outlive the flight.
        return AnimationController::Move("UI2020/icon_coin", {80, 80}, GameSetting::GetColor(REWARD_TYPE::Coins), Start,
                                         Target, kind, [calls] { ++*calls; }, value);
    }

    // The name check skips other children of the canvas and the activeSelf check skips items that
    // are switched off, which leaves the items in flight.
    int ActiveItems() {
        int active = 0;
        engine::Transform* canvas = Mover()->parent.get();
        for (int i = 0; i < canvas->childCount(); ++i) {
            engine::GameObject* child = canvas->GetChild(i)->gameObject();
            if (child->name() == "move_Item" && child->activeSelf()) ++active;
        }
        return active;
    }

    // Half a unit of slack absorbs rounding; Start and Target lie 1200 by 800 apart, so an item
    // that never left cannot pass as landed. The z value is ignored.
    static bool Near(engine::Vec3 a, engine::Vec3 b) { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }

    const engine::Vec3 Start{300, 200, 0};
    const engine::Vec3 Target{1500, 1000, 0};
};

struct KindCase {
    Kind kind;
    int items;
    bool landsOnTarget;
};
// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the fixture's own.
class EveryKind : public RewardFlight, public ::testing::WithParamInterface<KindCase> {};

}  // namespace

// Each kind flies its number of items, calls back once after the last has landed and returns
// every item to the pool; the kinds that go somewhere end on the target.
TEST_P(EveryKind, CallsBackOnceAndPoolsItsItems) {
    const KindCase& c = GetParam();
    int calls = 0;
    AnimationController::Move("UI2020/icon_coin", {80, 80}, GameSetting::GetColor(REWARD_TYPE::Coins), Start, Target,
                              c.kind, [&] { ++calls; }, c.items);
    // No time has passed yet, so the items must be active as soon as Move returns.
    EXPECT_EQ(ActiveItems(), c.items);
    RunFor(0.3);
    EXPECT_EQ(calls, 0) << "nothing lands before its flight";
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ActiveItems(), 0);
    // The mover starts with no flights behind it, so the pool size shows that each item came back
    // exactly once, for example 12 for the numerous kind.
    EXPECT_EQ(static_cast<int>(Mover()->pool.size()), c.items);
    for (const auto& item : Mover()->pool) {
        // A pooled item keeps the position where its flight ended, so the landing place can still
        // be read here.
        if (c.landsOnTarget) {
            EXPECT_TRUE(Near(item->transform()->position(), Target));
        }
    }
    // The extra second would expose a late second callback.
    RunFor(1.0);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, EveryKind,
                         ::testing::Values(KindCase{Kind::Linear, 1, true}, KindCase{Kind::Bezier, 1, true},
                                           KindCase{Kind::Bezier_Random, 1, true},
                                           KindCase{Kind::Multi_Bezier_Expand, 6, true},
                                           KindCase{Kind::Multi_Bezier_Appear, 6, true},
                                           KindCase{Kind::Multi_Bezier_Numerous, 12, true},
                                           KindCase{Kind::Multi_Bezier_Double, 6, true},
                                           KindCase{Kind::Disappear, 1, false}, KindCase{Kind::ZoomIn, 1, false},
                                           KindCase{Kind::FlyUp, 1, false}, KindCase{Kind::Fade, 1, false}));

TEST_F(RewardFlight, AKindOutsideTheTableFliesNothingAndNeverCallsBack) {
    int calls = 0;
    EXPECT_EQ(Fly(static_cast<Kind>(10), &calls), nullptr);
    RunFor(AnimationController::FlightSeconds + 0.5);
    EXPECT_EQ(calls, 0);
    // The creation counter also rules out items that were made and then hidden, which ActiveItems
    // would miss.
    EXPECT_EQ(Mover()->itemsCreated(), 0);
    engine::DestroyImmediate(Mover()->gameObject());
    EXPECT_EQ(calls, 0) << "the controller going away calls back what never flew";
}

TEST_F(RewardFlight, NumerousWithoutACountFliesOneBezierAndSaysSo) {
    int calls = 0;
    Fly(Kind::Multi_Bezier_Numerous, &calls, 0);
    EXPECT_EQ(ActiveItems(), 1);
    EXPECT_TRUE(Logged("value param is smaller than 0 or has not set, please recheck!"));
    // The fallback flight still reports its end, so a caller waiting for the callback is not left
    // hanging.
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(calls, 1);
}

// Items come back from the pool: a second run of flights makes no new object, and two flights in
// the same frame each count only their own items.
TEST_F(RewardFlight, PoolIsReusedAndConcurrentFlightsCountTheirOwnItems) {
    int first = 0, second = 0;
    Fly(Kind::Multi_Bezier_Double, &first);
    Fly(Kind::Bezier, &second);
    // Six items for the double kind plus one for the single Bezier; both start in the same frame,
    // so neither can reuse the other's items.
    EXPECT_EQ(Mover()->itemsCreated(), 7);
    RunFor(1.8);
    EXPECT_EQ(second, 1) << "the single icon lands first";
    EXPECT_EQ(first, 0);
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(first, 1);

    Fly(Kind::Multi_Bezier_Double, &first);
    Fly(Kind::Bezier, &second);
    // The seven items of the first run are back in the pool and cover the second run, so the
    // counter stands still.
    EXPECT_EQ(Mover()->itemsCreated(), 7);
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

// The flight belongs to the persistent controller: the counter it aims at going away changes
// nothing, and even items torn away mid-flight still end the flight with one callback.
TEST_F(RewardFlight, CallsBackOnceWhenItsTargetOrItsItemsGoAway) {
    engine::GameObject* counter = Object("Counter", nullptr, true);
    counter->transform()->SetPosition(Target);
    int calls = 0;
    // Move receives the counter's position and not the counter, so the flight has no tie to the
    // object destroyed below.
    AnimationController::Move("UI2020/icon_gem", {60, 60}, GameSetting::GetColor(REWARD_TYPE::Gems), Start,
                              counter->transform()->position(), Kind::Multi_Bezier_Double, [&] { ++calls; });
    RunFor(0.9);
    engine::DestroyImmediate(counter);
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(calls, 1);

    Fly(Kind::Multi_Bezier_Double, &calls);
    Fly(Kind::Bezier, &calls);
    RunFor(1.0);
    engine::DestroyImmediate(AnimationController::instance->gameObject());
    // One call from the gem flight plus one for each of the two cut short makes 3.
    // DestroyImmediate has to deliver them itself, as no time runs before this check.
    EXPECT_EQ(calls, 3) << "both cut-short flights report once";
    RunFor(AnimationController::FlightSeconds);
    EXPECT_EQ(calls, 3);
}

struct PathCase {
    const char* what;
    engine::Vec3 from, to;
    float curve;
    engine::Vec3 control;
};
// GetPath is static and works from its arguments, so no engine fixture is needed.
class FlightPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(FlightPath, ControlPointLeansTowardTheChosenCorner) {
    const PathCase& c = GetParam();
    const std::vector<engine::Vec3> path = MoveControl::GetPath(c.from, c.to, c.curve);
    // An assertion that stops the test, because the next lines index path[1].
    ASSERT_EQ(path.size(), 3u);
    EXPECT_FLOAT_EQ(path[1].x, c.control.x) << c.what;
    EXPECT_FLOAT_EQ(path[1].y, c.control.y) << c.what;
}

// The control point starts at the midpoint and moves toward a corner by the size of the curve,
// capped at 1; a negative curve picks the lower corner, a positive one the upper. From (0,0) to
// (400,800) the midpoint is (200,400), and -0.5 goes halfway to (400,0), giving (300,200). A curve
// of 3 acts as 1 and lands on (0,800).
INSTANTIATE_TEST_SUITE_P(
    Corners, FlightPath,
    ::testing::Values(PathCase{"same height stays straight", {0, 100, 0}, {400, 100, 0}, -0.5f, {200, 100, 0}},
                      PathCase{"no curve stays straight", {0, 0, 0}, {400, 800, 0}, 0.f, {200, 400, 0}},
                      PathCase{"upward, bowing low", {0, 0, 0}, {400, 800, 0}, -0.5f, {300, 200, 0}},
                      PathCase{"upward, beyond one sits on the corner", {0, 0, 0}, {400, 800, 0}, 3.f, {0, 800, 0}},
                      PathCase{"downward, lower corner", {0, 800, 0}, {400, 0, 0}, -1.f, {0, 0, 0}},
                      PathCase{"downward, upper corner", {0, 800, 0}, {400, 0, 0}, 1.f, {400, 800, 0}}));

TEST_F(RewardFlight, EarnPulseSwellsAndSettlesOnItsScale) {
    engine::GameObject* icon = Object("CoinIcon", nullptr, true);
    // A resting scale other than 1 shows that the pulse settles on the value passed to it and not
    // on a fixed 1.
    icon->transform()->SetLocalScale({0.9f, 0.9f, 1});
    MoveControl::Scale_Earn(icon->transform(), 0.9f);
    RunFor(0.1);
    EXPECT_GT(icon->transform()->localScale().x, 1.05f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.9f);
}

/*
 * Drives the tween runner through the engine's frame loop, or with hand-picked steps, and checks
 * the values tweens write, the callbacks they make and when they end. Most tests build a tween on
 * the fixture's `value` or on a fresh object, advance time with RunFor and compare with a timeline
 * worked out by hand. Times add up from one RunFor to the next, so a changed duration moves every
 * later expectation in that test. Table-driven tests cover easing, ways of ending, rotation and
 * the ready-made shortcuts.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts every callback a tween makes.
struct Calls {
    // The hooks hold a pointer to this object, so it must outlive the tween or the tween must be
    // killed first. A copy keeps the counts of its moment and is not counted on any further.
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
    void Hook(Tween& t) {
        t.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
    }
};

class TweenTest : public testsupport::EngineTest {
protected:
    // A plain float from 0 to `to`; tests read `value`.
    Tween ValueTo(float to, float duration, Ease ease = Ease::Linear) {
        // Linear by default, so that a test can read progress straight off the number: 0 to 10
        // over one second shows 5 at half a second. The setter writes into the fixture and names
        // no object, so destroying an object does not end this tween unless it is given a target.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration).SetEase(ease);
    }
    Transform* NewTransform(const char* name, Vec3 at = {}) {
        Transform* t = Object(name)->transform();
        t->SetLocalPosition(at);
        return t;
    }
    // GoogleTest builds a new fixture for each test, so this starts at 0. Tests that loop over
    // cases set it again themselves.
    float value = 0;
};

// Angles equal up to whole turns.
float AngleGap(float a, float b) {
    // 350 and 10 differ by 340, and the shorter way round is 20. 0 and 360 differ by a whole turn,
    // which leaves 0.
    float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

struct EaseCase {
    Ease ease;
    // Seconds, and with a one-second tween also the share of the way done.
    double at;
    float expected;  // value of a 0 -> 100 tween lasting one second
};

class TweenEases : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Run on the 1/60 step, so this also proves a new tween advances from the first frame.
TEST_P(TweenEases, ValueAtTimeOnTheFixedStep) {
    // The fixture's `value` is the start of 0, so the expected number is the eased progress in
    // percent.
    const EaseCase c = GetParam();
    ValueTo(100, 1, c.ease);
    RunFor(c.at);
    EXPECT_NEAR(value, c.expected, 0.05f);
}

// Each value follows from its curve. InQuad at 0.25 is 0.25 squared, 6.25%; OutQuad at 0.5 is 1 -
// 0.25, 75%; InOutQuad at 0.25 is 2 * 0.0625, 12.5%; OutCubic at 0.5 is 1 - 0.125, 87.5%; InSine
// at 0.5 is 1 - cos(45 degrees), 29.289%. OutBack is already past the end half way.
INSTANTIATE_TEST_SUITE_P(Curves, TweenEases, ::testing::Values(
    EaseCase{Ease::Linear, 0.5, 50.f},
    EaseCase{Ease::InQuad, 0.25, 6.25f},
    EaseCase{Ease::OutQuad, 0.5, 75.f},
    EaseCase{Ease::InOutQuad, 0.25, 12.5f},
    EaseCase{Ease::OutCubic, 0.5, 87.5f},
    EaseCase{Ease::InSine, 0.5, 29.289f},
    EaseCase{Ease::OutBack, 0.5, 108.77f},
    EaseCase{Ease::OutBounce, 0.5, 76.5625f},
    EaseCase{Ease::OutExpo, 1.0, 100.f}));

TEST_F(TweenTest, NewTweensEaseOutQuadUnlessTold) {
    // Built without ValueTo, which would set a linear ease. Half way, OutQuad gives 75 where
    // linear would give 50.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 100.f, 1.f);
    RunFor(0.5);
    EXPECT_NEAR(value, 75.f, 0.05f);
}

TEST_F(TweenTest, OutBackOvershootsThenLandsOnTheEnd) {
    float highest = 0;
    ValueTo(100, 1, Ease::OutBack).OnUpdate([&] { highest = std::max(highest, value); });
    // Runs past the end, because the last value must be exactly 100 and not the last overshooting
    // one.
    RunFor(1.2);
    EXPECT_GT(highest, 109.f);  // the standard 1.70158 overshoot peaks near 110%
    EXPECT_LT(highest, 111.f);
    EXPECT_EQ(value, 100.f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndYoyoComesBack) {
    Calls calls;
    // The delay lasts to 0.5, the way out to 1.5 and the way back to 2.5. The four runs below stop
    // at 0.4, 1.0, 1.75 and 2.75.
    Tween t = ValueTo(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    calls.Hook(t);
    RunFor(0.4);
    EXPECT_EQ(calls.start, 0);
    EXPECT_EQ(value, 0.f);
    RunFor(0.6);  // 1.0: half way out
    EXPECT_EQ(calls.start, 1);
    EXPECT_NEAR(value, 5.f, 0.02f);
    RunFor(0.75);  // 1.75: a quarter of the way back
    EXPECT_EQ(calls.step, 1);
    EXPECT_NEAR(value, 7.5f, 0.02f);
    RunFor(1.0);
    EXPECT_EQ(value, 0.f);
    // The last loop's end counts as a step too, so two loops give two steps beside the one
    // complete.
    EXPECT_EQ(calls.step, 2);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.start, 1);
    EXPECT_FALSE(t.IsActive());
}

// Steps that end before, exactly on and after the end of a delay, and one back into it. Until
// it ends nothing is read, written or called; the step that reaches it starts the tween from the
// value then held; stepping back into it shows the start again.
TEST_F(TweenTest, DelayEndsOnTheStepThatReachesIt) {
    struct Case {
        // Seconds for each call of the runner, not positions. They may be zero or negative.
        std::vector<float> steps;
        int starts, updates;
        float value;  // 7 is both the value held before the start and the start itself
    };
    // The tween goes from 7 to 13 in one second after the delay of 0.5. Steps of 0.25, 0.25 and
    // 0.5 end half a second in, at 10; a single 0.75 ends a quarter in, at 8.5. Stepping back by
    // 0.5 from there lands at 0.25, inside the delay, which shows 7 without another update.
    const Case cases[] = {
        {{0.2f, 0.2f}, 0, 0, 7.f},
        {{0.25f, 0.25f}, 1, 1, 7.f},
        {{0.5f}, 1, 1, 7.f},
        {{0.1f, 0.f, 0.3f, 0.1f}, 1, 1, 7.f},
        {{0.25f, 0.25f, 0.5f}, 1, 2, 10.f},
        {{0.75f}, 1, 1, 8.5f},
        {{0.75f, -0.5f}, 1, 1, 7.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        // Holds 3 when the tween is made and 7 before its first step. A tween that read its start
        // on creation would run from 3 and miss the expected values.
        value = 3;
        Calls calls;
        Tween t = ValueTo(13, 1).SetDelay(0.5f);
        calls.Hook(t);
        value = 7;
        // Calls the runner directly, because RunFor would cut the time into frames and the delay's
        // end would not fall where the case puts it.
        for (float dt : c.steps) Tweens::Update(dt, dt);
        EXPECT_EQ(calls.start, c.starts);
        EXPECT_EQ(calls.update, c.updates);
        EXPECT_NEAR(value, c.value, 1e-4f);
        // Some cases leave the tween running. Its hooks point at this round's `calls`, and it
        // would go on writing `value` in the next round.
        t.Kill();
    }
}

// Changes made to a tween half way through a loop of plain steps: each one acts from the next
// step on, as it would on a tween that had had it from the start.
TEST_F(TweenTest, ChangesMidRunActOnTheNextSteps) {
    struct Case {
        const char* what;
        int loops;
        std::function<void(Tween&, int&, int&)> change;  // the tween, its onUpdate and onStepComplete counts
        int completes;
        // Only whether an update came, since the number of frames is not the point here.
        bool updated;
        int steps;
        float value;
    };
    // The change comes at 0.5 and the check at 1.5. Two loops are then half way through the
    // second, at 5, with one loop end passed at 1.0. Cut to one loop, the tween stops at 1.0 on
    // 10. The last row counts one complete from the call itself and another when the restarted
    // tween reaches 10 a second later.
    const Case cases[] = {
        {"nothing", 2, [](Tween&, int&, int&) {}, 0, false, 0, 5.f},
        {"onUpdate", 2, [](Tween& t, int& u, int&) { t.OnUpdate([&u] { ++u; }); }, 0, true, 0, 5.f},
        {"onStepComplete", 2, [](Tween& t, int&, int& s) { t.OnStepComplete([&s] { ++s; }); }, 0, false, 1, 5.f},
        {"fewer loops", 2, [](Tween& t, int&, int&) { t.SetLoops(1); }, 1, false, 0, 10.f},
        {"endless completed, restarted", -1, [](Tween& t, int&, int&) { t.Complete(); t.Restart(); }, 2, false, 0,
         10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        value = 0;
        int completes = 0, updates = 0, steps = 0;
        // Without auto-kill the tween outlives its completion, which the row that completes and
        // then restarts it needs. That is also why each round ends with a Kill.
        Tween t = ValueTo(10, 1).SetLoops(c.loops).SetAutoKill(false).OnComplete([&] { ++completes; });
        RunFor(0.5);
        c.change(t, updates, steps);
        RunFor(1.0);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(updates > 0, c.updated);
        EXPECT_EQ(steps, c.steps);
        EXPECT_NEAR(value, c.value, 0.01f);
        t.Kill();
    }
}

TEST_F(TweenTest, IncrementalLoopsBuildOnEachOther) {
    // Each loop starts where the one before ended: 0 to 10, 10 to 20, 20 to 30. At 1.25 the third
    // is half done, at 25.
    ValueTo(10, 0.5f).SetLoops(3, LoopType::Incremental);
    RunFor(1.25);  // half of the third loop
    EXPECT_NEAR(value, 25.f, 0.05f);
    RunFor(1);
    EXPECT_EQ(value, 30.f);
}

TEST_F(TweenTest, EndlessRestartLoopsKeepGoing) {
    int steps = 0;
    ValueTo(10, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 10.25 seconds are 20 and a half loops of 0.5: twenty loop ends, and half way from 0 to 10 in
    // the next.
    RunFor(10.25);
    EXPECT_EQ(steps, 20);
    EXPECT_NEAR(value, 5.f, 0.05f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    float scaled = 0;
    // The control: it runs on scaled time, so it must stay at 0 while the unscaled one moves.
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 100.f, 1.f).SetEase(Ease::Linear);
    ValueTo(100, 1).SetUpdate(true);
    Time::timeScale = 0;
    RunFor(0.5);
    EXPECT_NEAR(value, 50.f, 0.05f);
    EXPECT_EQ(scaled, 0.f);
}

TEST_F(TweenTest, SequencePlacesItemsAndFiresCallbacksOnce) {
    Transform* t = NewTransform("Box");
    int appended = 0, inserted = 0;
    Sequence s = Tweens::NewSequence();
    // Append goes to the end of the timeline, Join starts with the item last appended, and Insert
    // takes a time counted from the sequence's start. The scale thus runs from 0.25 to 0.75, and
    // the appended callback sits at 2.
    s.Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))      // 0 .. 1
        .Join(Tweens::LocalMoveY(t, 10, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
        .Append(Tweens::LocalMoveX(t, 20, 1).SetEase(Ease::Linear))   // 1 .. 2, starts from 10
        .Insert(0.25f, Tweens::Scale(t, 3.f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(1.3f, [&] { ++inserted; })
        .AppendCallback([&] { ++appended; });
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the items belong to the sequence now

    // At 0.4 the x move is 0.4 done and the shorter y move 0.8. The scale began at 0.25, so it is
    // 0.15 / 0.5 = 0.3 of the way from 1 to 3, at 1.6.
    RunFor(0.4);
    EXPECT_NEAR(t->localPosition().x, 4.f, 0.02f);
    EXPECT_NEAR(t->localPosition().y, 8.f, 0.04f);
    EXPECT_NEAR(t->localScale().x, 1.6f, 0.01f);
    RunFor(1.1);  // 1.5
    EXPECT_NEAR(t->localPosition().x, 15.f, 0.02f);
    EXPECT_EQ(t->localPosition().y, 10.f);
    EXPECT_EQ(t->localScale().x, 3.f);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(appended, 0);
    // One second past the end, to show that neither callback fires a second time.
    RunFor(1.5);
    EXPECT_EQ(t->localPosition().x, 20.f);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(appended, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PrependAndIntervalsShiftTheTimeline) {
    int at = 0;
    Sequence s = Tweens::NewSequence();
    // Each prepend pushes everything already there later. The first tween ends up at 1 to 2,
    // behind the tween to -5 at 0 to 0.5 and the interval at 0.5 to 1. The appended interval fills
    // 2 to 3 and the callback sits at 3.
    s.Append(ValueTo(10, 1)).PrependInterval(0.5f).Prepend(ValueTo(-5, 0.5f)).AppendInterval(1).AppendCallback([&] {
        ++at;
    });
    EXPECT_FLOAT_EQ(s.Duration(), 3.f);
    RunFor(0.25);
    EXPECT_NEAR(value, -2.5f, 0.02f);  // the prepended tween runs first
    RunFor(0.5);                        // 0.75: inside the interval
    EXPECT_EQ(value, -5.f);
    // This tween takes its start when its turn comes, not when it was made: from the -5 left
    // behind, -5 + 15 * 0.75 = 6.25.
    RunFor(1.0);  // 1.75: the first-appended tween, from -5 to 10, three quarters in
    EXPECT_NEAR(value, 6.25f, 0.05f);
    RunFor(1.0);
    EXPECT_EQ(at, 0);
    RunFor(0.5);
    EXPECT_EQ(at, 1);
}

TEST_F(TweenTest, LoopingSequenceRestartsItsItems) {
    int steps = 0, calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(ValueTo(10, 1)).InsertCallback(0.5f, [&] { ++calls; }).SetLoops(3).OnStepComplete([&] { ++steps; });
    // A quarter into the second loop: the item is back at its own start and shows 2.5, and the
    // callback at 0.5 has fired only in the first loop.
    RunFor(1.25);
    EXPECT_NEAR(value, 2.5f, 0.05f);
    EXPECT_EQ(calls, 1);
    RunFor(2);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 3);
}

// How each way of ending a tween treats its value and callbacks.
struct EndCase {
    const char* name;
    int loops;
    bool autoKill;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*end)(Tween&);
    float expectedValue;
    int completes, kills;
    // Whether the handle still answers as active right after the end.
    bool activeAfter;
};

class TweenEnding : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnding, ValueAndCallbacks) {
    const EndCase c = GetParam();
    Calls calls;
    // Yoyo matters only for the row with two loops, whose final value is the start.
    Tween t = ValueTo(10, 1).SetLoops(c.loops, LoopType::Yoyo).SetAutoKill(c.autoKill);
    calls.Hook(t);
    // Half way through the first loop, so 5 means the ending left the value alone.
    RunFor(0.5);
    c.end(t);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(calls.complete, c.completes);
    EXPECT_EQ(calls.kill, c.kills);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    // Taken after the ending, so an update made by the ending itself is allowed but none after it.
    // The three seconds that follow outlast every row's loops.
    const int updates = calls.update;
    RunFor(3);
    EXPECT_FLOAT_EQ(value, c.expectedValue) << "nothing moves it afterwards";
    EXPECT_EQ(calls.update, updates);
    EXPECT_EQ(calls.complete, c.completes);
}

// Kill leaves the value at 5 and skips the complete callback, unless told to complete first.
// Complete jumps to the end of the last loop: 10 with one loop, and 0 with two, since the second
// comes back. With auto-kill off, a completed tween makes no kill callback and stays active.
INSTANTIATE_TEST_SUITE_P(Ways, TweenEnding, ::testing::Values(
    EndCase{"Kill", 1, true, [](Tween& t) { t.Kill(); }, 5.f, 0, 1, false},
    EndCase{"KillComplete", 1, true, [](Tween& t) { t.Kill(true); }, 10.f, 1, 1, false},
    EndCase{"Complete", 1, true, [](Tween& t) { t.Complete(); }, 10.f, 1, 1, false},
    EndCase{"CompleteKept", 1, false, [](Tween& t) { t.Complete(); }, 10.f, 1, 0, true},
    EndCase{"CompleteAllLoops", 2, true, [](Tween& t) { t.Complete(); }, 0.f, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillAndCompleteByIdAndTarget) {
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    Tweens::LocalMoveX(a, 10, 1).SetId("slide");
    ValueTo(10, 1).SetId("slide");
    Tweens::LocalMoveX(b, 10, 1).SetId("other");
    Tweens::LocalMoveY(b, 10, 1);
    RunFor(0.2);
    EXPECT_TRUE(Tweens::IsTweening("slide"));
    // The id reaches across targets: the move of `a` and the plain value both go.
    EXPECT_EQ(Tweens::Kill("slide"), 2);
    EXPECT_FALSE(Tweens::IsTweening("slide"));
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    // By target, the id does not matter: both the move named "other" and the one without an id are
    // completed.
    EXPECT_EQ(Tweens::Complete(b), 2);
    EXPECT_EQ(b->localPosition(), (Vec3{10, 10, 0}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A kill leaves the object where it was, so the position is compared with itself a second
    // later and not with 0 or 10.
    float aX = a->localPosition().x;
    RunFor(1);
    EXPECT_EQ(a->localPosition().x, aX);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    GameObject* go = Object("Doomed");
    Calls calls;
    Tween move = Tweens::LocalMove(go->transform(), {10, 0, 0}, 1);
    calls.Hook(move);
    int ownedSets = 0;
    // This setter writes into no object; the last argument is what ties the tween to `go`.
    Tweens::To([] { return 0.f; }, [&](float) { ++ownedSets; }, 1.f, 1.f, go);
    RunFor(0.3);
    // A snapshot of the counts just before the destroy. The hooks go on counting in `calls`.
    const Calls before = calls;
    const int setsBefore = ownedSets;
    // Takes effect at the end of the frame, so both tweens get one more step, which the two "+ 1"
    // checks below count.
    Destroy(go);
    RunFor(1.5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(calls.update, before.update + 1);  // the frame it was destroyed in, before the end of frame
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 0);
    EXPECT_EQ(ownedSets, setsBefore + 1);
}

// However a tween ends, the runner lets go of it on its next pass, and with it whatever its
// callbacks hold, while a tween still running is kept.
TEST_F(TweenTest, EndedTweensAreLetGo) {
    struct Case {
        const char* what;
        std::function<void(Tween&, GameObject*)> end;
        bool released;
    };
    // Every row but the first ends the tween a different way. The tween lasts 0.5 of delay and 1
    // of motion, so the row that runs it out needs more than 1.5.
    const Case cases[] = {
        {"still running", [](Tween&, GameObject*) {}, false},
        {"killed by its handle", [](Tween& t, GameObject*) { t.Kill(); }, true},
        {"killed by id from another tween's callback",
         [](Tween&, GameObject*) { Tweens::DelayedCall(0.f, [] { Tweens::Kill("held"); }); }, true},
        {"run to its end", [this](Tween&, GameObject*) { RunFor(1.7); }, true},
        {"target destroyed", [](Tween&, GameObject* go) { DestroyImmediate(go); }, true},
        {"nested in a sequence that ends",
         [](Tween& t, GameObject*) { Tweens::NewSequence().Append(t).Kill(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kill callback holds a copy of this pointer. Once the local one is reset, `watch`
        // expires exactly when that callback is gone.
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = held;
        GameObject* go = Object("Holder");
        // The delay keeps it unstarted, so a sequence can still take it.
        Tween t = ValueTo(10, 1).SetDelay(0.5f).SetId("held").SetTarget(go).OnKill([held] {});
        held.reset();
        Frame();
        c.end(t, go);
        // Drops the handle as well, so that it cannot be what keeps the callback alive.
        t = Tween();
        // Two frames, because a zero-delay call makes its kill during a pass of the runner, and
        // the killed tween may be let go only on the pass after that.
        Frame();
        Frame();
        EXPECT_EQ(watch.expired(), c.released);
        // Ends the tween that was left running, or the next round would share the id "held" with
        // it.
        Tweens::KillAll();
        Frame();
    }
}

// A tween dies with the object it writes into and with the target it was given, whether the two
// are one object or not.
TEST_F(TweenTest, TweenDiesWithItsObjectOrItsTarget) {
    // Names one of the two objects of a round, or neither, both for the target given and for the
    // object destroyed.
    enum Which { None, Moved, Other };
    struct Case {
        const char* what;
        bool plainValue;  // a getter and setter tween, which writes into no object
        Which target, destroyed;
        bool lives;
    };
    const Case cases[] = {
        {"own target, none destroyed", false, None, None, true},
        {"own target destroyed", false, None, Moved, false},
        {"itself as target, destroyed", false, Moved, Moved, false},
        {"other target, none destroyed", false, Other, None, true},
        {"other target destroyed", false, Other, Other, false},
        {"other target, moved object destroyed", false, Other, Moved, false},
        {"plain value, other target destroyed", true, Other, Other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* moved = Object("Moved");
        GameObject* other = Object("Other");
        // The plain value tween has no object of its own, so only the target given below can end
        // it.
        Tween t = c.plainValue ? ValueTo(10, 1) : Tweens::LocalMove(moved->transform(), {10, 0, 0}, 1);
        if (c.target == Moved) t.SetTarget(moved->transform());
        if (c.target == Other) t.SetTarget(other);
        RunFor(0.2);
        // Destroys at once, not at the end of the frame. The tween is 0.2 into its one second, and
        // the check comes at 0.4, so it can be inactive only because of the destroy.
        if (c.destroyed == Moved) DestroyImmediate(moved);
        if (c.destroyed == Other) DestroyImmediate(other);
        RunFor(0.2);
        EXPECT_EQ(t.IsActive(), c.lives);
        t.Kill();
        // Clears whichever objects the case did not destroy, each once, before the next round
        // makes new ones.
        if (c.destroyed != Moved) DestroyImmediate(moved);
        if (c.destroyed != Other) DestroyImmediate(other);
    }
}

TEST_F(TweenTest, SequenceOutlivesAnItemWhoseTargetDies) {
    GameObject* go = Object("Doomed");
    Sequence s = Tweens::NewSequence();
    // Both items start together. Only the first one writes into the doomed object; the second must
    // still reach 10 and let the sequence end.
    s.Append(Tweens::LocalMoveX(go->transform(), 5, 1)).Join(ValueTo(10, 1));
    RunFor(0.2);
    DestroyImmediate(go);
    RunFor(1);
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersRunOn) {
    float other = 0;
    bool thrown = false;
    ValueTo(10, 1).OnUpdate([&] {
        // exchange returns the old flag, so only the first update throws and later ones pass. The
        // tween must go on after the throw to reach 10.
        if (!std::exchange(thrown, true)) throw std::runtime_error("boom");
    });
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.f, 1.f);
    RunFor(1.1);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(other, 10.f);
}

TEST_F(TweenTest, JumpArcsAndLandsExactlyOnTheTarget) {
    Transform* t = NewTransform("Hopper", {1.3f, 0.7f, 0});
    float highest = -100;
    // Three hops in 1.5 seconds take half a second each, so the first peaks at 0.25, two units
    // above the start height: 0.7 + 2 = 2.7.
    Tweens::LocalJump(t, {10.1f, 0.7f, 0}, 2.f, 3, 1.5f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t->localPosition().y);
    });
    RunFor(0.25);  // half of the first hop
    EXPECT_NEAR(t->localPosition().y, 2.7f, 0.01f);
    RunFor(1.5);
    EXPECT_NEAR(highest, 2.7f, 0.01f);
    // Start and end have no exact binary form, so a sum of start and difference could miss the
    // target by a last bit.
    EXPECT_EQ(t->localPosition(), (Vec3{10.1f, 0.7f, 0}));
}

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
    Transform* t = NewTransform("Pop");
    // Unequal scales, so a return to one shared value, or to 1, would show at the end.
    t->SetLocalScale({1.2f, 0.9f, 1});
    // Starting values on the far side of any scale reached, so the first update replaces both.
    float widest = 0, narrowest = 10;
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.f, 10, 1.f).OnUpdate([&] {
        widest = std::max(widest, t->localScale().x);
        narrowest = std::min(narrowest, t->localScale().x);
    });
    RunFor(1.1);
    // More than 0.35 of the 0.5 punch must show above 1.2; the swings fade, so the full 1.7 is not
    // expected.
    EXPECT_GT(widest, 1.55f);
    EXPECT_LT(narrowest, 1.0f);  // full elasticity swings past the start too
    EXPECT_EQ(t->localScale(), (Vec3{1.2f, 0.9f, 1}));
}

struct TurnCase {
    float from, to;
    RotateMode mode;
    // Compared through AngleGap, because the angle may be reported a whole turn away, such as 360
    // for 0.
    float middle;  // angle half way, up to whole turns
    float end;
};

class TweenRotation : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenRotation, TurnsTheAskedWay) {
    const TurnCase c = GetParam();
    Transform* t = NewTransform("Wheel");
    t->SetLocalEulerAngles({0, 0, c.from});
    Tweens::LocalRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_LT(AngleGap(t->localRotationZ(), c.middle), 0.1f) << t->localRotationZ();
    RunFor(0.6);
    // Compared as it stands, without taking off whole turns: 720 must stay 720.
    EXPECT_EQ(t->localRotationZ(), c.end);
}

// Fast takes the shorter way. From 350 to 10 is 20 forward, through 0; from 0 to 270 is 90
// backward, through 315. FastBeyond360 turns the whole distance, so 720 passes 360 half way.
INSTANTIATE_TEST_SUITE_P(Modes, TweenRotation, ::testing::Values(
    TurnCase{350, 10, RotateMode::Fast, 0, 10},
    TurnCase{10, 350, RotateMode::Fast, 0, 350},
    TurnCase{0, 270, RotateMode::Fast, 315, 270},
    TurnCase{0, 720, RotateMode::FastBeyond360, 360, 720}));

TEST_F(TweenTest, PathKeepsAnEvenPaceAlongUnequalSpans) {
    Transform* t = NewTransform("Walker");
    // The way starts at the object's own position. 10 and 5 units in 1.5 seconds make 10 a second,
    // so 1.25 seconds is 12.5 units: the first span and 2.5 of the second. Equal time for each
    // span would give other positions.
    Tweens::LocalPath(t, {{10, 0, 0}, {10, 5, 0}}, 1.5f).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(t->localPosition().x, 5.f, 0.02f);
    RunFor(0.75);  // 1.25: half of the short span
    EXPECT_NEAR(t->localPosition().x, 10.f, 0.01f);
    EXPECT_NEAR(t->localPosition().y, 2.5f, 0.02f);
}

// The point `d` along the polyline from the origin through `points`.
Vec3 AlongPolyline(const std::vector<Vec3>& points, float d) {
    Vec3 from{};
    for (Vec3 p : points) {
        float span = Vec3::Distance(from, p);
        // With spans of 10 and 5, a distance of 12.5 leaves 2.5 for the second span, so it is half
        // done. A span of no length returns its point, since dividing by it would give no number.
        // A distance past the end returns the last point.
        if (d <= span) return span > 0 ? Vec3::Lerp(from, p, d / span) : p;
        d -= span;
        from = p;
    }
    return from;
}

// Steps of every size in both directions: short ones inside a span, ones into the next span,
// jumps over several, the turn of a yoyo and a restart, each checked against the polyline.
TEST_F(TweenTest, PathStepsForwardBackAndByJumpsStayOnTheWay) {
    Transform* t = NewTransform("Walker");
    // The repeated point makes a span of no length, which a step must cross without stalling. The
    // lengths 10, 5, 10, 20, 0 and 20 add up to `total`.
    const std::vector<Vec3> points{{10, 0, 0}, {10, 5, 0}, {20, 5, 0}, {20, 25, 0}, {20, 25, 0}, {0, 25, 0}};
    const float total = 65;
    Tween path = Tweens::LocalPath(t, points, 1.f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    double at = 0;
    auto check = [&](double dt) {
        Tweens::Update(static_cast<float>(dt), static_cast<float>(dt));
        at += dt;
        // A loop lasts one second, so the whole part of the time is the loop, and odd loops run
        // backward. At 1.12 the fraction 0.12 becomes 0.88, which is 57.2 units along.
        const int loop = static_cast<int>(at);
        double f = at - loop;
        if (loop & 1) f = 1 - f;
        const Vec3 want = AlongPolyline(points, static_cast<float>(f) * total);
        const Vec3 got = t->localPosition();
        EXPECT_NEAR(got.x, want.x, 2e-3f) << "at " << at;
        EXPECT_NEAR(got.y, want.y, 2e-3f) << "at " << at;
    };
    for (double dt : {0.01, 0.02, 0.12, 0.01, 0.3, 0.05, 0.01, 0.2, 0.1, 0.3, 0.01, 0.01, 0.4, 0.25, 0.02})
        check(dt);
    // The first run stopped at 1.81, on a backward loop. The restart must also return to the first
    // point and the forward direction, so `at` goes back to 0 with it.
    path.Restart();
    at = 0;
    for (double dt : {0.9, 0.05, 0.01, 0.3, 0.2}) check(dt);
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPoints) {
    Transform* t = NewTransform("Walker");
    const Vec3 middle{5, 5, 0};
    float closest = 100;
    Tweens::LocalPath(t, {middle, {10, 0, 0}}, 2.f, PathType::CatmullRom, 20).SetEase(Ease::Linear).OnUpdate([&] {
        closest = std::min(closest, Vec3::Distance(t->localPosition(), middle));
    });
    RunFor(2.1);
    // The frames sample the curve. Its length of a little over 14 units takes 120 frames, about
    // 0.12 apart, so the nearest can miss the point by some 0.06.
    EXPECT_LT(closest, 0.1f);
    EXPECT_EQ(t->localPosition(), (Vec3{10, 0, 0}));
}

TEST_F(TweenTest, SpeedBasedRelativeAndFrom) {
    Transform* t = NewTransform("Mover", {2, 0, 0});
    // With speed set, the 5 is units per second and not a duration: 2 seconds. Relative turns the
    // end into 2 + 10 = 12.
    Tweens::LocalMoveX(t, 10, 5).SetSpeedBased().SetRelative().SetEase(Ease::Linear);  // 10 units at 5/s
    // Set before the tween is made, since From jumps to 8 at once and keeps this value as the end.
    value = 3;
    ValueTo(8, 1).From();  // shows 8 at once, then heads back to 3
    EXPECT_EQ(value, 8.f);
    RunFor(1.0);
    EXPECT_NEAR(t->localPosition().x, 7.f, 0.02f);
    EXPECT_EQ(value, 3.f);
    RunFor(1.1);
    EXPECT_EQ(t->localPosition().x, 12.f);
}

TEST_F(TweenTest, FadesColoursAndFillsWriteTheirComponents) {
    auto* group = Make<CanvasGroup>("Panel");
    auto* image = Make<Image>("Bar");
    auto* sprite = Make<SpriteRenderer>("Dish");
    image->SetFillAmount(0.2f);
    float fullest = 0;
    Tweens::Fade(group, 0.f, 1).SetEase(Ease::Linear);
    // OutBack goes about a tenth of the distance too far: from 0.2 that would be 0.2 + 0.8 * 1.1 =
    // 1.08 without a limit.
    Tweens::FillAmount(image, 1.f, 1).SetEase(Ease::OutBack).OnUpdate([&] { fullest = std::max(fullest, image->fillAmount()); });
    // The sprite starts opaque white, so half way green is 0.5 and alpha lies between 1 and 0.5,
    // at 0.75.
    Tweens::ColorTo(sprite, Color(1, 0, 0, 0.5f), 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(sprite->color.g, 0.5f, 0.01f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 0.01f);
    RunFor(0.6);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(fullest, 1.f);  // the overshoot is clamped, not drawn past full
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, ScrollTweenMovesTheContent) {
    GameObject* view = Object("List", nullptr, true);
    view->rectTransform()->SetSizeDelta({400, 300});
    RectTransform* content = Object("Content", view, true)->rectTransform();
    // Anchored and pivoted at the top edge, the content has a y of 0 when its top is in view, and
    // y grows as it scrolls.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content.Set(content);
    scroll->horizontal = false;
    // Gives the scroll view a frame with its new sizes before its position is read; 1 is the top.
    Frame();
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Tweens::VerticalNormalizedPos(scroll, 0, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
    RunFor(0.6);
    // The 1000 high content in a 300 high view can travel 700.
    EXPECT_NEAR(content->anchoredPosition().y, 700, 0.01f);  // the bottom of the content in view
}

TEST_F(TweenTest, EngineResetDropsTweensAndKeepsOneRunner) {
    int completes = 0;
    // Both callbacks add to one count, so 0 below rules out either of them.
    ValueTo(10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++completes; });
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(completes, 0);
    value = 0;
    // A runner left over from before the reset would step this tween twice a frame, and it would
    // show 100 at half a second.
    ValueTo(100, 1);
    RunFor(0.5);
    EXPECT_NEAR(value, 50.f, 0.05f);  // advanced once per frame, not twice
}

TEST_F(TweenTest, DelayedCallFiresOnceOnScaledOrRealTime) {
    int scaled = 0, real = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    Tweens::DelayedCall(0.5f, [&] { ++real; }, true);
    // 0.6 real seconds are only 0.3 scaled ones, so just the real-time call has fired. After 1.6
    // the scaled clock is at 0.8 and the other has fired too.
    Time::timeScale = 0.5f;
    RunFor(0.6);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    RunFor(1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

}  // namespace

namespace {

// Each ready-made shortcut moves its own field and no other: halfway at half time, on the target at the end.
struct ShortcutCase {
    const char* name;
    // Functions instead of ready tweens, because the table is built before any object exists.
    std::function<Tween(GameObject*)> start;     // a one-second linear tween on the object's parts
    std::function<std::vector<float>(GameObject*)> read;  // the fields it should move, then some it must not
    // In the order `read` returns them. The half values are compared loosely, the end values
    // exactly.
    std::vector<float> half, end;
};

class TweenShortcuts : public TweenTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(TweenShortcuts, MoveTheirFieldHalfwayThenOntoTheTarget) {
    const ShortcutCase& c = GetParam();
    GameObject* go = Object("Target", nullptr, true);
    // All three parts sit on one object, so a shortcut that wrote into the wrong one would show in
    // the fields that must not move.
    go->AddComponent<Image>();
    go->AddComponent<CanvasGroup>();
    go->AddComponent<SpriteRenderer>();
    c.start(go).SetEase(Ease::Linear);
    RunFor(0.5);
    const std::vector<float> half = c.read(go);
    // Stops the test on a table row of the wrong length, before the loop reads past its end.
    ASSERT_EQ(half.size(), c.half.size());
    for (size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], 0.02f) << c.name << " value " << i;
    RunFor(0.6);
    EXPECT_EQ(c.read(go), c.end) << c.name;
}

RectTransform* RectOf(GameObject* go) { return go->rectTransform(); }

// The expected halves rest on what a new object starts with: position 0, scale 1, size 100 by 100
// and white, opaque colours. SizeDelta to 200 by 300 is therefore 150 by 200 half way.
INSTANTIATE_TEST_SUITE_P(Fields, TweenShortcuts, ::testing::Values(
    ShortcutCase{"LocalMove", [](GameObject* g) { return Tweens::LocalMove(g->transform(), {10, 20, 0}, 1); },
                 [](GameObject* g) { Vec3 p = g->transform()->localPosition(); return std::vector<float>{p.x, p.y}; },
                 {5, 10}, {10, 20}},
    ShortcutCase{"Move", [](GameObject* g) { return Tweens::Move(g->transform(), {-8, 4, 0}, 1); },
                 [](GameObject* g) { Vec3 p = g->transform()->position(); return std::vector<float>{p.x, p.y}; },
                 {-4, 2}, {-8, 4}},
    ShortcutCase{"AnchorPosX", [](GameObject* g) { return Tweens::AnchorPosX(RectOf(g), 40, 1); },
                 [](GameObject* g) { return std::vector<float>{RectOf(g)->anchoredPosition().x, RectOf(g)->anchoredPosition().y}; },
                 {20, 0}, {40, 0}},
    ShortcutCase{"AnchorPosY", [](GameObject* g) { return Tweens::AnchorPosY(RectOf(g), 40, 1); },
                 [](GameObject* g) { return std::vector<float>{RectOf(g)->anchoredPosition().y, RectOf(g)->anchoredPosition().x}; },
                 {20, 0}, {40, 0}},
    ShortcutCase{"AnchorPos", [](GameObject* g) { return Tweens::AnchorPos(RectOf(g), {30, -30}, 1); },
                 [](GameObject* g) { return std::vector<float>{RectOf(g)->anchoredPosition().x, RectOf(g)->anchoredPosition().y}; },
                 {15, -15}, {30, -30}},
    ShortcutCase{"SizeDelta", [](GameObject* g) { return Tweens::SizeDelta(RectOf(g), {200, 300}, 1); },
                 [](GameObject* g) { return std::vector<float>{RectOf(g)->sizeDelta().x, RectOf(g)->sizeDelta().y}; },
                 {150, 200}, {200, 300}},
    ShortcutCase{"ScaleX", [](GameObject* g) { return Tweens::ScaleX(g->transform(), 3, 1); },
                 [](GameObject* g) { Vec3 s = g->transform()->localScale(); return std::vector<float>{s.x, s.y}; },
                 {2, 1}, {3, 1}},
    ShortcutCase{"ScaleY", [](GameObject* g) { return Tweens::ScaleY(g->transform(), 3, 1); },
                 [](GameObject* g) { Vec3 s = g->transform()->localScale(); return std::vector<float>{s.y, s.x}; },
                 {2, 1}, {3, 1}},
    ShortcutCase{"FadeGraphic", [](GameObject* g) { return Tweens::Fade(g->GetComponent<Image>(), 0, 1); },
                 [](GameObject* g) {
                     const Color c = g->GetComponent<Image>()->color();
                     // Alpha is the field that fades; red and the sprite's alpha must stay at 1.
                     return std::vector<float>{c.a, c.r, g->GetComponent<SpriteRenderer>()->color.a};
                 },
                 {0.5f, 1, 1}, {0, 1, 1}},
    ShortcutCase{"FadeSprite", [](GameObject* g) { return Tweens::Fade(g->GetComponent<SpriteRenderer>(), 0, 1); },
                 [](GameObject* g) {
                     return std::vector<float>{g->GetComponent<SpriteRenderer>()->color.a, g->GetComponent<Image>()->color().a};
                 },
                 {0.5f, 1}, {0, 1}},
    ShortcutCase{"ColorToGraphic", [](GameObject* g) { return Tweens::ColorTo(g->GetComponent<Image>(), Color(0, 1, 0, 1), 1); },
                 [](GameObject* g) {
                     const Color c = g->GetComponent<Image>()->color();
                     // Green is 1 at both ends, so only red and blue change, and the group's alpha
                     // must not follow.
                     return std::vector<float>{c.r, c.g, c.b, g->GetComponent<CanvasGroup>()->alpha()};
                 },
                 {0.5f, 1, 0.5f, 1}, {0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// A shortcut handed no target makes no tween and says so.
TEST_F(TweenTest, ShortcutWithoutTargetMakesNoTween) {
    // The handle that comes back can still be asked whether it is active.
    Tween t = Tweens::LocalMove(nullptr, {1, 1, 0}, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(Logged("LocalMove"));
}

}  // namespace

/*
 * Checks how skeleton animations keep time: completion, events, looping, queued entries,
 * replacement and the drawing that results. SetUp fills the art catalogue with one skeleton whose
 * durations are the source of the expected numbers. A typical test makes a skeleton, sets or
 * queues an entry on a track, attaches listeners to the returned entry, runs frames and compares
 * the recorded times with those durations. Several tests target the shortcuts for quiet frames and
 * empty skeletons, which must not change anything a listener can observe. NextCycleStart is also
 * tested directly, without a scene.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/loop/Time.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Listeners run only when a frame is advanced, so a moment that falls between two frames is heard
// up to this much late. It is the tolerance of the time checks below.
constexpr double OneFrame = 1.0 / 60.0;

class SkeletonFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArtCatalog::Clear();
        // The events of "cook" are listed with the later one first, so a test that hears chop
        // before serve shows that firing follows time and not the order of the list.
        ArtCatalog::Merge(Json::parse(R"({ "skeletons": { "Chef": {
            "size": [200, 300], "skins": ["default", "gold"],
            "animations": { "idle": 1.0, "wave": 0.5,
                            "cook": { "duration": 2.0, "events": [ { "name": "serve", "time": 1.5 },
                                                                   { "name": "chop", "time": 0.5 } ] } } } } })"),
                          "test");
    }

    // Initialize comes after the data is named, because the animations are looked up in that data.
    // No animation is started here, so the tracks are empty until a test sets one.
    SkeletonAnimation* MakeChef() {
        auto* s = Make<SkeletonAnimation>("Chef");
        s->SetSkeletonData("Chef");
        s->Initialize(true);
        return s;
    }
};

// Time scales of the skeleton and of the entry multiply; 0 holds the animation forever.
struct ScaleCase {
    // The two factors multiply: 0.5 on the skeleton and 1 on the entry play the 1 s idle in 1 /
    // 0.5 = 2 s.
    float skeletonScale;
    float entryScale;
    double expectedSeconds;  // < 0: never completes
};

class SkeletonCompletion : public SkeletonFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SkeletonCompletion, CompletesAfterItsDurationOverTheTimeScale) {
    const ScaleCase c = GetParam();
    SkeletonAnimation* chef = MakeChef();
    chef->timeScale = c.skeletonScale;
    TrackEntryPtr idle = chef->animationState().SetAnimation(0, "idle", false);
    ASSERT_TRUE(idle);
    idle->timeScale = c.entryScale;
    std::vector<double> completedAt;
    idle->Complete += [&](TrackEntry&) { completedAt.push_back(Time::timeAsDouble); };

    // Longer than the slowest finite case (2 s), so silence at the end means the entry is really
    // held and not merely slow.
    RunFor(5.0);

    if (c.expectedSeconds < 0) {
        EXPECT_TRUE(completedAt.empty());
        EXPECT_FALSE(idle->isComplete());
        return;
    }
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_NEAR(completedAt[0], c.expectedSeconds, OneFrame + 1e-6);
    // Lateness of a frame is allowed, but completing early is not: the small slack only absorbs
    // rounding in the summed frame times.
    EXPECT_GE(completedAt[0], c.expectedSeconds - 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, SkeletonCompletion,
                         ::testing::Values(ScaleCase{1.f, 1.f, 1.0}, ScaleCase{2.f, 1.f, 0.5}, ScaleCase{0.5f, 1.f, 2.0},
                                           ScaleCase{1.f, 2.f, 0.5}, ScaleCase{0.f, 1.f, -1}, ScaleCase{1.f, 0.f, -1}));

TEST_F(SkeletonFixture, LoopingAnimationCompletesEveryCycle) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr wave = chef->animationState().SetAnimation(0, "wave", true);
    ASSERT_TRUE(wave);
    std::vector<double> completedAt;
    wave->Complete += [&](TrackEntry&) { completedAt.push_back(Time::timeAsDouble); };

    RunFor(2.1);

    // 2.1 s hold four whole cycles of 0.5 s; the fifth would end at 2.5 s.
    ASSERT_EQ(completedAt.size(), 4u);
    for (size_t i = 0; i < completedAt.size(); ++i) EXPECT_NEAR(completedAt[i], 0.5 * (i + 1), OneFrame + 1e-6) << i;
    EXPECT_EQ(chef->animationName(), "wave");
    EXPECT_FALSE(wave->isEnded());
}

TEST_F(SkeletonFixture, EventsFireAtTheirTimesBeforeCompletion) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr cook = chef->animationState().SetAnimation(0, "cook", false);
    ASSERT_TRUE(cook);
    std::vector<std::pair<std::string, double>> heard;
    cook->Event += [&](TrackEntry&, const AnimationEvent& e) { heard.emplace_back(e.name, Time::timeAsDouble); };
    cook->Complete += [&](TrackEntry&) { heard.emplace_back("complete", Time::timeAsDouble); };

    RunFor(3.0);

    ASSERT_EQ(heard.size(), 3u);
    const std::pair<const char*, double> expected[] = {{"chop", 0.5}, {"serve", 1.5}, {"complete", 2.0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(heard[i].first, expected[i].first);
        EXPECT_NEAR(heard[i].second, expected[i].second, OneFrame + 1e-6) << heard[i].first;
    }
}

// Frames between events skip the event walk; a rewound track time, a loop flag turned on, a
// listener added meanwhile and a time scale changed meanwhile are all seen by the next frame.
TEST_F(SkeletonFixture, QuietFramesStillNoticeRewindsLoopChangesAndNewListeners) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr cook = chef->animationState().SetAnimation(0, "cook", false);
    ASSERT_TRUE(cook);
    // Leaves the track at about 0.3, short of the chop at 0.5. A next stop worked out while nobody
    // listened must still let the listeners added below hear that chop.
    RunFor(0.3);  // no listener yet, nothing passed
    std::vector<std::pair<std::string, double>> heard;
    cook->Event += [&](TrackEntry&, const AnimationEvent& e) { heard.emplace_back(e.name, Time::timeAsDouble); };
    cook->Complete += [&](TrackEntry&) { heard.emplace_back("complete", Time::timeAsDouble); };
    RunFor(0.4);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "chop");
    EXPECT_NEAR(heard[0].second, 0.5, OneFrame + 1e-6);

    // Moving track time back makes events ahead of it due again. From 0.25 the chop is 0.25 s
    // away, and the 0.4 s run ends near 0.65, well before the serve.
    cook->trackTime = 0.25f;  // back before the chop: it passes again
    const double rewoundAt = Time::timeAsDouble;
    RunFor(0.4);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, "chop");
    EXPECT_NEAR(heard[1].second - rewoundAt, 0.25, OneFrame + 1e-6);

    cook->timeScale = 4.f;  // 1.5 s of track time left to the serve: about 0.3 s away now
    const double fasterAt = Time::timeAsDouble;
    RunFor(0.5);
    // At least three and not exactly three: 0.5 s at four times the pace adds 2 to a track time
    // near 0.65, which passes the end at 2.0 too, so the completion is also heard.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[2].first, "serve");
    // The serve is about 0.85 of track time ahead, some 0.21 s at the new pace but 0.85 s at the
    // old one. The bound fails if the entry keeps a wait computed before the scale changed.
    EXPECT_LT(heard[2].second - fasterAt, 0.35);

    TrackEntryPtr wave = chef->animationState().SetAnimation(0, "wave", false);
    ASSERT_TRUE(wave);
    int completions = 0;
    wave->Complete += [&](TrackEntry&) { ++completions; };
    RunFor(0.3);
    // Set at about 0.3, before the first end. Track time then reaches about 1.35, passing 0.5 and
    // 1.0 but not 1.5, which gives the two completions expected.
    wave->loop = true;  // from here it completes every 0.5 s of track time
    RunFor(1.05);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(wave->completions(), 2);
}

// Between events a looping entry steps without the cycle walk until the time the walk would count
// as the next cycle; that time must be the exact first one, whatever the rounding of the duration.
struct CycleCase {
    // The cycle is counted from 0, so cycle 2 of 0.1 s is the third one and the start looked for
    // is the one of cycle 3.
    int cycle;
    float duration;
};

std::ostream& operator<<(std::ostream& out, const CycleCase& c) { return out << "cycle " << c.cycle << " of " << c.duration; }

class NextCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(NextCycle, IsTheFirstTimeCountedPastTheCycle) {
    const auto [cycle, duration] = GetParam();
    const float t = detail::NextCycleStart(cycle, duration);
    ASSERT_TRUE(std::isfinite(t));
    // Truncating the float quotient is the count being matched. Multiplying (cycle + 1) by the
    // duration may round to a neighbour of the right float, so the result is judged by the
    // division instead.
    EXPECT_EQ(static_cast<int>(t / duration), cycle + 1);
    // The nearest float below t must still belong to the old cycle; together with the check above
    // this pins t to a single float, neither late nor early.
    const float before = std::nextafter(t, 0.f);
    EXPECT_EQ(static_cast<int>(before / duration), cycle);
}

// Mixes durations that binary floats hold exactly (0.5, 0.0625) with ones they round (0.1, 0.7),
// and adds high cycle counts and a duration below the smallest normal float, where rounding is
// coarsest.
INSTANTIATE_TEST_SUITE_P(Durations, NextCycle,
                         ::testing::Values(CycleCase{0, 0.5f}, CycleCase{0, 0.1f}, CycleCase{2, 0.1f},
                                           CycleCase{29, 0.1f}, CycleCase{5, 1.f / 3.f}, CycleCase{6, 0.7f},
                                           CycleCase{999, 0.0625f}, CycleCase{123456, 0.3f},
                                           CycleCase{77, 1e-3f}, CycleCase{3, 1e-38f}, CycleCase{10, 4000.7f}));

TEST(NextCycleStart, NoneWhereTheCountCannotBeTrusted) {
    // Minus infinity stands for "no such time"; it cannot be confused with a real cycle start,
    // which is finite.
    const float none = -std::numeric_limits<float>::infinity();
    for (float d : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(detail::NextCycleStart(3, d), none) << d;
    // 1 << 25 lies beyond 2^24, from where floats no longer hold every whole number, so adjacent
    // cycle counts cannot be told apart.
    EXPECT_EQ(detail::NextCycleStart(1 << 25, 0.5f), none);
    EXPECT_EQ(detail::NextCycleStart(-1, 0.5f), none);
    EXPECT_EQ(detail::NextCycleStart(1000, 3e36f), none);  // past float's range
}

// Looping animations whose lengths floats cannot hold exactly complete once for every cycle their
// track time holds, frame after frame.
class LoopCycles : public SkeletonFixture, public ::testing::WithParamInterface<float> {};

TEST_P(LoopCycles, CompleteOncePerCycleOfTrackTime) {
    const float d = GetParam();
    // The catalogue entry must exist before the skeleton is initialised with it. to_string writes
    // six decimals, so 1/3 goes in as 0.333333.
    ArtCatalog::Merge(Json::parse(R"({ "skeletons": { "Timer": { "animations": { "tick": )" + std::to_string(d) +
                                  " } } } }"),
                      "test");
    auto* timer = Make<SkeletonAnimation>("Timer");
    timer->SetSkeletonData("Timer");
    timer->Initialize(true);
    TrackEntryPtr tick = timer->animationState().SetAnimation(0, "tick", true);
    ASSERT_TRUE(tick);
    // Read back from the entry rather than taken from the parameter, since the written length was
    // cut to six decimals and the cycle count must use the duration that is really played.
    const float duration = tick->animationDuration();
    int heard = 0;
    tick->Complete += [&](TrackEntry&) { ++heard; };
    int checked = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frame();
        const double cycles = static_cast<double>(tick->trackTime) / duration;
        if (std::fabs(cycles - std::round(cycles)) < 1e-3) continue;  // on a boundary either count is fair
        ++checked;
        ASSERT_EQ(tick->completions(), static_cast<int>(cycles)) << "frame " << frame << " at " << tick->trackTime;
    }
    // Guards against a loop that skips its way to success. At 0.1 s about every sixth frame lands
    // on a boundary, which still leaves some 334 of the 400 frames checked.
    EXPECT_GT(checked, 300);
    EXPECT_EQ(heard, tick->completions());
}

// 0.1 s: at 1/60 s frames the track time reaches 0.7 a hair short, where it divides to 7 cycles.
INSTANTIATE_TEST_SUITE_P(Lengths, LoopCycles, ::testing::Values(1.f / 3.f, 0.7f, 0.0625f, 0.3f, 0.45f, 0.15f, 0.1f));

// A held entry (time scale 0) does not move, but it still starts, after its delay when it has one.
struct HeldStart {
    // Seconds from queueing to the expected Start. With no delay on an empty track the entry
    // starts on the first frame advanced, hence OneFrame in the list of cases.
    float delay;
    double startsAt;
};

std::ostream& operator<<(std::ostream& out, const HeldStart& h) { return out << "delay " << h.delay; }

class HeldEntry : public SkeletonFixture, public ::testing::WithParamInterface<HeldStart> {};

TEST_P(HeldEntry, StartsThoughItDoesNotMove) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr wave = chef->animationState().AddAnimation(0, "wave", true, GetParam().delay);
    ASSERT_TRUE(wave);
    // Set before any frame runs, so the entry never moves at all. The 0.5 s delay still elapses,
    // which shows that waiting is not slowed by the waiting entry's own time scale.
    wave->timeScale = 0.f;
    const double from = Time::timeAsDouble;
    double startedAt = -1;
    wave->Start += [&](TrackEntry&) { startedAt = Time::timeAsDouble - from; };
    RunFor(1.0);
    EXPECT_NEAR(startedAt, GetParam().startsAt, OneFrame + 1e-6);
    EXPECT_EQ(wave->trackTime, 0.f);
    EXPECT_EQ(wave->completions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, HeldEntry, ::testing::Values(HeldStart{0.f, OneFrame}, HeldStart{0.5f, 0.5}));

TEST_F(SkeletonFixture, MissingAnimationReturnsNullLogsAndKeepsTheCurrentOne) {
    SkeletonAnimation* chef = MakeChef();
    ASSERT_TRUE(chef->animationState().SetAnimation(0, "idle", true));

    // An unknown name gives null from both calls, so callers must check before attaching
    // listeners. The looping idle is neither replaced nor ended by the failed request.
    EXPECT_EQ(chef->animationState().SetAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(chef->animationState().AddAnimation(0, "dance", false, 0), nullptr);

    EXPECT_TRUE(Logged("has no animation 'dance'"));
    EXPECT_EQ(chef->animationName(), "idle");
    EXPECT_FALSE(chef->HasAnimation("dance"));
}

TEST_F(SkeletonFixture, AddedAnimationWaitsForTheCurrentOneToComplete) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr idle = chef->animationState().SetAnimation(0, "idle", false);
    // A delay of 0 means "when the current entry completes": idle lasts 1 s, so wave is still
    // waiting at 0.5 s and has taken over by 1.1 s.
    TrackEntryPtr wave = chef->animationState().AddAnimation(0, "wave", true, 0);
    ASSERT_TRUE(idle && wave);
    double waveStartedAt = -1;
    int idleEnds = 0;
    wave->Start += [&](TrackEntry&) { waveStartedAt = Time::timeAsDouble; };
    idle->End += [&](TrackEntry&) { ++idleEnds; };

    RunFor(0.5);
    EXPECT_EQ(chef->animationName(), "idle");
    EXPECT_FALSE(wave->hasStarted());

    RunFor(0.6);
    EXPECT_EQ(chef->animationName(), "wave");
    // The queued entry itself becomes current, not a copy, so listeners attached to it while it
    // waited still apply.
    EXPECT_EQ(chef->animationState().GetCurrent(0), wave);
    EXPECT_NEAR(waveStartedAt, 1.0, OneFrame + 1e-6);
    EXPECT_TRUE(idle->isEnded());
    EXPECT_EQ(idleEnds, 1);
}

// With no one listening the hand-over takes the same course, whether or not anyone still holds the
// entry that leaves (nobody holding it, it is freed during the hand-over).
class UnheardHandover : public SkeletonFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(UnheardHandover, QueuedEntryTakesOverWithTheTimeLeft) {
    const bool holdFirst = GetParam();
    SkeletonAnimation* chef = MakeChef();
    // Watches the entry without owning it. The inner scope drops the local handle, so besides the
    // animation state only `held` can keep the first entry alive.
    std::weak_ptr<TrackEntry> idleSeen;
    TrackEntryPtr held;
    {
        TrackEntryPtr idle = chef->animationState().SetAnimation(0, "idle", false);
        ASSERT_TRUE(idle);
        idleSeen = idle;
        if (holdFirst) held = idle;
    }
    TrackEntryPtr wave = chef->animationState().AddAnimation(0, "wave", true, 0);
    ASSERT_TRUE(wave);

    RunFor(0.9);
    EXPECT_EQ(chef->animationName(), "idle");
    RunFor(0.9);  // 1.8 s: idle ended at 1.0, wave looped once (0.5) and is 0.3 into its second cycle
    EXPECT_EQ(chef->animationState().GetCurrent(0), wave);
    // The time idle did not use passes on to wave: 1.8 s less the 1.0 s of idle is 0.8, so no time
    // is lost at the hand-over.
    EXPECT_NEAR(wave->trackTime, 0.8f, OneFrame + 1e-4);
    EXPECT_EQ(wave->completions(), 1);
    EXPECT_TRUE(wave->hasStarted());
    // Expired exactly when nobody held it: the state must let go of an entry that has left its
    // track, and must not free one a caller still has.
    EXPECT_EQ(idleSeen.expired(), !holdFirst);
    if (held) {
        EXPECT_TRUE(held->isEnded());
        EXPECT_EQ(held->completions(), 1);
        EXPECT_NEAR(held->trackTime, 1.f, OneFrame + 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, UnheardHandover, ::testing::Bool());

// A skeleton with every track empty is left out of the frame's advances; an animation set on it,
// between frames or by another skeleton's listener during them, must play from that frame on.
TEST_F(SkeletonFixture, EmptySkeletonPlaysOnceAnAnimationIsSet) {
    SkeletonAnimation* first = MakeChef();
    SkeletonAnimation* second = MakeChef();  // made later, so advanced after the first
    RunFor(0.1);
    TrackEntryPtr set = second->animationState().SetAnimation(0, "wave", false);
    RunFor(0.2);
    EXPECT_NEAR(set->trackTime, 0.2f, OneFrame + 1e-4);
    EXPECT_EQ(set->completions(), 0);

    // Empties the skeleton again, so that the next animation has to wake it a second time, this
    // time from inside a frame.
    second->animationState().ClearTrack(0);
    RunFor(0.1);
    TrackEntryPtr cued;
    first->animationState().SetAnimation(0, "wave", false)->Complete +=
        [&](TrackEntry&) { cued = second->animationState().SetAnimation(0, "idle", true); };
    // Stops on the very frame the listener cues the animation, at about 0.5 s. Running further
    // would hide whether the second skeleton was advanced in that same frame. The limit of 60
    // frames keeps a missed completion from looping forever.
    for (int i = 0; i < 60 && !cued; ++i) Frame();
    ASSERT_TRUE(cued);
    EXPECT_TRUE(cued->hasStarted());  // its turn came after the listener, in the same frame
    EXPECT_GT(cued->trackTime, 0.f);
    RunFor(1.0);
    EXPECT_EQ(cued->completions(), 1);
}

TEST_F(SkeletonFixture, PositiveDelayCountsFromTheStartOfThePreviousEntry) {
    SkeletonAnimation* chef = MakeChef();
    chef->animationState().SetAnimation(0, "cook", false);
    // Cook lasts 2 s, so a start at 0.25 s shows that a positive delay cuts the current entry
    // short instead of waiting for its completion.
    TrackEntryPtr wave = chef->animationState().AddAnimation(0, "wave", false, 0.25f);
    double startedAt = -1;
    wave->Start += [&](TrackEntry&) { startedAt = Time::timeAsDouble; };

    RunFor(0.5);

    EXPECT_NEAR(startedAt, 0.25, OneFrame + 1e-6);
}

// A delayed entry takes over before anything of the current one fires, so the quiet step must see
// it waiting, whatever the queues went through before.
struct QueueHistory {
    const char* name;
    // Builds the whole history before the first frame, so delays are measured from time 0. Each
    // row is arranged to change over at 0.25 s, between the samples at 0.2 and 0.4 s.
    std::function<void(AnimationState&)> build;
    int track;
    const char* before;  // playing at 0.2 s
    const char* after;   // playing at 0.4 s
};

// Found by GoogleTest through the argument's type; without it a failing row would be printed as
// raw bytes instead of its name.
void PrintTo(const QueueHistory& row, std::ostream* os) { *os << row.name; }

class DelayedTakeOver : public SkeletonFixture, public ::testing::WithParamInterface<QueueHistory> {};

TEST_P(DelayedTakeOver, HappensAtItsDelay) {
    const QueueHistory& row = GetParam();
    SkeletonAnimation* chef = MakeChef();
    row.build(chef->animationState());
    RunFor(0.2);
    ASSERT_TRUE(chef->animationState().GetCurrent(row.track));
    EXPECT_EQ(chef->animationState().GetCurrent(row.track)->animationName(), row.before);
    RunFor(0.2);
    ASSERT_TRUE(chef->animationState().GetCurrent(row.track));
    EXPECT_EQ(chef->animationState().GetCurrent(row.track)->animationName(), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, DelayedTakeOver,
    ::testing::Values(
        QueueHistory{"queued_after_a_replace_dropped_the_queue",
                     [](AnimationState& s) {
                         s.SetAnimation(0, "idle", false);
                         s.AddAnimation(0, "wave", true, 0.25f);
                         // Drops the wave queued behind idle. The one queued next must be noticed
                         // afresh, with its delay counted from the start of cook.
                         s.SetAnimation(0, "cook", false);
                         s.AddAnimation(0, "wave", true, 0.25f);
                     },
                     0, "cook", "wave"},
        QueueHistory{"second_of_two_after_the_first_took_over",
                     [](AnimationState& s) {
                         s.SetAnimation(0, "cook", false);
                         s.AddAnimation(0, "idle", false, 0.1f);
                         // Its delay counts from the start of idle, not of cook: 0.1 + 0.15 = 0.25
                         // s. Taking the first queued entry must not make the state forget that a
                         // second one waits.
                         s.AddAnimation(0, "wave", false, 0.15f);
                     },
                     0, "idle", "wave"},
        QueueHistory{"beside_a_track_cleared_with_its_queue",
                     [](AnimationState& s) {
                         s.SetAnimation(1, "cook", true);
                         s.AddAnimation(1, "wave", true, 0.25f);
                         s.SetAnimation(0, "idle", false);
                         s.AddAnimation(0, "wave", true, 0.25f);
                         // Removes one playing and one waiting entry from track 1 only. The wave
                         // waiting on track 0 must still be counted, or idle would step past its
                         // take-over.
                         s.ClearTrack(1);
                     },
                     0, "idle", "wave"},
        QueueHistory{"queued_again_after_every_track_was_cleared",
                     [](AnimationState& s) {
                         s.SetAnimation(0, "idle", false);
                         s.AddAnimation(0, "wave", true, 0.25f);
                         // After this nothing plays and nothing waits, so the two entries set next
                         // must be tracked as on a new state.
                         s.ClearTracks();
                         s.SetAnimation(0, "idle", false);
                         s.AddAnimation(0, "cook", false, 0.25f);
                     },
                     0, "idle", "cook"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonFixture, ReplacedEntryNeverFiresAgain) {
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr idle = chef->animationState().SetAnimation(0, "idle", true);
    int idleCompletes = 0, idleEnds = 0;
    idle->Complete += [&](TrackEntry&) { ++idleCompletes; };
    idle->End += [&](TrackEntry&) { ++idleEnds; };
    RunFor(1.5);
    ASSERT_EQ(idleCompletes, 1);

    chef->animationState().SetAnimation(0, "cook", true);
    // Three more idle cycles would fit in this run, so unchanged counts show that the replaced
    // entry is no longer advanced. Its End fires once, at the replacement.
    RunFor(3.0);

    EXPECT_EQ(idleCompletes, 1);
    EXPECT_EQ(idleEnds, 1);
    EXPECT_TRUE(idle->isEnded());
}

TEST_F(SkeletonFixture, ListenerMayDestroyItsOwnSkeleton) {
    SkeletonAnimation* chef = MakeChef();
    GameObject* go = chef->gameObject();
    TrackEntryPtr wave = chef->animationState().SetAnimation(0, "wave", true);
    auto overlay = chef->animationState().SetAnimation(1, "idle", true);
    int laterCalls = 0;
    // Destroys the skeleton at 0.5 s, while it is still calling this entry's listeners. The later
    // listener on the same entry and the one on track 1 must then stay silent. The test's own
    // handle keeps the entry alive to be read afterwards.
    wave->Complete += [go](TrackEntry&) { DestroyImmediate(go); };
    overlay->Complete += [&](TrackEntry&) { ++laterCalls; };
    wave->Complete += [&](TrackEntry&) { ++laterCalls; };

    RunFor(2.0);

    EXPECT_EQ(laterCalls, 0);
    EXPECT_TRUE(wave->isEnded());
    EXPECT_EQ(GameObject::Find("Chef"), nullptr);
}

TEST_F(SkeletonFixture, UnscaledSkeletonKeepsPlayingWhileTheGameIsPaused) {
    SkeletonAnimation* paused = MakeChef();
    SkeletonAnimation* popup = MakeChef();
    popup->unscaledTime = true;
    int pausedCompletes = 0, popupCompletes = 0;
    paused->animationState().SetAnimation(0, "wave", true)->Complete += [&](TrackEntry&) { ++pausedCompletes; };
    popup->animationState().SetAnimation(0, "wave", true)->Complete += [&](TrackEntry&) { ++popupCompletes; };
    // Stops scaled time for the whole game. The popup ignores it through unscaledTime and
    // completes twice in 1.1 s, at 0.5 and 1.0.
    Time::timeScale = 0.f;

    RunFor(1.1);

    EXPECT_EQ(pausedCompletes, 0);
    EXPECT_EQ(popupCompletes, 2);
}

TEST_F(SkeletonFixture, UiSkeletonFillsItsRectLabelledWithItsAnimation) {
    GameObject* go = Object("Mascot", nullptr, /*rect*/ true);
    go->rectTransform()->SetSizeDelta({320, 240});
    auto* mascot = go->AddComponent<SkeletonGraphic>();
    mascot->SetSkeletonData("Chef");
    mascot->startingAnimation = "cook";
    mascot->Initialize(true);
    mascot->SetColorAlpha(0.25f);

    PlaceholderDraw draw;
    // No frame has run yet: Initialize alone starts the starting animation, so the label is
    // already right. The size comes from the rect, not from the 200 by 300 of the skeleton data.
    ASSERT_TRUE(mascot->GetUIDraw(draw));
    EXPECT_EQ(draw.label, "cook");
    EXPECT_EQ(draw.size, Vec2(320, 240));
    EXPECT_FLOAT_EQ(draw.tint.a, 0.25f);
}

TEST_F(SkeletonFixture, UnknownSkinLogsAndKeepsTheOldOne) {
    SkeletonAnimation* chef = MakeChef();
    EXPECT_TRUE(chef->SetSkin("gold"));
    // A refused skin returns false and leaves the previous one in use, so a wrong name does not
    // strip the character of its look.
    EXPECT_FALSE(chef->SetSkin("silver"));
    EXPECT_EQ(chef->skin(), "gold");
    EXPECT_TRUE(Logged("has no skin 'silver'"));
}

TEST_F(SkeletonFixture, TemplateSkeletonStartsItsAnimationAndDrawsWithItsName) {
    WriteAsset("prefabs/Test/Chef.json", R"({ "name": "Chef", "components": [ { "type": "SkeletonAnimation",
        "skeleton": "Chef", "animation": "wave", "loop": true, "skin": "gold", "timeScale": 2,
        "color": [1, 1, 1, 0.5], "sortingLayer": "Popup", "order": 3 } ] })");
    GameObject* go = Prefabs::Instantiate("Test/Chef");
    ASSERT_NE(go, nullptr);
    auto* chef = go->GetComponent<SkeletonAnimation>();
    ASSERT_NE(chef, nullptr);
    int completes = 0;
    // Listening on the state instead of an entry hears completions without needing the handle of
    // an animation the template started. At scale 2 a wave takes 0.25 s, so 1.05 s hold four.
    chef->animationState().Complete += [&](TrackEntry&) { ++completes; };

    RunFor(1.05);  // wave lasts 0.5 s at time scale 2

    EXPECT_EQ(completes, 4);
    EXPECT_EQ(chef->skin(), "gold");
    PlaceholderDraw draw;
    std::string layer;
    int order = 0;
    ASSERT_TRUE(chef->GetWorldDraw(draw, layer, order));
    EXPECT_EQ(draw.label, "wave");
    EXPECT_EQ(layer, "Popup");
    EXPECT_EQ(order, 3);
    EXPECT_FLOAT_EQ(draw.tint.a, 0.5f);
    // World size is the skeleton's 200 by 300 divided by 100, unlike the UI variant, which takes
    // its rect.
    EXPECT_EQ(draw.size, Vec2(2.f, 3.f));
}

TEST_F(SkeletonFixture, ReinitialisingWithNewDataClearsTracks) {
    ArtCatalog::Merge(Json::parse(R"({ "skeletons": { "Cat": { "animations": { "sleep": 3.0 } } } })"), "test");
    SkeletonAnimation* chef = MakeChef();
    TrackEntryPtr idle = chef->animationState().SetAnimation(0, "idle", true);
    chef->SetSkeletonData("Cat");
    chef->startingAnimation = "sleep";
    // The new data takes effect here: the old entry is ended, since its animation belongs to the
    // previous skeleton, and the starting animation set above takes its place.
    chef->Initialize(true);

    EXPECT_TRUE(idle->isEnded());
    EXPECT_EQ(chef->animationName(), "sleep");
    EXPECT_FALSE(chef->HasAnimation("idle"));
}

}  // namespace

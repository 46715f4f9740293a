/*
 * Checks the clock in its modes: set by hand, following the system, and following the system with
 * a shift, along with the time zone used for local time. Clock state is static, so a mode or zone
 * chosen in one test would carry into the next unless it is put back at the end. Manual tests can
 * expect exact instants. Tests of a running clock can't, so they read the system clock before and
 * after and check that the value lies between.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::UseSystem();
        Clock::SetTimeZone("");
    }
};

}  // namespace

TEST_F(ClockTest, ManualClockStandsStillUntilAdvanced) {
    DateTime start(2026, 12, 26, 10, 0, 0, DateTimeKind::Utc);
    Clock::SetUtcNow(start);
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::UtcNow(), start);
    // Read a second time because the first read must not move the clock.
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    Clock::Advance(90.25);
    EXPECT_EQ(Clock::UtcNow() - start, TimeSpan::FromSeconds(90.25));
    // A negative amount moves the clock back: 90.25 s less 0.25 s leaves 90 s after the start.
    Clock::Advance(-0.25);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(90));
    // Six days from 26 December at 10:01:30 land on 1 January, which takes the clock across a year
    // end.
    Clock::Advance(86400.0 * 6);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2027, 1, 1, 10, 1, 30));
}

TEST_F(ClockTest, NowIsTheManualInstantInTheLocalZone) {
    Clock::SetTimeZone("Asia/Ho_Chi_Minh");
    Clock::SetUtcNow(DateTime(2026, 12, 31, 20, 0, 0, DateTimeKind::Utc));
    DateTime now = Clock::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // The zone is seven hours ahead, so 20:00 UTC on 31 December is already 03:00 in the next
    // year.
    EXPECT_EQ(now, DateTime(2027, 1, 1, 3, 0, 0));
}

TEST_F(ClockTest, SetUtcNowConvertsALocalInstant) {
    // The zone is set first because turning the local instant into UTC depends on it: 10:00 at
    // +07:00 is 03:00 UTC.
    Clock::SetTimeZone("+07:00");
    Clock::SetUtcNow(DateTime(2026, 12, 26, 10, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 26, 3, 0, 0));
}

TEST_F(ClockTest, SystemModeFollowsTheSystemClockAndIgnoresAdvance) {
    // Starts from a manual date long past, so a clock that stayed manual would fall below the
    // lower bound.
    Clock::SetUtcNow(DateTime(2000, 1, 1));
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    // Had this hour counted, the reading would lie beyond the upper bound.
    Clock::Advance(3600);
    DateTime before = Clock::SystemUtcNow();
    DateTime now = Clock::UtcNow();
    DateTime after = Clock::SystemUtcNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(ClockTest, OffsetShiftsTheRunningSystemClock) {
    // A shift of 400 days is far larger than the time the test takes, so a lost shift or a wrong
    // sign can't pass by chance.
    const TimeSpan shift = TimeSpan::FromDays(-400);
    Clock::SetOffset(shift);
    EXPECT_FALSE(Clock::IsManual());
    DateTime before = Clock::SystemUtcNow();
    DateTime now = Clock::UtcNow();
    DateTime after = Clock::SystemUtcNow();
    EXPECT_LE(before + shift, now);
    EXPECT_LE(now, after + shift);
    Clock::UseSystem();
    EXPECT_EQ(Clock::Offset(), TimeSpan::Zero);
}

TEST_F(ClockTest, RunFromStartsAtTheGivenInstantAndKeepsRunning) {
    DateTime given(2026, 12, 26, 10, 0, 0, DateTimeKind::Utc);
    // Taken before RunFrom, with its partner taken after the first reading, so their difference is
    // at least the time the new clock has been running. That makes it a valid upper bound.
    DateTime systemBefore = Clock::SystemUtcNow();
    Clock::RunFrom(given);
    DateTime first = Clock::UtcNow();
    DateTime systemAfter = Clock::SystemUtcNow();
    EXPECT_FALSE(Clock::IsManual());
    EXPECT_GE(first, given);
    EXPECT_LE(first, given + (systemAfter - systemBefore));
}

struct OffsetZoneCase {
    const char* text;
    const char* posix;
    int offsetSeconds;
};

class ClockOffsetZones : public ::testing::TestWithParam<OffsetZoneCase> {
protected:
    void TearDown() override { Clock::SetTimeZone(""); }
};

// POSIX counts offsets as positive to the west, so +07:00 becomes -07:00 after the name. The angle
// brackets let the name hold a sign and digits.
TEST_P(ClockOffsetZones, BecomePosixZonesWithTheSignInverted) {
    const auto& c = GetParam();
    EXPECT_EQ(Clock::PosixZoneForOffset(c.text), c.posix);
    Clock::SetTimeZone(c.text);
    EXPECT_EQ(Clock::LocalOffsetSeconds(DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc)), c.offsetSeconds);
}

// The rows also cover shorter spellings: a one-digit hour, no colon, and a UTC prefix, each
// brought to the same four-digit name.
INSTANTIATE_TEST_SUITE_P(Offsets, ClockOffsetZones, ::testing::Values(
    OffsetZoneCase{"+07:00", "<+0700>-07:00", 7 * 3600},
    OffsetZoneCase{"-05:30", "<-0530>05:30", -(5 * 3600 + 1800)},
    OffsetZoneCase{"+7", "<+0700>-07:00", 7 * 3600},
    OffsetZoneCase{"+0545", "<+0545>-05:45", 5 * 3600 + 45 * 60},
    OffsetZoneCase{"UTC+09:00", "<+0900>-09:00", 9 * 3600},
    OffsetZoneCase{"-00:00", "<-0000>00:00", 0}));

TEST(ClockZoneNames, NamedZonesAndMalformedOffsets) {
    // An offset needs its sign, a two-digit minute below 60 and a sensible hour; 25 is refused. A
    // zone name is not an offset either.
    for (const char* notAnOffset : {"07:00", "+25:00", "+07:0", "+07:60", "Asia/Tokyo", "", "+"})
        EXPECT_EQ(Clock::PosixZoneForOffset(notAnOffset), "") << notAnOffset;
    Clock::SetTimeZone("Asia/Tokyo");
    EXPECT_EQ(Clock::LocalOffsetSeconds(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 9 * 3600);
    Clock::SetTimeZone("Europe/Berlin");
    EXPECT_EQ(Clock::LocalOffsetSeconds(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 3600);
    // The offset belongs to the instant and not just to the zone: Berlin is one hour ahead in
    // January and two in July.
    EXPECT_EQ(Clock::LocalOffsetSeconds(DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc)), 7200);
    // Capture has to be running before the unknown zone is set, or the warning that names it would
    // be missed.
    engine::Log::StartCapture(true);
    Clock::SetTimeZone("Nowhere/Atlantis");
    EXPECT_TRUE(engine::Log::CapturedContains("Nowhere/Atlantis", engine::LogLevel::Warning));
    engine::Log::StopCapture();
    Clock::SetTimeZone("");
}

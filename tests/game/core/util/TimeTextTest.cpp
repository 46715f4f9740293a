/*
 * Checks the texts made from time spans and past moments, the server-synced clock and the
 * date-time parsing helpers. The text tests run tables of input and expected text in a loop and
 * print the failing input. Tests that depend on the present set the device clock with SetUtcNow
 * and let engine time pass with RunFor, so a device jump and running time can be told apart. Utc
 * turns a literal into the moment such a test compares with.
 */
#include <string>

#include "core/util/DateTimeUtils.h"
#include "core/util/GameUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

class TimeTexts : public testsupport::EngineTest {
protected:
    // A literal in the wrong form fails the test but still returns t; EXPECT is used because
    // gtest's ASSERT macros need a function that returns void.
    static DateTime Utc(const char* text) {
        DateTime t;
        EXPECT_TRUE(DateTime::TryParseExact(text, "yyyy/MM/dd HH:mm:ss", engine::DateTimeKind::Utc, t)) << text;
        return t;
    }
};

TEST_F(TimeTexts, FormatFilling) {
    struct Case {
        const char* format;
        long long seconds;
        const char* expected;
    };
    // 90061 s is 86400 + 3600 + 61, one day and one hour, hence "01d01h": "%dd" and "%hh" are
    // filled and the letter after them stays. A doubled letter pads to two digits, a single one
    // does not. A unit without a placeholder is carried by the next smaller one, so 125 s under
    // "%ss" stays 125.
    const Case cases[] = {
        {"%ddd%hhh", 90061, "01d01h"},
        {"%hhh%mmm", 30 * 3600 + 5 * 60, "30h05m"},  // no day placeholder: hours stay whole
        {"%ddd%hhh", 30 * 3600 + 5 * 60, "01d06h"},
        {"%hhh:%mmm", 65 * 60, "01h:05m"},
        {"%mm:%ss", 3 * 60 + 7, "03:07"},
        {"%m:%s", 3 * 60 + 7, "3:7"},
        {"%ss", 125, "125"},
        {"%dd", 864000, "10"},  // ten days: no leading zero
        {"%s.%ms", 2, "2.0s"},  // the minute placeholder takes the "%m" of "%ms" first
        {"%ss", 0, "00"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::GetTimeString(c.format, c.seconds), c.expected) << c.format;
}

TEST_F(TimeTexts, CountdownOfASpan) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // Two neighbouring units are shown, starting from the largest that applies, so one day and one
    // second gives "01d00h". Exactly 24 hours still reads "24h00m"; the day form begins above
    // that. Spans under a second and negative ones give no text.
    const Case cases[] = {
        {TimeSpan::FromSeconds(0.5), ""},       {TimeSpan(0, 0, 59), "59s"},
        {TimeSpan(0, 1, 1), "01m01s"},          {TimeSpan(1, 0, 0, 1), "01d00h"},
        {TimeSpan(24, 0, 0), "24h00m"},         {TimeSpan(2, 5, 0, 0), "02d05h"},
        {TimeSpan(0, 0, -5), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::GetTimeStringByTimeSpan(c.span), c.expected) << c.span.ToString();
}

TEST_F(TimeTexts, CompactHoursMinutesSeconds) {
    // Units that are zero are left out and nothing is padded: 36600 s is "10h10m", and zero
    // seconds leaves no unit to print.
    EXPECT_EQ(GameUtils::GetTimeString(3661LL), "1h1m1s");
    EXPECT_EQ(GameUtils::GetTimeString(3600LL), "1h");
    EXPECT_EQ(GameUtils::GetTimeString(0LL), "");
    EXPECT_EQ(GameUtils::GetTimeString(36000LL + 600), "10h10m");
    EXPECT_EQ(GameUtils::GetTimeString(65LL), "1m5s");
}

TEST_F(TimeTexts, TimeAgoAgainstTheLocalNow) {
    SetUtcNow("2026/12/26 10:00:00");
    // The moments are counted back from the same local now that TimeAgo is measured against, so
    // the span alone decides the text, whatever the time zone.
    const DateTime now = engine::Clock::Now();
    struct Case {
        TimeSpan ago;
        const char* expected;
    };
    const Case cases[] = {
        {TimeSpan(0, 0, 60), "0 seconds ago"},     {TimeSpan(0, 0, 45), "45 seconds ago"},
        {TimeSpan(0, 0, 90), "a minute ago"},      {TimeSpan(0, 5, 0), "5 minutes ago"},
        {TimeSpan(1, 30, 0), "an hour ago"},       {TimeSpan(5, 0, 0), "5 hours ago"},
        {TimeSpan(1, 2, 0, 0), "yesterday"},       {TimeSpan(3, 0, 0, 0), "3 days ago"},
        {TimeSpan(40, 0, 0, 0), "1 months ago"},   {TimeSpan(31, 0, 0, 0), "1 months ago"},
        {TimeSpan(30, 1, 0, 0), "a month ago"},    {TimeSpan(365, 1, 0, 0), "a year ago"},
        {TimeSpan(800, 0, 0, 0), "2 years ago"},   {TimeSpan(0, 0, -10), "1 seconds ago"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::TimeAgo(now - c.ago), c.expected) << c.ago.ToString();
}

TEST_F(TimeTexts, StableClockFollowsTheDeviceUntilSyncedThenOnlyRunningTime) {
    SetUtcNow("2026/12/26 10:00:00");
    EXPECT_EQ(TimeUtils::StableServerTime(), Utc("2026/12/26 10:00:00"));
    EXPECT_EQ(TimeUtils::StableLocalTime(), engine::Clock::Now());
    SetUtcNow("2026/12/27 08:00:00");
    EXPECT_EQ(TimeUtils::StableServerTime(), Utc("2026/12/27 08:00:00"));

    // Running time is already above zero at the sync, so a clock that added all of it, not just
    // the part since the sync, would be 2 s ahead below.
    RunFor(2.0);
    TimeUtils::SyncServerTime(Utc("2030/01/01 00:00:00"));
    RunFor(10.0);
    SetUtcNow("2001/01/01 00:00:00");  // the device clock no longer matters
    // Duration() drops the sign; without it a clock running behind would give a negative drift and
    // pass any upper limit.
    TimeSpan drift = TimeUtils::StableServerTime() - Utc("2030/01/01 00:00:10");
    EXPECT_LT(drift.Duration(), TimeSpan::FromSeconds(0.05));
    TimeSpan localDrift = TimeUtils::StableLocalTime() - Utc("2030/01/01 00:00:10").ToLocalTime();
    EXPECT_LT(localDrift.Duration(), TimeSpan::FromSeconds(0.05));
    // TimeAgo2 measures from the synced time: 00:00:10 less 00:00:05 is 5 seconds, although the
    // device clock says 2001.
    EXPECT_EQ(GameUtils::TimeAgo2(Utc("2030/01/01 00:00:05")), "5 seconds ago");

    TimeUtils::SyncServerTime(Utc("2031/06/01 12:00:00"));  // a later reply rebases
    RunFor(1.0);
    drift = TimeUtils::StableServerTime() - Utc("2031/06/01 12:00:01");
    EXPECT_LT(drift.Duration(), TimeSpan::FromSeconds(0.05));
}

// A fresh engine starts its running time again: a sync the last one made no longer holds.
TEST_F(TimeTexts, AFreshEngineFollowsTheDeviceClockUntilItsOwnSync) {
    TimeUtils::SyncServerTime(Utc("2030/01/01 00:00:00"));
    RunFor(5.0);
    // Both engines live in one process, so a sync kept in static state would survive the restart
    // unless it is dropped with the engine's running time.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    SetUtcNow("2026/12/28 09:00:00");
    EXPECT_FALSE(TimeUtils::IsSynced());
    EXPECT_EQ(TimeUtils::StableServerTime(), Utc("2026/12/28 09:00:00"));
    EXPECT_EQ(TimeUtils::StableLocalTime(), engine::Clock::Now());
}

TEST_F(TimeTexts, ParsingKeepsTheTargetOnBadText) {
    DateTime target(2020, 1, 2, 3, 4, 5);
    DateTimeUtils::TryParseExact("2026/12/26 10:00:00", target);
    EXPECT_EQ(target, DateTime(2026, 12, 26, 10, 0, 0));
    // The texts break the format by separator, leading space, missing seconds, field order and
    // emptiness. On failure the target keeps its last good value, unlike
    // GameSettingDay::TryParseExactFormat, which sets it to DateTime::MinValue.
    for (const char* bad : {"2026-12-26 10:00:00", " 2026/12/26 10:00:00", "2026/12/26 10:00", "26/12/2026 10:00:00", ""}) {
        DateTimeUtils::TryParseExact(bad, target);
        EXPECT_EQ(target, DateTime(2026, 12, 26, 10, 0, 0)) << bad;
    }
    DateTimeUtils::TryParseExactTime("12/31/2026 23:59:58", target);
    EXPECT_EQ(target, DateTime(2026, 12, 31, 23, 59, 58));
    DateTimeUtils::TryParseExactTime("2026/12/31 23:59:58", target);
    EXPECT_EQ(target, DateTime(2026, 12, 31, 23, 59, 58));
}

TEST_F(TimeTexts, BinaryFormAndEndOfToday) {
    DateTime utc(2026, 5, 4, 3, 2, 1, engine::DateTimeKind::Utc);
    // The kind sits above the 62 bits of ticks: bit 62 set reads back as Utc, and plain ticks read
    // back as Unspecified.
    DateTime back = DateTimeUtils::FromBinary(utc.Ticks() | (int64_t(1) << 62));
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtils::FromBinary(utc.Ticks()).Kind(), engine::DateTimeKind::Unspecified);

    // The end of the day is a local one, so the zone is fixed: at +07:00 this moment would already
    // be 06:59:59 on the 27th.
    engine::Clock::SetTimeZone("UTC");
    SetUtcNow("2026/12/26 23:59:59");
    engine::Clock::Advance(0.5);
    // The result is the last whole second of today, not the midnight after it, so within that
    // second it can lie slightly behind the present.
    DateTime end = DateTimeUtils::GetTomorrowTimeStamp();
    EXPECT_EQ(end, DateTime(2026, 12, 26, 23, 59, 59));
    engine::Clock::SetTimeZone("");
}

}  // namespace

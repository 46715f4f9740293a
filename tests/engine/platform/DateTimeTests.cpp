/*
 * Checks calendar arithmetic, time spans, formatting, parsing, Unix and ISO 8601 conversion, and
 * local time. Most groups are tables: a struct holds one row, a parameterized test runs it, and
 * plain field lists are turned into a DateTime or compared with one by two shared helpers. Much of
 * the arithmetic is exact to the tick, 100 ns, so some checks look at ticks below the millisecond
 * that the field getters can't show. Tests that touch the shared clock or its zone set it before
 * converting and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Plain numbers with no checking of their own, so table rows stay short and the expected values
// don't pass through the class under test.
struct Fields {
    int year, month, day, hour, minute, second, millisecond;
};

// Uses EXPECT, so one failure shows every field that differs. Ticks below a millisecond are not
// compared here.
void ExpectFields(const DateTime& value, const Fields& f) {
    EXPECT_EQ(value.Year(), f.year);
    EXPECT_EQ(value.Month(), f.month);
    EXPECT_EQ(value.Day(), f.day);
    EXPECT_EQ(value.Hour(), f.hour);
    EXPECT_EQ(value.Minute(), f.minute);
    EXPECT_EQ(value.Second(), f.second);
    EXPECT_EQ(value.Millisecond(), f.millisecond);
}

DateTime Make(const Fields& f, DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond, kind);
}

// Sets the process-wide zone for one scope. The destructor also runs when an ASSERT returns early,
// so it must be held in a named variable that lives as long as the conversions.
class ZoneGuard {
public:
    explicit ZoneGuard(const std::string& zone) { Clock::SetTimeZone(zone); }
    ~ZoneGuard() { Clock::SetTimeZone(""); }
};

}  // namespace

// Walking every day of the calendar one at a time must agree with the field constructor and the
// field getters, across leap years and century rules.
TEST(DateTimeCalendar, EveryDayFromYearOneToNineThousandNineHundredNinetyNine) {
    int year = 1, month = 1, day = 1;
    int64_t ticks = 0;
    // Tick 0 is 1 January of year 1, a Monday in this calendar.
    int expectedWeekday = static_cast<int>(engine::DayOfWeek::Monday);
    int dayOfYear = 1;
    while (true) {
        DateTime value(ticks);
        // ASSERT stops at the first wrong day; with more than 3.6 million days to walk, EXPECT
        // could bury the cause under repeated failures.
        ASSERT_EQ(value.Year(), year);
        ASSERT_EQ(value.Month(), month);
        ASSERT_EQ(value.Day(), day);
        ASSERT_EQ(value.DayOfYear(), dayOfYear);
        ASSERT_EQ(static_cast<int>(value.DayOfWeek()), expectedWeekday);
        ASSERT_EQ(DateTime(year, month, day).Ticks(), ticks);
        // Leaves before adding a day, because the next one would be in year 10000, outside the
        // range.
        if (year == 9999 && month == 12 && day == 31) break;
        ticks += TimeSpan::TicksPerDay;
        // Relies on the weekdays being numbered 0 to 6 in order, so that the count wraps
        // correctly.
        expectedWeekday = (expectedWeekday + 1) % 7;
        ++dayOfYear;
        // Month lengths come from DaysInMonth, so a length that disagrees with the getters shows
        // up on the very next day.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
}

TEST(DateTimeCalendar, KnownInstants) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), engine::DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    ExpectFields(DateTime::MaxValue, {9999, 12, 31, 23, 59, 59, 999});
    // A millisecond has 10,000 ticks, so a remainder of 9999 shows that the maximum is the very
    // last tick and not just the last whole millisecond.
    EXPECT_EQ(DateTime::MaxValue.Ticks() % TimeSpan::TicksPerMillisecond, 9999);
    // A century year is a leap year only when 400 divides it, so 1900 is not and 2000 is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_EQ(DateTime(2026, 12, 26, 10, 5, 3, 45).Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(DateTime(2026, 12, 26, 10, 5, 3, 45).TimeOfDay(), TimeSpan(0, 10, 5, 3, 45));
}

TEST(DateTimeCalendar, InvalidFieldsAndOverflowThrow) {
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // One tick past the end and one second before the start: the range is checked on results as
    // well as on constructor fields.
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    // NaN compares false with everything, so a range check written only as "too small or too
    // large" would let it through.
    EXPECT_THROW(DateTime::MinValue.AddDays(NAN), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTimeCompare, KindIsIgnored) {
    DateTime utc(2026, 12, 26, 10, 0, 0, DateTimeKind::Utc);
    DateTime local(2026, 12, 26, 10, 0, 0, DateTimeKind::Local);
    // Equal because only the ticks are compared, although a UTC and a local time with the same
    // fields can be different instants. Convert both to one kind before comparing when the instant
    // matters.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_EQ((local - utc), TimeSpan::Zero);
    // Arithmetic carries the kind along.
    EXPECT_EQ(utc.AddHours(1).Kind(), DateTimeKind::Utc);
}

struct MonthCase {
    Fields start;
    int months;
    Fields expected;
};

class DateTimeAddMonths : public ::testing::TestWithParam<MonthCase> {};

// When the target month is shorter, the day drops to its last day and the excess does not run into
// the next month. Going back a month works the same way: 31 March less one month is 28 February in
// 2026.
TEST_P(DateTimeAddMonths, ClampsToTheLastDayAndKeepsTheTime) {
    const auto& c = GetParam();
    ExpectFields(Make(c.start).AddMonths(c.months), c.expected);
}

// The rows pair a common year with a leap year and cross year ends both ways. Minus 13 from
// January 2026 goes to December 2025 with the first month and to December 2024 with the other
// twelve.
INSTANTIATE_TEST_SUITE_P(Calendar, DateTimeAddMonths, ::testing::Values(
    MonthCase{{2026, 1, 31, 8, 30, 0, 0}, 1, {2026, 2, 28, 8, 30, 0, 0}},
    MonthCase{{2024, 1, 31, 0, 0, 0, 0}, 1, {2024, 2, 29, 0, 0, 0, 0}},
    MonthCase{{2026, 3, 31, 23, 59, 59, 999}, -1, {2026, 2, 28, 23, 59, 59, 999}},
    MonthCase{{2026, 5, 31, 0, 0, 0, 0}, 1, {2026, 6, 30, 0, 0, 0, 0}},
    MonthCase{{2026, 12, 15, 0, 0, 0, 0}, 1, {2027, 1, 15, 0, 0, 0, 0}},
    MonthCase{{2026, 1, 15, 0, 0, 0, 0}, -1, {2025, 12, 15, 0, 0, 0, 0}},
    MonthCase{{2026, 1, 15, 0, 0, 0, 0}, -13, {2024, 12, 15, 0, 0, 0, 0}},
    MonthCase{{2026, 1, 15, 0, 0, 0, 0}, 24, {2028, 1, 15, 0, 0, 0, 0}}));

TEST(DateTimeArithmetic, YearsFractionsAndSpans) {
    // Years clamp like months: 29 February has no match in 2025, so the result is the 28th.
    ExpectFields(DateTime(2024, 2, 29).AddYears(1), {2025, 2, 28, 0, 0, 0, 0});
    ExpectFields(DateTime(2026, 12, 31, 12, 0, 0).AddDays(1.5), {2027, 1, 2, 0, 0, 0, 0});
    ExpectFields(DateTime(2026, 1, 1).AddSeconds(-0.5), {2025, 12, 31, 23, 59, 59, 500});
    ExpectFields(DateTime(2026, 1, 1).AddMinutes(90).AddMilliseconds(1.5), {2026, 1, 1, 1, 30, 0, 1});
    // The half millisecond is kept as 5000 ticks even though the Millisecond field shows only 1.
    EXPECT_EQ(DateTime(2026, 1, 1).AddMilliseconds(1.5).Ticks() % TimeSpan::TicksPerMillisecond, 5000);
    DateTime a(2026, 12, 26, 10, 0, 0);
    DateTime b(2026, 12, 24, 7, 30, 15);
    TimeSpan gap = a - b;
    // The arguments are days, hours, minutes and seconds: from 07:30:15 on the 24th to 10:00:00 on
    // the 26th is two days, 2 h 29 min 45 s.
    EXPECT_EQ(gap, TimeSpan(2, 2, 29, 45));
    EXPECT_EQ(b + gap, a);
    EXPECT_EQ(a - gap, b);
    EXPECT_DOUBLE_EQ((b - a).TotalHours(), -(2 * 24 + 2 + 29 / 60.0 + 45 / 3600.0));
}

TEST(TimeSpanValues, ConversionsAndComponents) {
    // 90.5 minutes split into 1 h, 30 min and 30 s; the component getters give the remainder at
    // their own unit, while the Total getters give the whole span.
    TimeSpan span = TimeSpan::FromMinutes(90.5);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 90.5 / 60);
    // 0.1 has no exact binary form, but the result must still be a whole million ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // half a tick rounds up
    EXPECT_EQ(TimeSpan::FromDays(1e5).Ticks(), 100'000 * TimeSpan::TicksPerDay);
    TimeSpan negative = -TimeSpan(1, 2, 3, 4, 5);
    // Each component of a negative span carries the sign, so adding them up gives the span back.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 3, 4, 5));
    // Spans that are too large stop at the limits and NaN becomes zero, whereas the Add methods of
    // DateTime throw for a result out of range.
    EXPECT_EQ(TimeSpan::FromSeconds(INFINITY), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromHours(-1e300), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(3) / TimeSpan::FromMinutes(30), 6.0);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    // Days and the fraction are written only when they are not zero; the row above shows both,
    // with the fraction at seven digits.
    EXPECT_EQ((-TimeSpan(0, 0, 1, 5)).ToString(), "-00:01:05");
    // The lowest value has no positive counterpart in 64 bits, so formatting can't simply negate
    // the ticks and print them.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

struct FormatCase {
    Fields when;
    const char* format;
    const char* expected;
};

class DateTimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormat, WritesTheCustomPattern) {
    const auto& c = GetParam();
    EXPECT_EQ(Make(c.when).ToString(c.format), c.expected);
}

// Lower-case f cuts and does not round, so 45 ms gives "04" and "0". Capital F drops trailing
// zeros, and the dot too when nothing is left. Midnight and noon are both 12 on the 12-hour clock.
// Quotes and a backslash keep text literal. A lone "s" or "d" names a whole standard pattern,
// while "%y" asks for the single custom letter.
INSTANTIATE_TEST_SUITE_P(Patterns, DateTimeFormat, ::testing::Values(
    FormatCase{{2026, 12, 26, 10, 5, 3, 45}, "yyyy/MM/dd HH:mm:ss", "2026/12/26 10:05:03"},
    FormatCase{{2026, 12, 26, 10, 5, 3, 45}, "", "2026/12/26 10:05:03"},
    FormatCase{{2026, 1, 2, 7, 5, 3, 0}, "yy-M-d H:m:s", "26-1-2 7:5:3"},
    FormatCase{{2005, 1, 2, 0, 0, 0, 0}, "%y|yyy|yyyyy", "5|2005|02005"},
    FormatCase{{2026, 1, 2, 21, 7, 9, 0}, "hh:mm tt|h t", "09:07 PM|9 P"},
    FormatCase{{2026, 1, 2, 0, 7, 9, 0}, "hh:mm tt", "12:07 AM"},
    FormatCase{{2026, 1, 2, 12, 0, 0, 0}, "h tt", "12 PM"},
    FormatCase{{2026, 1, 2, 0, 0, 9, 45}, "ss.fff|ss.ff|ss.f", "09.045|09.04|09.0"},
    FormatCase{{2026, 1, 2, 0, 0, 9, 450}, "ss.FFF", "09.45"},
    FormatCase{{2026, 1, 2, 0, 0, 9, 0}, "ss.FFF", "09"},
    FormatCase{{2026, 1, 2, 0, 0, 0, 0}, "'Day' d 'of' MMMM", "Day 2 of January"},
    FormatCase{{2026, 1, 2, 0, 0, 0, 0}, "dddd, MMM dd", "Friday, Jan 02"},
    FormatCase{{2026, 1, 2, 0, 0, 0, 0}, "yyyy\\-MM\"mm\"", "2026-01mm"},
    FormatCase{{2026, 1, 2, 3, 4, 5, 0}, "yyyyMMdd'T'HHmmss", "20260102T030405"},
    FormatCase{{2026, 1, 2, 3, 4, 5, 0}, "s", "2026-01-02T03:04:05"},
    FormatCase{{2026, 1, 2, 3, 4, 5, 0}, "d", "01/02/2026"}));

TEST(DateTimeFormatZone, UtcAndLocalMarks) {
    ZoneGuard zone("+07:00");
    DateTime utc(2026, 12, 26, 10, 0, 0, 250, DateTimeKind::Utc);
    // K and "o" write Z for a UTC value and the offset for a local one.
    EXPECT_EQ(utc.ToString("o"), "2026-12-26T10:00:00.2500000Z");
    EXPECT_EQ(utc.ToLocalTime().ToString("yyyy-MM-ddTHH:mm:ssK"), "2026-12-26T17:00:00+07:00");
    EXPECT_EQ(utc.ToLocalTime().ToString("z|zz|zzz"), "+7|+07|+07:00");
    // Goes back to UTC before writing, so 17:00 local becomes 10:00 with a Z, and the 250 ms are
    // left out.
    EXPECT_EQ(utc.ToLocalTime().ToIso8601(), "2026-12-26T10:00:00Z");
    // A UTC value has offset zero whatever the local zone is.
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
}

struct ParseCase {
    const char* text;
    const char* format;
    Fields expected;
};

class DateTimeParseExact : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParseExact, ReadsTheFields) {
    const auto& c = GetParam();
    DateTime out;
    // ASSERT, because the field checks mean nothing when the parse has failed. The kind passed in
    // is stamped on the result and shifts no hours.
    ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, DateTimeKind::Local, out)) << c.text << " / " << c.format;
    ExpectFields(out, c.expected);
    EXPECT_EQ(out.Kind(), DateTimeKind::Local);
}

// Two-digit years split around the century: 49 is 2049 and 99 is 1999. With an AM or PM mark 12 is
// the start of the half day, so 12:15 am is 00:15 and 12:15 PM stays 12:15. Names match in either
// case, and FFF accepts fewer digits, reading ".5" as 500 ms.
INSTANTIATE_TEST_SUITE_P(Valid, DateTimeParseExact, ::testing::Values(
    ParseCase{"2026/12/26 10:00:00", "yyyy/MM/dd HH:mm:ss", {2026, 12, 26, 10, 0, 0, 0}},
    ParseCase{"2024/02/29 23:59:59", "yyyy/MM/dd HH:mm:ss", {2024, 2, 29, 23, 59, 59, 0}},
    ParseCase{"26/1/5 7:03", "yy/M/d H:mm", {2026, 1, 5, 7, 3, 0, 0}},
    ParseCase{"99-01-01", "yy-MM-dd", {1999, 1, 1, 0, 0, 0, 0}},
    ParseCase{"49-01-01", "yy-MM-dd", {2049, 1, 1, 0, 0, 0, 0}},
    ParseCase{"09:30 PM 2026-03-01", "hh:mm tt yyyy-MM-dd", {2026, 3, 1, 21, 30, 0, 0}},
    ParseCase{"12:15 am 2026-03-01", "hh:mm tt yyyy-MM-dd", {2026, 3, 1, 0, 15, 0, 0}},
    ParseCase{"12:15 PM 2026-03-01", "hh:mm tt yyyy-MM-dd", {2026, 3, 1, 12, 15, 0, 0}},
    ParseCase{"2026-03-01 10:00:00.123", "yyyy-MM-dd HH:mm:ss.fff", {2026, 3, 1, 10, 0, 0, 123}},
    ParseCase{"2026-03-01 10:00:00.5", "yyyy-MM-dd HH:mm:ss.FFF", {2026, 3, 1, 10, 0, 0, 500}},
    ParseCase{"Sunday 01 mar 2026", "dddd dd MMM yyyy", {2026, 3, 1, 0, 0, 0, 0}},
    ParseCase{"2026 December 26", "yyyy MMMM dd", {2026, 12, 26, 0, 0, 0, 0}},
    ParseCase{"at 2026.12.26", "'at' yyyy.MM.dd", {2026, 12, 26, 0, 0, 0, 0}},
    ParseCase{"20261226T100000", "yyyyMMdd'T'HHmmss", {2026, 12, 26, 10, 0, 0, 0}}));

struct BadParseCase {
    const char* text;
    const char* format;
};

class DateTimeParseExactRejects : public ::testing::TestWithParam<BadParseCase> {};

// The out value starts at a known date, so a parser that writes fields before it finds the error
// is caught.
TEST_P(DateTimeParseExactRejects, ReturnsFalseAndKeepsOut) {
    const auto& c = GetParam();
    DateTime out(2000, 1, 1);
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, DateTimeKind::Utc, out)) << c.text << " / " << c.format;
    EXPECT_EQ(out, DateTime(2000, 1, 1));
}

// Besides impossible dates, the rows fix how strict parsing is: "MM" needs two digits, trailing
// spaces are refused, and an unclosed quote makes the format invalid. Fields must also agree with
// each other, so 1 March 2026 can't be a Monday, 13 can't go with AM, and a year given twice must
// match. Offsets such as zzz are not read by this parser.
INSTANTIATE_TEST_SUITE_P(Invalid, DateTimeParseExactRejects, ::testing::Values(
    BadParseCase{"2026/02/30 10:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2025/02/29 00:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/13/01 00:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 24:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 10:60:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 10:00:60", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/2/03 10:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"26/12/26 10:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 10:00:00 ", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 10:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026-12-26 10:00:00", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"abcd/ef/gh ij:kl:mn", "yyyy/MM/dd HH:mm:ss"},
    BadParseCase{"2026/12/26 10:00:00", "yyyy/MM/dd HH:mm:ss.fff"},
    BadParseCase{"2026/12/26 10:00:00", ""},
    BadParseCase{"2026/12/26", "yyyy/MM/dd 'never"},
    BadParseCase{"Monday 2026-03-01", "dddd yyyy-MM-dd"},
    BadParseCase{"13:00 AM", "HH:mm tt"},
    BadParseCase{"2026 Decembre 26", "yyyy MMMM dd"},
    BadParseCase{"2026-12-26 2027", "yyyy-MM-dd yyyy"},
    BadParseCase{"2026-12-26 +07:00", "yyyy-MM-dd zzz"}));

TEST(DateTimeParseExactRoundTrip, ToStringThenParseGivesTheSameInstant) {
    // The second format stops at milliseconds, so the values hold whole milliseconds; MaxValue
    // itself would lose its last ticks and not compare equal.
    const char* formats[] = {"yyyy/MM/dd HH:mm:ss.fffffff", "dddd dd MMMM yyyy hh:mm:ss.fff tt"};
    for (const char* format : formats) {
        for (DateTime value : {DateTime(2026, 12, 26, 10, 5, 3, 45), DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59, 999),
                               DateTime(2024, 2, 29, 12, 0, 0, 1)}) {
            DateTime back;
            ASSERT_TRUE(DateTime::TryParseExact(value.ToString(format), format, DateTimeKind::Utc, back))
                << value.ToString(format);
            EXPECT_EQ(back, value) << value.ToString(format);
        }
    }
}

TEST(DateTimeParseExactDefaults, MissingDateTakesTodayFromTheClock) {
    // A manual clock fixes what today is, so the filled-in date can be expected exactly.
    Clock::SetUtcNow(DateTime(2026, 12, 26, 23, 0, 0, DateTimeKind::Utc));
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseExact("10:30", "HH:mm", DateTimeKind::Utc, out));
    ExpectFields(out, {2026, 12, 26, 10, 30, 0, 0});
    ASSERT_TRUE(DateTime::TryParseExact("03-04", "MM-dd", DateTimeKind::Utc, out));
    // Only the missing year comes from the clock; a missing time means midnight and not the
    // current hour.
    ExpectFields(out, {2026, 3, 4, 0, 0, 0, 0});
    Clock::UseSystem();
}

struct IsoCase {
    const char* text;
    Fields expectedUtc;
    // Ticks below the millisecond, which Fields can't hold; they are added to the expected
    // instant.
    int extraTicks;
};

class DateTimeIso8601 : public ::testing::TestWithParam<IsoCase> {};

TEST_P(DateTimeIso8601, ReadsAsUtc) {
    const auto& c = GetParam();
    DateTime out;
    ASSERT_TRUE(DateTime::TryParseIso8601(c.text, out)) << c.text;
    EXPECT_EQ(out.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(out.Ticks(), Make(c.expectedUtc).Ticks() + c.extraTicks) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Accepted, DateTimeIso8601, ::testing::Values(
    IsoCase{"2026-12-26T10:00:00Z", {2026, 12, 26, 10, 0, 0, 0}, 0},
    IsoCase{"2026-12-26T10:00:00+07:00", {2026, 12, 26, 3, 0, 0, 0}, 0},
    IsoCase{"2026-12-26 10:00:00", {2026, 12, 26, 10, 0, 0, 0}, 0},
    IsoCase{"2026-12-26", {2026, 12, 26, 0, 0, 0, 0}, 0},
    IsoCase{"2026-12-26T10:00:00.5-05:30", {2026, 12, 26, 15, 30, 0, 500}, 0},
    IsoCase{"2026-12-26T10:00:00.12345678Z", {2026, 12, 26, 10, 0, 0, 123}, 4567},
    IsoCase{"2026-12-26T10:00:00+0700", {2026, 12, 26, 3, 0, 0, 0}, 0},
    IsoCase{"2026-12-26T10:00+07", {2026, 12, 26, 3, 0, 0, 0}, 0},
    IsoCase{"2027-01-01T01:00:00+07:00", {2026, 12, 31, 18, 0, 0, 0}, 0}));

TEST(DateTimeIso8601Rejects, MalformedText) {
    // The last entry is well formed, but taking off its one-hour offset would put it before the
    // earliest instant. An hour alone, without minutes, is not a time, and an offset of +15:00 is
    // refused as too large.
    for (const char* text : {"2026-12-26T10:00:00+07:00x", "2026-12-32", "2026-02-29", "2026-12-26T25:00:00Z",
                             "26-12-26", "2026-12-26T10:00:00+15:00", "", "2026-12-26T", "2026/12/26",
                             "2026-12-26T10:00:00+07:60", "2026-12-26T10", "0001-01-01T00:00:00+01:00"}) {
        DateTime out(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseIso8601(text, out)) << text;
        EXPECT_EQ(out, DateTime(2000, 1, 1)) << text;
    }
}

TEST(DateTimeUnix, SecondsBothWays) {
    EXPECT_EQ(DateTime::FromUnixSeconds(int64_t{0}), DateTime::UnixEpoch);
    // The explicit int64_t selects the whole-second overload; a fraction such as 1.25 goes to the
    // one taking a double.
    DateTime christmas = DateTime::FromUnixSeconds(int64_t{1798279200});
    EXPECT_EQ(christmas, DateTime(2026, 12, 26, 10, 0, 0));
    EXPECT_EQ(christmas.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(christmas.ToUnixSeconds(), 1798279200);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1.5).ToUnixSeconds(), -2);  // rounds down, not toward zero
    EXPECT_EQ(DateTime::FromUnixSeconds(1.25).Millisecond(), 250);
    EXPECT_DOUBLE_EQ(DateTime::FromUnixSeconds(1.25).ToUnixSecondsPrecise(), 1.25);
}

struct ZoneCase {
    const char* zone;
    Fields utc;
    Fields local;
};

class DateTimeLocalZone : public ::testing::TestWithParam<ZoneCase> {};

// The return trip must give the same ticks. No row falls in the hour that repeats when summer time
// ends, where one local time stands for two instants and can't lead back to both.
TEST_P(DateTimeLocalZone, ConvertsBothWays) {
    const auto& c = GetParam();
    ZoneGuard zone(c.zone);
    DateTime utc = Make(c.utc, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    ExpectFields(local, c.local);
    DateTime back = local.ToUniversalTime();
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.Ticks(), utc.Ticks());
}

// The two March rows in New York are one second apart in UTC: 06:59:59 is still five hours behind
// and gives 01:59:59, while 07:00:00 is four behind and gives 03:00:00. The -05:30 row goes back
// over a year end.
INSTANTIATE_TEST_SUITE_P(Zones, DateTimeLocalZone, ::testing::Values(
    ZoneCase{"Asia/Ho_Chi_Minh", {2026, 12, 26, 3, 0, 0, 0}, {2026, 12, 26, 10, 0, 0, 0}},
    ZoneCase{"+07:00", {2026, 12, 31, 20, 30, 0, 5}, {2027, 1, 1, 3, 30, 0, 5}},
    ZoneCase{"-05:30", {2026, 1, 1, 2, 0, 0, 0}, {2025, 12, 31, 20, 30, 0, 0}},
    ZoneCase{"UTC", {2026, 6, 1, 12, 0, 0, 0}, {2026, 6, 1, 12, 0, 0, 0}},
    // Summer time starts at 02:00 local on 2026-03-08 in New York.
    ZoneCase{"America/New_York", {2026, 3, 8, 6, 59, 59, 0}, {2026, 3, 8, 1, 59, 59, 0}},
    ZoneCase{"America/New_York", {2026, 3, 8, 7, 0, 0, 0}, {2026, 3, 8, 3, 0, 0, 0}},
    ZoneCase{"America/New_York", {2026, 7, 1, 16, 0, 0, 0}, {2026, 7, 1, 12, 0, 0, 0}},
    ZoneCase{"America/New_York", {2026, 1, 1, 17, 0, 0, 0}, {2026, 1, 1, 12, 0, 0, 0}}));

TEST(DateTimeLocalZoneKinds, UnspecifiedIsLocalOneWayAndUtcTheOther) {
    ZoneGuard zone("+07:00");
    // With no kind given, ToUniversalTime takes 10:00 as local and subtracts seven hours, while
    // ToLocalTime takes it as UTC and adds them. Calling one after the other on such a value
    // therefore starts from different assumptions.
    DateTime plain(2026, 12, 26, 10, 0, 0);
    ExpectFields(plain.ToUniversalTime(), {2026, 12, 26, 3, 0, 0, 0});
    ExpectFields(plain.ToLocalTime(), {2026, 12, 26, 17, 0, 0, 0});
    DateTime local(2026, 12, 26, 10, 0, 0, DateTimeKind::Local);
    // A value already marked local is not shifted a second time.
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    // 10:00 local at +07:00 is 03:00 UTC, seven hours before the instant that number stands for.
    EXPECT_EQ(local.ToUnixSeconds(), DateTime::FromUnixSeconds(int64_t{1798279200}).AddHours(-7).ToUnixSeconds());
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);  // clamps, never throws
}

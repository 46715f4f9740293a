/*
 * Stores an instant as a count of 100 ns ticks from 0001-01-01 plus a kind, and derives the
 * calendar fields from that count whenever they are asked for. Arithmetic on dates throws when it
 * leaves years 1 to 9999, while building or scaling a TimeSpan saturates. Conversion between local
 * and universal time relies on the C library and on Clock, so it follows the process's current TZ.
 * Formatting and exact parsing share one format walker: ToString gives it a visitor that writes,
 * TryParseExact one that consumes text. Parsing reports failure by returning false and leaves the
 * output untouched.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

// Entry m - 1 holds the days before month m, and entry m the days up to its end. The thirteenth
// entry lets December be handled like the other months.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// These cycle lengths include leap days: 97 in 400 years, 24 in a plain century, 1 in four years.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
// Indexed by the numeric value of DayOfWeek, so Sunday has to stay first.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Splits the double into whole and fractional units so large whole values stay exact.
bool UnitsToTicks(double value, int64_t ticksPerUnit, int64_t& ticks) {
    if (std::isnan(value)) return false;
    // Bounding the value before the cast matters because converting an out-of-range double to
    // int64_t is undefined. Infinities fail the same test.
    const double limit = static_cast<double>(INT64_MAX) / static_cast<double>(ticksPerUnit);
    if (value >= limit || value <= -limit) return false;
    const double whole = std::trunc(value);
    // For 1.5 seconds this is 1 * 10,000,000 plus 5,000,000 ticks. Only the fractional part is
    // rounded.
    ticks = static_cast<int64_t>(whole) * ticksPerUnit +
            static_cast<int64_t>(std::llround((value - whole) * static_cast<double>(ticksPerUnit)));
    return true;
}

// NaN becomes zero and values too large become MaxValue or MinValue, so the TimeSpan factories
// don't throw on any double.
TimeSpan SaturatingSpan(double value, int64_t ticksPerUnit) {
    int64_t ticks = 0;
    if (std::isnan(value)) return TimeSpan::Zero;
    if (!UnitsToTicks(value, ticksPerUnit, ticks)) return value > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    return TimeSpan(ticks);
}

// Serves scaling, where the product is already a double: spans beyond 2^53 ticks lose their lowest
// digits. Dividing a non-zero span by zero gives an infinity and so saturates; zero by zero is NaN
// and gives Zero.
TimeSpan SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) return TimeSpan::Zero;
    // Slightly inside the int64_t range, so llround below cannot overflow.
    if (ticks >= 9.2e18) return TimeSpan::MaxValue;
    if (ticks <= -9.2e18) return TimeSpan::MinValue;
    return TimeSpan(std::llround(ticks));
}

// C++ division truncates toward zero; this rounds down. -1 over 12 gives -1 instead of 0, which
// keeps the remainder non-negative for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The width is a minimum for the digits and does not count the sign: -5 at width 2 gives "-05",
// and 123 at width 2 stays "123".
void AppendPadded(std::string& out, int64_t value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The width is the run length of 'z'. 19800 seconds gives "+5", "+05" or "+05:30" for widths 1, 2
// and 3; seconds within the minute are dropped.
void AppendOffset(std::string& out, int offsetSeconds, int width) {
    out += offsetSeconds < 0 ? '-' : '+';
    int magnitude = std::abs(offsetSeconds) / 60;
    AppendPadded(out, magnitude / 60, width == 1 ? 1 : 2);
    if (width >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// An empty result means the letter names no standard format: ToString then treats it as a custom
// pattern, while TryParseExact refuses it. 'U' and 'F' share a pattern, and differ only because
// ToString converts a Local value to UTC for 'U'.
std::string_view StandardFormat(char letter) {
    switch (letter) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M': case 'm': return "MMMM dd";
        case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y': case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

bool IsPatternLetter(char c) {
    switch (c) {
        case 'y': case 'M': case 'd': case 'H': case 'h': case 'm': case 's':
        case 'f': case 'F': case 't': case 'K': case 'z':
            return true;
        default:
            return false;
    }
}

// Walks a custom format, handing each run of one pattern letter, or each literal character, to the
// visitor. Returns false on a malformed format (an unterminated quote, a trailing backslash).
template <typename Visitor>
bool WalkFormat(std::string_view format, Visitor&& visit) {
    // One walker for both writing and reading keeps quoting, escapes and runs identical in the two
    // directions. A visitor that returns false stops the walk, which is how a mismatch ends
    // parsing early.
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (IsPatternLetter(c)) {
            size_t run = 1;
            while (i + run < format.size() && format[i + run] == c) ++run;
            if (!visit(c, static_cast<int>(run), false)) return false;
            i += run;
        } else if (c == '\'' || c == '"') {
            size_t j = i + 1;
            // Only the quote character that opened the section closes it, so the other kind can
            // stand inside as a literal. A backslash escapes here too.
            for (; j < format.size() && format[j] != c; ++j) {
                if (format[j] == '\\') {
                    if (++j >= format.size()) return false;
                }
                if (!visit(format[j], 1, true)) return false;
            }
            if (j >= format.size()) return false;
            i = j + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) return false;
            if (!visit(format[i + 1], 1, true)) return false;
            i += 2;
        } else if (c == '%') {
            // "d" alone selects the standard short date, whereas "%d" is two characters long and
            // so prints the day number.
            ++i;  // only marks a lone letter as a custom pattern
        } else {
            if (!visit(c, 1, true)) return false;
            ++i;
        }
    }
    return true;
}

// Goes through ToUniversalTime so that the offset is the one mktime picks for this wall-clock
// reading, summer time included.
int LocalOffsetOfLocal(DateTime local) {
    DateTime utc = local.ToUniversalTime();
    return static_cast<int>((local - utc).Ticks() / TimeSpan::TicksPerSecond);
}

}  // namespace


TimeSpan TimeSpan::FromMilliseconds(double value) { return SaturatingSpan(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return SaturatingSpan(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return SaturatingSpan(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return SaturatingSpan(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return SaturatingSpan(value, TicksPerDay); }

TimeSpan operator*(TimeSpan a, double factor) { return SaturatingTicks(static_cast<double>(a.ticks_) * factor); }
TimeSpan operator/(TimeSpan a, double divisor) { return SaturatingTicks(static_cast<double>(a.ticks_) / divisor); }

// The day part appears only when it is not zero, and a fraction is written with all seven digits:
// 90061.5 seconds gives "1.01:01:01.5000000".
std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude so MinValue does not overflow on negation.
    uint64_t magnitude = ticks_ < 0 ? uint64_t(0) - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    uint64_t days = magnitude / TicksPerDay;
    uint64_t rest = magnitude % TicksPerDay;
    if (days > 0) out += std::to_string(days) + '.';
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerHour), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerMinute % 60), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerSecond % 60), 2);
    if (uint64_t fraction = rest % TicksPerSecond; fraction != 0) {
        out += '.';
        AppendPadded(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}


bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A month outside 1..12 gives 0 days, so no day number can be valid in it.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Expects fields that are already checked, since the month indexes the table directly. For
// 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 gives the 738885 days before 2024, and 60 + 1 - 1
// more makes 738945.
int64_t DateTime::DateToTicks(int year, int month, int day) {
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

// Throws on a bad count, so callers with computed ticks must clamp or check them first.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // A second of 60 is refused along with other bad fields, so leap seconds cannot be
    // represented.
    if (!IsValid(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range("DateTime fields out of range");
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Undoes DateToTicks by peeling off 400-, 100-, 4- and 1-year cycles. For 2000-12-31, n is 730484:
// y400 is 4 and leaves 146096, y100 comes out as 4 and is cut to 3, y4 is 24, and y1 is again cut
// from 4 to 3. That gives 1600 + 300 + 96 + 3 + 1 = 2000 with n at 365, which is 31 December.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    // The fourth century of a cycle is one day longer than DaysPer100Years, so its last day
    // divides to 4; without the cut it would land in the next year.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // n is now the zero-based day of the year and below the table's last entry, so the search for
    // the month ends by December.
    const auto& table = DaysToMonth(year);
    month = 1;
    while (n >= table[month]) ++month;
    day = static_cast<int>(n - table[month - 1] + 1);
}

int DateTime::Year() const { int y, m, d; GetDate(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; GetDate(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; GetDate(y, m, d); return d; }

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return DaysToMonth(y)[m - 1] + d;
}

// Keeps the kind; ticks are never negative, so the remainder is exactly the time of day.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Raw{}); }


DateTime DateTime::AddTicks(int64_t value) const {
    // ticks_ lies in 0..MaxTicks, so both bounds can be computed without overflow; testing the sum
    // afterwards could not promise that.
    if (value > MaxTicks - ticks_ || value < -ticks_) throw std::out_of_range("DateTime arithmetic out of range");
    return DateTime(ticks_ + value, kind_, Raw{});
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The smallest int64_t has no positive counterpart, so it must be refused before the negation.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range("DateTime arithmetic out of range");
    return AddTicks(-value.Ticks());
}

namespace {
// Unlike the TimeSpan factories this throws on NaN and on oversized values, because a date
// silently moved to the calendar's end would look valid.
DateTime AddUnits(const DateTime& base, double value, int64_t ticksPerUnit) {
    int64_t ticks = 0;
    if (!UnitsToTicks(value, ticksPerUnit, ticks)) throw std::out_of_range("DateTime arithmetic out of range");
    return base.AddTicks(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
    // Covers the whole 9999-year calendar in either direction and keeps the sums below small.
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime months out of range");
    int y, m, d;
    GetDate(y, m, d);
    // Months are counted from zero so that division splits year and month. 2024-01-31 less two
    // months gives 24286, which is year 2023 with remainder 10, so November.
    int64_t index = int64_t(y) * 12 + (m - 1) + months;
    int64_t year = FloorDiv(index, 12);
    int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime months out of range");
    // A day the target month lacks becomes its last day: the 31st above turns into 2023-11-30.
    // Adding a month and taking it off again can therefore change the date.
    int day = std::min(d, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DateToTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    // Holds years * 12 inside the range AddMonths accepts. 29 February moved to a common year
    // becomes the 28th.
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime years out of range");
    return AddMonths(years * 12);
}


// Any kind other than Local is read as UTC here, whereas ToUniversalTime reads any kind other than
// Utc as local. A value of neither kind is thus shifted by both.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t local = ticks_ + int64_t(Clock::LocalOffsetSeconds(*this)) * TimeSpan::TicksPerSecond;
    // Near the ends of the calendar the offset could push the count out of range, so it is held at
    // the limit.
    if (local < 0) local = 0;
    if (local > MaxTicks) local = MaxTicks;
    return DateTime(local, DateTimeKind::Local, Raw{});
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    int y, m, d;
    GetDate(y, m, d);
    std::tm fields{};
    // struct tm counts years from 1900 and months from 0.
    fields.tm_year = y - 1900;
    fields.tm_mon = m - 1;
    fields.tm_mday = d;
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    fields.tm_isdst = -1;  // let the zone rules decide whether summer time applies
    // -1 is also the valid result for one second before 1970, so only errno tells that time from a
    // failure, and it has to be cleared first.
    errno = 0;
    std::time_t seconds = std::mktime(&fields);
    int64_t utc;
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) {
        // Outside what the C library handles: fall back to the offset of the same wall-clock reading.
        utc = ticks_ - int64_t(Clock::LocalOffsetSeconds(DateTime(ticks_, DateTimeKind::Utc, Raw{}))) *
                           TimeSpan::TicksPerSecond;
    } else {
        // mktime works in whole seconds; the part below a second is carried over from the original
        // ticks.
        utc = UnixEpochTicks + int64_t(seconds) * TimeSpan::TicksPerSecond + ticks_ % TimeSpan::TicksPerSecond;
    }
    if (utc < 0) utc = 0;
    if (utc > MaxTicks) utc = MaxTicks;
    return DateTime(utc, DateTimeKind::Utc, Raw{});
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // The check comes before the multiplication, which a large count could otherwise overflow.
    if (seconds < minSeconds || seconds > maxSeconds) throw std::out_of_range("Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Raw{});
}

// Keeps the fraction, rounded to a tick. NaN and times outside the calendar throw through
// AddSeconds.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc, Raw{}).AddSeconds(seconds);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Rounds down, so half a second before 1970 is -1 and not 0. A kind other than Local counts as
    // UTC.
    return FloorDiv(ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

double DateTime::ToUnixSecondsPrecise() const {
    int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // The subtraction is done in integers, but present-day tick counts exceed the 53 bits of a
    // double, so the last tick may be rounded.
    return static_cast<double>(ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}


std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = DefaultFormat;
    DateTime value = *this;
    if (format.size() == 1) {
        std::string_view standard = StandardFormat(format[0]);
        if (!standard.empty()) {
            // These patterns print a fixed GMT or Z, or stand for universal time, so a Local value
            // is converted before its fields are taken.
            if ((format[0] == 'r' || format[0] == 'R' || format[0] == 'u' || format[0] == 'U') &&
                kind_ == DateTimeKind::Local)
                value = ToUniversalTime();
            format = standard;
        }
    }
    int year, month, day;
    value.GetDate(year, month, day);
    const int64_t fraction = value.ticks_ % TimeSpan::TicksPerSecond;
    std::string out;
    out.reserve(format.size() + 8);
    bool wellFormed = WalkFormat(format, [&](char c, int run, bool literal) {
        if (literal) {
            out += c;
            return true;
        }
        switch (c) {
            case 'y':
                // 2005 gives "5" for y, "05" for yy and "2005" for yyyy; longer runs add leading
                // zeros.
                if (run <= 2) AppendPadded(out, year % 100, run);
                else AppendPadded(out, year, run);
                break;
            case 'M':
                if (run <= 2) AppendPadded(out, month, run);
                else if (run == 3) out += MonthNames[month - 1].substr(0, 3);
                else out += MonthNames[month - 1];
                break;
            case 'd':
                if (run <= 2) AppendPadded(out, day, run);
                else if (run == 3) out += DayNames[static_cast<int>(value.DayOfWeek())].substr(0, 3);
                else out += DayNames[static_cast<int>(value.DayOfWeek())];
                break;
            case 'H': AppendPadded(out, value.Hour(), std::min(run, 2)); break;
            // Twelve-hour reading: hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(run, 2)); break;
            case 'm': AppendPadded(out, value.Minute(), std::min(run, 2)); break;
            case 's': AppendPadded(out, value.Second(), std::min(run, 2)); break;
            case 'f':
            case 'F': {
                int digits = std::min(run, 7);
                int64_t scaled = fraction;
                // Cuts digits off without rounding: 1,230,000 ticks under "fff" is divided by ten
                // four times and gives 123. Rounding up could spill into the seconds already
                // written.
                for (int i = digits; i < 7; ++i) scaled /= 10;
                std::string text;
                AppendPadded(text, scaled, digits);
                // 'F' drops trailing zeros, so 0.12 s under "FFF" gives "12" where "fff" gives
                // "120".
                if (c == 'F') {
                    while (!text.empty() && text.back() == '0') text.pop_back();
                    // A fraction that vanishes takes its separating dot with it.
                    if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += text;
                break;
            }
            case 't': {
                std::string_view mark = value.Hour() < 12 ? "AM" : "PM";
                out += run == 1 ? mark.substr(0, 1) : mark;
                break;
            }
            case 'K':
                // A value of neither Utc nor Local kind writes nothing for K, while z below gives
                // it the local offset.
                if (value.kind_ == DateTimeKind::Utc) out += 'Z';
                else if (value.kind_ == DateTimeKind::Local) AppendOffset(out, LocalOffsetOfLocal(value), 3);
                break;
            case 'z':
                AppendOffset(out, value.kind_ == DateTimeKind::Utc ? 0 : LocalOffsetOfLocal(value), run);
                break;
        }
        // The writer never stops the walk, so only a malformed format ends it early, and the text
        // built up to that point is returned.
        return true;
    });
    (void)wellFormed;  // a malformed tail is dropped; formatting has no failure channel
    return out;
}

// T and Z are not pattern letters and pass through as literals. Fractions of a second are left
// out, and a value not of kind Utc is taken as local time.
std::string DateTime::ToIso8601() const { return ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ"); }


namespace {

// Reading position shared by both parsers. Take and Name move it only on a match, but Digits also
// moves past digits when there are too few, so a failed read has to end the parse.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Take(char c) {
        if (AtEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits, as many as are there.
    bool Digits(int minDigits, int maxDigits, int64_t& value) {
        value = 0;
        int count = 0;
        while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count >= minDigits;
    }
    bool Digits(int minDigits, int maxDigits, int& value) {
        int64_t wide = 0;
        if (!Digits(minDigits, maxDigits, wide)) return false;
        value = static_cast<int>(wide);
        return true;
    }
    // Case-insensitive match of one of the names, or of their first `length` letters.
    template <size_t N>
    bool Name(const std::array<std::string_view, N>& names, size_t length, int& index) {
        for (size_t i = 0; i < N; ++i) {
            std::string_view name = length == 0 ? names[i] : names[i].substr(0, length);
            // Skips names longer than the remaining text, so the comparison below stays in bounds.
            if (text.size() - pos < name.size()) continue;
            bool same = true;
            for (size_t k = 0; k < name.size() && same; ++k)
                same = std::tolower(static_cast<unsigned char>(text[pos + k])) ==
                       std::tolower(static_cast<unsigned char>(name[k]));
            if (same) {
                pos += name.size();
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }
};

// -1 marks a field the text did not give; TryParseExact fills those in only after the whole text
// has matched.
struct ParsedFields {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1;
    int64_t fraction = -1;
    int meridiem = -1;  // 0 AM, 1 PM

    // The same field given twice must agree.
    static bool Set(int& field, int value) {
        if (field != -1 && field != value) return false;
        field = value;
        return true;
    }
};

// Consumes what one run of a pattern letter stands for. Ranges are not checked here: month 13
// passes and is refused later by IsValid.
bool ParseToken(Cursor& in, char c, int run, ParsedFields& f) {
    int value = 0;
    switch (c) {
        case 'y':
            if (run <= 2) {
                if (!in.Digits(run, 2, value)) return false;
                // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
                return ParsedFields::Set(f.year, value + (value <= 49 ? 2000 : 1900));
            }
            // Takes exactly as many digits as the run is long, so "yyyy" does not accept a
            // three-digit year.
            return in.Digits(run, run, value) && ParsedFields::Set(f.year, value);
        case 'M':
            if (run <= 2) return in.Digits(run, 2, value) && ParsedFields::Set(f.month, value);
            return in.Name(MonthNames, run == 3 ? 3 : 0, value) && ParsedFields::Set(f.month, value + 1);
        case 'd':
            if (run <= 2) return in.Digits(run, 2, value) && ParsedFields::Set(f.day, value);
            return in.Name(DayNames, run == 3 ? 3 : 0, value) && ParsedFields::Set(f.dayOfWeek, value);
        case 'H':
        case 'h':
            // H and h fill the same field without a limit of 12 for h; a value is turned into
            // afternoon only by an AM/PM mark.
            return run <= 2 && in.Digits(run, 2, value) && ParsedFields::Set(f.hour, value);
        case 'm':
            return run <= 2 && in.Digits(run, 2, value) && ParsedFields::Set(f.minute, value);
        case 's':
            return run <= 2 && in.Digits(run, 2, value) && ParsedFields::Set(f.second, value);
        case 'f':
        case 'F': {
            if (run > 7) return false;
            int64_t digits = 0;
            size_t start = in.pos;
            // 'f' needs exactly run digits, while 'F' accepts fewer or none.
            if (!in.Digits(c == 'f' ? run : 0, run, digits)) return false;
            // Scales to ticks: "25" is two digits, so five more tens make 2,500,000, a quarter of
            // a second.
            for (size_t n = in.pos - start; n < 7; ++n) digits *= 10;
            if (f.fraction != -1 && f.fraction != digits) return false;
            f.fraction = digits;
            return true;
        }
        case 't': {
            static constexpr std::array<std::string_view, 2> marks = {"AM", "PM"};
            return in.Name(marks, run == 1 ? 1 : 0, value) && ParsedFields::Set(f.meridiem, value);
        }
        default:
            return false;  // K and z are written, not read
    }
}

}  // namespace

// The text must match the format to its last character. The kind is only attached to the result,
// which is not converted between zones.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeKind kind, DateTime& out) {
    if (format.empty()) return false;
    if (format.size() == 1) {
        std::string_view standard = StandardFormat(format[0]);
        if (standard.empty()) return false;
        format = standard;
    }
    Cursor in{text};
    ParsedFields f;
    bool matched = WalkFormat(format, [&](char c, int run, bool literal) {
        if (literal) return in.Take(c);
        return ParseToken(in, c, run, f);
    });
    if (!matched || !in.AtEnd()) return false;

    // A time without a date means today in the requested kind, taken from Clock, so a manual or
    // shifted clock decides the day.
    if (f.year == -1 && f.month == -1 && f.day == -1) {
        DateTime today = (kind == DateTimeKind::Utc ? Clock::UtcNow() : Clock::Now());
        today.GetDate(f.year, f.month, f.day);
    } else {
        // With only part of the date given, the year comes from Clock and a missing month or day
        // is 1. "February 29" therefore parses only when the clock's year is a leap year.
        if (f.year == -1) f.year = (kind == DateTimeKind::Utc ? Clock::UtcNow() : Clock::Now()).Year();
        if (f.month == -1) f.month = 1;
        if (f.day == -1) f.day = 1;
    }
    if (f.hour == -1) f.hour = 0;
    if (f.meridiem == 0) {
        // 12 AM is midnight, hour 0, and hours above 12 contradict the mark.
        if (f.hour > 12) return false;
        if (f.hour == 12) f.hour = 0;
    } else if (f.meridiem == 1) {
        // 3 PM becomes 15, while 12 PM stays at 12 and an hour already past noon is kept.
        if (f.hour < 12) f.hour += 12;
    }
    if (f.minute == -1) f.minute = 0;
    if (f.second == -1) f.second = 0;
    if (f.fraction == -1) f.fraction = 0;
    if (!IsValid(f.year, f.month, f.day, f.hour, f.minute, f.second)) return false;
    DateTime result(DateToTicks(f.year, f.month, f.day) + f.hour * TimeSpan::TicksPerHour +
                        f.minute * TimeSpan::TicksPerMinute + f.second * TimeSpan::TicksPerSecond + f.fraction,
                    kind, Raw{});
    // A weekday name never picks the date; it only has to agree with it.
    if (f.dayOfWeek != -1 && static_cast<int>(result.DayOfWeek()) != f.dayOfWeek) return false;
    out = result;
    return true;
}

// A date alone is midnight UTC, and a time without a zone is also read as UTC. Seconds may be left
// out, and a fraction may follow a dot or a comma.
bool DateTime::TryParseIso8601(std::string_view text, DateTime& outUtc) {
    Cursor in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!in.Digits(4, 4, year) || !in.Take('-') || !in.Digits(2, 2, month) || !in.Take('-') ||
        !in.Digits(2, 2, day))
        return false;
    int offsetMinutes = 0;
    if (!in.AtEnd()) {
        if (!in.Take('T') && !in.Take('t') && !in.Take(' ')) return false;
        if (!in.Digits(2, 2, hour) || !in.Take(':') || !in.Digits(2, 2, minute)) return false;
        if (in.Take(':')) {
            if (!in.Digits(2, 2, second)) return false;
            if (in.Take('.') || in.Take(',')) {
                int64_t digits = 0;
                size_t start = in.pos;
                if (!in.Digits(1, 7, digits)) return false;
                // Same scaling to ticks as for 'f': ".5" becomes 5,000,000.
                for (size_t n = in.pos - start; n < 7; ++n) digits *= 10;
                fraction = digits;
                int64_t ignored = 0;
                in.Digits(0, 64, ignored);  // finer than a tick
            }
        }
        // Z needs no work because the offset is already zero; other remaining text has to be a
        // signed offset.
        if (in.Take('Z') || in.Take('z')) {
        } else if (!in.AtEnd()) {
            int sign = in.Take('+') ? 1 : (in.Take('-') ? -1 : 0);
            int offsetHours = 0, offsetMins = 0;
            if (sign == 0 || !in.Digits(2, 2, offsetHours)) return false;
            // Minutes may follow with a colon, directly, or not at all: "+05:30", "+0530" and
            // "+05" all pass.
            if (in.Take(':')) {
                if (!in.Digits(2, 2, offsetMins)) return false;
            } else if (!in.AtEnd() && !in.Digits(2, 2, offsetMins)) {
                return false;
            }
            if (offsetMins >= 60 || offsetHours * 60 + offsetMins > 14 * 60) return false;
            offsetMinutes = sign * (offsetHours * 60 + offsetMins);
        }
    }
    if (!in.AtEnd() || !IsValid(year, month, day, hour, minute, second)) return false;
    // The offset is subtracted to reach UTC: 10:00+02:00 is stored as 08:00.
    int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + fraction - offsetMinutes * TimeSpan::TicksPerMinute;
    // Valid fields can still leave the calendar once the offset is applied: 0001-01-01T00:00+01:00
    // falls an hour before tick 0.
    if (ticks < 0 || ticks > MaxTicks) return false;
    outUtc = DateTime(ticks, DateTimeKind::Utc, Raw{});
    return true;
}

}  // namespace engine

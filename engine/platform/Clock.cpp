/*
 * Answers UtcNow and Now from one process-wide state behind a mutex: either a stored instant, or
 * the system time plus an offset. The setters switch between those two modes, and the last one
 * called wins. Local time comes from the C library's zone rules, which SetTimeZone selects through
 * TZ and tzset. The mutex is not recursive, so no method here may call another locking method
 * while it holds the lock.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool manual = false;
    int64_t manualUtcTicks = 0;
    TimeSpan offset;
};

// Built on first use, so a clock read during static initialisation elsewhere still finds a
// constructed state.
ClockState& State() {
    static ClockState state;
    return state;
}

// The DateTime constructor throws outside 0..MaxTicks, so a system time beyond the calendar is
// pulled to its nearest end first.
int64_t ClampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// Leaves pos after the digits it read even when it returns false; the caller gives up then, so
// nothing is restored.
bool ParseTwoDigits(const std::string& text, size_t& pos, int& value, bool allowOne) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9') value = value * 10 + (text[pos++] - '0');
    size_t count = pos - start;
    return count == 2 || (allowOne && count == 1);
}

}  // namespace

DateTime Clock::SystemUtcNow() {
    using namespace std::chrono;
    // A tick is 100 ns, hence the division.
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime(ClampTicks(DateTime::UnixEpochTicks + sinceEpoch), DateTimeKind::Utc);
}

DateTime Clock::UtcNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An offset set earlier plays no part in manual mode, though Offset() still reports it.
    if (s.manual) return DateTime(s.manualUtcTicks, DateTimeKind::Utc);
    int64_t ticks = SystemUtcNow().Ticks();
    int64_t shift = s.offset.Ticks();
    // Saturate rather than overflow when someone shifts to the ends of the calendar.
    int64_t shifted = shift > DateTime::MaxTicks - ticks ? DateTime::MaxTicks : (shift < -ticks ? 0 : ticks + shift);
    return DateTime(shifted, DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetUtcNow(DateTime instant) {
    DateTime utc = instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime() : instant;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = true;
    s.manualUtcTicks = utc.Ticks();
}

void Clock::Advance(double seconds) {
    TimeSpan step = TimeSpan::FromSeconds(seconds);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.manual) return;
    int64_t ticks = s.manualUtcTicks;
    int64_t delta = step.Ticks();
    // ticks lies in 0..MaxTicks, so neither bound can overflow. With ticks at 5 and delta at -10
    // the result is 0.
    s.manualUtcTicks = delta > DateTime::MaxTicks - ticks ? DateTime::MaxTicks : (delta < -ticks ? 0 : ticks + delta);
}

void Clock::UseSystem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    s.offset = TimeSpan::Zero;
}

bool Clock::IsManual() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

void Clock::SetOffset(TimeSpan offset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    s.offset = offset;
}

TimeSpan Clock::Offset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.offset;
}

void Clock::RunFrom(DateTime instant) {
    DateTime utc = instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime() : instant;
    // The difference is taken once: with the system at 12:00 and the instant at 15:00, the clock
    // runs three hours ahead from then on.
    SetOffset(utc - SystemUtcNow());
}

// "+07:00", "+7" and "UTC+7" all give "<+0700>-07:00", and "-05:30" gives "<-0530>05:30". A bare
// "UTC" has no sign after it and gives an empty string.
std::string Clock::PosixZoneForOffset(const std::string& offset) {
    size_t pos = 0;
    if (offset.rfind("UTC", 0) == 0 || offset.rfind("GMT", 0) == 0) pos = 3;
    if (pos >= offset.size() || (offset[pos] != '+' && offset[pos] != '-')) return {};
    const bool east = offset[pos++] == '+';
    int hours = 0, minutes = 0;
    if (!ParseTwoDigits(offset, pos, hours, true)) return {};
    if (pos < offset.size()) {
        if (offset[pos] == ':') ++pos;
        // Hours take two digits when they can, so "+0530" works, while "+730" reads as 73 with a
        // lone 0 left and is refused here.
        if (!ParseTwoDigits(offset, pos, minutes, false)) return {};
    }
    if (pos != offset.size() || hours > 14 || minutes >= 60) return {};
    std::string zone;
    auto two = [&zone](int v) {
        zone += char('0' + v / 10);
        zone += char('0' + v % 10);
    };
    zone += '<';
    zone += east ? '+' : '-';
    two(hours);
    two(minutes);
    zone += '>';
    // POSIX counts hours west of Greenwich, so an eastern zone carries a minus sign.
    if (east) zone += '-';
    two(hours);
    zone += ':';
    two(minutes);
    return zone;
}

void Clock::SetTimeZone(const std::string& tz) {
    if (tz.empty()) {
        ::unsetenv("TZ");
    } else {
        // Offsets are tried before POSIX strings, so "UTC+3" means three hours east here, the
        // reverse of its POSIX sense.
        std::string posix = PosixZoneForOffset(tz);
        if (posix.empty()) {
            posix = tz;
            bool looksPosix = posix.find_first_of("0123456789") != std::string::npos;
            const char* dir = std::getenv("TZDIR");
            std::string zoneFile = Files::Join(dir && *dir ? dir : "/usr/share/zoneinfo", tz);
            // This check only decides on the warning; the name is put into TZ either way. Anything
            // with a digit is presumed to be a POSIX string and is not looked up.
            if (!looksPosix && tz != "UTC" && tz != "GMT" && !Files::Exists(zoneFile))
                Log::Warning("Clock: unknown time zone '" + tz + "', local time falls back to UTC");
        }
        ::setenv("TZ", posix.c_str(), 1);
    }
    // localtime_r does not re-read TZ by itself.
    ::tzset();
}

int Clock::LocalOffsetSeconds(DateTime utc) {
    int64_t seconds = utc.Ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine

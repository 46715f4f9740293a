#pragma once
// The wall clock the game reads dates from. It follows the system clock (optionally shifted), or
// stands still at a set instant until moved, so tests and the headless driver can move the calendar.
#include <string>

#include "engine/platform/DateTime.h"

namespace engine {

struct Clock {
    static DateTime UtcNow();  // kind Utc
    static DateTime Now();     // kind Local

    // Manual mode: the clock stands at `instant` (a Local value is converted, others read as UTC).
    static void SetUtcNow(DateTime instant);
    // Manual mode: moves the instant; in system mode time moves by itself and this does nothing.
    static void Advance(double seconds);
    // System mode without a shift.
    static void UseSystem();
    static bool IsManual();
    // System mode, shifted: now = system now + offset, so the clock keeps running from a chosen instant.
    static void SetOffset(TimeSpan offset);
    static TimeSpan Offset();
    // System mode running on from `instant` (a --now given on the command line).
    static void RunFrom(DateTime instant);
    static DateTime SystemUtcNow();

    // "Asia/Tokyo", "UTC", a POSIX TZ string, or an offset "+07:00" / "-05:30" / "+7"; empty restores
    // the system zone. Sets TZ for the whole process; call from the main thread.
    static void SetTimeZone(const std::string& tz);
    // Seconds east of UTC in the local zone at that instant, summer time included.
    static int LocalOffsetSeconds(DateTime utc);

    // The POSIX TZ text for an offset such as "+07:00" (east is negative there); empty if not an offset.
    static std::string PosixZoneForOffset(const std::string& offset);
};

}  // namespace engine

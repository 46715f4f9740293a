#pragma once
// Reading and building the date-time values that the server and the preference store exchange.
#include <cstdint>
#include <string_view>

#include "engine/platform/DateTime.h"

struct DateTimeUtils {
    // "yyyy/MM/dd HH:mm:ss", exact; on failure `returnValue` keeps what it held.
    static void TryParseExact(std::string_view time, engine::DateTime& returnValue);
    // "MM/dd/yyyy HH:mm:ss", exact; on failure `returnValue` keeps what it held.
    static void TryParseExactTime(std::string_view time, engine::DateTime& returnValue);
    // The value of a 64-bit binary form: ticks in the low 62 bits, the kind in the top two.
    static engine::DateTime FromBinary(int64_t seconds);
    // Today's local date at 23:59:59.
    static engine::DateTime GetTomorrowTimeStamp();
    static bool IsSameDays(engine::DateTime yesterday, engine::DateTime today);
};

/*
 * Parses two fixed text formats, decodes a packed 64-bit date-time and answers questions about
 * calendar days. The parsers share one helper and report nothing on failure, so a caller should
 * preset the result.
 */
#include "core/util/DateTimeUtils.h"

#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace {

void ParseInto(std::string_view time, std::string_view format, engine::DateTime& returnValue) {
    // Parsed into a local first, so a failed read does not touch the caller's value.
    engine::DateTime parsed;
    if (engine::DateTime::TryParseExact(time, format, engine::DateTimeKind::Unspecified, parsed)) returnValue = parsed;
}

}  // namespace

void DateTimeUtils::TryParseExact(std::string_view time, engine::DateTime& returnValue) {
    ParseInto(time, "yyyy/MM/dd HH:mm:ss", returnValue);
}

void DateTimeUtils::TryParseExactTime(std::string_view time, engine::DateTime& returnValue) {
    ParseInto(time, "MM/dd/yyyy HH:mm:ss", returnValue);
}

engine::DateTime DateTimeUtils::FromBinary(int64_t seconds) {
    constexpr uint64_t ticksMask = 0x3FFF'FFFF'FFFF'FFFFull;
    // The argument is the packed form, not a count of seconds. Unsigned, its right shifts bring in
    // zeros instead of the sign.
    const uint64_t raw = static_cast<uint64_t>(seconds);
    const int64_t ticks = static_cast<int64_t>(raw & ticksMask);
    // The mask leaves room for more ticks than a date can hold, so the range is checked before
    // building one.
    if (ticks > engine::DateTime::MaxTicks) {
        engine::Log::Error("DateTimeUtils.FromBinary: " + std::to_string(seconds) + " is not a date-time");
        return engine::DateTime::MinValue;
    }
    // A local value is stored as its UTC instant and read back in the device's zone.
    if (raw >> 63) return engine::DateTime(ticks, engine::DateTimeKind::Utc).ToLocalTime();
    // The top bit is 0 here, so the shift gives 1 for UTC or 0 for unspecified.
    const auto kind = (raw >> 62) == 1 ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified;
    return engine::DateTime(ticks, kind);
}

engine::DateTime DateTimeUtils::GetTomorrowTimeStamp() {
    const engine::DateTime today = engine::Clock::Now().Date();
    // At 10:00 on 3 May this gives 23:59:59 on 3 May, the last whole second before tomorrow.
    return engine::DateTime(today.Year(), today.Month(), today.Day(), 23, 59, 59, engine::DateTimeKind::Local);
}

bool DateTimeUtils::IsSameDays(engine::DateTime yesterday, engine::DateTime today) {
    // Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later differ. Nothing
    // is converted, so both values should be in one zone.
    return yesterday.Date() == today.Date();
}

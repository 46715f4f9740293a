/*
 * Converts times and numbers to and from one fixed text form and judges the tournament's time
 * window with it. The event checks parse a text from GameSetting::EventInfo and compare it with
 * the stable server time. The daily resets, the hearts check and the day count are forwarded to an
 * operations object.
 */
#include "core/state/GameSettingDay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "core/util/TimeUtils.h"
#include "engine/platform/DateTime.h"

namespace {

// An unreadable tournament time is neither before nor after the clock: the event is not running.
bool ParsesAndIsLater(const std::string& text) {
    engine::DateTime time;
    // Parsing comes first, so the clock is read only for a valid time. The comparison is strict:
    // at the exact second of equality both helpers answer false.
    return GameSettingDay::TryParseExactFormat(text, time) && time > TimeUtils::GetStableServerTime();
}
bool ParsesAndIsEarlier(const std::string& text) {
    engine::DateTime time;
    return GameSettingDay::TryParseExactFormat(text, time) && time < TimeUtils::GetStableServerTime();
}

}  // namespace

void GameSettingDay::CheckCurrentDay() { Required<GameSettingDayOps>::Get().CheckCurrentDay(); }
void GameSettingDay::ResetVariableNewDay() { Required<GameSettingDayOps>::Get().ResetVariableNewDay(); }
bool GameSettingDay::CheckImmortalHeart() {
    return Required<GameSettingDayOps>::Get().CheckImmortalHeart();
}
int GameSettingDay::CheckActiveGame() { return Required<GameSettingDayOps>::Get().CheckActiveGame(); }

std::string GameSettingDay::ConvertTimeToString(engine::DateTime time) { return time.ToString(TimeFormat); }

bool GameSettingDay::TryParseExactFormat(std::string_view text, engine::DateTime& time) {
    // Set before the first early return, so the caller's variable is defined on each path.
    time = engine::DateTime::MinValue;
    if (text.empty()) return false;
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(text, TimeFormat, engine::DateTimeKind::Unspecified, parsed)) return false;
    time = parsed;
    return true;
}

std::string GameSettingDay::GetExactFormat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const double magnitude = std::fabs(value);
    // Positional notation between 1e-5 and 1e15, scientific outside, as the invariant culture does.
    const bool positional = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // value. So 1500 gives "1500", 0.00001 stays positional, and 1e20 gives "1e+20", which the
    // replacement below turns into "1E+20".
    auto [end, ec] = std::to_chars(text, text + sizeof(text), value,
                                   positional ? std::chars_format::fixed : std::chars_format::scientific);
    if (ec != std::errc()) return {};
    std::string out(text, end);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

bool GameSettingDay::IsNumber(std::string_view text) {
    // "120" passes, while "-5" and "1.5" fail because sign and point are not digits. Length is not
    // limited, so a passing text may still overflow an int.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GameSettingDay::CheckTimeEvent() { return ParsesAndIsLater(GameSetting::EventInfo.time_to); }

bool GameSettingDay::CheckTimeEventFrom() { return ParsesAndIsEarlier(GameSetting::EventInfo.time_from); }

bool GameSettingDay::CheckTimeClaimEvent() { return ParsesAndIsLater(GameSetting::EventInfo.time_show_to); }

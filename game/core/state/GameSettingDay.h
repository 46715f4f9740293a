#pragma once
// The game's one time-text format, the once-a-day resets, the unlimited-hearts spell and the
// tournament's time checks: the day-and-time operations of the global game state.
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

struct GameSettingDay {
    static constexpr std::string_view TimeFormat = "yyyy/MM/dd HH:mm:ss";

    // "yyyy/MM/dd HH:mm:ss", whatever the time's kind.
    static std::string ConvertTimeToString(engine::DateTime time);
    // Exact format, no blanks; `time` is the smallest time when the text does not parse.
    static bool TryParseExactFormat(std::string_view text, engine::DateTime& time);
    // The number as the invariant culture writes it: shortest round-trip digits, "E+20" beyond.
    static std::string GetExactFormat(double value);
    // Every character is a decimal digit; the empty text counts as a number.
    static bool IsNumber(std::string_view text);

    // On a new local calendar day, "COUNT_ADSGEM" goes back to 0 and the day is remembered.
    static void CheckCurrentDay();
    // Clears the once-a-day advertisement and free-use counters.
    static void ResetVariableNewDay();
    // The unlimited-hearts spell is running; a finished or unreadable spell is cleared.
    static bool CheckImmortalHeart();
    // Whole days since the first start of the game; 0 when that time is unknown.
    static int CheckActiveGame();
    static bool CheckTimeEvent();
    static bool CheckTimeEventFrom();
    static bool CheckTimeClaimEvent();
};

/*
 * Answers the game's date questions and resets its daily counters, with state spread over
 * DataUtils, Prefs and the DataManager stores. Times are saved as text in TimeFormat, so
 * ConvertTimeToString and TryParseExactFormat have to agree on that format for the day, heart and
 * first-start checks to work. Day changes and days played use Clock::Now, infinite hearts use
 * Clock::UtcNow, and the event window uses the stable server time. Some checks also write:
 * CheckCurrentDay stores the new day and CheckImmortalHeart clears an expired spell.
 */
#include "core/state/GameSettingDay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/state/GameSetting.h"
#include "core/util/TimeUtils.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace {

constexpr const char* CurentDayKey = "CurentDay";
constexpr const char* InfinityHeartMinutesKey = "TIME_INFINITY_HEART";

void DeleteIfPresent(const char* key) {
    if (DataUtils::HasKey(key)) DataUtils::DeleteKey(key);
}

// An unreadable tournament time is neither before nor after the clock: the event is not running.
bool ParsesAndIsLater(const std::string& text) {
    engine::DateTime time;
    // The comparison is strict, so a time equal to the clock counts as neither later nor earlier.
    return GameSettingDay::TryParseExactFormat(text, time) && time > TimeUtils::GetStableServerTime();
}
bool ParsesAndIsEarlier(const std::string& text) {
    engine::DateTime time;
    return GameSettingDay::TryParseExactFormat(text, time) && time < TimeUtils::GetStableServerTime();
}

}  // namespace

namespace {

// The bodies of GameSettingDay, which reach the stores; installed below.
struct GameSettingDayBodies final : GameSettingDay, GameSettingDayOps {
    std::string ConvertTimeToString(engine::DateTime time) override;
    bool TryParseExactFormat(std::string_view text, engine::DateTime& time) override;
    std::string GetExactFormat(double value) override;
    bool IsNumber(std::string_view text) override;
    void CheckCurrentDay() override;
    void ResetVariableNewDay() override;
    bool CheckImmortalHeart() override;
    int CheckActiveGame() override;
    bool CheckTimeEvent() override;
    bool CheckTimeEventFrom() override;
    bool CheckTimeClaimEvent() override;
};

}  // namespace

std::string GameSettingDayBodies::ConvertTimeToString(engine::DateTime time) { return time.ToString(TimeFormat); }

// On failure the caller is left with MinValue, because the text is parsed into a separate variable
// that is copied out only on success.
bool GameSettingDayBodies::TryParseExactFormat(std::string_view text, engine::DateTime& time) {
    time = engine::DateTime::MinValue;
    if (text.empty()) return false;
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(text, TimeFormat, engine::DateTimeKind::Unspecified, parsed)) return false;
    time = parsed;
    return true;
}

std::string GameSettingDayBodies::GetExactFormat(double value) {
    // These are spelled out because to_chars would write "nan" and "inf" instead.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const double magnitude = std::fabs(value);
    // Positional notation between 1e-5 and 1e15, scientific outside, as the invariant culture does.
    const bool positional = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    // Without a precision, to_chars gives the shortest digits that read back as the same value:
    // 1500 gives "1500", while 1e15 gives "1e+15", which becomes "1E+15" below.
    auto [end, ec] = std::to_chars(text, text + sizeof(text), value,
                                   positional ? std::chars_format::fixed : std::chars_format::scientific);
    if (ec != std::errc()) return {};
    std::string out(text, end);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

// Accepts only the digits 0 to 9, so "-5" and "1.5" fail. Empty text passes, since all_of holds
// when there is nothing to test.
bool GameSettingDayBodies::IsNumber(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares calendar dates: a year's turn is a new day too, and a stored day in the future (a clock
// that was set forward and back) is replaced rather than blocking every reset until it comes.
void GameSettingDayBodies::CheckCurrentDay() {
    const engine::DateTime now = engine::Clock::Now();
    // The first run only records the day; there is no earlier day whose count needs a reset.
    if (!DataUtils::HasKey(CurentDayKey)) {
        DataUtils::SetString(CurentDayKey, ConvertTimeToString(now));
        return;
    }
    engine::DateTime stored;
    if (!TryParseExactFormat(DataUtils::GetString(CurentDayKey), stored)) return;
    // Dates decide, not hours passed: 23:59 and 00:01 the next morning are two different days.
    if (stored.Date() == now.Date()) return;
    DataUtils::SetInt("COUNT_ADSGEM", 0);
    DataUtils::SetString(CurentDayKey, ConvertTimeToString(now));
}

// The counters live in two key stores, so a new key must go in the list whose loop deletes from
// the store that holds it.
void GameSettingDayBodies::ResetVariableNewDay() {
    for (const char* key : { "FREE_SPIN", "FREE_SPIN_DAILY", "FREE_SPIN_ADS", "ADS_SPIN", "FREE_NMC_ADS_QUANTITY",
                             "FREE_NMT_ADS_QUANTITY", "FREE_2ND_CHANCE_ADS_QUANTITY", "CONVERT_ADS_QUANTITY" })
        DataUtils::DeleteKey(key);
    for (const char* key : { "ADS_HEART", "ADS_HEART_TIME_1", "ADS_FREECOINS", "ADS_CARD", "TIME_CARD_WATCH_ADS",
                             "ADS_GAMEWIN", "ADS_GAMEWIN_TIME_1" })
        engine::Prefs::DeleteKey(key);
    // Without a manager this count is left alone, but the other resets still happen.
    if (DataManager* manager = DataManager::GetInstance()) manager->m_DataDecorate().SetNumAdsDecoMissionWatched(0);
    for (const char* key : { "TIME_SPIN_ADS_1", "ADSINTER_UPGRADE", "ADSINTER_GAMEWIN", "ADSINTER_GAMELOSE_RETRY",
                             "ADSINTER_GAMELOSE_CLOSE" })
        DataUtils::DeleteKey(key);
    // The value in memory and the stored one are zeroed together so that they agree.
    GameSetting::win_by_ads_amount = 0;
    DataUtils::SetInt("win_by_ads_amount", 0);
}

// A spell is a start time in DataCurrency plus a length in minutes under a DataUtils key. With 30
// minutes stored, a start 600 seconds ago is running (600 < 1800), and at 1800 seconds it is over.
// The call also cleans up, so asking can change the stores.
bool GameSettingDayBodies::CheckImmortalHeart() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return false;  // no stores yet: nothing can be running
    DataCurrency& currency = manager->m_DataCurrency();
    const std::string startText = currency.TimeHeartInfinity();
    if (startText.empty()) {
        DeleteIfPresent(InfinityHeartMinutesKey);
        return false;
    }
    // Missing minutes read as 0, which no elapsed time can be under, so the spell ends.
    const int minutes = DataUtils::GetInt(InfinityHeartMinutesKey, 0);
    engine::DateTime start;
    if (TryParseExactFormat(startText, start)) {
        // The start has to be saved in UTC, or the time zone offset would count as elapsed time.
        const double elapsed = (engine::Clock::UtcNow() - start).TotalSeconds();
        // A start that is not yet in the past also ends the spell, as after the clock was set
        // back.
        if (elapsed > 0 && elapsed < static_cast<double>(minutes) * 60.0) return true;
        currency.SetTimeHeartInfinity("");
    } else {
        engine::Log::Warning("Infinite hearts: the stored start '" + startText + "' is not a date-time; the spell ends");
    }
    DeleteIfPresent(InfinityHeartMinutesKey);
    return false;
}

// Gives 0 when there is no manager or the first start cannot be read, so a caller cannot tell
// these from the first day.
int GameSettingDayBodies::CheckActiveGame() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return 0;
    engine::DateTime firstStart;
    if (!TryParseExactFormat(manager->m_DataCurrency().TimeActiveGame(), firstStart)) return 0;
    return (engine::Clock::Now() - firstStart).Days();
}

// This check and CheckTimeEventFrom together bracket the event: time_from < now < time_to.
bool GameSettingDayBodies::CheckTimeEvent() { return ParsesAndIsLater(GameSetting::EventInfo.time_to); }
bool GameSettingDayBodies::CheckTimeEventFrom() { return ParsesAndIsEarlier(GameSetting::EventInfo.time_from); }
bool GameSettingDayBodies::CheckTimeClaimEvent() { return ParsesAndIsLater(GameSetting::EventInfo.time_show_to); }

namespace {

GameSettingDayBodies bodies;
const bool installedGameSettingDayBodies = (Required<GameSettingDayOps>::Install(&bodies), true);

}  // namespace

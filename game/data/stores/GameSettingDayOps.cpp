/*
 * Implements the part of GameSettingDay that works on saved player state: the day change, the
 * daily reset, the infinite-heart spell and the days since first start. Saved times pass through
 * the inherited ConvertTimeToString and TryParseExactFormat, so text in another format is treated
 * as unreadable. CheckCurrentDay does not call ResetVariableNewDay; the two are separate entry
 * points.
 */
#include "core/state/GameSettingDay.h"

#include <algorithm>

#include "core/state/GameSetting.h"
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

}  // namespace

namespace {

// The bodies of GameSettingDay, which reach the stores; installed below.
struct GameSettingDayBodies final : GameSettingDay, GameSettingDayOps {
    void CheckCurrentDay() override;
    void ResetVariableNewDay() override;
    bool CheckImmortalHeart() override;
    int CheckActiveGame() override;
};

}  // namespace

// Compares calendar dates: a year's turn is a new day too, and a stored day in the future (a clock
// that was set forward and back) is replaced rather than blocking every reset until it comes.
void GameSettingDayBodies::CheckCurrentDay() {
    const engine::DateTime now = engine::Clock::Now();
    // With no saved day there is nothing to compare, so today is stored and COUNT_ADSGEM is left
    // as it is.
    if (!DataUtils::HasKey(CurentDayKey)) {
        DataUtils::SetString(CurentDayKey, ConvertTimeToString(now));
        return;
    }
    engine::DateTime stored;
    if (!TryParseExactFormat(DataUtils::GetString(CurentDayKey), stored)) return;
    // Any other date, earlier or later, goes on to the reset; the time of day plays no part.
    if (stored.Date() == now.Date()) return;
    DataUtils::SetInt("COUNT_ADSGEM", 0);
    DataUtils::SetString(CurentDayKey, ConvertTimeToString(now));
}

// Deleting a key makes a later DataUtils::GetInt fall back to the default its caller passes, so
// readers of these counters choose the fresh value.
void GameSettingDayBodies::ResetVariableNewDay() {
    for (const char* key : { "FREE_SPIN", "FREE_SPIN_DAILY", "FREE_SPIN_ADS", "ADS_SPIN", "FREE_NMC_ADS_QUANTITY",
                             "FREE_NMT_ADS_QUANTITY", "FREE_2ND_CHANCE_ADS_QUANTITY", "CONVERT_ADS_QUANTITY" })
        DataUtils::DeleteKey(key);
    for (const char* key : { "ADS_HEART", "ADS_HEART_TIME_1", "ADS_FREECOINS", "ADS_CARD", "TIME_CARD_WATCH_ADS",
                             "ADS_GAMEWIN", "ADS_GAMEWIN_TIME_1" })
        engine::Prefs::DeleteKey(key);
    // The manager may not exist yet; then only this count is skipped.
    if (DataManager* manager = DataManager::GetInstance()) manager->m_DataDecorate().SetNumAdsDecoMissionWatched(0);
    for (const char* key : { "TIME_SPIN_ADS_1", "ADSINTER_UPGRADE", "ADSINTER_GAMEWIN", "ADSINTER_GAMELOSE_RETRY",
                             "ADSINTER_GAMELOSE_CLOSE" })
        DataUtils::DeleteKey(key);
    GameSetting::win_by_ads_amount = 0;
    DataUtils::SetInt("win_by_ads_amount", 0);
}

// Returns true only while 0 < elapsed < minutes * 60. With 15 minutes stored the limit is 900
// seconds: 899 is still running, 900 is not. Start and minutes belong together, so an expired
// spell loses both.
bool GameSettingDayBodies::CheckImmortalHeart() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return false;  // no stores yet: nothing can be running
    DataCurrency& currency = manager->m_DataCurrency();
    const std::string startText = currency.TimeHeartInfinity();
    if (startText.empty()) {
        // Minutes without a start are leftovers and must not lend their length to a later spell.
        DeleteIfPresent(InfinityHeartMinutesKey);
        return false;
    }
    const int minutes = DataUtils::GetInt(InfinityHeartMinutesKey, 0);
    engine::DateTime start;
    if (TryParseExactFormat(startText, start)) {
        // Measured in UTC, so a change of time zone or daylight saving does not stretch or cut the
        // spell.
        const double elapsed = (engine::Clock::UtcNow() - start).TotalSeconds();
        if (elapsed > 0 && elapsed < static_cast<double>(minutes) * 60.0) return true;
        currency.SetTimeHeartInfinity("");
    } else {
        engine::Log::Warning("Infinite hearts: the stored start '" + startText + "' is not a date-time; the spell ends");
    }
    DeleteIfPresent(InfinityHeartMinutesKey);
    return false;
}

// Counts from the saved TimeActiveGame to Clock::Now; a missing manager or an unreadable time
// gives 0.
int GameSettingDayBodies::CheckActiveGame() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return 0;
    engine::DateTime firstStart;
    if (!TryParseExactFormat(manager->m_DataCurrency().TimeActiveGame(), firstStart)) return 0;
    return (engine::Clock::Now() - firstStart).Days();
}

namespace {

GameSettingDayBodies bodies;
const bool installedGameSettingDayBodies = (Required<GameSettingDayOps>::Install(&bodies), true);

}  // namespace

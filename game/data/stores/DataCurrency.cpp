/*
 * Applies the rules for changing gems, booster counts and unlimited-booster end times on top of
 * the base store's typed reads and writes. Booster calls look up one table by BOOST_TYPE for the
 * key, analytics name and default count, and a type outside the table reaches no key. Sums are
 * formed in long long and clamped before they are stored. Gem changes also feed the daily tasks,
 * and AddBooster also reports to analytics, while unlimited boosters keep an end time instead of a
 * count.
 */
#include "data/stores/DataCurrency.h"

#include <algorithm>
#include <limits>

#include "core/state/GameSettingDay.h"
#include "core/state/GameSettingTutorial.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataManagerEvent.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/platform/Log.h"

namespace {

// One booster's row; defaultCount is the fallback GetBoost passes for a key with no stored count.
struct BoostInfo {
    const char* key;
    const char* trackingName;
    int defaultCount;
};

// Indexed by BOOST_TYPE.
constexpr BoostInfo Boosts[] = {
    { DataKey::CurrencyKey::Boost1, "SPUPER_COOK", 0 },  { DataKey::CurrencyKey::Boost2, "CookDouble", 0 },
    { DataKey::CurrencyKey::Boost3, "DOUBLE_COIN", 0 },  { DataKey::CurrencyKey::Boost4, "FastServe", 0 },
    { DataKey::CurrencyKey::Boost5, "PATIENT", 0 },      { DataKey::CurrencyKey::Boost6, "FAST_COOK", 0 },
    { DataKey::CurrencyKey::Boost7, "NMC", 3 },          { DataKey::CurrencyKey::Boost8, "NMT", 3 },
    { DataKey::CurrencyKey::Boost9, "2ND", 3 },          { DataKey::CurrencyKey::Boost10, "CANDY", 0 },
    { DataKey::CurrencyKey::Boost11, "COMBO", 0 },       { DataKey::CurrencyKey::Boost12, "MusicPlayer", 0 },
    { DataKey::CurrencyKey::Boost26, "HELPING_HAND", 3 },
};
// Taken from the table, so Find and TotalBoost follow a new row by themselves; rows must stay in
// BOOST_TYPE order because the enum value is the index.
constexpr int BoostCount = static_cast<int>(std::size(Boosts));

// Null for a negative or too large type; callers test it before touching a key.
const BoostInfo* Find(BOOST_TYPE type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < BoostCount ? &Boosts[index] : nullptr;
}

// "boost_earn_" + the lower-case booster name; an unnamed value counts by its number.
std::string EarnCounterKey(BOOST_TYPE type) {
    std::string name = BoostKeyName(type);
    // Keeps unnamed types on separate counters: an unnamed value 15 gives "boost_earn_15".
    if (name.empty()) name = std::to_string(static_cast<int>(type));
    return "boost_earn_" + name;
}

}  // namespace

// For example -5 becomes 0 and 3000000000 becomes 2147483647; the argument must be summed as long
// long beforehand, or it could overflow before it gets here.
int DataCurrency::Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

int DataCurrency::GetBoost(BOOST_TYPE type) {
    const BoostInfo* info = Find(type);
    return info ? GetInt(info->key, info->defaultCount) : 0;
}

void DataCurrency::SetBoost(BOOST_TYPE type, int value) {
    if (const BoostInfo* info = Find(type)) SetInt(info->key, Clamped(value));
}

std::string_view DataCurrency::TrackingName(BOOST_TYPE type) {
    const BoostInfo* info = Find(type);
    return info ? info->trackingName : "SPUPER_COOK";
}

// Only these five rewards have an end time; AddBoostInfi takes null as "nothing to extend".
const char* DataCurrency::InfiniteKey(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::SupperCook_Inf: return Key::Boost1_Inf;
        case REWARD_TYPE::DoubleCoins_Inf: return Key::Boost3_Inf;
        case REWARD_TYPE::FastCooking_Inf: return Key::Boost6_Inf;
        case REWARD_TYPE::EasyCombo_Inf: return Key::Boost11_Inf;
        case REWARD_TYPE::HelpingHand_Inf: return Key::Boost26_Inf;
        default: return nullptr;
    }
}

void DataCurrency::AddGem(int gem, bool /*updateImmediately*/) {
    SetGems(Clamped(static_cast<long long>(Gems()) + gem));
    // Without a manager only the achievement credit is skipped; the gems are already stored and
    // the daily task still counts.
    if (DataManager* manager = DataManager::GetInstance()) manager->GetDataAchievement().AddScoreAchiment(17, gem);
    GameSettingTutorial::AddScoreDailyTask(20, gem);
}

// A cost above the balance empties it instead of failing: 30 gems minus 50 stores 0, and the daily
// task is still given 50.
void DataCurrency::CostGem(int gem, const AnalyticDatas* /*analyticDatas*/, bool /*updateImmediately*/) {
    SetGems(Clamped(static_cast<long long>(Gems()) - gem));
    GameSettingTutorial::AddScoreDailyTask(7, gem);
}

void DataCurrency::SetBooster(BOOST_TYPE type, int delta, const AnalyticDatas* /*analyticDatas*/,
                              bool updateImmediately) {
    if (!Find(type)) return;
    // Here delta is the new count itself, not an amount to add; AddBooster is the one that adds.
    SetBoost(type, delta);
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 1);
}

void DataCurrency::AddBooster(BOOST_TYPE type, int delta, std::string_view Definition, std::string_view typeTracking,
                              AnalyticDatas* analyticDatas, bool /*updateImmediately*/,
                              CURRENCY_CHANGE_TYPE currencyChangeType) {
    // Stays 0 for a type outside the table: nothing is stored, yet the change is still reported
    // under the fallback name.
    int before = 0;
    if (Find(type)) {
        before = GetBoost(type);
        SetBoost(type, Clamped(static_cast<long long>(before) + delta));
    }
    const std::string_view trackingName = TrackingName(type);
    // The report keeps the unclamped sum, so a spend below zero stays visible.
    const long long after = static_cast<long long>(before) + delta;
    // With 2 held and a delta of -5, the store gets 0 while the report says before 2, change -5,
    // after -3.
    ByteBrewTracking::TrackBoostChange(trackingName, typeTracking, Definition, static_cast<int>(type),
                                       { { "ValueAfter", std::to_string(after) },
                                         { "ValueChange", std::to_string(delta) },
                                         { "ValueBefor", std::to_string(before) } });
    // The earned counter and the earn or spend reports below need a non-empty map, so a plain call
    // ends here.
    if (!analyticDatas || analyticDatas->empty()) return;

    if (currencyChangeType == CURRENCY_CHANGE_TYPE::EARNED) {
        DataManager* manager = DataManager::GetInstance();
        if (manager && manager->dataModel) {
            DataCommon& common = manager->dataModel->common;
            const std::string key = EarnCounterKey(type);
            const int earned = common.GetInt(key);
            // Counts earnings, not boosters: receiving 5 at once adds 1, and the first earning
            // reports total_earn as 0.
            common.SetInt(key, earned + 1);
            (*analyticDatas)["total_earn"] = earned;
        }
    }
    const std::string changeType(EnumName(currencyChangeType));
    // The sign of delta picks the report, while currencyChangeType only labels it; a delta of 0
    // sends neither.
    if (delta > 0) MyFirebaseTracking::TrackEarnSource(changeType, Definition, trackingName, delta, 0);
    if (delta < 0) MyFirebaseTracking::TrackSpentSource(changeType, Definition, trackingName, delta, 0);
}

int DataCurrency::TotalBoost() {
    long long total = 0;
    // Reads through GetBoost, so a booster with no stored count adds its default.
    for (int i = 0; i < BoostCount; ++i) total += GetBoost(static_cast<BOOST_TYPE>(i));
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// At 10:00, adding 600 s to an end time of 10:30 gives 10:40, while one that lapsed at 09:50 gives
// 10:10.
void DataCurrency::AddBoostInfi(REWARD_TYPE type, int value, std::string_view /*Definition*/,
                                std::string_view /*typeTracking*/) {
    const char* key = InfiniteKey(type);
    if (!key) return;
    const std::string stored = GetString(key, "");
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    engine::DateTime start = now;
    if (!stored.empty()) {
        engine::DateTime end;
        // Leaves before any write, so a text that does not parse stays as it was.
        if (!GameSettingDay::TryParseExactFormat(stored, end)) return;
        if (now <= end) start = end;
    }
    // Kept inside the calendar: a spell pushed past year 9999 would have no time text.
    const long long ticks = static_cast<long long>(value) * engine::TimeSpan::TicksPerSecond;
    // Compares against the room left instead of adding first, so the check itself cannot overflow;
    // the second half stops a negative value from going below tick 0.
    if (ticks > engine::DateTime::MaxTicks - start.Ticks() || ticks < -start.Ticks()) {
        engine::Log::Error(std::string("DataCurrency : ") + key + " cannot be extended by " + std::to_string(value) + " s");
        return;
    }
    SetString(key, GameSettingDay::ConvertTimeToString(start.AddTicks(ticks)));
}

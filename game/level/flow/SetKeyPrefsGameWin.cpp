/*
 * Records a won level in the player's stored progress. SetKeyPrefs moves the bonus pointer, awards
 * key, card and star, reports milestones and finally unlocks the next level. The steps read world,
 * restaurant and level from GameSetting, so those must still describe the level just won. A new
 * key leads to the restaurant's completion check, and a new unlock rewrites "MAX_LEVEL", which
 * holds a level counted across worlds together with a rank.
 */
#include "level/flow/SetKeyPrefsGameWin.h"

#include <charconv>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataWorldmap.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/services/Attribution.h"

namespace {

// Worlds 1 to 3: the cap on the unlocked level and the levels of the worlds before.
struct WorldShape { int cap; int offset; };
// For an unknown world `out` is left untouched and callers use their own fallback: UnlockNext
// keeps the cap it was passed and SetMaxLevel writes level part 0.
bool KnownWorld(int world, WorldShape& out) {
    switch (world) {
        case 1: out = {90, 0}; return true;
        case 2: out = {130, 90}; return true;
        case 3: out = {120, 220}; return true;
        default: return false;
    }
}

void AdvanceBonusPointer() {
    const std::string key = "BonusLevelWorld" + std::to_string(GameSetting::IDWorldMap);
    const int p = engine::Prefs::GetInt(key, 0);
    int next = SetKeyPrefsGameWin::SelectLevel();
    // At the restaurant's last level the pointer jumps by 21, otherwise it goes up by one: in
    // restaurant 1, 9 becomes 10 and 10 becomes 31. From maxLevelWorld on it returns to
    // SelectLevel(), 31 in world 1 and 21 elsewhere.
    if (p < GameSetting::maxLevelWorld) next = p == SetKeyPrefsGameWin::MaxLevelRes() ? p + 21 : p + 1;
    engine::Prefs::SetInt(key, next);
}

void AwardKeyCardAndStar(DataManager& data, int levelStage) {
    const int world = GameSetting::IDWorldMap;
    const int level = GameSetting::Num_Levels;
    if (levelStage == ConnectDB::GetKeyLevel(level, world)) {
        GameSetting::isShowKey = true;
        data.AddWorldmapKeys(world, 1);
        GameSetting::AddScoreDailyTask(18, 1);
        // Has to follow AddWorldmapKeys, because the check compares the key total including this
        // one.
        SetKeyPrefsGameWin::CheckCompleteRes();
    }
    DataCurrency& currency = data.GetDataCurrency();
    if (levelStage == ConnectDB::GetCardLevel(level, world)) {
        GameSetting::isShowCard = true;
        GameSetting::AddScoreDailyTask(17, 1);
        GameSetting::AddScoreDailyTask(16, 1);
        currency.SetTotalCard(currency.TotalCard() + 1);
    }
    // Key and card depend on the stage matching their table entry; the star is added on every
    // call.
    currency.SetTotalStars(currency.TotalStars() + 1);
}

void SendMilestone() {
    if (GameSetting::IDWorldMap != 1) return;
    switch (GameSetting::Num_Levels) {
        case 5: engine::Attribution::TrackEvent("zh5bmc"); break;
        case 15: engine::Attribution::TrackEvent("r3ntx8"); break;
        case 20: engine::Attribution::TrackEvent("kd7wq2"); break;
        default: break;
    }
}

// The level part of "MAX_LEVEL", or -1 when it is missing or not a number.
int StoredMaxLevel() {
    const std::string text = engine::Prefs::GetString("MAX_LEVEL");
    // "95-2" gives "95". Without a dash the whole text is taken.
    const std::string first = text.substr(0, text.find('-'));
    int value = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
    // The parse must use up the whole part, so "9x" is refused rather than read as 9. An absent
    // value gives -1 silently; a malformed one is also logged.
    if (first.empty() || ec != std::errc{} || end != first.data() + first.size()) {
        if (!text.empty()) engine::Log::Warning("SetKeyPrefsGameWin: \"MAX_LEVEL\" reads '" + text + "'; it is left as it is");
        return -1;
    }
    return value;
}

void UnlockNext(DataManager& data, int levelStage, int maxLevelWorld) {
    const int world = GameSetting::IDWorldMap;
    int next = GameSetting::Num_Levels + 1;
    int cap = maxLevelWorld;
    if (WorldShape shape; KnownWorld(world, shape)) {
        cap = shape.cap;
        // Winning level 90 of world 1 gives 91, which is held at 90.
        if (next > cap) next = cap;
    }
    data.SetLevelStage(world, GameSetting::Num_Levels, levelStage);
    DataWorldmap& map = data.GetDataWorldmapManager(world);
    // Progress only moves forward: replaying an early level saves its stage above but leaves the
    // unlock and "MAX_LEVEL" as they are.
    if (map.UnlockState() < next) {
        map.SetUnlockState(next);
        SetKeyPrefsGameWin::SetMaxLevel(levelStage, world, next);
        return;
    }
    // At the cap the unlock state cannot rise, so the branch above no longer writes "MAX_LEVEL".
    // In world 1 a stored 89 is brought up to 90 here, while an unreadable value (-1) is kept.
    if (next == cap && next == map.UnlockState()) {
        const int stored = StoredMaxLevel();
        if (stored >= 0 && stored < next) SetKeyPrefsGameWin::SetMaxLevel(levelStage, world, next);
    }
}

}  // namespace

void SetKeyPrefsGameWin::SetKeyPrefs(int levelStage, int maxLevelWorld) {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Error("SetKeyPrefsGameWin: no player data; the win is not recorded");
        return;
    }
    if (GameSetting::IsBonusLevel) AdvanceBonusPointer();
    if (!GameSetting::isPlayLevelExtra) AwardKeyCardAndStar(*data, levelStage);
    SendMilestone();
    UnlockNext(*data, levelStage, maxLevelWorld);
}

// Serves both as the last level for the bonus pointer and as the key total that completes a
// restaurant: restaurant 2 gives 40. The leading 0 lets the restaurant id index the table
// directly, and ids outside 1 to 9 give 0.
int SetKeyPrefsGameWin::MaxLevelRes() {
    static constexpr int last[] = {0, 10, 40, 70, 30, 60, 90, 30, 60, 90};
    const int r = GameSetting::IDRestaurant;
    return r >= 1 && r <= 9 ? last[r] : 0;
}

int SetKeyPrefsGameWin::SelectLevel() { return GameSetting::IDWorldMap == 1 ? 31 : 21; }

void SetKeyPrefsGameWin::CheckCompleteRes() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const int restaurant = GameSetting::IDRestaurant;
    const std::string key = "TrackCompleteRes" + std::to_string(restaurant);
    // Only an exact match counts, and the preference set below limits the report to once per
    // restaurant.
    if (data->GetDataWorldmapManager(GameSetting::IDWorldMap).TotalKeys() != MaxLevelRes() || engine::Prefs::HasKey(key))
        return;
    engine::Attribution::TrackEvent("w9elsu", {{"IDRes", std::to_string(restaurant)}});
    engine::Prefs::SetString(key, "ok");
    ByteBrewTracking::TrackCompeteRes(restaurant);
}

void SetKeyPrefsGameWin::SetMaxLevel(int rank, int worldmap, int level) {
    WorldShape shape{0, 0};
    // Adds the levels of the worlds before: world 2, level 5, rank 3 is stored as "95-3".
    const int part = KnownWorld(worldmap, shape) ? level + shape.offset : 0;
    engine::Prefs::SetString("MAX_LEVEL", std::to_string(part) + "-" + std::to_string(rank));
}

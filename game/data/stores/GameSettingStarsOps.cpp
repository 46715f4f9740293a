/*
 * Works out map progress from level stages and world keys: which restaurants, groups and worlds
 * are full, which level to send the player to for a key, and whether a level is shown for the
 * first time. Reads go through Stage and WorldKeys, which give 0 without a DataManager, so early
 * calls see no progress rather than failing. Several methods also publish results in GameSetting,
 * and SetLevelStartEndGroup(0) relies on the LevelFindKey that SetlevelKey chooses. Most work on
 * the current GameSetting::IDWorldMap, which has to be set first.
 */
#include "core/state/GameSettingStars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataWorldmap.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kFullStage = 3;

// An unknown world gives 0, which SetKeyUnlock takes as having no cap.
int LevelsOfWorld(int world) {
    switch (world) {
        case 1: return 90;
        case 2: return 130;
        case 3: return 120;
        default: return 0;
    }
}

// Integer division drops the last digit: 9 gives 1 and 15 gives 11. A multiple of ten lands in the
// next group, so 10 gives 11; CheckFullKeyGroup treats that case itself.
int GroupStart(int level) { return level / 10 * 10 + 1; }

DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("stars-no-data", "Map progress asked before the data manager exists");
    return data;
}

int Stage(int world, int level) {
    DataManager* data = Data();
    return data ? data->GetLevelStage(world, level) : 0;
}

int WorldKeys(int world) {
    DataManager* data = Data();
    return data ? data->GetWorldMapKeys(world) : 0;
}

bool AllFull(int world, int first, int last) {
    // An empty range is not full; without this test the loop would pass it as full.
    if (first > last) return false;
    for (int level = first; level <= last; ++level)
        if (Stage(world, level) < kFullStage) return false;
    return true;
}

}  // namespace

namespace {

// The bodies of GameSettingStars, which reach the map and the stores; installed below.
struct GameSettingStarsBodies final : GameSettingStars, GameSettingStarsOps {
    int GetKeyUnlock() override;
    void SetKeyUnlock(int key) override;
    bool CheckKeyDone(int world, int level) override;
    bool CheckCardDone(int world, int level) override;
    bool CheckFullStarRes(int restaurant) override;
    bool CheckFullStarGroup(int world, int level) override;
    bool CheckFullKeyGroup(int level) override;
    void SetLevelStartEndGroup(int level) override;
    bool CheckFullStarGame() override;
    bool CheckFullLevel() override;
    int GetCurrentKeyRes(int restaurant) override;
    void SetlevelKey() override;
    bool CanShowText(int levelScreenLevel) override;
};

}  // namespace

int GameSettingStarsBodies::GetKeyUnlock() {
    DataManager* data = Data();
    return data ? data->GetDataWorld(GameSetting::IDWorldMap).KeyUnlock() : 0;
}

void GameSettingStarsBodies::SetKeyUnlock(int key) {
    DataManager* data = Data();
    if (!data) return;
    const int cap = LevelsOfWorld(GameSetting::IDWorldMap);
    // In world 1 a key of 95 is stored as 90; there is no lower bound.
    data->GetDataWorld(GameSetting::IDWorldMap).SetKeyUnlock(cap > 0 ? std::min(key, cap) : key);
}

bool GameSettingStarsBodies::CheckKeyDone(int world, int level) {
    // ConnectDB takes the level before the world, the reverse of Stage; both are ints, so a swap
    // would compile.
    return Stage(world, level) >= ConnectDB::GetKeyLevel(level, world);
}

bool GameSettingStarsBodies::CheckCardDone(int world, int level) {
    return Stage(world, level) >= ConnectDB::GetCardLevel(level, world);
}

// Worlds 1 and 2 use the fixed ranges, with restaurants 1 to 4 in world 1 and 5 to 8 in world 2.
// Restaurant 6 in world 2 needs levels 31 to 60 full, but in world 1 it gives false. Other worlds
// take their ranges from the map tables.
bool GameSettingStarsBodies::CheckFullStarRes(int restaurant) {
    const int world = GameSetting::IDWorldMap;
    struct Range { int restaurant, first, last; };
    static constexpr std::array<Range, 8> known{{{1, 1, 10}, {2, 11, 30}, {3, 31, 60}, {4, 61, 90},
                                                 {5, 1, 30}, {6, 31, 60}, {7, 61, 90}, {8, 91, 130}}};
    if (world == 1 || world == 2) {
        const int firstRes = world == 1 ? 1 : 5;
        if (restaurant < firstRes || restaurant > firstRes + 3) return false;
        const Range& range = known[static_cast<size_t>(restaurant - 1)];
        return AllFull(world, range.first, range.last);
    }
    if (!MapData::map.contains(world)) return false;
    const auto row = ResMap::dicRestaurant.find(restaurant);
    if (row == ResMap::dicRestaurant.end() || row->second.maxLevelRes <= 0) return false;
    // maxLevelRes is a count, so the last level is one less than the sum: start 31 with 30 levels
    // ends at 60.
    return AllFull(world, row->second.LevelStart, row->second.LevelStart + row->second.maxLevelRes - 1);
}

// The world argument is ignored; the current map decides.
bool GameSettingStarsBodies::CheckFullStarGroup(int /*world*/, int level) {
    const int start = GroupStart(level);
    return AllFull(GameSetting::IDWorldMap, start, start + 9);
}

// Level 20 gives the group 11 to 20 and needs 20 keys, while 21 gives 21 to 30 and needs 30. The
// bounds stay in GameSetting after the call, whatever the answer.
bool GameSettingStarsBodies::CheckFullKeyGroup(int level) {
    // A group's key gate sits on its last level, so a multiple of ten closes the group below it.
    const int start = level % 10 == 0 ? level - 9 : GroupStart(level);
    GameSetting::LevelStartGroupKey = start;
    GameSetting::LevelEndGroupKey = start + 9;
    return WorldKeys(GameSetting::IDWorldMap) >= GameSetting::LevelEndGroupKey;
}

void GameSettingStarsBodies::SetLevelStartEndGroup(int level) {
    if (level == 0) level = GameSetting::LevelFindKey;
    // In world 2, level 45 gives restaurant 6. Worlds other than 1 and 2 keep the previous
    // IDResTracking.
    if (GameSetting::IDWorldMap == 2)
        GameSetting::IDResTracking = level > 90 ? 8 : level > 60 ? 7 : level > 30 ? 6 : 5;
    else if (GameSetting::IDWorldMap == 1)
        GameSetting::IDResTracking = level > 60 ? 4 : level > 30 ? 3 : level > 10 ? 2 : 1;
    GameSetting::LevelStartGroup = GroupStart(level);
    // This end is the first level of the next group: level 15 gives 11 and 21. LevelEndGroupKey,
    // by contrast, is the group's own last level.
    GameSetting::LevelEndGroup = GameSetting::LevelStartGroup + 10;
}

bool GameSettingStarsBodies::CheckFullStarGame() { return AllFull(1, 1, 90) && AllFull(2, 1, 130); }

bool GameSettingStarsBodies::CheckFullLevel() { return AllFull(1, 1, 70) && AllFull(2, 1, 90); }

// Pools the keys of three worlds and pours them into the restaurants in order. With 45 keys,
// restaurant 2 has 10 before it and is full at 20, and restaurant 3 has 30 before it and gets 15.
// Each valid call also replaces StatusAllRes, so that list reflects the last restaurant asked
// about.
int GameSettingStarsBodies::GetCurrentKeyRes(int restaurant) {
    if (restaurant < 1 || restaurant > 11) return 0;
    // Keys fill the restaurants in order; the last one takes whatever is left.
    static constexpr std::array<int, 11> capacity{10, 20, 30, 30, 30, 30, 30, 40, 40, 40, 40};
    const int total = WorldKeys(1) + WorldKeys(2) + WorldKeys(3);
    int before = 0;
    for (int r = 1; r < restaurant; ++r) before += capacity[static_cast<size_t>(r - 1)];
    const int cap = capacity[static_cast<size_t>(restaurant - 1)];
    const int left = std::max(total - before, 0);
    const int count = restaurant == 11 ? left : std::min(left, cap);

    // A full restaurant also marks the next one as reached. Entries are indexed by restaurant
    // number, so entry 0 stays 0.
    const int reached = restaurant + (count >= cap ? 1 : 0);
    size_t size = 10;
    if (restaurant == 9) size = count >= cap ? 12 : 13;
    else if (restaurant >= 10) size = 13;
    std::vector<int> status(size, 0);
    for (int r = 1; r <= reached && static_cast<size_t>(r) < size; ++r) status[static_cast<size_t>(r)] = 1;
    GameSetting::StatusAllRes = std::move(status);
    return count;
}

void GameSettingStarsBodies::SetlevelKey() {
    const int world = GameSetting::IDWorldMap;
    const int gate = GetKeyUnlock();
    const int unlocked = GameData::OnGetLevel(world);
    // The search below is needed only when the player stands at the gate with too few keys: gate
    // 21 asks for 20.
    if (unlocked != gate || WorldKeys(world) >= gate - 1) {
        GameSetting::LevelFindKey = unlocked;
        return;
    }
    const int last = world == 1 ? 90 : world == 2 ? 130 : 0;
    // The last gate includes its own level: gate 90 in world 1 searches 81 to 90, while gate 21
    // searches 11 to 20.
    const int top = gate == last ? gate + 1 : gate;
    // An early gate has fewer than ten levels before it; there is no level below 1 to point to.
    for (int i = std::max(top - 10, 1); i <= top - 1; ++i) {
        if (CheckKeyDone(world, i)) continue;
        // If the world's last level has no stage yet, the player is sent there instead of to the
        // first missing key.
        GameSetting::LevelFindKey = gate == last && Stage(world, last) == 0 ? last : i;
        return;
    }
}

bool GameSettingStarsBodies::CanShowText(int /*levelScreenLevel*/) {
    const int world = GameSetting::IDWorldMap;
    // World 1, level 12 and stage 2 join to "1122", so the same level counts as new again at each
    // stage.
    const std::string text = std::to_string(world) + std::to_string(GameSetting::Num_Levels) +
                             std::to_string(Stage(world, GameSetting::Num_Levels));
    long long joined = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), joined);
    if (error != std::errc() || end != text.data() + text.size() || joined < 0 || joined > 2147483647LL) {
        engine::Log::Warning("First-play key out of range: " + text);
        return false;
    }
    const int key = static_cast<int>(joined);
    std::vector<int> seen = GameSetting::LevelGoal.get().value_or(std::vector<int>{});
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        GameSetting::isFirsttimePlayLevel = false;
        return false;
    }
    seen.push_back(key);
    // The list is a copy, so the added key is lost unless it is assigned back. This makes a second
    // call with the same key return false.
    GameSetting::LevelGoal = seen;
    GameSetting::isFirsttimePlayLevel = true;
    return true;
}

namespace {

GameSettingStarsBodies bodies;
const bool installedGameSettingStarsBodies = (Required<GameSettingStarsOps>::Install(&bodies), true);

}  // namespace

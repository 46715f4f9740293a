/*
 * Reads the live-event tables through ConnectDB::LoadTable and leaves the results in static fields
 * or copies them into GameSetting. The season pass gets the most work: its rows are filtered,
 * their reward lists are paired into maps, and the player's current level is then stored. The
 * pull-the-pin and race-bot loaders pick a single level or group for GameSetting and leave the old
 * values there when it has no rows. The two race loaders that fill maps read their table again
 * only while the map is empty; the others read on each call.
 */
#include "data/database/ConnectDBEvents.h"

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/platform/Log.h"

namespace {

// Pairs reward types with amounts position by position. A track whose amounts are fewer than its
// types, or that lists a type twice, is refused whole (logged) rather than granted in part.
bool PairTrack(std::string_view types, std::string_view counts, std::string_view where, ConnectDBEvents::RewardMap& out) {
    const std::vector<int> ids = RowReader::ParseIntList(types, "SeasonPass", where);
    const std::vector<int> amounts = RowReader::ParseIntList(counts, "SeasonPass", where);
    // Surplus amounts are accepted and ignored: types {3, 7} with amounts {10, 2, 5} give 3 -> 10
    // and 7 -> 2.
    if (amounts.size() < ids.size()) {
        engine::Log::Error(std::string(where) + ": fewer amounts than reward types, track left empty");
        return false;
    }
    // Built in a local map so that `out` stays untouched when a later entry is refused.
    ConnectDBEvents::RewardMap track;
    for (size_t i = 0; i < ids.size(); ++i) {
        // emplace reports false in `second` when the type is already in the map, which is how a
        // duplicate is found.
        if (!track.emplace(ids[i], amounts[i]).second) {
            engine::Log::Error(std::string(where) + ": reward type " + std::to_string(ids[i]) + " listed twice, track left empty");
            return false;
        }
    }
    out = std::move(track);
    return true;
}

}  // namespace

// Order matters here: bad rows go first, then the reward tracks are built from the rows that
// remain, then the last gifts, and the player's level is stored at the end.
void ConnectDBEvents::LoadSeasonPass() {
    SeasonPassData = ReadKeyedRows<SeasonPassItemData>(ConnectDB::LoadTable("SeasonPass"), "SeasonPass");
    // The levels' points are taken off the player's total one after another: a negative cost would
    // give points back, and the smallest int overflows the subtraction.
    std::erase_if(SeasonPassData, [](const auto& level) {
        if (level.second.Point >= 0) return false;
        engine::Log::Error("SeasonPass level " + std::to_string(level.first) + " costs " + std::to_string(level.second.Point) +
                           " points; row refused");
        return true;
    });
    // Levels must run from 0 without gaps, since the loop counts instead of walking the map. If
    // levels 0 to 3 are read and level 2 is refused, three rows remain: 0 and 1 get rewards, 2 is
    // not found, and the loop stops before 3.
    for (int level = 0; level < static_cast<int>(SeasonPassData.size()); ++level) {
        auto it = SeasonPassData.find(level);
        if (it == SeasonPassData.end()) {
            engine::Log::Error("SeasonPass has no level " + std::to_string(level) + ": later levels have no rewards");
            break;
        }
        // Tracks already built for a level are kept, so a repeated load does not pair them again.
        if (SeasonPassRewardData.count(level)) continue;
        const std::string where = "SeasonPass level " + std::to_string(level);
        RewardMap bought, free;
        // The result can be ignored because a refused track leaves its map empty. The level still
        // gets both elements, so readers can index 0 and 1.
        PairTrack(it->second.TypeRewardBuy, it->second.CountRewardBuy, where + " bought track", bought);
        PairTrack(it->second.TypeRewardFree, it->second.CountRewardFree, where + " free track", free);
        SeasonPassRewardData.emplace(level, std::vector<RewardMap>{std::move(bought), std::move(free)});
    }
    LasGiftSSPData = ReadRowList<LastGiftSSPData>(ConnectDB::LoadTable("SeasonPass_LastGift"), "SeasonPass_LastGift");
    for (const LastGiftSSPData& row : LasGiftSSPData) {
        const std::vector<int> ids = RowReader::ParseIntList(row.TypeReward, "SeasonPass_LastGift", "TypeReward");
        const std::vector<int> amounts = RowReader::ParseIntList(row.CountReward, "SeasonPass_LastGift", "CountReward");
        // Checked before anything is added, so a short row contributes no rewards at all, while
        // the other rows still count. The rows that pass share one map.
        if (amounts.size() < ids.size()) {
            engine::Log::Error("SeasonPass_LastGift row " + std::to_string(row.ID) + ": fewer amounts than reward types, skipped");
            continue;
        }
        for (size_t i = 0; i < ids.size(); ++i) LastGiftSSPReward.emplace(ids[i], amounts[i]);
    }
    SetLevelSSPFirstPlay();
}

// Overwrites the stored level each time it runs, and LoadSeasonPass runs it on each load.
void ConnectDBEvents::SetLevelSSPFirstPlay() {
    DataUtils::SetInt("SSP_LEVEL_WHEN_STARTGAME", PointSeasonPass::GetCurrentLevel());
}

void ConnectDBEvents::LoadRewardSSPAll() {
    tableRewardSSP = ReadSingleRow<TableIAPRewardSSP>(ConnectDB::LoadTable("SSPRewardAll"), "SSPRewardAll");
}

void ConnectDBEvents::LoadFoodFestData() {
    // The leading :: names the row type; inside this struct the plain name means the static field
    // being assigned.
    FoodFestData = ReadSingleRow<::FoodFestData>(ConnectDB::LoadTable("FoodFest"), "FoodFest");
    ParseReward1DataFoodFest(FoodFestData.TypeReward1, FoodFestData.CountReward1);
    ParseReward2DataFoodFest(FoodFestData.TypeReward2, FoodFestData.CountReward2);
    ParseReward3DataFoodFest(FoodFestData.TypeReward3, FoodFestData.CountReward3);
}

// Types and amounts stay in two parallel lists matched by position, unlike the season pass's maps,
// so a type may appear more than once.
void ConnectDBEvents::ParseReward1DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount) {
    IDReward1 = RowReader::ParseIntList(DataRewadType, "FoodFest", "TypeReward1");
    CountReward1 = RowReader::ParseIntList(DataRewardCount, "FoodFest", "CountReward1");
}

void ConnectDBEvents::ParseReward2DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount) {
    IDReward2 = RowReader::ParseIntList(DataRewadType, "FoodFest", "TypeReward2");
    CountReward2 = RowReader::ParseIntList(DataRewardCount, "FoodFest", "CountReward2");
}

void ConnectDBEvents::ParseReward3DataFoodFest(std::string_view DataRewadType, std::string_view DataRewardCount) {
    IDReward3 = RowReader::ParseIntList(DataRewadType, "FoodFest", "TypeReward3");
    CountReward3 = RowReader::ParseIntList(DataRewardCount, "FoodFest", "CountReward3");
}

void ConnectDBEvents::LoadRemoteMiniGame() {
    dicTableMiniGame = ReadSingleRow<TableRemoteMiniGame>(ConnectDB::LoadTable("RemoteMiniGame"), "RemoteMiniGame");
}

void ConnectDBEvents::LoadInfoMiniGamePullPin() {
    datasPullPin.clear();
    const std::map<int, TableinfoMiniGamePullPin> rows =
        ReadKeyedRows<TableinfoMiniGamePullPin>(ConnectDB::LoadTable("Minigame_PullPin"), "Minigame_PullPin");
    // The map yields its rows in ascending key order, and the list drops the keys: levels 1, 2 and
    // 5 land at positions 0, 1 and 2. A position is therefore not a level number.
    for (const auto& [level, row] : rows) datasPullPin.push_back(row);
}

// Puts one level's settings into GameSetting. It reads the table afresh and does not depend on
// LoadInfoMiniGamePullPin having run.
void ConnectDBEvents::LoadGPMiniGamePullPin(int Pinlevel) {
    const std::map<int, TableinfoMiniGamePullPin> rows =
        ReadKeyedRows<TableinfoMiniGamePullPin>(ConnectDB::LoadTable("Minigame_PullPin"), "Minigame_PullPin");
    auto it = rows.find(Pinlevel);
    // An unknown level changes nothing, so GameSetting keeps the values of the level loaded
    // before.
    if (it == rows.end()) return;
    GameSetting::PinLevel = it->second.LevelMode;
    GameSetting::PinMode = it->second.ModePin;
    GameSetting::PinGoal = it->second.Goal;
    GameSetting::PinNumReal = it->second.NumReal;
    GameSetting::PinNumFake = it->second.NumFake;
    GameSetting::RewardID = it->second.ListIDReward;
    GameSetting::RewardNum = it->second.NumReward;
}

void ConnectDBEvents::LoadRemoteEventBotPlayRacing() {
    // Emptiness is the cache test, so a table that gave no rows is tried again on the next call.
    if (dicTableBotPlayRacing.empty()) {
        dicTableBotPlayRacing =
            ReadKeyedRowLists<TableItemRacing>(ConnectDB::LoadTable("RemoteEventBotPlayRacing"), "RemoteEventBotPlayRacing");
    }
    DataManager* data = DataManager::GetInstance();
    // The player's race rank selects the bot group; without a DataManager, group 1 is used. The
    // group is worked out on each call, so a changed rank takes effect without reading the table
    // again.
    const int group = data ? data->m_DataEventRacing().rank() : 1;
    if (group < 1 || group > 3) return;
    if (auto it = dicTableBotPlayRacing.find(group); it != dicTableBotPlayRacing.end()) GameSetting::lstTableItemRacing = it->second;
}

void ConnectDBEvents::LoadRewardItemRacing() {
    if (dicrewardRacing.empty()) {
        dicrewardRacing = ReadKeyedRows<TableRewardRacing>(ConnectDB::LoadTable("RewardEventRacing"), "RewardEventRacing");
    }
}

// The row is not kept here; its three values live on in GameSetting alone.
void ConnectDBEvents::LoadRemoteSeasonPass() {
    const RemoteSSP row = ReadSingleRow<RemoteSSP>(ConnectDB::LoadTable("RemoteSSP"), "RemoteSSP");
    GameSetting::idSSP = row.ID;
    GameSetting::TimeOnSSP = row.TimeOn;
    GameSetting::TimeOffSSP = row.TimeOff;
}

void ConnectDBEvents::LoadRemoteEventRacingInfo() {
    dicTableRacing = ReadSingleRow<TableRemoteInfoRacing>(ConnectDB::LoadTable("RemoteEventRacingInfo"), "RemoteEventRacingInfo");
}

/*
 * Turns level tables fetched through ConnectDBCore into typed rows, picks the row for one level
 * and copies its values into GameSetting, which the code here shares as its output. The ReadRow
 * overloads tie table columns to struct fields, and the loaders further down pick rows from the
 * maps built with them. Gameplay and order tables are built again on each call, while a world's
 * key table is kept in a static map after its first load. GameSetting::IDRestaurant, IDWorldMap
 * and Num_Levels are read as inputs, so they have to be set before the loaders that use them run.
 */
#include "data/database/ConnectDBLevels.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBCore.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Log.h"

// The quoted names are the table's column names and have to match it letter for letter, "Codition"
// included; renaming a struct field is free, renaming the text is not. Level is filled here too,
// but the lookups below go by the map's key.
void ReadRow(RowReader& r, TableGameplay& row) {
    r.Field("Level", row.Level);
    r.Field("Mode", row.Mode);
    r.Field("Type", row.Type);
    r.Field("Codition", row.Codition);
    r.Field("CusNum", row.CusNum);
    r.Field("Goal", row.Goal);
    r.Field("TimeWait", row.TimeWait);
    r.Field("TimeInit", row.TimeInit);
    r.Field("TimeCombo", row.TimeCombo);
    r.Field("ExtraTime", row.ExtraTime);
    r.Field("RewardGem", row.RewardGem);
    r.Field("FlagHard", row.FlagHard);
    r.Field("GemRewardHard", row.GemRewardHard);
    r.Field("Boost", row.Boost);
    r.Field("NeedToUpgrade", row.NeedToUpgrade);
}

void ReadRow(RowReader& r, TableCusOrder& row) {
    r.Field("IdFood1", row.IdFood1);
    r.Field("IdFood2", row.IdFood2);
    r.Field("IdFood3", row.IdFood3);
}

// Key and Card sit in the same row, so one loaded table answers both GetKeyLevel and GetCardLevel.
void ReadRow(RowReader& r, TableControlKey& row) {
    r.Field("Level", row.Level);
    r.Field("Key", row.Key);
    r.Field("Card", row.Card);
}

void ReadRow(RowReader& r, TableStateMoveCus& row) { r.Field("StateMoveCus", row.StateMoveCus); }

void ReadRow(RowReader& r, TableCoinCombo& row) {
    r.Field("ID", row.ID);
    r.Field("Combo3", row.Combo3);
    r.Field("Combo4", row.Combo4);
    r.Field("Combo5", row.Combo5);
    r.Field("Combo6", row.Combo6);
    r.Field("Combo7", row.Combo7);
    r.Field("Combo8", row.Combo8);
    r.Field("timeAddCoin", row.timeAddCoin);
}

namespace {

// The two numbers are joined without a separator: restaurant 2 at tier 3 gives "GamePlay23".
std::string GameplayTableName(int restaurant, int tier) {
    return "GamePlay" + std::to_string(restaurant) + std::to_string(tier);
}

// Nothing is cached here: each call asks for the table and builds the map anew, so a caller that
// needs several rows should hold on to the result.
std::map<int, TableGameplay> ReadGameplay(const std::string& name) {
    return ReadKeyedRows<TableGameplay>(ConnectDBCore::LoadTable(name), name);
}

// 0 stands for a world without a level count; InitStar and LoadStarLevel both take it as "leave
// the star list alone".
int LevelsOfWorld(int world) {
    switch (world) {
        case 1: return GameData::TOTAL_LEVEL_WORLD1;
        case 2: return GameData::TOTAL_LEVEL_WORLD2;
        case 3: return GameData::TOTAL_LEVEL_WORLD3;
        default: return 0;
    }
}

// "<world><level>2" read as one number: the code under which a level's third stage is recorded.
int ThirdStageCode() {
    // World 1 and level 25 give the text "1252" and so the code 1252. If the digits do not fit an
    // int, from_chars leaves `code` untouched and the result is 0.
    const std::string text = std::to_string(GameSetting::IDWorldMap) + std::to_string(GameSetting::Num_Levels) + "2";
    int code = 0;
    std::from_chars(text.data(), text.data() + text.size(), code);
    return code;
}

std::map<int, TableControlKey>* KeyTableOfWorld(int mapId) {
    switch (mapId) {
        case 1: return &ConnectDBLevels::_tableControKey1;
        case 2: return &ConnectDBLevels::_tableControKey2;
        case 3: return &ConnectDBLevels::_tableControKey3;
        default: return nullptr;
    }
}

}  // namespace

// Reads up to three tables: the one for `tier`, kept in _tableGameplay, and the second and third
// stage's tables, which CheckShowGemReward reads for itself whatever the tier is.
void ConnectDBLevels::LoadInfoGameplay(int idLevels, int tier) {
    _tableGameplay.clear();
    _tableGameplay = ReadGameplay(GameplayTableName(GameSetting::IDRestaurant, tier));
    CheckShowGemReward(idLevels);
    SetDataGameplay(_tableGameplay, idLevels);
}

// A level missing from either table leaves the matching bonus at its previous value. With
// RewardGem 2 and GemRewardHard 3, Bonus3 is 5 until the third stage's code is in LevelGoal, and 2
// from then on.
void ConnectDBLevels::CheckShowGemReward(int idLevels) {
    const auto second = ReadGameplay(GameplayTableName(GameSetting::IDRestaurant, 2));
    if (auto it = second.find(idLevels); it != second.end()) GameSetting::Bonus2 = it->second.RewardGem;

    const auto third = ReadGameplay(GameplayTableName(GameSetting::IDRestaurant, 3));
    auto it = third.find(idLevels);
    if (it == third.end()) return;
    const TableGameplay& row = it->second;
    if (row.GemRewardHard < 1) {
        GameSetting::Bonus3 = row.RewardGem;
        return;
    }
    // The extra gems of a hard third stage are shown only until that stage has been played once.
    const auto played = GameSetting::LevelGoal.get();
    const bool playedOnce = played && std::find(played->begin(), played->end(), ThirdStageCode()) != played->end();
    // Added wide and held in range: two huge rewards must not wrap round to a negative one.
    const long long both = static_cast<long long>(row.RewardGem) + row.GemRewardHard;
    // Two rewards of 2,000,000,000 add up to 4,000,000,000 in the wide sum and are cut to
    // 2,147,483,647 before the cast back to int.
    GameSetting::Bonus3 = playedOnce ? row.RewardGem
                                     : static_cast<int>(std::clamp<long long>(both, std::numeric_limits<int>::min(),
                                                                              std::numeric_limits<int>::max()));
}

void ConnectDBLevels::SetDataGameplay(const std::map<int, TableGameplay>& table, int idLevels) {
    if (auto it = table.find(idLevels); it != table.end()) {
        const TableGameplay& row = it->second;
        GameSetting::Mode_Level = row.Mode;
        GameSetting::Type_Level = row.Type;
        GameSetting::Condition_Level = row.Codition;
        GameSetting::CUS_NUM = row.CusNum;
        GameSetting::GOAL = row.Goal;
        GameSetting::TIME_CUS = static_cast<float>(row.TimeWait);
        GameSetting::Bonus3Star = row.RewardGem;
        GameSetting::Recommend_Boost = row.Boost;
        GameSetting::Time_Combo = static_cast<float>(row.TimeCombo);
        GameSetting::extraTime = static_cast<float>(row.ExtraTime);
        // FlagHard feeds two flags that exclude each other: 1 sets isHardLevel, 2 sets
        // isSuperHard, and any other value clears both.
        GameSetting::isHardLevel = row.FlagHard == 1;
        GameSetting::RewardHardLevel = row.GemRewardHard;
        GameSetting::TimeCreateCustomer = row.TimeInit;
        // Rescue offers raise CUS_NUM; the cached target keeps the level's own count.
        GameSetting::CacheTarget = row.CusNum;
        GameSetting::isSuperHard = row.FlagHard == 2;
    } else {
        engine::Log::Warning("Level " + std::to_string(idLevels) + " has no settings row; the previous level's settings stay");
    }
    // Runs for a missing row as well, so calExtraTime goes back to the extraTime in force even
    // when the other settings stay.
    CalcExtraTime();
}

void ConnectDBLevels::CalcExtraTime() { GameSetting::calExtraTime = GameSetting::extraTime; }

// NeedToUpgrade is a comma-separated list of item_level pairs, with "0" for no demand. For
// "3_2,5_1" the answer is 1 as soon as item 3 is below level 2 or item 5 below level 1. Ranks
// above 3 use the third stage's table.
int ConnectDBLevels::CheckShowItTimeToUp(int idRes, int idLevel, int rank) {
    const auto table = ReadGameplay(GameplayTableName(idRes, std::min(rank, 3)));
    auto it = table.find(idLevel);
    if (it == table.end() || it->second.NeedToUpgrade == "0") return 0;
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Warning("CheckShowItTimeToUp: no player data; no upgrade hint");
        return 0;
    }
    // The view points into the row's own text, so `table` must stay alive until the loop ends.
    std::string_view need = it->second.NeedToUpgrade;
    while (!need.empty()) {
        const size_t comma = need.find(',');
        // Without a comma `comma` is npos, and substr then takes all that is left as the last
        // part.
        const std::string_view part = need.substr(0, comma);
        const size_t underscore = part.find('_');
        int item = 0, level = 0;
        // Parts are checked one at a time from the left, so a lacking upgrade found earlier has
        // already returned 1 before a malformed later part is reached.
        if (underscore == std::string_view::npos || !RowReaderKey(part.substr(0, underscore), item) ||
            !RowReaderKey(part.substr(underscore + 1), level)) {
            engine::Log::Warning("GamePlay level " + std::to_string(idLevel) + ": NeedToUpgrade part \"" + std::string(part) +
                                 "\" is not item_level; no upgrade hint");
            return 0;
        }
        if (data->GetItemUpgradeData(GameSetting::IDRestaurant, item) < level) return 1;
        if (comma == std::string_view::npos) break;
        need.remove_prefix(comma + 1);
    }
    return 0;
}

void ConnectDBLevels::LoadCusNum(std::string_view _table, int idLevel) {
    // Emptied before the lookup, so a level without orders does not keep the previous level's
    // customers.
    GameSetting::_infoCusLevel = {};
    const auto table = ReadKeyedRowLists<TableCusOrder>(ConnectDBCore::LoadTable(_table), _table);
    auto it = table.find(idLevel);
    if (it == table.end()) {
        engine::Log::Error("Database table " + std::string(_table) + " has no customers for level " + std::to_string(idLevel));
        GameSetting::Max_Cus = 0;
        return;
    }
    // Max_Cus always matches the number of entries added below: three rows give Max_Cus 3 and the
    // positions 0, 1 and 2 in table order.
    GameSetting::Max_Cus = static_cast<int>(it->second.size());
    int position = 0;
    for (const TableCusOrder& row : it->second) {
        InfoCustomer customer;
        customer.IDFood1 = row.IdFood1;
        customer.IDFood2 = row.IdFood2;
        customer.IDFood3 = row.IdFood3;
        GameSetting::_infoCusLevel.emplace(position++, customer);
    }
}

const std::map<int, TableControlKey>* ConnectDBLevels::LoadIndexRankKey(int mapId) {
    std::map<int, TableControlKey>* table = KeyTableOfWorld(mapId);
    if (!table) return nullptr;
    // An empty map means "not loaded yet", so a table that yields no rows is asked for again on
    // the next call. The pointer returned refers to the static map and outlives the call.
    if (table->empty()) {
        const std::string name = "ControlKey_" + std::to_string(mapId);
        *table = ReadKeyedRows<TableControlKey>(ConnectDBCore::LoadTable(name), name);
    }
    return table;
}

// An unknown world and a level without a row both give stage 1, so callers need no check for
// absence.
int ConnectDBLevels::GetKeyLevel(int levelId, int mapId) {
    const auto* table = LoadIndexRankKey(mapId);
    if (!table) return 1;
    auto it = table->find(levelId);
    return it == table->end() ? 1 : it->second.Key;
}

int ConnectDBLevels::GetCardLevel(int levelId, int mapId) {
    const auto* table = LoadIndexRankKey(mapId);
    if (!table) return 1;
    auto it = table->find(levelId);
    return it == table->end() ? 1 : it->second.Card;
}

// Zeroes the list at the world's full size first, then lets LoadStarLevel fill in the stored
// stages.
void ConnectDBLevels::InitStar() {
    const int count = LevelsOfWorld(GameSetting::IDWorldMap);
    if (count > 0) GameSetting::LstStar.assign(static_cast<size_t>(count), 0);
    LoadStarLevel();
}

void ConnectDBLevels::LoadStarLevel() {
    const int count = LevelsOfWorld(GameSetting::IDWorldMap);
    if (count == 0) return;
    DataManager* data = DataManager::GetInstance();
    // Without player data `reached` is 0, and this is what keeps the loop below from using the
    // null `data`. The cap at `count` keeps a player who is past this world inside its list.
    const int reached = data ? std::min(GameData::OnGetLevel(0), count) : 0;
    GameSetting::LstStar.resize(static_cast<size_t>(count), 0);
    // Index i holds level i + 1. With 40 levels and 12 reached, indexes 0 to 11 get the stored
    // stages of levels 1 to 12, and 12 to 39 get 0.
    for (int i = 0; i < count; ++i)
        GameSetting::LstStar[static_cast<size_t>(i)] = i < reached ? data->GetLevelStage(GameSetting::IDWorldMap, i + 1) : 0;
}

void ConnectDBLevels::LoadControMoveCus() {
    const auto row = ReadSingleRow<TableStateMoveCus>(ConnectDBCore::LoadTable("ControllModeCus"), "ControllModeCus");
    // The number is compared with the two accepted modes before the cast below, so a stray table
    // value never becomes a ModeMove.
    if (row.StateMoveCus != static_cast<int>(ModeMove::MOVE_HORIZONTAL) && row.StateMoveCus != static_cast<int>(ModeMove::MOVE_OUTDOOR)) {
        engine::Log::Warning("Database table ControllModeCus: StateMoveCus " + std::to_string(row.StateMoveCus) +
                             " is no walking mode; customers walk along the counter");
        GameSetting::_modeMoveCus = ModeMove::MOVE_HORIZONTAL;
        return;
    }
    GameSetting::_modeMoveCus = static_cast<ModeMove>(row.StateMoveCus);
}

// Each column goes to the setting with the same number. A further combo size needs a field in the
// row struct, a line in its ReadRow and a line here.
void ConnectDBLevels::LoadCoinCombo() {
    const auto row = ReadSingleRow<TableCoinCombo>(ConnectDBCore::LoadTable("CoinCombo"), "CoinCombo");
    GameSetting::CoinCombo3 = row.Combo3;
    GameSetting::CoinCombo4 = row.Combo4;
    GameSetting::CoinCombo5 = row.Combo5;
    GameSetting::CoinCombo6 = row.Combo6;
    GameSetting::CoinCombo7 = row.Combo7;
    GameSetting::CoinCombo8 = row.Combo8;
    GameSetting::TimeAddCoin_Combo = row.timeAddCoin;
}

void ConnectDBLevels::LoadHandController() {
    const nlohmann::json table = ConnectDBCore::LoadTable("HandController");
    int open = 0;
    // The order of the tests matters: reading "OpenHand" from a constant json value is valid only
    // once it is known to be an object holding that key.
    if (!table.is_object() || !table.contains("OpenHand") || !RowReaderInt(table["OpenHand"], open)) {
        // A null table is passed over in silence; a table of the wrong shape is logged.
        // ShowHandButton keeps its value in both cases.
        if (!table.is_null()) engine::Log::Warning("Database table HandController has no integer OpenHand; the hand hint stays as it was");
        return;
    }
    GameSetting::ShowHandButton = open == 1;
}

/*
 * Answers kitchen lookups from the per-restaurant upgrade tables and copies food unlock levels and
 * donut values to where the game reads them. A lookup passes the cached table to its Load worker,
 * which goes through ItemRows; that step checks that the cache belongs to
 * GameSetting::IDRestaurant and reloads it through GetUpgradeRes if not. RankRow adds a strict
 * rank check for prices and slots, while cook times clamp the rank instead. The old and new row
 * shapes have separate caches over the same table files.
 */
#include "data/database/ConnectDBKitchen.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "data/database/ConnectDBCore.h"
#include "data/database/RowReader.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

// The lookups below use four of these columns: Time and TimeBurn for cooking, CostCoin for the
// food price and Slot for the slot count.
void ReadRow(RowReader& r, ItemUpgrade& row) {
    r.Field("Rank", row.Rank);
    r.Field("Time", row.Time);
    r.Field("CostCoin", row.CostCoin);
    r.Field("PriceCoin", row.PriceCoin);
    r.Field("levelUnlock", row.levelUnlock);
    r.Field("NameItem", row.NameItem);
    r.Field("PriceGem", row.PriceGem);
    r.Field("Recomment", row.Recomment);
    r.Field("TimeBurn", row.TimeBurn);
    r.Field("Slot", row.Slot);
    r.Field("Type", row.Type);
    r.Field("TypeOp1", row.TypeOp1);
    r.Field("TypeOp2", row.TypeOp2);
    r.Field("ImageName", row.ImageName);
}

// The older row shape, read from the same Upgrade tables by LoadUpgradeRes.
void ReadRow(RowReader& r, TableUpgrade& row) {
    r.Field("RanK", row.RanK);
    r.Field("Index", row.Index);
    r.Field("Price", row.Price);
    r.Field("levelUnlock", row.levelUnlock);
    r.Field("NameItem", row.NameItem);
    r.Field("Price2", row.Price2);
    r.Field("Recomment", row.Recomment);
    r.Field("TimeBurn", row.TimeBurn);
    r.Field("Slot", row.Slot);
    r.Field("Type", row.Type);
}

void ReadRow(RowReader& r, TableFood& row) {
    r.Field("IDRestaurant", row.IDRestaurant);
    // The order of this array is the mapping: foods[0] receives "Food1" and foods[17] receives
    // "Food18". A swapped pair would silently swap two unlock levels.
    int* foods[] = {&row.Food1,  &row.Food2,  &row.Food3,  &row.Food4,  &row.Food5,  &row.Food6,
                    &row.Food7,  &row.Food8,  &row.Food9,  &row.Food10, &row.Food11, &row.Food12,
                    &row.Food13, &row.Food14, &row.Food15, &row.Food16, &row.Food17, &row.Food18};
    for (int i = 0; i < 18; ++i) r.Field("Food" + std::to_string(i + 1), *foods[i]);
}

void ReadRow(RowReader& r, TableConvertGem& row) {
    r.Field("Rest", row.Rest);
    r.Field("Value", row.Value);
}

namespace {

// Restaurant 3 gives "Upgrade3", used both as the file name and in log lines.
std::string UpgradeTableName(int idRest) { return "Upgrade" + std::to_string(idRest); }

// The rows of item `id` in the current restaurant's table, or null (logged) when it has none.
const std::vector<ItemUpgrade>* ItemRows(int id, const ConnectDBKitchen::UpgradeTable* table, const char* lookup) {
    // The caller's table is used only if it is the cached object itself, compared by address, and
    // the cache was filled for the current restaurant. Null, as before the first load, also leads
    // to a load.
    if (!table || ConnectDBKitchen::_currentResUpgrade != GameSetting::IDRestaurant || table != ConnectDBKitchen::_dicUpgrade.get())
        table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant).get();
    auto it = table->find(id);
    // Empty lists are turned away too, so callers can rely on at least one row.
    if (it == table->end() || it->second.empty()) {
        engine::Log::Warning(std::string(lookup) + ": item " + std::to_string(id) + " is not in " +
                             UpgradeTableName(GameSetting::IDRestaurant) + "; using 0");
        return nullptr;
    }
    return &it->second;
}

// Price and slot lookups do not clamp: a rank outside the item's rows is a caller's mistake.
const ItemUpgrade* RankRow(int id, int rank, const ConnectDBKitchen::UpgradeTable* table, const char* lookup) {
    const std::vector<ItemUpgrade>* rows = ItemRows(id, table, lookup);
    if (!rows) return nullptr;
    // Ranks count from 1: with three rows, rank 3 reads index 2, while ranks 0 and 4 give null.
    if (rank < 1 || rank > static_cast<int>(rows->size())) {
        engine::Log::Warning(std::string(lookup) + ": item " + std::to_string(id) + " of " + UpgradeTableName(GameSetting::IDRestaurant) +
                             " has no rank " + std::to_string(rank) + "; using 0");
        return nullptr;
    }
    return &(*rows)[static_cast<size_t>(rank - 1)];
}

}  // namespace

// Reads the table on each call; GetUpgradeRes is the cached way in.
ConnectDBKitchen::UpgradeTable ConnectDBKitchen::LoadUpgradeResNewType(std::string_view _fileJson) {
    return ReadKeyedRowLists<ItemUpgrade>(ConnectDBCore::LoadTable(_fileJson), _fileJson);
}

ConnectDBKitchen::OldUpgradeTable ConnectDBKitchen::LoadUpgradeRes(std::string_view _fileJson) {
    return ReadKeyedRowLists<TableUpgrade>(ConnectDBCore::LoadTable(_fileJson), _fileJson);
}

namespace {

// The cached tables were read from one engine's folders: a fresh engine reads them again.
const bool forgetOnReset = (engine::Engine::AddResetListener([] {
                                // The listener is registered while the constant is initialised,
                                // and the comma expression then yields true. Clearing the pointers
                                // forces the next request to load, while tables still held by
                                // callers stay alive.
                                ConnectDBKitchen::_dicUpgrade.reset();
                                ConnectDBKitchen::_currentResUpgrade = 0;
                                ConnectDBKitchen::_tableUpgrade.reset();
                                ConnectDBKitchen::_currentRes = 0;
                            }),
                            true);

}  // namespace

std::shared_ptr<const ConnectDBKitchen::UpgradeTable> ConnectDBKitchen::GetUpgradeRes(int idRest) {
    // The pointer is tested as well as the number, because after a reset, or before any load, the
    // number alone could match with no table behind it.
    if (idRest == _currentResUpgrade && _dicUpgrade) return _dicUpgrade;
    _currentResUpgrade = idRest;
    // One table is kept at a time: asking for restaurants 3, 3, 4, 3 reads three times. A table
    // that came back empty is cached too and is not tried again until the restaurant changes or
    // the engine resets.
    _dicUpgrade = std::make_shared<const UpgradeTable>(LoadUpgradeResNewType(UpgradeTableName(idRest)));
    return _dicUpgrade;
}

// Returns the old-shape table, loading it if needed. Its cache is independent of GetUpgradeRes, so
// the two may hold different restaurants.
std::shared_ptr<const ConnectDBKitchen::OldUpgradeTable> ConnectDBKitchen::SetUpgradeRest(int idRest) {
    if (idRest == _currentRes && _tableUpgrade) return _tableUpgrade;
    _currentRes = idRest;
    _tableUpgrade = std::make_shared<const OldUpgradeTable>(LoadUpgradeRes(UpgradeTableName(idRest)));
    return _tableUpgrade;
}

std::array<float, 2> ConnectDBKitchen::LoadCookingTime(int id, int rank, const UpgradeTable* _tblUpgrade) {
    const std::vector<ItemUpgrade>* rows = ItemRows(id, _tblUpgrade, "GetCookingTime");
    if (!rows) return {0.f, 0.f};
    const int last = static_cast<int>(rows->size()) - 1;
    // With three rows, rank 0 becomes index 0 and rank 5 becomes index 2. The clamp needs last to
    // be at least 0, which ItemRows ensures by refusing empty lists.
    const ItemUpgrade& row = (*rows)[static_cast<size_t>(std::clamp(rank - 1, 0, last))];
    return {static_cast<float>(row.Time), static_cast<float>(row.TimeBurn)};
}

int ConnectDBKitchen::LoadPriceFood(int id, int rank, const UpgradeTable* _tblUpgrade) {
    const ItemUpgrade* row = RankRow(id, rank, _tblUpgrade, "GetPriceFood");
    // The price of the food is CostCoin, not the row's PriceCoin.
    return row ? row->CostCoin : 0;
}

int ConnectDBKitchen::LoadSlotMachine(int id, int rank, const UpgradeTable* _tblUpgrade) {
    const ItemUpgrade* row = RankRow(id, rank, _tblUpgrade, "GetSlotMachine");
    return row ? row->Slot : 0;
}

// These wrappers pass whatever is cached, even null or another restaurant's table; ItemRows sorts
// that out.
std::array<float, 2> ConnectDBKitchen::GetCookingTime(int id, int rank) { return LoadCookingTime(id, rank, _dicUpgrade.get()); }
int ConnectDBKitchen::GetPriceFood(int id, int rank) { return LoadPriceFood(id, rank, _dicUpgrade.get()); }
int ConnectDBKitchen::GetSlotMachine(int id, int rank) { return LoadSlotMachine(id, rank, _dicUpgrade.get()); }

void ConnectDBKitchen::LoadPriceFood() {
    // Setting each value to itself is done for the setter's write to the preference store.
    Common::SetTimeCookDonut(Common::TimeCookDonut());
    Common::SetTimeBurntDonut(Common::TimeBurntDonut());
    Common::SetTimeCookDonut_Juice(Common::TimeCookDonut_Juice());
    Common::SetDonutJuice_Price(Common::DonutJuice_Price());
    Common::SetDonut_Price(Common::Donut_Price());
    Common::SetKemdau_Price(Common::Kemdau_Price());
    // GetSlotMachine answers for the current restaurant, so this is restaurant 1's count only
    // while GameSetting::IDRestaurant is 1. An unknown item or rank stores 0.
    Common::Res1_JuiceMachineSlot = GetSlotMachine(1, GameSettingStations::DonutMachine_Juice_Up);
    engine::Prefs::SetInt("Res1_JuiceMachineSlot", Common::Res1_JuiceMachineSlot);
}

void ConnectDBKitchen::LoadUnlockFood(int IDRes) {
    if (IDRes > 10) return;
    // Read once and kept; an empty result is tried again on the next call.
    if (_tableFood.empty()) _tableFood = ReadKeyedRows<TableFood>(ConnectDBCore::LoadTable("Food"), "Food");
    auto it = _tableFood.find(IDRes);
    if (it == _tableFood.end()) {
        engine::Log::Error("Database table Food has no row for restaurant " + std::to_string(IDRes) + "; food unlock levels unchanged");
        return;
    }
    const TableFood& row = it->second;
    GameSetting::UnlockFood1 = row.Food1;
    GameSetting::UnlockFood2 = row.Food2;
    GameSetting::UnlockFood3 = row.Food3;
    GameSetting::UnlockFood4 = row.Food4;
    GameSetting::UnlockFood5 = row.Food5;
    GameSetting::UnlockFood6 = row.Food6;
    GameSetting::UnlockFood7 = row.Food7;
    GameSetting::UnlockFood8 = row.Food8;
    GameSetting::UnlockFood9 = row.Food9;
    GameSetting::UnlockFood10 = row.Food10;
    GameSetting::UnlockFood11 = row.Food11;
    GameSetting::UnlockFood12 = row.Food12;
    GameSetting::UnlockFood13 = row.Food13;
    GameSetting::UnlockFood14 = row.Food14;
    GameSetting::UnlockFood15 = row.Food15;
    GameSetting::UnlockFood16 = row.Food16;
    GameSetting::UnlockFood17 = row.Food17;
    GameSetting::UnlockFood18 = row.Food18;
}

// Must run before GetGemRestConvert, which does not load the table itself and answers 0 while the
// map is empty.
void ConnectDBKitchen::LoadGemMapConvert() {
    LstGemMapConvert = ReadKeyedRows<TableConvertGem>(ConnectDBCore::LoadTable("GemRestConvert"), "GemRestConvert");
}

int ConnectDBKitchen::GetGemRestConvert(int _idRest) {
    auto it = LstGemMapConvert.find(_idRest);
    if (it == LstGemMapConvert.end()) {
        engine::Log::Error("Database table GemRestConvert has no row for restaurant " + std::to_string(_idRest) + "; using 0");
        return 0;
    }
    return it->second.Value;
}

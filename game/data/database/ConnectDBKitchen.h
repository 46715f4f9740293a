#pragma once
// Kitchen tables of the game database: each restaurant's upgrade track per item (cook and burn
// times, food prices, slots, upgrade prices), food unlock levels and coin-to-gem values. Cook time,
// price and slot lookups answer for the current restaurant and parse its upgrade table only when the
// restaurant changes.
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/database/KitchenTableRows.h"

struct ConnectDBKitchen {
    using UpgradeTable = std::map<int, std::vector<ItemUpgrade>>;
    using OldUpgradeTable = std::map<int, std::vector<TableUpgrade>>;

    // Restaurant `idRest`'s upgrade table, kept until another restaurant is asked for. Shared so a
    // caller's copy stays valid after the cache moves on.
    static std::shared_ptr<const UpgradeTable> GetUpgradeRes(int idRest);
    static std::shared_ptr<const OldUpgradeTable> SetUpgradeRest(int idRest);
    static UpgradeTable LoadUpgradeResNewType(std::string_view _fileJson);
    static OldUpgradeTable LoadUpgradeRes(std::string_view _fileJson);

    // [cook time, burn time] of item `id` at `rank` in the current restaurant; the rank is clamped
    // to the item's rows. An unknown item gives {0, 0} and a log line.
    static std::array<float, 2> GetCookingTime(int id, int rank);
    // Food price (resp. slot count) of item `id` at `rank` in the current restaurant; 0 and a log
    // line for an unknown item or a rank outside its rows.
    static int GetPriceFood(int id, int rank);
    static int GetSlotMachine(int id, int rank);
    // The lookups' workers: answer from `_tblUpgrade` when it is the current restaurant's table, else
    // from the current restaurant's.
    static std::array<float, 2> LoadCookingTime(int id, int rank, const UpgradeTable* _tblUpgrade);
    static int LoadPriceFood(int id, int rank, const UpgradeTable* _tblUpgrade);
    static int LoadSlotMachine(int id, int rank, const UpgradeTable* _tblUpgrade);

    // Restaurant 1's cook times, prices and juice-machine slots into the preference store.
    static void LoadPriceFood();
    // GameSetting::UnlockFood1..18 from the restaurant's "Food" row; restaurants above 10 change nothing.
    static void LoadUnlockFood(int IDRes);
    static void LoadGemMapConvert();
    // 0 and a log line for a restaurant without a row.
    static int GetGemRestConvert(int _idRest);

    static inline std::shared_ptr<const UpgradeTable> _dicUpgrade;
    static inline int _currentResUpgrade = 0;
    static inline std::shared_ptr<const OldUpgradeTable> _tableUpgrade;
    static inline int _currentRes = 0;
    static inline std::map<int, TableFood> _tableFood;
    static inline std::map<int, TableConvertGem> LstGemMapConvert;
};

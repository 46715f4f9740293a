#pragma once
// Level tables of the game database: a level's settings at its stage and its customers' orders
// (copied into GameSetting at level start), the key and card stages per world, and the level-wide
// rules copied at start (customer walk, combo coins, helping hand).
#include <map>
#include <string_view>

#include "data/database/LevelTableRows.h"

struct ConnectDBLevels {
    // Settings of level `idLevels` of GameSetting::IDRestaurant at `tier` into GameSetting.
    static void LoadInfoGameplay(int idLevels, int tier);
    // GameSetting::Bonus2 and Bonus3: the gems shown for the second and third stage.
    static void CheckShowGemReward(int idLevels);
    // A level without a row keeps the previous level's values.
    static void SetDataGameplay(const std::map<int, TableGameplay>& _tableGameplay, int idLevels);
    static void CalcExtraTime();
    // 1 when the level at that stage asks for a kitchen upgrade the player lacks, else 0.
    static int CheckShowItTimeToUp(int idRes, int idLevel, int rank);
    // Orders of the level's customers from a "Cus_Order" table into GameSetting::_infoCusLevel.
    static void LoadCusNum(std::string_view _table, int idLevel);

    // The world's key table (loaded once), or null for a world other than 1 to 3.
    static const std::map<int, TableControlKey>* LoadIndexRankKey(int mapId);
    // The stage at which the level gives its key (resp. card); 1 when the table has no row for it.
    static int GetKeyLevel(int levelId, int mapId);
    static int GetCardLevel(int levelId, int mapId);

    // GameSetting::LstStar: the stored stage of every level of the current world.
    static void InitStar();
    static void LoadStarLevel();

    static void LoadControMoveCus();
    static void LoadCoinCombo();
    static void LoadHandController();

    static inline std::map<int, TableGameplay> _tableGameplay;
    static inline std::map<int, TableControlKey> _tableControKey1, _tableControKey2, _tableControKey3;
};

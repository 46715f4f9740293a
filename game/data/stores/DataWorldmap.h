#pragma once
// One world's progress: highest unlocked level, keys, its coin purse and the levels value; owns the
// world's level-stage store.
#include <map>
#include <string>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataLevelStage.h"

class DataWorldmap : public DataManagerBase {
public:
    using AnalyticDatas = std::map<std::string, std::string>;

    // Also gives the level-stage store its prefix, "lvlstg_" + this prefix.
    void SetPrefix(std::string_view prefix) override;

    int UnlockState() { return GetInt("unlock", 0); }
    void SetUnlockState(int value) { SetInt("unlock", value); }
    int TotalKeys() { return GetInt("total_keys", 0); }
    void SetTotalKeys(int value) { SetInt("total_keys", value); }
    // The purse starts at 200 when first read while world 1 is current, whatever this store's id.
    int Coins();
    void SetCoins(int value) { SetInt("map_coin", value); }
    int Levels() { return GetInt("lvl", 0); }
    void SetLevels(int value) { SetInt("lvl", value); }

    void SetCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    void AddCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    // The purse may go below 0; callers check the balance first.
    void CostCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);

    DataLevelStage dataLevelStage;
    int Id = 0;
};

#pragma once
// One world's progress: highest unlocked level, keys, the world's coin purse, the key lock of its
// next gift box, its completion reward and first-play times; owns the world's level-stage store.
#include <map>
#include <string>
#include <string_view>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataLevelStage.h"
#include "data/stores/WorldmapKey.h"

class DataWorldmap : public DataManagerBase {
public:
    using AnalyticDatas = std::map<std::string, std::string>;
    using Key = DataKey::WorldmapKey;

    // Also gives the level-stage store its prefix, "lvlstg_" + this prefix.
    void SetPrefix(std::string_view prefix) override;

    int UnlockState() { return GetInt(Key::Unlock, 0); }
    void SetUnlockState(int value) { SetInt(Key::Unlock, value); }
    int TotalKeys() { return GetInt(Key::TotalKeys, 0); }
    void SetTotalKeys(int value) { SetInt(Key::TotalKeys, value); }
    // World 1's purse starts at 200 and its key lock at 3; other worlds start at 0 and 11.
    int Coins() { return GetInt(Key::Coins, Id == 1 ? 200 : 0); }
    void SetCoins(int value) { SetInt(Key::Coins, value); }
    int KeyUnlock() { return GetInt(Key::LevelKeyLock, Id == 1 ? 3 : 11); }
    void SetKeyUnlock(int value) { SetInt(Key::LevelKeyLock, value); }
    int RewardWorld() { return GetInt(Key::RewardWorld, 0); }
    void SetRewardWorld(int value) { SetInt(Key::RewardWorld, value); }
    int Levels() { return GetInt(Key::Levels, 0); }
    void SetLevels(int value) { SetInt(Key::Levels, value); }
    // UTC time texts of the first entry into the map (world 2 keeps its own key).
    std::string FIRSTPLAYMAP() { return GetString(Key::FIRSTPLAYMAP, ""); }
    void SetFIRSTPLAYMAP(std::string_view value) { SetString(Key::FIRSTPLAYMAP, value); }
    std::string FIRSTPLAYMAP2() { return GetString(Key::FIRSTPLAYMAP2, ""); }
    void SetFIRSTPLAYMAP2(std::string_view value) { SetString(Key::FIRSTPLAYMAP2, value); }

    // The purse may go below 0 (callers check the balance first). With raiseEvents the currency
    // listeners hear of the change with the given delta.
    void SetCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    void AddCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    void CostCoin(int delta, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);

    DataLevelStage dataLevelStage;
    // Set by the data model when it makes the store; 0 for a store made any other way.
    int Id = 0;
};

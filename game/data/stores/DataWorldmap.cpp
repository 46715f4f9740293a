#include "data/stores/DataWorldmap.h"

#include "core/state/GameSetting.h"
#include "data/store/DataManagerEvent.h"

void DataWorldmap::SetPrefix(std::string_view prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataLevelStage.SetPrefix("lvlstg_" + std::string(prefix));
}

int DataWorldmap::Coins() { return GetInt("map_coin", GameSetting::IDWorldMap == 1 ? 200 : 0); }

void DataWorldmap::SetCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    Coins();
    SetCoins(delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

void DataWorldmap::AddCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    SetCoins(Coins() + delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

void DataWorldmap::CostCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    SetCoins(Coins() - delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

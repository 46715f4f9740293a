/*
 * Hands the world's prefix on to its level-stage store and changes the coin purse. Each change
 * stores the balance first and raises the currency event after it, so listeners find the new
 * balance in place.
 */
#include "data/stores/DataWorldmap.h"

#include <algorithm>
#include <limits>

#include "data/store/DataCategory.h"
#include "data/store/DataManagerEvent.h"

namespace {

int Bounded(long long value) {
    // The sum is made in long long and then limited: 2147483647 coins plus 1 stays 2147483647
    // instead of overflowing.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void DataWorldmap::SetPrefix(std::string_view prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataLevelStage.SetPrefix(std::string(DataKey::DataCategory::LevelStage) + "_" + std::string(prefix));
}

void DataWorldmap::SetCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    Coins();  // a missing purse is created with its default first
    // Here delta is the new balance itself, not an amount to add.
    SetCoins(delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

void DataWorldmap::AddCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    SetCoins(Bounded(static_cast<long long>(Coins()) + delta));
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

void DataWorldmap::CostCoin(int delta, const AnalyticDatas&, bool raiseEvents) {
    SetCoins(Bounded(static_cast<long long>(Coins()) - delta));
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
}

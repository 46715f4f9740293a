#include "data/stores/DataRestaurant.h"

void DataRestaurant::SetPrefix(std::string_view prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataUpgrade.SetPrefix("upgr_" + std::string(prefix));
}

void DataRestaurant::DeleteAll() {
    DataManagerBase::DeleteAll();
    dataUpgrade.DeleteAll();
}

bool DataRestaurant::NeedPlayEffectInGamePlay(std::string_view) { return dataUpgrade.GetUpgradeData(0).effgp == 0; }

void DataRestaurant::SavePlayEffectInGamePlay(std::string_view) {
    ModelUpgradeData record = dataUpgrade.GetUpgradeData(0);
    record.effgp = 1;
    dataUpgrade.SaveUpgradeData(record);
}

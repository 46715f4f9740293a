/*
 * Stores a spending type by testing the price thresholds from the highest down; a price equal to
 * priceIAP3 is still "Dolphine", and without a DataManager nothing is stored.
 */
#include "data/stores/IAPControler.h"

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"

void IAPControler::CheckTypeUser(float price) {
    if (ConnectDB::tableGameConfig.IAP_New != 1) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    if (price > GameSetting::priceIAP3) currency.SetTypeUserIAP("Whale");
    else if (price >= GameSetting::priceIAP2) currency.SetTypeUserIAP("Dolphine");
    else if (price >= GameSetting::priceIAP1) currency.SetTypeUserIAP("Minnow");
}

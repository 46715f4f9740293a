/*
 * Picks the player's ads type by testing the rows of GameSetting::dicTypeUser against the purchase
 * count, the money spent and the keys of world 1. The first matching row wins, and the answer is 1
 * when none matches or there is no DataManager.
 */
#include "core/state/GameSettingAds.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"

namespace {

// The bodies of GameSettingAds that read the stores; installed below.
struct GameSettingAdsBodies final : GameSettingAds, GameSettingAdsStoreOps {
    int LoadTypeAds() override;
};

}  // namespace

int GameSettingAdsBodies::LoadTypeAds() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return 1;
    DataCurrency& currency = data->m_DataCurrency();
    const int purchases = currency.CountPurchase();
    const float spent = currency.TotalPurchases();
    const int keys = data->GetWorldMapKeys(1);
    // dicTypeUser is ordered by id, which is the table's order.
    for (const auto& [id, row] : GameSetting::dicTypeUser) {
        (void)id;
        // Rows 1 to 3 and those up to 10 are upper limits, so their limits must rise with the id:
        // with key limits of 10 and 20, a non-buyer with 15 keys falls to the second.
        bool matches = false;
        if (purchases == 0 && row.ID >= 1 && row.ID <= 3) matches = keys <= row.Keys;
        else if (purchases == 0 && row.ID == 4) matches = keys > row.Keys;
        else if (purchases >= 1 && row.ID <= 10) matches = spent <= static_cast<float>(row.Price);
        else if (purchases >= 1 && row.ID == 11) matches = spent >= static_cast<float>(row.Price);
        if (matches) return row.ID;
    }
    return 1;
}

namespace {

GameSettingAdsBodies bodies;
const bool installedGameSettingAdsBodies = (Required<GameSettingAdsStoreOps>::Install(&bodies), true);

}  // namespace

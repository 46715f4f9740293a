#include "core/state/GameSettingAds.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingHooks.h"
#include "data/store/DataManager.h"

namespace {

// The bodies of GameSettingAds that read the stores; installed into its hooks below.
struct GameSettingAdsBodies : GameSettingAds {
    static int LoadTypeAds();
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

const bool installedGameSettingAdsBodies = [] {
    auto& hooks = gameSettingAdsHooks;
    hooks.LoadTypeAds = &GameSettingAdsBodies::LoadTypeAds;
    return true;
}();

}  // namespace

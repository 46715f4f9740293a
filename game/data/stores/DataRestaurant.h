#pragma once
// One restaurant's flags (unlocked, first level played, all-stars reward given), each "ok" once set
// and empty before; owns the restaurant's upgrade store.
#include <string>
#include <string_view>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataUpgrade.h"
#include "data/stores/RestaurantKey.h"

class DataRestaurant : public DataManagerBase {
public:
    using Key = DataKey::RestaurantKey;

    // Also gives the upgrade store its prefix, "upgr_" + this prefix.
    void SetPrefix(std::string_view prefix) override;
    // Clears this store's maps, then the upgrade store's base maps (its records stay).
    void DeleteAll() override;
    // No item is resolved from the config name: both act on the record of item 0.
    virtual bool NeedPlayEffectInGamePlay(std::string_view configName);
    virtual void SavePlayEffectInGamePlay(std::string_view configName);

    std::string UnlockRes() { return GetString(Key::UnlockRes, ""); }
    void SetUnlockRes(std::string_view value) { SetString(Key::UnlockRes, value); }
    std::string PlayLevelBeginRes() { return GetString(Key::LevelBegin, ""); }
    void SetPlayLevelBeginRes(std::string_view value) { SetString(Key::LevelBegin, value); }
    std::string RewardFullStar() { return GetString(Key::RewardFullStar, ""); }
    void SetRewardFullStar(std::string_view value) { SetString(Key::RewardFullStar, value); }

    int Id = 0;
    DataUpgrade dataUpgrade;
};

#pragma once
// One restaurant's flags (unlocked, first level played, all-stars reward given); owns the
// restaurant's upgrade store.
#include <string>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataUpgrade.h"

class DataRestaurant : public DataManagerBase {
public:
    // Also gives the upgrade store its prefix, "upgr_" + this prefix.
    void SetPrefix(std::string_view prefix) override;
    // Clears this store's maps, then the upgrade store's base maps (its records stay).
    void DeleteAll() override;
    // No item is resolved from the config name yet: both act on the record of item 0.
    virtual bool NeedPlayEffectInGamePlay(std::string_view configName);
    virtual void SavePlayEffectInGamePlay(std::string_view configName);

    std::string UnlockRes() { return GetString("unlockstate", ""); }
    void SetUnlockRes(std::string_view value) { SetString("unlockstate", value); }

    int Id = 0;
    DataUpgrade dataUpgrade;
};

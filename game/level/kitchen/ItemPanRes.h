#pragma once
// A pan or machine of the generic kitchens that puts its finished food on plates of its own: a
// pan fills the first empty plate, a cream pan and a machine fill every empty one from one batch.
#include <string>
#include <vector>

#include "level/kitchen/ItemClickBase.h"

class ItemPanRes : public ItemClickBase {
public:
    std::vector<engine::Handle<StorageBase>> _lstStorage;
    int idItemCheckUpgrade = 0;
    int idFoodConfig = 0;

    void RestaurantAction() override;
    StationRule Rule() const override;

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override { return {"_lstStorage", "idItemCheckUpgrade", "idFoodConfig"}; }
    void BindOwn() override;

private:
    // Plates in use: the first N, N the upgrade level of `idItemCheckUpgrade`.
    int PlatesInUse() const;
    // Puts the finished food on the first empty plate (`all`: on every empty plate).
    void TakeFood(bool all);
    std::vector<std::string> storagePaths_;
};

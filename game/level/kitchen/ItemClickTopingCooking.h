#pragma once
// A topping station configured in the kitchen template: its topping cooks in batches on the
// station's own clock, a batch makes as many portions as item `idItem`'s level, and each tap spends
// one portion on the first of its plates whose dish takes the topping (by the template's id tables).
#include <string>
#include <vector>

#include "level/kitchen/ItemClickBase.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

class ItemClickTopingCooking : public ItemClickBase {
public:
    std::vector<engine::Handle<StorageBase>> _storageBase;
    int idItemCheckUpgrade = 0;
    std::vector<int> lstIDFoodCheck;
    std::vector<int> lstIDFoodConfig;
    int indexDefault = 0;
    int indexCheck = 0;
    std::string _name;
    engine::Handle<engine::Image> imageFood;
    engine::Handle<engine::SkeletonGraphic> animFood;
    bool changeImageFood = false;
    int idItem = 0;

    void RestaurantAction() override;
    StationRule Rule() const override;

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override {
        return {"_storageBase", "idItemCheckUpgrade", "lstIDFoodCheck", "lstIDFoodConfig", "indexDefault", "_name",
                "imageFood", "animFood", "changeImageFood", "idItem"};
    }
    void BindOwn() override;

private:
    bool CheckTables(std::string& error) const;
    static int ItemLevel(int item);
    // Plates in use: the first N of `_storageBase`, N the level of `idItemCheckUpgrade`.
    int PlatesInUse() const;
    // The first plate in use whose dish takes the topping, with the dish it becomes.
    StorageBase* Target(int& becomes) const;
    void ShowPortions();
    std::vector<std::string> storagePaths_;
    std::string imagePath_, animPath_;
};

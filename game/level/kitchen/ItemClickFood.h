#pragma once
// A topping station whose slots and id table come from the template: a tap adds the topping to
// the first slot in range holding one of its source dishes.
#include <vector>

#include "level/kitchen/ItemClickBase.h"

class ItemClickFood : public ItemClickBase {
public:
    std::vector<engine::Handle<StorageBase>> _storageBase;
    int idItemCheckUpgrade = 0;
    std::vector<int> lstIDFoodCheck;
    std::vector<int> lstIDFoodConfig;

    void RestaurantAction() override;

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override {
        return {"_storageBase", "idItemCheckUpgrade", "lstIDFoodCheck", "lstIDFoodConfig"};
    }
    void BindOwn() override;

private:
    std::vector<std::string> storagePaths_;
};

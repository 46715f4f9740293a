#pragma once
// A tray beside a machine: takes the machine's ready products and either serves them straight to
// a customer or adds them to dishes waiting on storage slots.
#include <string>
#include <vector>

#include "level/kitchen/ItemClickBase.h"

enum class TypeClickTrayFood : int { MakeFood = 0, Serve = 1 };

class TrayFood : public ItemClickBase {
public:
    TypeClickTrayFood typeClick = TypeClickTrayFood::MakeFood;
    std::vector<engine::Handle<StorageBase>> _storage;
    int idItemCheckUpgrade = 0;
    int idMachineUpgrade = 0;
    std::vector<int> lstIDFoodCheck;
    std::vector<int> lstIDFoodConfig;
    int idFoodServe = 0;
    std::string NameSound = "snd_qd_GetPlate";

    void RestaurantAction() override;
    StationRule Rule() const override;

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override {
        return {"typeClick", "_storage", "idItemCheckUpgrade", "idMachineUpgrade", "lstIDFoodCheck",
                "lstIDFoodConfig", "idFoodServe", "NameSound"};
    }
    void BindOwn() override;

private:
    void Serve(int count);
    void MakeFood(int count);
    std::vector<std::string> storagePaths_;
};

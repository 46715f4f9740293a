#pragma once
// A general cooking clock configured in the template by upgrade items: a pan whose food stays in
// it, a pot that fills storage slots, a side dish with portions, or a two-level machine.
#include <string>
#include <vector>

#include "level/kitchen/ClockBase.h"

class ManageSoundPan;
class StorageBase;

enum class TypeCook : int { Burn = 0, NoBurn = 1 };
enum class TypeFoodCook : int { FoodInPan = 0, FoodInStorage = 1, FoodSideDish = 2, FoodMachine = 3 };

class ClockCooking : public ClockBase {
public:
    int idCheckUpgrade = 0;
    int idItem = 0;
    float timeAnim = 1.f;
    engine::Handle<ManageSoundPan> _mSoundPan;
    std::string _name;
    TypeCook _typeCook = TypeCook::Burn;
    TypeFoodCook _typeFood = TypeFoodCook::FoodInPan;
    int idStorage = 0;
    std::vector<engine::Handle<StorageBase>> _storage;
    int idFoodConfig = 0;

    void SetData() override;
    void Cooking() override;
    void CookingBurn() override;
    void GetFood() override;
    int GetIndexUpgrade(int idItem) const;

    void Awake() override;

protected:
    bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    void ShowProductPicture();
    std::string soundPath_;
    std::vector<std::string> storagePaths_;
};

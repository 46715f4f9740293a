#pragma once
// The restaurant handler of restaurant 2: eggs, flour dishes, toppings, juice and yogurt. Unlock
// keys "UnlockRes2_Food" + entry; looks, pans, plates and machine slots follow the upgrade levels.
#include <vector>

#include "level/play/ManageRestarant.h"

class ClockBase;

class Res2Handle : public ManageRestarant {
public:
    engine::Handle<engine::Image> imgFruit, imgMeat, imgBread, imgJam, imgEgg, imgMachineCream;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;  // the drink clocks' objects
    std::vector<engine::Handle<engine::GameObject>> lstStorageEgg, lstStorageFlour, lstJuice, lstBanhmi, lstMachineSlot;

    void OpenFood() override;
    void OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) override;

    void Awake() override;
    void OnEnable() override;

private:
    void SizeEggStation();
    void SizeFlourStation();
};

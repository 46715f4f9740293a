#pragma once
// The restaurant handler of restaurant 4: burgers, hot dogs, coffee and fries. Unlock keys
// "UnlockRes4_Food" + entry, opened without the unlock sound; pans, plates, cups and looks follow
// the upgrade levels, and served dishes fly below the popups.
#include <vector>

#include "level/play/ManageRestarant.h"

class Res4Handle : public ManageRestarant {
public:
    engine::Handle<engine::Image> imgVegeSausage, imgMeat, imgSausage, imgBurger, imgBunSausage, imgTuongOt, imgVegeMeat,
        imgTomato;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> lstStorageBurger, lstStorageSausage, lstJuice;

    void OpenFood() override;
    void OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) override;

    void Awake() override;
    void OnEnable() override;

    void OpenStorageBurger();
    void OpenStorageHotDog();

private:
    void OpenClockCoffe();
    void OpenMachineJuice();
    void OpenPanMeat();
    void OpenPanSausage();
    void SetSpiteTopping();
};

#pragma once
// The restaurant handler of restaurant 3: crab and lobster dishes, cakes, soups and juice. Unlock
// keys "UnlockRes3_Food" + entry; pans, plates, cups and looks follow the upgrade levels.
#include <vector>

#include "level/play/ManageRestarant.h"

class Res3Handle : public ManageRestarant {
public:
    engine::Handle<engine::Image> imgLobsterSauce, imgLemon, imgLobster, imgCrab, imgCrabSauce, imgCrabVege, imgCherry,
        imgSocola;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> lstStorageLobster, lstStorageCrab, lstJuice, lstPanLobster, lstPanCrab;
    std::vector<engine::Handle<engine::GameObject>> lstDishBanh;
    std::vector<engine::Handle<engine::Image>> lstDeBanh;

    void OpenFood() override;
    void OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) override;

    void Awake() override;
    void OnEnable() override;

private:
    void CakePlates();
    void DrinkClocks();
};

#pragma once
// The restaurant handler of restaurant 5: duck and fish plates, juice and macarons. Unlock keys
// "UnlockRes5_Food" + entry; pans, plates, cups and looks follow the upgrade levels.
#include <vector>

#include "level/play/ResUnlockHandle.h"

class Res5Handle : public ResUnlockHandle {
public:
    engine::Handle<engine::Image> imgAvocado, imgDuck, imgBean, imgPotatoes, imgCaviar, imgFish, imgJuiceMachine;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> lstStorageDuck, lstStorageFish, lstJuice;

    void OpenFood() override;
    void OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) override;
    void Awake() override;
    void OnEnable() override;

    void OpenStorageDuck();
    void OpenStorageFish();

private:
    std::vector<UnlockStep> Steps();
    void SetSpiteTopping();
};

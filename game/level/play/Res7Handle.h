#pragma once
// The restaurant handler of restaurant 7: meat plates, toast from the oven, fruit cups and juice.
// Unlock keys "UnlockRes7_Food" + entry; pans, plates, cups and looks follow the upgrade levels.
#include <vector>

#include "level/play/ResUnlockHandle.h"

class Res7Handle : public ResUnlockHandle {
public:
    engine::Handle<engine::Image> imgBG1, imgBG2, imgban1;
    engine::Handle<engine::Image> imgRedCabbage, imgMeat, imgBroccoli, imgDumplings, imgSausage, imgCheese, imgBrezel;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> lstStorageToas, lstStorageMeat, lstJuice;

    void OpenFood() override;
    void OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) override;
    void Awake() override;
    void OnEnable() override;

    void OpenStorageMeat();
    void OpenStorageToas();

private:
    std::vector<UnlockStep> Steps();
    void SetSpiteTopping();
    void OpenFruitCups();
};

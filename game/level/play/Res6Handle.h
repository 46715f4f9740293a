#pragma once
// The restaurant handler of restaurant 6: breads, egg dishes, cakes and juice, the drink stations
// placed by the drink machine's level, and the boy walking to and fro behind the counter.
#include <vector>

#include "engine/tween/Tween.h"
#include "level/play/ResUnlockHandle.h"

class Res6Handle : public ResUnlockHandle {
public:
    engine::Handle<engine::Image> imgOlive, imgBread, imgCheese, imgTomato, imgEgg, imgKemdau, imgSocola, Maynuoc,
        machineCake, imgCake;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> lstStorageBread, lstStorageEgg, lstJuice;
    engine::Handle<engine::Image> imgBG1, imgBG2, imgban1, imgban2, ThotMeat;
    engine::Tween callBack1, callBack2;
    engine::Vec2 startBoyPos{-175, -92};
    engine::Vec2 endBoyPos{168, -79};
    engine::Handle<engine::GameObject> rectBoy;

    void OpenFood() override;
    void OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OpenStorageBread();
    void OpenStorageEgg();

    // The drink stations' and their clocks' places for each drink machine level.
    struct JuicePlace {
        engine::Vec2 station, clock;
    };
    static const std::vector<JuicePlace>& JuicePlaces(int level);

private:
    std::vector<UnlockStep> Steps();
    void SetSpiteTopping();
    void OpenMachineJuice();
    void OpenClockJuice();
    void OnMoveBoyPos();
    void OnMoveBoyBack();
};

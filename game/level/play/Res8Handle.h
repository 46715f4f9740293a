#pragma once
// The restaurant handler of restaurant 8: pizzas, meat plates, cannoli and a drink. Its foods are
// numbered: unlock entry k (1 to 18) belongs to food slot k - 1, with the running restaurant's keys
// "UnlockRes" + id + "_Food" + k. The drink clock starts before the foods unlock.
#include <vector>

#include "level/play/ResUnlockHandle.h"

class Res8Handle : public ResUnlockHandle {
public:
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;

    void OpenFood() override;
    void OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) override;
    void Awake() override;
    void OnEnable() override;

    // The reveal of food slot `index`.
    void OpenFood(int index);
    void OpenStorage1();
    void OpenStorage2();
    void OpenCake();

    static int UnlockField(int k);
    static std::string UnlockKey(int k);

private:
    void OpenPan1();
    void OpenMachineJuice();
    void SetSpiteTopping();
    void SizeEntry(int k);
};

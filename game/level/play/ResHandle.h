#pragma once
// The restaurant handler of restaurants 9 and 10. It names no food: food slot k - 1 belongs to
// unlock entry k (1 to 18), the first six entries bring their stations, the stations are named by
// the upgrade item ids the kitchen template sets, and keys come from the running restaurant's id.
// It also loads the restaurant's row of the "ConfigFood" table for the dish composers.
#include <map>
#include <vector>

#include "level/play/ResUnlockHandle.h"

class ResHandle : public ResUnlockHandle {
public:
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    int idPan1 = 2, idPan2 = 3;
    int idMachine1 = 4;
    int idMachine2 = 0;
    int idStorage1 = 5, idStorage2 = 6;
    int typeJuice = 0;
    // Dish id -> the image layers its composer switches on, for the restaurant loaded last.
    static inline std::map<int, std::vector<int>> dicFood;

    void OpenFood() override;
    void OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) override;
    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

    void OpenMachineJuice();
    void OpenPan1();
    void OpenPan2();
    void OpenCake();
    void OpenStorage1();
    void OpenStorage2();

    // Empties the map, then takes the current restaurant's row when the table has one.
    static void LoadDicFood();

private:
    void SizeEntry(int k);
};

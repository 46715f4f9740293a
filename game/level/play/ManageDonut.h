#pragma once
// The restaurant handler of restaurant 1, the donut and drink shop: built-in looks and flight
// templates, unlock keys "Res1_Food" + entry, and the level starts before anything unlocks.
#include <vector>

#include "level/play/ManageRestarant.h"

class ManageDonut : public ManageRestarant {
public:
    std::vector<engine::Handle<engine::Image>> itemToping;        // list "itemToping": 5 looks
    std::vector<engine::Handle<engine::GameObject>> _foodEffect;  // list "_foodEffect": by food id - 1

    void OpenFood() override;
    void OnCreateFoodEffect(int index, engine::Vec3 start, engine::Vec3 end) override;

    void Awake() override;
    void OnEnable() override;

private:
    void ToppingLooks();
    void Restore();
    void ToppingReveal(int slot);
    engine::Routine ToppingRoutine(int slot);
};

#pragma once
// Restaurant 2's dish pictures: bread with egg, meat or both, and pancakes with sauce and fruit.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes2 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> component1, component2, component3;
    engine::Handle<engine::GameObject> parentTopping;

    ConfigFoodRes2();
    void Config() override;
    void ResetFood() override;

protected:
    void DrawAtCreation() override;

private:
    void DrawDish(bool atCreation);
};

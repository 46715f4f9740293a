#pragma once
// Restaurant 4's dish pictures, drawn only in the order bubble: juice, burgers, hot dogs, potatoes.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes4 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2;
    engine::Handle<engine::GameObject> objDish;

    ConfigFoodRes4();
    // Only stores the dish: restaurant 4's storage shows its own art.
    void SetFood(int id) override { _idFood = id; }

protected:
    void DrawAtCreation() override;
};

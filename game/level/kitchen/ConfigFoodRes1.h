#pragma once
// Restaurant 1's dish pictures: a donut base with up to two toppings, or the juice in the bubble;
// sprites come by path from the built-in art.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes1 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3, img4, img5;

    ConfigFoodRes1();
    void Config() override;
    void ResetFood() override;

protected:
    void DrawAtCreation() override;

private:
    void DrawDish(bool atCreation);
};

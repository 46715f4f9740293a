#pragma once
// Restaurant 3's dish pictures: crab and lobster with their sides and sauces, and cream cups.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes3 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3;
    engine::Handle<engine::GameObject> objDish;

    ConfigFoodRes3();
    void Config() override;
    void ResetFood() override;

protected:
    void DrawAtCreation() override;

private:
    void DrawDish(bool atCreation);
};

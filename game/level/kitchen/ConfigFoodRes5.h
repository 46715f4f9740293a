#pragma once
// Restaurant 5's dish pictures: juice, duck with potato and beans, tuna with avocado and caviar,
// and macarons in the bubble.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes5 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3;

    ConfigFoodRes5();
    void Config() override;

protected:
    void DrawAtCreation() override;

private:
    void DrawDish(bool atCreation);
};

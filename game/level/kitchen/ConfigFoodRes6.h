#pragma once
// Restaurant 6's dish pictures: juice, bread with cheese and meat, egg cakes that bounce when
// drawn into storage, and desserts in the bubble.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes6 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3;

    ConfigFoodRes6();
    void Config() override;

protected:
    void DrawAtCreation() override;

private:
    void DrawDish(bool atCreation);
};

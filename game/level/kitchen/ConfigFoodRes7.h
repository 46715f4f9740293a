#pragma once
// Restaurant 7's dish pictures: juice, fruit, meat plates with their sides, and toasts.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes7 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3, img4;

    ConfigFoodRes7();
    void Config() override;

protected:
    void DrawAtCreation() override {
        if (isFoodBubble) Config();
    }
};

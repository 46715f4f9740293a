#pragma once
// Restaurant 8's dish pictures: pizzas of up to four toppings on a raw or cooked base, pasta
// plates, cannoli and the drink; also reports the food id of the pizza it shows.
#include "level/kitchen/ConfigFoodImages.h"

class ConfigFoodRes8 : public ConfigFoodImages {
public:
    engine::Handle<engine::Image> img1, img2, img3, img4, img5, img6, imgChay;
    // Food id of the dish drawn; 0 for the empty base. The oven station reads and clears it.
    int id = 0;

    ConfigFoodRes8();
    void Config() override;

protected:
    void DrawAtCreation() override {
        if (isFoodBubble) DrawDish(true);
    }

private:
    void DrawDish(bool atCreation);
};

/*
 * Rebuilds a dish from layered images, and publishes in id a food id derived from _idFood.
 * DrawDish first hides the extra layers, then sets id, then handles pizzas through a topping mask
 * and everything else through a switch. The creation flag changes only the pizza base sprite.
 */
#include "level/kitchen/ConfigFoodRes8.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ConfigFoodRes8);

using G = GameSettingStations;

ConfigFoodRes8::ConfigFoodRes8() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
    Image("img4", &img4);
    Image("img5", &img5);
    Image("img6", &img6);
    Image("imgChay", &imgChay);
}

void ConfigFoodRes8::Config() { DrawDish(false); }

void ConfigFoodRes8::DrawDish(bool atCreation) {
    Show(img1, true);
    // Clears what the former dish left, so going from four toppings to one leaves no stale
    // picture.
    for (auto* img : {&img2, &img3, &img4, &img5, &img6, &imgChay}) Show(*img, false);
    const int v = _idFood;
    // Values 0 to 11 become 1 to 12, 12 becomes 0, and 13 to 22 stay as they are; any other value
    // leaves id unchanged.
    if (v >= 0 && v <= 11) id = v + 1;
    else if (v == 12) id = 0;
    else if (v >= 13 && v <= 22) id = v;
    // Pizzas 1 to 17 (and the bare base, 12): toppings by bit, T1 = 1, T2 = 2, T3 = 4, T4 = 8.
    static const int toppings[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -2, 12, 11, 13, 14, 15};
    if (v >= 1 && v <= 17) {
        Draw(img1, atCreation ? "B1_Chin" : "B1_Song", false);
        // Dish 14 has mask 11 = 1 + 2 + 8, so it gets T1, T2 and T4 but not T3.
        const int mask = toppings[v];
        // Dish 12 stops before img2 is shown; dish 1, with mask 0, does show img2 but no topping.
        if (mask == -2) return;
        Show(img2, true);
        if (mask & 1) Draw(img3, "T1lv" + Lv(G::Res_Item10_Up.get()), false);
        if (mask & 2) Draw(img4, "T2lv" + Lv(G::Res_Item11_Up.get()), false);
        if (mask & 4) Draw(img5, "T3lv" + Lv(G::Res_Item12_Up.get()), false);
        if (mask & 8) Draw(img6, "T4lv" + Lv(G::Res_Item13_Up.get()), false);
        return;
    }
    const std::string pastaBase = "Baselv" + Lv(G::Res_Item14_Up.get());
    switch (v) {
    case 0: Draw(img1, "Cup_lv" + Lv(G::Res_Item7_Up.get()), false); break;
    case 18: Draw(img1, pastaBase, false); break;
    case 19: Draw(img1, pastaBase, false); Draw(img2, "Lv" + Lv(G::Res_Item15_Up.get()) + "_t1", false); break;
    case 20: Draw(img1, pastaBase, false); Draw(img3, "t1_lv" + Lv(G::Res_Item16_Up.get()), false); break;
    case 21:
        Draw(img1, pastaBase, false);
        Draw(img3, "t1_lv" + Lv(G::Res_Item16_Up.get()), false);
        Draw(img2, "Lv" + Lv(G::Res_Item15_Up.get()) + "_t1", false);
        break;
    case 22: Draw(img1, "Cannoli" + Lv(G::Res_Item17_Up.get()), false); break;
    default: break;
    }
}

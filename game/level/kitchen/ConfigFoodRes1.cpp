/*
 * Draws donuts as a base image plus toppings, each topping having an image of its own so that they
 * can be combined freely. The dish id picks the combination in DrawDish, which serves both Config
 * and the first activation; the flag tells the two apart for the juice.
 */
#include "level/kitchen/ConfigFoodRes1.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ConfigFoodRes1);

using G = GameSettingStations;

ConfigFoodRes1::ConfigFoodRes1() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
    Image("img4", &img4);
    Image("img5", &img5);
}

// Drawing only switches layers on. Going from dish 4 to dish 1 without ResetFood would leave the
// two toppings of dish 4 visible.
void ConfigFoodRes1::Config() { DrawDish(false); }

void ConfigFoodRes1::DrawAtCreation() { DrawDish(true); }

void ConfigFoodRes1::DrawDish(bool atCreation) {
    const auto base = [this] { DrawPath(img1, "Donut/MainFood/base", true); };
    // Levels are read when the step runs: Kemdau_Up at 2 gives the path ending in "T1_lv2".
    const auto kemdau = [this] { DrawPath(img2, "Donut/MainFood/T1_lv" + Lv(G::Kemdau_Up.get()), true); };
    const auto hat2 = [this] { DrawPath(img3, "Donut/MainFood/T2_lv" + Lv(G::Hat2_Up.get()), true); };
    const auto socola = [this] { DrawPath(img4, "Donut/MainFood/T3_lv" + Lv(G::Socola_Up.get()), true); };
    const auto hat1 = [this] { DrawPath(img5, "Donut/MainFood/T4_lv" + Lv(G::Hat1_Up.get()), true); };
    switch (_idFood) {
    case 0:
        // The juice is drawn only where the dish object shows itself, never into a storage slot.
        if (atCreation) DrawPath(img1, "Donut/Up" + Lv(G::DonutJuice_Up.get()) + "/Juice", isFoodBubble);
        break;
    case 1: base(); break;
    case 2: base(); socola(); break;
    case 3: base(); kemdau(); break;
    case 4: base(); socola(); hat1(); break;
    case 5: base(); kemdau(); hat2(); break;
    case 6: base(); hat1(); break;
    case 7: base(); hat2(); break;
    default: break;
    }
}

void ConfigFoodRes1::ResetFood() {
    for (auto* img : {&img1, &img2, &img3, &img4, &img5}) Show(*img, false);
}

/*
 * Builds each dish from up to three images, with the dish id choosing the steps in DrawDish. The
 * second image is shared by bread and sauce and the third by meat and fruit, so no dish may use
 * both members of a pair. Config draws into an existing dish object, while DrawAtCreation handles
 * its first activation.
 */
#include "level/kitchen/ConfigFoodRes2.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ConfigFoodRes2);

using G = GameSettingStations;

ConfigFoodRes2::ConfigFoodRes2() {
    Image("component1", &component1);
    Image("component2", &component2);
    Image("component3", &component3);
    Object("parentTopping", &parentTopping);
}

void ConfigFoodRes2::Config() {
    // Clears what the last dish may have left: going from dish 8 to dish 5 would otherwise keep
    // the sauce and fruit. The first image needs no clearing, as dishes 1 to 8 all show it.
    Show(component2, false);
    Show(component3, false);
    DrawDish(false);
}

void ConfigFoodRes2::DrawAtCreation() { DrawDish(true); }

void ConfigFoodRes2::DrawDish(bool atCreation) {
    const int pancakeLevel = G::Res2_Flour_Up.get();
    const int sauceLevel = G::Res2_Sauce_Up.get();
    const auto bread = [this] { Draw(component2, "banhmi" + Lv(G::Res2_Bread_Up.get()), false); };
    const auto meat = [this] { Draw(component3, "thit" + Lv(G::Res2_Meat_Up.get()), false); };
    const auto pancake = [&] { Draw(component1, "pancake" + Lv(pancakeLevel), true); };
    const auto fruit = [this] { Draw(component3, "qua" + Lv(G::Res2_Fruit_Up.get()), true); };
    const auto sauce = [&] {
        // The bubble's plain pancake carries the middle sauce art when the sauce is at its top level.
        const bool plainWithTopSauce = atCreation && pancakeLevel == 1 && sauceLevel == 3;
        Draw(component2, plainWithTopSauce ? "sot2" : "sot" + Lv(sauceLevel), true);
    };
    const auto topping = [&] {
        if (!atCreation) Show(parentTopping, true);
    };
    switch (_idFood) {
    // Dishes 1 to 4 set no sprite on component1, so it appears with the one it already has.
    case 1: Show(component1); break;
    case 2: Show(component1); bread(); break;
    case 3: Show(component1); meat(); break;
    case 4: Show(component1); meat(); bread(); break;
    case 5: pancake(); break;
    case 6: topping(); pancake(); sauce(); break;
    case 7: topping(); pancake(); fruit(); break;
    case 8: topping(); pancake(); fruit(); sauce(); break;
    default: break;
    }
}

void ConfigFoodRes2::ResetFood() {
    for (auto* img : {&component1, &component2, &component3}) Show(*img, false);
}

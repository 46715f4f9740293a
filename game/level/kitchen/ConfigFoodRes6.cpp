/*
 * Picks the pictures of a dish by _idFood, as one main sprite on img1 with optional extras on img2
 * and img3. Config and the bubble's DrawAtCreation share DrawDish; the flag they pass turns the
 * egg cakes' bounce off and the desserts on for the bubble.
 */
#include "level/kitchen/ConfigFoodRes6.h"

#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ConfigFoodRes6);

using G = GameSettingStations;

ConfigFoodRes6::ConfigFoodRes6() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
}

void ConfigFoodRes6::Config() { DrawDish(false); }

void ConfigFoodRes6::DrawAtCreation() {
    if (isFoodBubble) DrawDish(true);
}

void ConfigFoodRes6::DrawDish(bool atCreation) {
    Show(img1, true);
    const std::string bread = "banhmy" + Lv(G::Res6_Bread_Up.get());
    const std::string cake = "banh" + Lv(G::Res6_Egg_Up.get());
    const auto cheese = [this] { Draw(img2, "cheese" + Lv(G::Res6_Cheese_Up.get()), false); };
    const auto meat = [this] { Draw(img3, "Thit" + Lv(G::Res6_Meat_Up.get()), false); };
    // Freshly stored egg cakes bounce; the bubble's do not.
    const auto bounce = [&](bool wholeDish) {
        if (atCreation || !img1) return;
        engine::GameObject* target = img1->gameObject();
        // A cake with extras bounces through the parent object, so that pictures beside img1 under
        // that parent move with it; without a parent, img1 bounces alone.
        if (wholeDish && target->parent()) target = target->parent();
        GameSettingKitchen::AnimFood(target, -0.015f);
    };
    const std::string dessert = Lv(G::Res6_Cake_Up.get());
    switch (_idFood) {
    case 0: Draw(img1, "cocnuoc" + Lv(G::Res6_Juice_Up.get()), false); break;
    case 1: Draw(img1, bread, false); break;
    case 2: Draw(img1, bread, false); cheese(); break;
    case 3: Draw(img1, bread, false); meat(); break;
    case 4: Draw(img1, bread, false); cheese(); meat(); break;
    case 5: Draw(img1, cake, false); bounce(false); break;
    // The extras of cakes 6 to 8 go through Show and not Draw, so no sprite name is chosen for
    // them here.
    case 6: Draw(img1, cake, false); Show(img2); bounce(true); break;
    case 7: Draw(img1, cake, false); Show(img3); bounce(true); break;
    case 8: Draw(img1, cake, false); Show(img2); Show(img3); bounce(true); break;
    case 9:
        if (atCreation) Draw(img1, "icream2_" + dessert, false);
        break;
    case 10:
        // This dessert's name takes two upgrade levels, the cake's and a second one after "_b", so
        // art is needed for each pair of levels that can occur.
        if (atCreation) Draw(img1, "catalan-cream" + dessert + "_b" + Lv(G::Res6_kemdau_Up.get()), false);
        break;
    case 11:
        if (atCreation) Draw(img1, "kem" + dessert + "-OQ" + Lv(G::Res6_Socola_Up.get()), false);
        break;
    default: break;
    }
}

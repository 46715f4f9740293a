/*
 * Draws a dish once, when an order bubble is first activated, and does nothing for other dish
 * objects. A later SetFood changes the stored id without redrawing, so the id must be right before
 * that activation.
 */
#include "level/kitchen/ConfigFoodRes4.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ConfigFoodRes4);

using G = GameSettingStations;

ConfigFoodRes4::ConfigFoodRes4() {
    Image("img1", &img1);
    Image("img2", &img2);
    Object("objDish", &objDish);
}

void ConfigFoodRes4::DrawAtCreation() {
    if (!isFoodBubble) return;
    Show(objDish, true);
    // Shown before the switch, so an id with no case still displays img1 with the sprite it
    // already has.
    Show(img1, true);
    const std::string bun = Lv(G::Res4_BunBurrger_Up.get());
    // Unlike Draw, this changes the sprite without activating the object.
    const auto set = [](const engine::Handle<engine::Image>& img, const std::string& name) {
        if (img) img->SetSprite(KitchenArt::ResSprite(name));
    };
    switch (_idFood) {
    case 0: Draw(img1, "cocnuoc" + Lv(G::Res4_Juice_Up.get()), false); break;
    // The last digit is the burger variant: bun level 2 gives "burgers_21" here, and dishes 3 and
    // 4 share "burgers_23".
    case 1: Draw(img1, "burgers_" + bun + "1", false); break;
    case 2: Draw(img1, "burgers_" + bun + "2", false); break;
    case 3:
    case 4: Draw(img1, "burgers_" + bun + "3", false); break;
    case 5:
    case 6:
    case 7:
    case 8:
        Draw(img1, "bm_" + Lv(G::Res4_BunHot_Up.get()), false);
        // The sausage keeps the visibility the template gave it.
        set(img2, "xx_lv" + Lv(G::Res4_HotDog_Up.get()));
        break;
    case 9: Draw(img1, "potato" + Lv(G::Res4_Potato_Up.get()), false); break;
    default: break;
    }
}

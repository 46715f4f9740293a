/*
 * Draws a dish from up to three picture layers chosen by _idFood, with sprite names built from
 * upgrade levels. Config and DrawAtCreation both end in DrawDish, whose flag tells the bubble's
 * drawing at creation from a later redraw. The main food goes on img1 and the sides on img2 and
 * img3, so potato and beans, or avocado and caviar, can show together.
 */
#include "level/kitchen/ConfigFoodRes5.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ConfigFoodRes5);

using G = GameSettingStations;

ConfigFoodRes5::ConfigFoodRes5() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
}

void ConfigFoodRes5::Config() { DrawDish(false); }

void ConfigFoodRes5::DrawAtCreation() {
    if (isFoodBubble) DrawDish(true);
}

void ConfigFoodRes5::DrawDish(bool atCreation) {
    Show(img1, true);
    const std::string duck = "duck_lv" + Lv(G::Res5_Duck_Up.get());
    const auto potato = [this] { Draw(img3, "potato" + Lv(G::Res5_Potatoes_Up.get()), false); };
    const auto bean = [this] { Draw(img2, "beanfood" + Lv(G::Res5_Bean_Up.get()), false); };
    const auto avocado = [this] { Draw(img2, "avocado_" + Lv(G::Res5_Avocado_Up.get()), false); };
    const auto caviar = [this] { Draw(img3, "cava_" + Lv(G::Res5_Caviar_Up.get()), false); };
    // The bubble's tuna keeps the art its template gave it.
    const auto tuna = [&] {
        if (!atCreation) Draw(img1, "tuna", false);
    };
    switch (_idFood) {
    case 0: Draw(img1, "coc" + Lv(G::Res5_Juice_Up.get()), false); break;
    case 1: Draw(img1, duck, false); break;
    case 2: Draw(img1, duck, false); potato(); break;
    case 3: Draw(img1, duck, false); bean(); break;
    case 4: Draw(img1, duck, false); potato(); bean(); break;
    case 5: tuna(); break;
    case 6: tuna(); avocado(); break;
    case 7: tuna(); caviar(); break;
    case 8: tuna(); avocado(); caviar(); break;
    case 9:
        // Config passes false, so for dish 9 it shows img1 but leaves its sprite alone; the
        // macaron is picked at the bubble's creation only.
        if (atCreation) Draw(img1, "banh-macaron" + Lv(G::Res5_Macaron_Up.get()), false);
        break;
    default: break;
    }
}

/*
 * Draws main dishes in one image, their side in a second and their sauce in a third, while a cream
 * cup needs just the first. Config draws straight away, but the drawing at first activation
 * happens only for an order bubble, which also shows objDish. Drawing never hides a layer, so
 * ResetFood is needed before changing to a dish with fewer parts.
 */
#include "level/kitchen/ConfigFoodRes3.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ConfigFoodRes3);

using G = GameSettingStations;

ConfigFoodRes3::ConfigFoodRes3() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
    Object("objDish", &objDish);
}

void ConfigFoodRes3::Config() { DrawDish(false); }

void ConfigFoodRes3::DrawAtCreation() {
    if (!isFoodBubble) return;
    Show(objDish, true);
    DrawDish(true);
}

void ConfigFoodRes3::DrawDish(bool atCreation) {
    const std::string crab = "Cua_lv" + Lv(G::Crab_Up.get());
    const std::string lobster = "Tom_lv" + Lv(G::Lobster_Up.get());
    const std::string cream = Lv(G::Cream_Up.get());
    // Both sauces use img3, so a dish can carry one of them at most.
    const auto crabSauce = [this] { Draw(img3, "Tp_sotbochay_lv" + Lv(G::Crab_Sauce_Up.get()), false); };
    const auto lobsterSauce = [this] { Draw(img3, "Tp_sotxanh_lv" + Lv(G::Lobster_Sauce_Up.get()), false); };
    // In the bubble the cream cups use their own smaller art.
    const auto creamCup = [&](const std::string& storageArt, const std::string& bubbleArt) {
        if (!atCreation) {
            Draw(img1, storageArt, false);
            return;
        }
        Draw(img1, bubbleArt, false);
        if (img1) {
            engine::RectTransform* rt = img1->gameObject()->rectTransform();
            // Scales the current size, not the sprite's own: 200 by 100 becomes 90 by 45. A second
            // pass would shrink it again to 40.5 by 20.25, so this relies on the creation drawing
            // running once.
            if (rt) rt->SetSizeDelta(rt->sizeDelta() * 0.45f);
        }
    };
    switch (_idFood) {
    case 1: Draw(img1, crab, false); break;
    // The side's art name is fixed and does not follow an upgrade level, unlike the crab and the
    // sauce.
    case 2: Draw(img1, crab, false); Draw(img2, "Tp_Hungtay_Lv3", false); break;
    case 3: Draw(img1, crab, false); crabSauce(); break;
    case 4: Draw(img1, crab, false); crabSauce(); Draw(img2, "Tp_Hungtay_Lv3", false); break;
    case 5: Draw(img1, lobster, false); break;
    case 6: Draw(img1, lobster, false); Draw(img2, "TP_chanh_lv3", false); break;
    case 7: Draw(img1, lobster, false); lobsterSauce(); break;
    case 8: Draw(img1, lobster, false); lobsterSauce(); Draw(img2, "TP_chanh_lv3", false); break;
    case 9: creamCup("kemlv" + cream, "Kem" + cream); break;
    // The topping numbers are crossed between the two art sets: at cream level 2, dish 10 is
    // "kemlv2_top2" in storage but "Kem21" in the bubble, and dish 11 is "kemlv2_top1" and
    // "Kem22".
    case 10: creamCup("kemlv" + cream + "_top2", "Kem" + cream + "1"); break;
    case 11: creamCup("kemlv" + cream + "_top1", "Kem" + cream + "2"); break;
    default: break;
    }
}

void ConfigFoodRes3::ResetFood() {
    for (auto* img : {&img1, &img2, &img3}) Show(*img, false);
}

/*
 * Maps _idFood to sprites on up to four layers, the same way for a stored dish and for a bubble,
 * since DrawAtCreation simply calls Config.
 */
#include "level/kitchen/ConfigFoodRes7.h"

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ConfigFoodRes7);

using G = GameSettingStations;

ConfigFoodRes7::ConfigFoodRes7() {
    Image("img1", &img1);
    Image("img2", &img2);
    Image("img3", &img3);
    Image("img4", &img4);
}

void ConfigFoodRes7::Config() {
    // This method hides no layer: img2 to img4 are touched only by the cases that draw on them.
    Show(img1, true);
    const auto meat = [this] { Draw(img1, "B1_lv" + Lv(G::Res7_Meat_Up.get()), true); };
    const auto cabbage = [this] { Draw(img2, "B2_lv" + Lv(G::Res7_RedCabbage_Up.get()), false); };
    const auto broccoli = [this] { Draw(img3, "T2_lv" + Lv(G::Res7_Broccoli_Up.get()), true); };
    const auto dumplings = [this] { Draw(img4, "T1_lv" + Lv(G::Res7_Dumplings_Up.get()), false); };
    const std::string bread = "B_lv" + Lv(G::Res7_Bread_Up.get());
    switch (_idFood) {
    case 0: Draw(img1, "coclv" + Lv(G::Res7_Juice_Up.get()), false); break;
    case 1: Draw(img1, "Sdlv" + Lv(G::Res7_Fruits_Up.get()), false); break;
    // For dishes 2 to 9 the sides follow the bits of _idFood - 2: cabbage 1, broccoli 2, dumplings
    // 4. Dish 8 gives 6 = 2 + 4, so meat with broccoli and dumplings.
    case 2: meat(); break;
    case 3: meat(); cabbage(); break;
    case 4: meat(); broccoli(); break;
    case 5: meat(); cabbage(); broccoli(); break;
    case 6: meat(); dumplings(); break;
    case 7: meat(); cabbage(); dumplings(); break;
    case 8: meat(); broccoli(); dumplings(); break;
    case 9: meat(); cabbage(); broccoli(); dumplings(); break;
    case 10: Draw(img1, bread, true); break;
    case 11: Draw(img1, bread, true); Draw(img2, "Top1_lv" + Lv(G::Res7_Sausage_Up.get()), false); break;
    // The bread's last argument is false here but true for dishes 10 and 11, so the three calls
    // are not interchangeable.
    case 13: Draw(img1, bread, false); Draw(img3, "Top2_lv" + Lv(G::Res7_Cheese_Up.get()), false); break;
    default: break;
    }
}

/*
 * Routes a dish id to one of three ways of drawing: a new dish from a template, a change through
 * Compose, or one finished picture in imgFood. Emptying the slot also clears the matching cake
 * product, so the slot and the cake machine stay in step.
 */
#include "level/kitchen/StorageRes6.h"

#include <algorithm>

#include "core/state/GameSettingStations.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ItemClickRes6.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(StorageRes6);

namespace {
std::string Lv(const StationUpgradeLevel& item) { return std::to_string(std::min(3, item.get())); }
}  // namespace

void StorageRes6::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    if (ID == 2) {
        CreateDish("Bread", 1);
        Feedback();
    } else if (ID >= 3 && ID <= 5) {
        Compose(ID - 1);
        Feedback();
    } else if (ID == 6) {
        CreateDish("Egg", 5);
    } else if (ID >= 7 && ID <= 9) {
        Compose(ID - 1);
    } else if ((ID == 11 || ID == 12) && imgFood) {
        // Both levels are capped at 3 and go into the file name: cake level 2 with topping level 3
        // gives "catalan-cream2_b3" for id 11 and "kem2-OQ3" for id 12.
        const std::string cake = Lv(GameSettingStations::Res6_Cake_Up);
        const std::string picture = ID == 11 ? "catalan-cream" + cake + "_b" + Lv(GameSettingStations::Res6_kemdau_Up)
                                             : "kem" + cake + "-OQ" + Lv(GameSettingStations::Res6_Socola_Up);
        KitchenArt::SetResSprite(imgFood.get(), picture, false);
        imgFood->gameObject()->SetActive(true);
    }
}

void StorageRes6::ServerDone() {
    StorageResTemplated::ServerDone();
    // Compares this slot with the three cake cups by station number; a slot that is none of them
    // matches nothing and clears no product.
    for (int k = 0; k < 3; ++k)
        if (KitchenLevel::Storage(ItemClickRes6::FirstCakeCup + k) == this) ItemClickRes6::ClearCakeProduct(k);
}

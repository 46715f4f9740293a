/*
 * Picks the pictures for a dish id from the station upgrade levels. Burgers are a single image in
 * imgFood whose file name carries the bun level and the filling, while hot dogs are separate
 * images switched on part by part. Hiding them again is left to the base's ServerDone.
 */
#include "level/kitchen/StorageRes4.h"

#include <algorithm>

#include "core/state/GameSettingStations.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "core/state/GameSetting.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(StorageRes4);

namespace {
// Levels above 3 share the third picture: level 5 gives "3", level 2 gives "2".
std::string Lv(const StationUpgradeLevel& item) { return std::to_string(std::min(3, item.get())); }
// The order is shared with paths_ and with the fields array in BindOwn; changing one alone would
// bind a path to the wrong image.
const char* const Keys[] = {"BunHotDog", "Vege", "Sausage", "Sauce", "BunHogDog1", "Vege2"};
}  // namespace

void StorageRes4::Burger(const std::string& picture) {
    if (!imgFood) return;
    engine::Image* image = imgFood.get();
    KitchenArt::SetResSprite(image, picture, true);
    image->gameObject()->SetActive(true);
    // Enlarges the size the rect has after the sprite is set, so this has to follow SetResSprite:
    // 200 by 100 becomes 220 by 110.
    if (engine::RectTransform* rt = image->transform()->AsRect()) rt->SetSizeDelta(rt->sizeDelta() * 1.1f);
    image->transform()->SetLocalPosition(engine::Vec3{0, 20, 0});
    GameSetting::AnimFood(image->gameObject(), 0.f);
}

// Only switches parts on and skips null ones. A part left on by an earlier dish stays visible
// unless the slot was emptied with isDisable set.
void StorageRes4::HotDog(std::initializer_list<engine::Image*> shown) {
    for (engine::Image* part : shown)
        if (part) part->gameObject()->SetActive(true);
    if (ObjFood) GameSetting::AnimFood(ObjFood.get(), 0.f);
}

void StorageRes4::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    const std::string bun = Lv(GameSettingStations::Res4_BunBurrger_Up);
    switch (ID) {
        case -1:
            if (BunHogDog1) KitchenArt::SetResSprite(BunHogDog1.get(), "bm_" + Lv(GameSettingStations::Res4_BunHot_Up), false);
            HotDog({BunHotDog.get()});
            return;
        case 0: Burger("burger_" + bun); return;
        // The filling digit follows the bun level directly: bun level 2 with id 4 gives
        // "burger_23", while the plain burger is "burger_2".
        case 2:
        case 3:
        case 4:
        case 5: Burger("burger_" + bun + std::to_string(ID - 1)); return;
        case 6:
            if (Sausage) KitchenArt::SetResSprite(Sausage.get(), "xx_lv" + Lv(GameSettingStations::Res4_HotDog_Up), false);
            HotDog({BunHotDog.get(), Sausage.get()});
            return;
        // The sausage's picture is not set here or in the next two cases; it keeps the one given
        // when id 6 was shown.
        case 7:
            if (Vege2) KitchenArt::SetResSprite(Vege2.get(), "rau2", true);
            HotDog({BunHotDog.get(), Sausage.get(), Vege.get()});
            return;
        case 8: HotDog({BunHotDog.get(), Sausage.get(), Sauce.get()}); return;
        case 9:
            if (Vege2) KitchenArt::SetResSprite(Vege2.get(), "rau1", true);
            HotDog({BunHotDog.get(), Sausage.get(), Vege.get(), Sauce.get()});
            return;
        default: return;  // dish 1 and unknown ids draw nothing
    }
}

bool StorageRes4::ConfigureOwn(const engine::Json& props, std::string& error) {
    for (int i = 0; i < 6; ++i)
        if (!engine::ReadProp(props, Keys[i], paths_[i], error)) return false;
    return true;
}

void StorageRes4::BindOwn() {
    engine::Handle<engine::Image>* fields[] = {&BunHotDog, &Vege, &Sausage, &Sauce, &BunHogDog1, &Vege2};
    // A part without a path keeps an empty handle, which the drawing code tests for or skips.
    for (int i = 0; i < 6; ++i)
        if (!paths_[i].empty()) *fields[i] = Require<engine::Image>(paths_[i]);
}

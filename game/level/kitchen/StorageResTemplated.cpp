/*
 * Looks up a dish template by name in the restaurant's resource map, instantiates it on the plate
 * and keeps handles to the dish and its composer, so that later calls can redraw or animate it.
 * Creation has to come first: without a composer a redraw only logs an error and the squash does
 * nothing.
 */
#include "level/kitchen/StorageResTemplated.h"

#include "core/state/GameSetting.h"
#include "effects/DisableDish.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "level/kitchen/ConfigFoodBase.h"

void StorageResTemplated::CreateDish(const std::string& name, int value) {
    std::string path;
    if (GameSetting::listObjRes)
        if (auto it = GameSetting::listObjRes->find(name); it != GameSetting::listObjRes->end()) path = it->second;
    // A name missing from the map and a name with an empty path both end here, and the plate's
    // handles stay as they were.
    if (path.empty()) {
        engine::Log::WarningOnce("StorageRes.template:" + name, "Restaurant " + std::to_string(GameSetting::IDRestaurant) +
                                                                    " has no dish template '" + name + "'");
        return;
    }
    // Without a dish parent the plate's own transform is used, so the scale and position set below
    // are local to whichever one was taken.
    engine::GameObject* dish = engine::Prefabs::Instantiate(path, _parentFood ? _parentFood.get() : transform());
    if (!dish) return;
    ObjFood = engine::Handle<engine::GameObject>(dish);
    dish->SetActive(true);
    _configFood = engine::Handle<ConfigFoodBase>(dish->GetComponent<ConfigFoodBase>());
    if (_configFood) _configFood->SetFood(value);
    // The slot draws its own plate.
    if (auto* plate = dish->GetComponent<DisableDish>()) plate->OnActiveDish(false);
    // These restaurants keep the plate's own position for the dish.
    dish->transform()->SetLocalScale(engine::Vec3{_scale, _scale, _scale});
    dish->transform()->SetLocalPosition(_pos);
}

void StorageResTemplated::Compose(int value) {
    if (_configFood) _configFood->SetFood(value);
    else engine::Log::Error("Plate '" + name() + "' got a topping before its base dish");
}

void StorageResTemplated::Squash() {
    if (_configFood) GameSetting::AnimFood(_configFood->gameObject(), 0.f);
}

void StorageResTemplated::Feedback() {
    if (_clickEffect) _clickEffect->OnClickScaleStorage(nullptr);
}

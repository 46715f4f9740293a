/*
 * Draws a dish in two stages. The base dish, id idInit, is instantiated from a template that the
 * restaurant's content names, and the composer found on it is kept in _configFood. Later ids only
 * pass a new value to that composer, so the base dish has to arrive first; any other id without a
 * composer is logged as an error and draws nothing new.
 */
#include "level/kitchen/StorageRes.h"

#include "core/state/GameSetting.h"
#include "effects/DisableDish.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ConfigFoodBase.h"

REGISTER_COMPONENT(StorageRes);

namespace {
constexpr int NoFood = 12;

// The restaurant's object template of that name; empty (with one log line) when the content lacks it.
std::string TemplateOf(const std::string& name) {
    if (GameSetting::listObjRes) {
        auto it = GameSetting::listObjRes->find(name);
        if (it != GameSetting::listObjRes->end()) return it->second;
    }
    engine::Log::WarningOnce("StorageRes.template:" + name,
                             "StorageRes: restaurant " + std::to_string(GameSetting::IDRestaurant) +
                                 " has no dish template '" + name + "'");
    return {};
}
}  // namespace

int StorageRes::IdFoodValue(int id) {
    // Ids 1 to 12 become 0 to 11, which leaves 12 free to mean no food: 5 gives 4, 12 gives 11, 13
    // stays 13 and 0 gives 12.
    if (id == 0) return NoFood;
    return id <= 12 ? id - 1 : id;
}

void StorageRes::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    if (imgFood) imgFood->gameObject()->SetActive(false);
    // From here ObjFood refers only to a dish created by this very call, and stays empty when the
    // composer merely redraws.
    ObjFood.Reset();
    std::string dishTemplate;
    // While a composer exists, even idInit takes the redraw branch, so a second base dish is not
    // stacked on the first.
    if (ID == idInit && !_configFood) dishTemplate = TemplateOf(nameFood);
    else if (_configFood) _configFood->SetFood(IdFoodValue(ID));
    else engine::Log::Error("StorageRes: food " + std::to_string(ID) + " reached '" + name() + "' before its base dish");

    if (!dishTemplate.empty()) {
        // Without a configured parent the dish hangs directly under the slot.
        engine::GameObject* dish = engine::Prefabs::Instantiate(dishTemplate, _parentFood ? _parentFood.get() : transform());
        if (dish) {
            ObjFood = engine::Handle<engine::GameObject>(dish);
            dish->SetActive(true);
            if (!_configFood) {
                // The composer exists only once the dish does, so the first SetFood has to happen
                // here and not in the branch above.
                _configFood = engine::Handle<ConfigFoodBase>(dish->GetComponent<ConfigFoodBase>());
                if (_configFood && ID == idInit) _configFood->SetFood(IdFoodValue(ID));
            }
            // The slot draws its own plate.
            if (auto* plate = dish->GetComponent<DisableDish>()) plate->OnActiveDish(false);
            _pos = engine::Vec3{0, 0, 0};
            dish->transform()->SetLocalScale(engine::Vec3{_scale, _scale, _scale});
            dish->transform()->SetLocalPosition(_pos);
        }
    }
    if (_clickEffect) _clickEffect->OnClickScaleStorage(nullptr);
}

bool StorageRes::ConfigureOwn(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "nameFood", nameFood, error) && engine::ReadProp(props, "idInit", idInit, error);
}

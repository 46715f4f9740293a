/*
 * Composes a dish from layers, each showing a sprite named after its own prefix and an upgrade
 * level. Config turns the dish id into a table key, finds the layer indices listed for that key
 * and draws those layers. An order bubble skips the table and draws all its layers once, at first
 * activation. Both ways depend on Bind, which turns the configured paths into handles a single
 * time.
 */
#include "level/kitchen/ConfigFood.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "effects/SetPosItemMainFood.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ConfigFoodTable.h"
#include "level/kitchen/KitchenArt.h"
#include "level/play/ManageRestarantnew.h"
#include "level/play/ResHandle.h"

REGISTER_COMPONENT(ModelFood);
REGISTER_COMPONENT(ConfigFood);

void ModelFood::Awake() { Image = engine::Handle<engine::Image>(GetComponent<engine::Image>()); }

bool ModelFood::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"name", "indexUpgrade", "scale"}, error) && engine::ReadProp(props, "name", name_, error) &&
           engine::ReadProp(props, "indexUpgrade", indexUpgrade, error) && engine::ReadProp(props, "scale", scale, error);
}

void ConfigFood::Awake() { Bind(); }

void ConfigFood::Bind() {
    // Awake, OnEnable and Config all call Bind, whichever comes first; without this flag a second
    // call would append every layer again and leave duplicates in modelFoods.
    if (bound_) return;
    bound_ = true;
    // The order of the paths is the layer index that the food tables refer to, so reordering them
    // changes which art a dish shows.
    for (const std::string& p : layerPaths_) modelFoods.push_back(Require<ModelFood>(p));
    if (!setPosPath_.empty()) setPos = Require<SetPosItemMainFood>(setPosPath_);
}

void ConfigFood::OnEnable() {
    Bind();
    if (drawnAtCreation_) return;
    drawnAtCreation_ = true;
    if (isFoodBubble) DrawBubble();
}

// Here index is an upgrade item, not a layer. Levels are held to 1 to 3, so 0 gives 1 and 5 gives
// 3.
int ConfigFood::GetIndexUpgrade(int index) const { return std::clamp(KitchenArt::Level(index), 1, 3); }

void ConfigFood::ConfigItemFood(int index) {
    // A table row may name a layer this object lacks; that layer is logged and skipped while the
    // others are still drawn.
    if (index < 0 || index >= static_cast<int>(modelFoods.size()) || !modelFoods[static_cast<size_t>(index)]) {
        engine::Log::Error("ConfigFood on '" + name() + "': dish " + std::to_string(_idFood) + " asks for layer " + std::to_string(index) +
                           ", which the dish object does not have");
        return;
    }
    ModelFood* layer = modelFoods[static_cast<size_t>(index)].get();
    // The layer's own Awake may not have run yet, so it is called by hand to find the image.
    if (!layer->Image) layer->Awake();
    if (!layer->Image) return;
    layer->Image->gameObject()->SetActive(false);
    layer->Image->SetSprite(KitchenArt::ResSprite(layer->name_ + std::to_string(GetIndexUpgrade(layer->indexUpgrade))));
    layer->Image->gameObject()->SetActive(true);
}

void ConfigFood::Config() {
    Bind();
    const int res = GameSetting::IDRestaurant;
    const std::optional<int> key = ConfigFoodTable::KeyOf(_idFood, res);
    // A dish without a key leaves the layers as they were.
    if (!key) return;
    const auto& map = res == 11 ? ManageRestarantnew::dicFood : ResHandle::dicFood;
    // Only listed layers are switched on; the others are not hidden here.
    if (auto it = map.find(*key); it != map.end())
        for (int index : it->second) ConfigItemFood(index);
    if (res == 11 && setPos) setPos->SetPos(*key);
}

void ConfigFood::DrawBubble() {
    for (const auto& layer : modelFoods) {
        if (!layer) continue;
        if (!layer->Image) layer->Awake();
        engine::Image* img = layer->Image.get();
        if (!img) continue;
        img->gameObject()->SetActive(false);
        img->SetSprite(KitchenArt::ResSprite(layer->name_ + std::to_string(GetIndexUpgrade(layer->indexUpgrade))));
        // The size is reset to the sprite's own before scaling, so the factor applies to the new
        // art: 200 by 100 with scale 0.5 becomes 100 by 50.
        img->SetNativeSize();
        if (engine::RectTransform* rt = img->gameObject()->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * layer->scale);
        img->gameObject()->SetActive(true);
    }
}

bool ConfigFood::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"_idFood", "isFoodBubble", "modelFoods", "setPos"}, error) &&
           engine::ReadProp(props, "_idFood", _idFood, error) && engine::ReadProp(props, "isFoodBubble", isFoodBubble, error) &&
           engine::ReadProp(props, "modelFoods", layerPaths_, error) && engine::ReadProp(props, "setPos", setPosPath_, error);
}

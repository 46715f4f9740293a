#include "level/kitchen/TriggerItemClick.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ItemClickBase.h"

REGISTER_COMPONENT(TriggerItemClick);

void TriggerItemClick::Awake() {
    if (!itemClickPath_.empty()) itemClick = Require<ItemClickBase>(itemClickPath_);
    // Without a path the touch area belongs to the station it sits on, or the nearest above it.
    if (!itemClick) itemClick = engine::Handle<ItemClickBase>(GetComponentInParent<ItemClickBase>());
}

void TriggerItemClick::OnPointerDown(engine::PointerEventData&) {
    if (itemClick) itemClick->RestaurantAction();
}

bool TriggerItemClick::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"itemClick"}, error) &&
           engine::ReadProp(props, "itemClick", itemClickPath_, error);
}

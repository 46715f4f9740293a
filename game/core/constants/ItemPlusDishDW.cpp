/*
 * Connects the counter's label and image in two stages: Configure only checks and stores child
 * paths, and Awake turns them into handles.
 */
#include "core/constants/ItemPlusDishDW.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ItemPlusDishDW);

void ItemPlusDishDW::Awake() {
    // A handle that is already set is kept, and without a path it stays empty, so users of either
    // field must allow for an empty handle.
    if (!txtNumDish && !txtNumDishPath_.empty())
        txtNumDish = engine::Handle<engine::Text>(Require<engine::Text>(txtNumDishPath_));
    if (!imgDish && !imgDishPath_.empty()) imgDish = engine::Handle<engine::Image>(Require<engine::Image>(imgDishPath_));
}

bool ItemPlusDishDW::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"txtNumDish", "imgDish"}, error)) return false;
    if (props.contains("txtNumDish") && !engine::ReadString(props["txtNumDish"], txtNumDishPath_)) {
        error = "txtNumDish must be the path of a child";
        return false;
    }
    if (props.contains("imgDish") && !engine::ReadString(props["imgDish"], imgDishPath_)) {
        error = "imgDish must be the path of a child";
        return false;
    }
    return true;
}

/*
 * Places kitchen objects by an upgrade level. Configure stores child paths and three position
 * lists, Awake turns the paths into objects, and OnEnable picks the list for the item's current
 * level. An upgrade made while the component is enabled shows at its next enabling.
 */
#include "level/play/SetPosItemGamePlay.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(SetPosItemGamePlay);

namespace {
bool ReadPositions(const engine::Json& props, const char* key, std::vector<engine::Vec3>& out, std::string& error) {
    // A missing key is no error and leaves the list as it was.
    if (!props.contains(key)) return true;
    const auto& list = props[key];
    if (!list.is_array()) {
        error = std::string(key) + " must be a list of [x, y] or [x, y, z] points";
        return false;
    }
    // The list is cleared after the type check, so a value that is no list keeps the old points,
    // but one bad point leaves those read before it.
    out.clear();
    for (const auto& p : list) {
        if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() || !p[1].is_number() ||
            (p.size() == 3 && !p[2].is_number())) {
            error = std::string(key) + " must be a list of [x, y] or [x, y, z] points";
            return false;
        }
        // A point without z gets 0: [3, 4] becomes (3, 4, 0).
        out.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.f});
    }
    return true;
}
}  // namespace

void SetPosItemGamePlay::Awake() {
    // Objects already set win over the paths, and a repeated Awake adds no duplicates.
    if (gameObjects.empty())
        for (const std::string& p : paths_) gameObjects.emplace_back(RequireChild(p));
}

void SetPosItemGamePlay::OnEnable() {
    DataManager* data = DataManager::GetInstance();
    const int level = data ? data->GetItemUpgradeData(GameSetting::IDRestaurant, indexItem) : 1;
    // A level outside 1 to 3 moves nothing.
    if (level == 1) SetPos1();
    else if (level == 2) SetPos2();
    else if (level == 3) SetPos3();
}

void SetPosItemGamePlay::Place(const std::vector<engine::Vec3>& positions) {
    // Objects and positions pair by index, up to the shorter list; objects beyond it stay put. An
    // empty handle is skipped without shifting the pairs after it.
    for (size_t i = 0; i < gameObjects.size() && i < positions.size(); ++i)
        if (gameObjects[i]) gameObjects[i]->transform()->SetLocalPosition(positions[i]);
}

bool SetPosItemGamePlay::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"gameObjects", "posIndex1", "posIndex2", "posIndex3", "indexItem"}, error)) return false;
    return engine::ReadProp(props, "gameObjects", paths_, error) && ReadPositions(props, "posIndex1", posIndex1, error) &&
           ReadPositions(props, "posIndex2", posIndex2, error) && ReadPositions(props, "posIndex3", posIndex3, error) &&
           engine::ReadProp(props, "indexItem", indexItem, error);
}

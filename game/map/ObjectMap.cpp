#include "map/ObjectMap.h"

#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/rows/ResMap.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "map/MapData.h"

REGISTER_COMPONENT(ObjectMap);

bool ObjectMap::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"animHandNewWord", "lstDownloadBtn"}, error)) return false;
    return engine::ReadProp(props, "animHandNewWord", handPath_, error) &&
           engine::ReadProp(props, "lstDownloadBtn", downloadButtonPaths_, error);
}

void ObjectMap::Awake() {
    const auto find = [this](const std::string& path) {
        engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
    };
    animHandNewWord = find(handPath_);
    for (const std::string& path : downloadButtonPaths_) lstDownloadBtn.push_back(find(path));
}

void ObjectMap::OnEnable() {
    SceneSingleton::OnEnable();
    SetActiveAnimhandNewWord();
}

void ObjectMap::CheckShowUpgrade() {
    auto row = MapData::map.find(GameSetting::IDWorldMap);
    if (row == MapData::map.end()) return;
    for (int id = row->second.ResStart; id <= row->second.ResEnd; ++id) {
        if (!ResMap::dicRestaurant.contains(id) || !ResMap::IsUnlocked(id)) continue;
        EventDispatcher::Instance().Dispatch(EventName::ActiveButtonDownLoad, std::pair<int, bool>(id, !ResMap::IsContentPresent(id)));
    }
}

void ObjectMap::SetActiveAnimhandNewWord() {
    engine::GameObject* hand = animHandNewWord.get();
    DataManager* data = DataManager::GetInstance();
    if (!hand || !data) return;
    const int world = GameSetting::IDWorldMap;
    auto row = MapData::map.find(world);
    const int levels = world == 2 ? 130 : world == 1 ? 90 : row != MapData::map.end() ? row->second.maxLevelMap : 90;
    if (data->GetDataWorld(world).RewardWorld() == 0) {
        hand->SetActive(data->GetWorldMapKeys(world) >= levels);
        return;
    }
    auto next = MapData::map.find(world + 1);
    if (next == MapData::map.end()) return;
    hand->SetActive(!MapData::IsMapContentPresent(world + 1));
}

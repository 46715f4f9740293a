/*
 * Reads and writes item levels and effect markers of the restaurant in GameSetting::IDRestaurant,
 * and looks up its upgrade rows and pictures. Nothing is cached here, so a change of restaurant
 * takes effect at the next call. Without a data manager, reads give 1 and writes do nothing.
 */
#include "upgrades/DataItemUpgrade.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/store/DataManager.h"
#include "engine/render/ArtCatalog.h"

namespace {

// Works on a copy of the whole record, so storing a level keeps the effect marker and the reverse.
// The id is set explicitly so that the copy carries the one asked for.
ModelUpgradeData Record(DataManager& data, int id) {
    ModelUpgradeData record = data.GetDataRes(GameSetting::IDRestaurant).dataUpgrade.GetUpgradeData(id);
    record.id = id;
    return record;
}

}  // namespace

int DataItemUpgrade::Level(int id) {
    DataManager* data = DataManager::GetInstance();
    return data ? std::clamp(data->GetItemUpgradeData(GameSetting::IDRestaurant, id), 1, 3) : 1;
}

int DataItemUpgrade::Effect(int id) {
    DataManager* data = DataManager::GetInstance();
    // A record stored by a purchase before any effect was shown holds 0: it reads as level 1's marker.
    return data ? std::max(1, data->GetEffectUpgradeData(GameSetting::IDRestaurant, id)) : 1;
}

void DataItemUpgrade::OnUpgradeLevel(int id, int lvl) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    ModelUpgradeData record = Record(*data, id);
    record.lvl = std::clamp(lvl, 1, 3);
    data->GetDataRes(GameSetting::IDRestaurant).dataUpgrade.SetData(record);
}

void DataItemUpgrade::OnUpgradeEffect(int id, int eff) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    ModelUpgradeData record = Record(*data, id);
    record.effgp = eff;
    data->GetDataRes(GameSetting::IDRestaurant).dataUpgrade.SetData(record);
}

int DataItemUpgrade::NextLevel(int id, int level) {
    // These two go from level 1 straight to 3; other items go 1, 2, 3 and then stay at 3.
    if (GameSetting::IDRestaurant == 1 && (id == 2 || id == 9)) return 3;
    return std::min(level + 1, 3);
}

std::vector<ItemUpgrade> DataItemUpgrade::Rows(int id) {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    if (!table) return {};
    auto it = table->find(id);
    return it == table->end() ? std::vector<ItemUpgrade>{} : it->second;
}

const ItemUpgrade& DataItemUpgrade::RowAt(const std::vector<ItemUpgrade>& rows, int index) {
    // With three rows, index 5 gives row 2 and index -1 gives row 0. With no rows the upper bound
    // would be -1, below the lower one, which std::clamp does not allow.
    return rows[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(rows.size()) - 1))];
}

int DataItemUpgrade::ItemCount() {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    return table ? static_cast<int>(table->size()) : 0;
}

int GetSpriteItemUpgrade::IndexUpgrade(int index) { return std::min(index, 3); }

std::string GetSpriteItemUpgrade::GetSpriteItem(int idRes, const std::string& imageName, int level) {
    const std::string P = std::to_string(std::clamp(level, 1, 3));
    // For image "Pan" at level 2, restaurant 1 gives "Donut/Up2/Pan". Restaurant 3 looks up "Pan2"
    // among the loaded sprites and otherwise gives "Upgrade/Res3/Pan2".
    if (idRes == 1) return "Donut/Up" + P + "/" + imageName;
    const std::string name = imageName + P;
    if (GameSetting::listSpriteRes) {
        auto it = GameSetting::listSpriteRes->find(name);
        if (it != GameSetting::listSpriteRes->end()) return it->second;
    }
    return "Upgrade/Res" + std::to_string(idRes) + "/" + name;
}

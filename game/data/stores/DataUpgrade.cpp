#include "data/stores/DataUpgrade.h"

#include <nlohmann/json.hpp>

#include "data/store/DataSyncUtils.h"
#include "data/store/DataUtils.h"

using Json = nlohmann::json;

std::map<int, ModelUpgradeData>& DataUpgrade::Records() {
    if (!dictModelUpgradeData) dictModelUpgradeData = LoadUpgradeData();
    return *dictModelUpgradeData;
}

// Unreadable records read as none, silently; the next SetData rewrites the entry.
std::map<int, ModelUpgradeData> DataUpgrade::LoadUpgradeData() {
    std::map<int, ModelUpgradeData> records;
    std::string text = DataUtils::GetString(StorageUpgradeKey(), "");
    if (text.empty()) return records;
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return {};
    for (auto& [key, value] : parsed.items()) {
        if (!value.is_object()) return {};
        ModelUpgradeData r;
        auto field = [&](const char* name, int& out) {
            auto it = value.find(name);
            if (it == value.end()) return true;
            if (!it->is_number_integer()) return false;
            out = it->get<int>();
            return true;
        };
        if (!field("id", r.id) || !field("lvl", r.lvl) || !field("eff", r.eff) || !field("effgp", r.effgp)) return {};
        try {
            records[std::stoi(key)] = r;
        } catch (const std::exception&) {
            return {};
        }
    }
    return records;
}

void DataUpgrade::SaveUpgradeDatas() {
    Json object = Json::object();
    for (const auto& [id, r] : Records())
        object[std::to_string(id)] = Json{ { "id", r.id }, { "lvl", r.lvl }, { "eff", r.eff }, { "effgp", r.effgp } };
    DataUtils::SetString(StorageUpgradeKey(), object.dump());
}

ModelUpgradeData& DataUpgrade::GetUpgradeData(int itemId) {
    auto& records = Records();
    if (auto it = records.find(itemId); it != records.end()) return it->second;
    scratch_ = ModelUpgradeData(itemId, 1, 0);
    return scratch_;
}

void DataUpgrade::SetData(const ModelUpgradeData& record) {
    ModelUpgradeData copy = record;  // the argument may be a reference into the map
    Records()[copy.id] = copy;
    AddChangedData(copy);
    SaveUpgradeDatas();
}

void DataUpgrade::AddChangedData(const ModelUpgradeData& r) {
    DataSyncUtils::AddChangedKey(StorageUpgradeKey(), std::to_string(r.id), std::vector<int>{ r.id, r.lvl, r.eff, r.effgp });
}

std::string DataUpgrade::UpgradeDataToJson() {
    Json object = Json::object();
    for (const auto& [id, r] : Records()) object[std::to_string(id)] = Json::array({ r.id, r.lvl, r.eff, r.effgp });
    return object.dump();
}

/*
 * Loads a restaurant's upgrade records from their JSON entry on first use and keeps them in memory
 * from then on. Reads go through Records(), and SetData changes the map, moves the revision,
 * records the change for sync and rewrites the whole entry, in that order.
 */
#include "data/stores/DataUpgrade.h"

#include "data/store/DataSyncUtils.h"
#include "data/store/DataUtils.h"
#include "data/stores/RecordEntry.h"

namespace {

// The order must match AsArray and the v[0] to v[3] reads in LoadUpgradeData, since values are
// matched by position.
constexpr RecordEntry::Fields UpgradeFields = { "id", "lvl", "eff", "effgp" };

std::vector<int> AsArray(const ModelUpgradeData& r) { return { r.id, r.lvl, r.eff, r.effgp }; }

RecordEntry::Records AsRecords(const std::map<int, ModelUpgradeData>& map) {
    RecordEntry::Records records;
    for (const auto& [id, r] : map) records[id] = AsArray(r);
    return records;
}

}  // namespace

std::map<int, ModelUpgradeData>& DataUpgrade::Records() {
    if (!dictModelUpgradeData) {
        dictModelUpgradeData = LoadUpgradeData();
        // Readers may have kept levels from before this entry was read, so loading counts as a
        // change too.
        RecordsChanged();
    }
    return *dictModelUpgradeData;
}

std::map<int, ModelUpgradeData> DataUpgrade::LoadUpgradeData() {
    std::map<int, ModelUpgradeData> map;
    const std::string text = DataUtils::GetString(StorageUpgradeKey(), "");
    if (text.empty()) return map;
    RecordEntry::Records records;
    std::string error;
    if (!RecordEntry::Read(text, UpgradeFields, records, error)) return map;
    for (const auto& [id, v] : records) {
        ModelUpgradeData r(v[0], v[1], v[2]);
        r.effgp = v[3];
        map[id] = r;
    }
    return map;
}

void DataUpgrade::SaveUpgradeDatas() {
    DataUtils::SetString(StorageUpgradeKey(), RecordEntry::Write(AsRecords(Records()), UpgradeFields));
}

const ModelUpgradeData& DataUpgrade::GetUpgradeData(int itemId) {
    auto& records = Records();
    if (auto it = records.find(itemId); it != records.end()) return it->second;
    // The next miss overwrites this one member, so a reference kept from an earlier miss then
    // shows the later item.
    unstored_ = ModelUpgradeData(itemId, 1, 0);
    return unstored_;
}

void DataUpgrade::SetData(const ModelUpgradeData& record) {
    const ModelUpgradeData copy = record;  // the argument may be the stored record itself
    Records()[copy.id] = copy;
    RecordsChanged();
    AddChangedData(copy);
    SaveUpgradeDatas();
}

void DataUpgrade::AddChangedData(const ModelUpgradeData& record) {
    DataSyncUtils::AddChangedKey(StorageUpgradeKey(), std::to_string(record.id), AsArray(record));
}

std::string DataUpgrade::UpgradeDataToJson() { return RecordEntry::WriteArrays(AsRecords(Records())); }

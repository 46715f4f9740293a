#pragma once
// A restaurant's kitchen-item upgrade records, kept as one JSON object in the entry "upgr_res" + id
// (not in the base maps); each changed record is recorded whole for the server push.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DataManagerBase.h"

struct ModelUpgradeData {
    ModelUpgradeData() = default;
    ModelUpgradeData(int id, int lvl, int eff) : id(id), lvl(lvl), eff(eff) {}
    int id = 0;
    int lvl = 0;
    int eff = 0;
    // The upgrade level whose effect the level scene showed last.
    int effgp = 0;
};

class DataUpgrade : public DataManagerBase {
public:
    DataUpgrade() { RecordsChanged(); }
    ~DataUpgrade() override { RecordsChanged(); }

    std::string StorageKeyPrefix() const override { return "upgr"; }
    // The record entry and sync category: the prefix given to SetPrefix, e.g. "upgr_res5".
    virtual std::string StorageUpgradeKey() const { return m_StorageKeyPrefix; }

    // The stored record, read only: a change goes through SetData, which readers of the levels
    // hear of. A fresh {itemId, 1, 0, 0} that is not stored when the item has none.
    const ModelUpgradeData& GetUpgradeData(int itemId);
    bool HasRecord(int itemId) { return Records().contains(itemId); }
    virtual void SaveUpgradeData(const ModelUpgradeData& record) { SetData(record); }
    // Adds or replaces the record, records its change and rewrites the entry.
    virtual void SetData(const ModelUpgradeData& record);
    // {"<id>":[id,lvl,eff,effgp],...}; the empty text on failure.
    virtual std::string UpgradeDataToJson();
    virtual void AddChangedData(const ModelUpgradeData& record);
    virtual std::string GetStorageKey() const { return StorageUpgradeKey(); }

    // An unreadable entry reads as no records, silently.
    std::map<int, ModelUpgradeData> LoadUpgradeData();
    void SaveUpgradeDatas();

    std::vector<ModelUpgradeData> listModelUpgradeDatas;

    // Counts every change to what any restaurant's records read: a record written, an entry read in,
    // a store made, retired or gone. A reader that keeps levels keeps them only while it stands still.
    static std::uint64_t Revision() { return revision_; }
    static void RecordsChanged() { ++revision_; }

private:
    std::map<int, ModelUpgradeData>& Records();
    std::optional<std::map<int, ModelUpgradeData>> dictModelUpgradeData;
    ModelUpgradeData unstored_;
    static inline std::uint64_t revision_ = 1;
};

#pragma once
// A restaurant's kitchen-item upgrade records, kept as one JSON object in the entry "upgr_res" + id;
// each changed record is recorded whole for the server push.
#include <map>
#include <string>
#include <vector>

#include "data/store/DataManagerBase.h"

struct ModelUpgradeData {
    ModelUpgradeData() = default;
    ModelUpgradeData(int id, int lvl, int eff) : id(id), lvl(lvl), eff(eff) {}
    int id = 0;
    int lvl = 0;
    int eff = 0;
    int effgp = 0;
};

class DataUpgrade : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "upgr"; }
    // The record entry and sync category, e.g. "upgr_res5".
    virtual std::string StorageUpgradeKey() const { return m_StorageKeyPrefix; }

    // The stored record itself, or a fresh {itemId, 1, 0, 0} that is not stored.
    ModelUpgradeData& GetUpgradeData(int itemId);
    virtual void SaveUpgradeData(const ModelUpgradeData& record) { SetData(record); }
    virtual void SetData(const ModelUpgradeData& record);
    // {"<id>":[id,lvl,eff,effgp],...}; the empty text on failure.
    virtual std::string UpgradeDataToJson();
    virtual void AddChangedData(const ModelUpgradeData& record);
    virtual std::string GetStorageKey() const { return StorageUpgradeKey(); }

    std::map<int, ModelUpgradeData> LoadUpgradeData();
    void SaveUpgradeDatas();

    std::optional<std::map<int, ModelUpgradeData>> dictModelUpgradeData;
    std::vector<ModelUpgradeData> listModelUpgradeDatas;

private:
    std::map<int, ModelUpgradeData>& Records();
    ModelUpgradeData scratch_;
};

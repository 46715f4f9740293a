#pragma once
// Score and claimed tiers per achievement type, kept as one JSON object in the entry "achi" (not in
// the base maps); each changed record is recorded whole for the server push.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/DataManagerBase.h"

struct ModelAchievement {
    ModelAchievement() = default;
    ModelAchievement(int id, int score, int level) : id(id), score(score), levelDone(level) {}
    int id = 0;
    int score = 0;
    // Tiers claimed.
    int levelDone = 0;
};

class DataAchievement : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "achi"; }
    void SetPrefix(std::string_view prefix) override { m_StorageKeyPrefix = std::string(prefix); }

    // The stored record itself; a fresh {itemId, 0, 0} that is not stored when the type has none.
    ModelAchievement& GetAchievement(int itemId);
    // Adds or replaces the record, records its change and rewrites the entry.
    virtual void SetData(const ModelAchievement& modelAchievement);
    // Raises the type's score (a negative number lowers it) and lets a loaded map re-check its badge.
    void AddScoreAchiment(int typeAchi, int number);
    // Installed by the map at start-up, which sits above the stores.
    static inline void (*OnScoreChanged)() = nullptr;
    int GetScoreAchiment(int typeAchi);
    void SetScoreAchiment(int typeAchi, int numScore);
    int GetLevelDoneAchiment(int typeAchi);
    void SetLevelDoneAchiment(int typeAchi, int levelDone);

    // An unreadable entry reads as no records (one error logged).
    std::map<int, ModelAchievement> LoadAchievement();
    void ReloadData() {
        held_.clear();
        dictModelAchievement = LoadAchievement();
    }
    void SaveAchievement();
    virtual void AddChangedData(const ModelAchievement& modelAchievement);
    // {"<type>":[id,score,levelDone],...}; the empty text on failure.
    virtual std::string UpgradeDataToJson();
    virtual std::string GetStorageKey() const { return "achi"; }

    std::optional<std::map<int, ModelAchievement>> dictModelAchievement;
    std::vector<ModelAchievement> listModelAchievement;
    // A level raises scores on every serve; while held, changes stay in memory (reads see them) and
    // the entry and its pending records are written once, by FlushWrites at the level's end.
    void HoldWrites() { holding_ = true; }
    // Writes every held change at once and stops holding.
    void FlushWrites();
    bool IsHoldingWrites() const { return holding_; }

    // Memory only: a reached tier waits to be announced.
    bool ShowAchieNotice = false;

private:
    std::map<int, ModelAchievement>& Records();
    ModelAchievement unstored_;
    bool holding_ = false;
    std::set<int> held_;
};

// Store kinds that add nothing to the base; never created.
class AchievementScore : public DataManagerBase {};
class AchievementLevelDone : public DataManagerBase {};

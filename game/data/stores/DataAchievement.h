#pragma once
// Score and claimed tiers per achievement type, kept as one JSON object in the entry "achi"; each
// changed record is recorded whole for the server push.
#include <map>
#include <optional>
#include <string>

#include "data/store/DataManagerBase.h"

struct ModelAchievement {
    ModelAchievement() = default;
    ModelAchievement(int id, int score, int levelDone) : id(id), score(score), levelDone(levelDone) {}
    int id = 0;
    int score = 0;
    int levelDone = 0;
};

class DataAchievement : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "achi"; }

    std::map<int, ModelAchievement> LoadAchievement();
    // Rereads the records from the entry.
    void ReloadData() { dictModelAchievement = LoadAchievement(); }

    std::optional<std::map<int, ModelAchievement>> dictModelAchievement;
    bool ShowAchieNotice = false;
};

/*
 * Keeps the achievement records in a map that is loaded from one stored text on first use and
 * rewritten whole on each save. The score and tier setters copy a record, change one field and
 * pass it to SetData. That either records the change and saves at once or, while writes are held,
 * only notes the id for FlushWrites to handle later.
 */
#include "data/stores/DataAchievement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/store/DataSyncUtils.h"
#include "data/store/DataUtils.h"
#include "data/stores/RecordEntry.h"

namespace {

constexpr const char* EntryKey = "achi";
// The order must match AsArray and the v[0], v[1], v[2] of LoadAchievement: {17, 40, 2} is id 17,
// score 40, two tiers claimed.
constexpr RecordEntry::Fields AchievementFields = { "id", "score", "levelDone" };

std::vector<int> AsArray(const ModelAchievement& r) { return { r.id, r.score, r.levelDone }; }

RecordEntry::Records AsRecords(const std::map<int, ModelAchievement>& map) {
    RecordEntry::Records records;
    for (const auto& [id, r] : map) records[id] = AsArray(r);
    return records;
}

}  // namespace

std::map<int, ModelAchievement>& DataAchievement::Records() {
    // The optional tells "not loaded yet" from "loaded but empty", so an empty entry is not read
    // again on every call.
    if (!dictModelAchievement) dictModelAchievement = LoadAchievement();
    return *dictModelAchievement;
}

std::map<int, ModelAchievement> DataAchievement::LoadAchievement() {
    std::map<int, ModelAchievement> map;
    const std::string text = DataUtils::GetString(EntryKey, "");
    if (text.empty()) return map;
    RecordEntry::Records records;
    std::string error;
    if (!RecordEntry::Read(text, AchievementFields, records, error)) {
        DataUtils::LogException(*this, std::string(EntryKey) + ": unreadable achievement records: " + error);
        return map;
    }
    for (const auto& [id, v] : records) map[id] = ModelAchievement(v[0], v[1], v[2]);
    return map;
}

void DataAchievement::SaveAchievement() {
    DataUtils::SetString(EntryKey, RecordEntry::Write(AsRecords(Records()), AchievementFields));
}

ModelAchievement& DataAchievement::GetAchievement(int itemId) {
    auto& records = Records();
    if (auto it = records.find(itemId); it != records.end()) return it->second;
    // One slot serves every absent type, so the next such lookup overwrites what an earlier
    // returned reference shows.
    unstored_ = ModelAchievement(itemId, 0, 0);
    return unstored_;
}

void DataAchievement::SetData(const ModelAchievement& modelAchievement) {
    const ModelAchievement copy = modelAchievement;  // the argument may be the stored record itself
    Records()[copy.id] = copy;
    if (holding_) {
        // A set, so ten raises of one type during a level leave a single id to write.
        held_.insert(copy.id);
        return;
    }
    AddChangedData(copy);
    SaveAchievement();
}

void DataAchievement::FlushWrites() {
    // Cleared before the empty check, so later changes are written at once even when nothing was
    // held.
    holding_ = false;
    if (held_.empty()) return;
    std::vector<std::pair<std::string, std::vector<int>>> changes;
    // Values are read now, not when held: a score that went 1, 2, 3 is recorded once, as 3.
    for (int id : held_)
        if (auto it = Records().find(id); it != Records().end())
            changes.emplace_back(std::to_string(id), AsArray(it->second));
    held_.clear();
    DataSyncUtils::AddChangedKeys(EntryKey, changes);
    SaveAchievement();
}

void DataAchievement::AddScoreAchiment(int typeAchi, int number) {
    ModelAchievement record = GetAchievement(typeAchi);
    // Summed as long long, so INT_MAX plus 1 stays at INT_MAX; the lower bound lets a score go
    // negative.
    record.score = static_cast<int>(std::clamp<long long>(static_cast<long long>(record.score) + number,
                                                          std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    SetData(record);
    if (OnScoreChanged) OnScoreChanged();
}

int DataAchievement::GetScoreAchiment(int typeAchi) { return GetAchievement(typeAchi).score; }

// Replaces the score without calling OnScoreChanged, unlike AddScoreAchiment.
void DataAchievement::SetScoreAchiment(int typeAchi, int numScore) {
    ModelAchievement record = GetAchievement(typeAchi);
    record.score = numScore;
    SetData(record);
}

int DataAchievement::GetLevelDoneAchiment(int typeAchi) { return GetAchievement(typeAchi).levelDone; }

void DataAchievement::SetLevelDoneAchiment(int typeAchi, int levelDone) {
    ModelAchievement record = GetAchievement(typeAchi);
    record.levelDone = levelDone;
    SetData(record);
}

void DataAchievement::AddChangedData(const ModelAchievement& modelAchievement) {
    DataSyncUtils::AddChangedKey(EntryKey, std::to_string(modelAchievement.id), AsArray(modelAchievement));
}

std::string DataAchievement::UpgradeDataToJson() { return RecordEntry::WriteArrays(AsRecords(Records())); }

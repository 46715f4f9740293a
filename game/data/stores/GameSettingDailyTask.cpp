/*
 * Keeps daily-task scores under one store key per task and rebuilds GameSetting::LstDailyObj from
 * them. While writes are held, AddScoreDailyTask puts new scores in a shared map, and
 * GetScoreDailyTask looks there before the store, so the rebuilt list shows current values.
 * FlushDailyTaskWrites has to follow HoldDailyTaskWrites, or the held scores stay in memory and do
 * not reach the store.
 */
#include "core/state/GameSettingTutorial.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataUtils.h"
#include "data/stores/DailyTaskNotice.h"
#include "engine/platform/Log.h"

namespace {

// Scores raised while a level holds the writes, by task; they are read before the store's.
struct HeldScores {
    bool holding = false;
    std::map<int, int> scores;
};
HeldScores& Held() {
    static HeldScores held;
    return held;
}

std::string ScoreKey(int idTask) { return "ScoreTask" + std::to_string(idTask); }

}  // namespace

namespace {

// The daily-task bodies of GameSettingTutorial, which reach the stores; installed below.
struct GameSettingTutorialBodies final : GameSettingTutorial, GameSettingDailyTaskOps {
    int GetScoreDailyTask(int idTask) override;
    void HoldDailyTaskWrites() override;
    void FlushDailyTaskWrites() override;
    void AddScoreDailyTask(int idTask, int amount) override;
    void OnSetdataDailyTask() override;
};

}  // namespace

int GameSettingTutorialBodies::GetScoreDailyTask(int idTask) {
    if (auto it = Held().scores.find(idTask); it != Held().scores.end()) return it->second;
    return DataUtils::GetInt(ScoreKey(idTask), 0);
}

void GameSettingTutorialBodies::HoldDailyTaskWrites() { Held().holding = true; }

// Writes each held task once, however often it was raised: a stored 5 raised by 2 and then by 1
// goes out as a single 8. The map must be emptied, since a leftover entry would hide later direct
// writes from GetScoreDailyTask.
void GameSettingTutorialBodies::FlushDailyTaskWrites() {
    HeldScores& held = Held();
    held.holding = false;
    for (const auto& [idTask, score] : held.scores) DataUtils::SetInt(ScoreKey(idTask), score);
    held.scores.clear();
}

void GameSettingTutorialBodies::AddScoreDailyTask(int idTask, int amount) {
    // The sum is taken in 64 bits because int addition could overflow: 2147483647 plus 5 is kept
    // as 2147483647.
    const long long sum = static_cast<long long>(GetScoreDailyTask(idTask)) + amount;
    const long long bounded = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (Held().holding) Held().scores[idTask] = static_cast<int>(bounded);
    else DataUtils::SetInt(ScoreKey(idTask), static_cast<int>(bounded));
    // The notice goes out before the rebuild, so a handler gets the new score from
    // GetScoreDailyTask but still finds the previous LstDailyObj.
    if (DailyTaskNotice::OnScoreChanged) DailyTaskNotice::OnScoreChanged();
    OnSetdataDailyTask();
}

void GameSettingTutorialBodies::OnSetdataDailyTask() {
    GameSetting::LstDailyObj.clear();
    if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
    const auto& table = ConnectDB::_tableDailyTask;
    const int groups = static_cast<int>(table.size());
    for (int group = 1; group <= groups; ++group) {
        const std::string shownKey = "SHOW_DAILY_TASK" + std::to_string(group);
        if (!DataUtils::HasKey(shownKey)) continue;
        auto rows = table.find(group);
        // Stored positions count from 1, so position 1 is row 0 of the group.
        const int position = DataUtils::GetInt(shownKey, 0);
        // A stored position outside the group's rows is skipped rather than read past the list.
        if (rows == table.end() || position < 1 || position > static_cast<int>(rows->second.size())) {
            engine::Log::WarningOnce(shownKey, shownKey + ": no task at position " + std::to_string(position));
            continue;
        }
        const TableDailyTask& row = rows->second[static_cast<size_t>(position - 1)];
        DailyTaskObj task = row.ToTask();
        task.scoreCurrent = GetScoreDailyTask(task.idTask);
        if (DataUtils::HasKey("DONE_DAILY_TASK" + std::to_string(task.idTask)))
            task.perDone = -1.f;
        else  // a goal of 0 is a broken row: it counts as not started rather than as a division by 0
            task.perDone = task.Goal != 0 ? static_cast<float>(task.scoreCurrent) / static_cast<float>(task.Goal) : 0.f;
        GameSetting::LstDailyObj.push_back(task);
    }
    // Highest progress comes first, and the -1 of a done task puts it behind tasks at 0 or more:
    // 0.4, -1, 1.2 becomes 1.2, 0.4, -1. A stable sort keeps group order among equals.
    std::stable_sort(GameSetting::LstDailyObj.begin(), GameSetting::LstDailyObj.end(),
                     [](const DailyTaskObj& a, const DailyTaskObj& b) { return a.perDone > b.perDone; });
}

namespace {

GameSettingTutorialBodies bodies;
const bool installedGameSettingTutorialBodies = (Required<GameSettingDailyTaskOps>::Install(&bodies), true);

}  // namespace

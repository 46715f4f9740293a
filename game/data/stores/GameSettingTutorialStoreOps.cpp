// The bodies of GameSettingTutorial that read the tutorial table and the player's tutorial records.
#include "core/state/GameSettingTutorial.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonParse.h"
#include "engine/core/JsonNumbers.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace {

// A missing or mistyped field reads as zero, an empty text or no list.
// A number that does not fit (1e300 in an int field) reads as zero too.
int ReadInt(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    int out = 0;
    // The value is used only when the read succeeds, so a failed read cannot leak a partial
    // result.
    return it != row.end() && engine::ReadNumberAsInt(*it, out) ? out : 0;
}

// A bad element becomes 0 instead of being dropped, which keeps the others at their index: [1,
// "x", 3] reads as 1, 0, 3. A missing field or one that is not an array gives an empty list.
std::vector<float> ReadNumbers(const nlohmann::json& row, const char* key) {
    std::vector<float> out;
    if (auto it = row.find(key); it != row.end() && it->is_array())
        for (const nlohmann::json& v : *it) {
            float f = 0.f;
            out.push_back(engine::ReadNumberAsFloat(v, f) ? f : 0.f);
        }
    return out;
}

// Follows the same rule as ReadNumbers, so an id list keeps its length even when an entry is
// unreadable.
std::vector<int> ReadInts(const nlohmann::json& row, const char* key) {
    std::vector<int> out;
    if (auto it = row.find(key); it != row.end() && it->is_array())
        for (const nlohmann::json& v : *it) {
            int n = 0;
            out.push_back(engine::ReadNumberAsInt(v, n) ? n : 0);
        }
    return out;
}

StepTutorialLevel ReadStep(const nlohmann::json& row) {
    StepTutorialLevel step;
    // A step that is not an object comes back with default values, so the steps after it keep
    // their place in the level.
    if (!row.is_object()) return step;
    step.CusID = ReadInts(row, "CusID");
    step.FoodInit = ReadInts(row, "FoodInit");
    step.ShowConverstion = ReadInt(row, "ShowConverstion");
    if (auto it = row.find("keyI2"); it != row.end() && it->is_string()) step.keyI2 = it->get<std::string>();
    step.DontMoveCus = ReadInt(row, "DontMoveCus");
    step.pauseTimeWaitCus = ReadInt(row, "pauseTimeWaitCus");
    // Without this field the step keeps the default set by StepTutorialLevel.
    if (auto it = row.find("WaitNextStep"); it != row.end()) engine::ReadNumberAsFloat(*it, step.WaitNextStep);
    step.converPos = ReadNumbers(row, "converPos");
    step.EnumTarget = ReadInt(row, "EnumTarget");
    step.ScaleTarget = ReadNumbers(row, "ScaleTarget");
    step.PosTarget1 = ReadInt(row, "PosTarget1");
    step.PosTarget2 = ReadInt(row, "PosTarget2");
    step.ScaleTarget2 = ReadNumbers(row, "ScaleTarget2");
    step.ShowHand = ReadInt(row, "ShowHand");
    step.idClick = ReadInt(row, "idClick");
    step.numAction = ReadInt(row, "numAction");
    step.isFinish = ReadInt(row, "isFinish");
    return step;
}

}  // namespace

namespace {

// Read by one engine's start-up: a fresh engine reads the table again.
const bool forgetOnReset = (engine::Engine::AddResetListener([] { GameSetting::Tutorial.clear(); }), true);

struct GameSettingTutorialStoreBodies final : GameSettingTutorial, GameSettingTutorialStoreOps {
    void LoadJsonTutorials() override;
    void LoadJsonTutorials(std::string_view tableText) override;
    bool HasTutorial(std::string_view key) override;
    void SetTutorial(std::string_view key, int state) override;
};

}  // namespace

// Fetches the table text and hands it to the overload below, which does the parsing and can also
// be given text directly.
void GameSettingTutorialStoreBodies::LoadJsonTutorials() { LoadJsonTutorials(ConnectDB::LoadFileJson("Tutorials")); }

void GameSettingTutorialStoreBodies::LoadJsonTutorials(std::string_view tableText) {
    // Cleared before parsing, so a second load does not double the entries and a bad table leaves
    // no tutorials rather than stale ones.
    GameSetting::Tutorial.clear();
    nlohmann::json table = engine::ParseJson(tableText);
    if (!table.is_array()) {
        engine::Log::Error("Tutorials: the table is not a JSON array; no level tutorials");
        return;
    }
    int skipped = 0;
    for (const nlohmann::json& row : table) {
        // Only an object can hold a "Level" key; for anything else the end iterator stands in and
        // the row is skipped.
        auto level = row.is_object() ? row.find("Level") : row.end();
        // The level must be a JSON integer, so 3 is accepted while "3" and 3.0 are counted as
        // skipped.
        if (!row.is_object() || level == row.end() || !level->is_number_integer()) {
            ++skipped;
            continue;
        }
        StepTut entry;
        entry.Level = level->get<int>();
        // A row without a step list is still added, as a level with no steps.
        if (auto steps = row.find("StepTutorialLevel"); steps != row.end() && steps->is_array())
            for (const nlohmann::json& step : *steps) entry.StepTutorialLevel.push_back(ReadStep(step));
        GameSetting::Tutorial.push_back(std::move(entry));
    }
    // Skipped rows are reported once with their count, after the good rows have been kept.
    if (skipped > 0) engine::Log::Error("Tutorials: " + std::to_string(skipped) + " rows without a level skipped");
}

// Any state other than 0 counts as having the tutorial. Before the manager exists the answer is
// false.
bool GameSettingTutorialStoreBodies::HasTutorial(std::string_view key) {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetTutorial(key) != 0;
}

// Without a manager the state is dropped, so a caller must not rely on it being stored that early.
void GameSettingTutorialStoreBodies::SetTutorial(std::string_view key, int state) {
    if (DataManager* manager = DataManager::GetInstance()) manager->SetTutorial(key, state);
}

namespace {

GameSettingTutorialStoreBodies storeBodies;
// Runs during static initialization, after storeBodies above it. That object lives until the
// program ends, so the installed pointer stays valid while the game runs.
const bool installedGameSettingTutorialStoreBodies = (Required<GameSettingTutorialStoreOps>::Install(&storeBodies), true);

}  // namespace

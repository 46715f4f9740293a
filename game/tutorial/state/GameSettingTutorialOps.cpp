#include "core/state/GameSettingTutorial.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/core/JsonNumbers.h"
#include "engine/platform/Log.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

// Tutorial levels count on across worlds: world 2 adds 90, world 3 adds 220.
bool EntryIsDue(const StepTut& entry, int world, int level, bool finished) {
    if (entry.Level == level && entry.Level < 90) return !finished && world == 1;
    const bool ofWorld2 = world == 2 && entry.Level > 90 && entry.Level == level + 90;
    const bool ofWorld3 = world == 3 && entry.Level > 220 && entry.Level == level + 220;
    return (ofWorld2 || ofWorld3) && !finished;
}

engine::GameObject* TutorialHolder() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    engine::GameObject* holder = ui ? ui->ObjectTut.get() : nullptr;
    if (!holder) engine::Log::Warning("LoadTutorials: the level screen has no tutorial holder");
    return holder;
}

void StartFeatureTutorial(TypeMoreTutorial kind) {
    if (engine::GameObject* holder = TutorialHolder()) holder->AddComponent<MoreTutorialBase>()->InitStep(kind);
}

// A missing or mistyped field reads as zero, an empty text or no list.
// A number that does not fit (1e300 in an int field) reads as zero too.
int ReadInt(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    int out = 0;
    return it != row.end() && engine::ReadNumberAsInt(*it, out) ? out : 0;
}

std::vector<float> ReadNumbers(const nlohmann::json& row, const char* key) {
    std::vector<float> out;
    if (auto it = row.find(key); it != row.end() && it->is_array())
        for (const nlohmann::json& v : *it) {
            float f = 0.f;
            out.push_back(engine::ReadNumberAsFloat(v, f) ? f : 0.f);
        }
    return out;
}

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
    if (!row.is_object()) return step;
    step.CusID = ReadInts(row, "CusID");
    step.FoodInit = ReadInts(row, "FoodInit");
    step.ShowConverstion = ReadInt(row, "ShowConverstion");
    if (auto it = row.find("keyI2"); it != row.end() && it->is_string()) step.keyI2 = it->get<std::string>();
    step.DontMoveCus = ReadInt(row, "DontMoveCus");
    step.pauseTimeWaitCus = ReadInt(row, "pauseTimeWaitCus");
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

int StoredStage(int world, int level) {
    DataManager* manager = DataManager::GetInstance();
    return manager ? manager->GetLevelStage(world, level) : 0;
}

}  // namespace

namespace {

// The bodies of GameSettingTutorial, which reach the tutorials, the level screen and the stores; installed
// below.
struct GameSettingTutorialBodies final : GameSettingTutorial, GameSettingTutorialOps {
    void LoadJsonTutorials() override;
    void LoadJsonTutorials(std::string_view tableText) override;
    void LoadTutorials() override;
    bool HasTutorial(std::string_view key) override;
    void SetTutorial(std::string_view key, int state) override;
};

}  // namespace

void GameSettingTutorialBodies::LoadJsonTutorials() { LoadJsonTutorials(ConnectDB::LoadFileJson("Tutorials")); }

void GameSettingTutorialBodies::LoadJsonTutorials(std::string_view tableText) {
    GameSetting::Tutorial.clear();
    nlohmann::json table = nlohmann::json::parse(tableText, nullptr, /*allow_exceptions*/ false);
    if (!table.is_array()) {
        engine::Log::Error("Tutorials: the table is not a JSON array; no level tutorials");
        return;
    }
    int skipped = 0;
    for (const nlohmann::json& row : table) {
        auto level = row.is_object() ? row.find("Level") : row.end();
        if (!row.is_object() || level == row.end() || !level->is_number_integer()) {
            ++skipped;
            continue;
        }
        StepTut entry;
        entry.Level = level->get<int>();
        if (auto steps = row.find("StepTutorialLevel"); steps != row.end() && steps->is_array())
            for (const nlohmann::json& step : *steps) entry.StepTutorialLevel.push_back(ReadStep(step));
        GameSetting::Tutorial.push_back(std::move(entry));
    }
    if (skipped > 0) engine::Log::Error("Tutorials: " + std::to_string(skipped) + " rows without a level skipped");
}

void GameSettingTutorialBodies::LoadTutorials() {
    const int world = GameSetting::IDWorldMap;
    const int level = GameSetting::Num_Levels;
    const std::string levelKey = TutorialKey(world, level);
    const bool levelFinished = HasTutorial(levelKey);
    const int stage = StoredStage(world, level);
    const int playedStage = stage <= 2 ? stage + 1 : 3;

    for (const StepTut& entry : GameSetting::Tutorial) {
        if (!EntryIsDue(entry, world, level, levelFinished)) continue;
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance()) tracking->stepTus = 0;
        ByteBrewTracking::TrackTutorial(level);
        if (engine::GameObject* holder = TutorialHolder()) holder->AddComponent<BaseTutorial>()->InitStep();
        return;
    }

    if (level == 9 && playedStage == 1 && !levelFinished && GameSetting::IDRestaurant == 1) {
        StartFeatureTutorial(TypeMoreTutorial::TutorialBurnLevel);
        return;
    }
    const int condition = GameSetting::Condition_Level;
    if ((condition == 1 && !HasTutorial("tut_notrash")) || (condition == 3 && !HasTutorial("tut_nocusleave")) ||
        (condition == 2 && !HasTutorial("tut_noburn")))
        StartFeatureTutorial(TypeMoreTutorial::TutorialCondition);
}

bool GameSettingTutorialBodies::HasTutorial(std::string_view key) {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetTutorial(key) != 0;
}

void GameSettingTutorialBodies::SetTutorial(std::string_view key, int state) {
    if (DataManager* manager = DataManager::GetInstance()) manager->SetTutorial(key, state);
}

namespace {

GameSettingTutorialBodies bodies;
const bool installedGameSettingTutorialBodies = (Required<GameSettingTutorialOps>::Install(&bodies), true);

}  // namespace

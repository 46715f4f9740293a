#include "core/state/GameSettingTutorial.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingTutorialHooks& hooks = gameSettingTutorialHooks;
}  // namespace

std::string GameSettingTutorial::TutorialKey(int world, int level) {
    return "Tutorial" + std::to_string(world) + std::to_string(level);
}
void GameSettingTutorial::LoadJsonTutorials() { if (hooks.LoadJsonTutorials) hooks.LoadJsonTutorials(); }
void GameSettingTutorial::LoadJsonTutorials(std::string_view tableText) {
    if (hooks.LoadJsonTutorials2) hooks.LoadJsonTutorials2(tableText);
}
void GameSettingTutorial::LoadTutorials() { if (hooks.LoadTutorials) hooks.LoadTutorials(); }
bool GameSettingTutorial::HasTutorial(std::string_view key) {
    return hooks.HasTutorial ? hooks.HasTutorial(key) : false;
}
void GameSettingTutorial::SetTutorial(std::string_view key, int state) {
    if (hooks.SetTutorial) hooks.SetTutorial(key, state);
}

int GameSettingTutorial::GetScoreDailyTask(int idTask) {
    return hooks.GetScoreDailyTask ? hooks.GetScoreDailyTask(idTask) : 0;
}
void GameSettingTutorial::HoldDailyTaskWrites() {
    if (hooks.HoldDailyTaskWrites) hooks.HoldDailyTaskWrites();
}
void GameSettingTutorial::FlushDailyTaskWrites() {
    if (hooks.FlushDailyTaskWrites) hooks.FlushDailyTaskWrites();
}
void GameSettingTutorial::AddScoreDailyTask(int idTask, int amount) {
    if (hooks.AddScoreDailyTask) hooks.AddScoreDailyTask(idTask, amount);
}
void GameSettingTutorial::OnSetdataDailyTask() { if (hooks.OnSetdataDailyTask) hooks.OnSetdataDailyTask(); }

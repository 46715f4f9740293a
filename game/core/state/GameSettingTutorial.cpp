/*
 * Splits the tutorial calls over three objects supplied by Required: one for the table and the
 * finished records, one that starts a lesson, and one for the daily-task scores. Only the record
 * key is built here.
 */
#include "core/state/GameSettingTutorial.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

std::string GameSettingTutorial::TutorialKey(int world, int level) {
    // The numbers are joined without a separator, so keys stay distinct only while the world has
    // one digit: world 11, level 2 would also give "Tutorial112". Stored records depend on this
    // exact form.
    return "Tutorial" + std::to_string(world) + std::to_string(level);
}
void GameSettingTutorial::LoadJsonTutorials() { Required<GameSettingTutorialStoreOps>::Get().LoadJsonTutorials(); }
void GameSettingTutorial::LoadJsonTutorials(std::string_view tableText) {
    Required<GameSettingTutorialStoreOps>::Get().LoadJsonTutorials(tableText);
}
void GameSettingTutorial::LoadTutorials() { Required<GameSettingTutorialOps>::Get().LoadTutorials(); }
bool GameSettingTutorial::HasTutorial(std::string_view key) {
    return Required<GameSettingTutorialStoreOps>::Get().HasTutorial(key);
}
void GameSettingTutorial::SetTutorial(std::string_view key, int state) {
    Required<GameSettingTutorialStoreOps>::Get().SetTutorial(key, state);
}

int GameSettingTutorial::GetScoreDailyTask(int idTask) {
    return Required<GameSettingDailyTaskOps>::Get().GetScoreDailyTask(idTask);
}
// Pair each hold with a flush, as the held scores reach the store only there.
void GameSettingTutorial::HoldDailyTaskWrites() {
    Required<GameSettingDailyTaskOps>::Get().HoldDailyTaskWrites();
}
void GameSettingTutorial::FlushDailyTaskWrites() {
    Required<GameSettingDailyTaskOps>::Get().FlushDailyTaskWrites();
}
void GameSettingTutorial::AddScoreDailyTask(int idTask, int amount) {
    Required<GameSettingDailyTaskOps>::Get().AddScoreDailyTask(idTask, amount);
}
void GameSettingTutorial::OnSetdataDailyTask() { Required<GameSettingDailyTaskOps>::Get().OnSetdataDailyTask(); }

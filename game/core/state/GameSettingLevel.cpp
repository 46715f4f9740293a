#include "core/state/GameSettingLevel.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

void GameSettingLevel::ResetDataGameplay() { Required<GameSettingLevelOps>::Get().ResetDataGameplay(); }
void GameSettingLevel::ResetGP() { Required<GameSettingLevelOps>::Get().ResetGP(); }
void GameSettingLevel::ResetAddScoreBoost() { Required<GameSettingLevelOps>::Get().ResetAddScoreBoost(); }
void GameSettingLevel::ResetCountUsingBoost() {
    Required<GameSettingLevelOps>::Get().ResetCountUsingBoost();
}
void GameSettingLevel::OnUseBoostLevelscreen() {
    Required<GameSettingLevelOps>::Get().OnUseBoostLevelscreen();
}
void GameSettingLevel::UsingBoostFastService() {
    Required<GameSettingLevelOps>::Get().UsingBoostFastService();
}
void GameSettingLevel::CheckNumUseBoost() { Required<GameSettingLevelOps>::Get().CheckNumUseBoost(); }
void GameSettingLevel::OnPauseGame() { Required<GameSettingLevelOps>::Get().OnPauseGame(); }
void GameSettingLevel::UnPauseGame() { Required<GameSettingLevelOps>::Get().UnPauseGame(); }
void GameSettingLevel::DestroyAllCus() { Required<GameSettingLevelOps>::Get().DestroyAllCus(); }
int GameSettingLevel::CheckLevelRest() { return Required<GameSettingLevelOps>::Get().CheckLevelRest(); }
bool GameSettingLevel::CheckTypeLevel() { return Required<GameSettingLevelOps>::Get().CheckTypeLevel(); }
std::string GameSettingLevel::OnGetGoalDescription(int type) {
    return Required<GameSettingLevelOps>::Get().OnGetGoalDescription(type);
}
int GameSettingLevel::SetCurrentLevelTracking(int level, int stage) {
    return Required<GameSettingLevelOps>::Get().SetCurrentLevelTracking(level, stage);
}
std::string GameSettingLevel::GetLevelTrackingFormat(int level) {
    return Required<GameSettingLevelOps>::Get().GetLevelTrackingFormat(level);
}

#include "core/state/GameSettingLevel.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingLevelHooks& hooks = gameSettingLevelHooks;
}  // namespace

void GameSettingLevel::ResetDataGameplay() { if (hooks.ResetDataGameplay) hooks.ResetDataGameplay(); }
void GameSettingLevel::ResetGP() { if (hooks.ResetGP) hooks.ResetGP(); }
void GameSettingLevel::ResetAddScoreBoost() { if (hooks.ResetAddScoreBoost) hooks.ResetAddScoreBoost(); }
void GameSettingLevel::ResetCountUsingBoost() {
    if (hooks.ResetCountUsingBoost) hooks.ResetCountUsingBoost();
}
void GameSettingLevel::OnUseBoostLevelscreen() {
    if (hooks.OnUseBoostLevelscreen) hooks.OnUseBoostLevelscreen();
}
void GameSettingLevel::UsingBoostFastService() {
    if (hooks.UsingBoostFastService) hooks.UsingBoostFastService();
}
void GameSettingLevel::CheckNumUseBoost() { if (hooks.CheckNumUseBoost) hooks.CheckNumUseBoost(); }
void GameSettingLevel::OnPauseGame() { if (hooks.OnPauseGame) hooks.OnPauseGame(); }
void GameSettingLevel::UnPauseGame() { if (hooks.UnPauseGame) hooks.UnPauseGame(); }
void GameSettingLevel::DestroyAllCus() { if (hooks.DestroyAllCus) hooks.DestroyAllCus(); }
int GameSettingLevel::CheckLevelRest() { return hooks.CheckLevelRest ? hooks.CheckLevelRest() : 0; }
bool GameSettingLevel::CheckTypeLevel() { return hooks.CheckTypeLevel ? hooks.CheckTypeLevel() : false; }
std::string GameSettingLevel::OnGetGoalDescription(int type) {
    return hooks.OnGetGoalDescription ? hooks.OnGetGoalDescription(type) : std::string{};
}
int GameSettingLevel::SetCurrentLevelTracking(int level, int stage) {
    return hooks.SetCurrentLevelTracking ? hooks.SetCurrentLevelTracking(level, stage) : 0;
}
std::string GameSettingLevel::GetLevelTrackingFormat(int level) {
    return hooks.GetLevelTrackingFormat ? hooks.GetLevelTrackingFormat(level) : std::string{};
}

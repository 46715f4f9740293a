#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanHooks.h"

namespace {
GameConstanHooks& hooks = gameConstanHooks;
}  // namespace

std::string GameConstan::getSceneName(int idScene) {
    return hooks.getSceneName ? hooks.getSceneName(idScene) : std::string{};
}
std::string GameConstan::MailSupport() { return hooks.MailSupport ? hooks.MailSupport() : std::string{}; }
void GameConstan::SetMailSupport(std::string_view address) {
    if (hooks.SetMailSupport) hooks.SetMailSupport(address);
}
bool GameConstan::HasInternet() { return hooks.HasInternet ? hooks.HasInternet() : false; }
bool GameConstan::compareString(std::string_view oldVersion, std::string_view newVersion) {
    return hooks.compareString ? hooks.compareString(oldVersion, newVersion) : false;
}
int GameConstan::GetCoin(bool customCoin, int IDMap) {
    return hooks.GetCoin ? hooks.GetCoin(customCoin, IDMap) : 0;
}
int GameConstan::GetGem() { return hooks.GetGem ? hooks.GetGem() : 0; }
int GameConstan::GetHeart() { return hooks.GetHeart ? hooks.GetHeart() : 0; }
void GameConstan::SetHeart(int heart) { if (hooks.SetHeart) hooks.SetHeart(heart); }
void GameConstan::AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                          bool refresh, bool customCoin, int CustomIDMap) {
    if (hooks.AddCoin) hooks.AddCoin(_changeType, _type, _detail, number, refresh, customCoin, CustomIDMap);
}
void GameConstan::AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                         bool refresh) {
    if (hooks.AddGem) hooks.AddGem(_changeType, _type, _detail, number, refresh);
}
void GameConstan::MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) {
    if (hooks.MinusGems) hooks.MinusGems(_changeType, _detail, number, refresh);
}
void GameConstan::AddHeart(int number, bool refresh) { if (hooks.AddHeart) hooks.AddHeart(number, refresh); }
void GameConstan::SetMaxHeart(int Max) { if (hooks.SetMaxHeart) hooks.SetMaxHeart(Max); }
void GameConstan::AddInfinityHeart(int value) { if (hooks.AddInfinityHeart) hooks.AddInfinityHeart(value); }
std::string GameConstan::getMaxLevelPassed() {
    return hooks.getMaxLevelPassed ? hooks.getMaxLevelPassed() : std::string{};
}
int GameConstan::GetNumberNotFire() { return hooks.GetNumberNotFire ? hooks.GetNumberNotFire() : 0; }
int GameConstan::GetNumberDoubleCoin() {
    return hooks.GetNumberDoubleCoin ? hooks.GetNumberDoubleCoin() : 0;
}
int GameConstan::GetNumberFastCook() { return hooks.GetNumberFastCook ? hooks.GetNumberFastCook() : 0; }
int GameConstan::GetLanguage() { return hooks.GetLanguage ? hooks.GetLanguage() : 0; }
#if GRILLMOOR_QA_TOOLS
void GameConstan::SetFullLevel() { if (hooks.SetFullLevel) hooks.SetFullLevel(); }
#endif

#include "core/state/GameSettingDay.h"

#include <utility>

#include "core/state/GameSettingHooks.h"

namespace {
GameSettingDayHooks& hooks = gameSettingDayHooks;
}  // namespace

std::string GameSettingDay::ConvertTimeToString(engine::DateTime time) {
    return hooks.ConvertTimeToString ? hooks.ConvertTimeToString(std::move(time)) : std::string{};
}
bool GameSettingDay::TryParseExactFormat(std::string_view text, engine::DateTime& time) {
    return hooks.TryParseExactFormat ? hooks.TryParseExactFormat(text, time) : false;
}
std::string GameSettingDay::GetExactFormat(double value) {
    return hooks.GetExactFormat ? hooks.GetExactFormat(value) : std::string{};
}
bool GameSettingDay::IsNumber(std::string_view text) {
    return hooks.IsNumber ? hooks.IsNumber(text) : false;
}
void GameSettingDay::CheckCurrentDay() { if (hooks.CheckCurrentDay) hooks.CheckCurrentDay(); }
void GameSettingDay::ResetVariableNewDay() { if (hooks.ResetVariableNewDay) hooks.ResetVariableNewDay(); }
bool GameSettingDay::CheckImmortalHeart() {
    return hooks.CheckImmortalHeart ? hooks.CheckImmortalHeart() : false;
}
int GameSettingDay::CheckActiveGame() { return hooks.CheckActiveGame ? hooks.CheckActiveGame() : 0; }
bool GameSettingDay::CheckTimeEvent() { return hooks.CheckTimeEvent ? hooks.CheckTimeEvent() : false; }
bool GameSettingDay::CheckTimeEventFrom() {
    return hooks.CheckTimeEventFrom ? hooks.CheckTimeEventFrom() : false;
}
bool GameSettingDay::CheckTimeClaimEvent() {
    return hooks.CheckTimeClaimEvent ? hooks.CheckTimeClaimEvent() : false;
}

#include "core/state/GameSettingDay.h"

#include <utility>

#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

std::string GameSettingDay::ConvertTimeToString(engine::DateTime time) {
    return Required<GameSettingDayOps>::Get().ConvertTimeToString(std::move(time));
}
bool GameSettingDay::TryParseExactFormat(std::string_view text, engine::DateTime& time) {
    return Required<GameSettingDayOps>::Get().TryParseExactFormat(text, time);
}
std::string GameSettingDay::GetExactFormat(double value) {
    return Required<GameSettingDayOps>::Get().GetExactFormat(value);
}
bool GameSettingDay::IsNumber(std::string_view text) {
    return Required<GameSettingDayOps>::Get().IsNumber(text);
}
void GameSettingDay::CheckCurrentDay() { Required<GameSettingDayOps>::Get().CheckCurrentDay(); }
void GameSettingDay::ResetVariableNewDay() { Required<GameSettingDayOps>::Get().ResetVariableNewDay(); }
bool GameSettingDay::CheckImmortalHeart() {
    return Required<GameSettingDayOps>::Get().CheckImmortalHeart();
}
int GameSettingDay::CheckActiveGame() { return Required<GameSettingDayOps>::Get().CheckActiveGame(); }
bool GameSettingDay::CheckTimeEvent() { return Required<GameSettingDayOps>::Get().CheckTimeEvent(); }
bool GameSettingDay::CheckTimeEventFrom() {
    return Required<GameSettingDayOps>::Get().CheckTimeEventFrom();
}
bool GameSettingDay::CheckTimeClaimEvent() {
    return Required<GameSettingDayOps>::Get().CheckTimeClaimEvent();
}

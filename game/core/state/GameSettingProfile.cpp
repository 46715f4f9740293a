#include "core/state/GameSettingProfile.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingProfileHooks& hooks = gameSettingProfileHooks;
}  // namespace

void GameSettingProfile::SendNewProfile() { if (hooks.SendNewProfile) hooks.SendNewProfile(); }
void GameSettingProfile::SendProfile(const ChangeProfileParam& profile) {
    if (hooks.SendProfile) hooks.SendProfile(profile);
}
std::string GameSettingProfile::ConvertNewProfileTojson(const ChangeProfileParam& profile) {
    return hooks.ConvertNewProfileTojson ? hooks.ConvertNewProfileTojson(profile) : std::string{};
}
void GameSettingProfile::SaveOneSignalUserID(std::string_view id) {
    if (hooks.SaveOneSignalUserID) hooks.SaveOneSignalUserID(id);
}
void GameSettingProfile::SaveOneSignalUserToken(std::string_view token) {
    if (hooks.SaveOneSignalUserToken) hooks.SaveOneSignalUserToken(token);
}
std::string GameSettingProfile::GetOneSignalUserID() {
    return hooks.GetOneSignalUserID ? hooks.GetOneSignalUserID() : std::string{};
}
void GameSettingProfile::showLocalNotification(const std::string& message, float delay, int day) {
    if (hooks.showLocalNotification) hooks.showLocalNotification(message, delay, day);
}
void GameSettingProfile::OnLogEvent(const std::string& name, int value) {
    if (hooks.OnLogEvent) hooks.OnLogEvent(name, value);
}
std::string GameSettingProfile::getIAPPriceText(const std::string& key) {
    return hooks.getIAPPriceText ? hooks.getIAPPriceText(key) : std::string{};
}
float GameSettingProfile::getIAPPriceInt(const std::string& key) {
    return hooks.getIAPPriceInt ? hooks.getIAPPriceInt(key) : 0.f;
}
void GameSettingProfile::setIAPPriceText(engine::Text* label, const std::string& key, const std::string& defaultText) {
    if (hooks.setIAPPriceText) hooks.setIAPPriceText(label, key, defaultText);
}
void GameSettingProfile::showNoInternetPopup() { if (hooks.showNoInternetPopup) hooks.showNoInternetPopup(); }
void GameSettingProfile::UsingTestButton(int level) {
    if (hooks.UsingTestButton) hooks.UsingTestButton(level);
}

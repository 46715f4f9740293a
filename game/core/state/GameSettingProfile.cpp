#include "core/state/GameSettingProfile.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

void GameSettingProfile::SendNewProfile() { Required<GameSettingProfileOps>::Get().SendNewProfile(); }
void GameSettingProfile::SendProfile(const ChangeProfileParam& profile) {
    Required<GameSettingProfileOps>::Get().SendProfile(profile);
}
std::string GameSettingProfile::ConvertNewProfileTojson(const ChangeProfileParam& profile) {
    return Required<GameSettingProfileOps>::Get().ConvertNewProfileTojson(profile);
}
void GameSettingProfile::SaveOneSignalUserID(std::string_view id) {
    Required<GameSettingProfileOps>::Get().SaveOneSignalUserID(id);
}
void GameSettingProfile::SaveOneSignalUserToken(std::string_view token) {
    Required<GameSettingProfileOps>::Get().SaveOneSignalUserToken(token);
}
std::string GameSettingProfile::GetOneSignalUserID() {
    return Required<GameSettingProfileOps>::Get().GetOneSignalUserID();
}
void GameSettingProfile::showLocalNotification(const std::string& message, float delay, int day) {
    Required<GameSettingProfileOps>::Get().showLocalNotification(message, delay, day);
}
void GameSettingProfile::OnLogEvent(const std::string& name, int value) {
    Required<GameSettingProfileOps>::Get().OnLogEvent(name, value);
}
std::string GameSettingProfile::getIAPPriceText(const std::string& key) {
    return Required<GameSettingProfileOps>::Get().getIAPPriceText(key);
}
float GameSettingProfile::getIAPPriceInt(const std::string& key) {
    return Required<GameSettingProfileOps>::Get().getIAPPriceInt(key);
}
void GameSettingProfile::setIAPPriceText(engine::Text* label, const std::string& key, const std::string& defaultText) {
    Required<GameSettingProfileOps>::Get().setIAPPriceText(label, key, defaultText);
}
void GameSettingProfile::showNoInternetPopup() { Required<GameSettingProfileOps>::Get().showNoInternetPopup(); }
void GameSettingProfile::UsingTestButton(int level) {
    Required<GameSettingProfileOps>::Get().UsingTestButton(level);
}

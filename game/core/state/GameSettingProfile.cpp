/*
 * Passes the profile, push id, app event, connection popup and test calls to the
 * GameSettingProfileOps object that Required supplies, fetching it anew on each call. The JSON
 * text, the local notification and the price lookups are worked out here instead. Prices come from
 * two separate maps of the game state, one of texts and one of numbers, so a key can be present in
 * one and absent from the other.
 */
#include "core/state/GameSettingProfile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/Text.h"

void GameSettingProfile::SendNewProfile() { Required<GameSettingProfileOps>::Get().SendNewProfile(); }
void GameSettingProfile::SendProfile(const ChangeProfileParam& profile) {
    Required<GameSettingProfileOps>::Get().SendProfile(profile);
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
void GameSettingProfile::OnLogEvent(const std::string& name, int value) {
    Required<GameSettingProfileOps>::Get().OnLogEvent(name, value);
}
void GameSettingProfile::showNoInternetPopup() { Required<GameSettingProfileOps>::Get().showNoInternetPopup(); }
void GameSettingProfile::UsingTestButton(int level) {
    Required<GameSettingProfileOps>::Get().UsingTestButton(level);
}

std::string GameSettingProfile::ConvertNewProfileTojson(const ChangeProfileParam& profile) {
    try {
        // ordered_json keeps the keys in the order they are added; the plain json type would sort
        // them and put avatar_frame first.
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["avatar_id"] = profile.avatar_id;
        json["avatar_url"] = profile.avatar_url;
        json["fullname"] = profile.fullname;
        json["avatar_frame"] = profile.avatar_frame;
        // dump throws on a string that is not valid UTF-8, such as a name cut in the middle of a
        // character, and the catch below turns that into an empty result.
        return json.dump();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("GameSetting: ConvertNewProfileTojson: ") + e.what());
        return "";
    }
}

void GameSettingProfile::showLocalNotification(const std::string& message, float delay, int day) {
    (void)day;
    engine::LocalNotification notification;
    // The id is drawn at random and not kept, so later code has no id from here with which to
    // cancel or replace this notification.
    notification.id = engine::Random::Range(0, 2147483647);
    notification.delaySeconds = delay;
    notification.title = "Grillmoor";
    notification.text = message;
    notification.sound = true;
    notification.vibrate = true;
    notification.lights = true;
    notification.smallIcon = "icon_heart";
    notification.smallIconColor = engine::Color{0.f, 0.5f, 0.f, 1.f};
    notification.largeIcon = "app_icon";
    engine::LocalNotifications::Schedule(notification);
}

std::string GameSettingProfile::getIAPPriceText(const std::string& key) {
    // find leaves the map as it is, where operator[] would insert an empty price for each unknown
    // key.
    const auto it = GameSetting::localPriceDictionary.find(key);
    return it == GameSetting::localPriceDictionary.end() ? std::string() : it->second;
}

float GameSettingProfile::getIAPPriceInt(const std::string& key) {
    const auto it = GameSetting::_priceDictionary.find(key);
    // An unknown key gives 0, which a caller cannot tell from a stored price of 0.
    return it == GameSetting::_priceDictionary.end() ? 0.f : it->second;
}

void GameSettingProfile::setIAPPriceText(engine::Text* label, const std::string& key,
                                               const std::string& defaultText) {
    if (!label) return;
    const auto it = GameSetting::localPriceDictionary.find(key);
    // The default stands in only for a missing key; a price stored as an empty text is shown
    // empty.
    label->SetText(it == GameSetting::localPriceDictionary.end() ? defaultText : it->second);
}

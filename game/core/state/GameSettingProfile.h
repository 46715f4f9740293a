#pragma once
// Profile sending, push ids, local notifications, app events, price labels and the QA unlock.
#include <string>
#include <string_view>

#include "core/rows/ChangeProfileParam.h"

namespace engine {
class Text;
}

struct GameSettingProfile {
    // A fresh profile with avatar 1, the player's name and the avatar address and frame the
    // profile list holds for the player (none and 1 when it holds none); nothing without a list.
    static void SendNewProfile();
    // On the server's "0" the profile list keeps only this profile, under the player's id.
    static void SendProfile(const ChangeProfileParam& profile);
    // {"avatar_id", "avatar_url", "fullname", "avatar_frame"} in that order; empty (logged) when a
    // text cannot be written as JSON.
    static std::string ConvertNewProfileTojson(const ChangeProfileParam& profile);

    static void SaveOneSignalUserID(std::string_view id);
    static void SaveOneSignalUserToken(std::string_view token);
    static std::string GetOneSignalUserID();
    // `day` is carried for the callers' sake.
    static void showLocalNotification(const std::string& message, float delay, int day);
    // Only once the social network is initialised.
    static void OnLogEvent(const std::string& name, int value);

    static std::string getIAPPriceText(const std::string& key);
    static float getIAPPriceInt(const std::string& key);
    static void setIAPPriceText(engine::Text* label, const std::string& key, const std::string& defaultText);

    static void showNoInternetPopup();
    // QA: opens features up to `level` after an unlock-all; does nothing in a build without the QA tools.
    static void UsingTestButton(int level);
};

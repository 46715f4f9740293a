#pragma once
// What the profile and sign-in replies change on the settings screen; ui installs the
// implementation. Without an open settings screen the calls change nothing on screen.
#include <string>

struct SettingsScreen {
    virtual ~SettingsScreen() = default;
    virtual void ShowAvatar(int avatarId) = 0;
    // The player's name as the server now has it.
    virtual void ShowName(const std::string& name) = 0;
    // The next opening of the settings screen reloads the avatar.
    virtual void ReloadAvatarOnOpen() = 0;
    virtual void HideLikeButton() = 0;
};

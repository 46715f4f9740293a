#pragma once
// The social profile the server's account takes on login; the social side installs it at start-up.
#include <string>

struct SocialProfile {
    virtual ~SocialProfile() = default;
    virtual void ChangeProfile(int idAvatar, const std::string& fullname, const std::string& avatarUrl) = 0;
};

#pragma once
// The player's social-network profile and team choices. Device-only: nothing of it is recorded for
// sync. The access token is sealed in the platform's credential store and never kept in the
// preference entry; a token left there in plain text by an older build is still read, and the next
// write seals it and removes the plain copy.
#include <string>
#include <string_view>

#include "data/store/DataManagerBase.h"

class DataSocial : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "social"; }

    std::string fbId() { return GetString("fbId", ""); }
    void SetfbId(std::string_view value) { SetString("fbId", value); }
    std::string fbName() { return GetString("fbName", ""); }
    void SetfbName(std::string_view value) { SetString("fbName", value); }
    std::string avatarUrl() { return GetString("avatarUrl", ""); }
    void SetavatarUrl(std::string_view value) { SetString("avatarUrl", value); }
    std::string fbAvatarUrl() { return avatarUrl(); }
    void SetfbAvatarUrl(std::string_view value) { SetavatarUrl(value); }
    std::string teamName() { return GetString("teamName", ""); }
    void SetteamName(std::string_view value) { SetString("teamName", value); }
    int avatarId() { return GetInt("avatarId", 0); }
    void SetavatarId(int value) { SetInt("avatarId", value); }
    int avatarTeamId() { return GetInt("avatarTeamId", 0); }
    void SetavatarTeamId(int value) { SetInt("avatarTeamId", value); }
    int changeProfile() { return GetInt("changeProfile", 0); }
    void SetchangeProfile(int value) { SetInt("changeProfile", value); }

    // The plain token for the login code; empty when there is none.
    std::string fbToken();
    // An empty token removes it.
    void SetfbToken(std::string_view token);
    // Logout: the token leaves the credential store and any plain-text leftover.
    void ClearToken();

    static constexpr const char* TokenCredential = "social.fbToken";
};

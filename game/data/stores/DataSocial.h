#pragma once
// The social-network profile of the player. Device-only: its integer and text maps are never
// recorded for sync. The access token is kept in the credential store, never in the preference
// entry; a token left there in plain text by an older build is still read and moved on next write.
#include <string>

#include "data/store/DataManagerBase.h"

class DataSocial : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "social"; }

    std::string fbId() { return GetString("fbId", ""); }
    void SetfbId(std::string_view value) { SetString("fbId", value); }

    std::string fbToken();
    void SetfbToken(std::string_view token);
    // Logout: the token is removed from the credential store and from any plain-text leftover.
    void ClearToken();

    static constexpr const char* TokenCredential = "social.fbToken";
};

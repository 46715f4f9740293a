#pragma once
// The player's account and device identity, kept in plain preference entries outside the player
// stores (never recorded for sync), and the two JSON texts sent with a login.
#include <string>
#include <string_view>

enum class LOGIN_TYPE { DEVICE = 0, FACEBOOK = 1, GOOGLE = 2 };

struct DataLoginUtils {
    static int SyncUserId();
    // Also hands the id to analytics as the player's id.
    static void SetSyncUserId(int value);
    static int SyncTeamId();
    static void SetSyncTeamId(int value);
    static std::string SyncUserName();
    static void SetSyncUserName(std::string_view value);
    static std::string SyncFullName();
    static void SetSyncFullName(std::string_view value);
    // "Chef" and the account id: the name a player goes by until they choose one.
    static std::string DefaultFullName(int userId);
    // The full name, or the default one while none is set: what the player's own rows show.
    static std::string ShownFullName();
    static std::string SyncDeviceId();
    static void SetSyncDeviceId(std::string_view value);
    static std::string FBFriendData();
    static void SetFBFriendData(std::string_view value);
    static int FetchFBFriendData();
    static void SetFetchFBFriendData(int value);
    static std::string SyncFacebookId();
    static void SetSyncFacebookId(std::string_view value);
    static std::string SyncFacebookName();
    static void SetSyncFacebookName(std::string_view value);
    // The current local time as text until a push has stored the server's time; never written here.
    static std::string SyncLastTime();
    static void SetSyncLastTime(std::string_view value);
    // "United States" when absent or empty.
    static std::string PlayerCountry();
    static void SetPlayerCountry(std::string_view value);
    static std::string PlayerCountryCode();
    static void SetPlayerCountryCode(std::string_view value);
    static std::string PlayerCity();
    static void SetPlayerCity(std::string_view value);
    static std::string PlayerTimeZone();
    static void SetPlayerTimeZone(std::string_view value);
    static std::string PlayerTimeOffset();
    static void SetPlayerTimeOffset(std::string_view value);
    static std::string ReferralCode();
    static void SetReferralCode(std::string_view value);
    static int SyncLoginType();  // -1 before the first login, else a LOGIN_TYPE
    static void SetSyncLoginType(int value);
    static int SyncForceLastDeviceId();
    static void SetSyncForceLastDeviceId(int value);
    static int SyncAllDatas();
    static void SetSyncAllDatas(int value);

    static std::string GetDeviceID();
    static void CreateNewDeviceID();
    // The social id when logged in through the social network, else the device id.
    static std::string GetUserName();
    static std::string GetOneSignalToken();
    static std::string GetOneSignalUserId();
    static std::string ClientDataToJson();
    static std::string BasicDataToJson();

    // Logout: the login entries return to "nobody" and the social access token is dropped.
    static void ClearLoginEntries();
};

namespace DataKey {
struct DataLoginKey {
    static constexpr const char* SyncUserId = "SyncUserId";
    static constexpr const char* SyncTeamId = "SyncTeamId";
    static constexpr const char* SyncUserName = "SyncUserName";
    static constexpr const char* SyncFullName = "SyncFullName";
    static constexpr const char* SyncDeviceId = "SyncDeviceId";
    static constexpr const char* SyncFacebookId = "SyncFacebookId";
    static constexpr const char* SyncFacebookName = "SyncFacebookName";
    static constexpr const char* SyncLastTime = "SyncLastTime";
    static constexpr const char* SyncLoginType = "SyncLoginType";
    static constexpr const char* SyncForceLastDeviceId = "SyncForceLastDeviceId";
    static constexpr const char* SyncAllDatas = "SyncAllDatas";
};
}  // namespace DataKey

#pragma once
// The social-network account: `SocialPlatformManager`, a persistent manager of the start-up scene,
// owns the one `FacebookManager`, which wraps every call the game makes to the social network (start,
// sign-in, profile, the paged friends list, app requests and invitations). `SocialNetwork` keeps the
// app events the game reports there.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SingletonPersistent.h"
#include "engine/services/SocialPlatform.h"

using SocialNetworkAppEvent = engine::SocialPlatform::AppEvent;

struct SocialNetwork {
    // Set once the social network's library has started.
    static inline bool isInitialized = false;
    static void LogAppEvent(const std::string& name, float valueToSum, std::map<std::string, std::string> parameters);
    static const std::vector<SocialNetworkAppEvent>& appEvents();
};

struct FBFriendData {
    std::string id;
    std::string name;
};

struct FBUserInfo {
    std::string m_FBID;
    std::string m_FBName;
    FBUserInfo Clone() const { return *this; }
    void CopyValue(const FBUserInfo& other) { *this = other; }
    // Empty without an id.
    std::string getAvatarURL(int size) const;
};

// How a sign-in with the social network ended.
enum class SocialSignIn { Success, Refused, Failed };

class FacebookManager {
public:
    using Dictionary = nlohmann::json;
    static inline const std::vector<std::string> LOGIN_PERMISSION = { "public_profile", "user_friends" };
    // A fetch stops once this many friends are held.
    static constexpr size_t MaxFriends = 500;

    std::vector<FBFriendData> fbFriendDatas;

    void Init();
    bool IsLoggedIn() const;
    void OnSignIn(std::function<void(const engine::SocialLoginResult&)> callBack);
    void OnSignOut();
    void OnGetFBInfo(std::function<void(const Dictionary& result, const std::string& error)> callBack);
    void OnGetFBFriend(const std::string& nextPage, std::function<void(const Dictionary& result)> callBack);
    // Fetches page after page into fbFriendDatas; onFinish runs once when the fetch is over.
    void GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish);
    void ClearFriendDatas();
    int GetFBFriendCount() const;
    // The ids of fbFriendDatas as a JSON array; the empty text when there are none.
    std::string FBFriendListToJson() const;
    std::string GetSavePath() const;
    void GetAppRequestsData(std::function<void(const engine::SocialGraphResult&)> callBack);
    void Invite();
    void LoginThenInvite();

    // The social network's square picture of `id`, 256 by 256.
    static std::string PictureUrl(const std::string& id);
    // Settings key of the host of the social network's picture addresses.
    static constexpr const char* PictureHostSetting = "social_picture_host";
    static constexpr const char* InviteMessageSetting = "social_invite_message";

private:
    void GetInvitableFriend(const engine::SocialLoginResult& result);
    void GetInvitableFriendsCallback(const engine::SocialGraphResult& result);
};

class SocialPlatformManager : public SingletonPersistent<SocialPlatformManager> {
public:
    std::unique_ptr<FacebookManager> facebookManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnLogOutEvent();

    // The social side of the server's social login: signs in, reads the profile and, when both went
    // through, pays the login popup's first-link reward, stores the account and refetches the friends;
    // `done` hears how it ended. A refused or failed sign-in stores nothing.
    static void SignIn(std::function<void(SocialSignIn)> done);
    // Signs in (unless a signed-in account is stored already) and then logs in to the game server by
    // that account, through the server manager when there is one.
    static void LoginByFacebook();
    static FacebookManager* Facebook();
};

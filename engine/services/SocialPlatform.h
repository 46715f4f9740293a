#pragma once
// Stand-in for the social-network service: an account with a profile and friends that tests set,
// answering logins, graph requests and app requests on the next frame, as the real service answers
// on the main thread. It records what it was asked, and can be told to refuse (the player cancels)
// or fail logins and to fail graph requests. The access token lives only in memory here and is
// signed as the network signs its tokens, so that the game server can check it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty when the login went through
    std::string rawResult;
};

struct SocialGraphResult {
    nlohmann::json dictionary;  // null when the answer has none
    std::string rawResult;
    std::string error;
};

struct SocialFriend {
    std::string id;
    std::string name;
};

// An app request waiting in the player's inbox of the social network.
struct SocialAppRequest {
    std::string id;
    std::string fromId, fromName;
    std::string data;  // the sender's data text, as sent
};

// An app request the player sent through the dialog.
struct SocialSentRequest {
    std::string message, title, data;
    std::vector<std::string> to;
};

enum class SocialLoginBehaviour { Accept, Refuse, Fail };

struct SocialPlatform {
    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static bool IsLoggedIn();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialLoginResult&)> done);
    static void LogOut();
    static void GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> done);
    static void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& title,
                           std::function<void(const SocialLoginResult&)> done);
    // The app request dialog with a data text; the answer's dictionary holds "to", the ids the
    // request went to separated by commas, or the answer has an error text.
    static void AppRequestWithData(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                                   const std::string& title, std::function<void(const SocialGraphResult&)> done);
    // A graph DELETE; deleting an app request of the inbox answers {"success": true}.
    static void GraphDelete(const std::string& path, std::function<void(const SocialGraphResult&)> done);
    // An HS256 web token {"sub": the account id, "iat", "exp"} signed with the key of the setting
    // `TokenKeySetting` (a preference; the game server is given the same key), valid for
    // `TokenLifetimeSeconds` of real time; empty while logged out.
    static std::string AccessToken();
    static constexpr const char* TokenKeySetting = "SocialStandInKey";
    static constexpr const char* DefaultTokenKey = "grillmoor-social-stand-in-key";
    static constexpr long long TokenLifetimeSeconds = 60LL * 24 * 3600;
    static void LogAppEvent(const std::string& name, float valueToSum, const std::map<std::string, std::string>& parameters);
    // A purchase value for the network's revenue reports; `currency` is an ISO code, empty when unknown.
    static void LogPurchase(float amount, const std::string& currency);

    // ---- the account and the service's behaviour, for tests; an engine reset restores all of it ----
    static void SetAccount(const std::string& id, const std::string& name);
    static void SetFriends(std::vector<SocialFriend> friends, int pageSize);
    static void SetLoginBehaviour(SocialLoginBehaviour behaviour);
    static void SetGraphFailing(bool failing);
    static void SetInbox(std::vector<SocialAppRequest> requests);
    static const std::vector<SocialAppRequest>& inbox();
    // The dialog reports at most this many recipients (the player unticks the others); -1 for all.
    static void SetDialogRecipientLimit(int limit);
    static const std::vector<SocialSentRequest>& sentRequests();
    static const std::vector<std::string>& deleteRequests();
    // The login that an earlier run of the app left behind.
    static void SetLoggedIn(bool loggedIn);

    struct AppEvent {
        std::string name;
        float valueToSum = 0.f;
        std::map<std::string, std::string> parameters;
    };
    static int initializations();
    static bool appActivated();
    static bool autoLogAppEvents();
    static const std::vector<std::vector<std::string>>& loginRequests();
    static const std::vector<std::string>& graphRequests();
    static int appRequestsSent();
    static const std::vector<AppEvent>& appEvents();
    struct Purchase {
        float amount = 0.f;
        std::string currency;
    };
    static const std::vector<Purchase>& purchases();
};

}  // namespace engine

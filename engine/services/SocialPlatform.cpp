/*
 * Plays a social network from one shared State: an account, its friends, an inbox of requests and
 * the switches that make calls fail. Calls that take a callback note the request at once and post
 * the answer to the main thread, so the caller never hears back from inside its own call. Most
 * answers depend on the state at the moment they run, above all on loggedIn, which a login, LogOut
 * or SetLoggedIn changes. Answer builds the replies to graph reads, and AccessToken signs a token
 * for the current account and keeps it until it nears its end. The remaining methods set up the
 * network for a test or show what was recorded.
 */
#include "engine/services/SocialPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/ServiceState.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    int initializations = 0;
    bool activated = false;
    bool autoLog = true;
    bool loggedIn = false;
    std::string accountId = "10001", accountName = "Social Cook";
    std::vector<SocialFriend> friends;
    int pageSize = 25;
    SocialLoginBehaviour login = SocialLoginBehaviour::Accept;
    bool graphFailing = false;
    std::vector<std::vector<std::string>> loginRequests;
    std::vector<std::string> graphRequests;
    int appRequests = 0;
    std::vector<SocialAppRequest> inbox;
    // A negative limit means no limit; 0 is a real limit that lets no recipient through.
    int dialogLimit = -1;
    std::vector<SocialSentRequest> sent;
    std::vector<std::string> deletes;
    std::vector<SocialPlatform::AppEvent> appEvents;
    std::vector<SocialPlatform::Purchase> purchases;
    // The last token issued, with the account it names and its end in Unix seconds. LogOut leaves
    // all three, so logging in again to the same account can return the same token.
    std::string token, tokenAccount;
    long long tokenExpires = 0;
};

State& S() { return ServiceState<State>(); }

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Turns each three bytes into four digits of six bits. A short last group gets no padding: one
// byte left over gives two digits and two bytes give three, so a 32-byte digest becomes 40 + 3 =
// 43 digits.
std::string Base64Url(const unsigned char* data, size_t size) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    for (size_t i = 0; i < size; i += 3) {
        const unsigned v = (unsigned(data[i]) << 16) | (i + 1 < size ? unsigned(data[i + 1]) << 8 : 0u) |
                           (i + 2 < size ? unsigned(data[i + 2]) : 0u);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        if (i + 1 < size) out += digits[(v >> 6) & 63];
        if (i + 2 < size) out += digits[v & 63];
    }
    return out;
}

std::string Base64Url(const std::string& text) {
    return Base64Url(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// Wall-clock time rather than engine time, because the token's `iat` and `exp` are seconds since
// the Unix epoch.
long long UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A token as the network's servers issue it: an HS256 web token naming the account, signed with the
// key the game server shares. Empty when no digest is to be had.
std::string Issue(const std::string& accountId, long long issued, long long expires) {
    // Read anew for each token, so a changed setting applies from the next one issued; a token
    // already cached keeps its old signature.
    const std::string key = Prefs::GetString(SocialPlatform::TokenKeySetting, SocialPlatform::DefaultTokenKey);
    const std::string header = Base64Url(nlohmann::json{{"alg", "HS256"}, {"typ", "JWT"}}.dump());
    const std::string payload = Base64Url(nlohmann::json{{"sub", accountId}, {"iat", issued}, {"exp", expires}}.dump());
    // The signature covers the encoded text including the dot, not the raw JSON, so a verifier
    // must hash these two parts exactly as received.
    const std::string signedPart = header + "." + payload;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(signedPart.data()),
              signedPart.size(), mac, &size)) {
        Log::Error("SocialPlatform: no access token could be signed (no digest available)");
        return {};
    }
    return signedPart + "." + Base64Url(mac, size);
}

// The cursor is the index of the next friend to send. With 60 friends and a page size of 25 the
// pages end at cursors "25", "50" and "60". The last page carries a cursor too, and asking with
// "60" gives an empty page, which is how a caller sees the end.
nlohmann::json FriendsPage(const std::string& after) {
    size_t start = 0;
    if (!after.empty()) {
        try {
            start = static_cast<size_t>(std::max(0, std::stoi(after)));
        } catch (const std::exception&) {
            // A cursor that is no number, or too large for an int, gives an empty page instead of
            // starting over, so a paging loop still ends.
            start = S().friends.size();
        }
    }
    nlohmann::json data = nlohmann::json::array();
    // At least one friend per page, whatever page size was set; otherwise the cursor would never
    // advance. A start past the end leaves the loop nothing to do.
    const size_t end = std::min(S().friends.size(), start + static_cast<size_t>(std::max(1, S().pageSize)));
    for (size_t i = start; i < end; ++i) data.push_back({ { "id", S().friends[i].id }, { "name", S().friends[i].name } });
    return { { "data", data }, { "paging", { { "cursors", { { "after", std::to_string(end) } } } } } };
}

SocialGraphResult Answer(const std::string& path) {
    SocialGraphResult result;
    // The order decides which error is seen: a failing graph hides a missing login, and both hide
    // an unknown path.
    if (S().graphFailing) {
        result.error = "The request failed";
        return result;
    }
    if (!S().loggedIn) {
        result.error = "An active access token must be used";
        return result;
    }
    if (StartsWith(path, "me?fields=")) {
        result.dictionary = { { "id", S().accountId }, { "name", S().accountName },
                              { "picture", { { "data", { { "height", 256 }, { "url", "" } } } } } };
    } else if (StartsWith(path, "me/friends?")) {
        const auto at = path.find("after=");
        // Everything after "after=" is passed on, further parameters included; the number is read
        // from its leading digits, so "25&limit=5" starts at 25.
        result.dictionary = FriendsPage(at == std::string::npos ? "" : path.substr(at + 6));
    } else if (path == "/me/invitable_friends") {
        result.dictionary = FriendsPage("");
    } else if (StartsWith(path, "/me/apprequests")) {
        const auto at = path.find("limit=");
        size_t limit = S().inbox.size();
        // Clamped to the inbox from both sides: limit=50 with three requests returns three, while
        // a negative or non-numeric limit returns none. Without a limit the whole inbox is sent.
        if (at != std::string::npos) limit = std::min(limit, static_cast<size_t>(std::max(0, std::atoi(path.c_str() + at + 6))));
        nlohmann::json data = nlohmann::json::array();
        for (size_t i = 0; i < limit; ++i) {
            const SocialAppRequest& r = S().inbox[i];
            data.push_back({ { "id", r.id }, { "from", { { "id", r.fromId }, { "name", r.fromName } } }, { "data", r.data } });
        }
        result.dictionary = { { "data", data } };
    } else {
        result.error = "Unknown path " + path;
        return result;
    }
    result.rawResult = result.dictionary.dump();
    return result;
}

}  // namespace

void SocialPlatform::Init(std::function<void()> onInitComplete) {
    ++S().initializations;
    MainThread::Post([onInitComplete = std::move(onInitComplete)] {
        // Set before the callback runs, so IsInitialized is already true inside it.
        S().initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

bool SocialPlatform::IsInitialized() { return S().initialized; }
void SocialPlatform::ActivateApp() { S().activated = true; }
void SocialPlatform::SetAutoLogAppEventsEnabled(bool enabled) { S().autoLog = enabled; }
bool SocialPlatform::IsLoggedIn() { return S().loggedIn; }

void SocialPlatform::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const SocialLoginResult&)> done) {
    S().loginRequests.push_back(permissions);
    // Taken at the call, so a later SetLoginBehaviour affects only later logins. A refused or
    // failed login leaves loggedIn as it was; it does not log out an account already in.
    const SocialLoginBehaviour behaviour = S().login;
    MainThread::Post([behaviour, done = std::move(done)] {
        SocialLoginResult result;
        if (behaviour == SocialLoginBehaviour::Refuse) result.cancelled = true;
        else if (behaviour == SocialLoginBehaviour::Fail) result.error = "The login failed";
        else S().loggedIn = true;
        result.rawResult = nlohmann::json{ { "cancelled", result.cancelled }, { "error", result.error } }.dump();
        if (done) done(result);
    });
}

void SocialPlatform::LogOut() { S().loggedIn = false; }

void SocialPlatform::GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> done) {
    S().graphRequests.push_back(path);
    MainThread::Post([path, done = std::move(done)] {
        SocialGraphResult result = Answer(path);
        if (done) done(result);
    });
}

void SocialPlatform::AppRequest(const std::string& /*message*/, const std::vector<std::string>& /*to*/,
                                const std::string& /*title*/, std::function<void(const SocialLoginResult&)> done) {
    // Counted at the call, even when the answer turns out to be "Not logged in".
    ++S().appRequests;
    MainThread::Post([done = std::move(done)] {
        SocialLoginResult result;
        if (!S().loggedIn) result.error = "Not logged in";
        if (done) done(result);
    });
}

void SocialPlatform::AppRequestWithData(const std::string& message, const std::vector<std::string>& to,
                                        const std::string& data, const std::string& title,
                                        std::function<void(const SocialGraphResult&)> done) {
    ++S().appRequests;
    MainThread::Post([message, to, data, title, done = std::move(done)] {
        SocialGraphResult result;
        if (!S().loggedIn) result.error = "Not logged in";
        else if (to.empty()) result.error = "No recipients";
        else {
            std::vector<std::string> reached = to;
            // Keeps the first recipients and drops the rest: five recipients under a limit of 2
            // reach the first two. Both the record in `sent` and the answer's "to" list hold only
            // those reached.
            if (S().dialogLimit >= 0 && reached.size() > static_cast<size_t>(S().dialogLimit)) reached.resize(S().dialogLimit);
            S().sent.push_back({ message, title, data, reached });
            std::string joined;
            for (const std::string& id : reached) joined += (joined.empty() ? "" : ",") + id;
            // The request is already in `sent` here, so the first one gets the id 1001. Failed
            // requests are not recorded and use up no id.
            result.dictionary = { { "request", std::to_string(1000 + S().sent.size()) }, { "to", joined } };
            result.rawResult = result.dictionary.dump();
        }
        if (done) done(result);
    });
}

void SocialPlatform::GraphDelete(const std::string& path, std::function<void(const SocialGraphResult&)> done) {
    S().deletes.push_back(path);
    MainThread::Post([path, done = std::move(done)] {
        SocialGraphResult result;
        // The path is the request's id with or without a leading slash, compared whole with the
        // ids in the inbox.
        const std::string id = StartsWith(path, "/") ? path.substr(1) : path;
        auto& inbox = S().inbox;
        const auto it = std::find_if(inbox.begin(), inbox.end(), [&](const SocialAppRequest& r) { return r.id == id; });
        if (S().graphFailing) result.error = "The request failed";
        else if (!S().loggedIn) result.error = "An active access token must be used";
        else if (it == inbox.end()) result.error = "Unsupported delete request";
        else {
            inbox.erase(it);
            result.dictionary = { { "success", true } };
            result.rawResult = result.dictionary.dump();
        }
        if (done) done(result);
    });
}

std::string SocialPlatform::AccessToken() {
    State& s = S();
    if (!s.loggedIn) return {};
    const long long now = UnixNow();
    // A token close to its end is renewed, as the network's SDK does.
    if (s.token.empty() || s.tokenAccount != s.accountId || s.tokenExpires - now < 3600) {
        s.token = Issue(s.accountId, now, now + TokenLifetimeSeconds);
        s.tokenAccount = s.accountId;
        s.tokenExpires = now + TokenLifetimeSeconds;
    }
    return s.token;
}

void SocialPlatform::LogAppEvent(const std::string& name, float valueToSum, const std::map<std::string, std::string>& parameters) {
    // Recorded whether or not the app was activated or automatic logging is on; those switches are
    // only kept for reading back.
    S().appEvents.push_back({ name, valueToSum, parameters });
}

void SocialPlatform::LogPurchase(float amount, const std::string& currency) {
    S().purchases.push_back({ amount, currency });
}

// Leaves the login as it is. A new id makes the next AccessToken call issue a new token, while a
// new name alone does not.
void SocialPlatform::SetAccount(const std::string& id, const std::string& name) {
    S().accountId = id;
    S().accountName = name;
}

void SocialPlatform::SetFriends(std::vector<SocialFriend> friends, int pageSize) {
    S().friends = std::move(friends);
    S().pageSize = pageSize;
}

void SocialPlatform::SetLoginBehaviour(SocialLoginBehaviour behaviour) { S().login = behaviour; }
void SocialPlatform::SetGraphFailing(bool failing) { S().graphFailing = failing; }
void SocialPlatform::SetInbox(std::vector<SocialAppRequest> requests) { S().inbox = std::move(requests); }
// Shows what is left after successful GraphDelete calls. Like the other lists returned by
// reference, it is the live one: later calls and an engine reset change it, so copy it to compare
// before and after.
const std::vector<SocialAppRequest>& SocialPlatform::inbox() { return S().inbox; }
void SocialPlatform::SetDialogRecipientLimit(int limit) { S().dialogLimit = limit; }
const std::vector<SocialSentRequest>& SocialPlatform::sentRequests() { return S().sent; }
const std::vector<std::string>& SocialPlatform::deleteRequests() { return S().deletes; }
// Takes effect at once, without a callback or an entry in loginRequests.
void SocialPlatform::SetLoggedIn(bool loggedIn) { S().loggedIn = loggedIn; }
int SocialPlatform::initializations() { return S().initializations; }
bool SocialPlatform::appActivated() { return S().activated; }
bool SocialPlatform::autoLogAppEvents() { return S().autoLog; }
const std::vector<std::vector<std::string>>& SocialPlatform::loginRequests() { return S().loginRequests; }
const std::vector<std::string>& SocialPlatform::graphRequests() { return S().graphRequests; }
int SocialPlatform::appRequestsSent() { return S().appRequests; }
const std::vector<SocialPlatform::AppEvent>& SocialPlatform::appEvents() { return S().appEvents; }
const std::vector<SocialPlatform::Purchase>& SocialPlatform::purchases() { return S().purchases; }

}  // namespace engine

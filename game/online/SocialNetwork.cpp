/*
 * Wraps the calls to the social network's library and turns a sign-in into stored account data and
 * a game-server login. Control runs through callbacks: the login answer leads to the profile
 * request, the profile is stored in the player's social record, and the friends list is then
 * fetched page by page while the caller is already told the outcome. The friends vector and its
 * stored count change together, and a fetch appends, so a new one has to start from a cleared
 * list. Code that runs after a wait looks the manager up again and copes with its absence.
 */
#include "online/SocialNetwork.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/services/RemoteConfig.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "online/ChangeProfile.h"
#include "online/UIPopupLoginFB.h"

REGISTER_COMPONENT(SocialPlatformManager);

namespace {

// The network's name as the player's own: no longer than the name field takes, so the profile
// popup shows it whole. Letters are code points, as the field counts them.
std::string FittedName(const std::string& name) {
    // `end` counts bytes and `letters` counts code points, so the cut falls between characters and
    // not inside one.
    size_t end = 0;
    int letters = 0;
    while (end < name.size() && letters < ChangeProfile::NameLimit) {
        const unsigned char lead = static_cast<unsigned char>(name[end]);
        // The high bits of the first byte give the length of a UTF-8 sequence. For 0xC3, the first
        // byte of "é", the shift by 5 leaves 6, so the width is 2. A byte that starts no sequence
        // counts as one letter of one byte, which keeps the loop moving on malformed text.
        const size_t width = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut short at the end of the name would carry `end` past the text, so it is
        // held to the size.
        end = std::min(name.size(), end + width);
        ++letters;
    }
    // The cut can land just after a space between two words, so trailing spaces are dropped; a
    // name of spaces alone comes out empty.
    std::string fitted = name.substr(0, end);
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return fitted;
}

// The initializer runs for its side effect. The flag is a static that would otherwise keep its
// value across an engine reset, and the listener puts it back to false.
const bool resetHooked = [] {
    engine::Engine::AddResetListener([] { SocialNetwork::isInitialized = false; });
    return true;
}();

// Both paths of `FacebookManager::Init` end here. The flag goes up last, after the library's own
// calls.
void StartLibrary() {
    engine::SocialPlatform::ActivateApp();
    engine::SocialPlatform::SetAutoLogAppEventsEnabled(false);
    SocialNetwork::isInitialized = true;
}

// Gives the empty text for a non-object, a missing key and a value of another type, where a plain
// `get` would throw on the wrong type. Callers therefore test only for empty; an id sent as a
// number counts as missing.
std::string Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void SocialNetwork::LogAppEvent(const std::string& name, float valueToSum, std::map<std::string, std::string> parameters) {
    engine::SocialPlatform::LogAppEvent(name, valueToSum, parameters);
}

const std::vector<SocialNetworkAppEvent>& SocialNetwork::appEvents() { return engine::SocialPlatform::appEvents(); }

std::string FBUserInfo::getAvatarURL(int size) const {
    if (m_FBID.empty()) return {};
    const std::string host = engine::RemoteConfig::GetString(FacebookManager::PictureHostSetting, "https://graph.social.example");
    return host + "/" + m_FBID + "/picture?type=square&height=" + std::to_string(size) + "&width=" + std::to_string(size);
}

std::string FacebookManager::PictureUrl(const std::string& id) {
    const std::string host = engine::RemoteConfig::GetString(PictureHostSetting, "https://graph.social.example");
    return host + "/" + id + "/picture?type=square&height=256&width=256";
}

// A library that is already up gets its start steps at once; otherwise they wait for its callback,
// so `isInitialized` may still be false when this returns.
void FacebookManager::Init() {
    if (engine::SocialPlatform::IsInitialized()) {
        StartLibrary();
        return;
    }
    engine::SocialPlatform::Init([] { StartLibrary(); });
}

bool FacebookManager::IsLoggedIn() const { return engine::SocialPlatform::IsLoggedIn(); }

void FacebookManager::OnSignIn(std::function<void(const engine::SocialLoginResult&)> callBack) {
    engine::SocialPlatform::LogInWithReadPermissions(LOGIN_PERMISSION, std::move(callBack));
}

void FacebookManager::OnSignOut() { engine::SocialPlatform::LogOut(); }

void FacebookManager::OnGetFBInfo(std::function<void(const Dictionary&, const std::string&)> callBack) {
    engine::SocialPlatform::GraphGet("me?fields=name,id,picture.height(256), friends",
                                     [callBack = std::move(callBack)](const engine::SocialGraphResult& result) {
                                         if (callBack) callBack(result.dictionary, result.error);
                                     });
}

// `nextPage` is the cursor from the previous page's answer; the empty text asks for the first
// page.
void FacebookManager::OnGetFBFriend(const std::string& nextPage, std::function<void(const Dictionary&)> callBack) {
    engine::SocialPlatform::GraphGet("me/friends?field=email,id,name&after=" + nextPage,
                                     [callBack = std::move(callBack)](const engine::SocialGraphResult& result) {
                                         if (callBack) callBack(result.dictionary);
                                     });
}

// Each answer requests the next page from inside its own callback. The chain ends on an answer
// without a data array, on an empty page, or once the limit is reached. Entries are appended, so
// `ClearFriendDatas` has to run first or friends appear twice. The callback holds a plain `this`,
// so the manager has to outlive the request.
void FacebookManager::GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish) {
    OnGetFBFriend(nextPage, [this, onFinish = std::move(onFinish)](const Dictionary& result) {
        if (!result.is_object() || !result.contains("data") || !result["data"].is_array()) {
            if (onFinish) onFinish();
            return;
        }
        std::string cursor;
        if (auto paging = result.find("paging"); paging != result.end() && paging->is_object())
            if (auto cursors = paging->find("cursors"); cursors != paging->end()) cursor = Text(*cursors, "after");
        const auto& data = result["data"];
        if (data.empty()) {
            if (onFinish) onFinish();
            return;
        }
        for (const auto& entry : data) fbFriendDatas.push_back({ Text(entry, "id"), Text(entry, "name") });
        // The count is stored after every page, so a fetch that breaks off later still leaves the
        // number of friends received so far.
        DataUtils::SetInt("fb_friends_count", static_cast<int>(fbFriendDatas.size()));
        // The limit is tested between pages and does not trim one: with 490 friends held, a page
        // of 25 brings the list to 515 and ends the fetch.
        if (fbFriendDatas.size() < MaxFriends) GetAllFBFriend(cursor, onFinish);
        else if (onFinish) onFinish();
    });
}

void FacebookManager::ClearFriendDatas() {
    fbFriendDatas.clear();
    DataUtils::SetInt("fb_friends_count", 0);
}

// Reads the stored count and not the vector's size, so it does not depend on a fetch having filled
// the list.
int FacebookManager::GetFBFriendCount() const { return DataUtils::GetInt("fb_friends_count", 0); }

// Names are left out: friends with the ids 12 and 34 give ["12","34"].
std::string FacebookManager::FBFriendListToJson() const {
    if (fbFriendDatas.empty()) return {};
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& f : fbFriendDatas) ids.push_back(f.id);
    return ids.dump();
}

std::string FacebookManager::GetSavePath() const { return engine::Application::persistentDataPath() + "/user_datas"; }

void FacebookManager::GetAppRequestsData(std::function<void(const engine::SocialGraphResult&)> callBack) {
    engine::SocialPlatform::GraphGet("/me/apprequests?limit=1000", std::move(callBack));
}

// Both ways end in `GetInvitableFriendsCallback`: a signed-in player goes straight to the request,
// anyone else passes through `LoginThenInvite` and `GetInvitableFriend` first.
void FacebookManager::Invite() {
    if (!IsLoggedIn()) {
        LoginThenInvite();
        return;
    }
    engine::SocialPlatform::GraphGet("/me/invitable_friends",
                                     [this](const engine::SocialGraphResult& r) { GetInvitableFriendsCallback(r); });
}

// This login asks for the email as well, which `LOGIN_PERMISSION` does not include.
void FacebookManager::LoginThenInvite() {
    engine::SocialPlatform::LogInWithReadPermissions({ "public_profile", "email", "user_friends" },
                                                     [this](const engine::SocialLoginResult& r) { GetInvitableFriend(r); });
}

void FacebookManager::GetInvitableFriend(const engine::SocialLoginResult& result) {
    engine::Log::Info("GetInvitableFriend");
    if (!result.error.empty()) {
        engine::Log::Error("GetInvitableFriend: " + result.error);
        return;
    }
    // An answer without an error does not prove that somebody is signed in, so the session itself
    // is checked before the request.
    if (!IsLoggedIn()) {
        engine::Log::Info("GetInvitableFriend: not logged in");
        return;
    }
    engine::SocialPlatform::GraphGet("/me/invitable_friends",
                                     [this](const engine::SocialGraphResult& r) { GetInvitableFriendsCallback(r); });
}

void FacebookManager::GetInvitableFriendsCallback(const engine::SocialGraphResult& result) {
    // The list is parsed from the raw answer text, unlike the profile and friends requests, which
    // use the ready dictionary.
    const auto reply = engine::ParseJson(result.rawResult);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array()) {
        engine::Log::Error("GetInvitableFriendsCallback: the social network's answer has no friend list");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& entry : reply["data"]) ids.push_back(Text(entry, "id"));
    engine::Log::Info("GetInvitableFriendsCallback: " + std::to_string(ids.size()));
    engine::SocialPlatform::AppRequest(engine::RemoteConfig::GetString(InviteMessageSetting, "Come and cook with me!"), ids,
                                       "Invite Friends", [](const engine::SocialLoginResult& r) {
                                           if (!r.cancelled && r.error.empty())
                                               engine::Log::Info("Friend invitation answered: " + r.rawResult);
                                       });
}

void SocialPlatformManager::Awake() {
    SingletonPersistent::Awake();
    // Only the instance the singleton kept creates the wrapper, and a second `Awake` on it keeps
    // the existing one along with its friends.
    if (Instance() == this && !facebookManager) facebookManager = std::make_unique<FacebookManager>();
}

void SocialPlatformManager::Start() {
    // A duplicate manager has no `facebookManager`, so it has to leave before the dereference
    // below.
    if (Instance() != this) return;
    facebookManager->Init();
}

void SocialPlatformManager::OnDestroy() { SingletonPersistent::OnDestroy(); }

// Drops the friends and their count only; the session with the social network is left to
// `OnSignOut`.
void SocialPlatformManager::OnLogOutEvent() {
    if (facebookManager) facebookManager->ClearFriendDatas();
}

// Null when there is no manager or its `Awake` has not run yet, so callers check the result.
FacebookManager* SocialPlatformManager::Facebook() {
    SocialPlatformManager* manager = Instance();
    return manager ? manager->facebookManager.get() : nullptr;
}

// On each path `done` gets one outcome: Failed at once without a manager, otherwise after the
// login answer or after the profile answer.
void SocialPlatformManager::SignIn(std::function<void(SocialSignIn)> done) {
    FacebookManager* facebook = Facebook();
    if (!facebook) {
        engine::Log::Warning("Social sign-in: the social network is not set up");
        if (done) done(SocialSignIn::Failed);
        return;
    }
    facebook->OnSignIn([done](const engine::SocialLoginResult& login) {
        // A refused or failed sign-in must not go on to the profile: an account the library still
        // holds from before would answer it, and the refusal would pass for a success.
        if (login.cancelled || !login.error.empty() || !engine::SocialPlatform::IsLoggedIn()) {
            engine::Log::Info(login.cancelled ? "Social sign-in: refused by the player"
                                              : "Social sign-in: the social network failed it");
            if (done) done(login.cancelled ? SocialSignIn::Refused : SocialSignIn::Failed);
            return;
        }
        // Looked up again and not captured, because the manager may have gone while the player was
        // in the login dialog.
        FacebookManager* fb = Facebook();
        if (!fb) {
            if (done) done(SocialSignIn::Failed);
            return;
        }
        fb->OnGetFBInfo([done](const FacebookManager::Dictionary& profile, const std::string& error) {
            const std::string id = Text(profile, "id"), name = Text(profile, "name");
            DataManager* data = DataManager::GetInstance();
            FacebookManager* fb = Facebook();
            // Everything is checked before the first write, so a profile lacking an id or a name
            // leaves the stored account as it was.
            if (!error.empty() || id.empty() || name.empty() || !data || !fb) {
                engine::Log::Info("Social sign-in: the profile did not arrive");
                if (done) done(SocialSignIn::Failed);
                return;
            }
            // `RewardFB` writes this key when it pays. With no popup open nothing is paid and the
            // key stays absent, so a later sign-in with the popup open can still pay.
            if (!DataUtils::HasKey("RewardLoginFB"))
                if (UIPopupLoginFB* popup = UIPopupLoginFB::Instance()) popup->RewardFB();
            DataSocial& social = data->m_DataSocial();
            social.SetfbId(id);
            social.SetfbName(name);
            // The social record keeps the full name; only the player's own name is cut to fit.
            DataLoginUtils::SetSyncFullName(FittedName(name));
            social.SetavatarUrl(FacebookManager::PictureUrl(id));
            social.SetfbToken(engine::SocialPlatform::AccessToken());
            // The fetch appends, so the previous account's friends have to go first.
            fb->ClearFriendDatas();
            fb->GetAllFBFriend("", [] {
                // The friends are stored once the whole fetch is over. The mark below is set even
                // when the list came back empty or the fetch broke off.
                if (FacebookManager* f = Facebook()) DataLoginUtils::SetFBFriendData(f->FBFriendListToJson());
                DataLoginUtils::SetFetchFBFriendData(1);
            });
            // The caller is not kept waiting for the friends, whose pages may still be arriving.
            if (done) done(SocialSignIn::Success);
        });
    });
}

void SocialPlatformManager::LoginByFacebook() {
    // The server manager carries the login through: its reply sets the account and restarts the sync.
    if (APIServerManager* api = APIServerManager::Instance()) {
        api->LoginByFacebook();
        return;
    }
    // Stands in when there is no server manager: the request is sent, its reply is not used, and a
    // failure is only logged.
    auto serverLogin = [] {
        APIServerManager::SendPostAPI(APILoginByFacebook(), [](const APIResultBase&) {},
                                      [](long, const std::string&) { engine::Log::Info("Social login: the game server did not answer"); });
    };
    DataManager* data = DataManager::GetInstance();
    // The session and the stored id are both needed: a session alone says nothing about whether
    // `SignIn` ever stored the profile.
    if (engine::SocialPlatform::IsLoggedIn() && data && !data->m_DataSocial().fbId().empty()) {
        DataLoginUtils::SetSyncLoginType(1);
        serverLogin();
        return;
    }
    SignIn([serverLogin](SocialSignIn outcome) {
        // A refused or failed sign-in ends here, and the game server is not asked.
        if (outcome == SocialSignIn::Success) serverLogin();
    });
}

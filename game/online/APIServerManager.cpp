/*
 * Logs the player in by device or by Facebook, keeps progress in step with the server, and settles
 * which copy wins when the two differ. A successful login starts a repeating timer that pushes
 * pending changes one batch at a time, and each answer either acknowledges the batch or puts it
 * back for a delayed retry. When a login or push reply reports a conflict, the sync stops, both
 * copies are compared, and the decision runs at once or is kept until the map can run it. Flags in
 * DataLoginUtils decide what the next push carries, so they are set before the sync starts again.
 */
#include "online/APIServerManager.h"

#include <algorithm>

#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include "core/constants/GameConstan.h"
#include "data/database/MapData.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/MainThread.h"
#include "engine/net/Http.h"
#include "engine/services/SocialPlatform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "online/APIConstants.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/ConfirmLogin.h"
#include "online/EventFeeds.h"
#include "online/EventManager.h"
#include "online/SocialNetwork.h"
#include "effects/MapScreens.h"
#include "online/QaSwitches.h"
#include "online/SettingsScreen.h"
#include "online/StartupControl.h"
#include "online/SocialProfile.h"

REGISTER_COMPONENT(APIServerManager);

namespace {

// Timers are started, queried and cancelled by these names, so a timer that is started under one
// name must be cancelled under the same one.
constexpr const char* SyncTimer = "DoSyncData";
// Apart from the repetition's, so the retry can start the repetition again from its own call.
constexpr const char* RetryTimer = "RetryPushData";
constexpr const char* LoginTimer = "DoLogin";

// A reply without a payload gives an empty object, so the conflict code can read the result
// without a null check.
nlohmann::json DataObject(const APIResultBase& result) {
    return result.dataResponse ? *result.dataResponse : nlohmann::json::object();
}

// Codes after which the same push is worth trying again soon: nothing arrived, or the server's
// front said it was briefly unable.
bool IsRetryCode(long code) { return code == 0 || code == 404 || code == 408 || code == 502 || code == 504; }

// The QA window opens only for testers in the studio's own country.
void NoteCountryCode(const std::string& code) {
#if GRILLMOOR_QA_TOOLS
    if (code == "VN")
        Required<QaSwitches>::Get().MarkTesterCountry();
#else
    (void)code;
#endif
}

}  // namespace

// ---- posting ----

void APIServerManager::SendPostAPI(const APIBase& request, OnSuccess onSuccess, OnFailed onFailed) {
    // Both overloads send on behalf of the shared instance and need no object of their own, which
    // lets SendFriendData post again from a callback that captures no manager.
    APIExtensions::SendPostAPI(Instance(), request, std::move(onSuccess), std::move(onFailed));
}

void APIServerManager::SendPostAPI(const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess,
                                   OnFailed onFailed) {
    APIExtensions::SendPostAPI(Instance(), protocol, form, std::move(onSuccess), std::move(onFailed));
}

// A stored country code is used as it is and saves the lookup. Without one, the server is asked
// only when there is a connection, and since nothing is stored on failure, the next start tries
// again.
void APIServerManager::Start() {
    DataModel* model = DataManager::GetDataModel();
    const std::string stored = model ? model->common.GetString("country_code") : "";
    if (!stored.empty()) {
        NoteCountryCode(stored);
        DataLoginUtils::SetPlayerCountryCode(stored);
        return;
    }
    if (GameConstan::HasInternet()) GetCountry();
}

// Timers go first so that no login or push starts during the teardown, and the base class comes
// last, once the unanswered batch has been given back.
void APIServerManager::OnDestroy() {
    CancelInvoke();
    uwr.reset();
    // A push that will never be answered goes back to the pending changes.
    if (pushInFlight_) DataSyncUtils::PushFailed();
    pushInFlight_ = false;
    SingletonPersistent::OnDestroy();
}

// ---- login ----

void APIServerManager::DoLogin() {
    if (!enabled() || !ENABLE) return;
    isCallLogin = true;
    ++loginCallCount_;
    // Lowered as the attempt begins, so that its failure can schedule the next one. DoRetryLogin
    // does nothing while the flag is up.
    loginRetryScheduled_ = false;
    // The answer can arrive after this component is gone. The callbacks therefore hold a handle
    // and test it instead of using a bare pointer.
    engine::Handle<APIServerManager> self(this);
    // Type 1 is the social login; every other stored value takes the device path.
    if (DataLoginUtils::SyncLoginType() == 1) {
        SendAPILoginByFacebook();
    } else {
        SendPostAPI(
            APILoginByDevice(), [self](const APIResultBase& r) { if (self) self->OnDeviceLogin(r); },
            [self](long, const std::string&) { if (self) self->DoRetryLogin(); });
    }
    Required<EventFeeds>::Get().RequestOnLogin();
}

// Leaves the account and logs in again at once. The sync is stopped and the waiting changes are
// cleared before the new login, so that the next account's sync does not start with them.
void APIServerManager::DoLogOut() {
    IsChooseData = false;
    // A decision kept for the map would apply the old account's progress, so it is dropped with
    // the account.
    doChooseDataCb = nullptr;
    StopSyncAfterSeconds();
    // Changes still waiting, or on their way, belong to the account being left.
    pushInFlight_ = false;
    DataSyncUtils::ClearSyncDatas();
    DataSyncUtils::Logout();
    isLogin = false;
    EventManager::RaiseLogoutEvent();
    DoLogin();
}

// The flag has to fall together with the timer. If it stayed up, DoRetryLogin would take a login
// to be pending and schedule nothing.
void APIServerManager::StopDoLoginAfterSeconds() {
    CancelInvoke(LoginTimer);
    loginRetryScheduled_ = false;
}

// At most one retry waits at a time, so several failures in a row do not pile up logins. The delay
// is read before the count rises: the first failure waits RetryDelay(0), the next RetryDelay(1).
void APIServerManager::DoRetryLogin() {
    if (loginRetryScheduled_) return;
    ScheduleLogin(APIConstants::RetryDelay(loginRetryTimes));
    ++loginRetryTimes;
}

void APIServerManager::ScheduleLogin(float delay) {
    loginRetryScheduled_ = true;
    Invoke(LoginTimer, [this] { DoLogin(); }, delay);
}

// The caller's counter tells how often the server has given the same answer. With asked at 0 the
// login goes out at once and true is returned. The second call raises it to 2 and waits
// RetryDelay(0), the third waits RetryDelay(1). The count starts over only when the caller's
// success path zeroes it.
bool APIServerManager::LoginAgain(int& asked, const char* why) {
    // The first such answer is settled by logging in at once; a server that keeps giving it is
    // asked again after growing delays, not in a loop as fast as it answers.
    if (asked++ == 0) {
        DoLogin();
        return true;
    }
    // A login is already waiting, and it will serve this answer too.
    if (loginRetryScheduled_) return false;
    const float delay = APIConstants::RetryDelay(asked - 2);
    engine::Log::Warning(std::string("APIServerManager: the server ") + why + " again; logging in after " +
                         std::to_string(static_cast<int>(delay)) + " s");
    ScheduleLogin(delay);
    return false;
}

// Handles the device login's answer: accepted, refused because a new device id is needed, or
// anything else, which is retried. A reply of another type counts as a failure.
void APIServerManager::OnDeviceLogin(const APIResultBase& result) {
    const auto* login = dynamic_cast<const APILoginResult*>(&result);
    if (!login) return DoRetryLogin();
    loginRetryTimes = 0;
    if (login->IsSucessRequest()) {
        TimeUtils::SyncServerTime(login->serverTime);
        isLogin = true;
        newDeviceAsked_ = 0;
        // Copied out of the reply because identity can run long after the reply is gone, when a
        // progress choice is kept for the map.
        const int userId = login->userId;
        const std::string refCode = login->ref_code, fullName = login->fullName, avatarUrl = login->avatar_url;
        const int avatarId = login->avatar_id;
        auto identity = [userId, refCode, fullName, avatarId, avatarUrl] {
            DataLoginUtils::SetSyncUserId(userId);
            DataLoginUtils::SetSyncLoginType(0);
            DataLoginUtils::SetReferralCode(refCode);
            DataLoginUtils::SetSyncFullName(fullName);
            if (DataManager* data = DataManager::GetInstance()) {
                data->m_DataSocial().SetavatarId(avatarId);
                data->m_DataSocial().SetavatarUrl(avatarUrl);
            }
        };
        // Applied before the event so that listeners find the new user id. If a choice follows,
        // DoChooseData runs the same function again with the chosen side.
        identity();
        EventManager::RaiseAfterLoginEvent(true, false);
        if (login->showChoicePopup == 1) {
            // No push may go out while the choice is open. Either outcome of the choice starts the
            // sync again.
            StopSyncAfterSeconds();
            DoChooseData(login->allDatas, DataObject(*login), identity);
            return;
        }
        // A forced push wins over a pull: if the server asks for both, the local progress stays
        // and is sent whole. The flag is set before the sync starts below, whose first tick comes
        // without delay.
        if (login->needForcePush == 1) {
            DataLoginUtils::SetSyncAllDatas(1);
        } else if (login->needPull == 1) {
            TakeServerProgress(login->allDatas);
        }
        DoSyncAfterSeconds();
        return;
    }
    if (login->needCreateNewDeviceId == 1) {
        DataLoginUtils::CreateNewDeviceID();
        // The old user id belongs to the account the server no longer ties to this device; sent
        // again with the new id, it would be refused the same way forever.
        DataLoginUtils::SetSyncUserId(0);
        LoginAgain(newDeviceAsked_, "does not know this device");
        return;
    }
    DoRetryLogin();
}

// A failed request is retried through DoLogin, which picks the path anew from the stored login
// type.
void APIServerManager::SendAPILoginByFacebook() {
    engine::Handle<APIServerManager> self(this);
    SendPostAPI(
        APILoginByFacebook(), [self](const APIResultBase& r) { if (self) self->OnSocialLogin(r); },
        [self](long, const std::string&) { if (self) self->DoRetryLogin(); });
}

// With a live social session and a known id the sign-in step is skipped and the login type is
// stored right away. Otherwise the player signs in first, and the type is stored in OnSocialLogin
// once the server has accepted the account.
void APIServerManager::LoginByFacebook() {
    DataManager* data = DataManager::GetInstance();
    if (engine::SocialPlatform::IsLoggedIn() && data && !data->m_DataSocial().fbId().empty()) {
        StopSyncAfterSeconds();
        DataLoginUtils::SetSyncLoginType(1);
        SendAPILoginByFacebook();
        return;
    }
    engine::Handle<APIServerManager> self(this);
    SocialPlatformManager::SignIn([self](SocialSignIn outcome) {
        if (!self) return;
        if (outcome != SocialSignIn::Success) {
            // The account stays as it was, and so does its sync.
            if (self->isLogin) self->DoSyncAfterSeconds();
            return;
        }
        self->StopSyncAfterSeconds();
        Required<SettingsScreen>::Get().HideLikeButton();
        self->SendAPILoginByFacebook();
    });
}

// Handles the social login's answer. Unlike the device path, it does not apply the identity before
// a progress choice; DoChooseData applies it with whichever side wins.
void APIServerManager::OnSocialLogin(const APIResultBase& result) {
    const auto* login = dynamic_cast<const APILoginResult*>(&result);
    if (login && login->IsSucessRequest()) {
        EventManager::RaiseBeforeLoginEvent();
        if (DataManager* data = DataManager::GetInstance()) data->m_DataSocial().SetavatarUrl(login->avatar_url);
        DataLoginUtils::SetReferralCode(login->ref_code);
        TimeUtils::SyncServerTime(login->serverTime);
        isLogin = true;
        newDeviceAsked_ = 0;
        // Must come before the friends step, which returns at once unless the stored type is 1.
        DataLoginUtils::SetSyncLoginType(1);
        CheckSendFriendDataToServer();
        const int userId = login->userId;
        // The server's account takes the social profile: its picture, and the social name.
        auto identity = [userId] {
            DataLoginUtils::SetSyncUserId(userId);
            DataManager* data = DataManager::GetInstance();
            if (!data) return;
            Required<SocialProfile>::Get().ChangeProfile(data->m_DataSocial().avatarId(), DataLoginUtils::SyncFullName(),
                                             data->m_DataSocial().avatarUrl());
        };
        if (login->showChoicePopup == 1) {
            StopSyncAfterSeconds();
            DoChooseData(login->allDatas, DataObject(*login), identity);
            return;
        }
        identity();
        // As with the device login, a forced push takes precedence over a pull.
        if (login->needForcePush == 1) DataLoginUtils::SetSyncAllDatas(1);
        else if (login->needPull == 1) TakeServerProgress(login->allDatas);
        // Only now is the account the linked one: the team, its chat and the socket reload for it,
        // never for the account the device left.
        EventManager::RaiseAfterLoginEvent(true, false);
        DoSyncAfterSeconds();
        return;
    }
    // The server wants this account treated as new. The old user id is cleared first, because
    // LoginAgain may send the login before it returns.
    if (login && login->reloginAsNew == 1) {
        DataLoginUtils::SetSyncUserId(0);
        LoginAgain(newDeviceAsked_, "asks for the social account anew");
        return;
    }
    DoRetryLogin();
}

// ---- social friends ----

void APIServerManager::CheckSendFriendDataToServer() {
    // Two stored values drive this step: a flag saying the friends were fetched, and the list
    // still to be sent. Flag 1 with an empty list means the work is done; flag 1 with a list means
    // an earlier send did not finish, so it is sent again without asking Facebook.
    if (DataLoginUtils::SyncLoginType() != 1) return;
    if (DataLoginUtils::FetchFBFriendData() == 1) {
        if (!DataLoginUtils::FBFriendData().empty()) SendFriendData();
        return;
    }
    FacebookManager* facebook = SocialPlatformManager::Facebook();
    if (!facebook || !engine::SocialPlatform::IsLoggedIn()) return;
    engine::Handle<APIServerManager> self(this);
    facebook->ClearFriendDatas();
    // The fetched list is stored even if this component has gone by then. Only the sending needs
    // the manager, and a later login can pick the stored list up.
    facebook->GetAllFBFriend("", [self] {
        if (FacebookManager* fb = SocialPlatformManager::Facebook()) DataLoginUtils::SetFBFriendData(fb->FBFriendListToJson());
        DataLoginUtils::SetFetchFBFriendData(1);
        if (self && !DataLoginUtils::FBFriendData().empty()) self->SendFriendData();
    });
}

// Posts the friend ids, then asks for those friends' details in a second request made from the
// first one's callback. The stored list is cleared only at the end of the second, so a failure in
// either leaves it for the next login.
void APIServerManager::SendFriendData() {
    const std::string friends = DataLoginUtils::FBFriendData();
    APIFriendFaceBookAdd add;
    add.AddField("friend_fb_ids", friends);
    SendPostAPI(add, [friends](const APIResultBase&) {
        APIUserInfoGetListFB list;
        list.AddField("user_ids", friends);
        SendPostAPI(list, [](const APIResultBase& result) {
            const auto* reply = dynamic_cast<const APIUserInfoGetListFBResult*>(&result);
            if (!reply || result.status != "0") return;
            // The same friends are indexed twice, by username and by id as text, so both kinds of
            // lookup work on one reply.
            std::map<std::string, InfoFriends> byUsername, byId;
            if (reply->_userInfoList) {
                for (const auto& [key, info] : *reply->_userInfoList) {
                    if (!byUsername.emplace(info.username, info).second || !byId.emplace(std::to_string(info.id), info).second) {
                        engine::Log::Warning("APIServerManager: the friend list names a friend twice; the rest is left out");
                        break;
                    }
                }
            }
            // Collects each team once and skips 0. Friends in username order with teams 7, 0, 7
            // and 9 give 7 and 9.
            std::vector<int> teams;
            for (const auto& [username, info] : byUsername)
                if (info.team_id != 0 && std::find(teams.begin(), teams.end(), info.team_id) == teams.end())
                    teams.push_back(info.team_id);
            GameSetting::_lstInfoFriends = std::move(byUsername);
            GameSetting::infoHeightscore = std::move(byId);
            // Nothing is left to send once the server has read the list.
            DataLoginUtils::SetFBFriendData("");
            // The friends tab, when open, shows them; their teams are fetched for its rows.
            EventManager::onFriendListEvent.Raise(teams);
        });
    });
}

// ---- country ----

void APIServerManager::GetCountry() {
    // Without a server address there is nothing to ask, and the country stays as it was.
    if (GameSetting::SERVER_API_BASE_URL.empty()) return;
    engine::HttpOptions options;
    options.url = GameSetting::SERVER_API_BASE_URL + "country";
    options.method = engine::HttpMethod::Post;
    // A server that drips its answer a byte at a time never trips the stall limit; the lookup still ends.
    options.timeoutSeconds = APIConstants::REQUEST_TIME_OUT;
    options.holdsHeadlessClock = true;
    engine::Handle<APIServerManager> self(this);
    // The member keeps the request alive until it is answered, and lets OnDestroy drop it early.
    uwr = engine::Http::Send(std::move(options), [self](engine::HttpRequest& request) {
        if (!self) return;
        const bool ok = request.Succeeded();
        const std::string body = request.text;
        // The request is released once this answer has been read, never inside its own callback.
        engine::MainThread::Post([self] { if (self) self->uwr.reset(); });
        if (ok) self->OnCountry(body);
    });
}

void APIServerManager::OnCountry(const std::string& body) {
    const auto reply = engine::ParseJson(body);
    // An answer that is not a JSON object changes nothing.
    if (!reply.is_object()) return;
    // A missing key or a value that is not a string reads as empty, so an odd reply neither throws
    // nor overwrites a stored country.
    auto text = [&reply](const char* key) {
        auto it = reply.find(key);
        return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string code = text("countryCode");
    NoteCountryCode(code);
    if (!code.empty()) {
        if (DataModel* model = DataManager::GetDataModel()) model->common.SetString("country_code", code);
        DataLoginUtils::SetPlayerCountryCode(code);
    }
    const std::string name = text("country");
    if (!name.empty()) {
        GameSetting::COUNTRY_NAME = name;
        DataLoginUtils::SetPlayerCountry(name);
    }
}

// ---- progress sync ----

bool APIServerManager::IsSyncRunning() const { return IsInvoking(SyncTimer); }

// Can be called repeatedly: a running repetition is left alone. While a retry waits it does
// nothing, since starting now would push at once and defeat the growing delay. Otherwise the first
// push attempt comes without delay.
void APIServerManager::DoSyncAfterSeconds() {
    if (IsInvoking(SyncTimer) || isRetryPushData) return;
    InvokeRepeating(SyncTimer, [this] { DoSyncData(); }, 0.f, static_cast<float>(APIConstants::DEFAULT_TIME_SCHEDULE));
}

// Cancels the repetition and the waiting retry together. A push already sent is not recalled, and
// its answer is still handled.
void APIServerManager::StopSyncAfterSeconds() {
    CancelInvoke(SyncTimer);
    CancelInvoke(RetryTimer);
    isRetryPushData = false;
}

// One tick of the sync, which sends at most one push. A login type of -1 sends nothing, whatever
// is waiting.
void APIServerManager::DoSyncData() {
    if (DataLoginUtils::SyncLoginType() == -1) return;
    // One push at a time: the next one waits for this one's answer, which its time-out bounds.
    if (pushInFlight_) return;
    if (!GameConstan::HasInternet()) {
        // Offline, the tick only notes that the next push must carry the whole progress.
        DataLoginUtils::SetSyncAllDatas(1);
        return;
    }
    // The strongest request goes first: forced, then full, then just the changes. If the forced
    // and full flags are both set, one forced full push covers them, and its success clears both.
    if (DataLoginUtils::SyncForceLastDeviceId() == 1) SendAPIPushData(true, true);
    else if (DataLoginUtils::SyncAllDatas() == 1) SendAPIPushData(true, false);
    else if (DataSyncUtils::IsNeedSync()) SendAPIPushData(false, false);
}

void APIServerManager::SendAPIPushData(bool allData, bool forceLastDeviceId) {
    // The batch stays in flight until the server acknowledges it; a failure puts it back.
    std::string document = allData ? DataSyncUtils::BeginPushFull() : DataSyncUtils::BeginPushLite();
    // Nothing was sent, so no answer will come to settle the batch. It is given back here, and the
    // in-flight flag stays down so that later ticks are not blocked.
    if (document.empty()) {
        engine::Log::Error("APIServerManager: the progress document could not be written; nothing is pushed");
        DataSyncUtils::PushFailed();
        return;
    }
    // Raised before the send, so that a callback lowers it afterwards and never the other way
    // round.
    pushInFlight_ = true;
    engine::Handle<APIServerManager> self(this);
    SendPostAPI(
        APIPushData(std::move(document), forceLastDeviceId),
        [self](const APIResultBase& r) { if (self) self->OnPushReply(r); },
        [self](long code, const std::string&) { if (self) self->OnPushFailed(code); });
}

// Settles the batch in flight: success acknowledges it, and every other answer puts it back before
// deciding between a progress choice, a new login and a delayed retry.
void APIServerManager::OnPushReply(const APIResultBase& result) {
    pushInFlight_ = false;
    ResetRetryPushData();
    const auto* push = dynamic_cast<const APIPushDataResult*>(&result);
    if (result.IsSucessRequest()) {
        // An accepted push ends every run of bad answers, so the next conflict, refusal or login
        // request starts again from the shortest wait.
        reloginAsked_ = 0;
        conflictsInARow_ = 0;
        refusalsInARow_ = 0;
        lastRefusal_.clear();
        DataSyncUtils::PushAcknowledged();
        DataLoginUtils::SetSyncForceLastDeviceId(0);
        DataLoginUtils::SetSyncAllDatas(0);
        DoSyncAfterSeconds();
        if (push && !push->lastTimeSync.empty()) DataLoginUtils::SetSyncLastTime(push->lastTimeSync);
        return;
    }
    DataSyncUtils::PushFailed();
    // A conflict is looked at before a login request, so a reply that carries both leads to the
    // choice.
    if (push && push->showChoicePopup == 1) {
        StopSyncAfterSeconds();
        ++conflictsInARow_;
        DoMultipleDeviceLogin(push->allDatas, DataObject(*push));
        return;
    }
    if (push && push->needReLogin == 1) {
        // Pushing stops until the new login succeeds and starts it again. This counter is zeroed
        // by an accepted push and not by a login, so a server that accepts each login yet refuses
        // each push is still met with growing delays.
        StopSyncAfterSeconds();
        LoginAgain(reloginAsked_, "asks for a new login");
        return;
    }
    // The next attempt sends everything and does not rely on the server having kept earlier
    // changes.
    DataLoginUtils::SetSyncAllDatas(1);
    // Only the status: the rest of the answer is the server's text, not ours to print.
    OnPushRefused("status " + (result.status.empty() ? std::string("none") : result.status.substr(0, 16)));
}

// Splits failures by code. A 504 is retried on the count of failed deliveries, while a 500 goes to
// OnPushRefused, which keeps its own count and logs the reason.
void APIServerManager::OnPushFailed(long code) {
    pushInFlight_ = false;
    DataSyncUtils::PushFailed();
    DataLoginUtils::SetSyncAllDatas(1);
    if (!IsRetryCode(code)) {
        OnPushRefused("HTTP " + std::to_string(code));
        return;
    }
    SchedulePushRetry(APIConstants::RetryDelay(pushDataRetryTimes));
    ++pushDataRetryTimes;
}

// Replaces whatever timer is running with a single delayed attempt. The repetition has to go, or
// its next tick would push before the delay is over.
void APIServerManager::SchedulePushRetry(float delay) {
    CancelInvoke(SyncTimer);
    CancelInvoke(RetryTimer);
    Invoke(RetryTimer, [this] { RetryPushData(); }, delay);
    isRetryPushData = true;
}

// Warns only when the reason changes: "HTTP 500" twice and then "status 3" gives two warnings for
// three refusals. A success blanks the stored reason, so the same refusal is reported again later.
void APIServerManager::OnPushRefused(const std::string& why) {
    const float delay = APIConstants::RetryDelay(refusalsInARow_);
    if (why != lastRefusal_)
        engine::Log::Warning("APIServerManager: the server refused the progress push (" + why +
                             "); it is sent again after growing delays, from " +
                             std::to_string(static_cast<int>(delay)) + " s");
    lastRefusal_ = why;
    ++refusalsInARow_;
    SchedulePushRetry(delay);
}

void APIServerManager::RetryPushData() {
    // Has to fall before DoSyncAfterSeconds, which refuses to start while it is up. If a push does
    // go out, its answer decides what is scheduled next.
    isRetryPushData = false;
    DoSyncData();
    // Nothing could go (offline, say): the repetition takes over, and pushes once the connection is back.
    if (!pushInFlight_) DoSyncAfterSeconds();
}

// A confirmed connection cuts the wait short. It acts only when logged in with a retry waiting; a
// running repetition is left to its own next tick.
void APIServerManager::OnInternetVerified() {
    if (!isLogin || !isRetryPushData) return;
    CancelInvoke(RetryTimer);
    RetryPushData();
}

void APIServerManager::ResumeSyncAfterConflict() {
    // A server that meets every forced push with another conflict is answered ever more slowly.
    if (conflictsInARow_ <= 1) {
        DoSyncAfterSeconds();
        return;
    }
    // The second conflict in a row waits RetryDelay(0), the third RetryDelay(1).
    const float delay = APIConstants::RetryDelay(conflictsInARow_ - 2);
    engine::Log::Warning("APIServerManager: the server met the progress with a conflict again; pushing after " +
                         std::to_string(static_cast<int>(delay)) + " s");
    SchedulePushRetry(delay);
}

// ---- the progress choice ----

bool APIServerManager::IsServerAhead(const StorageData& server, const StorageData& local) {
    // Map decides first, then level, then gems. A server at map 2, level 3 is ahead of a device at
    // map 1, level 40, whatever the gems. A full tie is not ahead, so the local progress stays.
    if (server.mapId != local.mapId) return server.mapId > local.mapId;
    if (server.levelId != local.levelId) return server.levelId > local.levelId;
    return server.playerGem > local.playerGem;
}

// Picks the restaurant from the world and the level. Worlds other than 1 to 3 leave the previous
// restaurant in place.
void APIServerManager::SetIDRest(int idWorld, int idLevel) {
    GameSetting::Num_Levels = idLevel;
    // The upper bounds are inclusive: level 10 gives the first value and level 11 the second.
    // World 1 at level 35 falls in the third band and gives 3; world 3 at level 81 is past the
    // last bound and gives 11.
    auto band = [idLevel](int a, int b, int c, int d, int e, int f) {
        return idLevel <= 10 ? a : idLevel <= 30 ? b : idLevel <= 40 ? c : idLevel <= 60 ? d : idLevel <= 80 ? e : f;
    };
    if (idWorld == 1) GameSetting::IDRestaurant = band(1, 2, 3, 3, 4, 4);
    else if (idWorld == 2) GameSetting::IDRestaurant = band(5, 5, 6, 6, 7, 7);
    else if (idWorld == 3) GameSetting::IDRestaurant = band(9, 9, 9, 10, 10, 11);
}

// The waiting changes were made to the progress that has just been replaced, so they are dropped
// and not pushed on top of the server's.
void APIServerManager::TakeServerProgress(const std::string& allDatas) {
    DataSyncUtils::SaveData(allDatas);
    DataSyncUtils::ClearSyncDatas();
}

void APIServerManager::KeepOrRunDecision(std::function<void()> decision) {
    // Progress is not swapped under a running level or a scene change; the map runs it when it starts.
    const bool busy = Required<LevelGate>::Get().Playing() ||
                      (!Required<StartupControl>::Get().ControllerUp() && !Required<MapScreens>::Get().MapOpen());
    // There is room for one decision, and a newer one replaces it.
    if (busy) doChooseDataCb = std::move(decision);
    else decision();
}

// Runs a kept decision once. The slot is emptied before the call, so a decision stored while this
// one runs is not wiped out.
void APIServerManager::InvokeDoChooseData() {
    if (!doChooseDataCb) return;
    std::function<void()> decision = std::move(doChooseDataCb);
    doChooseDataCb = nullptr;
    decision();
}

// Settles a conflict found at login. Both outcomes apply the identity, request a forced push and
// restart the sync; they differ in whose progress is kept.
void APIServerManager::DoChooseData(const std::string& allDatas, const nlohmann::json& data, std::function<void()> identity) {
    const StorageData server = DataSyncUtils::GetServerStorageData(allDatas, data);
    const StorageData local = DataSyncUtils::GetLocalStorageData();
    engine::Handle<APIServerManager> self(this);
    auto chooseLocal = [self, identity] {
        if (!self) return;
        identity();
        self->IsChooseData = false;
        EventManager::RaiseAfterChooseDataEvent();
        // Set before the sync starts, because the first tick comes without delay and reads this
        // flag.
        DataLoginUtils::SetSyncForceLastDeviceId(1);
        self->DoSyncAfterSeconds();
    };
    auto chooseServer = [self, identity, allDatas] {
        if (!self) return;
        self->IsChooseData = false;
        // The account first, so what reloads after the choice is the account's own.
        identity();
        DataLoginUtils::SetSyncForceLastDeviceId(1);
        self->TakeServerProgress(allDatas);
        EventManager::RaiseAfterChooseDataEvent();
        self->DoSyncAfterSeconds();
    };
    KeepOrRunDecision([self, server, local, chooseLocal, chooseServer] {
        if (!self) return;
        // Stays true until one of the two callbacks lowers it, which for the popup can be much
        // later.
        self->IsChooseData = true;
        EventManager::RaiseBeforeChooseDataEvent();
        // The popup is created under this canvas. If none is found, the earlier parent is kept.
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) self->_parent = engine::Handle<engine::Transform>(canvas->transform());
        const bool ahead = IsServerAhead(server, local);
        // While the startup controller is up, the side that is ahead is taken without asking. On
        // the map the popup appears, but only when the server is ahead.
        if (Required<StartupControl>::Get().ControllerUp()) {
            if (ahead) self->ChooseDataServer(chooseServer, server);
            else self->ChooseDataLocal(chooseLocal);
        } else if (Required<MapScreens>::Get().MapOpen()) {
            if (!ahead) self->ChooseDataLocal(chooseLocal);
            else self->ShowChoicePopup(server, chooseServer);
        }
    });
}

// Settles a conflict reported by a push. The account does not change here, so there is no identity
// to apply.
void APIServerManager::DoMultipleDeviceLogin(const std::string& allDatas, const nlohmann::json& data) {
    const StorageData server = DataSyncUtils::GetServerStorageData(allDatas, data);
    const StorageData local = DataSyncUtils::GetLocalStorageData();
    engine::Handle<APIServerManager> self(this);
    auto chooseServer = [self, allDatas] {
        if (!self) return;
        self->IsChooseData = false;
        EventManager::RaiseAfterChooseDataEvent();
        DataLoginUtils::SetSyncForceLastDeviceId(1);
        self->TakeServerProgress(allDatas);
        self->DoSyncAfterSeconds();
    };
    // When this device is ahead it keeps its progress and claims the account with a forced push,
    // rather than leaving every later change unsent.
    auto chooseLocal = [self] {
        if (!self) return;
        self->IsChooseData = false;
        EventManager::RaiseAfterChooseDataEvent();
        DataLoginUtils::SetSyncForceLastDeviceId(1);
        self->ResumeSyncAfterConflict();
    };
    KeepOrRunDecision([self, server, local, chooseServer, chooseLocal] {
        if (!self) return;
        self->IsChooseData = true;
        EventManager::RaiseBeforeChooseDataEvent();
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) self->_parent = engine::Handle<engine::Transform>(canvas->transform());
        // Local progress that is ahead or equal is kept without a popup, wherever the player is.
        if (!IsServerAhead(server, local)) self->ChooseDataLocal(chooseLocal);
        else if (Required<StartupControl>::Get().ControllerUp()) self->ChooseDataServer(chooseServer, server);
        else self->ShowChoicePopup(server, chooseServer);
    });
}

void APIServerManager::ChooseDataLocal(const std::function<void()>& chooseLocal) {
    if (chooseLocal) chooseLocal();
}

// Takes the server's progress and then points the game's globals at its world and level. The
// callback runs first because it stores that progress.
void APIServerManager::ChooseDataServer(const std::function<void()>& chooseServer, const StorageData& data) {
    if (!chooseServer) return;
    Required<MapScreens>::Get().HoldMapTutorials();
    chooseServer();
    GameSetting::SetlevelKey();
    GameSetting::isShowKey = false;
    GameSetting::isShowCard = false;
    // A map id of 0 or below falls back to world 1.
    GameSetting::IDWorldMap = data.mapId > 0 ? data.mapId : 1;
    SetIDRest(GameSetting::IDWorldMap, data.levelId);
    // During startup only the globals are set, and no world is loaded from here.
    if (Required<StartupControl>::Get().ControllerUp()) return;
    LoadChosenWorld();
}

void APIServerManager::LoadChosenWorld() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    int world = GameSetting::IDWorldMap;
    // World 1 is loaded without a download check; every other world has to be listed and present
    // on the device.
    if (world != 1) {
        auto it = MapData::map.find(world);
        if (it != MapData::map.end()) {
            const std::string& key = it->second.keyDown;
            // A world counts as downloaded when the version stored under its own key equals the
            // one stored for the map, which for world 2 is "versionDownMap2". The HasKey test
            // matters: two missing entries would both read as empty and look equal.
            const bool downloaded = !key.empty() && engine::Prefs::HasKey(key) &&
                                    engine::Prefs::GetString(key, "") ==
                                        engine::Prefs::GetString("versionDownMap" + std::to_string(world), "");
            if (downloaded) ui->LoadingMap(world);
            else if (!GameConstan::HasInternet()) ui->InitNoticeErrorChooseData();
            else ui->InitDownloadBundle();
            return;
        }
        // An unlisted world becomes world 1, and the global is corrected too so that it agrees
        // with the map being loaded.
        GameSetting::IDWorldMap = world = 1;
    }
    ui->LoadingMap(1);
}

void APIServerManager::ShowChoicePopup(const StorageData& server, std::function<void()> chooseServer) {
    ConfirmLogin* popup = ConfirmLogin::Create(_parent.get());
    if (!popup) {
        // Without its template the choice cannot be shown; the server's progress is still taken.
        ChooseDataServer(chooseServer, server);
        return;
    }
    // Nothing is applied at this point. The popup receives the callback, and the server's progress
    // is taken only if that callback is run.
    popup->ShowInfo(std::move(chooseServer), server, ConfirmLogin::SetWorldName(server.mapId),
                    server.levelId, server.coins, server.playerGem);
}

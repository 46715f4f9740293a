#pragma once
// The game-server client that outlives every scene: it posts every command, logs in, pushes the
// player's progress every few seconds and settles which progress wins when the server's differs.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/events/SingletonPersistent.h"
#include "data/store/DataSyncUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/net/Http.h"
#include "online/APIExtensions.h"

struct APILoginResult;
struct APIPushDataResult;

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    using Done = APIExtensions::Done;
    using Transport = APIExtensions::Transport;
    using OnSuccess = APIExtensions::OnSuccess;
    using OnFailed = APIExtensions::OnFailed;

    // While false, logging in does nothing; the start-up sets it from whether a server is configured.
    bool ENABLE = true;
    static inline bool isCallLogin = false;
    bool isLogin = false;
    int loginRetryTimes = 0;

    bool isRetryPushData = false;
    int pushDataRetryTimes = 0;
    bool IsChooseData = false;
    std::function<void()> doChooseDataCb;
    engine::Handle<engine::Transform> _parent;

    // ---- login ----
    void DoLogin();
    bool CheckLogin() const { return isLogin; }
    void CancelRetryLogin() { loginRetryTimes = 0; }
    void StopDoLoginAfterSeconds();
    int loginCallCount() const { return loginCallCount_; }
    // Leaves the account: the local progress goes and the device account logs in afresh.
    void DoLogOut();
    // Switches the account to the social network: signs in there when needed, then logs in to the
    // game server by that account.
    void LoginByFacebook();
    // Sends the social friends to the server and reads back which of them play (social accounts only).
    void CheckSendFriendDataToServer();
    // Asks the server which country the player is in.
    void GetCountry();
    std::unique_ptr<engine::HttpRequest> uwr;  // the running country lookup

    // ---- progress sync ----
    void DoSyncAfterSeconds();
    void StopSyncAfterSeconds();
    void DoSyncData();
    void SendAPIPushData(bool allData, bool forceLastDeviceId);
    void InvokeDoChooseData();
    void ChooseDataLocal(const std::function<void()>& chooseLocal);
    void ChooseDataServer(const std::function<void()>& chooseServer, const StorageData& data);
    void CancelRetryPushData() { ResetRetryPushData(); }
    void ResetRetryPushData() {
        isRetryPushData = false;
        pushDataRetryTimes = 0;
    }
    void SetChooseDataVariable() { IsChooseData = true; }
    void ResetChooseDataVariable() { IsChooseData = false; }
    bool IsSyncRunning() const;
    bool IsPushInFlight() const { return pushInFlight_; }
    // The connection is verified again: a push that is waiting for its retry goes now.
    void OnInternetVerified();

    // The server's progress is further ahead: world, then level, then gems; a tie keeps the local.
    static bool IsServerAhead(const StorageData& server, const StorageData& local);
    // Restaurant and level of a chosen world's progress.
    static void SetIDRest(int idWorld, int idLevel);

    // ---- posting ----
    // Posts on the persistent manager (when there is one), so a request outlives scene changes.
    static void SendPostAPI(const APIBase& request, OnSuccess onSuccess, OnFailed onFailed = nullptr);
    static void SendPostAPI(const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess,
                            OnFailed onFailed = nullptr);
    static void SetTransport(Transport transport) { APIExtensions::SetTransport(std::move(transport)); }
    static bool HasServer() { return APIExtensions::HasServer(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDeviceLogin(const APIResultBase& result);
    void OnSocialLogin(const APIResultBase& result);
    void DoRetryLogin();
    void ScheduleLogin(float delay);
    // Logs in again for an answer that asks for it, at once the first time in a row, then after the
    // growing retry delays with a log line; true when it logged in at once.
    bool LoginAgain(int& asked, const char* why);
    void SendAPILoginByFacebook();
    void SendFriendData();
    void OnCountry(const std::string& body);
    void OnPushReply(const APIResultBase& result);
    void OnPushFailed(long code);
    void SchedulePushRetry(float delay);
    // A push the server refused: said once per kind of refusal, and tried again after growing delays.
    void OnPushRefused(const std::string& why);
    void RetryPushData();
    void ResumeSyncAfterConflict();
    void DoChooseData(const std::string& allDatas, const nlohmann::json& data, std::function<void()> identity);
    void DoMultipleDeviceLogin(const std::string& allDatas, const nlohmann::json& data);
    void KeepOrRunDecision(std::function<void()> decision);
    void TakeServerProgress(const std::string& allDatas);
    void ShowChoicePopup(const StorageData& server, std::function<void()> chooseServer);
    void LoadChosenWorld();

    int loginCallCount_ = 0;
    bool loginRetryScheduled_ = false;
    bool pushInFlight_ = false;
    // Answers in a row that ask to log in again (as a new device or social account, or afresh) or
    // meet the progress with a conflict.
    int newDeviceAsked_ = 0;
    int reloginAsked_ = 0;
    int conflictsInARow_ = 0;
    int refusalsInARow_ = 0;
    std::string lastRefusal_;
};

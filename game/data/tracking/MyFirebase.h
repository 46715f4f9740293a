#pragma once
// The facade of the analytics service that carries the remote configuration. One instance lives for
// the app run; it starts the service, passes events and user properties on once the service is ready
// (dropping them before) and reads the player-prediction settings from the remote configuration.
// The service reports from a worker thread; its handlers only raise atomic flags, which the two
// watchers on the same object act on at the next frame, on the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SingletonPersistent.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "engine/services/AnalyticsPlatform.h"

// A flag the service's worker may still raise after the watcher that reads it is gone, so the
// watcher and the worker share it.
using SharedFlag = std::shared_ptr<std::atomic<bool>>;

class MyFirebaseInitTrigger : public engine::Behaviour {
public:
    SharedFlag isMyFirebaseInitFinish = std::make_shared<std::atomic<bool>>(false);
    void Update() override;
};

class FirebaseRemoteConfigTrigger : public engine::Behaviour {
public:
    SharedFlag isFetchedData = std::make_shared<std::atomic<bool>>(false);
    SharedFlag isFetchedDataError = std::make_shared<std::atomic<bool>>(false);
    void Update() override;
    void StartDownloadTimeout();
};

class MyFirebase : public SingletonPersistent<MyFirebase> {
public:
    static MyFirebase* instance() { return Instance(); }
    // The instance, made on an object of its own when there is none.
    static MyFirebase* getInstance();

    // Written by the service's worker, read on the main thread.
    struct ServiceFlags {
        std::atomic<bool> firebaseInitialized{ false };
        std::atomic<bool> firebaseIniting{ false };
        std::atomic<engine::DependencyStatus> dependencyStatus{ engine::DependencyStatus::UnavailableOther };
    };
    std::shared_ptr<ServiceFlags> flags = std::make_shared<ServiceFlags>();
    bool firebaseInitialized() const { return flags->firebaseInitialized; }
    engine::Handle<MyFirebaseInitTrigger> triggerInitFirebase;
    engine::Handle<FirebaseRemoteConfigTrigger> triggerFetchedData;

    // Ready: events and user properties are passed on. Otherwise a start attempt follows next frame.
    bool IsFirebaseReady();
    // Integers go as integer parameters, floating-point numbers as floating-point ones, the rest as
    // text; an absent (null) map sends the event without parameters. Dropped before readiness.
    void TrackEvent(std::string_view eventName, const nlohmann::json& paramList);
    void TrackEvent(std::string_view eventName, std::string_view paramsName, std::string_view paramsValue);
    void SetUserProperty(std::string_view name, std::string_view property);
    void TrackScreen(std::string_view screenName);
    std::string GetRemoteConfigValue(std::string_view key);
    void SetDefaultRemoteConfig();

    void OnMyFirebaseInitFinished();
    void OnFetchDataComplete();
    void OnFetchDataCompleteWithErrorStatus();

    void Awake() override;

private:
    void InitializeFirebase();
    void FetchDataAsync();
    engine::Routine DelayInitFirebase();
};

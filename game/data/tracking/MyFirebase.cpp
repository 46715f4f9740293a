/*
 * Starts the analytics service, fetches its remote configuration and sends events once it is
 * ready. Service handlers only raise shared flags; the two trigger components poll these in Update
 * and call back into MyFirebase, which keeps game state changes out of the handlers. A finished
 * start-up counts the session, and a finished fetch sets the player prediction or its fallback
 * values. Events asked for before the service is ready are dropped, though each such request also
 * schedules another start-up attempt.
 */
#include "data/tracking/MyFirebase.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataUtils.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/services/Analytics.h"

REGISTER_COMPONENT(MyFirebase);
REGISTER_COMPONENT(MyFirebaseInitTrigger);
REGISTER_COMPONENT(FirebaseRemoteConfigTrigger);

namespace {

// An unlisted value is named "DEFAULT", so the user property always gets a name.
const char* SegmentName(PredictionRemote segment) {
    switch (segment) {
        case PredictionRemote::MORE_ADS: return "MORE_ADS";
        case PredictionRemote::MORE_IAP: return "MORE_IAP";
        default: return "DEFAULT";
    }
}

// The member as an integer; nothing when it is missing or not a whole number.
std::optional<int> IntMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // Only JSON integers count: 5 is taken, while 5.0 and "5" give nothing.
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    // The range is checked on the wide value before narrowing; 2147483648 gives nothing instead of
    // a wrapped number.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void MyFirebaseInitTrigger::Update() {
    // exchange reads and lowers the flag in one step, so one raise is handled once, and a raise
    // that comes between frames is kept for the next Update.
    if (!isMyFirebaseInitFinish->exchange(false)) return;
    if (MyFirebase* firebase = MyFirebase::instance()) firebase->OnMyFirebaseInitFinished();
}

void FirebaseRemoteConfigTrigger::Update() {
    if (isFetchedData->exchange(false)) {
        engine::Log::Info("isFetchedData True");
        if (MyFirebase* firebase = MyFirebase::instance()) firebase->OnFetchDataComplete();
        // The handler asks for this component to be destroyed, so the update ends here and does
        // not go on to the error flag.
        return;
    }
    if (isFetchedDataError->exchange(false))
        if (MyFirebase* firebase = MyFirebase::instance()) firebase->OnFetchDataCompleteWithErrorStatus();
}

// Treats a timeout as a failed fetch, using the same handler as a raised error flag.
void FirebaseRemoteConfigTrigger::StartDownloadTimeout() {
    engine::Log::Info("StartDownloadTimeout");
    if (MyFirebase* firebase = MyFirebase::instance()) firebase->OnFetchDataCompleteWithErrorStatus();
    *isFetchedDataError = false;
}

MyFirebase* MyFirebase::getInstance() {
    if (MyFirebase* existing = Instance()) return existing;
    return engine::GameObject::Create("MyFirebase")->AddComponent<MyFirebase>();
}

void MyFirebase::Awake() {
    SingletonPersistent::Awake();
    // A duplicate must not start the service; only the object kept as the instance goes on.
    if (Instance() != this) return;
    InitializeFirebase();
}

void MyFirebase::InitializeFirebase() {
    // Makes repeated calls harmless while a start-up is running or done. After a failed check both
    // flags are down, so a later call may try again.
    if (flags->firebaseInitialized || flags->firebaseIniting) return;
    // A trigger left from an earlier attempt is reused. Its flag is lowered before the check
    // starts, so an old result is not taken for the new one.
    if (!triggerFetchedData) triggerFetchedData = engine::Handle<FirebaseRemoteConfigTrigger>(gameObject()->AddComponent<FirebaseRemoteConfigTrigger>());
    *triggerFetchedData->isFetchedData = false;
    if (!triggerInitFirebase) triggerInitFirebase = engine::Handle<MyFirebaseInitTrigger>(gameObject()->AddComponent<MyFirebaseInitTrigger>());
    *triggerInitFirebase->isMyFirebaseInitFinish = false;
    flags->firebaseIniting = true;
    // The handlers run on the service's worker thread: they only raise shared flags.
    std::shared_ptr<ServiceFlags> state = flags;
    // The handlers capture copies of the flags instead of this object or its triggers, because the
    // triggers may be destroyed before a handler runs.
    SharedFlag initFinished = triggerInitFirebase->isMyFirebaseInitFinish;
    SharedFlag fetched = triggerFetchedData->isFetchedData;
    SharedFlag fetchFailed = triggerFetchedData->isFetchedDataError;
    const bool started = engine::AnalyticsPlatform::CheckAndFixDependenciesAsync(
        [state, initFinished, fetched, fetchFailed](engine::DependencyStatus status) {
            // The outcome is recorded before the check stops counting as under way: an attempt on the main
            // thread in between would otherwise see neither and start a second check.
            state->dependencyStatus = status;
            // An unavailable service still raises the fetched flag: OnFetchDataComplete then runs
            // and the game gets its prediction settings. The start-up flag stays down, so no
            // session is counted.
            if (status != engine::DependencyStatus::Available) {
                state->firebaseIniting = false;
                *fetched = true;
                return;
            }
            engine::AnalyticsPlatform::SetAnalyticsCollectionEnabled(true);
            // Set before the start-up trigger is raised, since OnMyFirebaseInitFinished returns at
            // once when it does not see this flag.
            state->firebaseInitialized = true;
            state->firebaseIniting = false;
            *initFinished = true;
            engine::AnalyticsPlatform::FetchAsync([fetched, fetchFailed](engine::FetchOutcome outcome) {
                engine::Log::Info(outcome == engine::FetchOutcome::Canceled  ? "Fetch canceled."
                                  : outcome == engine::FetchOutcome::Faulted ? "Fetch encountered an error."
                                                                             : "Fetch completed successfully!");
                // The outcome above only picks the log text; the last fetch status decides which
                // flag is raised. A fetch still pending counts as failed, and a status not listed
                // counts as fetched, so one of the two handlers is always called for.
                switch (engine::AnalyticsPlatform::LastFetchStatus()) {
                    case engine::FetchStatus::Success:
                        engine::AnalyticsPlatform::ActivateAsync();
                        *fetched = true;
                        break;
                    case engine::FetchStatus::Failure:
                    case engine::FetchStatus::Pending: *fetchFailed = true; break;
                    default: *fetched = true; break;
                }
            });
        });
    // When the check could not begin, the flag is lowered here; left up, it would make the guard
    // at the top refuse every later attempt. The fetched flag is raised so that the prediction is
    // still settled.
    if (!started) {
        engine::Log::Error("MyFirebase: the analytics service's start-up could not begin");
        flags->firebaseIniting = false;
        *fetched = true;
    }
}

// Waits a frame so that start-up does not run inside the event call that asked for it. Several
// requests in one frame each start a routine; once the first is under way, the guard in
// InitializeFirebase turns the others back.
engine::Routine MyFirebase::DelayInitFirebase() {
    co_await engine::NextFrame();
    InitializeFirebase();
}

// False means the caller's event or property is lost: nothing is queued for when the service
// becomes ready.
bool MyFirebase::IsFirebaseReady() {
    if (flags->firebaseInitialized) return true;
    StartRoutine(DelayInitFirebase());
    return false;
}

void MyFirebase::TrackEvent(std::string_view eventName, const nlohmann::json& paramList) {
    if (!IsFirebaseReady()) return;
    try {
        nlohmann::json params = nlohmann::json::object();
        if (paramList.is_object()) {
            for (const auto& [key, value] : paramList.items()) {
                // Integers within 32 bits, floats and strings keep their type. Everything else is
                // sent as its JSON text: 3000000000 becomes "3000000000" and true becomes "true".
                // If the list is not an object, the event goes out without parameters.
                if (value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX)
                    params[key] = value.get<int>();
                else if (value.is_number_float()) params[key] = value.get<double>();
                else if (value.is_string()) params[key] = value.get<std::string>();
                else params[key] = value.dump();
            }
        }
        engine::Analytics::LogEvent(eventName, params);
    } catch (const std::exception& error) {
        engine::Log::Error("MyFirebase: event '" + std::string(eventName) + "' not logged: " + error.what());
    }
}

void MyFirebase::TrackEvent(std::string_view eventName, std::string_view paramsName, std::string_view paramsValue) {
    if (!IsFirebaseReady()) return;
    engine::Analytics::LogEvent(eventName, nlohmann::json{ { std::string(paramsName), std::string(paramsValue) } });
}

void MyFirebase::SetUserProperty(std::string_view name, std::string_view property) {
    if (!IsFirebaseReady()) return;
    engine::Analytics::SetUserProperty(name, property);
}

void MyFirebase::TrackScreen(std::string_view /*screenName*/) { IsFirebaseReady(); }

// A missing key reads as empty text, so the caller cannot tell it from a value that is empty.
std::string MyFirebase::GetRemoteConfigValue(std::string_view key) {
    return engine::AnalyticsPlatform::GetValue(key).value_or(std::string());
}

void MyFirebase::SetDefaultRemoteConfig() {
    engine::AnalyticsPlatform::SetDefaults(
        { { "USER_PREDICT", "{\"type_user\":0,\"Rate_Num\":5,\"Ads_Num\":3,\"Rate_On\":1,\"Ads_On\":1,\"SP_Num\":4,\"SP_On\":1}" },
          { "SESSION_COUNT", "1" },
          { "SERVER_API_BASE_URL", GameSetting::SERVER_API_BASE_URL },
          { "DB_VERSION", GameSetting::strVersionDB } });
}

void MyFirebase::OnMyFirebaseInitFinished() {
    if (!flags->firebaseInitialized) return;
    if (triggerInitFirebase) engine::Destroy(triggerInitFirebase.get());
    triggerInitFirebase = {};
    // The store holds the number of the coming session: the first start reads the default 1,
    // stores 2 and reports "1".
    const int session = DataUtils::GetInt("SESSION_COUNT", 1);
    DataUtils::SetInt("SESSION_COUNT", session + 1);
    SetUserProperty("SESSION_COUNT", std::to_string(session));
}

void MyFirebase::OnFetchDataComplete() {
    if (triggerFetchedData) engine::Destroy(triggerFetchedData.get());
    triggerFetchedData = {};
    GameSetting::TypeOfPredict = PredictionRemote::DEFAULT;
    bool ok = false;
    if (auto text = engine::AnalyticsPlatform::GetValue("User_Prediction")) {
        const auto prediction = engine::ParseJson(*text);
        if (prediction.is_object()) {
            if (auto type = IntMember(prediction, "type_user")) {
                // Only 1 and 2 are kept; any other number, such as 7, becomes 0, so the cast below
                // never sees a foreign value.
                const int typeUser = *type == 1 || *type == 2 ? *type : 0;
                DataUtils::SetInt("TypeUser", typeUser);
                GameSetting::TypeOfPredict = static_cast<PredictionRemote>(typeUser);
                SetUserProperty("User_Prediction", SegmentName(GameSetting::TypeOfPredict));
                // Provisional: one missing or unreadable member in the loop takes it back.
                ok = true;
                for (auto [key, out] : { std::pair{ "Rate_Num", &GameSetting::Rate_Num }, std::pair{ "Ads_Num", &GameSetting::Ads_Num },
                                         std::pair{ "Ads_On", &GameSetting::Ads_On }, std::pair{ "SP_Num", &GameSetting::SP_Num },
                                         std::pair{ "SP_On", &GameSetting::SP_On } }) {
                    auto value = IntMember(prediction, key);
                    if (!value) {
                        ok = false;
                        break;
                    }
                    *out = *value;
                }
            }
        }
    }
    // The fallback replaces the whole set, including members already read. If Rate_Num came as 7
    // but Ads_Num is missing, Rate_Num returns to 5, so remote and fallback values are never
    // mixed.
    if (!ok) {
        engine::Log::Info("MyFirebase: the remote player prediction is missing or unreadable; using the fallback values");
        GameSetting::TypeOfPredict = PredictionRemote::DEFAULT;
        GameSetting::Rate_Num = 5;
        GameSetting::Ads_Num = 3;
        GameSetting::Ads_On = 1;
        GameSetting::SP_Num = 4;
        GameSetting::SP_On = 1;
    }
    // Stored last, so that it holds the type in force after any fallback.
    DataUtils::SetInt("USER_PREDICTION_TYPE", static_cast<int>(GameSetting::TypeOfPredict));
}

// A failed fetch resets only the player type; the rate, advertising and SP numbers keep the values
// they had, and no preference is written.
void MyFirebase::OnFetchDataCompleteWithErrorStatus() {
    if (triggerFetchedData) engine::Destroy(triggerFetchedData.get());
    triggerFetchedData = {};
    GameSetting::TypeOfPredict = PredictionRemote::DEFAULT;
}

/*
 * Records what the game asks of the push service in one shared State, which an engine reset
 * returns to its defaults. The setters write a field at once and the getters read it back, so a
 * test sees the effect of a call right after making it. ReportSubscription takes a longer path: it
 * posts its work to the main thread, where the stored subscription is replaced and the handler
 * told.
 */
#include "engine/services/PushNotifications.h"

#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/services/ServiceState.h"

namespace engine {
namespace {

struct State {
    int initializations = 0;
    bool hadAppId = false;
    bool consentRequired = true;
    PushLogLevel log = PushLogLevel::Warn, alert = PushLogLevel::None;
    PushHandlers handlers;
    // Kept in call order with duplicates: adding one key twice leaves two entries.
    std::vector<std::pair<std::string, std::string>> tags;
    PushSubscription subscription;
};

State& S() { return ServiceState<State>(); }

}  // namespace

bool PushNotifications::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Info("PushNotifications: no application id in the settings; pushes stay off");
        return false;
    }
    ++S().initializations;
    S().hadAppId = true;
    return true;
}

void PushNotifications::SetHandlers(PushHandlers handlers) { S().handlers = std::move(handlers); }
void PushNotifications::ClearHandlers() { S().handlers = PushHandlers{}; }
void PushNotifications::SetRequiresPrivacyConsent(bool required) { S().consentRequired = required; }

void PushNotifications::SetLogLevel(PushLogLevel log, PushLogLevel alert) {
    S().log = log;
    S().alert = alert;
}

void PushNotifications::AddTag(const std::string& key, const std::string& value) { S().tags.emplace_back(key, value); }

int PushNotifications::initializations() { return S().initializations; }
bool PushNotifications::hadAppId() { return S().hadAppId; }
bool PushNotifications::requiresPrivacyConsent() { return S().consentRequired; }
PushLogLevel PushNotifications::logLevel() { return S().log; }
PushLogLevel PushNotifications::alertLevel() { return S().alert; }
// Looks at onSubscriptionChanged alone; a set holding only the other callbacks reads as no
// handlers.
bool PushNotifications::hasHandlers() { return static_cast<bool>(S().handlers.onSubscriptionChanged); }
const std::vector<std::pair<std::string, std::string>>& PushNotifications::tags() { return S().tags; }

void PushNotifications::ReportSubscription(const PushSubscription& current) {
    MainThread::Post([current] {
        // Both the previous subscription and the handler are looked up when the posted work runs,
        // so ClearHandlers before that point silences the report.
        PushSubscription previous = S().subscription;
        S().subscription = current;
        if (S().handlers.onSubscriptionChanged) S().handlers.onSubscriptionChanged(previous, current);
    });
}

}  // namespace engine

/*
 * Steps the consent status from Unknown to Required in Initialize and on to the configured answer
 * in ShowFormIfRequired; either call made in another status changes nothing.
 */
#include "engine/services/Consent.h"

#include "engine/loop/MainThread.h"
#include "engine/services/ServiceState.h"

namespace engine {
namespace {

struct State {
    std::function<void(ConsentStatus)> handler;
    ConsentStatus status = ConsentStatus::Unknown;
    ConsentStatus answer = ConsentStatus::Obtained;
    int shown = 0;
};

State& S() { return ServiceState<State>(); }

void Change(ConsentStatus status) {
    // The status is readable at once, while the handler is looked up when the posted task runs, so
    // one set in between still hears of it.
    S().status = status;
    // Delivered like the real service's callback: later, on the main thread.
    MainThread::Post([status] {
        if (S().handler) S().handler(status);
    });
}

}  // namespace

void Consent::SetStatusChangedHandler(std::function<void(ConsentStatus)> handler) { S().handler = std::move(handler); }

void Consent::Initialize() {
    if (S().status == ConsentStatus::Unknown) Change(ConsentStatus::Required);
}

void Consent::ShowFormIfRequired() {
    if (S().status != ConsentStatus::Required) return;
    ++S().shown;
    Change(S().answer);
}

ConsentStatus Consent::Status() { return S().status; }
void Consent::SetPlayerAnswer(ConsentStatus answer) { S().answer = answer; }
int Consent::formsShown() { return S().shown; }

}  // namespace engine

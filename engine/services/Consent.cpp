#include "engine/services/Consent.h"

#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"

namespace engine {
namespace {

struct State {
    std::function<void(ConsentStatus)> handler;
    ConsentStatus status = ConsentStatus::Unknown;
    ConsentStatus answer = ConsentStatus::Obtained;
    int shown = 0;
};

State& S() {
    static State state;
    static const bool hooked = [] {
        Engine::AddResetListener([] { state = State{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

void Change(ConsentStatus status) {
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

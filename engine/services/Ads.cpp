#include "engine/services/Ads.h"

#include <optional>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace engine {
namespace {

struct AdsState {
    std::vector<AdRecord> shown;
    std::optional<AdOutcome> outcome;
};

AdsState& State() {
    static AdsState state;
    static const bool hooked = [] {
        Engine::AddResetListener([] { State() = AdsState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

AdOutcome OutcomeFromSetting() {
    const std::string setting = Prefs::GetString("AdsStandInOutcome", "complete");
    if (setting == "skip") return AdOutcome::Skipped;
    if (setting == "fail") return AdOutcome::Failed;
    if (setting != "complete") Log::Warning("Ads: unknown AdsStandInOutcome '" + setting + "'; ads complete");
    return AdOutcome::Complete;
}

const char* Name(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Complete: return "complete";
        case AdOutcome::Skipped: return "skipped";
        case AdOutcome::Failed: return "failed";
    }
    return "?";
}

}  // namespace

void Ads::SetOutcome(AdOutcome outcome) { State().outcome = outcome; }

AdOutcome Ads::Outcome() {
    AdsState& s = State();
    return s.outcome ? *s.outcome : OutcomeFromSetting();
}

bool Ads::IsRewardedReady() { return Outcome() != AdOutcome::Failed; }

void Ads::ShowRewarded(std::string_view placement, std::string_view location, std::function<void(bool)> done) {
    const AdOutcome outcome = Outcome();
    State().shown.push_back({AdKind::Rewarded, std::string(placement), std::string(location), outcome});
    Log::Info("Ads: rewarded '" + std::string(placement) + "' " + Name(outcome));
    if (!done) return;
    MainThread::Post([done = std::move(done), outcome] { done(outcome == AdOutcome::Complete); });
}

void Ads::ShowFullScreen(std::string_view placement, std::function<void()> closed) {
    const AdOutcome outcome = Outcome();
    State().shown.push_back({AdKind::FullScreen, std::string(placement), "", outcome});
    Log::Info("Ads: full-screen '" + std::string(placement) + "' " + Name(outcome));
    if (closed) MainThread::Post(std::move(closed));
}

const std::vector<AdRecord>& Ads::Shown() { return State().shown; }

void Ads::Clear() { State().shown.clear(); }

}  // namespace engine

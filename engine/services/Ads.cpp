/*
 * Answers advertisement calls from one in-memory state, without a network. Load settles at once
 * whether a format has an advertisement; Show records the result, uses the advertisement up and
 * queues its notices through MainThread. The outcome setting steers loading, readiness and showing
 * alike. An engine reset renews the whole state, handlers included, so notices must be set again,
 * and before Initialize if its notice is wanted.
 */
#include "engine/services/Ads.h"

#include <optional>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace engine {
namespace {

// Sizes the arrays below, which are indexed by the value of AdFormat, so it must grow along with
// that enum.
constexpr int FormatCount = 3;

struct AdsState {
    std::vector<AdRecord> shown;
    // Empty until SetOutcome is called; while empty, the preference is read anew at each query.
    std::optional<AdOutcome> outcome;
    AdsNotices notices;
    bool hasKey = false;
    bool initialized = false;
    bool loaded[FormatCount] = {};
    int loads[FormatCount] = {};
    bool bannerCreated = false;
    bool bannerShown = false;
    BannerPosition bannerAnchor = BannerPosition::BottomCenter;
    bool tablet = false;
    // Bumped by a reset so that notices posted before it are dropped.
    int generation = 0;
};

AdsState& State() {
    static AdsState state;
    // A static initializer runs once, so the reset listener is added on the first use of the state
    // and not again.
    static const bool hooked = [] {
        Engine::AddResetListener([] {
            // Read before the state is replaced, because the fresh AdsState starts at 0 again and
            // old notices could then match.
            const int next = State().generation + 1;
            State() = AdsState{};
            State().generation = next;
        });
        return true;
    }();
    (void)hooked;
    return state;
}

int Index(AdFormat format) { return static_cast<int>(format); }

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Banner: return "BANNER";
    }
    return "?";
}

// Network and revenue are the same for each advertisement, so every revenuePaid notice reports
// 0.0125.
AdInfo Info(AdFormat format, std::string_view adUnit) {
    return {std::string(adUnit), FormatName(format), "StandInNetwork", "", 0.0125};
}

// Posts `task` for the next drain unless the engine is reset in between.
void Later(std::function<void(AdsState&)> task) {
    // Taken when posting and compared when running: a task posted in generation 1 does nothing if
    // a reset has made it 2 by then.
    const int generation = State().generation;
    MainThread::Post([generation, task = std::move(task)] {
        AdsState& s = State();
        if (s.generation == generation) task(s);
    });
}

// Read on each call, so a changed preference counts from the next query on. An unknown word warns
// each time and counts as complete.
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

void Ads::SetNotices(AdsNotices notices) { State().notices = std::move(notices); }

// Only whether a key was given is kept, not the key itself.
void Ads::SetSdkKey(std::string_view key) { State().hasKey = !key.empty(); }

// A missing key only warns and does not stop the start. Repeated calls warn again if need be but
// send no second notice.
void Ads::Initialize() {
    AdsState& s = State();
    if (!s.hasKey) Log::Warning("Ads: started without an account key");
    if (s.initialized) return;
    // Set before the notice, so a handler that calls Load straight away already finds the service
    // started.
    s.initialized = true;
    if (s.notices.initialized) s.notices.initialized();
}

bool Ads::IsInitialized() { return State().initialized; }

const char* Ads::ErrorName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotInitialized: return "NotInitialized";
        case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
    }
    return "?";
}

// Requests are counted even when they fail. There is one slot per format whatever the ad unit, so
// loading twice still leaves one advertisement, and a failed load also empties a slot that was
// full.
void Ads::Load(AdFormat format, std::string_view adUnit) {
    AdsState& st = State();
    ++st.loads[Index(format)];
    const bool fill = st.initialized && Outcome() != AdOutcome::Failed;
    st.loaded[Index(format)] = fill;
    const std::string unit(adUnit);
    if (fill) {
        if (st.notices.loaded) st.notices.loaded(format, Info(format, unit));
    } else if (st.notices.loadFailed) {
        st.notices.loadFailed(format, unit, st.initialized ? AdErrorCode::NoFill : AdErrorCode::NotInitialized);
    }
}

// The slot itself is not touched: setting the outcome to Failed hides a loaded advertisement, and
// setting it back makes it ready again.
bool Ads::IsReady(AdFormat format, std::string_view /*adUnit*/) {
    const AdsState& s = State();
    return s.initialized && s.loaded[Index(format)] && Outcome() != AdOutcome::Failed;
}

void Ads::Show(AdFormat format, std::string_view adUnit, std::string_view placement, std::string_view location) {
    AdsState& s = State();
    // Showing something that is not ready counts as Failed, whatever the setting says.
    const AdOutcome outcome = IsReady(format, adUnit) ? Outcome() : AdOutcome::Failed;
    const AdKind kind = format == AdFormat::Rewarded ? AdKind::Rewarded : AdKind::FullScreen;
    // Recorded within the call, before any notice goes out. Formats other than Rewarded are filed
    // as full-screen.
    s.shown.push_back({kind, std::string(placement), std::string(location), outcome});
    Log::Info(std::string("Ads: ") + (kind == AdKind::Rewarded ? "rewarded '" : "full-screen '") + std::string(placement) +
              "' " + Name(outcome));
    const AdInfo info = Info(format, adUnit);
    // A failed show does not clear the slot and sends displayFailed alone.
    if (outcome == AdOutcome::Failed) {
        Later([format, info](AdsState& st) {
            if (st.notices.displayFailed) st.notices.displayFailed(format, info);
        });
        return;
    }
    // Emptied now and not in the queued task, so a Load made before or during the notices is not
    // wiped out.
    s.loaded[Index(format)] = false;
    Later([format, info, outcome](AdsState& st) {
        // Each handler may reach back into the service; read the notices afresh for each.
        if (st.notices.displayed) st.notices.displayed(format, info);
        // The reward comes before hidden, so a handler for hidden can already know of it. A
        // skipped rewarded show sends displayed, revenuePaid and hidden, but no reward.
        if (format == AdFormat::Rewarded && outcome == AdOutcome::Complete && st.notices.rewardReceived)
            st.notices.rewardReceived(info);
        if (st.notices.revenuePaid) st.notices.revenuePaid(format, info);
        if (st.notices.hidden) st.notices.hidden(format, info);
    });
}

void Ads::CreateBanner(std::string_view /*adUnit*/, BannerPosition position) {
    AdsState& s = State();
    s.bannerCreated = true;
    s.bannerAnchor = position;
}

void Ads::ShowBanner(std::string_view /*adUnit*/) {
    AdsState& s = State();
    // Showing before CreateBanner is ignored and not remembered; the call has to be repeated once
    // the banner exists.
    if (s.bannerCreated) s.bannerShown = true;
}

void Ads::HideBanner(std::string_view /*adUnit*/) { State().bannerShown = false; }

bool Ads::BannerShown() { return State().bannerShown; }

BannerPosition Ads::BannerAnchor() { return State().bannerAnchor; }

bool Ads::IsTablet() { return State().tablet; }

void Ads::SetTablet(bool tablet) { State().tablet = tablet; }

int Ads::LoadRequests(AdFormat format) { return State().loads[Index(format)]; }

// Refers to the live list, so later shows, Clear and a reset change what the caller sees.
const std::vector<AdRecord>& Ads::Shown() { return State().shown; }

void Ads::Clear() { State().shown.clear(); }

}  // namespace engine

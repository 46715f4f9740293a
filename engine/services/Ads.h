#pragma once
// Stand-in for the advertisement service: rewarded and full-screen advertisements. Nothing is shown
// on the desktop; each request is recorded and ends as the current setting says (watched to the
// end, skipped, or failed to load). The answer comes on the main thread one drain later, as a real
// service's callback would, never inside the call that asked.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdKind { Rewarded, FullScreen };
enum class AdOutcome { Complete, Skipped, Failed };

struct AdRecord {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    std::string location;
    AdOutcome outcome = AdOutcome::Complete;
};

struct Ads {
    // How the next advertisements end. When never set, the preference "AdsStandInOutcome"
    // ("complete", "skip" or "fail") decides, and complete when it is absent or unknown.
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // A rewarded advertisement would play now.
    static bool IsRewardedReady();
    // `done(true)` only for an advertisement watched to its end; false for a skipped or failed one.
    static void ShowRewarded(std::string_view placement, std::string_view location, std::function<void(bool)> done);
    // `closed` runs once the advertisement is over, whatever its outcome.
    static void ShowFullScreen(std::string_view placement, std::function<void()> closed = {});
    // Every advertisement asked for, oldest first; an engine reset forgets them.
    static const std::vector<AdRecord>& Shown();
    static void Clear();
};

}  // namespace engine

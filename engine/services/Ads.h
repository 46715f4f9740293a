#pragma once
// Stand-in for the advertising service: rewarded videos, full-screen advertisements and a banner.
// It behaves as the platform's service does: it starts, loads one advertisement per format when
// asked, shows it, and answers with notices on the main thread. Starting and loading are answered
// at once, as from a local stock; a show ends one drain later, never inside the call that asked. Nothing is drawn on the desktop; every show is recorded. How shows end (watched,
// skipped, or no advertisement to load) is the current setting.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdKind { Rewarded, FullScreen };
enum class AdOutcome { Complete, Skipped, Failed };
enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdErrorCode { NoFill, NotInitialized, AdLoadFailed };
enum class BannerPosition { BottomCenter, CenterRight };

struct AdRecord {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    std::string location;
    AdOutcome outcome = AdOutcome::Complete;
};

// What the service tells of one advertisement with its notices.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // US dollars
};

// The service's notices; an empty handler ignores its notice.
struct AdsNotices {
    std::function<void()> initialized;
    std::function<void(AdFormat, const AdInfo&)> loaded;
    std::function<void(AdFormat, const std::string& adUnit, AdErrorCode)> loadFailed;
    std::function<void(AdFormat, const AdInfo&)> displayed;
    std::function<void(AdFormat, const AdInfo&)> displayFailed;
    std::function<void(AdFormat, const AdInfo&)> clicked;
    std::function<void(AdFormat, const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> rewardReceived;
    std::function<void(AdFormat, const AdInfo&)> revenuePaid;
};

struct Ads {
    // How the next advertisements end. When never set, the preference "AdsStandInOutcome"
    // ("complete", "skip" or "fail") decides, and complete when it is absent or unknown. "fail"
    // means the service has nothing to show: loads fail and a loaded advertisement is not ready.
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();

    static void SetNotices(AdsNotices notices);
    static void SetSdkKey(std::string_view key);
    static void Initialize();
    static bool IsInitialized();
    static const char* ErrorName(AdErrorCode code);

    static void Load(AdFormat format, std::string_view adUnit);
    static bool IsReady(AdFormat format, std::string_view adUnit);
    // `placement` and `location` only go into the stand-in's record of what was shown.
    static void Show(AdFormat format, std::string_view adUnit, std::string_view placement, std::string_view location);

    static void CreateBanner(std::string_view adUnit, BannerPosition position);
    static void ShowBanner(std::string_view adUnit);
    static void HideBanner(std::string_view adUnit);
    static bool BannerShown();
    static BannerPosition BannerAnchor();
    static bool IsTablet();
    static void SetTablet(bool tablet);

    // Loads asked for so far, per format, since the last engine reset.
    static int LoadRequests(AdFormat format);
    // Every advertisement shown, oldest first; an engine reset forgets them.
    static const std::vector<AdRecord>& Shown();
    static void Clear();
};

}  // namespace engine

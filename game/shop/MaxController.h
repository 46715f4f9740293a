#pragma once
// The advertising service wrapper: asks the service for full-screen advertisements by placement.
// The local service stand-in records each request in analytics and shows nothing.
// Rewarded advertisements go through the engine's advertisement service.
#include <functional>
#include <string_view>

class MaxController {
public:
    static MaxController* Instance();

    // Reports the request ("show_interstitial" with the placement) before asking the service.
    void ShowInterstitial(std::string_view placement);
    bool IsRewardedAdReady();
    // `done(true)` only for an advertisement watched to its end, after the current frame's work.
    void ShowRewardedVideo(std::function<void(bool)> done, std::string_view placement, std::string_view location);
};

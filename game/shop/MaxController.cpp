/*
 * Passes advertisement requests to the engine's service and logs each show request in analytics
 * first, through one shared instance.
 */
#include "shop/MaxController.h"

#include <map>
#include <string>
#include <utility>

#include "data/tracking/ByteBrewTracking.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"

MaxController* MaxController::Instance() {
    static MaxController instance;
    return &instance;
}

void MaxController::ShowInterstitial(std::string_view placement) {
    engine::Analytics::LogEvent("show_interstitial", std::map<std::string, std::string>{{"placement", std::string(placement)}});
    engine::Ads::ShowFullScreen(placement);
}

bool MaxController::IsRewardedAdReady() { return engine::Ads::IsRewardedReady(); }

void MaxController::ShowRewardedVideo(std::function<void(bool)> done, std::string_view placement, std::string_view location) {
    engine::Analytics::LogEvent("show_rewarded", std::map<std::string, std::string>{{"placement", std::string(placement)}});
    // Every caller's completed advertisement is reported here, after its reward.
    engine::Ads::ShowRewarded(placement, location, [done = std::move(done), where = std::string(location)](bool watched) {
        // An empty callback is allowed, and an advertisement left early still reaches done, with
        // false, but is not tracked.
        if (done) done(watched);
        if (watched) ByteBrewTracking::TrackAdsRewardComplete({}, where);
    });
}

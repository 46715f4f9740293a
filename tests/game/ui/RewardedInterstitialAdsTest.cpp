/*
 * Drives the rewarded advertisement announcement through one button press per table row and checks
 * what it leaves behind. Each row sets the advertisement outcome and the no-ads purchase first,
 * because the service starts and loads in the next frame. The popup then opens, its entrance
 * animation runs out, and the named button is tapped. The results are read from the popup's
 * handle, the service's list of shown advertisements and a search for the error notice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "data/ads/MaxController.h"
#include "shop/RewardedInterstitialAds.h"
#include "shop/RewaredInterAdsError.h"
#include "support/PopupCanvasFixture.h"

namespace {

// What the player taps in the announcement, with what the advertisement service holds, and what
// follows: a full-screen advertisement shown, or the video error notice, and the popup closed.
struct WatchCase {
    const char* name;
    engine::AdOutcome service;
    bool noAds;
    const char* button;
    // Never true together with error; both stay false when the player closes the popup or owns
    // no-ads.
    bool shown;
    bool error;
};

class RewardedInterstitial : public testsupport::PopupCanvasFixture, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(RewardedInterstitial, ShowsTheAdvertisementOrTheErrorNotice) {
    const WatchCase& c = GetParam();
    engine::Ads::SetOutcome(c.service);
    if (c.noAds) data->m_DataCurrency().SetNoAds("ok");
    MaxController::Instance();
    Frame();  // the service starts and loads
    ui->InitRewardedInterstitialAds();
    Frame();
    auto* popup = engine::FindObjectOfType<RewardedInterstitialAds>();
    ASSERT_NE(popup, nullptr);
    // Taken before the tap because the popup is destroyed by it: the handle then tests false,
    // while the raw pointer must not be used again.
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    RunFor(0.5);  // the panel's pop-in
    ASSERT_TRUE(driver->Tap(popup->transform()->Find(std::string("BG/") + c.button)->gameObject()));
    RunFor(0.2);
    EXPECT_FALSE(handle) << "the announcement closes";
    const auto& shown = engine::Ads::Shown();
    // Fatal on a mismatch, since shown[0] is read below and an empty list has no such element.
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(shown[0].kind, engine::AdKind::FullScreen);
        EXPECT_EQ(shown[0].placement, RewardedInterstitialAds::Location);
    }
    EXPECT_EQ(engine::FindObjectOfType<RewaredInterAdsError>() != nullptr, c.error);
}

INSTANTIATE_TEST_SUITE_P(Taps, RewardedInterstitial, ::testing::Values(
    WatchCase{"WatchShowsTheAdvertisement", engine::AdOutcome::Complete, false, "BtnWatch", true, false},
    WatchCase{"WatchWithNoneLoadedOpensTheErrorNotice", engine::AdOutcome::Failed, false, "BtnWatch", false, true},
    WatchCase{"WatchAfterBuyingNoAdsShowsNothing", engine::AdOutcome::Complete, true, "BtnWatch", false, false},
    WatchCase{"CloseShowsNothing", engine::AdOutcome::Complete, false, "BtnClose", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

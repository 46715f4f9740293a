/*
 * Plays rewarded videos for free coins and free gems against a table with known rewards, and
 * checks what the player is paid. Each test opens a popup through the UI controller, taps its
 * video button, lets time run and then compares the balance, the stored counters and the popups
 * left on screen. The ad service's outcome decides the path: a watched video pays, while a skipped
 * or refused one changes nothing. Balances are compared with the value read before the tap, so the
 * tests don't depend on what a player starts with.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shop/FreeCoins.h"
#include "shop/IAPAds.h"
#include "shop/RewaredInterAdsError.h"
#include "support/PopupCanvasFixture.h"

namespace {

// Kept as a constant because the time stored for the cool-down has to equal it exactly.
constexpr const char* Now = "2026/12/27 10:00:00";

class FreeVideo : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        SetUtcNow(Now);
        // The two rows pay different amounts, 150 and 7, so a popup that read the other's row
        // would show and pay the wrong number.
        TableFreeBoostAds coins;
        coins.ID = FreeCoins::FreeCoinsRow;
        coins.Quantity = 3;
        coins.Time = 30;
        coins.Reward = 150;
        TableFreeBoostAds gems = coins;
        gems.ID = IAPAds::FreeGemsRow;
        gems.Quantity = -1;
        gems.Reward = 7;
        // Replaces the whole table, so no other row is there during these tests.
        ConnectDB::_tableFreeBoostAds = std::map<int, TableFreeBoostAds>{{coins.ID, coins}, {gems.ID, gems}};
    }
    static bool FindError() { return engine::FindObjectOfType<RewaredInterAdsError>() != nullptr; }
};

// One watched video pays the row's coins once, even with a second tap, starts the cool-down, and
// the popup gives way to the reward box.
TEST_F(FreeVideo, FreeCoinsPayOnceAndClose) {
    ui->InitFreeCoins();
    Frame();
    FreeCoins* popup = FreeCoins::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtReward->text(), "150");
    const int before = GameConstan::GetCoin(false, 0);
    ASSERT_TRUE(driver->Tap(popup->btnWatchAds->gameObject()));
    // Comes before any time has been run for the first video, so it must neither pay nor show a
    // second one.
    ASSERT_TRUE(driver->Tap(popup->btnWatchAds->gameObject()));
    RunFor(2);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), before + 150);
    EXPECT_EQ(DataUtils::GetInt("ADS_FREECOINS"), 1);
    EXPECT_EQ(DataUtils::GetString("ADS_FREECOINS_TIME_1"), Now);
    EXPECT_EQ(engine::Ads::Shown().size(), 1u);
    EXPECT_NE(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(FreeCoins::instance(), nullptr);
}

// error tells whether the notice is expected, the one thing in which the two refusals differ.
struct RefusedCase {
    const char* name;
    engine::AdOutcome outcome;
    bool error;
};
class RefusedVideo : public FreeVideo, public ::testing::WithParamInterface<RefusedCase> {};

// A skipped video pays nothing and leaves the popup; one the service cannot show also brings the
// notice that no video is available.
TEST_P(RefusedVideo, PaysNothing) {
    const RefusedCase& c = GetParam();
    // Has to be set before the taps, as it decides how the videos they start will end.
    engine::Ads::SetOutcome(c.outcome);
    ui->InitFreeCoins();
    ui->CheckAndInit_IAPAds(false);
    Frame();
    FreeCoins* coins = FreeCoins::instance();
    IAPAds* gems = IAPAds::Instance();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    const int coinsBefore = GameConstan::GetCoin(false, 0);
    const int gemsBefore = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(coins->btnWatchAds->gameObject()));
    RunFor(1);
    ASSERT_TRUE(driver->Tap(gems->ButtonAds->gameObject()));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coinsBefore);
    EXPECT_EQ(GameConstan::GetGem(), gemsBefore);
    // The counters must stay at 0 too, or a video that paid nothing would use up one of the day's.
    EXPECT_EQ(DataUtils::GetInt("ADS_FREECOINS"), 0);
    EXPECT_EQ(DataUtils::GetInt("COUNT_ADSGEM"), 0);
    EXPECT_NE(FreeCoins::instance(), nullptr);
    EXPECT_NE(IAPAds::Instance(), nullptr);
    EXPECT_EQ(FindError(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedVideo,
                         ::testing::Values(RefusedCase{"Skipped", engine::AdOutcome::Skipped, false},
                                           RefusedCase{"Refused", engine::AdOutcome::Failed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The gem video pays its row's gems once per watched video, counts it, and keeps the popup open
// behind the reward box.
TEST_F(FreeVideo, FreeGemsPayPerVideoAndStayOpen) {
    ui->CheckAndInit_IAPAds(false);
    Frame();
    IAPAds* popup = IAPAds::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_gem_num->text(), "7");
    const int before = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(popup->ButtonAds->gameObject()));
    // Called directly, so the second start reaches the popup whatever covers its button. One
    // payment and a count of 1 show that it was ignored.
    popup->showVideo();  // a second tap while the video plays
    RunFor(2);
    EXPECT_EQ(GameConstan::GetGem(), before + 7);
    EXPECT_EQ(DataUtils::GetInt("COUNT_ADSGEM"), 1);
    // Checked only for being filled, since the format of the day is not this test's concern.
    EXPECT_FALSE(DataUtils::GetString("DAY_IAPADS_1").empty());
    EXPECT_NE(BoxReward2020::Instance(), nullptr);
    EXPECT_NE(IAPAds::Instance(), nullptr);
}

}  // namespace

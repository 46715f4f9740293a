/*
 * Checks the customer's video offer: how a gift is drawn by weight, and what a watched or skipped
 * video does to the player's balance. A test sets the weights and amounts in static settings first
 * and then opens the popup, which has already drawn its gift when Open returns. Tapping the ad
 * button plays the video, whose outcome comes from the engine's ad service. A completed video pays
 * and replaces the popup with the reward box, a skipped one leaves the offer standing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shop/CustomerAds.h"
#include "support/PopupCanvasFixture.h"

namespace {

class CustomerGift : public testsupport::PopupCanvasFixture {
protected:
    // The gift weights and unlocks are the game's settings for the whole run: put back what the test set.
    void TearDown() override {
        // Resets to 0, not to a remembered value. A test that changes another of these statics has
        // to add it to this list, or the value leaks into later tests.
        for (int* weight : {&CustomerAds::Per_customerAds_coins, &CustomerAds::Per_customerAds_gem, &CustomerAds::Per_customerAds_boost1,
                            &CustomerAds::Per_customerAds_boost2, &CustomerAds::Per_customerAds_boost3, &CustomerAds::Per_customerAds_boost4,
                            &CustomerAds::Per_customerAds_boost5, &CustomerAds::Per_customerAds_boost6, &CustomerAds::Per_customerAds_boost7,
                            &CustomerAds::Per_customerAds_boost8, &GameSetting::Customerads_Boost7, &GameSetting::Customerads_gems,
                            &GameSetting::lvUnlockBoost_1, &GameSetting::Num_Levels})
            *weight = 0;
        PopupCanvasFixture::TearDown();
    }

    // Returns null when no popup came up, so callers check the result before using it.
    CustomerAds* Open() {
        ui->InitPopupCustomerAds();
        Frame();
        return CustomerAds::Instance();
    }
};

struct DrawCase {
    int draw;
    int gift;
};
class CustomerDraw : public CustomerGift, public ::testing::WithParamInterface<DrawCase> {};

// With coins weighing 30 and gems 20, draws 0-29 give coins, 30-49 gems and the rest hearts.
TEST_P(CustomerDraw, RunningSumOfTheWeightsPicksTheGift) {
    CustomerAds::Per_customerAds_coins = 30;
    CustomerAds::Per_customerAds_gem = 20;
    EXPECT_EQ(CustomerAds::GiftOfDraw(GetParam().draw), GetParam().gift);
}

// The pairs 29/30 and 49/50 sit on both sides of each boundary: 30 is the first draw past the
// coins, and 50 = 30 + 20 the first past the gems.
INSTANTIATE_TEST_SUITE_P(Draws, CustomerDraw,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{29, 0}, DrawCase{30, 10}, DrawCase{49, 10},
                                           DrawCase{50, CustomerAds::HeartGift}, DrawCase{98, CustomerAds::HeartGift}));

// A booster gift below its unlock level is drawn again; the booster gifts without a test are kept.
TEST_F(CustomerGift, LockedBoosterGiftIsDrawnAgain) {
    // Together the weights make 99: draws 0-48 give coins and 49-98 booster 1, leaving no room for
    // hearts.
    CustomerAds::Per_customerAds_coins = 49;
    CustomerAds::Per_customerAds_boost1 = 50;
    GameSetting::lvUnlockBoost_1 = 10;
    GameSetting::Num_Levels = 3;
    CustomerAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    // At level 3 of the required 10, about half the draws land on the booster and must end as
    // coins, so 40 rounds without one show the redraw at work.
    for (int i = 0; i < 40; ++i) {
        popup->RandomType();
        ASSERT_EQ(popup->Type, 0);
    }
    // Reaching the unlock level exactly is enough. The draw is random, so up to 60 rounds are
    // allowed for one booster to turn up.
    GameSetting::Num_Levels = 10;
    bool boosterSeen = false;
    for (int i = 0; i < 60 && !boosterSeen; ++i) {
        popup->RandomType();
        boosterSeen = popup->Type == 1;
    }
    EXPECT_TRUE(boosterSeen);
}

// Gift 7 grants booster 8 with the amount of gift 7, once for one video however often it is tapped.
TEST_F(CustomerGift, WatchedVideoGrantsTheSwappedBoosterOnce) {
    // A weight of 99 fills the whole range of draws, which makes gift 7 certain on opening.
    CustomerAds::Per_customerAds_boost7 = 99;
    GameSetting::Customerads_Boost7 = 4;
    CustomerAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Type, 7);
    DataCurrency& currency = data->m_DataCurrency();
    const int boost8 = currency.GetBoost(BOOST_TYPE::BOOST8);
    const int boost7 = currency.GetBoost(BOOST_TYPE::BOOST7);
    // The popup goes away once the gift is paid, so the repeated calls go through a handle that
    // turns false by then.
    engine::Handle<CustomerAds> alive(popup);
    ASSERT_TRUE(driver->Tap(popup->ButtonAds->gameObject()));
    // One repeat comes right after the tap and another two seconds later. Neither may start a
    // second video or add to the 4 boosters.
    if (alive) alive->showVideo();
    RunFor(2);
    if (alive) alive->showVideo();
    RunFor(2);
    EXPECT_EQ(currency.GetBoost(BOOST_TYPE::BOOST8), boost8 + 4);
    EXPECT_EQ(currency.GetBoost(BOOST_TYPE::BOOST7), boost7);
    EXPECT_NE(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(CustomerAds::Instance(), nullptr);
    EXPECT_EQ(engine::Ads::Shown().size(), 1u);
}

TEST_F(CustomerGift, SkippedVideoPaysNothingAndKeepsTheOffer) {
    CustomerAds::Per_customerAds_gem = 99;
    GameSetting::Customerads_gems = 5;
    // Has to be set before the tap that starts the video.
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    CustomerAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(popup->ButtonAds->gameObject()));
    RunFor(2);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    // Looks the popup up again instead of trusting the earlier pointer; the button must still be
    // active so that the player can try once more.
    ASSERT_NE(CustomerAds::Instance(), nullptr);
    EXPECT_TRUE(CustomerAds::Instance()->ButtonAds->gameObject()->activeSelf());
}

}  // namespace

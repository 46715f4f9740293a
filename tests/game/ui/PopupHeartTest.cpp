// The out-of-hearts popup over the map: what the gem button offers and grants for the player's
// gems, the video heart with its daily limit and cool-down, and a heart price the table left out.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/PopupHeart.h"
#include "support/MapSceneFixture.h"

namespace {

// Opens the out-of-hearts popup over the map with chosen hearts, gems and purchase history, and
// checks which buttons it offers and what they grant. Open writes the player's state first and
// then shows the popup through UIController, so the offer is worked out from that state. The gem
// tests follow the price per heart set in SetUp, and the video tests follow the limit and
// cool-down put into the table there together with the saved count and time of earlier videos.
class HeartPopup : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        // A heart costs 20 gems. The video row is changed through a reference after the table is
        // loaded, since a later load could put its own values back: three videos a day, 30 minutes
        // apart.
        GameSetting::priceBuyHeart = 20;
        ConnectDB::LoadFreeBoostAdsData();
        ASSERT_TRUE(ConnectDB::_tableFreeBoostAds);
        TableFreeBoostAds& video = (*ConnectDB::_tableFreeBoostAds)[7];
        video.Quantity = 3;
        video.Time = 30;
    }

    // `paid` gives the player a purchase total above zero, which changes the offer when the gems
    // do not cover a single heart.
    PopupHeart* Open(int hearts, int gems, bool paid = false) {
        GameConstan::SetHeart(hearts);
        data->m_DataCurrency().SetGems(gems);
        data->m_DataCurrency().SetTotalPurchases(paid ? 4.99f : 0.f);
        UIController::Instance()->InitPopupHeart();
        Frame();
        return PopupHeart::Instance();
    }

    // A handle that no longer points to a button counts as not shown.
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
};

// One offer and its outcome. The case's name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct GemOfferCase {
    const char* what;
    int gems;
    bool paid;
    const char* countLabel;
    int price;
    int heartsAfterTap;  // from 2 of 5
    int gemsAfterTap;
};

class HeartGemOffer : public HeartPopup, public ::testing::WithParamInterface<GemOfferCase> {};

TEST_P(HeartGemOffer, OffersWhatTheGemsPayForAndGrantsItOrSendsToTheShop) {
    const GemOfferCase& c = GetParam();
    PopupHeart* popup = Open(2, c.gems, c.paid);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtcountHeart->text(), c.countLabel);
    EXPECT_EQ(popup->txtPriceHeart->text(), std::to_string(c.price));
    ASSERT_TRUE(Shown(popup->btnBuy));

    // The handle is taken before the tap because a purchase destroys the popup, after which the
    // raw pointer must not be used.
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnBuy->gameObject()));
    Frame();
    EXPECT_EQ(GameConstan::GetHeart(), c.heartsAfterTap);
    EXPECT_EQ(GameConstan::GetGem(), c.gemsAfterTap);
    // Too few gems leave the popup open under the gem shop; a purchase closes it.
    EXPECT_EQ(static_cast<bool>(object), c.heartsAfterTap == 2);
}

// Three hearts are missing, 60 gems in all. 50 gems cover two for 40 and leave 10. With 10 gems
// nothing is affordable: a player who never paid is offered one heart for 20, a paying one the
// full refill for 60, and either tap leaves hearts and gems alone. 100 gems fill up and leave 40.
INSTANTIATE_TEST_SUITE_P(
    Gems, HeartGemOffer,
    ::testing::Values(GemOfferCase{"SomeHearts", 50, false, "+2", 40, 4, 10},
                      GemOfferCase{"NewPlayerShortOfOne", 10, false, "+1", 20, 2, 10},
                      GemOfferCase{"PayingPlayerShortOfAll", 10, true, "Full", 60, 2, 10},
                      GemOfferCase{"EnoughForAll", 100, false, "Full", 60, 5, 40}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeartPopup, FullHeartsShowOnlyTheOkButton) {
    PopupHeart* popup = Open(5, 100);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnBuy));
    EXPECT_FALSE(Shown(popup->btnWatchAds));
    EXPECT_TRUE(Shown(popup->btnOk));
}

// With a price of zero the count of affordable hearts cannot be worked out, so the offer is hidden
// and a warning logged. BuyHeart is then called directly, past the hidden button, and must still
// change nothing.
TEST_F(HeartPopup, AMissingHeartPriceTurnsTheGemOfferOffInsteadOfDividingByIt) {
    GameSetting::priceBuyHeart = 0;
    PopupHeart* popup = Open(2, 100);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnBuy));
    EXPECT_EQ(popup->addHeart, 0);
    EXPECT_TRUE(Logged("heart price", engine::LogLevel::Warning));
    popup->BuyHeart();
    EXPECT_EQ(GameConstan::GetHeart(), 2);
    EXPECT_EQ(GameConstan::GetGem(), 100);
}

TEST_F(HeartPopup, TheVideoButtonWaitsForItsCoolDownAndItsDailyLimit) {
    struct Case { int watched; double minutesAgo; bool shown; };
    // Two videos watched leave one of three, but 10 minutes is inside the 30 minute wait and 31 is
    // past it. With three watched the limit hides the button although the wait is over.
    const Case cases[] = {{2, 10, false}, {2, 31, true}, {3, 31, false}};
    for (const Case& c : cases) {
        DataUtils::SetInt("ADS_HEART", c.watched);
        // The time of the last video is saved from the local clock, not from UTC.
        DataUtils::SetString("ADS_HEART_TIME_1",
                             GameSetting::ConvertTimeToString(engine::Clock::Now().AddMinutes(-c.minutesAgo)));
        PopupHeart* popup = Open(2, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->btnWatchAds), c.shown) << c.watched << " watched, " << c.minutesAgo << " min ago";
        // Each round waits until its popup is gone, so the next Open builds a new one from the new
        // values.
        engine::Handle<engine::GameObject> object(popup->gameObject());
        popup->OnclickBtnClose();
        ASSERT_TRUE(Gone(object));
    }
}

TEST_F(HeartPopup, AVideoGrantsOneHeartOnceHoweverOftenItIsTapped) {
    PopupHeart* popup = Open(2, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->btnWatchAds));
    // Two taps before the video answers.
    popup->WatchAds();
    popup->WatchAds();
    ASSERT_TRUE(RunUntil([] { return BoxReward2020::Instance() != nullptr; }, 5));
    // A further second gives a second grant time to show before the heart and the watched count
    // are read.
    RunFor(1);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(DataUtils::GetInt("ADS_HEART", 0), 1);
    EXPECT_TRUE(DataUtils::HasKey("ADS_HEART_TIME_1"));
    EXPECT_EQ(PopupHeart::Instance(), nullptr);
}

}  // namespace

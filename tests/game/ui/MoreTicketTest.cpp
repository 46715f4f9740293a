// The more-cards popup: when the card advertisement is offered, and what a watched one pays.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "features/MoreTicket.h"
#include "support/EffectCanvasTest.h"
#include "support/InternetSwitch.h"

namespace {

// The fixed current time, written in the form in which the popup stores the last watch, so the two
// can be compared as text.
constexpr const char* Now = "2026/12/27 10:00:00";

// Puts a single row in the advertisement table: up to 3 watches, 30 minutes between them, 2 cards
// for each.
class MoreCards : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        SetUtcNow(Now);
        TableFreeBoostAds row;
        row.ID = MoreTicket::CardRowId;
        row.Quantity = 3;
        row.Time = 30;
        row.Reward = 2;
        ConnectDB::_tableFreeBoostAds = std::map<int, TableFreeBoostAds>{{row.ID, row}};
        internet.Place(*driver);
    }
    // The frame lets the new popup start before it is inspected. Returns null if the prefab could
    // not be created.
    MoreTicket* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/MoreTicket", canvas->transform());
        Frame();
        return go ? go->GetComponent<MoreTicket>() : nullptr;
    }
    // Counts back from the fixed clock: 29 minutes ago becomes 09:31:00 on the same day.
    std::string MinutesAgo(double minutes) {
        return GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddSeconds(-minutes * 60));
    }
    DataManager* data = nullptr;
    testsupport::InternetSwitch internet;
};

// Null in lastWatch means the time is computed from minutesAgo, an empty text stores no time, and
// any other text is stored as it stands.
struct OfferCase {
    const char* what;
    int watched;
    const char* lastWatch;  // minutes ago as text, "" for none, or a raw stored text
    double minutesAgo;      // used when lastWatch is null
    bool offered;
};
class CardAdOffer : public MoreCards, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CardAdOffer, FollowsTheDaysLimitAndTheCoolDown) {
    const OfferCase& c = GetParam();
    DataUtils::SetInt("ADS_CARD", c.watched);
    if (!c.lastWatch) DataUtils::SetString("TIME_CARD_WATCH_ADS", MinutesAgo(c.minutesAgo));
    else if (*c.lastWatch) DataUtils::SetString("TIME_CARD_WATCH_ADS", c.lastWatch);
    MoreTicket* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->btnAds->gameObject()->activeSelf(), c.offered);
}

// The cases sit on both sides of the limits: 31 minutes is past the 30 of the row and 29 is not,
// and 3 watches use up the quantity even with no time stored. A time that cannot be read withholds
// the offer instead of counting as long ago.
INSTANTIATE_TEST_SUITE_P(
    Offers, CardAdOffer,
    ::testing::Values(OfferCase{"NoneWatched", 0, "", 0, true}, OfferCase{"CoolDownOver", 2, nullptr, 31, true},
                      OfferCase{"CoolDownRunning", 1, nullptr, 29, false},
                      OfferCase{"LimitReachedWithoutCoolDown", 3, "", 0, false},
                      OfferCase{"UnreadableTime", 1, "yesterday", 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MoreCards, AWatchedAdPaysTheRowsCardsOnceAndClosesThePopup) {
    data->m_DataCurrency().SetTotalCard(1);
    MoreTicket* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The tap may already have closed the popup, so the second call goes through a handle that is
    // checked first.
    engine::Handle<MoreTicket> alive(popup);
    engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    ASSERT_TRUE(driver->Tap(popup->btnAds->gameObject()));
    if (alive) alive->WatchAds();  // a second tap before the reward
    RunFor(2);
    // One card plus the row's 2 gives 3; paying twice would give 5.
    EXPECT_EQ(data->m_DataCurrency().TotalCard(), 3);
    EXPECT_EQ(DataUtils::GetInt("ADS_CARD"), 1);
    EXPECT_EQ(DataUtils::GetString("TIME_CARD_WATCH_ADS"), Now);
    EXPECT_EQ(MoreTicket::Instance(), nullptr);
    // Both taps together led to one video.
    EXPECT_EQ(engine::Ads::Shown().size(), 1u);
}

// Without the reward no watch is counted either, so the day's quantity stays untouched, and the
// popup remains open.
TEST_F(MoreCards, ASkippedAdPaysNothing) {
    data->m_DataCurrency().SetTotalCard(1);
    MoreTicket* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    ASSERT_TRUE(driver->Tap(popup->btnAds->gameObject()));
    RunFor(1);
    EXPECT_EQ(data->m_DataCurrency().TotalCard(), 1);
    EXPECT_EQ(DataUtils::GetInt("ADS_CARD"), 0);
    EXPECT_NE(MoreTicket::Instance(), nullptr);
}

}  // namespace

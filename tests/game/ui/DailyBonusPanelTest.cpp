// The older daily bonus panel over the map: the map button's claim, the single and the doubled way
// of taking the day, and one payment per day across this panel and the seven-day calendar.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/services/Ads.h"
#include "features/DailyBonus.h"
#include "features/DailyBonusController.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

class DailyBonusPanel : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        // Past the first levels, before which the panel shows no days.
        GameData::OnSetLevelUnlock(1, 12);
    }

    ::DailyBonus* Place(int day) {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/DailyBonusPanel", UIController::Instance()->PopupParent());
        ::DailyBonus* panel = go ? go->GetComponent<::DailyBonus>() : nullptr;
        if (panel) panel->CurDay = day;
        Frame();
        return panel;
    }

    // Shows the claim overlay as the day's slot does.
    void OpenOverlay(::DailyBonus* panel) {
        ASSERT_TRUE(driver->Tap(panel->LstBtn[static_cast<size_t>(panel->CurDay - 1)].get()));
        ASSERT_TRUE(panel->btnOK->gameObject()->activeInHierarchy());
    }

    int Coins() const { return GameConstan::GetCoin(false, 1); }
};

TEST_F(DailyBonusPanel, TheMapButtonClaimsTheDayOnceAfterItsFlights) {
    // The table's day 4 gives 250 coins.
    ::DailyBonus* panel = Place(4);
    ASSERT_NE(panel, nullptr);
    const int before = Coins();
    EventDispatcher::Instance().Dispatch<EventName::ClickClaimDailyBonus>();
    EventDispatcher::Instance().Dispatch<EventName::ClickClaimDailyBonus>();
    EXPECT_TRUE(panel->collect);
    RunFor(0.5);
    EXPECT_EQ(Coins(), before) << "paid a second after the tap";
    RunFor(2.0);
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_FALSE(panel->collect);
    EXPECT_TRUE(DailyBonusController::ClaimedToday());
}

// A day of the table that gives coins and gems pays both.
TEST_F(DailyBonusPanel, ADayWithCoinsAndGemsPaysBoth) {
    ::DailyBonus* panel = Place(3);
    ASSERT_NE(panel, nullptr);
    GameSetting::CoinDaily[2] = 40;
    GameSetting::GemDaily[2] = 3;
    const int coins = Coins(), gems = GameConstan::GetGem();
    EventDispatcher::Instance().Dispatch<EventName::ClickClaimDailyBonus>();
    RunFor(2.5);
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(GameConstan::GetGem(), gems + 3);
}

TEST_F(DailyBonusPanel, OKTakesTheDayAndTheCalendarGoesOnFromIt) {
    // The table's day 6 gives 10 gems.
    ::DailyBonus* panel = Place(6);
    ASSERT_NE(panel, nullptr);
    OpenOverlay(panel);
    const int before = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(panel->btnOK->gameObject()));
    ASSERT_TRUE(driver->Tap(panel->btnOK->gameObject()));
    RunFor(1.0);
    EXPECT_EQ(GameConstan::GetGem(), before + 10);
    EXPECT_EQ(DataUtils::GetInt("DailyBonus", 0), 6);
    // The next calendar day the calendar opens on the day the panel wrote.
    SetUtcNow("2026/12/28 10:00:00");
    UIController::Instance()->InitDailyBonus();
    Frame();
    ASSERT_NE(DailyBonusController::Instance(), nullptr);
    EXPECT_EQ(DailyBonusController::Instance()->idToday, 6);
}

TEST_F(DailyBonusPanel, AWatchedVideoDoublesTheDayAndTakesItByItselfAfterTenSeconds) {
    // The table's day 1 gives 100 coins.
    ::DailyBonus* panel = Place(1);
    ASSERT_NE(panel, nullptr);
    OpenOverlay(panel);
    engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    const int before = Coins();
    ASSERT_TRUE(driver->Tap(panel->btnClaimX2->gameObject()));
    RunFor(0.5);
    EXPECT_FALSE(panel->btnOK->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->coinNum->text(), "200");
    RunFor(9.0);
    EXPECT_EQ(Coins(), before);
    RunFor(2.0);
    EXPECT_EQ(Coins(), before + 200);
    // OK after the doubled reward pays nothing more.
    panel->Close();
    RunFor(1.0);
    EXPECT_EQ(Coins(), before + 200);
}

TEST_F(DailyBonusPanel, ASkippedVideoOrNoConnectionDoublesNothing) {
    ::DailyBonus* panel = Place(1);
    ASSERT_NE(panel, nullptr);
    OpenOverlay(panel);
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    ASSERT_TRUE(driver->Tap(panel->btnClaimX2->gameObject()));
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(panel->btnClaimX2->gameObject()));
    RunFor(12.0);
    EXPECT_FALSE(panel->Claimed);
    EXPECT_EQ(panel->coinNum->text(), "100");
    EXPECT_TRUE(panel->btnOK->gameObject()->activeInHierarchy()) << "the single reward is still there to take";
}

TEST_F(DailyBonusPanel, ADayTheCalendarPaidTodayIsNotPaidAgainHere) {
    UIController::Instance()->InitDailyBonus();
    Frame();
    ASSERT_NE(DailyBonusController::Instance(), nullptr);
    DailyBonusController::Instance()->OnclickBtnClaim();
    RunFor(3.0);
    const int afterCalendar = Coins();
    ::DailyBonus* panel = Place(2);
    ASSERT_NE(panel, nullptr);
    OpenOverlay(panel);
    panel->Close();
    EventDispatcher::Instance().Dispatch<EventName::ClickClaimDailyBonus>();
    RunFor(3.0);
    EXPECT_EQ(Coins(), afterCalendar);
    EXPECT_EQ(DataUtils::GetInt("DailyBonus", 0), 2) << "the calendar's next day stays";
}

}  // namespace

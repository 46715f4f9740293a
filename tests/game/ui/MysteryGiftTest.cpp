/*
 * Drives the mystery gift popup with simulated taps on a loaded world-1 map and checks what
 * reaches the player's balances. Each test hands a reward table to the fixture, which stores it in
 * GameSetting before the popup is created. A tapped claim ends some frames later, so the tests
 * wait for both claim flags to drop before they read a balance. Balances are compared with a
 * reading taken earlier in the same test. Tests that open the popup several times wait for the old
 * object to be gone before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "map/ItemMysteryGift.h"
#include "map/MysteryGift.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

// The mystery gift popup opened over the world-1 map once its start-up chain has ended.
class MysteryGiftPopup : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
    }

    // The table is stored before the popup is requested, so the popup finds these rows whenever it
    // reads them. The frames run before the instance is read give it time to build its boxes. The
    // result is whatever the singleton holds by then, so it can be null.
    MysteryGift* Open(std::vector<GiftboxLandmarkData> rows) {
        GameSetting::_GiftboxLandmarkData = std::move(rows);
        UIController::Instance()->InitMysteryGift();
        Frame();
        Frame();
        return MysteryGift::Instance();
    }

    // A true result speaks for the tap alone, not for a claim: the double-tap test gets true from
    // taps that grant nothing. The index is checked by at(), which throws when there is no such
    // box.
    bool TapBox(MysteryGift* popup, size_t index) {
        return driver->Tap(popup->lstClones.at(index)->btnClaim->gameObject());
    }

    // A claim is over only when the popup's own flag and the global lock are both down. The
    // condition also holds when no claim ever started, so callers still have to check Claimed or a
    // balance.
    bool ClaimEnds(MysteryGift* popup) {
        return RunUntil([popup] { return !popup->Rewarding && !GameSetting::checkClaimMysteryGift; }, 10);
    }


    int Gems() const { return GameConstan::GetGem(); }
    int Coins() const { return GameConstan::GetCoin(false, 1); }

};

// All rows carry the same kind and amount, so a box is worth 100 coins whichever row it drew, and
// the tests can state exact totals.
std::vector<GiftboxLandmarkData> CoinRows() {
    return {{1, 14, 100}, {2, 14, 100}, {3, 14, 100}, {4, 14, 100}};
}

}  // namespace

TEST_F(MysteryGiftPopup, TheFourBoxesHoldFourDifferentRows) {
    MysteryGift* popup = Open({{1, 14, 100}, {2, 15, 3}, {3, 1, 1}, {4, 3, 2}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstClones.size(), 4u);
    std::vector<int> rows;
    // IDReward is a zero-based row index, not the id in the row's first field. The boxes may hold
    // the rows in any order, hence the sort; a row drawn twice would give something like 0, 0, 2,
    // 3 and fail.
    for (auto& box : popup->lstClones) rows.push_back(box->IDReward);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MysteryGiftPopup, AShortTableShowsTheBoxesItCanFill) {
    struct Case { std::vector<GiftboxLandmarkData> rows; size_t boxes; };
    // In the five-row table kinds 16, 18 and 27 drop out and row 4 has an amount of 0, which
    // leaves only the 100 coins and so one box.
    const Case cases[] = {
        {{{1, 14, 100}, {2, 15, 3}}, 2},
        // Kinds a box cannot grant and empty amounts are never drawn.
        {{{1, 14, 100}, {2, 16, 1}, {3, 18, 5}, {4, 15, 0}, {5, 27, 1}}, 1},
        {{}, 0},
    };
    for (const Case& c : cases) {
        MysteryGift* popup = Open(c.rows);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->lstClones.size(), c.boxes);
        // All of these tables have fewer than four usable rows, so each one must leave a warning,
        // even the empty one.
        EXPECT_TRUE(Logged("GiftboxLandmark", engine::LogLevel::Warning));
        // The handle is taken before Hide, because afterwards it is the only way to ask whether
        // the object has really gone.
        engine::Handle<engine::GameObject> object(popup->gameObject());
        popup->Hide();
        ASSERT_TRUE(Gone(object));
        // Capture starts again so that this round's warning cannot satisfy the check of the next
        // round.
        engine::Log::StartCapture(true);
    }
}

TEST_F(MysteryGiftPopup, ClaimTakenOnceUnderADoubleTap) {
    MysteryGift* popup = Open(CoinRows());
    ASSERT_NE(popup, nullptr);
    const int coins = Coins();
    ASSERT_TRUE(TapBox(popup, 0));
    ASSERT_TRUE(TapBox(popup, 0));
    // A second box tapped while the first one opens is no claim either.
    ASSERT_TRUE(TapBox(popup, 1));
    ASSERT_TRUE(ClaimEnds(popup));
    // Three taps make one grant: a balance of 500 has to end at 600, not at 700 or 800.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(popup->lstClones[0]->Claimed);
    EXPECT_FALSE(popup->lstClones[1]->Claimed);
    // The opened box stays taken; tapping it again grants nothing.
    ASSERT_TRUE(TapBox(popup, 0));
    // An ignored tap gives no signal to wait for, so time is left for a late grant to show up in
    // the balance.
    RunFor(3);
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(MysteryGiftPopup, AFurtherBoxOpensAfterAWatchedAdvertisement) {
    MysteryGift* popup = Open(CoinRows());
    const int coins = Coins();
    ASSERT_TRUE(TapBox(popup, 0));
    ASSERT_TRUE(ClaimEnds(popup));
    // Box 1 is tapped twice in a row to check that the advertisement path also pays once: 100 for
    // the first box and 100 for this one make the 200 below.
    ASSERT_TRUE(TapBox(popup, 1));
    ASSERT_TRUE(TapBox(popup, 1));
    ASSERT_TRUE(ClaimEnds(popup));
    EXPECT_TRUE(popup->lstClones[1]->Claimed);
    EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(MysteryGiftPopup, AnAdvertisementNotWatchedLeavesTheBoxClosedAndTheOthersClaimable) {
    // Offline, or an advertisement skipped: either way the box stays closed and the lock is let go.
    for (bool offline : {true, false}) {
        MysteryGift* popup = Open(CoinRows());
        const int coins = Coins();
        // The free claim is used up first, so that box 1 is one that needs an advertisement.
        ASSERT_TRUE(TapBox(popup, 0));
        ASSERT_TRUE(ClaimEnds(popup));
        if (offline) internet.Set(false);
        else engine::Prefs::SetString("AdsStandInOutcome", "skip");
        ASSERT_TRUE(TapBox(popup, 1));
        // The wait has to succeed although nothing is granted; a lock left up would run into the
        // time limit here.
        ASSERT_TRUE(ClaimEnds(popup));
        EXPECT_FALSE(popup->lstClones[1]->Claimed);
        if (offline) {
            EXPECT_TRUE(UIMapHandle::PopupOpen("UINoInternetDownload"));
            engine::GameObject* notice = engine::GameObject::Find("Canvas/Popups/UINoInternetDownload");
            ASSERT_NE(notice, nullptr);
            // The notice is removed by hand so that it is out of the way before box 2 is tapped.
            engine::DestroyImmediate(notice);
        }
        // Both settings are restored whichever one this round changed, so box 2 can have its
        // advertisement and the next round can make its own free claim.
        internet.Set(true);
        engine::Prefs::SetString("AdsStandInOutcome", "complete");
        ASSERT_TRUE(TapBox(popup, 2));
        ASSERT_TRUE(ClaimEnds(popup));
        EXPECT_TRUE(popup->lstClones[2]->Claimed);
        // Boxes 0 and 2 paid 100 each and box 1 nothing, which makes 200.
        EXPECT_EQ(Coins(), coins + 200);
        engine::Handle<engine::GameObject> object(popup->gameObject());
        popup->Hide();
        ASSERT_TRUE(Gone(object));
    }
}

// Every kind a box shows reaches the player's stores.
TEST_F(MysteryGiftPopup, EveryKindShownIsGranted) {
    // The reader samples the store where the kind should land, and gain is how far that reading
    // must rise after one claim.
    struct Case { int type; int quantity; std::function<int()> read; int gain; };
    DataCurrency& currency = data->GetDataCurrency();
    const Case cases[] = {
        {14, 150, [this] { return Coins(); }, 150},
        {15, 7, [this] { return Gems(); }, 7},
        {17, 3, [&currency] { return currency.TotalCard(); }, 3},
        {1, 2, [&currency] { return currency.GetBoost(BOOST_TYPE::BOOST1); }, 2},
        {12, 1, [&currency] { return currency.GetBoost(BOOST_TYPE::BOOST12); }, 1},
        {26, 4, [&currency] { return currency.GetBoost(BOOST_TYPE::BOOST26); }, 4},
        {13, 1, [] { return GameConstan::GetHeart(); }, 1},
        {0, 30, [&currency] { return currency.TimeHeartInfinity().empty() ? 0 : 1; }, 1},
    };
    for (const Case& c : cases) {
        // Starting from 2 gives the heart kind a known reading: one granted heart must make it 3.
        // This has to come before the reading on the next line.
        if (c.type == 13) GameConstan::SetHeart(2);
        const int before = c.read();
        // With a single row there is a single box, so box 0 is certain to hold the kind under
        // test.
        MysteryGift* popup = Open({{1, c.type, c.quantity}});
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->lstClones.size(), 1u) << c.type;
        ASSERT_TRUE(TapBox(popup, 0)) << c.type;
        ASSERT_TRUE(ClaimEnds(popup)) << c.type;
        // The gain equals the quantity except for kind 0, whose reader only tells empty from not
        // empty: its quantity of 30 shows as a step from 0 to 1.
        EXPECT_EQ(c.read(), before + c.gain) << "reward kind " << c.type;
        engine::Handle<engine::GameObject> object(popup->gameObject());
        popup->Hide();
        ASSERT_TRUE(Gone(object));
    }
}

TEST_F(MysteryGiftPopup, ClosingBeforeAnyClaimOpensTheFirstBoxForFree) {
    MysteryGift* popup = Open(CoinRows());
    const int coins = Coins();
    const int gems = Gems();
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnClose.get()));
    // The popup must outlive the tap on its close button, since the gift is still to be opened;
    // only later does the handle report it gone.
    EXPECT_NE(MysteryGift::Instance(), nullptr);
    ASSERT_TRUE(Gone(object));
    EXPECT_EQ(Coins(), coins + 100);
    // Unchanged gems show that the payment for a popup without boxes is not made on top of the
    // free box.
    EXPECT_EQ(Gems(), gems);
}

TEST_F(MysteryGiftPopup, APopupWithoutBoxesGivesTwoGemsOnClosing) {
    MysteryGift* popup = Open({});
    const int gems = Gems();
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnClose.get()));
    ASSERT_TRUE(Gone(object));
    // With no box to open, closing pays gems instead, so an empty table still leaves the player
    // with something.
    EXPECT_EQ(Gems(), gems + MysteryGift::GemsWithoutClaim);
}

TEST_F(MysteryGiftPopup, TheLevelUnlockEffectPlaysForTheClosingGiftOnly) {
    GameSetting::SetKeyUnlock(90);
    // A value other than 0 is needed for the last check to mean anything: the group must have
    // dropped from 81 to 0 once the popup is gone.
    GameSetting::idLevelEffectGroup = 81;
    MysteryGift* popup = Open(CoinRows());
    // A box is claimed by hand, so the Hide below has no closing gift left to give.
    ASSERT_TRUE(TapBox(popup, 0));
    ASSERT_TRUE(ClaimEnds(popup));
    engine::Handle<engine::GameObject> object(popup->gameObject());
    popup->Hide();
    ASSERT_TRUE(Gone(object));
    EXPECT_EQ(GameSetting::idLevelEffectGroup, 0);
}

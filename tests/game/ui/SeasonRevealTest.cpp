// How the season pass shows a reward of several items, through taps on the season screen: the
// bundle box in the tier's look opens by itself and flies its items out, the premium tier 0 opens
// the season reveal, and each reward is paid once however often the player taps.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "events/BoxRewardSSP.h"
#include "events/LastGiftSSP.h"
#include "events/RewardPopupSSP.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/RewardIAP2020.h"
#include "support/MapSceneFixture.h"
#include "support/SeasonPassFixture.h"

namespace {

// Tier 0: premium 3 gems and 50 coins, free 100 coins; tier 1 at 5 points: free 2 gems and 1
// booster 1 in the look under test; the last gift (2 gems and 30 coins) costs 10 points beyond.
class SeasonReveal : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        GameData::OnSetLevelUnlock(1, 20);
        data->SetTutorial("TUTORIAL_SSP", 1);
        MarkMapTutorialsDone();
        OpenMap(1);
        testsupport::StartSeason();
        // Clearing after StartSeason drops whatever tiers it left, so the screen that Open()
        // brings up later has just tiers 0 and 1.
        ConnectDB::SeasonPassData.clear();
        ConnectDB::SeasonPassRewardData.clear();
        // Item maps go from item id to amount: 15 is gems, 14 coins and 1 booster 1, so {{15, 3},
        // {14, 50}} is 3 gems and 50 coins.
        Tier(0, 0, "1", {{15, 3}, {14, 50}}, {{14, 100}});
        Tier(1, 5, TierLook(), {}, {{15, 2}, {1, 1}});
        LastGiftSSPData gift;
        gift.ID = 2;
        gift.Point = 10;
        gift.TypeBundle = 3;
        ConnectDB::LasGiftSSPData = {gift};
        ConnectDB::LastGiftSSPReward = {{15, 2}, {14, 30}};
        // The flag is static, so a value set by an earlier test in the same process would
        // otherwise carry over.
        PointSeasonPass::isUnlockNextLevel = false;
    }
    // SetUp reads this while filling tier 1, so a derived fixture changes the look by overriding
    // it, with no need to touch the tables afterwards.
    virtual const char* TierLook() { return "2"; }
    // An existing tier with the same id is replaced. An empty map means that side has no reward,
    // as on the premium side of tier 1.
    void Tier(int id, int point, const char* look, std::map<int, int> buy, std::map<int, int> free) {
        SeasonPassItemData row;
        row.ID = id;
        row.Point = point;
        row.TypeBundle = look;
        ConnectDB::SeasonPassData[id] = row;
        ConnectDB::SeasonPassRewardData[id] = {buy, free};
    }
    // Points and purchase state are set before this call. It gives the screen up to 5 seconds to
    // appear, then one more frame before a test touches its rows; a timeout returns nullptr, which
    // callers assert on first.
    SeasonPassControl* Open() {
        UIController::Instance()->InitSSP();
        if (!RunUntil([] { return SeasonPassControl::Instance.get() != nullptr; }, 5)) return nullptr;
        Frame();
        return SeasonPassControl::Instance.get();
    }
    // Needs a successful Open(). The index is the position in the list, which here equals the tier
    // id, and at() throws when there is no such row.
    SeasonPassItem* Row(int k) { return SeasonPassControl::Instance.get()->lstClone.at(k).get(); }
    int Gems() { return GameConstan::GetGem(); }
    int Boosters() { return data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST1); }
    static std::string Playing(BoxRewardSSP* box) { return box->animBoxReward->animationName(); }
    // Clones holds its items before they come out, so its size cannot show progress; only items
    // that exist and are active count.
    static int ItemsOut(BoxRewardSSP* box) {
        int out = 0;
        for (const auto& item : box->Clones) out += item && item->gameObject()->activeSelf();
        return out;
    }
};

TEST_F(SeasonReveal, ABundleTierOpensTheSeasonBoxWhichOpensByItselfAndFliesItsItems) {
    PointSeasonPass::SetPoint(5);
    ASSERT_NE(Open(), nullptr);
    // Balances are read after the screen opens, so the differences below come from the claim
    // alone.
    const int gems = Gems(), boosters = Boosters();
    ASSERT_TRUE(driver->Tap(Row(1)->btnClaimFree.get()));
    // Payment is checked right after the tap, before any animation has run, so it must not depend
    // on the box being opened or closed.
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_EQ(Boosters(), boosters + 1);
    BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);  // the shared box's place stays free
    EXPECT_EQ(box->idAnim, 2);
    ASSERT_EQ(box->Clones.size(), 2u);

    ASSERT_TRUE(RunUntil([box] { return !Playing(box).empty(); }, 2));
    EXPECT_EQ(Playing(box), "bundle2");
    // Nobody taps the box: it opens on its own.
    ASSERT_TRUE(RunUntil([box] { return Playing(box) == "bundle2-unbox"; }, 1));
    const float unbox = box->animBoxReward->AnimationDuration("bundle2-unbox");
    ASSERT_GT(unbox, 0.f);
    // Times count from the start of the opening. With an unbox animation of 1.0 s, the continue
    // button is still hidden at 1.1 s and visible at 1.3 s; the next wait of 0.4 s reaches 1.7 s
    // with no item out, and 0.2 s more reaches 1.9 s with both out. The sums need an animation
    // shorter than 1.4 s, or that wait is no longer positive.
    RunFor(unbox + 0.1);
    EXPECT_FALSE(box->btnTaptocontinue->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(box->btnTaptocontinue->activeSelf());
    // The items come out 1.8 s after the box starts to open.
    RunFor(1.8 - unbox - 0.4);
    EXPECT_EQ(ItemsOut(box), 0);
    RunFor(0.2);
    EXPECT_EQ(ItemsOut(box), 2);

    // A second tap on the claim while the box is up pays nothing more.
    Row(1)->ClickbtnClaimFree();
    // The claim handler was just called directly, without the driver; this is a real tap on the
    // row's other button. Neither may change the balances.
    ASSERT_TRUE(driver->Tap(Row(1)->btnItemFree.get()));
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_EQ(Boosters(), boosters + 1);

    // The handle is taken while the box exists, because the raw pointer must not be used once the
    // tap has closed it.
    engine::Handle<engine::GameObject> shown(box->gameObject());
    RunFor(0.5);
    ASSERT_TRUE(driver->Tap(box->btnTaptocontinue.get()));
    ASSERT_TRUE(Gone(shown));
    EXPECT_EQ(BoxRewardSSP::InstanceSSP.get(), nullptr);
    EXPECT_EQ(Gems(), gems + 2);
}

struct LookCase { const char* bundle; const char* appear; const char* unbox; };
// The parameter reaches the tier table through TierLook, so the base SetUp builds tier 1 in the
// look of the current case.
class SeasonBoxLook : public SeasonReveal, public ::testing::WithParamInterface<LookCase> {
    const char* TierLook() override { return GetParam().bundle; }
};

TEST_P(SeasonBoxLook, PlaysTheAnimationsOfTheTiersLook) {
    PointSeasonPass::SetPoint(5);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver->Tap(Row(1)->btnClaimFree.get()));
    BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(RunUntil([box] { return !Playing(box).empty(); }, 2));
    EXPECT_EQ(Playing(box), GetParam().appear);
    const std::string appear = GetParam().appear;
    // Waiting for any change, not for the expected name, lets a wrong animation fail the
    // comparison below with its name shown instead of as a bare timeout.
    ASSERT_TRUE(RunUntil([box, appear] { return Playing(box) != appear; }, 2));
    EXPECT_EQ(Playing(box), GetParam().unbox);
}

// Names are spelled out per case because look 1 appears with "bundle1-idle" while the others use
// the plain bundle name. The empty look gets the test name LookNone.
INSTANTIATE_TEST_SUITE_P(Looks, SeasonBoxLook, ::testing::Values(
    LookCase{"1", "bundle1-idle", "bundle1-unbox"},
    LookCase{"2", "bundle2", "bundle2-unbox"},
    LookCase{"3", "bundle3", "bundle3-unbox"},
    LookCase{"", "bundle1-idle", "bundle1-unbox"}),  // a tier without a look shows look 1
    [](const auto& info) { return "Look" + std::string(*info.param.bundle ? info.param.bundle : "None"); });

TEST_F(SeasonReveal, ThePremiumTierZeroOpensTheSeasonRevealBesideAPackReveal) {
    // The purchase is recorded before the screen opens, so the premium side of tier 0 can be
    // claimed.
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");
    ASSERT_NE(Open(), nullptr);
    const int gems = Gems(), coins = data->GetWorldmapCoins(1);
    ASSERT_TRUE(driver->Tap(Row(0)->btnClaimBuy.get()));
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(data->GetWorldmapCoins(1), coins + 50);
    RewardPopupSSP* reveal = RewardPopupSSP::InstanceSSP.get();
    ASSERT_NE(reveal, nullptr);
    // Neither the pack reveal's instance nor the season box may be in use: two items on premium
    // tier 0 still go to the season reveal, unlike those of tier 1.
    EXPECT_EQ(RewardIAP2020::Instance(), nullptr);
    EXPECT_EQ(BoxRewardSSP::InstanceSSP.get(), nullptr);
    ASSERT_EQ(reveal->Clones.size(), 2u);

    // The continue button comes as soon as the last cell's reveal is scheduled.
    ASSERT_TRUE(RunUntil([reveal] { return reveal->compShowitem; }, 3));
    // compShowitem turns true when the cells are scheduled, not when they are visible, so the
    // count is still 0 here.
    EXPECT_EQ(reveal->cellsShown(), 0);
    ASSERT_TRUE(RunUntil([reveal] { return reveal->btnTaptocontinue->activeSelf(); }, 0.1));
    Row(0)->ClickbtnClaimBuy();
    EXPECT_EQ(Gems(), gems + 3);

    engine::Handle<engine::GameObject> shown(reveal->gameObject());
    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(reveal->btnTaptocontinue.get()));
    ASSERT_TRUE(Gone(shown));
    // Closing the reveal must leave the season screen beneath it open.
    EXPECT_NE(SeasonPassControl::Instance.get(), nullptr);
    EXPECT_EQ(Gems(), gems + 3);
}

TEST_F(SeasonReveal, TheLastGiftOfSeveralItemsOpensTheSeasonBoxInItsLook) {
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");
    // Tier 1 takes 5 points and the gift 10 more, so 15 is the exact total at which it can be
    // claimed.
    PointSeasonPass::SetPoint(5 + 10);
    ASSERT_NE(Open(), nullptr);
    LastGiftSSP* gift = SeasonPassControl::Instance.get()->CloneLastGift.get();
    ASSERT_NE(gift, nullptr);
    const int gems = Gems();
    // Checks the parents as well: the button can only be tapped if everything above it is active
    // too.
    ASSERT_TRUE(gift->btnBuy->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(gift->btnBuy.get()));
    EXPECT_EQ(Gems(), gems + 2);
    BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get();
    ASSERT_NE(box, nullptr);
    // The look comes from the gift's own TypeBundle of 3, not from tier 1, whose look is 2.
    EXPECT_EQ(box->idAnim, 3);
    EXPECT_EQ(box->Clones.size(), 2u);
    // Called directly while the box is still up, a second claim must leave the gems at 2 above the
    // start.
    gift->ClickbtnClaim();
    EXPECT_EQ(Gems(), gems + 2);
}

}  // namespace

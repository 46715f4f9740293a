// The season screen's claims on the map, by taps: each reward pays once, a premium reward needs the
// pass, the pass needs a confirmed purchase, and the last gift needs its points.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "data/stores/PointSeasonPass.h"
#include "data/store/GameData.h"
#include "engine/platform/Prefs.h"
#include "engine/l10n/Localization.h"
#include "engine/services/PurchaseService.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Prefabs.h"
#include "engine/core/JsonParse.h"
#include "map/MiniTopbar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/IAPSeasonPass.h"
#include "events/LastGiftSSP.h"
#include "events/SeasonPassControl.h"
#include "events/SeasonPassItem.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/RewardIAP2020.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"
#include "support/SeasonPassFixture.h"

namespace {

// Tier 0 (free 100 coins, premium 3 gems), tier 1 at 5 points (no free reward, premium 900 s of
// unlimited double coins), tier 2 at 10 more (free 2 helping hands, premium 1 booster 1); the last
// gift of 50 gems costs 10 points beyond tier 2.
class SeasonClaims : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        GameData::OnSetLevelUnlock(1, 20);
        data->SetTutorial("TUTORIAL_SSP", 1);
        MarkMapTutorialsDone();
        OpenMap(1);
        testsupport::StartSeason();
        ConnectDB::SeasonPassData.clear();
        ConnectDB::SeasonPassRewardData.clear();
        Tier(0, 0, {{15, 3}}, {{14, 100}});
        Tier(1, 5, {{29, 900}}, {});
        Tier(2, 10, {{1, 1}}, {{26, 2}});
        LastGiftSSPData gift;
        gift.ID = 3;
        gift.Point = 10;
        gift.TypeBundle = 1;
        ConnectDB::LasGiftSSPData = {gift};
        ConnectDB::LastGiftSSPReward = {{15, 50}};
        GameSetting::GemsSeasonPass = 40;
        PointSeasonPass::isUnlockNextLevel = false;
    }
    void Tier(int id, int point, std::map<int, int> buy, std::map<int, int> free) {
        SeasonPassItemData row;
        row.ID = id;
        row.Point = point;
        row.TypeBundle = "1";
        ConnectDB::SeasonPassData[id] = row;
        ConnectDB::SeasonPassRewardData[id] = {buy, free};
    }
    SeasonPassControl* Open() {
        UIController::Instance()->InitSSP();
        if (!RunUntil([] { return SeasonPassControl::Instance.get() != nullptr; }, 5)) return nullptr;
        Frame();
        return SeasonPassControl::Instance.get();
    }
    void Close() {
        engine::Handle<engine::GameObject> screen(SeasonPassControl::Instance.get()->gameObject());
        ASSERT_TRUE(driver->Tap(SeasonPassControl::Instance.get()->btbClose.get()));
        ASSERT_TRUE(Gone(screen));
    }
    SeasonPassItem* Row(int k) { return SeasonPassControl::Instance.get()->lstClone.at(k).get(); }
    bool Claimed(const char* which, int k) {
        DataKey::DataSeasonPassKey::change_key = "_" + std::to_string(k);
        DataSeasonPass& pass = data->GetDataModel()->dataSeasonPass;
        return (std::string(which) == "free" ? pass.SSP_CLAIM_FREE() : pass.SSP_CLAIM_BUY()) == "CLAIMED";
    }
    int Coins() { return data->GetWorldmapCoins(1); }
    void Reload() {
        // What a restart reads: the store's saved texts, not the running store.
        DataSeasonPass fresh;
        fresh.SetPrefix("season_pass_1");
        DataKey::DataSeasonPassKey::change_key = "_0";
        restartedRecord = fresh.SSP_CLAIM_FREE();
    }
    std::string restartedRecord;
};

TEST_F(SeasonClaims, AFreeRewardPaysOnceAcrossDoubleTapsReopeningAndRestart) {
    ASSERT_NE(Open(), nullptr);
    const int coins = Coins();
    SeasonPassItem* row = Row(0);
    ASSERT_TRUE(row->btnClaimFree->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(row->btnClaimFree.get()));
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(row->btnClaimFree->activeSelf());
    EXPECT_TRUE(row->imgtickFreeClaimed->activeSelf());
    // A second tap, on the reward's icon this time, finds the claim made.
    ASSERT_TRUE(driver->Tap(row->btnItemFree.get()));
    row->ClickbtnClaimFree();
    EXPECT_EQ(Coins(), coins + 100);

    Close();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Row(0)->btnClaimFree->activeSelf());
    ASSERT_TRUE(driver->Tap(Row(0)->btnItemFree.get()));
    EXPECT_EQ(Coins(), coins + 100);
    Reload();
    EXPECT_EQ(restartedRecord, "CLAIMED");
}

TEST_F(SeasonClaims, ATierWithNothingToGrantIsRecordedAndNoLongerClaimable) {
    PointSeasonPass::SetPoint(5);
    ASSERT_NE(Open(), nullptr);
    SeasonPassItem* row = Row(1);
    ASSERT_TRUE(row->btnClaimFree->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(row->btnClaimFree.get()));
    EXPECT_TRUE(Claimed("free", 1));
    EXPECT_FALSE(row->btnClaimFree->activeSelf());
    EXPECT_FALSE(row->isCanClaimFree);
    ASSERT_TRUE(driver->Tap(Row(0)->btnClaimFree.get()));
    Close();
    EXPECT_FALSE(SeasonPassControl::isShownotice);  // nothing claimable is left on the free track
}

TEST_F(SeasonClaims, ARewardAboveTheSeasonLevelCannotBeClaimed) {
    ASSERT_NE(Open(), nullptr);
    const int hands = data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST26);
    SeasonPassItem* row = Row(2);
    EXPECT_FALSE(row->btnClaimFree->activeSelf());
    ASSERT_TRUE(driver->Tap(row->btnItemFree.get()));
    row->ClickbtnClaimFree();
    EXPECT_EQ(data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST26), hands);
    EXPECT_FALSE(Claimed("free", 2));
}

TEST_F(SeasonClaims, ThePremiumTrackOpensOnlyOnAConfirmedPurchase) {
    ASSERT_NE(Open(), nullptr);
    SeasonPassControl* screen = SeasonPassControl::Instance.get();
    const int gems = GameConstan::GetGem();
    // Without the pass a premium reward opens the offer and grants nothing.
    ASSERT_TRUE(driver->Tap(Row(0)->btnItemBuy.get()));
    ASSERT_TRUE(screen->IAPSeasonPass->activeSelf());
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(Claimed("buy", 0));

    IAPSeasonPass* offer = screen->IAPSeasonPass->GetComponent<IAPSeasonPass>();
    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Hold);
    ASSERT_TRUE(driver->Tap(offer->btnBuy.get()));
    ASSERT_EQ(engine::PurchaseService::Purchases().size(), 1u);
    const int refused = engine::PurchaseService::Purchases().back().purchaseId;
    RunFor(0.5);
    EXPECT_FALSE(SeasonPassItem::PassOwned());
    engine::PurchaseService::Answer(refused, false);
    RunFor(0.5);
    EXPECT_FALSE(SeasonPassItem::PassOwned());
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(Row(0)->btnClaimBuy->activeSelf());

    ASSERT_TRUE(driver->Tap(offer->btnBuy.get()));
    const int confirmed = engine::PurchaseService::Purchases().back().purchaseId;
    ASSERT_NE(confirmed, refused);
    EXPECT_FALSE(SeasonPassItem::PassOwned());
    engine::PurchaseService::Answer(confirmed, true);
    engine::PurchaseService::Answer(confirmed, true);
    RunFor(0.1);
    EXPECT_TRUE(SeasonPassItem::PassOwned());
    EXPECT_EQ(GameConstan::GetGem(), gems + 40);
    EXPECT_EQ(data->GetDataCurrency().NoAds(), "ok");
    // The pack reward reveal shows the pass's gems; the offer steps aside once it holds them.
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_TRUE(RunUntil([reveal] { return reveal->Clones.size() == 1u; }, 2));
    EXPECT_EQ(reveal->Clones.front()->Type_, REWARD_TYPE::Gems);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_FALSE(screen->PlayingPurchaseSSP) << "the premium track unlocks once the reveal is closed";
    engine::GameObject* next = reveal->btnTaptocontinue.get();
    ASSERT_TRUE(RunUntil([next] { return next->activeInHierarchy(); }, 5));
    ASSERT_TRUE(driver->Tap(next));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() == nullptr; }, 5));
    Frame();
    // The screen stays open through the unlock and shows the reached premium reward claimable.
    EXPECT_TRUE(screen->PlayingPurchaseSSP);
    screen->Hide();
    EXPECT_NE(SeasonPassControl::Instance.get(), nullptr);
    // Every row drops its lock on the run along the strip, the last gift after them.
    ASSERT_TRUE(RunUntil([screen] { return !screen->PlayingPurchaseSSP; }, 12));
    EXPECT_TRUE(Row(0)->btnClaimBuy->activeSelf());
    EXPECT_FALSE(Row(0)->imgLockBuy->activeSelf());
    ASSERT_TRUE(driver->Tap(Row(0)->btnClaimBuy.get()));
    EXPECT_EQ(GameConstan::GetGem(), gems + 43);
    EXPECT_TRUE(Claimed("buy", 0));
}

TEST_F(SeasonClaims, TheLastGiftWaitsForThePointsItCosts) {
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");
    PointSeasonPass::SetPoint(15 + 5);  // at the last tier, 5 of its 10 points
    ASSERT_NE(Open(), nullptr);
    LastGiftSSP* gift = SeasonPassControl::Instance.get()->CloneLastGift.get();
    ASSERT_NE(gift, nullptr);
    const int gems = GameConstan::GetGem();
    EXPECT_FALSE(gift->btnBuy->activeSelf());
    ASSERT_TRUE(driver->Tap(gift->imgIconReward.get()));
    gift->ClickbtnClaim();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(Claimed("buy", 3));

    Close();
    PointSeasonPass::SetPoint(15 + 10);
    ASSERT_NE(Open(), nullptr);
    gift = SeasonPassControl::Instance.get()->CloneLastGift.get();
    ASSERT_TRUE(gift->btnBuy->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(gift->btnBuy.get()));
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_TRUE(Claimed("buy", 3));
    gift->ClickbtnItemBuy();
    gift->ClickbtnClaim();
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
}

TEST_F(SeasonClaims, ALevelRiseWaitingOpensTheScreenFromTheMapAndPlaysOnce) {
    // The offers ahead of it in the map's chain are done with.
    GameSetting::GreatDeal = 1;
    GameSetting::FeaturePack = 1;
    UIMapHandle* map = UIMapHandle::Instance();
    EXPECT_FALSE(map->CheckInitIAP());
    PointSeasonPass::PlusPoint(6);
    ASSERT_TRUE(PointSeasonPass::isUnlockNextLevel);
    EXPECT_TRUE(map->CheckInitIAP());
    ASSERT_TRUE(RunUntil([] { return SeasonPassControl::Instance.get() != nullptr; }, 10));
    Frame();
    SeasonPassControl* screen = SeasonPassControl::Instance.get();
    EXPECT_EQ(screen->txtProgress->text(), "4/5");  // one short of the tier just reached
    ASSERT_TRUE(RunUntil([] { return !PointSeasonPass::isUnlockNextLevel; }, 10));
    EXPECT_EQ(screen->txtProgress->text(), "1/10");
    EXPECT_EQ(screen->txtLevel->text(), "2");
    EXPECT_TRUE(Row(1)->btnClaimFree->activeSelf());
    EXPECT_FALSE(Row(1)->btnClaimBuy->activeSelf());  // the premium track stays locked without the pass
}

// The level-up plays on the screen's own clock: the bar counts up to the tier just reached, the lock
// on the way there bursts open, the unlock figure shows, and the new tier's lock pops in on the way on.
TEST_F(SeasonClaims, ALevelRiseOpensTheLockOnTheWayToTheNewTierStepByStep) {
    PointSeasonPass::PlusPoint(6);  // tier 1 (5 points) reached, 1 point toward tier 2
    ASSERT_TRUE(PointSeasonPass::isUnlockNextLevel);
    SeasonPassControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto lockSprite = [](SeasonPassItem* row) { return row->obIconLock->GetComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(screen->txtProgress->text(), "4/5");
    EXPECT_EQ(screen->txtLevel->text(), "1");
    // With the rise waiting the lock stands on the way from tier 0 to tier 1.
    EXPECT_TRUE(Row(0)->LockLevel->activeSelf());
    EXPECT_FALSE(Row(1)->LockLevel->activeSelf());
    ASSERT_TRUE(screen->EffectFlyLevel && screen->Unlockpp && screen->AnimUnlock);

    RunFor(1.6);  // the count-up ends at 1.5 s, the spark flies from 1.5 s to 1.8 s
    EXPECT_EQ(screen->txtProgress->text(), "1/10");
    EXPECT_EQ(screen->txtLevel->text(), "2");
    EXPECT_TRUE(screen->EffectFlyLevel->activeSelf());
    EXPECT_TRUE(PointSeasonPass::isUnlockNextLevel);

    RunFor(0.4);  // 2.0 s: the lock swells
    EXPECT_FALSE(screen->EffectFlyLevel->activeSelf());
    EXPECT_GT(Row(0)->obIconLock->transform()->localScale().x, 1.f);
    EXPECT_EQ(lockSprite(Row(0)), "SeasonPass/lock");
    RunFor(1.0);  // 3.0 s: it has burst open
    EXPECT_EQ(lockSprite(Row(0)), "SeasonPass/lock_open");
    EXPECT_TRUE(PointSeasonPass::isUnlockNextLevel);
    RunFor(0.6);  // 3.6 s: the rise counts as shown and the unlock figure is up
    EXPECT_FALSE(PointSeasonPass::isUnlockNextLevel);
    EXPECT_FALSE(Row(0)->LockLevel->activeSelf());
    EXPECT_TRUE(screen->Unlockpp->activeSelf());
    RunFor(1.8);  // 5.4 s: the figure is gone and tier 1's lock pops in on the way to tier 2
    EXPECT_FALSE(screen->Unlockpp->activeSelf());
    EXPECT_FLOAT_EQ(screen->AnimUnlock->transform()->localScale().x, -1.f);
    EXPECT_TRUE(Row(1)->LockLevel->activeSelf());
    EXPECT_LT(Row(1)->obIconLock->transform()->localScale().x, 1.f);
    RunFor(0.8);
    EXPECT_FLOAT_EQ(Row(1)->obIconLock->transform()->localScale().x, 1.f);
    EXPECT_EQ(lockSprite(Row(1)), "SeasonPass/lock");
    EXPECT_EQ(screen->txtProgress->text(), "1/10");
}

// Closed before the lock broke open, the rise is still waiting and plays again at the next opening.
TEST_F(SeasonClaims, ALevelUpCutShortByClosingPlaysAgainNextTime) {
    PointSeasonPass::PlusPoint(6);
    ASSERT_NE(Open(), nullptr);
    RunFor(2.5);
    Close();
    EXPECT_TRUE(PointSeasonPass::isUnlockNextLevel);
    SeasonPassControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->txtProgress->text(), "4/5");
    RunFor(3.7);
    EXPECT_FALSE(PointSeasonPass::isUnlockNextLevel);
    Close();
    // Shown once: the next opening starts at the state after the rise.
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->txtProgress->text(), "1/10");
    EXPECT_TRUE(Row(1)->LockLevel->activeSelf());
    EXPECT_FALSE(Row(0)->LockLevel->activeSelf());
}

// One reward flies from its cell with the screen's two trails in its colour, lands on its counter
// and its copy goes soon after; the coins are paid at the tap.
TEST_F(SeasonClaims, AOneRewardClaimFliesFromItsCellToItsCounter) {
    int landed = 0;
    engine::GameObject* owner = Object("CoinListener");
    EventDispatcher::Instance().AddListener<EventName::AnimCoinTopbar>(
        EventHandlerFor<EventName::AnimCoinTopbar>::Of(owner, "landed", [&]() { ++landed; }));
    ASSERT_TRUE(Open());
    const int coins = Coins();
    engine::Transform* cell = Row(0)->imgRewardFree->transform()->parent();
    const int parts = cell->childCount();
    ASSERT_TRUE(driver->Tap(Row(0)->btnClaimFree.get()));
    EXPECT_EQ(Coins(), coins + 100);
    RunFor(0.25);
    ASSERT_EQ(cell->childCount(), parts + 1);
    engine::GameObject* copy = cell->GetChild(cell->childCount() - 1)->gameObject();
    auto* canvas = copy->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "Warning");
    int trails = 0;
    for (auto* particles : copy->GetComponentsInChildren<engine::ParticleSystem>()) {
        ++trails;
        EXPECT_FLOAT_EQ(particles->startColor.g, 0.9864f);
        EXPECT_FLOAT_EQ(particles->startColor.b, 0.f);
    }
    EXPECT_EQ(trails, 2);
    EXPECT_EQ(landed, 0) << "still in the air";
    ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 5));
    RunFor(0.8);
    EXPECT_EQ(cell->childCount(), parts);
}

// The cells take the frame of their tier's numbers; a number outside them is reported.
TEST_F(SeasonClaims, EachCellTakesTheFrameOfItsTier) {
    ConnectDB::SeasonPassData[0].TypeFameBuy = 28;
    ConnectDB::SeasonPassData[0].TypeFameFree = 26;
    ConnectDB::SeasonPassData[1].TypeFameBuy = 27;
    ConnectDB::SeasonPassData[1].TypeFameFree = 26;
    ConnectDB::SeasonPassData[2].TypeFameBuy = 5;
    ConnectDB::SeasonPassData[2].TypeFameFree = 0;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Row(0)->imgFrameBuy->sprite(), Row(0)->sprFrameItem[2]);
    EXPECT_EQ(Row(1)->imgFrameBuy->sprite(), Row(0)->sprFrameItem[1]);
    EXPECT_EQ(Row(0)->imgFrameFree->sprite(), Row(0)->sprFrameItem[0]);
    EXPECT_TRUE(Logged("Dien sai DB FrameBuy", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("Dien sai DB FramFREE", engine::LogLevel::Warning));
}

// The track fills up to the tier reached; on the last tier it shows the share of the last gift's points.
TEST_F(SeasonClaims, TheTrackFillsToTheTierReachedAndTowardTheLastGift) {
    struct Case { int points; float fills[3]; };
    for (Case c : {Case{5, {1.f, 0.f, 0.f}}, Case{15 + 3, {1.f, 1.f, 0.3f}}}) {
        SCOPED_TRACE(c.points);
        PointSeasonPass::SetPoint(c.points);
        ASSERT_TRUE(Open());
        RunFor(0.6);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(Row(k)->progresItem);
            EXPECT_NEAR(Row(k)->progresItem->value(), c.fills[k], 1e-3) << "tier " << k;
        }
        Close();
    }
}

// The premium lock opens with its animation, fades, and only then does the reached reward turn claimable.
TEST_F(SeasonClaims, ThePremiumLockOpensFadesAndThenTheRewardIsClaimable) {
    ASSERT_TRUE(Open());
    SeasonPassItem* row = Row(0);
    ASSERT_TRUE(row->animLockBuy);
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");
    row->PlayAnimUnLockBuy();
    EXPECT_FALSE(row->imgLockBuy->activeSelf());
    EXPECT_TRUE(row->animLockBuy->gameObject()->activeSelf());
    EXPECT_EQ(row->animLockBuy->animationName(), "unlock");
    EXPECT_FALSE(row->btnClaimBuy->activeSelf());
    RunFor(0.6);
    EXPECT_LT(row->animLockBuy->color().a, 1.f);
    RunFor(0.2);
    EXPECT_FALSE(row->animLockBuy->gameObject()->activeSelf());
    EXPECT_TRUE(row->btnClaimBuy->activeSelf());
}

// The track labels: the premium one offers the pass until it is owned, then, like the free one,
// explains the season points.
TEST_F(SeasonClaims, TheTrackLabelsOfferThePassOrExplainThePoints) {
    SeasonPassControl* screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->btn10 && screen->btnSeasonPassFreeB11);
    ASSERT_TRUE(driver->Tap(screen->btn10.get()));
    EXPECT_TRUE(screen->IAPSeasonPass->activeSelf());
    EXPECT_FALSE(screen->TutSeasonpoint->activeSelf());
    screen->IAPSeasonPass->SetActive(false);
    ASSERT_TRUE(driver->Tap(screen->btnSeasonPassFreeB11.get()));
    EXPECT_TRUE(screen->TutSeasonpoint->activeSelf());
    screen->TutSeasonpoint->SetActive(false);
    data->GetDataModel()->dataSeasonPass.SetSSP_PURCHASE("OK");
    ASSERT_TRUE(driver->Tap(screen->btn10.get()));
    EXPECT_TRUE(screen->TutSeasonpoint->activeSelf());
    EXPECT_FALSE(screen->IAPSeasonPass->activeSelf());
}

// A claim of one reward brings up the mini top bar and puts it back after 2.4 s; a claim of several
// leaves it up for the box.
TEST_F(SeasonClaims, AClaimShowsTheMiniTopBarAndOnlyAOneRewardClaimHidesItAgain) {
    ConnectDB::SeasonPassRewardData[1] = {{{29, 900}}, {{14, 10}, {15, 5}}};
    PointSeasonPass::SetPoint(5);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(driver->Tap(Row(0)->btnClaimFree.get()));
    ASSERT_TRUE(MiniTopbar::Instance());
    EXPECT_TRUE(MiniTopbar::Instance()->show);
    RunFor(2.2);
    EXPECT_TRUE(MiniTopbar::Instance()->show);
    RunFor(0.6);
    EXPECT_FALSE(MiniTopbar::Instance()->show);
    ASSERT_TRUE(driver->Tap(Row(1)->btnClaimFree.get()));
    EXPECT_TRUE(MiniTopbar::Instance()->show);
    RunFor(3);
    EXPECT_TRUE(MiniTopbar::Instance()->show) << "left up for the box";
}

// The premium cell takes the look of its reward: the first tier's no-ads picture, a box for a bundle,
// a skeleton for a frame or an avatar, a placed emoji, or the icon and count of anything else.
TEST_F(SeasonClaims, ThePremiumCellTakesTheLookOfItsReward) {
    struct Case {
        std::map<int, int> buy;
        const char* bundle;
        const char* label;
        const char* skeleton;   // the skeleton copied into the cell, if any
        const char* animation;  // what that copy plays
        engine::Vec2 iconAt;
        float iconScale;
        bool countShown;
    };
    const Case cases[] = {
        {{{19, 1}}, "1", "Frame", "SeasonPass/frame_anim", "idle", {0, 10}, 1, false},
        {{{21, 1}}, "1", "avt2", "SeasonPass/avatar_anim", "avt2", {0, 10}, 1, false},
        {{{23, 1}}, "1", "emoji", nullptr, nullptr, {0, 15}, 0.34f, false},
        {{{24, 1}}, "1", "emoji2", nullptr, nullptr, {0, 20}, 0.32f, false},
        {{{25, 1}}, "1", "emoji", nullptr, nullptr, {-5, 19}, 0.31f, false},
        {{{14, 100}, {15, 5}}, "3", "image", nullptr, nullptr, {0, 15}, 1, false},
        {{{15, 40}}, "1", "image", nullptr, nullptr, {0, 10}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ConnectDB::SeasonPassData[1].SpecialReward = true;
        ConnectDB::SeasonPassData[1].TypeBundle = c.bundle;
        ConnectDB::SeasonPassRewardData[1] = {c.buy, {}};
        SeasonPassControl* screen = Open();
        ASSERT_TRUE(screen);
        SeasonPassItem* row = Row(1);
        EXPECT_EQ(row->SpcialReward().label, c.label);
        const engine::Transform* icon = row->imgRewardBuy->transform();
        EXPECT_EQ(row->imgRewardBuy->gameObject()->activeSelf(), c.skeleton == nullptr);
        EXPECT_FLOAT_EQ(icon->localPosition().x, c.iconAt.x);
        EXPECT_FLOAT_EQ(icon->localPosition().y, c.iconAt.y);
        EXPECT_FLOAT_EQ(icon->localScale().x, c.iconScale);
        EXPECT_EQ(row->txtCountBuy->gameObject()->activeSelf(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(row->txtCountBuy->text(), "x40");
        }
        if (c.skeleton) {
            engine::GameObject* shown = row->SpcialReward().display.get();
            ASSERT_TRUE(shown);
            auto* skeleton = shown->GetComponent<engine::SkeletonGraphic>();
            ASSERT_TRUE(skeleton);
            EXPECT_EQ(skeleton->skeletonDataName(), c.skeleton);
            EXPECT_EQ(skeleton->animationName(), c.animation);
            EXPECT_TRUE(shown->activeInHierarchy());
            EXPECT_EQ(shown->transform()->parent(), (c.label == std::string("Frame") ? row->PosFrame_Avar : row->PosAvar_Anim).get());
            EXPECT_EQ(std::count_if(screen->AllAnimClone.begin(), screen->AllAnimClone.end(),
                                    [&](const auto& clone) { return clone.get() == shown; }),
                      1);
        } else {
            EXPECT_EQ(row->SpcialReward().display.get(), row->imgRewardBuy->gameObject());
        }
        Close();
    }
    // The first tier shows the end of ads, whatever it grants.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Row(0)->imgRewardBuy->sprite(), RewardIconSprite(REWARD_TYPE::NoAds));
    EXPECT_FLOAT_EQ(Row(0)->imgRewardBuy->transform()->localPosition().x, 5.3f);
    EXPECT_FLOAT_EQ(Row(0)->imgRewardBuy->transform()->localPosition().y, 16.3f);
    EXPECT_FLOAT_EQ(Row(0)->imgRewardBuy->gameObject()->rectTransform()->sizeDelta().x, 117.56f);
    EXPECT_FLOAT_EQ(Row(0)->imgRewardBuy->gameObject()->rectTransform()->sizeDelta().y, 110.61f);
    EXPECT_FALSE(Row(0)->txtCountBuy->gameObject()->activeSelf());
    EXPECT_FALSE(Logged("Dien sai DB TypeBundle", engine::LogLevel::Warning));
    Close();
    ConnectDB::SeasonPassData[1].TypeBundle = "";
    ConnectDB::SeasonPassRewardData[1] = {{{14, 100}, {15, 5}}, {}};
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Logged("Dien sai DB TypeBundle", engine::LogLevel::Warning));
}

// The featured reward ahead is copied beside the strip the way it is drawn in its row: an avatar keeps
// playing its own animation, an emoji sits at its place, and the visual copied is recorded.
TEST_F(SeasonClaims, TheFeaturedRewardIsCopiedAsItsRowDrawsIt) {
    struct Case {
        int type;
        const char* label;
        engine::Vec2 at;
        float scale;  // of the copy against its source
        const char* animation;
    };
    for (const Case& c : {Case{22, "avt3", {0, -18}, 1.2f, "avt3"}, Case{24, "emoji2", {0, -30}, 1.3f, nullptr},
                          Case{23, "emoji", {0, 0}, 1.3f, nullptr}}) {
        SCOPED_TRACE(c.label);
        ConnectDB::SeasonPassData[2].SpecialReward = true;
        ConnectDB::SeasonPassRewardData[2] = {{{c.type, 1}}, {}};
        SeasonPassControl* screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->imgRewardSpecial.label, c.label);
        engine::GameObject* source = screen->imgRewardSpecial.display.get();
        engine::GameObject* copy = screen->CloneSpecialReward.get();
        ASSERT_TRUE(source && copy);
        EXPECT_EQ(source, Row(2)->SpcialReward().display.get());
        EXPECT_EQ(copy->transform()->parent(), screen->ParentSpecialReward.get());
        EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, c.at.x);
        EXPECT_FLOAT_EQ(copy->transform()->localPosition().y, c.at.y);
        EXPECT_FLOAT_EQ(copy->transform()->localScale().x, source->transform()->localScale().x * c.scale);
        EXPECT_TRUE(copy->activeInHierarchy());
        auto* skeleton = copy->GetComponent<engine::SkeletonGraphic>();
        EXPECT_EQ(skeleton != nullptr, c.animation != nullptr);
        if (skeleton) {
            EXPECT_EQ(skeleton->animationName(), c.animation);
        }
        Close();
    }
}

struct ScreenLayoutCase {
    const char* name;
    bool tablet;
    int variant;
    engine::Vec2 headerAt;
    float headerScale;
    engine::Vec2 tracksAt;
    float tracksScale;
    engine::Vec2 stripMin, stripMax;
    engine::Vec2 premiumAt;
    float innerScale;  // of the strip's content and the premium button
    bool bandShown;
};

class SeasonScreenLayout : public SeasonClaims, public ::testing::WithParamInterface<ScreenLayoutCase> {
protected:
    void SetUp() override {
        SeasonClaims::SetUp();
        width = engine::SystemInfo::screenWidth(), height = engine::SystemInfo::screenHeight(), dpi = engine::SystemInfo::dpi();
    }
    void TearDown() override {
        engine::Prefabs::Unregister("Prefabs/SeasonPass");
        engine::SystemInfo::SetScreen(width, height, dpi);
        SeasonClaims::TearDown();
    }
    int width = 0, height = 0, dpi = 0;
};

// A tablet's taller screen spreads the screen out for the usual variant, moves only the header for
// variant 3, and leaves every other variant and every phone as laid out.
TEST_P(SeasonScreenLayout, TheScreenFitsTheDeviceAndItsVariant) {
    const ScreenLayoutCase& c = GetParam();
    if (c.tablet) engine::SystemInfo::SetScreen(1024, 768, 132);
    else engine::SystemInfo::SetScreen(2340, 1080, 400);
    const engine::Json* shipped = engine::Prefabs::Load("Prefabs/SeasonPass");
    ASSERT_TRUE(shipped);
    engine::Json variant = *shipped;
    variant["behaviours"][0]["ID"] = c.variant;
    ASSERT_TRUE(engine::Prefabs::Register("Prefabs/SeasonPass", variant.dump(), "test"));
    SeasonPassControl* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ID, c.variant);
    engine::RectTransform* header = screen->imgHeader->rectTransform();
    EXPECT_FLOAT_EQ(header->anchoredPosition().x, c.headerAt.x);
    EXPECT_FLOAT_EQ(header->anchoredPosition().y, c.headerAt.y);
    EXPECT_FLOAT_EQ(header->localScale().x, c.headerScale);
    EXPECT_FLOAT_EQ(header->localScale().y, c.headerScale);
    engine::RectTransform* tracks = screen->tableLeft->rectTransform();
    EXPECT_FLOAT_EQ(tracks->anchoredPosition().x, c.tracksAt.x);
    EXPECT_FLOAT_EQ(tracks->anchoredPosition().y, c.tracksAt.y);
    EXPECT_FLOAT_EQ(tracks->localScale().x, c.tracksScale);
    engine::RectTransform* strip = screen->tableRight->rectTransform();
    EXPECT_NEAR(strip->offsetMin().x, c.stripMin.x, 1e-3);
    EXPECT_NEAR(strip->offsetMin().y, c.stripMin.y, 1e-3);
    EXPECT_NEAR(strip->offsetMax().x, c.stripMax.x, 1e-3);
    EXPECT_NEAR(strip->offsetMax().y, c.stripMax.y, 1e-3);
    EXPECT_FLOAT_EQ(screen->btn2->transform()->localPosition().x, c.premiumAt.x);
    EXPECT_FLOAT_EQ(screen->btn2->transform()->localPosition().y, c.premiumAt.y);
    EXPECT_FLOAT_EQ(screen->btn2->transform()->localScale().x, c.innerScale);
    EXPECT_FLOAT_EQ(screen->Content->localScale().x, c.innerScale);
    EXPECT_FLOAT_EQ(screen->Content->localScale().y, c.innerScale);
    EXPECT_EQ(screen->tableDown->activeSelf(), c.bandShown);
    // The panel and its close button stay on the screen, a 4:3 tablet's too.
    driver->Frame();
    const engine::Rect room = screen->gameObject()->rectTransform()->WorldRect();
    for (const engine::GameObject* part : {screen->btbClose.get(), screen->btn2.get()}) {
        const engine::Rect at = part->rectTransform()->WorldRect();
        EXPECT_GE(at.x, room.x) << part->name();
        EXPECT_GE(at.y, room.y) << part->name();
        EXPECT_LE(at.x + at.width, room.x + room.width) << part->name();
        EXPECT_LE(at.y + at.height, room.y + room.height) << part->name();
    }
    // The premium button still opens the offer where it stands.
    ASSERT_TRUE(driver->Tap(screen->btn2.get()));
    EXPECT_TRUE(screen->IAPSeasonPass->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SeasonScreenLayout,
    ::testing::Values(
        ScreenLayoutCase{"Phone", false, 0, {0, -60}, 1, {100, 0}, 1, {210, 130}, {-30, -170}, {-650, -390}, 1, false},
        ScreenLayoutCase{"TabletVariant0", true, 0, {168, -115}, 1, {127, -27}, 0.8f, {247.96f, 60.86f}, {0, -116.86f}, {-215, -570}, 0.8f, true},
        ScreenLayoutCase{"TabletVariant3", true, 3, {225, -71}, 0.7f, {100, 0}, 1, {210, 130}, {-30, -170}, {-650, -390}, 1, false},
        ScreenLayoutCase{"TabletVariant1", true, 1, {0, -60}, 1, {100, 0}, 1, {210, 130}, {-30, -170}, {-650, -390}, 1, false},
        ScreenLayoutCase{"PhoneVariant3", false, 3, {0, -60}, 1, {100, 0}, 1, {210, 130}, {-30, -170}, {-650, -390}, 1, false}),
    [](const ::testing::TestParamInfo<ScreenLayoutCase>& info) { return std::string(info.param.name); });

// The header picture follows the stored language first, then the one in use.
struct HeaderCase {
    const char* name;
    const char* stored;
    const char* current;
    const char* header;
};
class SeasonHeader : public SeasonClaims, public ::testing::WithParamInterface<HeaderCase> {
protected:
    void TearDown() override {
        engine::Localization::SetCurrentLanguage("English");
        SeasonClaims::TearDown();
    }
};

TEST_P(SeasonHeader, ShowsThePictureOfTheLanguage) {
    const HeaderCase& c = GetParam();
    engine::Prefs::SetString("SetCurrentLanguage", c.stored);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(c.current));
    SeasonPassControl* screen = Open();
    ASSERT_TRUE(screen && screen->imgHeader);
    EXPECT_EQ(screen->imgHeader->GetComponent<engine::Image>()->sprite(), c.header);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SeasonHeader,
    ::testing::Values(HeaderCase{"English", "English", "English", "SeasonPass/header"},
                      HeaderCase{"StoredJapanese", "Japanese", "English", "SeasonPass/header_ja"},
                      HeaderCase{"CurrentChinese", "", "Chinese", "SeasonPass/header_zh"},
                      HeaderCase{"Korean", "Korean", "Korean", "SeasonPass/header_ko"},
                      HeaderCase{"JapaneseBeforeKorean", "Korean", "Japanese", "SeasonPass/header_ja"},
                      HeaderCase{"German", "German", "German", "SeasonPass/header"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The season screen in the default and the small window: the reward rows are clipped to their strip,
// the time bar shows the season's time left, the points button carries its star, and nothing hangs
// cut below the panel.
class SeasonInAWindow : public SeasonClaims, public ::testing::WithParamInterface<testsupport::WindowSize> {};
TEST_P(SeasonInAWindow, FitsWithItsRowsInTheirStrip) {
    testsupport::SetWindow(GetParam());
    Frame();
    for (int k = 3; k < 12; ++k) Tier(k, 5 * k, {{15, 3}}, {{14, 100}});
    SeasonPassControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    RunFor(1);
    engine::GameObject* root = screen->gameObject();
    engine::GameObject* main = root->transform()->Find("Main")->gameObject();
    const engine::Rect strip = root->transform()->Find("Main/Strip")->gameObject()->rectTransform()->WorldRect();
    int clipped = 0;
    for (const auto& row : screen->lstClone) {
        const engine::Rect seen = testsupport::SeenRect(row->transform()->Find("Buy/Icon")->gameObject());
        if (seen.width > 0) EXPECT_TRUE(testsupport::Inside(seen, strip)) << row->gameObject()->name() << " runs past its strip";
        if (row->transform()->Find("Buy/Icon")->gameObject()->rectTransform()->WorldRect().xMax() > strip.xMax()) ++clipped;
    }
    EXPECT_GT(clipped, 0) << "the case holds rows past the strip's edge";
    engine::GameObject* countdown = root->transform()->Find("Main/Countdown")->gameObject();
    EXPECT_TRUE(countdown->activeInHierarchy());
    EXPECT_FALSE(countdown->GetComponent<engine::Text>()->text().empty()) << "an empty time bar";
    EXPECT_NE(root->transform()->Find("Main/BtnPoints/Icon"), nullptr);
    engine::Transform* down = root->transform()->Find("Main/TableDown");
    if (down->gameObject()->activeInHierarchy())
        EXPECT_TRUE(testsupport::Inside(down->gameObject()->rectTransform()->WorldRect(),
                                        testsupport::CanvasOf(root)->rectTransform()->WorldRect()))
            << "the lower table stands cut at the screen's edge";
    const std::vector<std::string> faults = testsupport::ScreenFaults(root, testsupport::CanvasOf(root), main, {"BtnClose"});
    EXPECT_TRUE(faults.empty()) << testsupport::Listed(faults);
}
INSTANTIATE_TEST_SUITE_P(Windows, SeasonInAWindow, ::testing::ValuesIn(testsupport::CheckedWindows),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// Without a season there is no time left to show, and no empty bar stands for it.
TEST_F(SeasonClaims, WithoutTimeLeftTheTimeBarHides) {
    SeasonPassManager::SetTime(GameSettingDay::ConvertTimeToString(TimeUtils::GetStableServerTime().AddDays(-1)));
    SeasonPassControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    RunFor(1.5);
    EXPECT_FALSE(screen->transform()->Find("Main/Countdown")->gameObject()->activeSelf());
}

}  // namespace

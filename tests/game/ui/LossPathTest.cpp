// A lost level of restaurant 1 in the real level scene: the rescue offers, paid and free, the
// second chance after a broken condition, the give-up check and the level-failed popup, all
// reached through taps.
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/Ads.h"
#include "engine/services/PurchaseService.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/DontGiveUpFF.h"
#include "level/flow/GameLost.h"
#include "engine/ui/Image.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/play/GameManage.h"
#include "online/SocialNetwork.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"

namespace {

// Brings a running level to the point of being lost and follows the popups from there by tapping
// their buttons. Start() loads the level and fixes the prices, OfferMoreCustomers() puts the level
// into its lost state and opens the rescue popup, and Tap() presses a button found by its path.
// The results are read from state shared by the whole game: the GameSetting flags, the currency
// store, the stored preferences and GameManage::LevelOutcome, which is 0 while the level is
// undecided and 2 once it is lost. Start() has to succeed before the other helpers are used, since
// they reach for the level's singletons.
class LossPath : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        internet.Place(*driver);
        // Advertisements play to the end by default, so a tap on the watch button earns its
        // reward; a test of an unfinished one sets another outcome after this.
        engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    }
    // Returns false when the level does not load, so callers assert on it before touching the
    // level.
    bool Start() {
        if (!StartLevel(1, 1, 2)) return false;
        // The offers themselves, past the tutorial that explains them on a first loss.
        for (const char* key : {"Tutorial_need_time", "Tutorial_need_cus", "Tutorial_need_sc"}) GameSettingTutorial::SetTutorial(key, 1);
        // The case tables count on a price of 20: 25 gems leave 5 after a purchase, and 19 gems
        // are one short.
        GameSetting::PriceBoost_7 = 20;
        GameSetting::PriceBoost_8 = 20;
        GameSetting::PriceBoost_9 = 20;
        return true;
    }
    // Hands out a reference to the live store, so a value set through it is what the popups read
    // and spend from.
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    // The goal missed with every customer gone, as the level's end finds it.
    NeedBuyCus* OfferMoreCustomers() {
        // The lost state is built by hand instead of played out: the customers go, the game pauses
        // and the level is marked as ended. Taking a rescue has to undo the pause and the end
        // mark, which RescueTaken checks.
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->_endGame = true;
        UIGameplayManager::Instance()->onShowNMC();
        // Null when the popup did not open, so callers assert on it before tapping.
        return NeedBuyCus::intance();
    }
    // Looks the path up below the popup's own root and gives null when nothing is there. The popup
    // itself must not be null.
    static engine::GameObject* Child(engine::Component* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the whole chain of parents, so a button under a hidden panel counts as hidden. A
    // path that does not exist also reads as not shown.
    static bool Shown(engine::Component* popup, const char* path) {
        engine::GameObject* go = Child(popup, path);
        return go && go->activeInHierarchy();
    }
    // The two frames after the tap let the popup act on it and close, and cover the loss that
    // comes a frame after a close. The popup may be gone on return, so callers look its singleton
    // up again instead of using the old pointer.
    bool Tap(engine::Component* popup, const char* path) {
        const bool tapped = driver->Tap(Child(popup, path));
        Frame();
        Frame();
        return tapped;
    }
    // Searches for an active popup, so one that was closed but still exists is passed over and the
    // result is null.
    static LevelFailed* Failed() {
        for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>())
            if (f->gameObject()->activeInHierarchy()) return f;
        return nullptr;
    }
    // Finds the dough by its position type, not by its object name; null when no station has that
    // type.
    ItemClickBase* Dough() {
        for (int i = 0; i < KitchenLevel::StationCount(); ++i)
            if (ItemClickBase* s = KitchenLevel::Station(i); s && s->TypePos == TypeMovePos::POINT1) return s;
        return nullptr;
    }
    // Counts the pans with something on them. Stations are bound first so that their clock can be
    // read, and a station without a clock counts as empty.
    static int PansInUse() {
        int n = 0;
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
            ItemClickBase* s = KitchenLevel::Station(i);
            // Relies on the order of the enum: position types after PAN4 are not pans and are
            // skipped.
            if (!s || s->TypePos > TypeMovePos::PAN4) continue;
            s->Bind();
            // Despite its name, isNull is true while the pan is occupied: a dough tap turns it on
            // and raises this count.
            if (s->_clock && s->_clock->isNull) ++n;
        }
        return n;
    }
    testsupport::InternetSwitch internet;
};

// What the more-customers popup offers, by boosters owned, gems, free rescues used today and the
// connection.
struct OfferCase {
    const char* name;
    // adsUsed is written to the stored count of free rescues before the popup opens.
    int owned, gems, adsUsed;
    bool online;
    // Which buttons should be visible, in the order BtnOK, BtnBuy1, BtnWatch.
    bool use, buy, watch;
};
class RescueOffer : public LossPath, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(RescueOffer, ShowsTheChoicesTheRulesAllow) {
    const OfferCase& c = GetParam();
    ASSERT_TRUE(Start());
    // Stock, gems, used rescues and connection are all in place before the popup opens, because
    // its buttons are checked right after it appears.
    currency().SetBoost7(c.owned);
    currency().SetGems(c.gems);
    engine::Prefs::SetInt("FREE_NMC_ADS_QUANTITY", c.adsUsed);
    internet.Set(c.online);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup, "Panel/BtnOK"), c.use);
    EXPECT_EQ(Shown(popup, "Panel/BtnBuy1"), c.buy);
    EXPECT_EQ(Shown(popup, "Panel/BtnWatch"), c.watch);
    // The owned count is compared only where the button that spends a booster is expected.
    if (c.use) {
        EXPECT_EQ(popup->txtQuanity->text(), "x" + std::to_string(c.owned));
    }
    EXPECT_TRUE(GameSetting::isNeedCus);
    // The promise on the label matches what RescueTaken finds after a paid rescue: three
    // customers.
    EXPECT_EQ(popup->txtCus2->text(), "+3 customers");
}

// With a price of 20, exactly 20 gems offer the purchase alone, while 19 add the advertisement.
// One free rescue used still leaves the watch button and two remove it. The buy button stays even
// at 0 gems, and an owned booster replaces both other choices.
INSTANTIATE_TEST_SUITE_P(
    Offers, RescueOffer,
    ::testing::Values(OfferCase{"OwnedBoosterOnlyUse", 1, 0, 0, true, true, false, false},
                      OfferCase{"EnoughGemsNoWatch", 0, 20, 0, true, false, true, false},
                      OfferCase{"ShortOfGemsWatchToo", 0, 19, 1, true, false, true, true},
                      OfferCase{"DailyAdsUsedUp", 0, 0, 2, true, false, true, false},
                      OfferCase{"OfflineNoWatch", 0, 0, 0, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way of taking the rescue resumes the level with its customers; the price is what it says.
struct TakeCase {
    const char* name;
    int owned, gems;
    const char* button;
    // What must remain after the tap; for the free rescue both stay as they were.
    int boostersLeft, gemsLeft;
    // Selects the expected customer count and which of the two counters moves, the free one or the
    // paid one.
    bool freeRescue;
};
class RescueTaken : public LossPath, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(RescueTaken, ResumesTheLevelWithMoreCustomers) {
    const TakeCase& c = GetParam();
    ASSERT_TRUE(Start());
    currency().SetBoost7(c.owned);
    currency().SetGems(c.gems);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    // Read before the tap, because the popup no longer exists once the rescue is taken.
    const int reward = popup->AdReward();
    ASSERT_TRUE(Tap(popup, c.button));
    GameManage* level = GameManage::Instance();
    EXPECT_EQ(NeedBuyCus::intance(), nullptr) << "the popup is down";
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_FALSE(GameSetting::isNeedCus);
    EXPECT_FALSE(level->_endGame);
    // The level's repeating timer has to be scheduled again; clearing the pause flag alone would
    // not show that the clock runs.
    EXPECT_TRUE(level->IsInvoking("CountDownTimer"));
    // The total is exactly what the rescue brings: the advertisement's own reward, or 3 for a
    // booster or gems.
    EXPECT_EQ(level->totalCusLevel, c.freeRescue ? reward : 3);
    EXPECT_EQ(currency().Boost7(), c.boostersLeft);
    EXPECT_EQ(GameConstan::GetGem(), c.gemsLeft);
    // The free rescue uses up one of the day's advertisements and leaves Count_NMC at 0; a paid
    // one does the reverse.
    EXPECT_EQ(engine::Prefs::GetInt("FREE_NMC_ADS_QUANTITY", 0), c.freeRescue ? 1 : 0);
    EXPECT_EQ(GameSetting::Count_NMC, c.freeRescue ? 0 : 1);
    // The rescued customers come and the level plays on.
    EXPECT_TRUE(RunUntil([] { return !GameSetting::LstCustomerCreate.empty(); }, 5));
}

// Two boosters become one and no gems are touched. Buying costs 25 - 20 = 5 gems left and adds
// nothing to the booster stock, as the rescue is used at once. The advertisement case holds 3
// gems, too few to buy, since enough gems would hide its button.
INSTANTIATE_TEST_SUITE_P(Takes, RescueTaken,
                         ::testing::Values(TakeCase{"OwnedBooster", 2, 0, "Panel/BtnOK", 1, 0, false},
                                           TakeCase{"BoughtWithGems", 0, 25, "Panel/BtnBuy1", 0, 5, false},
                                           TakeCase{"FreeByAdvertisement", 0, 3, "Panel/BtnWatch", 0, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LossPath, ShortOfGemsOrAnUnfinishedAdvertisementChangesNothing) {
    ASSERT_TRUE(Start());
    currency().SetBoost7(0);
    // 5 gems against a price of 20: the tap lands on the button, but the purchase must not go
    // through.
    currency().SetGems(5);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Panel/BtnBuy1"));
    EXPECT_EQ(GameConstan::GetGem(), 5);
    // Replaces the completed outcome from SetUp and must come before the tap that starts the
    // advertisement.
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    ASSERT_TRUE(Tap(popup, "Panel/BtnWatch"));
    // Leaves time for the advertisement's result to arrive before checking that it changed
    // nothing.
    RunFor(0.2);
    EXPECT_EQ(engine::Prefs::GetInt("FREE_NMC_ADS_QUANTITY", 0), 0);
    // The same popup is still up, with the level paused and undecided, so the player can choose
    // again.
    EXPECT_EQ(NeedBuyCus::intance(), popup);
    EXPECT_TRUE(GameSetting::isOnPause);
    EXPECT_TRUE(GameSetting::isNeedCus);
    EXPECT_EQ(GameManage::LevelOutcome, 0);
}

// A timed level out of time: 30 s more for gems, and the level clock and the kitchen run again.
TEST_F(LossPath, MoreTimeBoughtWithGemsRestartsTheClock) {
    ASSERT_TRUE(Start());
    // Mode 1 makes this a timed level, where CUS_NUM holds the seconds left. Starting from 1
    // brings the end about almost at once.
    GameSetting::Mode_Level = 1;
    GameSetting::CUS_NUM = 1;
    GameManage::Instance()->CusNum_Level = 0;
    currency().SetBoost8(0);
    currency().SetGems(25);
    // The purchase is expected to record an app event, so the network is marked as ready and the
    // version, which becomes part of the event's name, is fixed.
    SocialNetwork::isInitialized = true;
    GameSetting::strVersion = "2.4";
    // Here the clock runs out by itself and the level opens the offer, unlike the customer popup,
    // which OfferMoreCustomers() forces.
    ASSERT_TRUE(RunUntil([] { return NeedBuyTimes::intance() != nullptr; }, 30));
    NeedBuyTimes* popup = NeedBuyTimes::intance();
    EXPECT_TRUE(GameSetting::isNeedTimer);
    EXPECT_TRUE(UIGameplayManager::Instance()->lockClickShown());
    ASSERT_TRUE(Tap(popup, "Panel/BtnBuy1"));
    EXPECT_EQ(GameConstan::GetGem(), 5);
    EXPECT_EQ(NeedBuyTimes::intance(), nullptr);
    EXPECT_FALSE(GameSetting::isNeedTimer);
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_FALSE(UIGameplayManager::Instance()->lockClickShown());
    EXPECT_EQ(GameSetting::Count_NMT, 1);
    ASSERT_EQ(SocialNetwork::appEvents().size(), 1u);
    EXPECT_EQ(SocialNetwork::appEvents()[0].name, "Use_Boost_8_v2.4");
    // The event's single checked parameter has the same key as the event's name, and its value is
    // the level number as text.
    EXPECT_EQ(SocialNetwork::appEvents()[0].parameters.at("Use_Boost_8_v2.4"), std::to_string(GameSetting::Num_Levels));
    const int left = GameSetting::CUS_NUM;
    // The purchase adds 30 s; 29 is accepted because the clock may already have ticked during the
    // frames after the tap.
    EXPECT_GE(left, 29);
    RunFor(2.0);
    EXPECT_LT(GameSetting::CUS_NUM, left) << "the level clock counts again";
}

// Closing with nothing at stake loses the level a frame later; the level-failed popup takes one
// heart however often it opens for that loss.
TEST_F(LossPath, DecliningLosesTheLevelForOneHeart) {
    ASSERT_TRUE(Start());
    // An explicit start of 4 makes the cost visible: 3 after the loss, and still 3 after the popup
    // is shown again.
    GameConstan::SetHeart(4);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Panel/BtnClose"));
    EXPECT_EQ(GameManage::LevelOutcome, 2);
    EXPECT_FALSE(GameSetting::isNeedCus);
    EXPECT_EQ(NeedBuyCus::intance(), nullptr);
    ASSERT_NE(Failed(), nullptr);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    // Opens the popup a second time for the same loss. A charge made on every opening would bring
    // the hearts to 2.
    UIGameplayManager::Instance()->onShowLevelFail();
    Frame();
    EXPECT_EQ(GameConstan::GetHeart(), 3);
}

// The goal rows: the goal's icon and what was reached against it, the condition's icon with a
// cross when it was broken and the kept mark when it was not, and no condition row without one.
TEST_F(LossPath, TheFailedScreensGoalRowsShowWhatWasReachedAndTheCondition) {
    // The type picks the goal: 1 coins, 2 dishes, 3 likes. The condition is 1 for no recycling, 2
    // for no burning, 3 for no customer leaving and 0 for none.
    struct Case {
        int type, condition;
        bool broken;
        const char* goalIcon;  // empty: the world's coin icon
        const char* conditionIcon;
        bool conditionRow, cross;
    };
    const Case cases[] = {
        {2, 1, true, "UIGameplay/icon_dish", "UIGameplay/icon_no_recycle", true, true},
        {3, 2, false, "Gameplay/icon_like", "UIGameplay/icon_no_burn", true, false},
        {1, 3, true, "", "UIGameplay/icon_no_cus_leave", true, true},
        {2, 0, false, "UIGameplay/icon_dish", "", false, false},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " condition " << c.condition);
        GameSetting::Type_Level = c.type;
        GameSetting::Condition_Level = c.condition;
        GameSetting::GOAL = 20;
        // The three counters get the same value, so the row must read 12 whichever one the level
        // type uses.
        GameSetting::Current_Dishes = GameSetting::Current_Likes = GameSetting::Current_Coins = 12;
        // The flag of each condition is set alike, so the condition number alone decides which one
        // matters for the row.
        GameSetting::isItemRecebin = GameSetting::isItemFire = GameSetting::isHungry = c.broken;
        UIGameplayManager::Instance()->onShowLevelFail();
        Frame();
        LevelFailed* failed = Failed();
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->txtCurrent->text(), "12");
        EXPECT_EQ(failed->txtGoal1->text(), "/20");
        EXPECT_GT(failed->txtCurrent->color().r, failed->txtCurrent->color().g) << "short of the goal reads red";
        // The coin icon depends on the world, so an empty entry only asks for a sprite with "coin"
        // in its name.
        if (*c.goalIcon) EXPECT_EQ(failed->imgGoal1->sprite(), c.goalIcon);
        else EXPECT_NE(failed->imgGoal1->sprite().find("coin"), std::string::npos) << failed->imgGoal1->sprite();
        EXPECT_EQ(failed->objGoal3->activeSelf(), c.conditionRow);
        if (c.conditionRow) {
            EXPECT_EQ(failed->imgGoal2->sprite(), c.conditionIcon);
            EXPECT_EQ(failed->objX->activeSelf(), c.cross);
            // The sprite is read from the object whether or not it is active. Entry 6 of the
            // popup's sprite list is the kept mark, so the two must match exactly when no cross is
            // expected.
            const std::string mark = failed->objX->GetComponent<engine::Image>()->sprite();
            EXPECT_EQ(mark == failed->LstSpirte[6], !c.cross) << mark;
        }
        // The popup has to be gone before the next case, or Failed() could return this one with
        // the old texts.
        failed->Hide();
        RunFor(0.5);
    }
}

TEST_F(LossPath, RetryOpensTheReplayPopupAndPlayLoadsTheLevelAgain) {
    ASSERT_TRUE(Start());
    // Declining takes one heart, 4 to 3, and the count must still be 3 after the replay has
    // loaded.
    GameConstan::SetHeart(4);
    ASSERT_TRUE(Tap(OfferMoreCustomers(), "Panel/BtnClose"));
    ASSERT_NE(Failed(), nullptr);
    ASSERT_TRUE(Tap(Failed(), "Panel/Buttons/BtnRetry"));
    // Retry swaps the popups: the level-failed one closes as the replay one opens.
    EXPECT_EQ(Failed(), nullptr);
    GameLost* replay = GameLost::Instance();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Tap(replay, "Panel/BtnPlay"));
    // The level scene is loaded again, so the manager is checked for null before the start flag is
    // trusted. The outcome of the lost run must be back to 0 afterwards.
    EXPECT_TRUE(RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30));
    EXPECT_EQ(GameManage::LevelOutcome, 0);
    EXPECT_EQ(GameConstan::GetHeart(), 3) << "the replay takes no heart of its own";
}

// The kitchen takes no tap from the break on; the second chance 3.5 s of real time later gives
// the kitchen back.
TEST_F(LossPath, BrokenConditionBlocksTheKitchenUntilTheSecondChance) {
    ASSERT_TRUE(Start());
    ItemClickBase* dough = Dough();
    ASSERT_NE(dough, nullptr);
    ASSERT_TRUE(driver->Tap(dough->gameObject()));
    Frame();
    // The number of busy pans before the break is the baseline: it may not grow while the kitchen
    // is locked and must grow again after the rescue.
    const int cooking = PansInUse();
    ASSERT_GE(cooking, 1) << "a dough tap starts a pan while the level runs";

    currency().SetBoost9(1);
    SocialNetwork::isInitialized = true;
    GameSetting::strVersion = "2.4";
    // Condition 3 is broken by a customer leaving, which isHungry records. The running level has
    // to notice it and pause within a second.
    GameSetting::Condition_Level = 3;
    GameSetting::isHungry = true;
    ASSERT_TRUE(RunUntil([] { return GameSetting::isOnPause; }, 1));
    EXPECT_TRUE(UIGameplayManager::Instance()->lockClickShown());
    // The tap's own result is ignored, since it may land on the lock over the kitchen; what counts
    // is that no further pan starts.
    driver->Tap(dough->gameObject());
    Frame();
    EXPECT_EQ(PansInUse(), cooking) << "a tap after the break reached the kitchen";

    // Stopping scaled time shows that the wait runs on real time. After 3.3 s nothing may be open
    // yet; 0.4 s more makes 3.7 s, past the 3.5 s delay.
    engine::Time::timeScale = 0.f;
    RunFor(3.3);
    EXPECT_EQ(UIChanceHandle::Instance(), nullptr);
    RunFor(0.4);
    UIChanceHandle* chance = UIChanceHandle::Instance();
    ASSERT_NE(chance, nullptr);
    EXPECT_EQ(chance->levelType, 6);
    // Time has to run again before the rescue is taken, because the level continues from here.
    engine::Time::timeScale = 1.f;
    ASSERT_TRUE(Tap(chance, "Panel/BtnOK"));
    // The single booster given above is spent, and both the broken flag and the pause are cleared
    // with it.
    EXPECT_EQ(currency().Boost9(), 0);
    EXPECT_FALSE(GameSetting::isHungry);
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_FALSE(UIGameplayManager::Instance()->lockClickShown());
    EXPECT_EQ(GameSetting::Count_2nd, 1);
    ASSERT_EQ(SocialNetwork::appEvents().size(), 1u);
    EXPECT_EQ(SocialNetwork::appEvents()[0].name, "Use_Boost_9_v2.4");
    EXPECT_EQ(SocialNetwork::appEvents()[0].parameters.at("Use_Boost_9_v2.4"), std::to_string(GameSetting::Num_Levels));
    ASSERT_TRUE(driver->Tap(dough->gameObject()));
    Frame();
    EXPECT_GT(PansInUse(), cooking);
}

// With an event score at stake the close asks first; keep playing returns to every choice, give
// up loses the level.
TEST_F(LossPath, GiveUpCheckAsksWhileSomethingIsAtStake) {
    ASSERT_TRUE(Start());
    DataManager::GetInstance()->GetDataWorld(1).SetUnlockState(40);
    // A running event with a far end date and 12 unsaved points is what the player would lose, so
    // closing has to ask first.
    GameSetting::EventInfo.id = 7;
    GameSetting::EventInfo.status = 1;
    GameSetting::EventInfo.time_to = "2099/01/01 00:00:00";
    GameSetting::ScorePlus = 12;
    currency().SetGems(30);
    currency().SetBoost7(0);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Panel/BtnClose"));
    ASSERT_NE(DontGiveUp::Instance(), nullptr);
    EXPECT_EQ(GameManage::LevelOutcome, 0);
    ASSERT_TRUE(Tap(DontGiveUp::Instance(), "Panel/BtnKeepPlaying"));
    EXPECT_EQ(DontGiveUp::Instance(), nullptr);
    // Keep playing returns to the very same popup, not a new one, and with 30 gems the purchase is
    // still on offer.
    EXPECT_EQ(NeedBuyCus::intance(), popup);
    EXPECT_TRUE(Shown(popup, "Panel/BtnBuy1"));

    // A second close has to ask again: the earlier answer is not remembered.
    ASSERT_TRUE(Tap(popup, "Panel/BtnClose"));
    ASSERT_NE(DontGiveUp::Instance(), nullptr);
    ASSERT_TRUE(Tap(DontGiveUp::Instance(), "Panel/BtnGiveUp"));
    EXPECT_EQ(GameManage::LevelOutcome, 2);
    EXPECT_EQ(NeedBuyCus::intance(), nullptr);
    EXPECT_NE(Failed(), nullptr);
    // Neither the two closes nor giving up may cost gems.
    EXPECT_EQ(GameConstan::GetGem(), 30);
}

// The reminder's tournament line: the unsaved and the stored score together, only while the
// tournament runs and the player holds some.
struct EventLineCase { const char* name; int scorePlus, stored, daysLeft; bool shown; const char* score; };
class ReminderEventLine : public LossPath, public ::testing::WithParamInterface<EventLineCase> {};

TEST_P(ReminderEventLine, ShowsTheTournamentScoreAtStake) {
    const EventLineCase& c = GetParam();
    ASSERT_TRUE(Start());
    DataManager::GetInstance()->GetDataWorld(1).SetUnlockState(40);
    GameSetting::EventInfo.id = 7;
    GameSetting::EventInfo.status = 1;
    // The end is counted from the current server time, so the cases do not age; -1 day gives a
    // tournament that is already over.
    GameSetting::EventInfo.time_to =
        GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime().AddDays(c.daysLeft));
    GameSetting::ScorePlus = c.scorePlus;
    // The stored score's key ends in the event's id, so it has to match the 7 set above.
    engine::Prefs::SetInt("Score_Event7", c.stored);
    // A value other than 0, so that the check at the end can see the reminder reset it when it
    // closes.
    DontGiveUp::ValueContent = 9;
    // Opens the reminder directly, without a rescue popup beneath it, as only its event line is
    // tested here.
    UIController::Instance()->InitDontGiveUp();
    DontGiveUp* reminder = DontGiveUp::Instance();
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(reminder->objEvent);
    EXPECT_EQ(reminder->objEvent->activeSelf(), c.shown);
    if (c.shown) EXPECT_EQ(reminder->txtScoreEvent->text(), c.score);
    ASSERT_TRUE(Tap(reminder, "Panel/BtnKeepPlaying"));
    EXPECT_EQ(DontGiveUp::Instance(), nullptr);
    EXPECT_EQ(DontGiveUp::ValueContent, 0);
}

// 2 unsaved and 5 stored points show as 7, and 4 stored points show even with nothing unsaved. A
// finished tournament hides the line although points are held, and so does a total of 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReminderEventLine, ::testing::Values(
    EventLineCase{"UnsavedAndStored", 2, 5, 1, true, "7"},
    EventLineCase{"OnlyStored", 0, 4, 1, true, "4"},
    EventLineCase{"TournamentOver", 2, 5, -1, false, ""},
    EventLineCase{"NothingHeld", 0, 0, 1, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With only the food festival at stake (running, its last target not reached) the close asks
// through the festival's reminder; in every other case it loses at once.
struct FestStakeCase {
    const char* name;
    // The level reached in world 1 and the festival's on/off switch; both can rule the question
    // out.
    int reached, open;
    double hoursLeft;  // 0: an unreadable end time
    int score;
    // True when the close must open the festival's reminder, false when it must lose the level at
    // once.
    bool asks;
};
class FestivalStake : public LossPath, public ::testing::WithParamInterface<FestStakeCase> {};

TEST_P(FestivalStake, AsksOnlyWhileTheFestivalCanStillBeWon) {
    const FestStakeCase& c = GetParam();
    ASSERT_TRUE(Start());
    DataManager::GetInstance()->GetDataWorld(1).SetUnlockState(c.reached);
    GameSetting::OpenFoodFest = c.open;
    // An hoursLeft of 0 stores text that is not a date; other values are turned into seconds from
    // now, so 5 becomes 18000 s ahead and -1 an hour ago.
    engine::Prefs::SetString("TIME_END_FOODFEST",
                             c.hoursLeft == 0 ? "soon" : engine::Clock::UtcNow().AddSeconds(3600 * c.hoursLeft).ToString());
    // The targets are 10, 20 and 30. A score of 15 lies past the first, so the reminder has to
    // name both 15 and the 10 that would remain.
    ConnectDB::FoodFestData.Point1 = 10;
    ConnectDB::FoodFestData.Point2 = 20;
    ConnectDB::FoodFestData.Point3 = 30;
    DataManager::GetDataModel()->common.SetScoreFoodFest(c.score);
    NeedBuyCus* popup = OfferMoreCustomers();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup, "Panel/BtnClose"));
    if (!c.asks) {
        EXPECT_EQ(DontGiveUp::Instance(), nullptr);
        EXPECT_EQ(GameManage::LevelOutcome, 2);
        // The level is already lost at this point, so there is no reminder left to walk through.
        return;
    }
    // Both reminders are reached through the same instance; the cast tells the festival's from the
    // plain one and gives null for the latter.
    auto* reminder = dynamic_cast<DontGiveUpFF*>(DontGiveUp::Instance());
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(GameManage::LevelOutcome, 0);
    auto* content = Child(reminder, "Panel/Content")->GetComponent<engine::Text>();
    EXPECT_NE(content->text().find("15"), std::string::npos) << content->text();
    EXPECT_NE(content->text().find("10"), std::string::npos) << "the score it falls back to: " << content->text();
    ASSERT_TRUE(Tap(reminder, "Panel/BtnKeepPlaying"));
    EXPECT_EQ(NeedBuyCus::intance(), popup);
    // After keep playing the popup is closed once more, this time to take the other answer and
    // lose the level.
    ASSERT_TRUE(Tap(popup, "Panel/BtnClose"));
    ASSERT_NE(DontGiveUp::Instance(), nullptr);
    ASSERT_TRUE(Tap(DontGiveUp::Instance(), "Panel/BtnGiveUp"));
    EXPECT_EQ(GameManage::LevelOutcome, 2);
    EXPECT_NE(Failed(), nullptr);
}

// The refusing cases differ from "Running" in one value each, so a failure points at one rule. A
// score of 30 equals the last target, which leaves nothing to win.
INSTANTIATE_TEST_SUITE_P(Festival, FestivalStake,
                         ::testing::Values(FestStakeCase{"Running", 40, 1, 5, 15, true},
                                           FestStakeCase{"LevelBelowTheFestival", 24, 1, 5, 15, false},
                                           FestStakeCase{"FestivalOff", 40, 0, 5, 15, false},
                                           FestStakeCase{"FestivalOver", 40, 1, -1, 15, false},
                                           FestStakeCase{"UnreadableEnd", 40, 1, 0, 15, false},
                                           FestStakeCase{"LastTargetReached", 40, 1, 5, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The idle kitchen loses; the bot declines every offer by tapping and closes the level-failed
// popup; with rescues allowed it takes the free one first.
TEST_F(LossPath, BotTapsThroughTheOffersToTheLevelFailedPopup) {
    ASSERT_TRUE(Start());
    // The bot serves nobody, so the level is bound to miss its goal; 600 bounds the run, and
    // finished tells an ended level from one cut off there.
    const AutoPlayer::Result declined = bot->Idle(600);
    EXPECT_TRUE(declined.finished) << AutoPlayer::ResultLine(declined);
    EXPECT_FALSE(declined.win);
    EXPECT_GE(bot->player().rescuesDeclined(), 1);
    // acceptRescue was not turned on, so the bot must refuse each offer it meets and end with a
    // lost level.
    EXPECT_EQ(bot->player().rescuesTaken(), 0);
    EXPECT_EQ(Failed(), nullptr) << "the bot closed the level-failed popup";
    EXPECT_EQ(GameManage::LevelOutcome, 2);
}

TEST_F(LossPath, BotWithRescuesTakesTheFreeOneBeforeTheLoss) {
    ASSERT_TRUE(Start());
    // Without gems or boosters the advertisement is the one rescue the bot can take, so a rescue
    // taken must show in the free count.
    currency().SetGems(0);
    currency().SetBoost7(0);
    bot->player().acceptRescue = true;
    const AutoPlayer::Result r = bot->Idle(900);
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_GE(bot->player().rescuesTaken(), 1);
    EXPECT_GE(engine::Prefs::GetInt("FREE_NMC_ADS_QUANTITY", 0), 1);
    // A rescue only delays the end for an idle kitchen: the level is still lost.
    EXPECT_EQ(GameManage::LevelOutcome, 2);
}

}  // namespace

namespace {

// A rescue popup with no level beneath it (the level scene already gone) spends nothing: the gems
// are taken only for a rescue that can resume the level.
class RescueWithoutLevel : public testsupport::LevelTest {};

TEST_F(RescueWithoutLevel, BuyingSpendsNoGems) {
    // No level is started here, so the data manager the popup spends from is created by hand and
    // given a frame to set itself up.
    DataManager* data = Make<DataManager>("DataManager");
    Frame();
    data->m_DataCurrency().SetGems(30);
    data->m_DataCurrency().SetBoost7(0);
    GameSetting::PriceBoost_7 = 20;
    // The popup comes straight from its prefab, so no level manager stands behind it.
    engine::GameObject* go = engine::Prefabs::Instantiate("UI/Gameplay/NeedBuyCus", nullptr);
    ASSERT_NE(go, nullptr);
    go->SetActive(true);
    NeedBuyCus* popup = go->GetComponent<NeedBuyCus>();
    ASSERT_NE(popup, nullptr);
    // The handler is called directly, without a tap through the screen.
    popup->onClickBuy1Button();
    Frame();
    // 30 gems would cover the price of 20, so an unchanged count shows that the missing level
    // stopped the purchase, not a lack of gems. The popup also stays open.
    EXPECT_EQ(GameConstan::GetGem(), 30);
    EXPECT_TRUE(Logged("no level to resume"));
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace

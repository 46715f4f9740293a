#include <gtest/gtest.h>

#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "data/stores/DataAchievement.h"
#include "engine/platform/Prefs.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/LevelFixture.h"

namespace {

constexpr int Donut = 2;
constexpr int Juice = 1;

class Serving : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        data = Make<DataManager>("DataManager");
        // Records an earlier test left waiting for the next sync are not this test's.
        DataSyncUtils::ClearSyncDatas();
        ResMap::dicRestaurant[1].Tips = {0, 1, 2, 3, 3, 4, 4};
        GameSetting::isDoubleCoin = false;
        Build();
    }
    DataManager* data = nullptr;
};

// Two customers want the same dish: the one with less patience left gets it, whatever the seats.
TEST_F(Serving, LeastPatientCustomerGetsTheDish) {
    CustomerObject* first = Seated(2);   // a donut
    CustomerObject* second = Seated(2);  // a donut
    ASSERT_TRUE(first && second && first->isOrder && second->isOrder);
    for (bool secondIsTense : {true, false}) {
        first->ProductID = second->ProductID = {Donut};
        first->lstOrder.clear();
        second->lstOrder.clear();
        SetPatience(first, secondIsTense ? 20.f : 4.f);
        SetPatience(second, secondIsTense ? 4.f : 20.f);
        Serve(Donut);
        CustomerObject* tense = secondIsTense ? second : first;
        CustomerObject* calm = secondIsTense ? first : second;
        EXPECT_TRUE(tense->ProductID.empty());
        EXPECT_EQ(calm->ProductID, std::vector<int>{Donut});
    }
}

TEST_F(Serving, ADishNobodyWantsChangesNothing) {
    CustomerObject* c = Seated(2);
    bool called = false;
    gm->ServeCustomer(Juice, nullptr, [&] { called = true; }, nullptr, true, true, true, nullptr);
    EXPECT_EQ(c->ProductID, std::vector<int>{Donut});
    EXPECT_EQ(GameSetting::Current_Dishes, 0);
    EXPECT_FALSE(called);
}

// One-dish order: tips only from world-1 level 5, never for an angry customer; the double coin
// doubles the price and not the tip.
struct PayCase {
    const char* name;
    int worldLevel;
    bool angry;
    bool doubleCoin;
    bool tipped;
};
class Payment : public Serving, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Payment, PriceAndTips) {
    const PayCase& p = GetParam();
    data->GetDataWorld(1).SetUnlockState(p.worldLevel);
    const int price = Common::GetPriceDonut(Donut);
    const int tip = Common::GetCoinTips(Donut);
    ASSERT_GT(price, 0);
    ASSERT_GT(tip, 0);
    CustomerObject* c = Seated(2);
    c->isAngry = p.angry;
    GameSetting::isDoubleCoin = p.doubleCoin;
    const int coins = GameSetting::Current_Coins;
    Serve(Donut);
    const int paidPrice = p.doubleCoin ? 2 * price : price;
    EXPECT_EQ(GameSetting::Current_Coins - coins, paidPrice + (p.tipped ? tip : 0));
    EXPECT_EQ(GameSetting::Current_Dishes, 1);
    GameSetting::isDoubleCoin = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, Payment,
                         ::testing::Values(PayCase{"BelowLevelFive", 4, false, false, false},
                                           PayCase{"FromLevelFive", 5, false, false, true},
                                           PayCase{"AngryCustomer", 5, true, false, false},
                                           PayCase{"DoubleCoin", 5, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A two-dish order: the first serve gives back patience, the second pays both tips.
TEST_F(Serving, MultiDishOrderGivesBackPatienceOnceAndTipsWithTheLast) {
    data->GetDataWorld(1).SetUnlockState(5);
    GameSetting::calExtraTime = 4.f;
    CustomerObject* c = Seated(1);  // juice and donut
    ASSERT_EQ(c->ProductID, (std::vector<int>{Juice, Donut}));
    SetPatience(c, 10.f);
    Serve(Juice);
    EXPECT_FLOAT_EQ(c->coinTipDW, Common::GetCoinTips(Juice));
    EXPECT_EQ(GameSetting::Current_Coins, Common::GetPriceDonut(Juice));
    const int coins = GameSetting::Current_Coins;
    Serve(Donut);
    EXPECT_EQ(GameSetting::Current_Coins - coins,
              Common::GetPriceDonut(Donut) + Common::GetCoinTips(Juice) + Common::GetCoinTips(Donut));
    Frame();
    EXPECT_TRUE(c->DoneSever);
    EXPECT_TRUE(c->isServe);
}

// A hidden patience bar, served a dish of a two-dish order by a hand or by a tap, gets its patience
// back like a shown one and starts no routine on its switched-off object.
TEST_F(Serving, AHiddenPatienceBarGetsItsPatienceBackWithoutARoutine) {
    data->GetDataWorld(1).SetUnlockState(5);
    GameSetting::calExtraTime = 4.f;
    for (bool direct : {false, true}) {
        CustomerObject* c = Seated(1);  // juice and donut
        ASSERT_EQ(c->ProductID, (std::vector<int>{Juice, Donut}));
        HeartTimeLest* bar = c->StatusObj->TimeLest.get();
        SetPatience(c, 1.f);  // angry: patience given back would calm it through a routine
        bar->gameObject()->SetActive(false);
        if (direct) gm->ServeCustomer(Juice, nullptr, nullptr, nullptr, false, false, false, c);
        else Serve(Juice);
        EXPECT_FALSE(Logged("couldn't be started", engine::LogLevel::Warning)) << (direct ? "a tap" : "the hand");
        EXPECT_FLOAT_EQ(bar->timeTemp, 5.f);
        engine::Log::ClearCaptured();
        bar->gameObject()->SetActive(true);
        c->ProductID.clear();
    }
}

// Serves raise the served-dish achievement in memory only; the level's end writes it, with its
// pending record, before the result shows.
TEST_F(Serving, AchievementProgressReachesTheStoreAtTheLevelsEnd) {
    for (int i = 0; i < 2; ++i) {
        Seated(2);
        Serve(Donut);
        RunFor(0.5);
    }
    DataAchievement& achievements = data->GetDataAchievement();
    ASSERT_EQ(achievements.GetScoreAchiment(24), 2);
    EXPECT_FALSE(engine::Prefs::HasKey("achi"));
    EXPECT_EQ(DataSyncUtils::ToJsonLite().find("achi"), std::string::npos);

    gm->InitGameWin();
    EXPECT_EQ(ui->lastPopup(), "GameWin");
    EXPECT_NE(engine::Prefs::GetString("achi").find(R"("24":{"id":24,"score":2,)"), std::string::npos);
    EXPECT_NE(DataSyncUtils::ToJsonLite().find("[24,2,"), std::string::npos);
}

// Daily-task scores raised by serves stay in memory during the level and reach the store when it
// ends, whether it is won or left.
class ServingDailyTask : public Serving, public ::testing::WithParamInterface<bool> {};

TEST_P(ServingDailyTask, ScoresReachTheStoreWhenTheLevelEnds) {
    const bool won = GetParam();
    const int before = GameSettingTutorial::GetScoreDailyTask(14);
    for (int i = 0; i < 2; ++i) {
        Seated(2);
        Serve(Donut);
        RunFor(0.5);
    }
    ASSERT_EQ(GameSettingTutorial::GetScoreDailyTask(14), before + 2);
    EXPECT_FALSE(engine::Prefs::HasKey("ScoreTask14"));

    if (won) gm->InitGameWin();
    else engine::DestroyImmediate(gm->gameObject());
    EXPECT_EQ(engine::Prefs::GetInt("ScoreTask14", -1), before + 2);
    GameSettingTutorial::AddScoreDailyTask(14, 1);  // no longer held: written at once
    EXPECT_EQ(engine::Prefs::GetInt("ScoreTask14", -1), before + 3);
}
INSTANTIATE_TEST_SUITE_P(Ends, ServingDailyTask, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Won" : "Left"; });

// The fast-service booster serves one customer directly: each dish paid, no combo.
TEST_F(Serving, DirectServeOfTheFastServicePaysEachDish) {
    CustomerObject* c = Seated(1);
    gm->ServeCustomer(Juice, nullptr, nullptr, nullptr, false, false, false, c);
    gm->ServeCustomer(Donut, nullptr, nullptr, nullptr, false, false, false, c);
    EXPECT_TRUE(c->ProductID.empty());
    EXPECT_EQ(GameSetting::Current_Dishes, 2);
    EXPECT_EQ(GameSetting::Current_Coins, Common::GetPriceDonut(Juice) + Common::GetPriceDonut(Donut));
    EXPECT_EQ(bar->CountCombo, 0);
}

}  // namespace

namespace {

// The helping hand answers the top bar's request 0.6 s later, and only with someone seated and
// no tutorial step or pause in the way.
class HelpingHand : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Build();
        EventDispatcher::Instance().AddListener<EventName::AutoServeStorage>(EventHandlerFor<EventName::AutoServeStorage>::Of(this, "CountStorageServes", [this]() { ++storageServes; }));
    }
    void TearDown() override {
        EventDispatcher::Instance().RemoveListener<EventName::AutoServeStorage>(EventHandlerFor<EventName::AutoServeStorage>::Of(this, "CountStorageServes", [] {}));
        LevelFixture::TearDown();
    }
    int storageServes = 0;
};

TEST_F(HelpingHand, DoesNothingWhileTheSeatsAreEmpty) {
    EventDispatcher::Instance().Dispatch<EventName::AutoServe>();
    RunFor(0.7);
    EXPECT_EQ(storageServes, 0);
}

TEST_F(HelpingHand, ServesFromStorageAfterSixTenthsOfASecond) {
    Seated(2);
    EventDispatcher::Instance().Dispatch<EventName::AutoServe>();
    RunFor(0.5);
    EXPECT_EQ(storageServes, 0);
    RunFor(0.15);
    EXPECT_EQ(storageServes, 1);
    EventDispatcher::Instance().Dispatch<EventName::AutoServe>();
    GameSetting::OnPauseGame();
    RunFor(0.7);
    EXPECT_EQ(storageServes, 1);
}

}  // namespace

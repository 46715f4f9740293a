// The in-level booster bar and its buy popup, on a level built in code with the shipped templates.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/PauseGameControll.h"
#include "level/flow/UIBoostInfo.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "online/SocialNetwork.h"
#include "support/LevelFixture.h"

namespace {

class BoosterBar : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::lvUnlockBoost_4 = GameSetting::lvUnlockBoost_5 = GameSetting::lvUnlockBoost_10 = 1;
        GameSetting::PriceBoost_4 = GameSetting::PriceBoost_5 = GameSetting::PriceBoost_10 = 10;
        UIBoostInfo::userInteractBoostGamepause.clear();
        data->GetDataWorld(1).SetUnlockState(10);
        Build();
        Started();
        boosters = engine::Prefabs::Instantiate("Prefabs/BoostGameplay", canvas->transform())->GetComponent<BoostGameplay>();
        Frame();
    }
    DataCurrency& Currency() { return data->m_DataCurrency(); }
    static float Patience(CustomerObject* c) { return c->StatusObj->TimeLest->timeTemp; }
    // The first waiting customer's remaining order and every bar's patience, to see that nothing moved.
    struct Picture {
        std::vector<int> order;
        float patience = 0;
        int dishes = 0, coins = 0, uses = 0, fastServices = 0, patienceUses = 0;
        bool operator==(const Picture&) const = default;
    };
    Picture Take(CustomerObject* c) const {
        return {c->ProductID, Patience(c), GameSetting::Current_Dishes, GameSetting::Current_Coins, GameSetting::numUseBoost,
                GameSetting::Count_FastService, GameSetting::Count_Pacitence};
    }

    DataManager* data = nullptr;
    BoostGameplay* boosters = nullptr;
};

struct StockCase {
    int id;
    BOOST_TYPE kind;
};
// Fast service last: it serves the order that the other two leave waiting.
const StockCase StockCases[] = {{5, BOOST_TYPE::BOOST5}, {10, BOOST_TYPE::BOOST10}, {4, BOOST_TYPE::BOOST4}};

void Use(BoostGameplay* bar, int id) {
    if (id == 4) bar->UsingBoost4();
    else if (id == 5) bar->UsingBoost5();
    else bar->UsingBoost10();
}

// Used without stock, a booster changes nothing at all and offers itself for sale instead.
TEST_F(BoosterBar, UseWithoutStockIsRefusedWholeAndOpensTheBuyPopup) {
    CustomerObject* customer = Seated(0);
    ASSERT_NE(customer, nullptr);
    for (const StockCase& c : StockCases) {
        SCOPED_TRACE(c.id);
        SetPatience(customer, 5.f);
        Currency().SetBoost(c.kind, 0);
        const Picture before = Take(customer);
        Use(boosters, c.id);
        RunFor(3.0);  // the buy popup holds the level, so the patience bar stands still too
        EXPECT_EQ(Take(customer), before);
        EXPECT_EQ(Currency().GetBoost(c.kind), 0);
        ASSERT_NE(UIBoostInfo::Instance(), nullptr);
        EXPECT_EQ(UIBoostInfo::Instance()->IDBoost, c.id);
        UIBoostInfo::Instance()->Close();
    }
}

// With one in stock the booster is taken once and does its work on the waiting customer.
TEST_F(BoosterBar, UseWithStockTakesOneAndActs) {
    CustomerObject* customer = Seated(1);
    ASSERT_NE(customer, nullptr);
    int uses = 0;
    for (const StockCase& c : StockCases) {
        SCOPED_TRACE(c.id);
        SetPatience(customer, 5.f);
        Currency().SetBoost(c.kind, 1);
        const size_t orderBefore = customer->ProductID.size();
        Use(boosters, c.id);
        EXPECT_EQ(Currency().GetBoost(c.kind), 0);
        EXPECT_EQ(GameSetting::numUseBoost, ++uses);
        RunFor(2.5);
        if (c.id == 4) EXPECT_TRUE(customer->ProductID.empty() || customer->ProductID.size() < orderBefore);
        else EXPECT_GT(Patience(customer), 5.f) << "the patience bar refills";
        EXPECT_EQ(UIBoostInfo::Instance(), nullptr);
    }
}

// Fast service walks the waiting customers in list order, one every 0.1 s, each order served in full.
TEST_F(BoosterBar, FastServiceServesEveryWaitingOrder) {
    CustomerObject* first = Seated(0);
    CustomerObject* second = Seated(1);
    ASSERT_TRUE(first && second);
    Currency().SetBoost4(2);
    boosters->UsingBoost4();
    RunFor(1.5);
    EXPECT_TRUE(first->ProductID.empty());
    EXPECT_TRUE(second->ProductID.empty());
    EXPECT_EQ(Currency().Boost4(), 1);
    EXPECT_EQ(GameSetting::Count_FastService, 1);
    EXPECT_TRUE(GameSetting::isUseBoost4);
}

// The cupcake goes to the least patient customer; of two equally patient ones, the earlier.
TEST_F(BoosterBar, CupcakeChoosesTheLeastPatientEarlierOnATie) {
    struct Case { float first, second; int chosen; };
    const Case cases[] = {{3.f, 1.f, 1}, {1.f, 3.f, 0}, {2.f, 2.f, 0}};
    CustomerObject* customers[] = {Seated(1), Seated(2)};
    ASSERT_TRUE(customers[0] && customers[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " / " << c.second);
        Currency().SetBoost10(1);
        SetPatience(customers[0], c.first);
        SetPatience(customers[1], c.second);
        boosters->UsingBoost10();
        EXPECT_TRUE(customers[c.chosen]->StatusObj->TimeLest->isCupcakeAnimationRunning);
        EXPECT_FALSE(customers[1 - c.chosen]->StatusObj->TimeLest->isCupcakeAnimationRunning);
        RunFor(2.5);
        EXPECT_FALSE(customers[c.chosen]->StatusObj->TimeLest->isCupcakeAnimationRunning);
        EXPECT_TRUE(boosters->boostersTakeTaps());
    }
    EXPECT_EQ(Currency().Boost10(), 0);
    EXPECT_EQ(GameSetting::numUseBoost, 1) << "a kind counts once per level";
}

// Patience and cupcake each tell the social network of their use, by the game's version and the
// level, once the network has started; before that, and for fast service, nothing is sent.
TEST_F(BoosterBar, PatienceAndCupcakeUsesReachTheSocialNetworkOnceItStarted) {
    GameSetting::strVersion = "2.4";
    CustomerObject* customer = Seated(1);
    ASSERT_NE(customer, nullptr);
    const auto useAll = [&] {
        for (const StockCase& c : StockCases) {
            SetPatience(customer, 5.f);
            Currency().SetBoost(c.kind, 1);
            Use(boosters, c.id);
            RunFor(2.5);
        }
    };
    useAll();
    EXPECT_TRUE(SocialNetwork::appEvents().empty());
    SocialNetwork::isInitialized = true;
    useAll();
    const auto& sent = SocialNetwork::appEvents();
    ASSERT_EQ(sent.size(), 2u);
    const char* names[] = {"Use_Boost_5_v2.4", "Use_Boost_10_v2.4"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i].name, names[i]);
        EXPECT_EQ(sent[i].valueToSum, 1.f);
        EXPECT_EQ(sent[i].parameters, (std::map<std::string, std::string>{{names[i], "10"}}));
    }
}

// A customer who leaves while the patience or the cupcake is on its way gets nothing: no refill is
// started on the bar that went with them.
TEST_F(BoosterBar, PatienceAndCupcakeLandingAfterTheCustomerLeftStartNothing) {
    for (const StockCase& c : {StockCases[0], StockCases[1]}) {
        SCOPED_TRACE(c.id);
        CustomerObject* customer = Seated(1);
        ASSERT_NE(customer, nullptr);
        SetPatience(customer, 5.f);
        Currency().SetBoost(c.kind, 1);
        Use(boosters, c.id);
        HeartTimeLest* bar = customer->StatusObj->TimeLest.get();
        bar->gameObject()->SetActive(false);  // the customer walked out with their bar
        RunFor(2.5);
        EXPECT_FALSE(Logged("Routine couldn't be started", engine::LogLevel::Warning));
        EXPECT_FALSE(bar->isCupcakeAnimationRunning);
        EXPECT_TRUE(boosters->boostersTakeTaps());
        bar->gameObject()->SetActive(true);
    }
}

// Patience and cupcake with nobody waiting use nothing.
TEST_F(BoosterBar, PatienceWithNobodyWaitingUsesNothing) {
    Currency().SetBoost5(1);
    Currency().SetBoost10(1);
    boosters->UsingBoost5();
    boosters->UsingBoost10();
    EXPECT_EQ(Currency().Boost5(), 1);
    EXPECT_EQ(Currency().Boost10(), 1);
    EXPECT_EQ(GameSetting::numUseBoost, 0);
    EXPECT_TRUE(boosters->boostersTakeTaps());
}

// A booster still locked in world 1 shows where it unlocks and is not used or sold.
TEST_F(BoosterBar, LockedPatienceShowsOnlyTheHint) {
    GameSetting::lvUnlockBoost_5 = GameSetting::Num_Levels;
    Currency().SetBoost5(3);
    ASSERT_NE(Seated(0), nullptr);
    boosters->UsingBoost5();
    EXPECT_EQ(Currency().Boost5(), 3);
    EXPECT_EQ(UIBoostInfo::Instance(), nullptr);
}

TEST_F(BoosterBar, UnlockHintNamesTheLevelWithinItsWorld) {
    EXPECT_EQ(BoostGameplay::UnlockHintText(90), "Unlocks at level 90-1 of World 1");
    EXPECT_EQ(BoostGameplay::UnlockHintText(95), "Unlocks at level 5-1 of World 2");
}

// Buying three: an in-level booster keeps two and uses the third at once; exact gems suffice.
TEST_F(BoosterBar, BuyingThreeWithExactGemsUsesOneAtOnce) {
    ASSERT_NE(Seated(0), nullptr);
    Currency().SetBoost4(0);
    Currency().SetGems(30);
    boosters->InitPopupInfoBoost(4);
    UIBoostInfo* popup = UIBoostInfo::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtPrice3->text(), "30");
    driver->Tap(popup->transform()->Find("Main/BtnBuy3")->gameObject());
    EXPECT_EQ(Currency().Boost4(), 2);
    EXPECT_EQ(Currency().Gems(), 0);
    EXPECT_EQ(GameSetting::Count_FastService, 1);
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_EQ(UIBoostInfo::Instance(), nullptr);
}

// One gem short: nothing is bought or taken, and the popup waits for the gem shop.
TEST_F(BoosterBar, BuyingOneGemShortChangesNothing) {
    Currency().SetBoost5(0);
    Currency().SetGems(29);
    boosters->InitPopupInfoBoost(5);
    UIBoostInfo* popup = UIBoostInfo::Instance();
    ASSERT_NE(popup, nullptr);
    popup->BuyBoost();
    EXPECT_EQ(Currency().Boost5(), 0);
    EXPECT_EQ(Currency().Gems(), 29);
    EXPECT_EQ(GameSetting::isShowPopupBoost, 5);
    EXPECT_EQ(UIBoostInfo::Instance(), popup);
}

// A broken booster table that prices a booster at 0 sells nothing for free.
TEST_F(BoosterBar, UnpricedBoosterIsNotGivenAway) {
    GameSetting::PriceBoost_10 = 0;
    Currency().SetBoost10(0);
    Currency().SetGems(5);
    boosters->InitPopupInfoBoost(10);
    UIBoostInfo::Instance()->BuyBoost();
    EXPECT_EQ(Currency().Boost10(), 0);
    EXPECT_EQ(Currency().Gems(), 5);
    EXPECT_TRUE(Logged("no price"));
}

// Opened from the pause popup, closing the info popup brings the pause popup back.
TEST_F(BoosterBar, ClosingAfterThePausePopupReopensIt) {
    UIBoostInfo::userInteractBoostGamepause = {"PauseGame"};
    boosters->InitPopupInfoBoost(5);
    EXPECT_EQ(UIBoostInfo::userInteractBoostGamepause, (std::vector<std::string>{"PauseGame", "ShowUIBoostInfo"}));
    UIBoostInfo::Instance()->Close();
    EXPECT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isPauseGame);
    EXPECT_EQ(UIBoostInfo::userInteractBoostGamepause, std::vector<std::string>{"PauseGame"});
}

// Opened during play, closing resumes the level and opens nothing.
TEST_F(BoosterBar, ClosingDuringPlayResumes) {
    boosters->InitPopupInfoBoost(10);
    EXPECT_TRUE(GameSetting::isOnPause);
    UIBoostInfo::Instance()->Close();
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(UIBoostInfo::userInteractBoostGamepause.empty());
}

// The pre-level boosters' start banners: no fire at once, double coins and helping hand after
// their wait, each gone a moment after it showed.
TEST_F(BoosterBar, StartBannersShowAfterTheirWait) {
    struct Case { const char* name; void (*start)(GameManage*); float wait; };
    const Case cases[] = {{"EffectUseBoost1", [](GameManage* g) { g->InitEffectBoost1(); }, 0.f},
                          {"EffectUseBoost3", [](GameManage* g) { g->InitEffectBoost3(0.5f); }, 0.5f},
                          {"EffectUseBoost26", [](GameManage* g) { g->InitEffectBoost26(0.5f); }, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(gm);
        engine::GameObject* banner = canvas->transform()->Find(c.name) ? canvas->transform()->Find(c.name)->gameObject() : nullptr;
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->activeSelf(), c.wait == 0.f);
        RunFor(c.wait + 0.1);
        EXPECT_TRUE(banner->activeSelf());
        RunFor(GameManage::BoostEffectSeconds);
        EXPECT_EQ(canvas->transform()->Find(c.name), nullptr);
    }
}

}  // namespace

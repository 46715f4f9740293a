// The survival pack inside the rescue popups: its extra booster by how the level went, and a
// purchase that grants only on the store's confirmation and then performs the popup's rescue.
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/TopBar.h"
#include "level/flow/UISurvivalEffect.h"
#include "engine/core/GameObject.h"
#include "level/flow/UISurvivalPack.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/AnalyticsReady.h"
#include "support/LevelBot.h"

namespace {

// Plays a level to the point where customers run out and works with the survival pack inside the
// rescue popup. OfferMoreCustomers builds that state, ChooseBoost picks the extra booster from the
// level's static settings, and TapBuy sends the purchase to the store service. The answer then
// decides whether goods are granted and the rescue runs. Tests that change the level settings call
// ChooseBoost again, since the pack was already shown with the earlier ones.
class SurvivalPackTest : public testsupport::LevelTest {
protected:
    UISurvivalPack* OfferMoreCustomers() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        // The end is staged in order: the customers go, the level pauses and is marked as ended,
        // and then the popup for more customers is shown.
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->_endGame = true;
        UIGameplayManager::Instance()->onShowNMC();
        NeedBuyCus* popup = NeedBuyCus::intance();
        // The pack is a child of the popup and lives no longer than it; null means the level or
        // the popup didn't come up.
        return popup ? popup->GetComponentInChildren<UISurvivalPack>() : nullptr;
    }
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    void TapBuy(UISurvivalPack* pack) {
        ASSERT_TRUE(driver->Tap(pack->transform()->Find("BtnBuy")->gameObject()));
        // Two frames pass so that the tap and the store's answer are both handled before the test
        // reads the results.
        Frame();
        Frame();
    }
};

// The first group of fields is how the level went, and the last two are what the pack should
// choose from it.
struct ChoiceCase {
    const char* name;
    int condition;
    bool fire, trash, hungry;
    int goalKind, coins;
    int booster, loseCondition;
};
class SurvivalChoice : public SurvivalPackTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SurvivalChoice, OffersTheBoosterThatWouldHaveHelped) {
    const ChoiceCase& c = GetParam();
    UISurvivalPack* pack = OfferMoreCustomers();
    ASSERT_NE(pack, nullptr);
    GameSetting::Condition_Level = c.condition;
    GameSetting::isItemFire = c.fire;
    GameSetting::isItemRecebin = c.trash;
    GameSetting::isHungry = c.hungry;
    GameSetting::Type_Level = c.goalKind;
    GameSetting::GOAL = 50;
    GameSetting::Current_Coins = c.coins;
    // The fields above are set after the popup opened, so the choice has to be made again.
    pack->ChooseBoost();
    EXPECT_EQ(pack->current_boost_id, c.booster);
    EXPECT_EQ(pack->lose_condition, c.loseCondition);
}

// A failed level condition comes first and sets both results. Without one, a level of kind 1
// compares coins with the goal of 50: 49 gives booster 3, while 50 is enough and gives 6. The last
// case shows that a burnt dish counts for nothing when no condition forbids it.
INSTANTIATE_TEST_SUITE_P(Levels, SurvivalChoice,
                         ::testing::Values(ChoiceCase{"BurntInANoBurnLevel", 2, true, false, false, 1, 60, 1, 2},
                                           ChoiceCase{"TrashInANoTrashLevel", 1, false, true, false, 1, 60, 1, 3},
                                           ChoiceCase{"LeaverInANoLeaveLevel", 3, false, false, true, 1, 60, 6, 1},
                                           ChoiceCase{"CoinsShortOfTheGoal", 0, false, false, false, 1, 49, 3, 0},
                                           ChoiceCase{"CoinsAtTheGoal", 0, false, false, false, 1, 50, 6, 0},
                                           ChoiceCase{"BurntButNoCondition", 0, true, false, false, 2, 0, 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pack tells the analytics when it is shown and when the rescue popup holding it goes.
TEST_F(SurvivalPackTest, ShowingAndClosingAreReported) {
    testsupport::StartAnalytics(*driver);
    UISurvivalPack* pack = OfferMoreCustomers();
    ASSERT_NE(pack, nullptr);
    // The popup is destroyed and not closed by a button, so the report must come from the pack
    // going away with it.
    engine::Destroy(NeedBuyCus::intance()->gameObject());
    Frame();
    std::vector<std::string> states;
    for (const auto& e : testsupport::AnalyticsEvents("ShowPopup"))
        if (e["PopupName"] == "SurvivalPack") states.push_back(e["StatePopup"]);
    // The exact list also rules out a second report of either state.
    EXPECT_EQ(states, (std::vector<std::string>{"OPEN", "CLOSE"}));
}

TEST_F(SurvivalPackTest, RefusedPurchaseGrantsNothingAndKeepsThePopup) {
    UISurvivalPack* pack = OfferMoreCustomers();
    ASSERT_NE(pack, nullptr);
    currency().SetGems(4);
    currency().SetBooster(BOOST_TYPE::BOOST10, 0);
    // The answer is set before the tap, since the purchase asks for it.
    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Refuse);
    TapBuy(pack);
    RunFor(3.0);
    EXPECT_EQ(GameConstan::GetGem(), 4);
    EXPECT_EQ(currency().Boost10(), 0);
    EXPECT_NE(NeedBuyCus::intance(), nullptr);
    // The level stays paused and still in need of customers, so the player can choose again.
    EXPECT_TRUE(GameSetting::isOnPause);
    EXPECT_TRUE(GameSetting::isNeedCus);
}

// A confirmed pack grants its goods at once and the rescue 2 s of real time later, without taking
// a booster from the stock; fast cooking already used this level goes to the stock instead.
TEST_F(SurvivalPackTest, ConfirmedPurchaseGrantsAndRescuesOnce) {
    UISurvivalPack* pack = OfferMoreCustomers();
    ASSERT_NE(pack, nullptr);
    // Kind 2 with no failed condition leads to booster 6, the fast cooking this test is about.
    GameSetting::Type_Level = 2;
    GameSetting::isUseBoost6 = true;
    currency().SetGems(4);
    currency().SetBooster(BOOST_TYPE::BOOST5, 0);
    currency().SetBooster(BOOST_TYPE::BOOST6, 0);
    // A stock of 2 makes it visible if the rescue were to take one.
    currency().SetBooster(BOOST_TYPE::BOOST7, 2);
    currency().SetBooster(BOOST_TYPE::BOOST10, 0);
    // The coins are read beforehand because the level's own amount isn't fixed by the test; the
    // pack adds 3000 to it.
    const int coins = GameConstan::GetCoin(false, GameSetting::IDWorldMap);
    pack->ChooseBoost();
    ASSERT_EQ(pack->current_boost_id, 6);
    TapBuy(pack);
    // The pack brings 50 gems: 4 + 50 = 54.
    EXPECT_EQ(GameConstan::GetGem(), 54);
    EXPECT_EQ(GameConstan::GetCoin(false, GameSetting::IDWorldMap), coins + 3000);
    EXPECT_EQ(currency().Boost10(), 1);
    EXPECT_EQ(currency().Boost5(), 1);
    EXPECT_EQ(currency().Boost6(), 1);
    // With game time stopped, only a timer on real time can still run out.
    engine::Time::timeScale = 0.f;
    RunFor(1.8);
    EXPECT_NE(NeedBuyCus::intance(), nullptr) << "the rescue waits 2 s";
    // 1.8 and 0.4 make 2.2 seconds, just past the wait of 2.
    RunFor(0.4);
    engine::Time::timeScale = 1.f;
    EXPECT_EQ(NeedBuyCus::intance(), nullptr);
    EXPECT_FALSE(GameSetting::isNeedCus);
    EXPECT_EQ(GameManage::Instance()->totalCusLevel, 3);
    EXPECT_EQ(currency().Boost7(), 2) << "the pack's rescue takes no booster";
    // The store confirms the same purchase a second time. The goods must not be granted again, or
    // the gems would reach 104.
    engine::PurchaseService::Answer(engine::PurchaseService::Purchases().back().purchaseId, true);
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), 54);
}

// A booster not used yet in the level is switched on with its entrance: the icon pops up, flies to
// the top bar, and the bar's icon grows in as it lands.
TEST_F(SurvivalPackTest, UnusedBoosterFliesOntoTheTopBar) {
    UISurvivalPack* pack = OfferMoreCustomers();
    ASSERT_NE(pack, nullptr);
    GameSetting::Type_Level = 2;
    // Unlike the test before, fast cooking is unused, so the booster is switched on in the level
    // and the stock stays at 0.
    GameSetting::isUseBoost6 = false;
    GameSetting::isUsingFaskcook = false;
    currency().SetBooster(BOOST_TYPE::BOOST6, 0);
    pack->ChooseBoost();
    ASSERT_EQ(pack->current_boost_id, 6);
    TopBar* bar = TopBar::instance();
    ASSERT_TRUE(bar && bar->Boost6);
    TapBuy(pack);
    EXPECT_TRUE(GameSetting::isUsingFaskcook);
    EXPECT_EQ(currency().Boost6(), 0) << "switched on, not stocked";
    EXPECT_TRUE(bar->Boost6->activeSelf());
    // The icon is active but scaled to nothing, so it holds its place on the bar until the flight
    // ends.
    EXPECT_EQ(bar->Boost6->transform()->localScale().x, 0.f) << "the icon waits for the flight";
    UISurvivalEffect* effect = engine::FindObjectOfType<UISurvivalEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    engine::Time::timeScale = 0.f;  // the level stands paused behind the effect
    RunFor(3.0);
    // The time scale is global and is put back as soon as the effect has run.
    engine::Time::timeScale = 1.f;
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_NEAR(bar->Boost6->transform()->localScale().x, 1.f, 1e-3f);
    // The flying icon must end within one unit of the bar's icon, so the change from one to the
    // other isn't seen as a jump.
    EXPECT_NEAR(effect->icon->transform()->position().x, bar->Boost6->transform()->position().x, 1.f);
}

}  // namespace

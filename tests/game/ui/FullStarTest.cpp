/*
 * Opens world 1's map, asks the app-wide controller to show the full-star popup for a numbered
 * data entry, and checks what the player ends up with. The number given to ShowFullStar is also
 * the key under which the reward is recorded, and "ok" there means it was taken. The popup is
 * reached through FullStar::Instance(), which is null while none is open, so the tests wait on it
 * before touching its button. Balances are compared as differences from a reading taken while the
 * popup is up.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "boot/GameController.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "map/FullStar.h"
#include "map/UIMapHandle.h"
#include "support/AnalyticsReady.h"
#include "support/MapSceneFixture.h"

namespace {

// The world-1 map with the app-wide controller, as the game reaches it after a won level.
class FullStarReward : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::GameObject* app = engine::GameObject::Create("GameController");
        controller = app->AddComponent<GameController>();
        // The controller is still read after a second OpenMap, so its object has to outlive a
        // scene change.
        engine::MarkPersistent(app);
        // The amounts all differ, so a grant paid to the wrong currency shows up as a wrong
        // difference.
        GameSetting::GemFullStar = 50;
        GameSetting::HeartFullStar = 60;
        GameSetting::CupCakeFullStar = 2;
        GameSetting::BoostFullStar = 3;
    }

    // An instance alone is not enough: IDRes must be nonzero too. On a timeout this returns false,
    // and the caller's ASSERT stops the test before it dereferences a null instance.
    bool PopupShown() {
        return RunUntil([] { return FullStar::Instance() != nullptr && FullStar::Instance()->IDRes != 0; }, 5);
    }

    int Cupcakes() { return data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST10); }

    GameController* controller = nullptr;
};

}  // namespace

TEST_F(FullStarReward, TheTapGrantsTheBundleOnceAndRecordsIt) {
    OpenMap(1);
    controller->ShowFullStar(3);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(GameSetting::isMinSizeCamera, false);
    // Read before the tap, so a grant paid on opening would leave a difference of 0 instead of 50.
    const int gems = GameConstan::GetGem();
    const int cupcakes = Cupcakes();
    const int doubleCoins = data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST3);
    engine::GameObject* tap = FullStar::Instance()->btnTaptocontinue.get();
    ASSERT_TRUE(driver->Tap(tap));
    // The second tap must still land on the button yet add nothing: 50 gems, not 100.
    ASSERT_TRUE(driver->Tap(tap));
    ASSERT_TRUE(RunUntil([] { return FullStar::Instance() == nullptr; }, 10));
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_EQ(Cupcakes(), cupcakes + 2);
    EXPECT_EQ(data->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST3), doubleCoins + 3);
    // Only the presence of a time is checked, not its length.
    EXPECT_FALSE(data->GetDataCurrency().TimeHeartInfinity().empty());
    EXPECT_EQ(data->GetDataRes(3).RewardFullStar(), "ok");
    EXPECT_EQ(controller->ShowingFullStar, std::make_pair(false, 0));
    EXPECT_TRUE(GameSetting::isMinSizeCamera);
}

// The popup tells the analytics when it is shown and when it goes.
TEST_F(FullStarReward, ShowingAndClosingThePopupAreReported) {
    testsupport::StartAnalytics(*driver);
    OpenMap(1);
    controller->ShowFullStar(3);
    ASSERT_TRUE(PopupShown());
    engine::GameObject* tap = FullStar::Instance()->btnTaptocontinue.get();
    ASSERT_TRUE(driver->Tap(tap));
    ASSERT_TRUE(driver->Tap(tap));
    ASSERT_TRUE(RunUntil([] { return FullStar::Instance() == nullptr; }, 10));
    std::vector<std::string> states;
    for (const auto& e : testsupport::AnalyticsEvents("ShowPopup"))
        if (e["PopupName"] == "FullStar") states.push_back(e["StatePopup"]);
    // The whole list is compared, so a second CLOSE from the double tap would fail.
    EXPECT_EQ(states, (std::vector<std::string>{"OPEN", "CLOSE"}));
}

// A popup that goes away untapped (a scene change) grants the reward once, and a later visit
// neither shows nor grants it again.
TEST_F(FullStarReward, ARewardLostToASceneChangeIsNotGrantedAgainOnALaterVisit) {
    OpenMap(1);
    controller->ShowFullStar(2);
    ASSERT_TRUE(PopupShown());
    const int gems = GameConstan::GetGem();
    OpenMap(1);
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
    RunFor(3);
    // A lost reward would give a difference of 0, a repeated one 100.
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_EQ(data->GetDataRes(2).RewardFullStar(), "ok");
    EXPECT_EQ(FullStar::Instance(), nullptr);
    EXPECT_EQ(controller->ShowingFullStar.first, false);
}

TEST_F(FullStarReward, ANoticeForARewardAlreadyTakenOpensNothing) {
    data->GetDataRes(4).SetRewardFullStar("ok");
    OpenMap(1);
    controller->ShowFullStar(4);
    // Nothing is expected to happen, so there is no condition to wait for; a fixed run gives a
    // wrong popup time to appear.
    RunFor(2);
    EXPECT_EQ(FullStar::Instance(), nullptr);
    EXPECT_EQ(controller->ShowingFullStar.first, false);
}

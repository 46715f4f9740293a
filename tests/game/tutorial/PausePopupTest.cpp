// The pause popup, the quit warning and what pauses a level: the pause button, focus loss and the
// app going to the background. Built on a level made in code with the shipped templates.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Prefabs.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/PauseGameControll.h"
#include "level/flow/PauseOnFocusLoss.h"
#include "level/flow/PopupPause.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/LevelFixture.h"

namespace {

class PausePopup : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::lvUnlockBoost_1 = GameSetting::lvUnlockBoost_3 = GameSetting::lvUnlockBoost_6 = 1;
        GameSetting::lvUnlockBoost_11 = GameSetting::lvUnlockBoost_26 = 1;
        GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
        GameSetting::useBoost11 = GameSetting::useBoost26 = false;
        GameSetting::isPauseGame = GameSetting::isTruHeart = GameSetting::isGamewin = GameSetting::isGameLose = false;
        GameSetting::Recommend_Boost = -1;
        UIBoostInfo::userInteractBoostGamepause.clear();
        data->GetDataWorld(1).SetUnlockState(10);
        Build();
        Started();
        engine::Prefabs::Instantiate("Prefabs/BoostGameplay", canvas->transform());
        Frame();
    }
    DataCurrency& Currency() { return data->m_DataCurrency(); }
    PauseGameControll* OpenPause() {
        bar->PauseGame();
        Frame();
        return PauseGameControll::Instance();
    }
    void Tap(PauseGameControll* pause, const char* path) {
        engine::Transform* t = pause->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(driver->Tap(t->gameObject())) << path;
    }
    static std::string Badge(const ModelBooster& m) {
        if (!m.imgQuanity->gameObject()->activeSelf()) return "none";
        if (m.imgQuanity->sprite() == BoosterSprite{}.sprCircleCheck) return "check";
        if (m.imgQuanity->sprite() == BoosterSprite{}.sprCircleAdd) return "add";
        return m.txtQuantity->text();
    }

    DataManager* data = nullptr;
};

// The slots show what the stock and the level hold, and opening the popup writes no count back.
TEST_F(PausePopup, SlotsShowTheStockAndOpeningWritesNothing) {
    Currency().SetBoost1(2);
    Currency().SetBoost6(0);
    Currency().SetBoost3(5);
    Currency().SetBoost11(1);
    GameSetting::useBoost26 = true;
    GameSetting::lvUnlockBoost_11 = 50;  // not reached yet
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    RunFor(1.0);
    EXPECT_EQ(Badge(pause->modelBooster1), "2");
    EXPECT_EQ(Badge(pause->modelBooster6), "add");
    EXPECT_EQ(Badge(pause->modelBooster3), "5");
    EXPECT_TRUE(pause->modelBooster11.imgLock->gameObject()->activeSelf());
    EXPECT_EQ(Badge(pause->modelBooster26), "check");
    EXPECT_FALSE(pause->btnBoost26->interactable);
    EXPECT_EQ(Currency().Boost1(), 2);
    EXPECT_EQ(Currency().Boost6(), 0);
    EXPECT_EQ(Currency().Boost3(), 5);
    EXPECT_EQ(Currency().Boost11(), 1);
}

// Choosing and unchoosing touches only the popup's own count; continue pays one and switches it on.
TEST_F(PausePopup, ChoiceIsPaidOnlyOnContinue) {
    Currency().SetBoost1(2);
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Tap(pause, "BG/Boosters/Content/Boost1");
    EXPECT_EQ(Badge(pause->modelBooster1), "check");
    EXPECT_EQ(Currency().Boost1(), 2);
    Tap(pause, "BG/Boosters/Content/Boost1");
    EXPECT_EQ(Badge(pause->modelBooster1), "2");
    EXPECT_EQ(Currency().Boost1(), 2);
    Tap(pause, "BG/Boosters/Content/Boost1");
    Tap(pause, "BG/BtnContinue");
    Frame();
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    EXPECT_EQ(Currency().Boost1(), 1);
    EXPECT_TRUE(GameSetting::isNofire);
    EXPECT_TRUE(GameSetting::isUseBoost1);
    EXPECT_FALSE(GameSetting::isOnPause);
    EXPECT_FALSE(GameSetting::isPauseGame);
    EXPECT_NE(engine::GameObject::Find("EffectUseBoost1"), nullptr) << "the no-fire banner shows";
}

// A choice dropped by leaving through the quit warning costs nothing.
TEST_F(PausePopup, ChoiceDroppedByBackToMapCostsNothing) {
    Currency().SetBoost3(1);
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Tap(pause, "BG/Boosters/Content/Boost3");
    Tap(pause, "BG/BtnBackMap");
    Frame();
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    ASSERT_NE(PopupPause::Instance(), nullptr);
    EXPECT_EQ(Currency().Boost3(), 1);
    EXPECT_FALSE(GameSetting::isDoubleCoin);
    EXPECT_TRUE(GameSetting::isOnPause) << "the warning keeps the level paused";
}

// The stock the popup showed may have changed before continue; it pays from the stock as it is.
TEST_F(PausePopup, ContinueDoesNotSwitchOnABoosterNoLongerOwned) {
    Currency().SetBoost6(1);
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Tap(pause, "BG/Boosters/Content/Boost6");
    Currency().SetBoost6(0);
    pause->ContinusGame();
    EXPECT_EQ(Currency().Boost6(), 0);
    EXPECT_FALSE(GameSetting::isUsingFaskcook);
}

// A slot with none left closes the pause popup, resumes and offers the booster; closing that
// offer brings the pause popup back.
TEST_F(PausePopup, EmptySlotOffersTheBoosterAndComesBack) {
    Currency().SetBoost11(0);
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Tap(pause, "BG/Boosters/Content/Boost11");
    Frame();
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    ASSERT_NE(UIBoostInfo::Instance(), nullptr);
    EXPECT_EQ(UIBoostInfo::Instance()->IDBoost, 11);
    EXPECT_EQ(UIBoostInfo::PauseTrail(), "PauseGame ShowUIBoostInfo ");
    UIBoostInfo::Instance()->Close();
    Frame();
    EXPECT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isPauseGame);
}

// An unlimited easy combo whose time ran out switches off and forgets its end; one with time left
// shows it and cannot be tapped.
TEST_F(PausePopup, UnlimitedBoostersShowTheirTimeOrLapse) {
    Currency().SetBoost11_Inf("2026/12/26 09:00:00");
    Currency().SetBoost3_Inf("2026/12/26 11:00:05");
    GameSetting::useBoost11 = true;
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Frame();
    EXPECT_FALSE(GameSetting::useBoost11);
    EXPECT_EQ(Currency().Boost11_Inf(), "");
    EXPECT_TRUE(GameSetting::isDoubleCoin);
    EXPECT_FALSE(pause->btnBoost3->interactable);
    EXPECT_EQ(pause->modelBooster3.Textinf->text().substr(0, 7), "01:00:0") << "an hour and a few seconds left";
    EXPECT_TRUE(pause->modelBooster3.objTime->activeSelf());
}

// Pause and continue leave the level clock and the patience where they stood, to the step.
TEST_F(PausePopup, PauseAndResumeKeepTheClockAndPatienceExact) {
    GameSetting::Mode_Level = 1;
    GameSetting::CUS_NUM = 60;
    gm->CountTime();
    CustomerObject* customer = Seated(1);
    ASSERT_NE(customer, nullptr);
    HeartTimeLest* patience = customer->StatusObj->TimeLest.get();
    patience->timeTemp = 20.f;
    RunFor(2.5);
    const int clock = GameSetting::CUS_NUM;
    const float left = patience->timeTemp;
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    RunFor(30.0);
    EXPECT_EQ(GameSetting::CUS_NUM, clock);
    EXPECT_EQ(patience->timeTemp, left);
    Tap(pause, "BG/BtnContinue");
    // The frame of the release that continues already runs the level again.
    const float resumed = patience->timeTemp;
    EXPECT_NEAR(resumed, left - 1.f / 60.f, 1e-4f);
    RunFor(1.0);
    // The clock and the bar go on exactly as if the pause had not been: one more second each.
    EXPECT_EQ(GameSetting::CUS_NUM, clock - 1);
    EXPECT_NEAR(patience->timeTemp, resumed - 1.f, 1e-3f);
}

// No on the quit warning: a fresh pause popup, still paused, no heart taken.
TEST_F(PausePopup, StayingReopensThePausePopup) {
    const int hearts = GameConstan::GetHeart();
    PauseGameControll* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Tap(pause, "BG/BtnBackMap");
    Frame();
    ASSERT_NE(PopupPause::Instance(), nullptr);
    EXPECT_EQ(PopupPause::Instance()->txtLevel->text(), "Level 10-1");
    driver->Tap(PopupPause::Instance()->transform()->Find("Main/BtnNo")->gameObject());
    Frame();
    EXPECT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isPauseGame);
    EXPECT_TRUE(GameSetting::isOnPause);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
}

// Yes on the quit warning leaves for one heart, starting the heart timer; none with unlimited hearts.
TEST_F(PausePopup, LeavingCostsAHeartUnlessUnlimited) {
    struct Case { bool unlimited; int heartsTaken; };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.unlimited);
        Currency().SetTimeHeart("");
        engine::Prefs::SetInt("PlayerHeart", 5);
        if (c.unlimited) {
            Currency().SetTimeHeartInfinity("2026/12/26 09:59:00");
            DataUtils::SetInt("TIME_INFINITY_HEART", 60);
        }
        const int hearts = GameConstan::GetHeart();
        GameSetting::isNofire = true;
        UIGameplayManager::Instance()->onShowWarningPause();
        ASSERT_NE(PopupPause::Instance(), nullptr);
        PopupPause::Instance()->btnYes();
        EXPECT_EQ(GameConstan::GetHeart(), hearts - c.heartsTaken);
        EXPECT_EQ(Currency().TimeHeart().empty(), c.unlimited);
        EXPECT_FALSE(GameSetting::isNofire);
        EXPECT_TRUE(GameSetting::LstCustomerCreate.empty());
        RunFor(1.0);
        EXPECT_EQ(PopupPause::Instance(), nullptr);
    }
}

// Losing the window's focus mid-level opens the pause popup; before the level has started it does not.
TEST_F(PausePopup, FocusLossPausesARunningLevel) {
    gameplay->AddComponent<PauseOnFocusLoss>();
    GameSetting::isStartGame = false;
    engine::Engine::SendApplicationFocus(false);
    Frame();
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    GameSetting::isStartGame = true;
    engine::Engine::SendApplicationFocus(true);
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    engine::Engine::SendApplicationFocus(false);
    Frame();
    EXPECT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isOnPause);
    EXPECT_TRUE(GameSetting::isPauseGame);
}

// The background holds one heart while away, given back on return; a player without hearts and a
// won level lose none.
TEST_F(PausePopup, BackgroundHoldsAHeartUntilTheReturn) {
    struct Case { int hearts; bool won; int whileAway; };
    for (const Case c : {Case{5, false, 4}, Case{0, false, 0}, Case{3, true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.hearts << " won " << c.won);
        engine::Prefs::SetInt("PlayerHeart", c.hearts);
        GameSetting::isGamewin = c.won;
        engine::Engine::SendApplicationPause(true);
        engine::Engine::SendApplicationPause(true);  // a repeated report holds no second heart
        EXPECT_EQ(GameConstan::GetHeart(), c.whileAway);
        engine::Engine::SendApplicationPause(false);
        EXPECT_EQ(GameConstan::GetHeart(), c.hearts);
        EXPECT_FALSE(GameSetting::isTruHeart);
    }
}

}  // namespace

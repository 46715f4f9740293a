// The thanks after an update: the map's popup pays the version's reward once, whatever the taps,
// reopenings and restarts; the start-up's what's-new popup grants its hearts once.
#include <gtest/gtest.h>

#include <string>

#include "boot/DataController.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/ThankUpdateVersion.h"
#include "features/WhatNew.h"
#include "support/MapSceneFixture.h"

namespace {

class VersionReward : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        engine::Prefs::SetString("ThanksVersion", "0.9");
    }
    int Coins() const { return GameConstan::GetCoin(false, 1); }
    int Boost1() { return data->m_DataCurrency().Boost1(); }
    void CloseBox() {
        if (BoxReward2020* box = BoxReward2020::Instance()) engine::Destroy(box->gameObject());
        Frame();
    }
    // Loads the map again, as a new start of the program does, and lets its chain open what it opens.
    ThankUpdateVersion* ReopenMap() {
        LoadMap(1);
        RunUntil([] { return ThankUpdateVersion::Instance() != nullptr; }, 3);
        return ThankUpdateVersion::Instance();
    }
};

TEST_F(VersionReward, AnUpdatePaysTheTableOnceAcrossADoubleTapAReopenAndARestart) {
    LoadMap(1);
    ASSERT_TRUE(RunUntil([] { return ThankUpdateVersion::Instance() != nullptr; }, 5));
    ThankUpdateVersion* popup = ThankUpdateVersion::Instance();
    ASSERT_TRUE(ThankUpdateVersion::RewardPresent());
    EXPECT_TRUE(popup->imgBox->activeSelf());
    EXPECT_FALSE(popup->Content->text().empty());
    const int coins = Coins(), gems = GameConstan::GetGem(), boost = Boost1();
    // Two taps in one frame, before the popup is gone.
    popup->onClaim();
    popup->onClaim();
    Frame();
    EXPECT_EQ(Coins(), coins + GameSetting::coinThanks);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::gemThanks);
    EXPECT_EQ(Boost1(), boost + GameSetting::lstQuantityRewardThanks.at(0));
    EXPECT_FALSE(data->m_DataCurrency().TimeHeartInfinity().empty());
    EXPECT_EQ(engine::Prefs::GetString("ThanksVersion"), engine::Application::version());
    ASSERT_NE(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(BoxReward2020::Instance()->Clones.size(), 3u + GameSetting::lstIDBoostThanks.size());
    CloseBox();
    EXPECT_EQ(ThankUpdateVersion::Instance(), nullptr);

    // Neither the map opened again nor a new start thanks this version a second time.
    EXPECT_EQ(ReopenMap(), nullptr);
    EXPECT_EQ(ReopenMap(), nullptr);
    EXPECT_EQ(Coins(), coins + GameSetting::coinThanks);
}

TEST_F(VersionReward, AFreshInstallAndAnOlderStoredVersionAreNotThanked) {
    for (const std::string& stored : {engine::Application::version(), std::string("99.0")}) {
        engine::Prefs::SetString("ThanksVersion", stored);
        EXPECT_EQ(ReopenMap(), nullptr) << "stored version '" << stored << "'";
    }
}

TEST_F(VersionReward, AVersionWithoutRewardOnlyStoresTheVersion) {
    ThankUpdateVersion* popup = ReopenMap();
    ASSERT_NE(popup, nullptr);
    GameSetting::coinThanks = GameSetting::gemThanks = GameSetting::heartThanks = 0;
    GameSetting::lstIDBoostThanks = {-1};
    GameSetting::lstQuantityRewardThanks = {5};
    popup->UIReward();
    EXPECT_FALSE(popup->imgBox->activeSelf());
    EXPECT_EQ(popup->txtBtn->text(), "OK");
    const int coins = Coins(), boost = Boost1();
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnClaim->gameObject()));
    ASSERT_TRUE(Gone(object));
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Boost1(), boost);
    EXPECT_EQ(engine::Prefs::GetString("ThanksVersion"), engine::Application::version());
}

TEST_F(VersionReward, WhatsNewGrantsItsHeartsOnceAndGoesOnWithTheStartUp) {
    // A stored version the map does not thank keeps its own popup out of the way.
    engine::Prefs::SetString("ThanksVersion", "99.0");
    LoadMap(1);
    UIController::Instance()->InitWhatNew();
    Frame();
    engine::GameObject* object = engine::GameObject::Find("WhatNew");
    ASSERT_NE(object, nullptr);
    WhatNew* popup = object->GetComponent<WhatNew>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->txtHeader->text().empty());
    const int started = DataController::startGameCalls();
    // Two clicks in one frame, before the popup is gone.
    popup->ClickbtnYes();
    popup->ClickbtnYes();
    EXPECT_FALSE(data->m_DataCurrency().TimeHeartInfinity().empty());
    EXPECT_EQ(engine::Prefs::GetInt("TIME_INFINITY_HEART"), WhatNew::HeartMinutes);
    EXPECT_EQ(DataController::startGameCalls(), started + 1);
    EXPECT_EQ(engine::Prefs::GetString("ThanksVersion"), engine::Application::version());
}

}  // namespace

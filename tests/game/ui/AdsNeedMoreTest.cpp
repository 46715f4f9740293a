// The advertisement-only rescue popup: its opener's callbacks, and its close endings, which lose the
// level through the give-up check and leave no rescue popup open over the loss.
#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "engine/core/Transform.h"
#include "engine/services/Ads.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/UIAdsNeedMore.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"

namespace {

class AdsNeedMore : public testsupport::LevelTest {
protected:
    UIAdsNeedMore* Open() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        internet.Place(*driver);
        UIController::Instance()->InitAdsNeedMore();
        return UIAdsNeedMore::Instance();
    }
    void Tap(UIAdsNeedMore* popup, const char* path) {
        ASSERT_TRUE(driver->Tap(popup->transform()->Find(path)->gameObject()));
        Frame();
        Frame();
    }
    testsupport::InternetSwitch internet;
};

TEST_F(AdsNeedMore, StartForgetsALocationRegisteredBeforeIt) {
    UIAdsNeedMore* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->RegisterWatchAdsAction(nullptr, "AdsNMC");
    Frame();
    EXPECT_EQ(popup->ads_location, "");
}

TEST_F(AdsNeedMore, RewardRunsTheWatchCallbackOnceAndHides) {
    UIAdsNeedMore* popup = Open();
    ASSERT_NE(popup, nullptr);
    Frame();
    int rewarded = 0;
    popup->SetUI_NMT();
    popup->RegisterWatchAdsAction([&] { ++rewarded; }, "AdsNMT");
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    Tap(popup, "Panel/BtnWatch");
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    Tap(popup, "Panel/BtnWatch");
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(engine::Ads::Shown().back().location, "AdsNMT");
}

// Closing the more-customers offer loses the level a frame later and takes the more-customers
// popup down with it, so no rescue can be bought for a lost level.
TEST_F(AdsNeedMore, CloseEndingLosesTheLevelWithNoRescueLeftOpen) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSetting::DestroyAllCus();
    GameSetting::OnPauseGame();
    UIGameplayManager::Instance()->onShowNMC();
    ASSERT_NE(NeedBuyCus::intance(), nullptr);
    UIController::Instance()->InitAdsNeedMore();
    UIAdsNeedMore* popup = UIAdsNeedMore::Instance();
    ASSERT_NE(popup, nullptr);
    Frame();
    popup->SetUI_NMC();
    popup->RegisterCloseByClick([popup] { popup->ActionClose_NMC(); });
    Tap(popup, "Panel/BtnClose");
    EXPECT_EQ(GameManage::LevelOutcome, 2);
    EXPECT_FALSE(GameSetting::isNeedCus);
    EXPECT_EQ(NeedBuyCus::intance(), nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(engine::FindObjectsOfType<LevelFailed>().empty());
}

}  // namespace

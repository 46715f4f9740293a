// The shop's daily and weekly gifts: free for one advertisement per cool-down, sold for gems while
// it runs, and free again once the clock has passed its end, also with the program closed meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/DailyWeeklGift.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/ShopController.h"
#include "support/MapSceneFixture.h"

namespace {

class Gifts : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_DAILY_GIFT", 1);
        GameData::OnSetLevelUnlock(1, 30);
        OpenMap(1);
    }
    // Opens the shop on its booster tab and answers the gift panel of `type` (0 daily, 1 weekly).
    DailyWeeklGift* OpenGift(int type) {
        if (ShopController* old = ShopController::Instance()) engine::Destroy(old->gameObject());
        Frame();
        UIController::Instance()->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, true);
        Frame();
        ShopController* shop = ShopController::Instance();
        if (!shop) return nullptr;
        engine::GameObject* panel = type == 0 ? shop->DailyGift.get() : shop->WeeklyGift.get();
        return panel ? panel->GetComponent<DailyWeeklGift>() : nullptr;
    }
    void CloseBox() {
        if (BoxReward2020* box = BoxReward2020::Instance()) engine::Destroy(box->gameObject());
        Frame();
    }
    int Gems() const { return GameConstan::GetGem(); }
};

TEST_F(Gifts, AWatchedGiftPaysOnceAndStartsItsCoolDown) {
    for (int type : {0, 1}) {
        DailyWeeklGift* gift = OpenGift(type);
        ASSERT_NE(gift, nullptr);
        ASSERT_TRUE(gift->gameObject()->activeInHierarchy());
        EXPECT_FALSE(gift->IsPriceState());
        engine::Ads::Clear();
        engine::Ads::SetOutcome(engine::AdOutcome::Complete);
        ASSERT_TRUE(driver->Tap(gift->btnBuy->gameObject()));
        gift->WatchAds();  // a second tap before the box opens
        ASSERT_TRUE(RunUntil([] { return BoxReward2020::Instance() && !BoxReward2020::Instance()->Clones.empty(); }, 3));
        EXPECT_EQ(engine::Ads::Shown().size(), 1u);
        EXPECT_TRUE(DataUtils::HasKey(gift->Key()));
        EXPECT_TRUE(gift->IsPriceState());
        EXPECT_EQ(gift->txtPrice->text(), std::to_string(gift->Price()));
        CloseBox();
        // Opened again, the shop still sells it.
        gift = OpenGift(type);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->IsPriceState()) << "type " << type;
    }
}

TEST_F(Gifts, BuyingSpendsGemsAndLeavesTheCoolDownAlone) {
    DataUtils::SetString(DailyWeeklGift::DailyKey, "2026/12/27 09:00:00");
    DailyWeeklGift* gift = OpenGift(0);
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->IsPriceState());
    ASSERT_GT(gift->Price(), 0);
    data->m_DataCurrency().AddGem(gift->Price() + 5);
    const int gems = Gems();
    ASSERT_TRUE(driver->Tap(gift->btnBuy->gameObject()));
    Frame();
    // The box is open: another tap buys nothing.
    BoxReward2020* box = BoxReward2020::Instance();
    ASSERT_NE(box, nullptr);
    gift->BuyGift();
    ASSERT_EQ(box->Clones.size(), 1u);
    const ItemRewardIAP2020* item = box->Clones.front().get();
    const int paidBack = item->Type_ == REWARD_TYPE::Gems ? item->value : 0;
    EXPECT_EQ(Gems(), gems - gift->Price() + paidBack);
    EXPECT_EQ(DataUtils::GetString(DailyWeeklGift::DailyKey), "2026/12/27 09:00:00");
    CloseBox();
}

TEST_F(Gifts, TooFewGemsOpenTheGemSuggestionAndSpendNothing) {
    DataUtils::SetString(DailyWeeklGift::WeeklyKey, "2026/12/27 09:00:00");
    DailyWeeklGift* gift = OpenGift(1);
    ASSERT_NE(gift, nullptr);
    data->m_DataCurrency().CostGem(Gems());
    ASSERT_TRUE(driver->Tap(gift->btnBuy->gameObject()));
    Frame();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    EXPECT_TRUE(UIMapHandle::PopupOpen("ShopAI"));
}

// The weekly gift taken at 09:00 on 27 December is free again a week later; the program was closed
// in between, so only the clock and the stored time decide.
TEST_F(Gifts, TheWeeklyGiftIsFreeAgainAfterItsMomentWithTheProgramClosed) {
    struct Case { const char* now; bool free; const char* text; };
    const Case cases[] = {
        {"2026/12/29 07:59:30", false, " 05d 01h"},
        {"2027/01/03 07:59:30", false, " 01h 00m"},
        {"2027/01/03 09:00:01", true, nullptr},
    };
    for (const Case& c : cases) {
        DataUtils::SetString(DailyWeeklGift::WeeklyKey, "2026/12/27 09:00:00");
        SetUtcNow(c.now);
        LoadMap(1);
        DailyWeeklGift* gift = OpenGift(1);
        ASSERT_NE(gift, nullptr) << c.now;
        EXPECT_EQ(!gift->IsPriceState(), c.free) << c.now;
        EXPECT_EQ(DataUtils::HasKey(DailyWeeklGift::WeeklyKey), !c.free) << c.now;
        if (c.text) EXPECT_NE(gift->Content->text().find(c.text), std::string::npos) << gift->Content->text();
    }
}

TEST_F(Gifts, TheGiftsWaitForWorldOnesLevelTwentyFive) {
    GameData::OnSetLevelUnlock(1, 24);
    DailyWeeklGift* gift = OpenGift(0);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->gameObject()->activeSelf());
}

}  // namespace

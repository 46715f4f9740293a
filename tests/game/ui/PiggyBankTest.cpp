// The piggy bank: its fill per win, the cycle's end and reset, the countdown's text, and breaking it,
// which pays the bank's gems only when the store confirms the purchase, and only once.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/AddScorePiggy.h"
#include "features/PiggyBankManage.h"
#include "shop/RewardIAP2020.h"
#include "support/EffectCanvasTest.h"

namespace {

// Drives the piggy bank against a real data store under a set UTC clock. The tests put gems in the
// bank and an end time in the saved keys, then either call AddScorePiggy directly, as a win does,
// or open the popup from its prefab and tap its break button. They read the outcome back from the
// bank, the player's gems and the saved keys, where a bought key of "Ok" means the bank is closed.
// For purchases the store's answer is chosen first, so that a refusal, a wait and a repeated
// confirmation can be told apart.
class PiggyBank : public testsupport::EffectCanvasTest {
protected:
    // The clock is set before EndsIn, which counts from it, so the cycle here ends at 15:00 UTC.
    // With these settings a win adds 10 gems below 50 and 20 from 50 on, up to 100.
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        canvas->AddComponent<UIController>();
        SetUtcNow("2026/12/27 10:00:00");
        GameSetting::GemPiggyMin = 50;
        GameSetting::GemPiggyMax = 100;
        GameSetting::GemColPiggy1 = 10;
        GameSetting::GemColPiggy2 = 20;
        GameSetting::TimePiggy = 72;
        EndsIn(5);
    }
    // The end is saved as text, as the game reads it back. Negative hours put it in the past.
    void EndsIn(double hours) {
        DataUtils::SetString(AddScorePiggy::EndKey, GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(hours)));
    }
    int Bank() { return data->GetDataModel()->common.PigyBankGem(); }
    void SetBank(int gems) { data->GetDataModel()->common.SetPigyBankGem(gems); }
    // Returns null when the prefab gives no object or has no PiggyBankManage on it, so callers
    // assert on the result before using it.
    PiggyBankManage* Open() {
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefab/PiggyBank/PiggyPopup", canvas->transform());
        Frame();
        return go ? go->GetComponent<PiggyBankManage>() : nullptr;
    }
    // The result says only that the tap reached the button. Whether the bank broke has to be read
    // from the gems and keys after the two frames.
    bool TapBreak(PiggyBankManage* bank) {
        const bool tapped = driver->Tap(bank->btnBreak->gameObject());
        Frame();
        Frame();
        return tapped;
    }
    DataManager* data = nullptr;
};

struct FillCase {
    int before, after;
};
class PiggyFill : public PiggyBank, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PiggyFill, AWinAddsTheGainOfItsSideOfTheMinimumUpToTheCapacity) {
    SetBank(GetParam().before);
    AddScorePiggy::CollectPiggy();
    EXPECT_EQ(Bank(), GetParam().after);
}

// 40 is below the minimum and gains 10. 50 already counts as reached and gains 20. 90 would come
// to 110 and is cut to 100, and a full bank stays as it is.
INSTANTIATE_TEST_SUITE_P(Gains, PiggyFill,
                         ::testing::Values(FillCase{40, 50}, FillCase{50, 70}, FillCase{90, 100}, FillCase{100, 100}));

TEST_F(PiggyBank, AWinAfterTheCycleEndedClosesTheBankWithoutGems) {
    SetBank(30);
    // A thousandth of an hour is 3.6 seconds, so the cycle has only just ended.
    EndsIn(-0.001);
    AddScorePiggy::CollectPiggy();
    EXPECT_EQ(Bank(), 30);
    EXPECT_EQ(DataUtils::GetString(AddScorePiggy::BoughtKey), "Ok");
    // The closed bank keeps its gems until a cycle-start level empties it.
    AddScorePiggy::ResetKeyPiggy();
    // The reset clears the gems and both keys together, so neither the old end nor the closed
    // state carries into the next cycle.
    EXPECT_EQ(Bank(), 0);
    EXPECT_FALSE(DataUtils::HasKey(AddScorePiggy::BoughtKey));
    EXPECT_FALSE(DataUtils::HasKey(AddScorePiggy::EndKey));
}

// An end that is no time is not taken for one that has passed: the win adds nothing, but the bank
// is not closed either, so the bought key stays unset.
TEST_F(PiggyBank, AnUnreadableEndStopsTheGains) {
    SetBank(30);
    DataUtils::SetString(AddScorePiggy::EndKey, "soon");
    AddScorePiggy::CollectPiggy();
    EXPECT_EQ(Bank(), 30);
    EXPECT_FALSE(DataUtils::HasKey(AddScorePiggy::BoughtKey));
}

struct TimeCase {
    double seconds;
    const char* text;
};
class PiggyTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(PiggyTime, ShowsDaysAndHoursOverADayElseTheClock) {
    EXPECT_EQ(PiggyBankManage::TimeText(engine::TimeSpan::FromSeconds(GetParam().seconds)), GetParam().text);
}

// 1.5 days give "1d 12h", with minutes and seconds left out. 86399 is the last second before the
// day form takes over, and 3661 puts a one in each field of the clock.
INSTANTIATE_TEST_SUITE_P(Countdown, PiggyTime,
                         ::testing::Values(TimeCase{1.5 * 86400, "1d 12h"}, TimeCase{3661, "01:01:01"},
                                           TimeCase{86399, "23:59:59"}, TimeCase{0, "00:00:00"}));

TEST_F(PiggyBank, AFullBankShowsFullAndHidesTheMinimumMarker) {
    SetBank(100);
    PiggyBankManage* bank = Open();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->txtGem->text(), "Full");
    EXPECT_FALSE(bank->imgLandmark1->activeSelf());
}

// 49 is one gem short of the minimum. The tap must land, yet no purchase may reach the store.
TEST_F(PiggyBank, BelowTheMinimumTheBreakButtonOnlyExplains) {
    SetBank(49);
    PiggyBankManage* bank = Open();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->imgLandmark1->activeSelf());
    // The minimum is half the capacity, so the marker sits exactly at the centre and the float can
    // be compared for equality.
    EXPECT_EQ(bank->imgLandmark1->transform()->localPosition().x, 0.f);  // 232 - 50 * 464 / 100
    ASSERT_TRUE(TapBreak(bank));
    EXPECT_TRUE(engine::PurchaseService::Purchases().empty());
    EXPECT_FALSE(DataUtils::HasKey(AddScorePiggy::BoughtKey));
}

TEST_F(PiggyBank, BreakingPaysTheGemsOnlyOnTheStoresConfirmationAndOnce) {
    SetBank(60);
    data->m_DataCurrency().SetGems(5);
    PiggyBankManage* bank = Open();
    ASSERT_NE(bank, nullptr);

    // A refused purchase still enters the store's list, which matters for the count further down.
    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Refuse);
    ASSERT_TRUE(TapBreak(bank));
    EXPECT_EQ(GameConstan::GetGem(), 5);
    EXPECT_FALSE(DataUtils::HasKey(AddScorePiggy::BoughtKey));

    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Hold);
    ASSERT_TRUE(TapBreak(bank));
    ASSERT_TRUE(TapBreak(bank));  // a second tap while the store decides asks for nothing
    // One refused and one held purchase make two. The second tap during the hold added none.
    ASSERT_EQ(engine::PurchaseService::Purchases().size(), 2u);
    EXPECT_EQ(GameConstan::GetGem(), 5);
    const int purchase = engine::PurchaseService::Purchases().back().purchaseId;
    engine::PurchaseService::Answer(purchase, true);
    Frame();
    // The 5 gems held before plus the bank's 60.
    EXPECT_EQ(GameConstan::GetGem(), 65);
    EXPECT_EQ(DataUtils::GetString(AddScorePiggy::BoughtKey), "Ok");
    // The same purchase is confirmed again, as a store may do, and must not pay a second time.
    engine::PurchaseService::Answer(purchase, true);
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), 65);
    // The gems are shown in the reward box, which replaces the bank.
    ASSERT_TRUE(RunUntil([] { return BoxReward2020::Instance() != nullptr; }, 2));
    EXPECT_TRUE(RunUntil([] { return PiggyBankManage::Instance() == nullptr; }, 2));
    // A closed bank gives nothing more, however the store answers.
    EXPECT_FALSE(PiggyBankManage::GrantBank());
    EXPECT_EQ(GameConstan::GetGem(), 65);
}

// A pack's reveal that closes while the bank is open takes the bank away with it.
TEST_F(PiggyBank, APacksRevealClosingOverTheBankClosesIt) {
    SetBank(60);
    ASSERT_NE(Open(), nullptr);
    UIController::Instance()->InitRewardIAP2020Popup();
    Frame();
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_NE(reveal, nullptr);
    reveal->CreateOneItems(REWARD_TYPE::Gems, 5);
    engine::GameObject* next = reveal->btnTaptocontinue.get();
    // The continue button is not there at once, so the tap has to wait until it is active.
    ASSERT_TRUE(RunUntil([next] { return next->activeInHierarchy(); }, 5));
    ASSERT_TRUE(driver->Tap(next));
    EXPECT_TRUE(RunUntil([] { return RewardIAP2020::Instance() == nullptr; }, 5));
    EXPECT_TRUE(RunUntil([] { return PiggyBankManage::Instance() == nullptr; }, 2));
    EXPECT_EQ(Bank(), 60) << "closing the bank breaks nothing";
}

}  // namespace

// The grouped pack reward popup on the map: what each kind of pack lays out once the box has
// played, its claim button, and how the claim closes it together with the offer that sold the pack.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/GroupRewardIAP.h"
#include "shop/HelperPack.h"
#include "support/MapSceneFixture.h"

namespace {

class GroupReward : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        OpenMap(1);
        GameSetting::GemsPack3Sales = 450;
        GameSetting::CoinsCombo5Sales = 7000, GameSetting::GemsCombo5Sales = 900;
        GameSetting::lstBoostCombo5 = {26, 5, 4};
        GameSetting::QuatityBoostCombo5 = {3, 2, 9};
        GameSetting::GemHelperPack = 100;
        GameSetting::QuatityBoostHelperPack = {2, 2, 1};
    }

    // Opens the popup for a kind and waits until its contents show.
    GroupRewardIAP* OpenAndWait(PACK_IAP kind) {
        GroupRewardIAP* popup = GroupRewardIAP::Open(static_cast<int>(kind));
        if (!popup) return nullptr;
        RunFor(2.6);
        return popup;
    }

    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    static std::string Text(const engine::Handle<engine::Text>& label) { return label ? label->text() : "(none)"; }
};

TEST_F(GroupReward, GemPackShowsTheSmallGroupOnly) {
    GroupRewardIAP* popup = OpenAndWait(PACK_IAP::GEMS_PACK3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->packType, 2);
    EXPECT_TRUE(Shown(popup->groupSmall));
    EXPECT_FALSE(Shown(popup->groupFull));
    EXPECT_TRUE(Shown(popup->gemsSmall));
    EXPECT_FALSE(Shown(popup->coinsSmall));
    EXPECT_EQ(Text(popup->txtGemSmall), "+450");
}

// The fifth combo follows the helper pack in the kinds; its id list names slots 4 (helping hand)
// and 5, and id 4 has no slot. Labels read the quantity list by position.
TEST_F(GroupReward, FifthComboShowsItsSlotsAndCounts) {
    GroupRewardIAP* popup = OpenAndWait(PACK_IAP::COMBO_PACK5);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->groupFull));
    EXPECT_EQ(Text(popup->txtCoins), "+7000");
    EXPECT_EQ(Text(popup->txtGems), "+900");
    EXPECT_FALSE(Shown(popup->ImgCoin)) << "the combos fly their coins from a hidden picture";
    for (size_t slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(Shown(popup->iCon_Boost[slot - 1]), slot == 4 || slot == 5) << "slot " << slot;
    EXPECT_EQ(Text(popup->lstTxtBoost[0]), "x3");
    EXPECT_EQ(Text(popup->lstTxtBoost[1]), "x2");
    EXPECT_EQ(Text(popup->lstTxtBoost[3]), "") << "no count past the list";
}

// The helper pack features one booster by "Helper": type 4 is slot 5.
TEST_F(GroupReward, HelperPackFeaturesItsBooster) {
    GameSetting::HP_TypeBoost = 4;
    GroupRewardIAP* popup = OpenAndWait(PACK_IAP::HELPERPACK);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->txtGems), "+100");
    EXPECT_FALSE(Shown(popup->iCon_Coins));
    for (size_t slot = 1; slot <= 12; ++slot) EXPECT_EQ(Shown(popup->iCon_Boost[slot - 1]), slot == 5) << "slot " << slot;
    EXPECT_EQ(Text(popup->lstTxtBoost[4]), "x2");
}

// A kind that lays nothing out still gets its claim button, about 2.8 s after opening; the claim
// closes the popup 2.5 s later when no offer is open behind it.
TEST_F(GroupReward, PiggyBankClaimButtonShowsAndTheClaimCloses) {
    GroupRewardIAP* popup = GroupRewardIAP::Open(static_cast<int>(PACK_IAP::PIGGYBANK));
    ASSERT_NE(popup, nullptr);
    RunFor(2.7);
    EXPECT_FALSE(Shown(popup->ClaimBtn));
    RunFor(0.3);
    ASSERT_TRUE(Shown(popup->ClaimBtn));
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->ClaimBtn.get()));
    EXPECT_FALSE(Shown(popup->ClaimBtn)) << "one claim per opening";
    RunFor(2.4);
    EXPECT_TRUE(handle);
    RunFor(0.3);
    EXPECT_TRUE(Gone(handle));
}

// With the helper pack open behind it, the popup waits a second after its claim's closing and
// then closes the helper pack with itself.
TEST_F(GroupReward, ClosesTheHelperPackBehindIt) {
    UIController::Instance()->InitHelperPack();
    Frame();
    HelperPack* helper = HelperPack::instance();
    ASSERT_NE(helper, nullptr);
    engine::Handle<engine::GameObject> host(helper->gameObject());
    GroupRewardIAP* popup = OpenAndWait(PACK_IAP::HELPERPACK);
    ASSERT_NE(popup, nullptr);
    RunFor(0.5);
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->ClaimBtn.get()));
    RunFor(2.7);
    EXPECT_TRUE(handle) << "the popup waits for its host";
    EXPECT_TRUE(host);
    RunFor(1.0);
    EXPECT_TRUE(Gone(handle));
    EXPECT_TRUE(Gone(host));
}

}  // namespace

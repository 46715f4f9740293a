#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/database/ShopTableRows.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/ItemFirstPurchase.h"
#include "shop/FirstPurchaseController.h"
#include "support/PopupCanvasFixture.h"

namespace {

class FirstPurchase : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        // The headline gems, coins, hearts (which only fly) and two of booster 1.
        ConnectDBShop::firstPurchaseDatas = {Row(15, 100), Row(14, 1000), Row(13, 2), Row(1, 2)};
    }

    static FirstPurchaseData Row(int type, int quantity) {
        FirstPurchaseData row;
        row.Type = type;
        row.Quantity = quantity;
        return row;
    }

    FirstPurchaseController* Open() {
        ui->InitFirstPurchaseEvent();
        Frame();
        return FirstPurchaseController::Instance.get();
    }

    void Close(FirstPurchaseController* popup) {
        popup->Hide();
        RunFor(1);
    }

    DataCurrency& Currency() { return data->m_DataCurrency(); }
    std::string Stored(const char* key) { return Currency().GetString(key, ""); }

};

struct StageCase {
    const char* name;
    int packs;
    const char* confirm;
    int stage;
};
class FirstPurchaseStage : public FirstPurchase, public ::testing::WithParamInterface<StageCase> {};

// Before a pack the popup invites; after one it shows the code until the mail is opened; then it
// offers the claim.
TEST_P(FirstPurchaseStage, FollowsPacksAndMail) {
    const StageCase& c = GetParam();
    Currency().SetCountPurchase(c.packs);
    Currency().SetString(FirstPurchaseController::ConfirmKey, c.confirm);
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FirstPurchaseController::Stage(), c.stage);
    const std::string title = "First Purchase Event/FPE" + std::to_string(c.stage) + "_Title";
    EXPECT_EQ(popup->txtTitle->text(), engine::Localization::Translate(title));
    EXPECT_EQ(popup->CanClaim, c.stage == 3);
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstPurchaseStage,
                         ::testing::Values(StageCase{"NoPack", 0, "", 1}, StageCase{"PackNoMail", 1, "", 2},
                                           StageCase{"PackAndMail", 2, "1", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The code is four characters of the alphabet, drawn once and kept; a malformed stored code is
// replaced by a sound one.
TEST_F(FirstPurchase, CodeIsSoundAndKept) {
    const std::string code = FirstPurchaseController::Code();
    EXPECT_TRUE(FirstPurchaseController::IsValidCode(code)) << code;
    EXPECT_EQ(FirstPurchaseController::Code(), code);
    EXPECT_EQ(Stored(FirstPurchaseController::CodeKey), code);
    Currency().SetString(FirstPurchaseController::CodeKey, "ab!");
    const std::string fresh = FirstPurchaseController::Code();
    EXPECT_TRUE(FirstPurchaseController::IsValidCode(fresh)) << fresh;
    EXPECT_TRUE(Logged("malformed", engine::LogLevel::Warning));
    EXPECT_FALSE(FirstPurchaseController::IsValidCode("ABCDE"));
    EXPECT_FALSE(FirstPurchaseController::IsValidCode("abcd"));
}

// After the first pack the button opens a mail to support with the code, spaces sent as %20, and
// the claim stage follows within a second without reopening.
TEST_F(FirstPurchase, MailCarriesTheCodeAndUnlocksTheClaim) {
    Currency().SetCountPurchase(1);
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::string code = Stored(FirstPurchaseController::CodeKey);
    EXPECT_NE(popup->txtContent1->text().find(code), std::string::npos);
    ASSERT_TRUE(driver->Tap(popup->btnGo->gameObject()));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    const std::string link = engine::UrlOpener::Opened()[0];
    EXPECT_EQ(link.rfind("mailto:" + GameConstan::MailSupport() + "?subject=Confirm%20Rewards%20-Android&body=", 0), 0u) << link;
    EXPECT_NE(link.find("%27" + code + "%27"), std::string::npos) << link;
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(Stored(FirstPurchaseController::ConfirmKey), "1");
    RunFor(1.2);
    EXPECT_EQ(popup->txtTitle->text(), engine::Localization::Translate("First Purchase Event/FPE3_Title"));
}

// Offline the mail is not opened and nothing is stored.
TEST_F(FirstPurchase, OfflineConfirmStoresNothing) {
    Currency().SetCountPurchase(1);
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    internet.Set(false);
    popup->Confirm();
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_TRUE(Stored(FirstPurchaseController::ConfirmKey).empty());
}

// The claim pays every row once (the table's hearts only fly), marks it claimed and closes; a
// second press, or a popup opened again later, pays nothing more.
TEST_F(FirstPurchase, ClaimPaysOnce) {
    Currency().SetCountPurchase(1);
    Currency().SetString(FirstPurchaseController::ConfirmKey, "1");
    FirstPurchaseController::Code();
    const int gems = GameConstan::GetGem();
    const int coins = GameConstan::GetCoin(false, 0);
    const int hearts = GameConstan::GetHeart();
    const int booster = Currency().GetBoost(BOOST_TYPE::BOOST1);
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap(popup->btnGo->gameObject()));
    popup->Claim();
    EXPECT_EQ(GameConstan::GetGem(), gems + 100);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 1000);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    EXPECT_EQ(Currency().GetBoost(BOOST_TYPE::BOOST1), booster + 2);
    EXPECT_EQ(Stored(FirstPurchaseController::ClaimKey), "1");
    RunFor(2);
    EXPECT_EQ(FirstPurchaseController::Instance.get(), nullptr);

    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    EXPECT_EQ(GameConstan::GetGem(), gems + 100);
    EXPECT_TRUE(Logged("claimed already", engine::LogLevel::Warning));
}

// A confirmation mark without a confirmed pack, or with a malformed code, unlocks nothing.
TEST_F(FirstPurchase, ClaimNeedsAPackAndASoundCode) {
    Currency().SetString(FirstPurchaseController::ConfirmKey, "1");
    const int gems = GameConstan::GetGem();
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_TRUE(Logged("no confirmed pack", engine::LogLevel::Warning));

    Currency().SetCountPurchase(1);
    Currency().SetString(FirstPurchaseController::CodeKey, "??");
    popup->Claim();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_TRUE(Stored(FirstPurchaseController::ClaimKey).empty());
}

// The rewards below the sentence are drawn as the table names them, each with its own picture and
// amount, and the headline gem above it stays clear of the sentence.
TEST_F(FirstPurchase, EachRewardShowsItsOwnPictureAndAmount) {
    Currency().SetCountPurchase(1);
    FirstPurchaseController* popup = Open();
    ASSERT_NE(popup, nullptr);
    RunFor(1);
    int shown = 0;
    for (auto& cell : popup->itemFirstPurchases) {
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        ++shown;
        ItemRewardIAP2020* reward = cell->gameObject()->GetComponentInChildren<ItemRewardIAP2020>();
        ASSERT_TRUE(reward && reward->imgIcon && reward->txtValue);
        EXPECT_EQ(reward->imgIcon->sprite(), ItemRewardIAP2020::IconSprite(cell->Type_Reward)) << cell->Quantity;
        if (reward->txtValue->gameObject()->activeInHierarchy())
            EXPECT_EQ(reward->txtValue->text(), ItemRewardIAP2020::ValueText(cell->Type_Reward, cell->Quantity));
    }
    EXPECT_EQ(shown, 3) << "every row but the headline has a slot";
    const engine::Rect gem = popup->ParentGem->rectTransform()->WorldRect();
    const engine::Rect sentence = popup->txtContent1->rectTransform()->WorldRect();
    EXPECT_TRUE(gem.y >= sentence.yMax() || gem.yMax() <= sentence.y) << "the gem stands on the sentence";
}

}  // namespace

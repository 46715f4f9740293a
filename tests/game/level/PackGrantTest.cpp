// The one grant path of every pack, the spend booking of a granted pack and the price labels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingIAP.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/Text.h"
#include "engine/scene/Prefabs.h"
#include "shop/IAPControler.h"
#include "shop/IAPInfo.h"
#include "shop/RewardIAP2020.h"
#include "support/EngineTest.h"

namespace {

using Pairs = std::vector<std::pair<REWARD_TYPE, int>>;

class PackGrant : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        data = holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
        ConnectDB::LoadDataGame();
        GameSetting::IDWorldMap = 1;
        controler = IAPControler::instance();
        controler->ClearListRewardView();
    }
    DataCurrency& currency() { return data->m_DataCurrency(); }
    DataManager* data = nullptr;
    IAPControler* controler = nullptr;
};

// Unknown and display-only ids grant and record nothing; coins go to the current world and gems
// carry the pack's name.
TEST_F(PackGrant, ListGrantsKnownIdsInOrderAndSkipsTheRest) {
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    controler->SetListReward({14, 99, 15, 2, 12, 16, 27}, {500, 7, 20, 1, 1, 1, 1}, 0, 0, "GreatDeal");
    EXPECT_EQ(controler->LstItemReward, (Pairs{{REWARD_TYPE::Coins, 500}, {REWARD_TYPE::Gems, 20}}));
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + 500);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

// A quantity list follows the fixed booster order, takes each id's first quantity once, and reads
// id 4 as the helping hand; one quantity for all keeps booster 4 itself.
TEST_F(PackGrant, BoosterPresetsFollowTheFixedOrder) {
    const int b1 = currency().Boost1(), b5 = currency().Boost5(), b4 = currency().Boost4(), b26 = currency().Boost26();
    controler->SetReward(std::vector<int>{5, 1, 5, 4}, std::vector<int>{2, 3, 9, 2}, 0, 0, "");
    EXPECT_EQ(controler->LstItemReward,
              (Pairs{{REWARD_TYPE::SupperCook, 3}, {REWARD_TYPE::HelpingHand, 2}, {REWARD_TYPE::Patiance, 2}}));
    EXPECT_EQ(currency().Boost1(), b1 + 3);
    EXPECT_EQ(currency().Boost5(), b5 + 2);
    EXPECT_EQ(currency().Boost26(), b26 + 2);
    EXPECT_EQ(currency().Boost4(), b4);
    controler->ClearListRewardView();
    controler->SetReward(std::vector<int>{4}, 2, 0, 0, "");
    EXPECT_EQ(controler->LstItemReward, (Pairs{{REWARD_TYPE::FastServe, 2}}));
    EXPECT_EQ(currency().Boost4(), b4 + 2);
}

// A quantity list shorter than its ids grants the missing ones nothing instead of reading past it.
TEST_F(PackGrant, ShortQuantityListGrantsZeroForTheRest) {
    const int b3 = currency().Boost3();
    controler->SetListReward({1, 3}, {2}, 0, 0, "");
    EXPECT_EQ(controler->LstItemReward, (Pairs{{REWARD_TYPE::SupperCook, 2}, {REWARD_TYPE::DoubleCoins, 0}}));
    EXPECT_EQ(currency().Boost3(), b3);
}

// A reveal hand-off dropped by a scene change keeps its rewards out of the next pack's reveal.
TEST_F(PackGrant, RewardsOfADroppedRevealDoNotShowInTheNextPack) {
    controler->SetListReward({14}, {300}, 0, 0, "");
    controler->SetRewardView(controler->LstItemReward);
    EXPECT_TRUE(controler->LstItemReward.empty());
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
    controler->SetListReward({15}, {20}, 0, 0, "");
    EXPECT_EQ(controler->LstItemReward, (Pairs{{REWARD_TYPE::Gems, 20}}));
}

// Spend: the no-ads flag after the total passes 5 dollars, the customer type by the total.
TEST_F(PackGrant, SpendIsBookedPerProductPrice) {
    for (int i = 0; i < 5; ++i) IAPControler::SyncPriceIAP("gem01");
    EXPECT_EQ(currency().CountPurchase(), 5);
    EXPECT_EQ(currency().NoAds(), "");
    EXPECT_EQ(currency().TypeUser(), "PUR_4.95");
    IAPControler::SyncPriceIAP("gem01");
    EXPECT_EQ(currency().NoAds(), "ok");
    IAPControler::SyncPriceIAP("nosuchpack");
    EXPECT_EQ(currency().CountPurchase(), 6) << "a product without a price books nothing";
    IAPControler::SyncPriceIAP("gem02");
    EXPECT_EQ(currency().TypeUser(), "VIPC10.93");
    EXPECT_TRUE(GameSetting::isShowIapAds);
}

// Once the social network is up, each booked pack reaches it as a purchase in the local currency
// and as a "Custom_Purchase" event worth its dollars; a pack without a price reaches it not at all.
TEST_F(PackGrant, BookedSpendIsReportedToTheSocialNetwork) {
    IAPControler::SyncPriceIAP("gem01");
    EXPECT_TRUE(engine::SocialPlatform::purchases().empty()) << "nothing is sent before the service is up";
    engine::SocialPlatform::Init(nullptr);
    Frame();
    ASSERT_TRUE(engine::SocialPlatform::IsInitialized());
    IAPControler::_currency = "EUR";
    IAPControler::SyncPriceIAP("gem02");
    IAPControler::SyncPriceIAP("nosuchpack");
    ASSERT_EQ(engine::SocialPlatform::purchases().size(), 1u);
    EXPECT_FLOAT_EQ(engine::SocialPlatform::purchases()[0].amount, 4.99f);
    EXPECT_EQ(engine::SocialPlatform::purchases()[0].currency, "EUR");
    int custom = 0;
    for (const auto& event : engine::SocialPlatform::appEvents()) {
        if (event.name != "Custom_Purchase") continue;
        ++custom;
        EXPECT_FLOAT_EQ(event.valueToSum, 4.99f);
    }
    EXPECT_EQ(custom, 1);
}

// A price-label holder shows the symbol and the price texts in product order each time it is
// shown; a label left out of the template or past the known prices is skipped.
TEST_F(PackGrant, PriceLabelHolderShowsTheLoadedPrices) {
    engine::GameObject* holder = Object("Prices", nullptr, true);
    for (const char* name : {"Symbol", "First", "Second", "Third"}) Object(name, holder, true)->AddComponent<engine::Text>();
    holder->SetActive(false);
    std::string error;
    auto* info = holder->AddComponent<IAPInfo>();
    ASSERT_TRUE(info->Configure(nlohmann::json{{"currencyTexts", {"Symbol", "Gone"}}, {"priceTexts", {"First", "Gone", "Second", "Third"}}}, error)) << error;
    GameSettingIAP::IAP_Currency = "\xe2\x82\xab";
    GameSettingIAP::localPriceArray = {"\xe2\x82\xab" "24,000", "\xe2\x82\xab" "48,000", "\xe2\x82\xab" "96,000"};
    holder->SetActive(true);
    Frame();
    auto text = [&](const char* path) { return holder->transform()->Find(path)->gameObject()->GetComponent<engine::Text>(); };
    EXPECT_EQ(IAPInfo::intance.get(), info);
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    EXPECT_EQ(text("Symbol")->text(), "\xe2\x82\xab");
    EXPECT_EQ(text("First")->text(), "\xe2\x82\xab" "24,000");
    EXPECT_EQ(text("Second")->text(), "\xe2\x82\xab" "96,000") << "the third price goes to the fourth listed label";
    EXPECT_EQ(text("Third")->text(), "") << "no fourth price is known";
    EXPECT_TRUE(text("First")->resizeTextForBestFit());
    holder->SetActive(false);
    GameSettingIAP::IAP_Currency = "$";
    GameSettingIAP::localPriceArray = {"$0.99"};
    holder->SetActive(true);
    EXPECT_EQ(text("Symbol")->text(), "$");
    EXPECT_EQ(text("First")->text(), "$0.99");
    EXPECT_FALSE(text("First")->resizeTextForBestFit()) << "dollar prices keep the label's size";
}

// The reveal shows only reward kinds it knows, and a tile's pack number must lie within its table.
TEST_F(PackGrant, OutsideCodesAndIndexesAreRefusedWithALine) {
    engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/RewardIAP2020Popup", nullptr);
    ASSERT_NE(popup, nullptr);
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_NE(reveal, nullptr);
    reveal->CreateOneItems(static_cast<REWARD_TYPE>(77), 5);
    reveal->CreateOneItems(static_cast<REWARD_TYPE>(-1), 5);
    reveal->CreateOneItems(REWARD_TYPE::Gems, 5);
    EXPECT_EQ(reveal->Clones.size(), 1u);
    EXPECT_TRUE(Logged("reward kind 77 is not a reward"));
    WriteAsset("prefabs/Test/BadGem.json",
               R"({"name":"BadGem","rect":{"anchor":"center"},"behaviours":[{"type":"ItemShopGem","idPack":9}]})");
    engine::Application::SetDataPath(assetsDir);
    EXPECT_EQ(engine::Prefabs::Instantiate("Test/BadGem", nullptr), nullptr);
    EXPECT_TRUE(Logged("gem idPack 9 is outside 1 to 8"));
}

struct PriceCase {
    const char* code;
    double amount;
    const char* text;
};
class PriceLabel : public ::testing::TestWithParam<PriceCase> {};
TEST_P(PriceLabel, ShowsTheSymbolAndTheAmount) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(IAPControler::FormatPrice(IAPControler::GetCurrencySymbol(c.code), c.amount), c.text);
}
INSTANTIATE_TEST_SUITE_P(Currencies, PriceLabel,
                         ::testing::Values(PriceCase{"USD", 0.99, "$0.99"}, PriceCase{"VND", 22000, "\xe2\x82\xab" "22,000"},
                                           PriceCase{"EUR", 1234.5, "\xe2\x82\xac" "1,234.50"},
                                           PriceCase{"USD", 5, "$05"}, PriceCase{"XAF", 3, "XAF03"},
                                           PriceCase{"JPY", 1234567, "\xc2\xa5" "1,234,567"}));

// Prices come in the currency of the language in use.
TEST_F(PackGrant, PriceTextsFollowTheLanguage) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Vietnamese"));
    IAPControler::LoadPrices();
    EXPECT_TRUE(GameSettingIAP::isLoadIAPDone);
    EXPECT_EQ(GameSetting::getIAPPriceText("gem01"), "\xe2\x82\xab" "24,000");
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
    IAPControler::LoadPrices();
    EXPECT_EQ(GameSetting::getIAPPriceText("gem01"), "$0.99");
    EXPECT_EQ(GameSetting::getIAPPriceText("combo06"), "$99.99");
    EXPECT_EQ(GameSettingIAP::IAP_Currency, "$");
}

}  // namespace

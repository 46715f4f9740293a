// The coin exchange of world 2: world-1 coins buy the offers within their limits; what an
// exchange shows is what it pays.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "core/constants/PlayerPrefKey.h"
#include "data/store/DataUtils.h"
#include "data/stores/CurrencyKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ExchanceCoinShop.h"
#include "support/EngineTest.h"

namespace {

class CoinExchange : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        data = holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
        ConnectDB::LoadDataGame();
        GameSetting::IDWorldMap = 2;
        data->AddWorldmapCoins(1, 1000 - GameConstan::GetCoin(true, 1));
        GameSetting::itemExchanceCoinDatas = {{1, 0, 0, 5, 100}, {2, 5, 0, 5, 100}, {3, 14, 0, 5, 10}, {4, 15, 0, 5, 10}};
        canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/ExchangeCoinShop", canvas->transform());
        ASSERT_NE(popup, nullptr);
        shop = popup->GetComponent<ExchanceCoinShop>();
        ASSERT_EQ(shop->itemExchanceCoins.size(), 4u);
        RunFor(1);
    }
    ItemExchanceCoin* Offer(int i) { return shop->itemExchanceCoins[i].get(); }
    bool Tap(ItemExchanceCoin* offer, const char* path) { return driver->Tap(offer->transform()->Find(path)->gameObject()); }
    int WorldOneCoins() { return GameConstan::GetCoin(true, 1); }
    // Presses the button, keeps the finger there `seconds`, and lets go.
    void Hold(ItemExchanceCoin* offer, const char* path, double seconds) {
        engine::Vec2 at;
        ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(offer->transform()->Find(path)->gameObject(), at));
        driver->PointerDown(at.x, at.y);
        RunFor(seconds);
        driver->PointerUp(at.x, at.y);
        Frame();
    }
    void Reopen() {
        shop->Hide();
        RunFor(1);
        engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/ExchangeCoinShop", canvas->transform());
        ASSERT_NE(popup, nullptr);
        shop = popup->GetComponent<ExchanceCoinShop>();
        RunFor(1);
    }
    std::string Sprite(engine::Transform* root, const char* path) {
        return root->Find(path)->gameObject()->GetComponent<engine::Image>()->sprite();
    }

    DataManager* data = nullptr;
    engine::GameObject* canvas = nullptr;
    ExchanceCoinShop* shop = nullptr;
};

// Three heart units shown are three half hours of unlimited hearts, for three unit prices.
TEST_F(CoinExchange, HeartsPaidAreTheAmountShown) {
    ItemExchanceCoin* hearts = Offer(0);
    ASSERT_TRUE(Tap(hearts, "Amount/BtnCong"));
    ASSERT_TRUE(Tap(hearts, "Amount/BtnCong"));
    EXPECT_EQ(hearts->txtAmount->text(), "3");
    EXPECT_EQ(hearts->txtPrice->text(), "300");
    ASSERT_TRUE(Tap(hearts, "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 700);
    EXPECT_EQ(DataUtils::GetInt(GameSupport::PlayerPrefKey::TIME_INFINITY_HEART, 0), 90);
    EXPECT_EQ(hearts->GetValueChanged(), 3);
    EXPECT_EQ(hearts->txtAmount->text(), "1");
}

// Up to the limit, then the offer spends nothing more; the count is kept per world.
TEST_F(CoinExchange, BoosterOfferStopsAtItsLimit) {
    ItemExchanceCoin* boost = Offer(1);
    const int owned = data->m_DataCurrency().Boost5();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tap(boost, "Amount/BtnCong"));
    EXPECT_EQ(boost->ValueAmount, 5);
    ASSERT_TRUE(Tap(boost, "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 500);
    EXPECT_EQ(data->m_DataCurrency().Boost5(), owned + 5);
    EXPECT_NE(boost->txtLimit->text().find("5/5"), std::string::npos);
    ASSERT_TRUE(Tap(boost, "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 500);
    EXPECT_EQ(data->m_DataCurrency().Boost5(), owned + 5);
    DataKey::CurrencyKey::change_key = "2_Patiance";
    EXPECT_EQ(data->m_DataCurrency().ExChanged(), 5);
}

// Current-world coins one per unit; a kind the exchange does not sell takes and gives nothing.
TEST_F(CoinExchange, CoinsOneForOneAndUnknownKindsNothing) {
    const int worldTwo = GameConstan::GetCoin(true, 2), gems = GameConstan::GetGem();
    ItemExchanceCoin* coins = Offer(2);
    ASSERT_TRUE(Tap(coins, "Amount/BtnCong"));
    ASSERT_TRUE(Tap(coins, "Amount/BtnCong"));
    ASSERT_TRUE(Tap(coins, "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 970);
    EXPECT_EQ(GameConstan::GetCoin(true, 2), worldTwo + 3);
    ASSERT_TRUE(Tap(Offer(3), "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 970);
    EXPECT_EQ(GameConstan::GetGem(), gems);
}

// Too few coins: nothing is taken, and the amount does not rise past what the coins pay.
TEST_F(CoinExchange, TooFewCoinsTakeNothing) {
    data->AddWorldmapCoins(1, -850);
    ItemExchanceCoin* hearts = Offer(0);
    ASSERT_TRUE(Tap(hearts, "Amount/BtnCong"));
    EXPECT_EQ(hearts->ValueAmount, 1) << "150 coins do not pay two units of 100";
    data->AddWorldmapCoins(1, -100);
    ASSERT_TRUE(Tap(hearts, "BtnBuy"));
    EXPECT_EQ(WorldOneCoins(), 50);
    EXPECT_EQ(hearts->GetValueChanged(), 0);
}

// A held plus climbs every frame after half a second until the limit, a held minus back to one;
// a short press moves by one.
TEST_F(CoinExchange, HoldingPlusOrMinusRepeats) {
    ItemExchanceCoin* hearts = Offer(0);
    Hold(hearts, "Amount/BtnCong", 0.3);
    EXPECT_EQ(hearts->ValueAmount, 2) << "a short press is one tap";
    Hold(hearts, "Amount/BtnCong", 1.0);
    EXPECT_EQ(hearts->ValueAmount, 5);
    EXPECT_EQ(hearts->txtPrice->text(), "500");
    Hold(hearts, "Amount/BtnTru", 1.0);
    EXPECT_EQ(hearts->ValueAmount, 1);
    EXPECT_EQ(hearts->txtPrice->text(), "100");
    EXPECT_FALSE(hearts->HoldCong || hearts->HoldTru) << "letting go ends the repeat";
    RunFor(1.0);
    EXPECT_EQ(hearts->ValueAmount, 1);
}

// A held plus stops where the coins run out, and takes nothing.
TEST_F(CoinExchange, HoldingPlusStopsAtTheCoins) {
    data->AddWorldmapCoins(1, -700);
    ItemExchanceCoin* hearts = Offer(0);
    Hold(hearts, "Amount/BtnCong", 1.0);
    EXPECT_EQ(hearts->ValueAmount, 3) << "300 coins pay three units of 100";
    EXPECT_EQ(hearts->txtPrice->text(), "300");
    EXPECT_EQ(WorldOneCoins(), 300);
}

// The plus, minus and exchange buttons show whether they can still be used.
TEST_F(CoinExchange, ButtonsShowTheirState) {
    ItemExchanceCoin* boost = Offer(1);
    engine::Transform* root = boost->transform();
    EXPECT_EQ(Sprite(root, "Amount/BtnTru"), "ExchangeCoin/btn_minus_off");
    EXPECT_EQ(Sprite(root, "BtnBuy"), "ExchangeCoin/btn_exchange");
    ASSERT_TRUE(Tap(boost, "Amount/BtnCong"));
    EXPECT_EQ(Sprite(root, "Amount/BtnTru"), "ExchangeCoin/btn_minus");
    EXPECT_EQ(Sprite(root, "Amount/BtnCong"), "ExchangeCoin/btn_plus");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(boost, "Amount/BtnCong"));
    EXPECT_EQ(Sprite(root, "Amount/BtnCong"), "ExchangeCoin/btn_plus_off") << "five is all the limit allows";
    ASSERT_TRUE(Tap(boost, "Amount/BtnTru"));
    EXPECT_EQ(Sprite(root, "Amount/BtnCong"), "ExchangeCoin/btn_plus");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(boost, "Amount/BtnTru"));
    EXPECT_EQ(Sprite(root, "Amount/BtnTru"), "ExchangeCoin/btn_minus_off");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tap(boost, "Amount/BtnCong"));
    ASSERT_TRUE(Tap(boost, "BtnBuy"));
    EXPECT_EQ(Sprite(root, "BtnBuy"), "ExchangeCoin/btn_spent");
    EXPECT_EQ(Sprite(root, "Amount/BtnCong"), "ExchangeCoin/btn_plus_off");
    EXPECT_EQ(Sprite(root, "Amount/BtnTru"), "ExchangeCoin/btn_minus_off");
}

// Prices and the balance show the previous world's coin; a coin offer shows the current world's.
TEST_F(CoinExchange, CoinIconsFollowTheWorld) {
    EXPECT_EQ(Sprite(shop->transform(), "Main/CurrentCoin"), "AslatFolder/ButtonMap/Ui_topbarmap_coin");
    EXPECT_EQ(Sprite(Offer(0)->transform(), "BtnBuy/Coin"), "AslatFolder/ButtonMap/Ui_topbarmap_coin");
    EXPECT_EQ(Sprite(Offer(2)->transform(), "Icon"), "AslatFolder/ButtonMap/Ui_topbarmap_coin2");
    GameSetting::IDWorldMap = 3;
    Reopen();
    EXPECT_EQ(Sprite(shop->transform(), "Main/CurrentCoin"), "AslatFolder/ButtonMap/Ui_topbarmap_coin2");
    EXPECT_EQ(Sprite(Offer(0)->transform(), "BtnBuy/Coin"), "AslatFolder/ButtonMap/Ui_topbarmap_coin2");
    EXPECT_EQ(Sprite(Offer(2)->transform(), "Icon"), "AslatFolder/ButtonMap/Ui_topbarmap_coin3");
}

// A tablet shows the shop smaller, with the balance and the header moved; a phone keeps the
// template's layout.
TEST_F(CoinExchange, TabletLayout) {
    engine::SystemInfo::SetScreen(2340, 1080, 400);
    Reopen();
    engine::Transform* main = shop->transform()->Find("Main");
    EXPECT_FLOAT_EQ(main->localScale().x, 1.f);
    const engine::Vec3 phoneCoin = main->Find("CurrentCoin")->localPosition();
    EXPECT_NE(phoneCoin.x, 374.f);
    engine::SystemInfo::SetScreen(2048, 1536, 264);
    Reopen();
    main = shop->transform()->Find("Main");
    EXPECT_FLOAT_EQ(main->localScale().x, 0.9f);
    const engine::Vec3 coin = main->Find("CurrentCoin")->localPosition();
    EXPECT_FLOAT_EQ(coin.x, 374.f);
    EXPECT_FLOAT_EQ(coin.y, 258.4f);
    EXPECT_FLOAT_EQ(main->Find("Header")->localPosition().y, 257.f);
}

}  // namespace

// The shop as a player meets it on the map: its real tiles with their prices, a pack bought
// through the store granted once with its reveal, and nothing without the store's confirmation,
// a restart between the two included.
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "core/state/GameSettingIAP.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/TopBarMap.h"
#include "shop/FirstPurchaseController.h"
#include "shop/IAPControler.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/ItemShopBoost.h"
#include "shop/ItemShopBundle.h"
#include "shop/ItemShopGem.h"
#include "shop/LoadingIAP.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

using engine::PurchaseAnswer;
using engine::PurchaseService;
using TAB = GameSupport::TAB_IAP;

class ShopOnTheMap : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        IAPControler::LoadPrices();
        IAPControler::DeliverPendingPurchases();
        MarkMapTutorialsDone();
        OpenMap(1);
    }

    // The top bar's gem button, as the player taps it.
    ShopController* TapGemButton() {
        TopBarMap* bar = TopBarMap::Instance();
        engine::Transform* add = bar ? bar->transform()->Find("Gems/BtnAdd") : nullptr;
        if (!add || !driver->Tap(add->gameObject())) return nullptr;
        // The player taps once the shop has come in.
        RunFor(1.0);
        return ShopController::Instance();
    }

    engine::GameObject* Tile(ShopController* shop, const std::string& path) {
        engine::Transform* t = shop->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    std::string PriceOf(engine::GameObject* tile) {
        engine::Transform* t = tile->transform()->Find("BtnBuy/TxtPrice");
        return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "(none)";
    }

    // Taps the tile's buy control; true once a reveal is open.
    bool BuyAndReveal(engine::GameObject* tile) {
        if (!driver->Tap(tile->transform()->Find("BtnBuy")->gameObject())) return false;
        return RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2);
    }

    DataCurrency& currency() { return data->m_DataCurrency(); }
};

// The gem page shows each tile's pack in dollars; buying pack 3 grants its gems and hearts once,
// reveals exactly those rewards and books the spend.
TEST_F(ShopOnTheMap, GemPackBoughtThroughTheStoreIsGrantedOnceWithItsReveal) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab, TAB::GEM);
    EXPECT_TRUE(shop->tabGem->activeInHierarchy());
    engine::GameObject* gem3 = Tile(shop, "BG/TabGem/Content/Gem3");
    ASSERT_NE(gem3, nullptr);
    EXPECT_EQ(PriceOf(gem3), "$9.99");
    EXPECT_EQ(PriceOf(Tile(shop, "BG/TabGem/Content/Gem1")), "$0.99");
    // What pack 3 saves, worked out from the prices and gems the tiles show against the cheapest pack.
    const int base = ItemShopGem::BasePack();
    ASSERT_GT(base, 0);
    const int saves = ItemShopGem::SavePercent(ItemShopGem::PackPrice(3), ItemShopGem::PackGems(3), ItemShopGem::PackPrice(base),
                                               ItemShopGem::PackGems(base));
    engine::GameObject* more = gem3->transform()->Find("TxtMore")->gameObject();
    EXPECT_EQ(more->activeInHierarchy(), saves > 0) << "a tile that saves nothing says nothing";
    if (saves > 0) EXPECT_EQ(more->GetComponent<engine::Text>()->text(), "Save " + std::to_string(saves) + "%");

    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(BuyAndReveal(gem3));
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::GemsPack3Sales);
    RunFor(1.5);
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_NE(reveal, nullptr);
    ASSERT_FALSE(reveal->Clones.empty());
    EXPECT_EQ(reveal->Clones[0]->Type_, REWARD_TYPE::Gems);
    EXPECT_EQ(reveal->Clones[0]->value, GameSetting::GemsPack3Sales);
    EXPECT_EQ(reveal->Clones.size(), GameSetting::infinityHeartGemPack3 > 0 ? 2u : 1u);
    // A second tap while the reveal is open buys nothing.
    ASSERT_TRUE(driver->Tap(gem3->transform()->Find("BtnBuy")->gameObject()));
    RunFor(0.5);
    EXPECT_EQ(PurchaseService::Purchases().size(), 1u);
    ASSERT_TRUE(ContinuePastTheReveal());
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::GemsPack3Sales);
    EXPECT_EQ(currency().CountPurchase(), 1);
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 9.99f);
    EXPECT_NE(ShopController::Instance(), nullptr) << "the shop stays open behind the reveal";
}

// A purchase that went through, a pack from the store or a booster bought in a level, writes no error
// line: the log's errors are kept for what went wrong.
TEST_F(ShopOnTheMap, PurchasesThatWentThroughLogNoError) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    engine::Log::ClearCaptured();
    ASSERT_TRUE(BuyAndReveal(Tile(shop, "BG/TabGem/Content/Gem1")));
    RunFor(1.5);
    ASSERT_TRUE(ContinuePastTheReveal());
    ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    ItemShopBoost* tile = shop->itemShopBoost[6].get();
    ASSERT_EQ(tile->id, 7);
    currency().SetGems(ItemShopBoost::PriceOf(7));
    GameSetting::Num_LevelsTmp = 3;
    ASSERT_TRUE(driver->Tap(tile->btnBuy.get()));
    GameSetting::Num_LevelsTmp = 0;
    EXPECT_EQ(GameConstan::GetGem(), 0);
    for (const engine::LogLine& line : engine::Log::Captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The gem page in the default and the small window: every tile, its saving line, ribbon and price
// on the screen and in the shop, none over another; only a pack that gives more than its plain
// amount says what it saves, and the boosters tab counts the free gifts waiting there.
class ShopInAWindow : public ShopOnTheMap, public ::testing::WithParamInterface<testsupport::WindowSize> {};
TEST_P(ShopInAWindow, GemPageFitsAndSavesOnlyWhereItSaves) {
    testsupport::SetWindow(GetParam());
    GameData::OnSetLevelUnlock(1, 30);
    data->SetTutorial("TUTORIAL_DAILY_GIFT", 1);
    engine::Prefs::SetString("WATCH_DAILY_GIFT", "1");
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    RunFor(0.5);
    // What a pack saves is worked out from the prices and gems the tiles show, against the cheapest.
    const int base = ItemShopGem::BasePack();
    ASSERT_GT(base, 0);
    for (int n = 1; n <= 8; ++n) {
        const int saves = ItemShopGem::SavePercent(ItemShopGem::PackPrice(n), ItemShopGem::PackGems(n),
                                                   ItemShopGem::PackPrice(base), ItemShopGem::PackGems(base));
        if (n == base) EXPECT_EQ(saves, 0) << "the cheapest pack is the plain price";
        engine::GameObject* more = Tile(shop, "BG/TabGem/Content/Gem" + std::to_string(n))->transform()->Find("TxtMore")->gameObject();
        EXPECT_EQ(more->activeInHierarchy(), saves > 0) << "pack " << n;
        if (saves > 0) EXPECT_EQ(more->GetComponent<engine::Text>()->text(), "Save " + std::to_string(saves) + "%");
    }
    const std::vector<std::string> faults =
        testsupport::ScreenFaults(shop->gameObject(), testsupport::CanvasOf(shop->gameObject()), Tile(shop, "BG"), {"BtnClose", "Count"});
    EXPECT_TRUE(faults.empty()) << testsupport::Listed(faults);
    engine::GameObject* notice = Tile(shop, "BG/Menu/BtnBoost/Notice");
    ASSERT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->transform()->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "1")
        << "the weekly gift waits, the daily one is taken";
}
INSTANTIATE_TEST_SUITE_P(Windows, ShopInAWindow, ::testing::ValuesIn(testsupport::CheckedWindows),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// A bundle grants its coins, gems and boosters; the cells follow the grant order.
TEST_F(ShopOnTheMap, BundleGrantsCoinsGemsAndBoostersOnce) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(driver->Tap(shop->btnBundles.get()));
    engine::GameObject* bundle = Tile(shop, "BG/TabBundles/Content/Bundle2");
    ASSERT_TRUE(bundle && bundle->activeInHierarchy());
    EXPECT_EQ(PriceOf(bundle), "$5.99");
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem();
    ASSERT_FALSE(GameSetting::lstBoostCombo2.empty());
    const int firstBoost = GameSetting::lstBoostCombo2[0];
    const auto kind = firstBoost == 4 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(firstBoost - 1);
    const int boosters = currency().GetBoost(kind);
    ASSERT_TRUE(BuyAndReveal(bundle));
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + GameSetting::CoinsCombo2Sales);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::GemsCombo2Sales);
    EXPECT_EQ(currency().GetBoost(kind), boosters + GameSetting::QuatityBoostCombo2[0]);
    RunFor(1.5);
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_GE(reveal->Clones.size(), 3u);
    EXPECT_EQ(reveal->Clones[0]->Type_, REWARD_TYPE::Coins);
    EXPECT_EQ(reveal->Clones[1]->Type_, REWARD_TYPE::Gems);
    ASSERT_TRUE(ContinuePastTheReveal());
}

// Refused by the store: nothing granted, no reveal, no spend.
TEST_F(ShopOnTheMap, RefusedPurchaseGrantsNothing) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Refuse);
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(Tile(shop, "BG/TabGem/Content/Gem1")->transform()->Find("BtnBuy")->gameObject()));
    RunFor(1);
    EXPECT_EQ(RewardIAP2020::Instance(), nullptr);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(currency().CountPurchase(), 0);
}

// The booster page holds every booster's tile, the tenth being booster 10's; a purchase takes the
// tile's price in gems, and a shortfall opens the small gem shop with the exact gap.
TEST_F(ShopOnTheMap, BoosterTileTakesItsPriceOrOffersTheGap) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    ASSERT_EQ(shop->itemShopBoost.size(), 12u);
    EXPECT_EQ(shop->itemShopBoost[9]->id, 10);
    ItemShopBoost* tile = shop->itemShopBoost[0].get();
    ASSERT_EQ(tile->id, 1);
    ASSERT_TRUE(tile->btnBuy->activeInHierarchy());
    const int price = ItemShopBoost::PriceOf(1);
    EXPECT_EQ(price, GameSetting::PriceBoost_1 * GameSetting::QuantityBoost_1 - GameSetting::BonusX3Boost_1);
    currency().SetGems(price);
    const int owned = currency().Boost1();
    ASSERT_TRUE(driver->Tap(tile->btnBuy.get()));
    EXPECT_EQ(GameConstan::GetGem(), 0);
    EXPECT_EQ(currency().Boost1(), owned + GameSetting::QuantityBoost_1);
    currency().SetGems(price - 1);
    ASSERT_TRUE(driver->Tap(tile->btnBuy.get()));
    Frame();
    ShopAI* offer = ShopAI::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ValueGemConvert, 1);
    EXPECT_EQ(offer->itemShopGem1->idPack, 1);
    EXPECT_EQ(offer->itemShopGem2->idPack, 2);
    EXPECT_EQ(currency().Boost1(), owned + GameSetting::QuantityBoost_1);
    EXPECT_EQ(GameConstan::GetGem(), price - 1);
}

// Every booster tile sells its pack for at least one gem and for no more than its boosters bought one
// by one, shows that price, takes it, and cannot be bought again for nothing: a pack of one (more
// time, more customers, second chance) costs its full price.
TEST_F(ShopOnTheMap, EveryBoosterTileCostsGemsAndTakesThem) {
    for (int id : {1, 2, 3, 4, 5, 6, 10, 11, 12, 26}) GameSettingTutorial::SetTutorial("TUTORIAL_BOOST_" + std::to_string(id), 1);
    GameSettingTutorial::SetTutorial("FREEBOOST_X2_COINS", 1);
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    for (auto& handle : shop->itemShopBoost) {
        ItemShopBoost* tile = handle.get();
        ASSERT_NE(tile, nullptr);
        SCOPED_TRACE("booster " + std::to_string(tile->id));
        const int price = ItemShopBoost::PriceOf(tile->id);
        const int quantity = ItemShopBoost::GetQuantityBoost(tile->id);
        EXPECT_GE(price, 1);
        EXPECT_LE(price, ItemShopBoost::UnitPrice(tile->id) * quantity);
        if (quantity == 1) {
            EXPECT_EQ(price, ItemShopBoost::UnitPrice(tile->id));
        }
        ASSERT_TRUE(tile->btnBuy->activeInHierarchy());
        EXPECT_EQ(tile->txtPrice->text(), std::to_string(price));
        currency().SetGems(price);
        const BOOST_TYPE kind = tile->id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(tile->id - 1);
        const int owned = currency().GetBoost(kind);
        ASSERT_TRUE(driver->Tap(tile->btnBuy.get()));
        EXPECT_EQ(GameConstan::GetGem(), 0);
        EXPECT_EQ(currency().GetBoost(kind), owned + quantity);
        ASSERT_TRUE(driver->Tap(tile->btnBuy.get()));
        EXPECT_EQ(currency().GetBoost(kind), owned + quantity) << "no gems left, no boosters";
        Frame();
        if (ShopAI* offer = ShopAI::Instance()) engine::Destroy(offer->gameObject());
        Frame();
    }
}

// From the gem page every other page is still reached by its tab, and the gem page's tiles do not
// cover the tabs.
TEST_F(ShopOnTheMap, GemPageLeavesTheOtherTabsReachable) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tab, TAB::GEM);
    ASSERT_TRUE(driver->Tap(shop->btnBundles.get()));
    EXPECT_EQ(shop->tab, TAB::BUNDLES) << "the bundles are one tap away from the gem page";
    ASSERT_TRUE(driver->Tap(shop->btnGem.get()));
    ASSERT_EQ(shop->tab, TAB::GEM);
    ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    EXPECT_EQ(shop->tab, TAB::BOOST);
    EXPECT_FALSE(shop->tabGem->activeSelf());
    EXPECT_TRUE(shop->tabBoost->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(shop->btnBundles.get()));
    EXPECT_EQ(shop->tab, TAB::BUNDLES);
    EXPECT_TRUE(shop->tabBundles->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(shop->btnGem.get()));
    EXPECT_EQ(shop->tab, TAB::GEM);
}

// A tablet shows the pages smaller and the tab bar lower, and its tabs still answer; a phone keeps
// the template's layout.
TEST_F(ShopOnTheMap, TabletShowsThePagesSmallerAndTheTabsLower) {
    for (const bool tablet : {false, true}) {
        GameSetting::isSceneIPAD = tablet;
        ShopController* shop = TapGemButton();
        ASSERT_NE(shop, nullptr);
        const float scale = tablet ? 0.8f : 1.f;
        EXPECT_FLOAT_EQ(shop->contentGem->transform()->localScale().x, scale) << tablet;
        EXPECT_FLOAT_EQ(shop->tabBundles->transform()->localScale().x, scale) << tablet;
        EXPECT_FLOAT_EQ(shop->contentBoost->transform()->localScale().x, scale) << tablet;
        const float menuY = shop->objMenu->transform()->localPosition().y;
        if (tablet) EXPECT_FLOAT_EQ(menuY, 250.f);
        else EXPECT_NE(menuY, 250.f);
        ASSERT_TRUE(driver->Tap(shop->btnBoost.get())) << tablet;
        EXPECT_EQ(shop->tab, TAB::BOOST);
        engine::Handle<engine::GameObject> popup(shop->gameObject());
        ASSERT_TRUE(RunUntil([shop] { return shop->closeShown(); }, 5));
        ASSERT_TRUE(driver->Tap(shop->btnClose.get()));
        ASSERT_TRUE(Gone(popup));
    }
    GameSetting::isSceneIPAD = false;
}

// The close button shows once the small top bar is in; the shop then closes and is gone.
TEST_F(ShopOnTheMap, ClosesFromItsButtonOnceShown) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    engine::Handle<engine::GameObject> popup(shop->gameObject());
    ASSERT_TRUE(RunUntil([shop] { return shop->closeShown(); }, 5));
    ASSERT_TRUE(driver->Tap(shop->btnClose.get()));
    ASSERT_TRUE(Gone(popup));
    EXPECT_EQ(ShopController::Instance(), nullptr);
}

// The first-purchase offer steps aside for the shop its Go opens, and is back once the shop closes.
TEST_F(ShopOnTheMap, ClosingTheShopBringsBackTheFirstPurchaseOfferThatOpenedIt) {
    FirstPurchaseController::userInteract = false;
    UIController::Instance()->InitFirstPurchaseEvent();
    RunFor(1.0);
    FirstPurchaseController* offer = FirstPurchaseController::Instance.get();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(driver->Tap(offer->btnGo->gameObject()));
    ASSERT_TRUE(RunUntil([] { return ShopController::Instance() && ShopController::Instance()->closeShown(); }, 5));
    RunFor(1.0);
    ASSERT_FALSE(offer->gameObject()->activeSelf()) << "the offer stepped aside";
    ShopController* shop = ShopController::Instance();
    engine::Handle<engine::GameObject> popup(shop->gameObject());
    ASSERT_TRUE(driver->Tap(shop->btnClose.get()));
    ASSERT_TRUE(Gone(popup));
    ASSERT_EQ(FirstPurchaseController::Instance.get(), offer);
    EXPECT_TRUE(offer->gameObject()->activeInHierarchy());
    EXPECT_TRUE(offer->Main->activeSelf());
    EXPECT_FALSE(FirstPurchaseController::userInteract);
}

// The campaign bot meets the shop and closes it by its button.
TEST_F(ShopOnTheMap, TheBotClosesTheShop) {
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    engine::Handle<engine::GameObject> popup(shop->gameObject());
    ASSERT_TRUE(RunUntil([&] {
        if (popup) AutoPlayerMap::Step(*driver);
        return !popup;
    }, 10));
}

// While the store has not answered a purchase the shop shows its busy bar; the answer takes it
// away, and a store that never answers loses it after seven seconds.
TEST_F(ShopOnTheMap, BusyBarShowsWhileTheStoreHasNotAnswered) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->loadingIAP);
    engine::GameObject* bar = shop->loadingIAP->gameObject();
    EXPECT_FALSE(bar->activeInHierarchy());
    engine::GameObject* buy1 = Tile(shop, "BG/TabGem/Content/Gem1")->transform()->Find("BtnBuy")->gameObject();
    ASSERT_TRUE(driver->Tap(buy1));
    RunFor(0.5);
    EXPECT_TRUE(bar->activeInHierarchy());
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    PurchaseService::Answer(PurchaseService::Purchases()[0].purchaseId, PurchaseAnswer::Refuse);
    RunFor(0.1);
    EXPECT_FALSE(bar->activeInHierarchy()) << "a refusal is an answer";

    engine::GameObject* buy2 = Tile(shop, "BG/TabGem/Content/Gem2")->transform()->Find("BtnBuy")->gameObject();
    ASSERT_TRUE(driver->Tap(buy2));
    RunFor(6.5);
    EXPECT_TRUE(bar->activeInHierarchy());
    RunFor(1.0);
    EXPECT_FALSE(bar->activeInHierarchy()) << "the bar gives up after seven seconds";
    PurchaseService::Answer(PurchaseService::Purchases().back().purchaseId, PurchaseAnswer::Confirm);
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2)) << "a late confirmation still grants";
    EXPECT_FALSE(bar->activeInHierarchy());
}

// A purchase the store had not answered when the program ended is delivered at the next start,
// once, whatever pack kind it is.
class PackAcrossARestart : public ShopOnTheMap, public ::testing::WithParamInterface<const char*> {};
TEST_P(PackAcrossARestart, IsGrantedOnceAtTheNextStart) {
    const std::string product = GetParam();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    ShopController* shop = TapGemButton();
    ASSERT_NE(shop, nullptr);
    const bool bundle = product.rfind("combo", 0) == 0;
    if (bundle) {
        ASSERT_TRUE(driver->Tap(shop->btnBundles.get()));
    }
    const std::string tile = bundle ? "BG/TabBundles/Content/Bundle" + product.substr(6)
                                    : "BG/TabGem/Content/Gem" + product.substr(4);
    ASSERT_TRUE(driver->Tap(Tile(shop, tile)->transform()->Find("BtnBuy")->gameObject()));
    RunFor(0.5);
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    ASSERT_EQ(PurchaseService::Purchases()[0].productId, product);
    const int gems = GameConstan::GetGem();
    EXPECT_EQ(RewardIAP2020::Instance(), nullptr) << "nothing before the store answers";

    // The program ends; the next run starts on the same data folder and the store confirms.
    engine::Engine::Shutdown();
    engine::Prefs::Close();
    engine::Engine::Init();
    engine::GameObject* holder = engine::GameObject::Create("DataManager");
    data = holder->AddComponent<DataManager>();
    engine::MarkPersistent(holder);
    ConnectDB::LoadDataGame();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Confirm);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    IAPControler::DeliverPendingPurchases();
    Frame();
    const int packGems = bundle ? (product == "combo03" ? GameSetting::GemsCombo3Sales : GameSetting::GemsCombo1Sales)
                                : (product == "gem02" ? GameSetting::GemsPack2Sales : GameSetting::GemsPack8Sales);
    EXPECT_EQ(GameConstan::GetGem(), gems + packGems);
    EXPECT_EQ(currency().CountPurchase(), 1);

    engine::Engine::Shutdown();
    engine::Prefs::Close();
    engine::Engine::Init();
    holder = engine::GameObject::Create("DataManager");
    data = holder->AddComponent<DataManager>();
    engine::MarkPersistent(holder);
    ConnectDB::LoadDataGame();
    IAPControler::DeliverPendingPurchases();
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems + packGems) << "granted once only";
}
INSTANTIATE_TEST_SUITE_P(Packs, PackAcrossARestart, ::testing::Values("gem02", "gem08", "combo01", "combo03"));

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "level/play/ManageDonut.h"
#include "map/MiniTopbar.h"
#include "shop/ShopAI.h"
#include "support/BundleFixture.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"
#include "support/WidgetLayout.h"
#include "tutorial/MoreTutorialBase.h"
#include "upgrades/BtnUpgradeManage.h"
#include "upgrades/ConvertCoinToGem.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/EffectUpgrade.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/ItemUpgradeBase.h"
#include "upgrades/ItemUpgradeHandlde.h"
#include "upgrades/ManageItemUpgrade.h"
#include "upgrades/UpgradeController.h"
#include "upgrades/UpgradeItemManager.h"

namespace {

// The world-1 map with the upgrade screen of one restaurant open, reached as a player reaches it.
class UpgradeScreen : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testsupport::PassTutorials();  // the map's explainers would cover the screen
    }

    void Open(int restaurant = 1) {
        // A player a few levels into the world.
        if (data->GetDataWorld(1).UnlockState() < 5) data->GetDataWorld(1).SetUnlockState(5);
        OpenMap(1);
        GameSetting::IDRestaurant = restaurant;
        UIController::Instance()->InitPopupUpgrade();
        ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() && BoardReady(); }, 5));
        RunFor(2);  // the cards unbox and hop in
    }
    // The restaurants with a card class of their own have a board of those cards, the others one of cells.
    static bool BoardReady() {
        if (UpgradeItemManager* board = UpgradeItemManager::Instance())
            return !board->LstItemUpgrade.empty() && !board->LstItemUpgrade.front()->itemUpgrade.empty();
        ManageItemUpgrade* cards = ManageItemUpgrade::Instance();
        return cards && !cards->Cards().empty();
    }

    void Wallet(int coins, int gems) {
        data->SetWorldmapCoins(1, coins);
        data->GetDataCurrency().SetGems(gems);
    }
    int Coins() { return GameConstan::GetCoin(false, 0); }
    int Gems() { return GameConstan::GetGem(); }
    int Level(int item) { return data->GetItemUpgradeData(GameSetting::IDRestaurant, item); }
    void SetLevel(int item, int level) { DataItemUpgrade::OnUpgradeLevel(item, level); }

    ItemUpgradeHandlde* Cell(int item) { return UpgradeItemManager::Instance()->LstItemUpgrade.at(item - 1).get(); }
    // The item's card or cell, whichever the open board has.
    engine::Component* Item(int item) {
        if (UpgradeItemManager::Instance()) return Cell(item);
        return ManageItemUpgrade::Instance() ? ManageItemUpgrade::Instance()->Card(item) : nullptr;
    }
    // Shows the item again at its stored level.
    void Refresh(int item) {
        if (UpgradeItemManager::Instance()) Cell(item)->OnSetItemData(item, false);
        else if (ItemUpgradeBase* card = ManageItemUpgrade::Instance()->Card(item)) card->OnSetItemData(item, false);
    }
    engine::GameObject* Child(engine::Component* c, const char* path) {
        engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Taps the item on the board: the info panel opens for it.
    void TapCell(int item) {
        ASSERT_TRUE(driver->Tap(Child(Item(item), "BtnUpgrade")));
        Frame();
        ASSERT_NE(InfoUpgrade::Instance(), nullptr);
    }
    engine::GameObject* BuyButton() { return Child(InfoUpgrade::Instance(), "Main/Unlock/BtnUpgrade"); }
    bool TapBuy() {
        engine::GameObject* buy = InfoUpgrade::Instance() ? BuyButton() : nullptr;
        return buy && buy->activeInHierarchy() && driver->Tap(buy);
    }
    const ItemUpgrade& Row(int item, int index) {
        rows_ = DataItemUpgrade::Rows(item);
        return rows_.at(static_cast<size_t>(index));
    }

private:
    std::vector<ItemUpgrade> rows_;
};

// A later restaurant's board asks each card its own price: stations dearer than ingredients, a
// level that opens later dearer than one that opens sooner, not one figure on every card.
TEST_F(UpgradeScreen, LaterBoardsAskEachCardItsOwnPrice) {
    for (int restaurant = 2; restaurant <= 11; ++restaurant) {
        const auto table = ConnectDB::GetUpgradeRes(restaurant);
        ASSERT_TRUE(table && !table->empty()) << "restaurant " << restaurant;
        std::set<int> prices;
        for (const auto& [id, rows] : *table)
            if (rows.size() > 1) prices.insert(rows[1].PriceCoin);
        EXPECT_GT(prices.size(), 2u) << "restaurant " << restaurant << "'s second levels";
    }
}

struct PurchaseCase {
    const char* name;
    int item, level, coins, gems;
    int taps;
    int expectLevel, expectCoins, expectGems;
    bool conversionOffered, gemOfferOpened;
};

class UpgradePurchase : public UpgradeScreen, public ::testing::WithParamInterface<PurchaseCase> {};

// Restaurant 1's prices: level 2 costs 150 coins, level 3 costs 400 coins and 3 gems.
TEST_P(UpgradePurchase, PaysOnceWithTheLevelOrNotAtAll) {
    const PurchaseCase& c = GetParam();
    Open(1);
    SetLevel(c.item, c.level);
    Wallet(c.coins, c.gems);
    Refresh(c.item);
    TapCell(c.item);
    for (int i = 0; i < c.taps; ++i) TapBuy();
    RunFor(1);
    EXPECT_EQ(Level(c.item), c.expectLevel);
    EXPECT_EQ(Coins(), c.expectCoins);
    EXPECT_EQ(Gems(), c.expectGems);
    EXPECT_EQ(ConvertCoinToGem::Instance() != nullptr, c.conversionOffered);
    EXPECT_EQ(engine::FindObjectOfType<ShopAI>() != nullptr, c.gemOfferOpened);
}

INSTANTIATE_TEST_SUITE_P(
    Restaurant1, UpgradePurchase,
    ::testing::Values(PurchaseCase{"EnoughCoins", 1, 1, 500, 0, 1, 2, 350, 0, false, false},
                      PurchaseCase{"ExactlyThePrice", 4, 2, 400, 3, 1, 3, 0, 0, false, false},
                      PurchaseCase{"TooFewCoins", 1, 1, 100, 0, 1, 1, 100, 0, true, false},
                      PurchaseCase{"TooFewGems", 4, 2, 5000, 1, 1, 2, 5000, 1, false, true},
                      PurchaseCase{"LevelThreeReached", 1, 3, 5000, 50, 1, 3, 5000, 50, false, false},
                      PurchaseCase{"DoubleTap", 1, 1, 5000, 0, 2, 2, 4850, 0, false, false},
                      PurchaseCase{"SingleUpgradeItemGoesStraightToThree", 2, 1, 500, 0, 2, 3, 350, 0, false, false}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

// Short of coins, the conversion says how many are missing and that the upgrade then takes every coin
// and the gems: "100 coins for 2 gems" read as a trade, under a title saying coins were short.
TEST_F(UpgradeScreen, TheConversionNamesTheCoinsShortAndWhatTheUpgradeTakes) {
    Open(1);
    Wallet(100, 50);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    Frame();
    ConvertCoinToGem* conversion = ConvertCoinToGem::Instance();
    ASSERT_NE(conversion, nullptr);
    const std::string line = Child(conversion, "Main/Message")->GetComponent<engine::Text>()->text();
    EXPECT_EQ(line, I18nExtension::GetTextI18n("CoinsForGems", {{"MISSING", "50"}, {"COINS", "100"}, {"GEMS", std::to_string(conversion->Gem)}}));
    EXPECT_NE(line.find("50"), std::string::npos) << line;
}

// A panel left open on a level the item has since passed (a tutorial press, a refill after an
// advertisement) must not sell that level again.
TEST_F(UpgradeScreen, AStalePanelSellsNothing) {
    Open(1);
    Wallet(5000, 50);
    TapCell(5);
    SetLevel(5, 2);
    InfoUpgrade::Instance()->OnClickUpgradeButton();
    RunFor(1);
    EXPECT_EQ(Level(5), 2);
    EXPECT_EQ(Coins(), 5000);
}

// Restaurants without a card class of their own show item cells.
TEST_F(UpgradeScreen, TheCellShowsTheNextPriceAndItsState) {
    Open(9);
    ASSERT_NE(UpgradeItemManager::Instance(), nullptr);
    SetLevel(3, 2);
    SetLevel(6, 3);
    Cell(3)->OnSetItemData(3, false);
    Cell(6)->OnSetItemData(6, false);
    auto price = [&](int item) {
        engine::GameObject* t = Child(Cell(item), "BtnUpgrade/Price/Txt");
        return t->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(price(1), std::to_string(Row(1, 1).PriceCoin));
    EXPECT_EQ(price(3), std::to_string(Row(3, 2).PriceCoin));
    EXPECT_EQ(Cell(1)->state(), ItemUpgradeHandlde::State::Unlocked);
    EXPECT_EQ(Cell(6)->state(), ItemUpgradeHandlde::State::Full);
    EXPECT_FALSE(Child(Cell(6), "BtnUpgrade/Price")->activeSelf());
    EXPECT_EQ(engine::Prefs::GetString("Unlocked9item1", ""), "OK");
}

// An item that opens at the world's key gate stays locked until the gate has moved on.
TEST_F(UpgradeScreen, AnItemAtTheKeyGateStaysLocked) {
    data->GetDataWorld(1).SetUnlockState(45);
    data->GetDataWorld(1).SetKeyUnlock(41);
    Open(10);
    ASSERT_EQ(Row(1, 0).levelUnlock, 41);
    EXPECT_EQ(Cell(1)->state(), ItemUpgradeHandlde::State::Locked);
    data->GetDataWorld(1).SetKeyUnlock(51);
    Cell(1)->OnSetItemData(1, false);
    EXPECT_EQ(Cell(1)->state(), ItemUpgradeHandlde::State::Unlocked);
}

// What a level reads at its start follows the bought level: cook time, slots and a dish price.
TEST_F(UpgradeScreen, ABoughtLevelChangesTheNextLevelsKitchen) {
    Open(1);
    Wallet(5000, 50);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    TapCell(4);
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    ASSERT_EQ(Level(1), 2);
    ASSERT_EQ(Level(4), 2);
    Common::LoadFoodPrice(1);
    ConnectDB::LoadPriceFood();
    EXPECT_EQ(Common::TimeCookDonut_Juice(), static_cast<float>(Row(1, 1).Time));
    EXPECT_LT(Common::TimeCookDonut_Juice(), static_cast<float>(Row(1, 0).Time));
    EXPECT_EQ(Common::Res1_JuiceMachineSlot, Row(1, 1).Slot);
    EXPECT_EQ(Common::Donut_Price(), Row(4, 1).CostCoin);
    EXPECT_TRUE(GameSetting::isRes1Food6);  // the juice machine celebrates at the next level start
    EXPECT_TRUE(GameSetting::isRes1Food1);
}

// A station bought on the screen gets its next cook and burn times from the table, never 0.
TEST_F(UpgradeScreen, ABoughtStationNeverCooksInZeroSeconds) {
    data->GetDataWorld(1).SetUnlockState(45);
    data->GetDataWorld(1).SetKeyUnlock(41);
    Open(3);
    Wallet(5000, 50);
    TapCell(3);
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    ASSERT_EQ(Level(3), 2);
    EXPECT_EQ(Common::Res3_TimeCookLobster, static_cast<float>(Row(3, 1).Time));
    EXPECT_GT(Common::Res3_TimeCookLobster, 0.f);
    EXPECT_EQ(Common::Res3_TimeBurntLobster, static_cast<float>(Row(3, 1).TimeBurn));
    EXPECT_EQ(engine::Prefs::GetFloat("Res3_TimeCookLobster", 0.f), static_cast<float>(Row(3, 1).Time));
    EXPECT_TRUE(GameSetting::isUpgradeRes3PanSquids);
    EXPECT_FALSE(GameSetting::isUpgradeRes3PanLobster);
}

struct PurchaseKeyCase {
    int restaurant, item;
    const char* key;
    int ItemUpgrade::*field;  // the bought level's value the entry holds
};
class PurchaseKeys : public UpgradeScreen, public ::testing::WithParamInterface<PurchaseKeyCase> {};

// A purchase leaves the entries older saved progress reads under their own names: restaurant 5's
// duck and bean prices, and the later restaurants' pan times with the restaurant id at the end.
TEST_P(PurchaseKeys, ThePurchaseSavesTheBoughtValueUnderItsOwnName) {
    const PurchaseKeyCase& c = GetParam();
    data->GetDataWorld(1).SetUnlockState(30);
    Open(c.restaurant);
    Wallet(50000, 50);
    TapCell(c.item);
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    ASSERT_EQ(Level(c.item), 2);
    const int bought = Row(c.item, 1).*c.field;
    ASSERT_NE(bought, Row(c.item, 0).*c.field) << "the fixture shows a change";
    EXPECT_EQ(engine::Prefs::GetFloat(c.key, static_cast<float>(engine::Prefs::GetInt(c.key, -1))), static_cast<float>(bought));
}

INSTANTIATE_TEST_SUITE_P(Restaurants, PurchaseKeys,
                         ::testing::Values(PurchaseKeyCase{5, 8, "Res5_MeatPrice", &ItemUpgrade::CostCoin},
                                           PurchaseKeyCase{5, 10, "Res5_OtPrice", &ItemUpgrade::CostCoin},
                                           PurchaseKeyCase{9, 3, "Res_TimeCookPan39", &ItemUpgrade::Time},
                                           PurchaseKeyCase{9, 3, "Res_Res_TimeBurntPan39", &ItemUpgrade::TimeBurn}),
                         [](const ::testing::TestParamInfo<PurchaseKeyCase>& info) { return std::string(info.param.key); });

struct UpgradeEventCase {
    const char* name;
    int item, coins;
    int clickedLevel, boughtLevel;  // boughtLevel 0: no completed upgrade is reported
};
class UpgradeEvents : public UpgradeScreen, public ::testing::WithParamInterface<UpgradeEventCase> {};

// The buy tap is reported with the level asked for, a completed upgrade with the level reached and
// the wallet it left; a tap that buys nothing reports no completion.
TEST_P(UpgradeEvents, ReportTheTapAndTheLevelReached) {
    const UpgradeEventCase& c = GetParam();
    Open(1);
    Wallet(c.coins, 0);
    TapCell(c.item);
    engine::Analytics::Clear();
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    std::vector<engine::Json> clicks, done;
    for (const engine::AnalyticsEvent& e : engine::Analytics::Recent()) {
        if (e.name == "ClickUpgradeRes1") clicks.push_back(engine::Json::parse(e.params));
        if (e.name == "UpgradeRes1") done.push_back(engine::Json::parse(e.params));
    }
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].value("IDItem", ""), std::to_string(c.item));
    EXPECT_EQ(clicks[0].value("LevelUpgrade", ""), std::to_string(c.clickedLevel));
    EXPECT_EQ(clicks[0].value("Restaurant", ""), "1");
    ASSERT_EQ(done.size(), c.boughtLevel ? 1u : 0u);
    if (!c.boughtLevel) return;
    EXPECT_EQ(done[0].value("IDItem", ""), std::to_string(c.item));
    EXPECT_EQ(done[0].value("LevelUpgrade", ""), std::to_string(c.boughtLevel));
    EXPECT_EQ(done[0].value("CurrentCoins", ""), std::to_string(Coins()));
}

INSTANTIATE_TEST_SUITE_P(Restaurant1, UpgradeEvents,
                         ::testing::Values(UpgradeEventCase{"Bought", 1, 500, 2, 2},
                                           UpgradeEventCase{"SingleUpgradeGoesToThree", 2, 5000, 2, 3},
                                           UpgradeEventCase{"TooFewCoins", 1, 100, 2, 0}),
                         [](const ::testing::TestParamInfo<UpgradeEventCase>& info) { return std::string(info.param.name); });

// The celebration holds input only while it runs, also when the screen closes in the middle.
TEST_F(UpgradeScreen, TheCelebrationsBlockIsAlwaysLowered) {
    Open(1);
    Wallet(5000, 50);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    UpgradeController* screen = UpgradeController::Instance();
    EXPECT_TRUE(screen->Blocked());
    ASSERT_TRUE(RunUntil([screen] { return !screen->Blocked(); }, 2));
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    ASSERT_TRUE(screen->Blocked());
    engine::Handle<engine::GameObject> popup(screen->gameObject());
    screen->OnClickCloseButton();
    ASSERT_TRUE(Gone(popup));
    // The map answers taps again: its upgrade screen opens anew.
    UIController::Instance()->InitPopupUpgrade();
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() && BoardReady(); }, 2));
    RunFor(2);
    EXPECT_FALSE(UpgradeController::Instance()->Blocked());
    TapCell(2);
}

TEST_F(UpgradeScreen, ClosingTellsTheMapAndTheLevelOnce) {
    Open(1);
    int triggers = 0, refreshes = 0;
    auto onTrigger = EventHandlerFor<EventName::TriggerUpgrade>::Of(this, "trigger", [&](bool p) { triggers += p ? 1 : 0; });
    auto onRefresh = EventHandlerFor<EventName::ObjectUpgradeMap>::Of(this, "refresh", [&] { ++refreshes; });
    EventDispatcher::Instance().AddListener<EventName::TriggerUpgrade>(onTrigger);
    EventDispatcher::Instance().AddListener<EventName::ObjectUpgradeMap>(onRefresh);
    engine::GameObject* close = Child(UpgradeController::Instance(), "MainPopup/BtnClose");
    ASSERT_TRUE(driver->Tap(close));
    UpgradeController::Instance()->OnClickCloseButton();
    RunFor(1);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(UpgradeController::Instance(), nullptr);
    EventDispatcher::Instance().RemoveListener<EventName::TriggerUpgrade>(onTrigger);
    EventDispatcher::Instance().RemoveListener<EventName::ObjectUpgradeMap>(onRefresh);
}

// The screen plays its own music over the paused map music, and the map's comes back on closing.
TEST_F(UpgradeScreen, TheScreenPlaysItsOwnMusicOverThePausedMapMusic) {
    engine::GameObject* holder = engine::GameObject::Create("AudioManage");
    auto* audio = holder->AddComponent<AudioManage>();
    engine::MarkPersistent(holder);
    OpenMap(1);
    audio->PlayMusicMap();  // as the scene change into the map does
    ASSERT_TRUE(audio->Music);
    ASSERT_TRUE(audio->Music->isPlaying());
    Open(1);
    auto* own = UpgradeController::Instance()->GetComponent<engine::AudioSource>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(own->clip->name(), "UpgradeMusic");
    EXPECT_FLOAT_EQ(own->volume, GameSetting::VolumeUpgrade);
    EXPECT_FALSE(audio->Music->isPlaying());
    ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
    RunFor(1);
    ASSERT_EQ(UpgradeController::Instance(), nullptr);
    EXPECT_TRUE(audio->Music->isPlaying());
}

// On a tablet the board, the info panel and the conversion show smaller over wider backdrops.
TEST_F(UpgradeScreen, ATabletShowsTheScreenAndItsPopupsSmaller) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        GameSetting::isSceneIPAD = tablet;
        Open(1);
        Wallet(100, 0);
        TapCell(1);
        ASSERT_TRUE(TapBuy());
        Frame();
        ASSERT_NE(ConvertCoinToGem::Instance(), nullptr);
        const float content = tablet ? 0.85f : 1.f, backdrop = tablet ? 1.2f : 1.f;
        EXPECT_FLOAT_EQ(Child(UpgradeController::Instance(), "MainPopup/BGItem")->transform()->localScale().x, tablet ? 0.8f : 1.f);
        EXPECT_FLOAT_EQ(Child(InfoUpgrade::Instance(), "Main")->transform()->localScale().x, content);
        EXPECT_FLOAT_EQ(Child(InfoUpgrade::Instance(), "ImgBlack")->transform()->localScale().x, backdrop);
        EXPECT_FLOAT_EQ(Child(ConvertCoinToGem::Instance(), "Main")->transform()->localScale().x, content);
        EXPECT_FLOAT_EQ(Child(ConvertCoinToGem::Instance(), "ImgBlack")->transform()->localScale().x, backdrop);
        ASSERT_TRUE(driver->Tap(Child(ConvertCoinToGem::Instance(), "Main/BtnClose")));
        ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
        RunFor(1);
    }
    GameSetting::isSceneIPAD = false;
}

struct ScreenLayoutCase {
    const char* name;
    bool tablet;
    int restaurant;
    const char* background;
    engine::Vec2 backgroundSize, backgroundAt, backgroundScale, closeAt;
    bool notched = false;
    float boardY = 0;  // where the board's parent stands: centred, or the template's place on a notched phone
    // For a board whose cards stand in rows: where the rows' group stands and how far apart the rows are.
    engine::Vec2 groupAt{};
    float rowSpacing = 0;
};

class UpgradeScreenLayout : public UpgradeScreen, public ::testing::WithParamInterface<ScreenLayoutCase> {
protected:
    void TearDown() override {
        GameSetting::isSceneIPAD = GameSetting::isIphoneX = false;
        UpgradeScreen::TearDown();
    }
};

// The background follows the device and the restaurant; a tablet's close button moves with its frame
// and stays tappable; the cards fit the frame on every device.
TEST_P(UpgradeScreenLayout, TheBackgroundAndCloseButtonFitTheDevice) {
    const ScreenLayoutCase& c = GetParam();
    GameSetting::isSceneIPAD = c.tablet;
    GameSetting::isIphoneX = c.notched;
    data->GetDataWorld(1).SetUnlockState(30);
    // A later restaurant's board comes with its downloaded content.
    if (c.restaurant > 10) testsupport::PutDownloadedBundle("res" + std::to_string(c.restaurant));
    Open(c.restaurant);
    UpgradeController* screen = UpgradeController::Instance();
    engine::GameObject* bg = Child(screen, "MainPopup/Background");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetComponent<engine::Image>()->sprite(), c.background);
    engine::RectTransform* rect = bg->rectTransform();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.backgroundSize.x);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.backgroundSize.y);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.backgroundAt.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.backgroundAt.y);
    EXPECT_FLOAT_EQ(rect->localScale().x, c.backgroundScale.x);
    EXPECT_FLOAT_EQ(rect->localScale().y, c.backgroundScale.y);
    const engine::Vec3 board = Child(screen, "MainPopup/BGItem")->transform()->localPosition();
    EXPECT_FLOAT_EQ(board.x, 0.f);
    EXPECT_FLOAT_EQ(board.y, c.boardY);
    engine::GameObject* close = Child(screen, "MainPopup/BtnClose");
    EXPECT_FLOAT_EQ(close->rectTransform()->anchoredPosition().x, c.closeAt.x);
    EXPECT_FLOAT_EQ(close->rectTransform()->anchoredPosition().y, c.closeAt.y);
    if (c.rowSpacing > 0) {
        UpgradeItemManager* items = UpgradeItemManager::Instance();
        ASSERT_NE(items, nullptr);
        ASSERT_TRUE(items->GroupItem) << "the restaurant's own board stacks its cards in rows";
        EXPECT_FLOAT_EQ(items->GroupItem->transform()->localPosition().x, c.groupAt.x);
        EXPECT_FLOAT_EQ(items->GroupItem->transform()->localPosition().y, c.groupAt.y);
        EXPECT_FLOAT_EQ(items->GroupItem->spacing(), c.rowSpacing);
    }
    // The cards read in item order, left to right and row by row.
    for (int item = 2; c.rowSpacing > 0 && item <= DataItemUpgrade::ItemCount(); ++item) {
        const engine::Vec3 before = Item(item - 1)->transform()->position(), at = Item(item)->transform()->position();
        EXPECT_TRUE(std::abs(at.y - before.y) < 1.f ? at.x > before.x : at.y < before.y) << "card " << item << " is out of order";
    }
    // Every card is seen whole on the background, clear of the title, the close button and the others.
    const engine::Rect frame = bg->rectTransform()->WorldRect();
    const engine::Rect title = Child(screen, "MainPopup/Title")->rectTransform()->WorldRect();
    const engine::Rect closeRect = close->rectTransform()->WorldRect();
    std::vector<engine::Rect> cards;
    for (int item = 1; item <= DataItemUpgrade::ItemCount(); ++item) {
        SCOPED_TRACE("card " + std::to_string(item));
        engine::Component* card = Item(item);
        ASSERT_NE(card, nullptr);
        const engine::Rect r = card->gameObject()->rectTransform()->WorldRect();
        EXPECT_TRUE(r.x >= frame.x && r.xMax() <= frame.xMax() && r.y >= frame.y && r.yMax() <= frame.yMax())
            << "card at (" << r.x << ", " << r.y << ") size " << r.width << " x " << r.height << " leaves the background";
        EXPECT_FALSE(testsupport::Overlap(r, title)) << "under the title";
        EXPECT_FALSE(testsupport::Overlap(r, closeRect)) << "under the close button";
        for (size_t other = 0; other < cards.size(); ++other)
            EXPECT_FALSE(testsupport::Overlap(r, cards[other])) << "over card " << other + 1;
        cards.push_back(r);
    }
    ASSERT_TRUE(driver->Tap(close));
    RunFor(1);
    EXPECT_EQ(UpgradeController::Instance(), nullptr);
}

// The phone's close button sits 40 in from the panel's top-right corner, as the template places it.
INSTANTIATE_TEST_SUITE_P(
    Devices, UpgradeScreenLayout,
    ::testing::Values(ScreenLayoutCase{"PhoneRes1", false, 1, "Upgrade/bg", {1560, 860}, {0, 0}, {1, 1}, {-40, 390}},
                      ScreenLayoutCase{"TabletRes1", true, 1, "Upgrade/bg_tablet", {1600, 900}, {0, -3}, {1, 0.8f}, {-70, 300}},
                      ScreenLayoutCase{"TabletRes9", true, 9, "Upgrade/bg_tablet", {1600, 900}, {0, -3}, {1, 0.8f}, {-70, 300}},
                      ScreenLayoutCase{"TabletRes11", true, 11, "Upgrade/bg_res11", {1560, 860}, {0, -15}, {0.8f, 1}, {-70, 300},
                                       false, 0, {-45, 35}, 115},
                      ScreenLayoutCase{"PhoneRes11", false, 11, "Upgrade/bg_res11", {1560, 860}, {0, -8}, {1, 1}, {-40, 390},
                                       false, 0, {0, 0}, 16},
                      ScreenLayoutCase{"NotchedPhoneRes1", false, 1, "Upgrade/bg", {1560, 860}, {0, 0}, {1, 1}, {-40, 390}, true, -40}),
    [](const ::testing::TestParamInfo<ScreenLayoutCase>& info) { return std::string(info.param.name); });

// A board whose cards stand in a row: restaurant 11 spreads the row out on a tablet, and no other
// restaurant or device touches it.
TEST_F(UpgradeScreen, RestaurantElevensRowSpreadsOutOnATablet) {
    ASSERT_TRUE(engine::Prefabs::Register("Tests/UpgradeRowBoard", R"({
        "name": "RowBoard", "rect": {"anchor": "stretch", "size": [0, 0]},
        "behaviours": [{"type": "UpgradeItemManager", "cell": "Prefabs/Upgrade/ItemUpgradeCell"}],
        "children": [{"name": "GroupItem", "rect": {"anchor": "center", "pos": [10, -20], "size": [1400, 220]},
                      "components": [{"type": "HorizontalLayoutGroup", "spacing": 16}]}]})",
                                         "test"));
    OpenMap(1);
    struct Case {
        bool tablet;
        int restaurant;
        engine::Vec2 at;
        float spacing;
    };
    for (const Case& c : {Case{true, 11, {-45, 35}, 115}, Case{false, 11, {10, -20}, 16}, Case{true, 10, {10, -20}, 16}}) {
        SCOPED_TRACE(std::string(c.tablet ? "tablet" : "phone") + " restaurant " + std::to_string(c.restaurant));
        GameSetting::isSceneIPAD = c.tablet;
        GameSetting::IDRestaurant = c.restaurant;
        engine::GameObject* board = engine::Prefabs::Instantiate("Tests/UpgradeRowBoard");
        ASSERT_NE(board, nullptr);
        auto* items = board->GetComponent<UpgradeItemManager>();
        ASSERT_TRUE(items->GroupItem);
        EXPECT_EQ(UpgradeItemManager::Instance(), items);
        const engine::Vec3 at = items->GroupItem->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
        EXPECT_FLOAT_EQ(items->GroupItem->spacing(), c.spacing);
        ASSERT_EQ(static_cast<int>(items->LstItemUpgrade.size()), DataItemUpgrade::ItemCount());
        for (const auto& card : items->LstItemUpgrade) EXPECT_EQ(card->transform()->parent(), items->GroupItem->transform());
        engine::Destroy(board);
        Frame();
    }
    GameSetting::isSceneIPAD = false;
    engine::Prefabs::Unregister("Tests/UpgradeRowBoard");
}

// A board whose cards' group stacks rows fills them in item order, the earlier rows taking the cards
// that do not divide evenly.
TEST_F(UpgradeScreen, ABoardOfRowsSharesItsCardsOutInItemOrder) {
    ASSERT_TRUE(engine::Prefabs::Register("Tests/UpgradeRowsBoard", R"({
        "name": "RowsBoard", "rect": {"anchor": "stretch", "size": [0, 0]},
        "behaviours": [{"type": "UpgradeItemManager", "cell": "Prefabs/Upgrade/ItemUpgradeCell"}],
        "children": [{"name": "GroupItem", "rect": {"anchor": "center", "size": [1400, 700]},
                      "components": [{"type": "VerticalLayoutGroup", "spacing": 16}],
                      "children": [
                          {"name": "Row1", "rect": {"size": [1400, 216]}, "components": [{"type": "HorizontalLayoutGroup"}]},
                          {"name": "Row2", "rect": {"size": [1400, 216]}, "components": [{"type": "HorizontalLayoutGroup"}]},
                          {"name": "Row3", "rect": {"size": [1400, 216]}, "components": [{"type": "HorizontalLayoutGroup"}]}]}]})",
                                         "test"));
    OpenMap(1);
    GameSetting::IDRestaurant = 11;
    const int count = DataItemUpgrade::ItemCount();
    ASSERT_EQ(count, 16) << "the case below splits restaurant 11's items";
    engine::GameObject* board = engine::Prefabs::Instantiate("Tests/UpgradeRowsBoard");
    ASSERT_NE(board, nullptr);
    auto* items = board->GetComponent<UpgradeItemManager>();
    ASSERT_EQ(static_cast<int>(items->LstItemUpgrade.size()), count);
    const int firstOfRow[] = {1, 7, 13, 17};
    for (int r = 0; r < 3; ++r) {
        engine::Transform* rowAt = board->transform()->Find("GroupItem/Row" + std::to_string(r + 1));
        ASSERT_NE(rowAt, nullptr);
        EXPECT_EQ(rowAt->childCount(), firstOfRow[r + 1] - firstOfRow[r]) << "row " << r + 1;
        for (int item = firstOfRow[r]; item < firstOfRow[r + 1]; ++item) {
            ItemUpgradeHandlde* card = items->LstItemUpgrade[static_cast<size_t>(item - 1)].get();
            EXPECT_EQ(card->id, item);
            EXPECT_EQ(card->transform()->parent(), rowAt) << "card " << item;
            EXPECT_EQ(card->transform()->GetSiblingIndex(), item - firstOfRow[r]) << "card " << item;
        }
    }
    engine::Destroy(board);
    Frame();
    engine::Prefabs::Unregister("Tests/UpgradeRowsBoard");
}

// A later restaurant's board comes in its content, named by address: the stores answer from a kept copy
// of that template (they looked for an object of that name in the scene, and never found one).
TEST_F(UpgradeScreen, ALaterRestaurantsBoardFromItsContentAnswersWhetherItIsFull) {
    ASSERT_TRUE(engine::Prefabs::Register("res11/UpgradeRes11",
                                          R"({ "name": "UpgradeRes11", "behaviours": [ { "type": "UpgradeItemManager" } ] })", "test"));
    GameSetting::listObjRes = std::map<std::string, std::string>{{"UpgradeRes11", "res11/UpgradeRes11"}};
    GameSetting::IDRestaurant = 11;
    const int n = DataItemUpgrade::ItemCount();
    ASSERT_GT(n, 1);
    for (int item = 1; item <= n; ++item) SetLevel(item, 3);
    EXPECT_TRUE(data->CheckUpGradeFullOfRes());
    SetLevel(n, 2);
    EXPECT_FALSE(data->CheckUpGradeFullOfRes()) << "one item is still at level 2";
    EXPECT_EQ(data->BundleUpgradeRes.size(), 1u) << "one kept copy serves every question";
    GameSetting::listObjRes = std::map<std::string, std::string>{{"UpgradeRes11", "res11/NotLoaded"}};
    data->BundleUpgradeRes.clear();
    EXPECT_FALSE(data->CheckUpGradeFullOfRes()) << "a board that is not loaded reads as not full";
    GameSetting::listObjRes.reset();
    engine::Prefabs::Unregister("res11/UpgradeRes11");
}

// The map's upgrade button of a restaurant turns complete only once every item is full, when a screen
// closes; the stores' own answer, read by the lost level, agrees.
TEST_F(UpgradeScreen, TheMapsButtonTurnsCompleteOnceEveryItemIsFull) {
    data->GetDataRes(1).SetUnlockRes("ok");  // its building shows the upgrade button
    Open(1);
    BtnUpgradeManage* button = nullptr;
    for (BtnUpgradeManage* b : engine::FindObjectsOfType<BtnUpgradeManage>())
        if (b->IdRes == 1) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->imgUpgrade->activeSelf());
    EXPECT_FALSE(button->imgUpGradeMax->activeSelf());
    const int n = DataItemUpgrade::ItemCount();
    ASSERT_GT(n, 1);
    for (int item = 1; item < n; ++item) SetLevel(item, 3);
    SetLevel(n, 2);
    EXPECT_FALSE(data->CheckUpGradeFullOfRes());
    ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
    RunFor(1);
    EXPECT_TRUE(button->imgUpgrade->activeSelf()) << "one item is still at level 2";

    SetLevel(n, 3);
    EXPECT_TRUE(data->CheckUpGradeFullOfRes());
    EXPECT_TRUE(button->imgUpgrade->activeSelf()) << "the button looks again when a screen closes";
    UIController::Instance()->InitPopupUpgrade();
    RunFor(2);
    ASSERT_NE(UpgradeController::Instance(), nullptr);
    ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
    RunFor(1);
    EXPECT_FALSE(button->imgUpgrade->activeSelf());
    EXPECT_TRUE(button->imgUpGradeMax->activeSelf());
    EXPECT_FALSE(BtnUpgradeManage::IsComplete(2)) << "another restaurant keeps its own levels";
}

// A player never shown the upgrade tutorial gets it from the screen once, though the screen checks twice.
TEST_F(UpgradeScreen, AFirstOpeningStartsTheUpgradeTutorialOnce) {
    auto started = [] {
        int n = 0;
        for (MoreTutorialBase* t : engine::FindObjectsOfType<MoreTutorialBase>())
            n += t->type == TypeMoreTutorial::TutorialUpgrade ? 1 : 0;
        return n;
    };
    Open(1);
    EXPECT_EQ(started(), 0) << "the player has had it";
    ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
    RunFor(1);

    GameSetting::SetTutorial("TUTORIAL_UPGRADE", 0);
    GameSetting::SetTutorial("TUTORIAL_BTN_UPGRADE", 0);
    Open(1);
    EXPECT_EQ(started(), 1);
    EXPECT_FALSE(UpgradeController::Instance()->Blocked());
}

// The lowest recommendation value among open, not full items wins; ties keep the earlier item. The
// same rule marks a board of cards (restaurant 1) and one of cells (restaurant 9).
TEST_F(UpgradeScreen, TheRecommendationMarksTheMostUrgentOpenItem) {
    for (int restaurant : {1, 9}) {
        SCOPED_TRACE("restaurant " + std::to_string(restaurant));
        Open(restaurant);
        int best = 0, value = 40;
        for (int item = 1; item <= DataItemUpgrade::ItemCount(); ++item) {
            const int r = Row(item, 1).Recomment;
            if (r > 0 && r < value) best = item, value = r;
        }
        ASSERT_GT(best, 0);
        UpgradeController* screen = UpgradeController::Instance();
        EXPECT_EQ(screen->index, best - 1);
        EXPECT_TRUE(Child(Item(best), "Recommend")->activeSelf());
        SetLevel(best, 3);
        Refresh(best);
        if (UpgradeItemManager* cells = UpgradeItemManager::Instance()) screen->CheckRecomend(cells->LstItemUpgrade);
        else screen->CheckRecomend(ManageItemUpgrade::Instance()->Cards());
        EXPECT_NE(screen->index, best - 1);
        ASSERT_TRUE(driver->Tap(Child(screen, "MainPopup/BtnClose")));
        RunFor(1);
    }
}

// Restaurants 1 to 8 each show their own card class, stations under the kitchen group and foods
// under the food group; the restaurants after them show item cells.
TEST_F(UpgradeScreen, EachRestaurantsBoardCarriesItsOwnCards) {
    data->GetDataWorld(1).SetUnlockState(30);
    const std::type_info* expected[] = {&typeid(ItemDonut), &typeid(ItemRes2), &typeid(ItemRes3), &typeid(ItemRes4),
                                        &typeid(ItemRes5),  &typeid(ItemRes6), &typeid(ItemRes7), &typeid(ItemRes8)};
    for (int restaurant = 1; restaurant <= 9; ++restaurant) {
        SCOPED_TRACE("restaurant " + std::to_string(restaurant));
        Open(restaurant);
        ManageItemUpgrade* board = ManageItemUpgrade::Instance();
        if (restaurant == 9) {
            EXPECT_EQ(board, nullptr);
            ASSERT_NE(UpgradeItemManager::Instance(), nullptr);
            EXPECT_EQ(static_cast<int>(UpgradeItemManager::Instance()->LstItemUpgrade.size()), DataItemUpgrade::ItemCount());
        } else {
            ASSERT_NE(board, nullptr);
            EXPECT_EQ(UpgradeItemManager::Instance(), nullptr);
            const auto cards = board->Cards();
            ASSERT_EQ(static_cast<int>(cards.size()), DataItemUpgrade::ItemCount());
            for (int item = 1; item <= static_cast<int>(cards.size()); ++item) {
                ItemUpgradeBase* card = cards[static_cast<size_t>(item - 1)].get();
                ASSERT_NE(card, nullptr);
                EXPECT_EQ(card->id, item);
                EXPECT_EQ(typeid(*card), *expected[restaurant - 1]);
                const bool cook = Row(item, 0).Type == 1;
                EXPECT_EQ(card->transform()->parent()->gameObject(), cook ? board->GroupCook.get() : board->GroupCarrot.get())
                    << "item " << item;
            }
        }
        ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
        RunFor(1);
    }
}

// A card's picture stands inside its card and clear of its stars, whatever the size its art comes at:
// a tall station or a spread-out crab drawn at its own size would cover the row's heading and the card above.
TEST_F(UpgradeScreen, EveryCardsPictureStaysInsideItsCard) {
    data->GetDataWorld(1).SetUnlockState(30);
    for (int restaurant = 1; restaurant <= 8; ++restaurant) {
        SCOPED_TRACE("restaurant " + std::to_string(restaurant));
        Open(restaurant);
        ManageItemUpgrade* board = ManageItemUpgrade::Instance();
        ASSERT_NE(board, nullptr);
        for (const auto& card : board->Cards()) {
            ASSERT_TRUE(card);
            engine::GameObject* picture = Child(card.get(), "Unlock/ImgItem");
            engine::GameObject* stars = Child(card.get(), "Unlock/Stars");
            ASSERT_TRUE(picture && stars);
            if (!picture->activeInHierarchy()) continue;
            const engine::Rect drawn = testsupport::DrawnRect(*picture->GetComponent<engine::Image>());
            const engine::Rect cell = card->gameObject()->rectTransform()->WorldRect();
            EXPECT_TRUE(testsupport::Inside(drawn, cell)) << "item " << card->id << "'s picture " << testsupport::Describe(drawn)
                                                          << " leaves its card " << testsupport::Describe(cell);
            // The stars sit under the picture: the picture may touch them but not reach half way down.
            const engine::Rect row = stars->rectTransform()->WorldRect();
            const float below = std::max(0.f, std::min(drawn.yMax(), row.yMax()) - std::max(drawn.y, row.y));
            EXPECT_LE(below, row.height / 2) << "item " << card->id << "'s picture covers its stars";
        }
        ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
        RunFor(1);
    }
}

// Every item of every restaurant shows its own name on the info panel: a name of its restaurant's
// term, never the numbered stand-in name, and no two items of a kitchen share one.
TEST_F(UpgradeScreen, EachItemShowsItsOwnName) {
    data->GetDataWorld(1).SetUnlockState(30);
    for (int restaurant = 1; restaurant <= 11; ++restaurant) {
        SCOPED_TRACE("restaurant " + std::to_string(restaurant));
        Open(restaurant);
        std::set<std::string> names;
        for (int item = 1; item <= DataItemUpgrade::ItemCount(); ++item) {
            TapCell(item);
            const std::string term = "Upgrade/Res" + std::to_string(restaurant) + "Item" + std::to_string(item);
            const std::string name = Child(InfoUpgrade::Instance(), "Main/TxtName")->GetComponent<engine::Text>()->text();
            EXPECT_EQ(name, I18nExtension::GetTextI18n(term)) << "item " << item;
            EXPECT_NE(name, term) << "item " << item << " has no translation";
            EXPECT_TRUE(names.insert(name).second) << "item " << item << " repeats " << name;
            ASSERT_TRUE(driver->Tap(Child(InfoUpgrade::Instance(), "Main/BtnClose")));
            Frame();
        }
        ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
        RunFor(1);
    }
}

// A level bought through a restaurant's own card shows on that card at once: its picture, its star
// and its counter of bought upgrades.
TEST_F(UpgradeScreen, ABoughtLevelRaisesItsCard) {
    data->GetDataWorld(1).SetUnlockState(30);
    Open(2);
    Wallet(50000, 50);
    ItemUpgradeBase* card = ManageItemUpgrade::Instance()->Card(1);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->state(), CardState::Open);
    auto sprite = [&](const char* path) { return Child(card, path)->GetComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(sprite("Unlock/ImgItem"), "Upgrade/Res2/juice-machine1");
    EXPECT_EQ(sprite("Unlock/Stars/Star1"), "Upgrade/Ui_upgrade_star_empty");
    const int price = card->coinPrice;
    ASSERT_GT(price, 0);
    TapCell(1);
    EXPECT_EQ(InfoUpgrade::Instance()->spriteItem1, "Upgrade/Res2/juice-machine1");
    ASSERT_TRUE(TapBuy());
    RunFor(2);
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Coins(), 50000 - price);
    EXPECT_EQ(sprite("Unlock/ImgItem"), "Upgrade/Res2/juice-machine2");
    EXPECT_EQ(sprite("Unlock/Stars/Star1"), "Upgrade/Ui_upgrade_star");
    EXPECT_EQ(sprite("Unlock/Stars/Star2"), "Upgrade/Ui_upgrade_star_empty");
    EXPECT_EQ(engine::Prefs::GetInt("UPGRADE_PROGRESS_RES2", 0), 1);
    EXPECT_NE(card->coinPrice, price) << "the card offers the level after";
    EXPECT_FALSE(UpgradeController::Instance()->Blocked());
}

struct EffectCase {
    int level, marker;  // marker 0: a purchase stored the level before any effect was shown
    bool shown;
};

// A kitchen object celebrates once, the first time it appears after its item left level 1.
TEST_F(UpgradeScreen, AKitchenObjectCelebratesItsUpgradeOnce) {
    OpenMap(1);
    GameSetting::IDRestaurant = 1;
    const EffectCase cases[] = {{1, 1, false}, {2, 0, true}, {2, 1, true}, {3, 1, true}, {3, 2, false}, {2, 2, false}};
    for (const EffectCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " marker " + std::to_string(c.marker));
        SetLevel(1, c.level);
        DataItemUpgrade::OnUpgradeEffect(1, c.marker);
        engine::GameObject* object = engine::GameObject::Create("JuiceMachine");
        object->SetActive(false);
        engine::GameObject* fx = engine::GameObject::Create("Fx", object->transform());
        fx->SetActive(false);
        auto* effect = object->AddComponent<EffectUpgrade>();
        effect->idItem = 1;
        effect->LstUpgradeEffect = {"Fx"};
        object->SetActive(true);
        EXPECT_EQ(fx->activeSelf(), c.shown);
        EXPECT_EQ(DataItemUpgrade::Effect(1), std::max(c.level, std::max(c.marker, 1)));
        // The next appearance finds the marker at the level.
        fx->SetActive(false);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_FALSE(fx->activeSelf());
        engine::DestroyImmediate(object);
    }
}

// How often each item's kitchen object showed its celebration while a level of restaurant 1
// started and ran for a while, counted over every frame so a burst that hides itself is seen.
std::map<int, int> CelebrationsWhileStarting(engine::HeadlessDriver& driver, int level) {
    std::map<int, int> shown;
    std::set<const engine::GameObject*> showing;
    if (!LevelEntry::Start(1, level, 1)) return shown;
    auto watch = [&] {
        for (EffectUpgrade* effect : engine::FindObjectsOfType<EffectUpgrade>()) {
            engine::Transform* fx = effect->transform()->Find(effect->LstUpgradeEffect.front());
            if (!fx) continue;
            const engine::GameObject* go = fx->gameObject();
            if (go->activeInHierarchy() && showing.insert(go).second) ++shown[effect->idItem];
            if (!go->activeSelf()) showing.erase(go);
        }
        return false;
    };
    const bool started = driver.RunUntil([&] { watch(); return GameManage::Instance() && GameSetting::isStartGame; }, 30);
    EXPECT_TRUE(started) << "level " << level;
    driver.RunUntil(watch, 6);
    return shown;
}

// A bought level shows on the kitchen object of the next level once, then the burst hides itself
// and leaves the station tappable; the level after that shows nothing.
TEST_F(UpgradeScreen, TheNextKitchenCelebratesABoughtLevelOnce) {
    EXPECT_TRUE(CelebrationsWhileStarting(*driver, 1).empty()) << "nothing was bought yet";
    Open(1);
    Wallet(5000, 50);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    RunFor(1);
    ASSERT_EQ(Level(1), 2);
    ASSERT_TRUE(driver->Tap(Child(UpgradeController::Instance(), "MainPopup/BtnClose")));
    RunFor(1);

    const std::map<int, int> next = CelebrationsWhileStarting(*driver, 2);
    EXPECT_EQ(next, (std::map<int, int>{{1, 1}})) << "only the juice machine, once";
    EXPECT_EQ(DataItemUpgrade::Effect(1), 2);
    EffectUpgrade* machine = nullptr;
    for (EffectUpgrade* effect : engine::FindObjectsOfType<EffectUpgrade>())
        if (effect->idItem == 1) machine = effect;
    ASSERT_NE(machine, nullptr);
    engine::Transform* fx = machine->transform()->Find("UpgradeFx");
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->gameObject()->activeSelf()) << "the burst hides itself";
    auto* art = fx->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(art, nullptr);
    EXPECT_FALSE(art->raycastTarget()) << "the burst never takes the station's taps";

    EXPECT_TRUE(CelebrationsWhileStarting(*driver, 3).empty()) << "the level after shows nothing";
}

// What a card of restaurant 1 promises is what the purchase stores and what the next level's kitchen
// has: its places, its cook time or its dish price. One row per upgradable item and level.
struct PromiseCase {
    int item, level;
    int boughtLevel;
};

class UpgradePromise : public UpgradeScreen, public ::testing::WithParamInterface<PromiseCase> {};

// The number the panel shows in the text, "12s" or "3" alike.
int Shown(engine::Component* panel, const char* path) {
    engine::Transform* at = panel->transform()->Find(path);
    engine::Text* text = at ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text || !text->gameObject()->activeInHierarchy()) return -1;
    std::string digits;
    for (char c : text->PlainText())
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoi(digits);
}

int ActivePlaces(engine::Transform* kitchen, const char* prefix, int count) {
    int active = 0;
    for (int i = 1; i <= count; ++i) {
        engine::Transform* t = kitchen->Find(prefix + std::to_string(i));
        EXPECT_NE(t, nullptr) << prefix << i;
        if (t && t->gameObject()->activeInHierarchy()) ++active;
    }
    return active;
}

TEST_P(UpgradePromise, TheNextKitchenGetsWhatTheCardShows) {
    const PromiseCase& c = GetParam();
    data->GetDataWorld(1).SetUnlockState(30);
    Open(1);
    SetLevel(c.item, c.level);
    Wallet(50000, 50);
    Refresh(c.item);
    ItemUpgradeBase* card = ManageItemUpgrade::Instance()->Card(c.item);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->state(), CardState::Open);
    TapCell(c.item);
    InfoUpgrade* info = InfoUpgrade::Instance();
    const int kind1 = info->type1, kind2 = info->type2;
    const int next1 = Shown(info, "Main/Unlock/Info1/Up"), next2 = kind2 != 0 ? Shown(info, "Main/Unlock/Info2/Up") : -1;
    ASSERT_GT(next1, 0);
    const int price = card->coinPrice;
    ASSERT_EQ(Shown(info, "Main/Unlock/BtnUpgrade/Coins/Txt"), price);
    ASSERT_TRUE(TapBuy());
    RunFor(2);
    EXPECT_EQ(Level(c.item), c.boughtLevel);
    EXPECT_EQ(Coins(), 50000 - price);
    EXPECT_EQ(card->state(), c.boughtLevel == 3 ? CardState::Full : CardState::Open)
        << "a bought-out item shows Max, never a lock";
    UpgradeController::Instance()->OnClickCloseButton();
    RunFor(1);

    ASSERT_TRUE(LevelEntry::Start(1, 5, 1));
    ASSERT_TRUE(RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30));
    ManageDonut* restaurant = engine::FindObjectOfType<ManageDonut>();
    ASSERT_NE(restaurant, nullptr);
    engine::Transform* kitchen = restaurant->transform()->Find("Kitchen");
    ASSERT_NE(kitchen, nullptr);
    auto check = [&](int kind, int shown) {
        if (kind == 3) {
            const int places = c.item == 1 ? ActivePlaces(kitchen, "Drink/Cup", 3)
                               : c.item == 2 ? ActivePlaces(kitchen, "Pan", 4)
                                             : ActivePlaces(kitchen, "Plate", 4);
            EXPECT_EQ(places, shown) << "places of item " << c.item;
        } else if (kind == 2) {
            const float cook = c.item == 1 ? Common::TimeCookDonut_Juice() : Common::TimeCookDonut();
            EXPECT_EQ(static_cast<int>(cook), shown) << "cook time of item " << c.item;
        } else if (kind == 1) {
            const int prices[] = {Common::DonutJuice_Price(), Common::Donut_Price(), Common::Socola_Price(),
                                  Common::Hat1_Price(), Common::Kemdau_Price(), Common::Hat2_Price()};
            EXPECT_EQ(prices[c.item - 3], shown) << "dish price of item " << c.item;
        }
    };
    check(kind1, next1);
    if (kind2 != 0) check(kind2, next2);
}

INSTANTIATE_TEST_SUITE_P(Restaurant1, UpgradePromise,
                         ::testing::Values(PromiseCase{1, 1, 2}, PromiseCase{1, 2, 3}, PromiseCase{2, 1, 3},
                                           PromiseCase{9, 1, 3}, PromiseCase{3, 1, 2}, PromiseCase{4, 2, 3},
                                           PromiseCase{5, 1, 2}, PromiseCase{6, 2, 3}, PromiseCase{7, 1, 2},
                                           PromiseCase{8, 2, 3}),
                         [](const ::testing::TestParamInfo<PromiseCase>& info) {
                             return "Item" + std::to_string(info.param.item) + "FromLevel" +
                                    std::to_string(info.param.level);
                         });

// A tap on a locked card, on its button or on the lock over its picture, says from which player
// level the item can be upgraded.
TEST_F(UpgradeScreen, ALockedCardTellsTheLevelThatOpensIt) {
    Open(1);
    data->GetDataWorld(1).SetUnlockState(2);  // below the level the machine's third rank asks
    SetLevel(1, 2);
    Refresh(1);
    ItemUpgradeBase* card = ManageItemUpgrade::Instance()->Card(1);
    ASSERT_EQ(card->state(), CardState::Locked);
    engine::GameObject* lock = Child(card, "Lock");
    ASSERT_TRUE(lock && lock->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(lock));
    Frame();
    InfoUpgrade* info = InfoUpgrade::Instance();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->gameObject()->activeInHierarchy()) << "the lock over the picture answers the tap";
    EXPECT_EQ(Shown(info, "Main/Lock/TxtLock"), Row(1, 1).levelUnlock) << "the level that opens the item";
    UpgradeController::Instance()->ActiveInfo(false);
    TapCell(1);
    ASSERT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(Shown(info, "Main/Lock/TxtLock"), Row(1, 1).levelUnlock) << "the level that opens the item";
    EXPECT_FALSE(TapBuy()) << "nothing to buy on a locked item";
    EXPECT_EQ(Level(1), 2);
}

// The conversion pays all the coins held and gems for the rest; confirming buys the level.
TEST_F(UpgradeScreen, TheConversionSpendsEveryCoinAndBuysTheLevel) {
    Open(1);
    Wallet(100, 20);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    Frame();
    ConvertCoinToGem* convert = ConvertCoinToGem::Instance();
    ASSERT_NE(convert, nullptr);
    const int rate = ConnectDB::GetGemRestConvert(1);
    const int gems = ConvertCoinToGem::GemsFor(Row(1, 1).PriceCoin, 0, 100, rate);
    EXPECT_EQ(convert->Gem, gems);
    ASSERT_TRUE(driver->Tap(Child(convert, "Main/BtnUpgrade")));
    RunFor(1);
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 20 - gems);
    EXPECT_EQ(ConvertCoinToGem::Instance(), nullptr);
}

struct ConvertAdsCase {
    int watchedBefore;  // -1: as many as the day allows
    engine::AdOutcome outcome;
    bool offered, rewarded;
};
class ConvertAds : public UpgradeScreen, public ::testing::WithParamInterface<ConvertAdsCase> {};

// Short of gems too, the conversion offers an advertisement for coins while the day's count allows;
// only one watched to its end pays, counts and shows the coins on the small top bar.
TEST_P(ConvertAds, TheAdvertisementPaysOnlyWhenWatched) {
    const ConvertAdsCase& c = GetParam();
    const TableFreeBoostAds& row = ConnectDB::_tableFreeBoostAds->at(4);
    ASSERT_GT(row.Quantity, 0);
    ASSERT_GT(row.Reward, 0);
    const int before = c.watchedBefore < 0 ? row.Quantity : c.watchedBefore;
    engine::Prefs::SetInt("CONVERT_ADS_QUANTITY", before);
    engine::Ads::SetOutcome(c.outcome);
    Open(1);
    Wallet(100, 0);
    TapCell(1);
    ASSERT_TRUE(TapBuy());
    Frame();
    ASSERT_NE(ConvertCoinToGem::Instance(), nullptr);
    engine::GameObject* ads = Child(ConvertCoinToGem::Instance(), "Main/BtnWatchAds");
    ASSERT_EQ(ads->activeSelf(), c.offered);
    if (!c.offered) return;
    ASSERT_TRUE(driver->Tap(ads));
    RunFor(1);
    EXPECT_EQ(Coins(), 100 + (c.rewarded ? row.Reward : 0));
    EXPECT_EQ(engine::Prefs::GetInt("CONVERT_ADS_QUANTITY", 0), before + (c.rewarded ? 1 : 0));
    EXPECT_EQ(Level(1), 1) << "coins from an advertisement buy nothing by themselves";
    if (c.rewarded) {
        EXPECT_EQ(ConvertCoinToGem::Instance(), nullptr);
        EXPECT_NE(MiniTopbar::Instance(), nullptr);
    }
}

std::string ConvertAdsName(const ::testing::TestParamInfo<ConvertAdsCase>& info) {
    static const char* const names[] = {"Watched", "Skipped", "Failed", "DayUsedUp"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Table, ConvertAds,
                         ::testing::Values(ConvertAdsCase{0, engine::AdOutcome::Complete, true, true},
                                           ConvertAdsCase{0, engine::AdOutcome::Skipped, true, false},
                                           ConvertAdsCase{0, engine::AdOutcome::Failed, true, false},
                                           ConvertAdsCase{-1, engine::AdOutcome::Complete, false, false}),
                         ConvertAdsName);

struct GemCase {
    int totalCoin, totalGem, currentCoin, rate, gems;
};
class ConversionAmount : public ::testing::TestWithParam<GemCase> {};

TEST_P(ConversionAmount, MissingCoinsCostGemsRoundedUp) {
    const GemCase& c = GetParam();
    EXPECT_EQ(ConvertCoinToGem::GemsFor(c.totalCoin, c.totalGem, c.currentCoin, c.rate), c.gems);
}

INSTANTIATE_TEST_SUITE_P(Table, ConversionAmount,
                         ::testing::Values(GemCase{1000, 5, 730, 100, 8},    // 270 short: 2 gems and 1 for the rest
                                           GemCase{1000, 0, 700, 100, 3},    // an exact multiple adds nothing
                                           GemCase{1001, 0, 700, 100, 4},    // one coin more, one gem more
                                           GemCase{150, 0, 0, 10, 15},       // no coins at all
                                           GemCase{150, 2, 149, 10, 3},      // a single coin short
                                           GemCase{150, 2, 300, 10, 2},      // nothing short: the gem price alone
                                           GemCase{150, 0, 100, 0, 50},      // a broken rate: a gem a coin
                                           GemCase{2000000000, 0, -2000000000, 1, 2147483647}));  // saturates

}  // namespace

namespace {

// The info panel of every later restaurant's cards promises the places its rows hold: "Places
// a > b" with a the Slot of the item's level and b that of the next; the kitchens open what the
// rows hold (UpgradePlaces), so the panel promises what the next level gives.
class PanelPlaces : public UpgradeScreen, public ::testing::WithParamInterface<int> {};

TEST_P(PanelPlaces, ThePanelPromisesTheRowsPlaces) {
    const int restaurant = GetParam();
    for (int world = 1; world <= 3; ++world) data->GetDataWorld(world).SetUnlockState(200);
    Open(restaurant);
    // The cards read the player's level in the restaurant's own world.
    GameSetting::IDWorldMap = restaurant <= 4 ? 1 : restaurant <= 8 ? 2 : 3;
    Wallet(50000, 500);
    const int items = DataItemUpgrade::ItemCount();
    ASSERT_GT(items, 0);
    int checked = 0;
    for (int item = 1; item <= items; ++item) {
        if (Row(item, 0).Slot == 0) continue;
        for (int level = 1; level <= 2; ++level) {
            SCOPED_TRACE("item " + std::to_string(item) + " at level " + std::to_string(level));
            SetLevel(item, level);
            Refresh(item);
            if (ManageItemUpgrade::Instance())
                ASSERT_EQ(ManageItemUpgrade::Instance()->Card(item)->state(), CardState::Open);
            TapCell(item);
            InfoUpgrade* info = InfoUpgrade::Instance();
            const char* row = info->type1 == 3 ? "Main/Unlock/Info1/" : info->type2 == 3 ? "Main/Unlock/Info2/" : nullptr;
            ASSERT_NE(row, nullptr) << "the panel of an item that opens places promises none (" << info->type1 << ", "
                                    << info->type2 << ")";
            EXPECT_EQ(Shown(info, (std::string(row) + "Cur").c_str()), Row(item, level - 1).Slot);
            EXPECT_EQ(Shown(info, (std::string(row) + "Up").c_str()), Row(item, level).Slot);
            ++checked;
            if (UpgradeController* screen = UpgradeController::Instance()) screen->ActiveInfo(false);
            Frame();
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, PanelPlaces, ::testing::Range(2, 12),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param); });

}  // namespace

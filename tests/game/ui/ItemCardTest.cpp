/*
 * Tests the upgrade cards in two layers. The rule tests call the table functions with plain values
 * and need no scene: a restaurant's table, an item, its level and the player's progress decide the
 * state, the counter key and the picture name. The fixture's tests build real cards over the
 * game's tables and stores, setting the current restaurant first and calling OnSetItemData before
 * rows or state are read. The current restaurant is shared static state, so a card's results
 * depend on what was set last.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"
#include "tutorial/MoreTutorialBase.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/ItemCardTables.h"
#include "upgrades/ItemUpgradeBase.h"
#include "upgrades/ManageItemUpgrade.h"
#include "upgrades/UpgradeController.h"

namespace {

// The level field is the item's own level, player is the level the player has reached, and unlock
// is the player level the item's row asks for. The flag gateOpened stands for the map's stored
// gate entry.
struct GateCase {
    int restaurant, id, level, player, unlock;
    bool gateOpened;
    CardState expect;
};

// Each restaurant's first gate, one level either side of it, and a full item at the gate.
TEST(ItemCardRule, TheGateHoldsAnItemBackUntilTheMapOpensIt) {
    // The first four rows show the rule around gate 21. At player level 21 the item waits for the
    // gate, and at 22 it is open even without the gate entry. At 20 it stays locked although the
    // gate is open, because the row's level 21 is not reached. Gates differ by restaurant: 4 holds
    // back at 71 but not at 31, and 8 holds back at 81 and 121 but not at 91.
    const GateCase cases[] = {
        {2, 1, 1, 21, 21, false, CardState::Locked}, {2, 1, 1, 21, 21, true, CardState::Open},
        {2, 1, 1, 22, 21, false, CardState::Open},   {2, 1, 1, 20, 21, true, CardState::Locked},
        {2, 1, 3, 21, 21, false, CardState::Full},   {3, 4, 2, 51, 51, false, CardState::Locked},
        {4, 1, 1, 71, 71, false, CardState::Locked}, {4, 1, 1, 31, 31, false, CardState::Open},
        {5, 1, 1, 11, 11, false, CardState::Locked}, {6, 1, 1, 41, 41, true, CardState::Open},
        {7, 5, 1, 81, 81, false, CardState::Locked}, {7, 5, 3, 81, 81, false, CardState::Full},
        {8, 1, 1, 81, 81, false, CardState::Locked}, {8, 1, 1, 91, 91, false, CardState::Open},
        {8, 1, 1, 121, 121, false, CardState::Locked},
        // Restaurant 1 has no gate; its single-upgrade pan and storage are full from level 2.
        {1, 1, 1, 21, 21, false, CardState::Open},   {1, 2, 2, 30, 5, false, CardState::Full},
        {1, 9, 2, 30, 5, false, CardState::Full},    {1, 1, 2, 30, 5, false, CardState::Open},
        {2, 2, 2, 30, 5, false, CardState::Open},
        // A full item is never locked by the player level its rows ask for.
        {1, 2, 3, 4, 5, false, CardState::Full},     {1, 1, 3, 4, 6, false, CardState::Full},
        {1, 1, 2, 3, 4, false, CardState::Locked},   {3, 4, 3, 40, 51, false, CardState::Full},
    };
    for (const GateCase& c : cases) {
        const CardTable* table = CardTableOf(c.restaurant);
        ASSERT_NE(table, nullptr);
        // The decision takes everything it needs as arguments, so these cases run without a map, a
        // card or stored progress.
        EXPECT_EQ(DecideCardState(*table, c.id, c.level, c.player, c.unlock, c.gateOpened), c.expect)
            << "restaurant " << c.restaurant << " item " << c.id << " level " << c.level << " player " << c.player
            << " gate " << c.gateOpened;
    }
}

TEST(ItemCardRule, EachCardCountsItsOwnRestaurant) {
    // The second argument is the current restaurant. A card with a restaurant of its own ignores
    // it, so restaurant 3's card still counts under RES3 while 5 is current.
    EXPECT_EQ(CardCounterKey(*CardTableOf(3), 5), "UPGRADE_PROGRESS_RES3");
    EXPECT_EQ(CardCounterKey(*CardTableOf(1), 8), "UPGRADE_PROGRESS_RES1");
    // Restaurant 8's card serves whichever restaurant is current.
    EXPECT_EQ(CardCounterKey(*CardTableOf(8), 8), "UPGRADE_PROGRESS_RES8");
    // Restaurant 8's table follows the second argument instead, so with 11 current the count goes
    // to RES11. Restaurant 0 has no table, and a caller gets null for it.
    EXPECT_EQ(CardCounterKey(*CardTableOf(8), 11), "UPGRADE_PROGRESS_RES11");
    EXPECT_EQ(CardTableOf(0), nullptr);
}

TEST(ItemCardRule, EveryRestaurantListsItsItems) {
    // Counts start at restaurant 1, hence the r - 1 below. A table that gains or loses an item
    // needs its number changed here.
    const std::size_t counts[] = {9, 14, 16, 16, 14, 17, 16, 18};
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(CardTableOf(r)->items.size(), counts[r - 1]) << r;
    // The number replaces the {0} mark wherever it stands in the pattern, at the end of the name
    // or in the middle of a path.
    EXPECT_EQ(CardPictureName("pan-egg-{0}", 2), "pan-egg-2");
    EXPECT_EQ(CardPictureName("Donut/Up{0}/DonutPan", 3), "Donut/Up3/DonutPan");
}

// Cards over the game's own tables and stores.
class ItemCard : public testsupport::MapSceneFixture {
protected:
    // The base set-up comes first, as the helpers work on the player data it provides. World 1 is
    // made current because PlayerAt writes world 1's record.
    void SetUp() override {
        MapSceneFixture::SetUp();
        testsupport::PassTutorials();
        GameSetting::IDWorldMap = 1;
    }
    void PlayerAt(int level) { data->GetDataWorld(1).SetUnlockState(level); }
    // Gives back a card that has its id but no rows yet. The caller must run OnSetItemData before
    // reading its state, price or item data.
    template <class Card> Card* Make(int id) {
        engine::GameObject* obj = engine::GameObject::Create("Card");
        Card* card = obj->AddComponent<Card>();
        card->id = id;
        return card;
    }
};

// Restaurant 2's rows open every item at 11, a gate of the current restaurant's card.
TEST_F(ItemCard, TheCurrentRestaurantsCardWaitsForTheGateEntry) {
    GameSetting::IDRestaurant = 2;
    PlayerAt(11);
    ItemRes8* card = Make<ItemRes8>(1);
    card->OnSetItemData(1, true);
    ASSERT_EQ(card->levelUnlock, 11);
    EXPECT_EQ(card->state(), CardState::Locked);
    // The entry's name joins "Unlock", world 1 and gate 11 with nothing between them.
    engine::Prefs::SetString("Unlock111", "Ok");
    // The state is decided while the item data is set, so the card has to be given its data again
    // to notice the new entry.
    card->OnSetItemData(1, false);
    EXPECT_EQ(card->state(), CardState::Open);
    // The same item in restaurant 2's own card has no gate at 11.
    engine::Prefs::DeleteKey("Unlock111");
    ItemRes2* own = Make<ItemRes2>(1);
    own->OnSetItemData(1, true);
    EXPECT_EQ(own->state(), CardState::Open);
}

TEST_F(ItemCard, RowsFollowTheLevelAndTheDonutCardStaysInsideItsRows) {
    GameSetting::IDRestaurant = 1;
    PlayerAt(30);
    DataItemUpgrade::OnUpgradeLevel(1, 3);
    ItemDonut* donut = Make<ItemDonut>(1);
    donut->OnSetItemData(1, true);
    // Rows count from 0 and levels from 1, so level 3 would point at index 2. The donut card
    // instead takes the row before as current, index 1, and keeps index 2 as the next.
    const auto rows = ConnectDB::SetUpgradeRest(1)->at(1);
    // At level 3 the second row is current and the third the next.
    EXPECT_EQ(donut->itemData[0], rows[1].Index);
    EXPECT_EQ(donut->itemDataUpgrade[0], rows[2].Index);
    EXPECT_EQ(donut->coinPrice, rows[2].Price);
    // A full card still carries a next row and a price, so neither of them tells whether an
    // upgrade can be bought; the state does.
    EXPECT_EQ(donut->state(), CardState::Full);

    GameSetting::IDRestaurant = 2;
    DataItemUpgrade::OnUpgradeLevel(3, 3);
    ItemRes2* pan = Make<ItemRes2>(3);
    pan->OnSetItemData(3, true);
    const auto rows2 = ConnectDB::SetUpgradeRest(2)->at(3);
    // Restaurant 2's card does not step back: at level 3 its current values come from index 2, and
    // so do the upgrade's burn time and the level it asks for.
    EXPECT_EQ(pan->itemData[0], rows2[2].Index);
    EXPECT_EQ(pan->itemDataUpgrade[1], static_cast<int>(rows2[2].TimeBurn));
    EXPECT_EQ(pan->levelUnlock, rows2[2].levelUnlock);
}

TEST_F(ItemCard, ABoughtUpgradeRaisesTheCardsCounter) {
    GameSetting::IDRestaurant = 3;
    PlayerAt(60);
    ItemRes3* card = Make<ItemRes3>(1);
    // The key must be missing at the start, or a count left from elsewhere would make the 1
    // expected below prove nothing.
    ASSERT_FALSE(engine::Prefs::HasKey("UPGRADE_PROGRESS_RES3"));
    card->OnUpgradeSuccess(1);
    EXPECT_EQ(engine::Prefs::GetInt("UPGRADE_PROGRESS_RES3", 0), 1);
    card->OnUpgradeSuccess(1);
    EXPECT_EQ(engine::Prefs::GetInt("UPGRADE_PROGRESS_RES3", 0), 2);
    GameSetting::IDRestaurant = 8;
    // Restaurant 8's card counts for the current restaurant, which is why 8 is set first.
    // Restaurant 3's count has to stay at 2.
    Make<ItemRes8>(2)->OnUpdateProgress();
    EXPECT_EQ(engine::Prefs::GetInt("UPGRADE_PROGRESS_RES8", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("UPGRADE_PROGRESS_RES3", 0), 2);
}

TEST_F(ItemCard, OnlyTheDonutCardTakesThePrice) {
    GameSetting::IDRestaurant = 2;
    data->SetWorldmapCoins(1, 1000);
    data->GetDataCurrency().SetGems(10);
    // For restaurant 2's card the call leaves both stores alone: 1000 coins and 10 gems remain.
    // The donut card's call below takes 500 coins, leaving 500, and its gem price of 0 leaves the
    // gems at 10.
    Make<ItemRes2>(1)->AddCoinsGem(500, 2);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), 1000);
    EXPECT_EQ(GameConstan::GetGem(), 10);
    Make<ItemDonut>(1)->AddCoinsGem(500, 0);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), 500);
    EXPECT_EQ(GameConstan::GetGem(), 10);
}

// A type2 of 0 means the layout has no second figure, and then the panel's second value and title
// must be empty too. The title is given as a language key and compared after translation.
struct PanelCase {
    int restaurant, id;
    int type1, type2;
    bool burnTime;
    const char* title1;
};

// What the info panel is given for each layout, over the game's own tables.
TEST_F(ItemCard, ThePanelShowsWhatTheLayoutAsks) {
    OpenMap(1);
    GameSetting::IDRestaurant = 1;
    UIController::Instance()->InitPopupUpgrade();
    // Both upgrade objects are waited for, five seconds at most, since they are not taken to exist
    // as soon as the popup is requested.
    ASSERT_TRUE(RunUntil([] { return UpgradeController::Instance() && ManageItemUpgrade::Instance(); }, 5));
    // The info panel is switched on and given a frame before its instance is asked for; the loop
    // below then reuses that one panel for all five cases.
    UpgradeController::Instance()->ActiveInfo(true);
    Frame();
    ASSERT_NE(InfoUpgrade::Instance(), nullptr);
    PlayerAt(90);
    const PanelCase cases[] = {
        {1, 1, 2, 3, false, "Up10"},  // machine
        {2, 2, 2, 3, true, "Up10"},   // pan
        {7, 5, 2, 0, false, "Up10"},  // oven
        {1, 4, 1, 0, false, "Up3"},   // food
        {1, 9, 3, 0, false, "Up11"},  // plate
    };
    for (const PanelCase& c : cases) {
        GameSetting::IDRestaurant = c.restaurant;
        const CardTable* table = CardTableOf(c.restaurant);
        ItemUpgradeBase* card = nullptr;
        if (c.restaurant == 1) card = Make<ItemDonut>(c.id);
        else if (c.restaurant == 2) card = Make<ItemRes2>(c.id);
        else card = Make<ItemRes7>(c.id);
        // The card class is picked by hand above, so this makes sure it reads the table of the
        // restaurant under test before any value is compared.
        ASSERT_EQ(card->table(), table);
        card->OnSetItemData(c.id, true);
        // The panel is filled from the card's own data, so the rows have to be loaded by the call
        // before. Without it the comparisons below would be between unset values.
        card->ShowItemInfo();
        InfoUpgrade* info = InfoUpgrade::Instance();
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " item " + std::to_string(c.id));
        EXPECT_EQ(info->IDItem, c.id);
        EXPECT_EQ(info->type1, c.type1);
        EXPECT_EQ(info->type2, c.type2);
        EXPECT_EQ(info->Cur1, card->itemData[0]);
        EXPECT_EQ(info->Up1, card->itemDataUpgrade[0]);
        // Slot 1 of the upgrade data is the burn time, so the second figure comes from slot 2.
        // With no second type the panel must show 0, even if the card has a value there.
        EXPECT_EQ(info->Cur2, c.type2 ? card->itemData[2] : 0);
        EXPECT_EQ(info->timeBurn, c.burnTime ? card->itemDataUpgrade[1] : 0);
        EXPECT_EQ(info->title1, I18nExtension::GetTextI18n(c.title1));
        EXPECT_EQ(info->title2.empty(), c.type2 == 0);
        EXPECT_EQ(info->coinsPrice, card->coinPrice);
        // A pan's panel says when the next level's food burns; no other layout does.
        engine::Transform* burn = info->transform()->Find("Main/Unlock/TxtBurn");
        ASSERT_NE(burn, nullptr);
        EXPECT_EQ(burn->gameObject()->activeSelf(), c.burnTime);
        if (c.burnTime) {
            EXPECT_GT(info->timeBurn, 0);
            // Only the number is looked for, as the words around it depend on the language.
            EXPECT_NE(burn->gameObject()->GetComponent<engine::Text>()->text().find(std::to_string(info->timeBurn)), std::string::npos);
        }
    }
}

}  // namespace

/*
 * Checks the order bubble of a seated customer: what a served dish changes in it, how its slots
 * adapt to the dish count, and which art a restaurant and food id select. The fixture tests seat a
 * customer, then drive the bubble either through the customer, by serving, or directly through its
 * show and done methods. Popups are observed by listening for their events, so the listeners are
 * registered before the dish is served. The table test at the end calls a static lookup and needs
 * no scene.
 */
#include <gtest/gtest.h>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/ui/Image.h"
#include "level/flow/TopBar.h"
#include "level/play/CustomerObject.h"
#include "level/play/StatusObject.h"
#include "support/CustomerFixture.h"

namespace {

class OrderBubble : public testsupport::CustomerFixture {};

// Food 2 sits at index 1 of the order, so that entry becomes -1 while 1 and 3 keep their places.
// The same index picks the slot that gets the check mark and the picture that disappears.
TEST_F(OrderBubble, TicksOffEachServedDishAndPopsItsPriceInCoinLevels) {
    auto* bar = Make<TopBar>("TopBar");
    bar->levelType = 1;
    std::vector<std::pair<int, engine::Vec2>> prices;
    Listen<EventName::InitCoinPrice>("prices1", [&](const CoinPriceShown& p) { prices.push_back({p.coins, p.at}); });
    CustomerObject* c = Seated(1);  // dishes 1, 2, 3
    StatusObject* bubble = c->StatusObj.get();
    Serve(c, 2, 25, 0);
    EXPECT_EQ(c->LstIDFoodTemp, (std::vector<int>{1, -1, 3}));
    ASSERT_EQ(bubble->lstCheckDone.size(), 1u);
    EXPECT_EQ(bubble->lstCheckDone[0]->transform()->parent(), bubble->lstAnim[1]->transform()->parent());
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].first, 25);
    RunFor(1.0);
    EXPECT_FALSE(bubble->LstImgProduct[1]->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->LstImgProduct[0]->gameObject()->activeSelf());

    // A food nobody in the bubble wants changes nothing.
    c->ServeProductDone(6, 10, true);
    // The one mark left is from the serve of food 2; a second would mean food 6 had been matched
    // to a slot.
    EXPECT_EQ(bubble->lstCheckDone.size(), 1u);
}

TEST_F(OrderBubble, LikesLevelsShowOnlyTheCheckMark) {
    auto* bar = Make<TopBar>("TopBar");
    bar->levelType = 2;
    int popups = 0;
    // Both kinds of popup add to the same counter, so a count of zero rules out the price and the
    // dish alike.
    Listen<EventName::InitCoinPrice>("price2", [&]() { ++popups; });
    Listen<EventName::InitDishDW>("dish3", [&]() { ++popups; });
    CustomerObject* c = Seated(3);
    c->ServeProductDone(5, 0, false);
    EXPECT_EQ(c->StatusObj->lstCheckDone.size(), 1u);
    EXPECT_EQ(popups, 0);
}

TEST_F(OrderBubble, LayoutFollowsTheDishCountAndReenablingClearsTheChecks) {
    CustomerObject* c = Seated(1);
    StatusObject* bubble = c->StatusObj.get();
    EXPECT_EQ(bubble->BubbleOrder->transform()->localPosition().y, 0.5f);
    bubble->ShowBubbleType2(1, 2);
    // The expected height comes from the same layout table the bubble uses, so retuning that table
    // does not break this check.
    EXPECT_EQ(bubble->_dish[0]->rectTransform()->sizeDelta().y, StatusObject::LayoutFor(2).slotHeight);
    EXPECT_EQ(bubble->BubbleOrder->transform()->localPosition().y, 0.5f);
    EXPECT_FALSE(bubble->_dish[2]->activeSelf());

    // Two marks are placed first so that there is something to clear. Switching the popup off and
    // on again is what clears them.
    bubble->ActiveDoneOrder(0, 0, false);
    bubble->ActiveDoneOrder(1, 0, false);
    c->StatusPopup->SetActive(false);
    c->StatusPopup->SetActive(true);
    Frame();
    EXPECT_TRUE(bubble->lstCheckDone.empty());
}

TEST_F(OrderBubble, RestaurantTwoKeepsThePlateForAFoodOutsideItsTable) {
    CustomerObject* c = Seated(1);
    StatusObject* bubble = c->StatusObj.get();
    // The restaurant changes after the customer is seated, so the next show call has to read the
    // new value. In restaurant 2, food 99 is not in the table and keeps the plate, while food 7 is
    // and hides it.
    GameSetting::IDRestaurant = 2;
    bubble->ShowBubbleType1(99);
    EXPECT_TRUE(bubble->lstImgDish[0]->gameObject()->activeSelf());
    bubble->ShowBubbleType1(7);
    EXPECT_FALSE(bubble->lstImgDish[0]->gameObject()->activeSelf());
    GameSetting::IDRestaurant = 3;
    bubble->ShowBubbleType1(99);
    EXPECT_FALSE(bubble->lstImgDish[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->_lstImgFood[0]->gameObject()->activeSelf());
}

// The dish art follows the restaurant and the player's upgrade level.
struct DishCase {
    int restaurant, food;
    BubbleDish::Kind kind;
    const char* name;
};
class BubbleDishes : public ::testing::TestWithParam<DishCase> {};

TEST_P(BubbleDishes, ComeFromTheRestaurantsTable) {
    const DishCase& d = GetParam();
    const BubbleDish dish = StatusObject::DishFor(d.restaurant, d.food);
    EXPECT_EQ(dish.kind, d.kind);
    EXPECT_EQ(dish.name, d.name);
}

// The number in a name need not be the food id: food 7 in restaurant 3 is Lobster3, and foods 18
// and 20 in restaurant 8 are MeatFood1 and MeatFood3. Restaurant 1 has no entry for food 7, which
// gives kind None with an empty name.
INSTANTIATE_TEST_SUITE_P(Restaurants, BubbleDishes,
                         ::testing::Values(DishCase{1, 1, BubbleDish::Kind::Sprite, "Donut/Up1/juice"},
                                           DishCase{1, 4, BubbleDish::Kind::Object, "Donut/MainFood/Prefab/Food4"},
                                           DishCase{1, 7, BubbleDish::Kind::None, ""},
                                           DishCase{2, 7, BubbleDish::Kind::Object, "Flour7"},
                                           DishCase{3, 7, BubbleDish::Kind::Object, "Lobster3"},
                                           DishCase{5, 1, BubbleDish::Kind::Sprite, "coc1"},
                                           DishCase{6, 11, BubbleDish::Kind::Sprite, "catalan-cream1_b1"},
                                           DishCase{8, 18, BubbleDish::Kind::Object, "MeatFood1"},
                                           DishCase{8, 20, BubbleDish::Kind::Object, "MeatFood3"},
                                           DishCase{10, 9, BubbleDish::Kind::Object, "Food9"}));

}  // namespace

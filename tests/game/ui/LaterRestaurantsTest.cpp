// Restaurants 5 to 11, whose kitchens come from their content bundles: every first level and a
// level from the middle of each restaurant, whose orders want toppings, is won by the bot through
// taps, and the station rules that differ from restaurant 1 hold in the real kitchen.
#include <algorithm>
#include <set>
#include <string>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "core/util/ListUrl.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ItemClickRes8.h"
#include "level/kitchen/ItemClickTopingCooking.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/ManageRestarant.h"
#include "level/play/ManageRestarantnew.h"
#include "support/BuildHostLevelTest.h"
#include "support/LevelBot.h"

namespace {

// The test levels fetch their bundles from the content host the build makes.
class LaterRestaurant : public testsupport::BuildHostLevelTest {
protected:
    // Every customer of the running level orders `a` and `b`.
    static void EveryoneOrders(int a, int b) {
        for (auto& [id, row] : GameSetting::_infoCusLevel) {
            row.IDFood1 = a;
            row.IDFood2 = b;
            row.IDFood3 = 0;
        }
    }
    CustomerObject* SeatedCustomer() {
        CustomerObject* found = nullptr;
        driver->RunUntil([&] {
            for (const auto& c : GameSetting::LstCustomerCreate)
                if (c && c->isOrder && !c->isServe) found = c.get();
            return found != nullptr;
        }, 30);
        return found;
    }
};

struct FirstLevel {
    int restaurant, world, level;
    // A mid level: the dishes without toppings; some order wants one that is not among them.
    std::set<int> plain = {};
};
class FirstLevelOfRestaurant : public LaterRestaurant, public ::testing::WithParamInterface<FirstLevel> {};

TEST_P(FirstLevelOfRestaurant, BotWinsThroughItsBundleKitchen) {
    const FirstLevel p = GetParam();
    ASSERT_TRUE(StartLevel(p.world, p.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, p.restaurant);
    ASSERT_GT(KitchenLevel::StationCount(), 0) << "the bundle's kitchen was placed";
    const bool handled = p.restaurant == 11 ? ManageRestarantnew::Instance() != nullptr : ManageRestarant::Instance() != nullptr;
    EXPECT_TRUE(handled);
    if (!p.plain.empty()) {
        bool toppings = false;
        for (const auto& [id, row] : GameSetting::_infoCusLevel)
            for (int food : {row.IDFood1, row.IDFood2, row.IDFood3}) toppings = toppings || (food > 0 && !p.plain.count(food));
        ASSERT_TRUE(toppings) << "the level's orders want dishes with toppings";
    }
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.finished) << AutoPlayer::ResultLine(r);
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_GE(r.coins, GameSetting::GOAL) << AutoPlayer::ResultLine(r);
    EXPECT_GT(r.served, 0) << AutoPlayer::ResultLine(r);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, FirstLevelOfRestaurant,
                         ::testing::Values(FirstLevel{5, 2, 1}, FirstLevel{6, 2, 31}, FirstLevel{7, 2, 61},
                                           FirstLevel{8, 2, 91}, FirstLevel{9, 3, 1}, FirstLevel{10, 3, 41},
                                           FirstLevel{11, 3, 81}, FirstLevel{5, 2, 15, {1, 2, 6, 10}},
                                           FirstLevel{6, 2, 47, {1, 2, 6, 10}}, FirstLevel{7, 2, 76, {1, 2, 3, 11}},
                                           FirstLevel{8, 2, 110, {1, 2, 18, 22}}, FirstLevel{9, 3, 22, {1, 2, 10}},
                                           FirstLevel{10, 3, 62, {1, 2, 6, 10}}, FirstLevel{11, 3, 102, {1, 2, 6, 10}}),
                         [](const auto& info) {
                             return "Restaurant" + std::to_string(info.param.restaurant) + "Level" +
                                    std::to_string(info.param.level);
                         });

// A cake stands both in the cake machine and in its cake cup; whichever way it is served, it is
// paid once.
struct CakeServe {
    const char* name;
    bool counterFirst;
};
class OneCakeOneServe : public LaterRestaurant, public ::testing::WithParamInterface<CakeServe> {};

TEST_P(OneCakeOneServe, ServingTheCakeTwiceServesOnce) {
    ASSERT_TRUE(StartLevel(2, 31, 1));
    EveryoneOrders(10, 10);
    ItemClickBase* machine = KitchenLevel::Station(15);
    ItemClickBase* counter = KitchenLevel::Station(14);
    StorageBase* cup = KitchenLevel::Storage(6);
    ASSERT_TRUE(machine && counter && cup);
    // The cake machine is unlocked much later; this test opens it by hand.
    machine->gameObject()->SetActive(true);
    cup->gameObject()->SetActive(true);
    CustomerObject* customer = SeatedCustomer();
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(driver->Tap(machine->gameObject()));
    machine->Bind();
    ASSERT_TRUE(driver->RunUntil([&] { return cup->isFull && cup->IDFood == 10; }, 60)) << "the machine bakes a cake";
    const int dishesBefore = GameSetting::Current_Dishes;

    engine::GameObject* first = GetParam().counterFirst ? counter->gameObject() : cup->gameObject();
    engine::GameObject* second = GetParam().counterFirst ? cup->gameObject() : counter->gameObject();
    ASSERT_TRUE(driver->Tap(first));
    driver->RunFor(1.0);
    ASSERT_TRUE(driver->Tap(second));
    driver->RunFor(0.2);

    EXPECT_EQ(GameSetting::Current_Dishes, dishesBefore + 1);
    EXPECT_EQ(std::count(customer->ProductID.begin(), customer->ProductID.end(), 10), 1) << "one cake is still owed";
    EXPECT_FALSE(cup->isFull);
    machine->Bind();
    ASSERT_NE(machine->_clock.get(), nullptr);
    for (int c : machine->_clock->LstCoffee) EXPECT_EQ(c, 0) << "the machine holds no cake";
}

INSTANTIATE_TEST_SUITE_P(Kitchen, OneCakeOneServe,
                         ::testing::Values(CakeServe{"CounterThenCup", true}, CakeServe{"CupThenCounter", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cake counter serves a creamed cake as the creamed dish, and leaves it in its cup for a
// customer who wants a plain one.
struct CreamedCake {
    const char* name;
    int ordered;
    bool served;
};
class CakeCounterServesTheCup : public LaterRestaurant, public ::testing::WithParamInterface<CreamedCake> {};

TEST_P(CakeCounterServesTheCup, AsTheDishTheCupHolds) {
    const CreamedCake p = GetParam();
    ASSERT_TRUE(StartLevel(2, 31, 1));
    EveryoneOrders(p.ordered, p.ordered);
    ItemClickBase* machine = KitchenLevel::Station(15);
    ItemClickBase* counter = KitchenLevel::Station(14);
    ItemClickBase* cream = KitchenLevel::Station(16);
    StorageBase* cup = KitchenLevel::Storage(6);
    ASSERT_TRUE(machine && counter && cream && cup);
    machine->gameObject()->SetActive(true);
    cream->gameObject()->SetActive(true);
    cup->gameObject()->SetActive(true);
    CustomerObject* customer = SeatedCustomer();
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(driver->Tap(machine->gameObject()));
    ASSERT_TRUE(driver->RunUntil([&] { return cup->isFull && cup->IDFood == 10; }, 60)) << "the machine bakes a cake";
    ASSERT_TRUE(driver->Tap(cream->gameObject()));
    ASSERT_EQ(cup->IDFood, 11) << "the cream goes onto the cake in its cup";
    const int dishesBefore = GameSetting::Current_Dishes;

    ASSERT_TRUE(driver->Tap(counter->gameObject()));
    driver->RunFor(0.2);

    machine->Bind();
    ASSERT_NE(machine->_clock.get(), nullptr);
    const int waiting = static_cast<int>(std::count_if(machine->_clock->LstCoffee.begin(), machine->_clock->LstCoffee.end(),
                                                       [](int c) { return c != 0; }));
    if (p.served) {
        EXPECT_EQ(GameSetting::Current_Dishes, dishesBefore + 1);
        EXPECT_EQ(std::count(customer->ProductID.begin(), customer->ProductID.end(), 11), 1) << "one creamed cake is still owed";
        EXPECT_FALSE(cup->isFull);
        EXPECT_EQ(waiting, 0) << "the served cake left the machine too";
    } else {
        EXPECT_EQ(GameSetting::Current_Dishes, dishesBefore) << "no plain cake was served in its place";
        EXPECT_EQ(std::count(customer->ProductID.begin(), customer->ProductID.end(), 10), 2);
        EXPECT_TRUE(cup->isFull);
        EXPECT_EQ(cup->IDFood, 11) << "the creamed cake stays in its cup";
        EXPECT_EQ(waiting, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, CakeCounterServesTheCup,
                         ::testing::Values(CreamedCake{"ToACustomerWhoOrderedIt", 11, true},
                                           CreamedCake{"NotToOneWhoOrderedPlainCake", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Restaurant 11's third line cooks its food to done, so it can be taken before it burns.
TEST_F(LaterRestaurant, ThirdLineOfTheNumberedKitchenCooksToDone) {
    testsupport::PassTutorials();
    ASSERT_TRUE(StartLevel(3, 101, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, 11);
    ItemClickBase* ingredient = nullptr;
    ItemClickBase* pan = nullptr;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (s && s->gameObject()->name() == "Ingredient3") ingredient = s;
        if (s && s->gameObject()->name() == "Pan3_1") pan = s;
    }
    ASSERT_TRUE(ingredient && pan);
    pan->Bind();
    ClockBase* clock = pan->_clock.get();
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(driver->RunUntil([&] {
        if (ingredient->gameObject()->activeInHierarchy() && !clock->isNull) driver->Tap(ingredient->gameObject());
        return clock->isNull;
    }, 10)) << "a tap on the third ingredient starts the line's first pan";
    bool done = false;
    driver->RunUntil([&] {
        done = done || (clock->isComplete && !clock->Burn);
        return done || clock->Burn;
    }, 30);
    EXPECT_TRUE(done) << "the pan's food got done before it burnt";
}

// A topping station changes the dish on the first plate in use that can take it, and passes over
// a dish that already has it.
struct ToppingTap {
    const char* name;
    int world, level, station, before, after;
};
class ToppingOnPlate : public LaterRestaurant, public ::testing::WithParamInterface<ToppingTap> {};

TEST_P(ToppingOnPlate, ChangesTheDishByItsTable) {
    const ToppingTap t = GetParam();
    ASSERT_TRUE(StartLevel(t.world, t.level, 1));
    ItemClickBase* station = KitchenLevel::Station(t.station);
    StorageBase* plate = KitchenLevel::Storage(0);
    ASSERT_TRUE(station && plate);
    station->gameObject()->SetActive(true);
    plate->gameObject()->SetActive(true);
    plate->InitFoodStorage(t.before);
    plate->isFull = true;
    plate->IDFood = t.before;
    ASSERT_TRUE(driver->Tap(station->gameObject()));
    driver->RunFor(0.1);
    EXPECT_TRUE(plate->isFull);
    EXPECT_EQ(plate->IDFood, t.after);
}

INSTANTIATE_TEST_SUITE_P(
    Kitchens, ToppingOnPlate,
    ::testing::Values(ToppingTap{"DuckTakesPotato", 2, 1, 2, 2, 3}, ToppingTap{"DuckWithBeansTakesPotato", 2, 1, 2, 4, 5},
                      ToppingTap{"DuckWithBothKeepsIt", 2, 1, 2, 5, 5}, ToppingTap{"BreadTakesCheese", 2, 31, 1, 2, 3},
                      ToppingTap{"MeatTakesBroccoli", 2, 61, 3, 3, 5}, ToppingTap{"MeatWithCabbageTakesBroccoli", 2, 61, 3, 4, 6},
                      ToppingTap{"MeatWithBroccoliKeepsIt", 2, 61, 3, 5, 5}, ToppingTap{"DoughTakesSauce", 2, 91, 7, 0, 2},
                      ToppingTap{"SaucedPizzaTakesTopping", 2, 91, 4, 2, 3}, ToppingTap{"DoughTakesNoTopping", 2, 91, 4, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A topping that cooks in batches on its own clock: the first tap after a batch is done counts
// its portions (one at the first upgrade level) and spends one on the first plate that takes it;
// the last portion starts the next batch. Restaurant 9's first topping adds item 12 to its first
// dish (2 becomes 3).
struct BatchTap {
    const char* name;
    bool batchDone;
    int portions, before, after;
    bool nextBatchCooks;
};
class ToppingBatch : public LaterRestaurant, public ::testing::WithParamInterface<BatchTap> {};

TEST_P(ToppingBatch, SpendsAPortionOnTheFirstPlateThatTakesIt) {
    const BatchTap t = GetParam();
    ASSERT_TRUE(StartLevel(3, 22, 1));
    auto* topping = dynamic_cast<ItemClickTopingCooking*>(KitchenLevel::Station(5));
    StorageBase* plate = KitchenLevel::Storage(0);
    ASSERT_TRUE(topping && plate);
    topping->gameObject()->SetActive(true);
    topping->Bind();
    ClockBase* clock = topping->_clock.get();
    ASSERT_NE(clock, nullptr);
    clock->isComplete = t.batchDone;
    clock->gameObject()->SetActive(!t.batchDone);
    topping->indexCheck = t.portions;
    plate->InitFoodStorage(2);  // the base dish first, as its pan puts it there
    plate->InitFoodStorage(t.before);
    plate->isFull = true;
    plate->IDFood = t.before;
    ASSERT_TRUE(driver->Tap(topping->gameObject()));
    EXPECT_EQ(plate->IDFood, t.after);
    EXPECT_TRUE(plate->isFull);
    EXPECT_EQ(clock->gameObject()->activeSelf(), t.nextBatchCooks);
}

INSTANTIATE_TEST_SUITE_P(
    Restaurant9, ToppingBatch,
    ::testing::Values(BatchTap{"DoneBatchTopsThePlainDish", true, 0, 2, 3, true},
                      BatchTap{"CookingBatchTopsNothing", false, 0, 2, 2, true},
                      BatchTap{"PortionLeftTopsWhileTheClockCooks", false, 1, 2, 3, true},
                      BatchTap{"DishWithTheToppingIsPassedOver", true, 0, 3, 3, false},
                      BatchTap{"ToppingJoinsAnotherTopping", true, 0, 4, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Toppings reach the same pizza in any order; two ids swap places in the table.
struct Topping {
    int pizza, topping, expected;
};
class PizzaToppings : public ::testing::TestWithParam<Topping> {};

TEST_P(PizzaToppings, MapToTheTablesId) {
    EXPECT_EQ(ItemClickRes8::ToppedPizza(GetParam().pizza, GetParam().topping), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PizzaToppings,
                         ::testing::Values(Topping{2, 1, 3}, Topping{2, 4, 10}, Topping{6, 4, 13}, Topping{10, 3, 13},
                                           Topping{5, 4, 14}, Topping{11, 2, 14}, Topping{12, 1, 14}, Topping{16, 1, 17},
                                           Topping{3, 1, -1}, Topping{17, 2, -1}, Topping{0, 1, -1}, Topping{18, 1, -1}));

// The level that reaches restaurant 5's first entry opens the duck with one pan and one plate at
// the first upgrade level and writes its key, and leaves the later entries shut.
TEST_F(LaterRestaurant, FirstEntryOpensTheDuckStationByItsUpgradeLevels) {
    ASSERT_FALSE(engine::Prefs::HasKey("UnlockRes5_Food1"));
    ASSERT_TRUE(StartLevel(2, 2, 1));
    ASSERT_LE(GameSetting::UnlockFood1, 2) << "the food table opens the duck's entry by the second level";
    ASSERT_GT(GameSetting::UnlockFood3, 2) << "and the fish's later";
    EXPECT_TRUE(engine::Prefs::HasKey("UnlockRes5_Food1"));
    EXPECT_FALSE(engine::Prefs::HasKey("UnlockRes5_Food3")) << "the fish comes at a later level";
    auto shown = [](ItemClickBase* s) { return s && s->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown(KitchenLevel::Station(8)));
    EXPECT_FALSE(shown(KitchenLevel::Station(9)));
    EXPECT_FALSE(shown(KitchenLevel::Station(11)));
    ASSERT_NE(KitchenLevel::Storage(0), nullptr);
    EXPECT_TRUE(KitchenLevel::Storage(0)->gameObject()->activeSelf());
    EXPECT_FALSE(KitchenLevel::Storage(1)->gameObject()->activeSelf());
}

// Restaurant 11's dish flight takes 0.2 s for every 4.68 world units.
struct Flight {
    float distance, seconds;
};
class DataDrivenFlight : public ::testing::TestWithParam<Flight> {};

TEST_P(DataDrivenFlight, LastsByDistance) {
    EXPECT_NEAR(ManageRestarantnew::FlightDuration({0, 0, 0}, {GetParam().distance, 0, 0}), GetParam().seconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Distances, DataDrivenFlight,
                         ::testing::Values(Flight{9.36f, 0.4f}, Flight{2.34f, 0.1f}, Flight{4.68f, 0.2f}));

}  // namespace

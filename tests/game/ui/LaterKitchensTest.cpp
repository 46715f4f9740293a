// The station rules of restaurants 2 to 4 that restaurant 1 does not have, tapped in their shipped
// kitchens: dishes served on plates laid first (with the hint hand for a missing one), and a machine
// that fills its own plates, whose toppings change only its own dish.
#include <any>
#include <tuple>

#include "core/events/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"

namespace {

// A listener for the length of a test.
template <EventName E>
struct Listening {
    template <class O, class F>
    Listening(O* owner, const char* name, F fn) : handler(EventHandlerFor<E>::Of(owner, name, std::move(fn))) {
        EventDispatcher::Instance().AddListener<E>(handler);
    }
    ~Listening() { EventDispatcher::Instance().RemoveListener<E>(handler); }
    EventHandlerFor<E> handler;
};

class LaterKitchen : public testsupport::LevelTest {
protected:
    ItemClickBase* Station(int i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (s) s->Bind();
        return s;
    }
    StorageBase* Slot(int i) { return KitchenLevel::Storage(i); }
    void Tap(ItemClickBase* s) {
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(driver->Tap(s->gameObject())) << s->gameObject()->name();
    }
    void Tap(StorageBase* s) { ASSERT_TRUE(driver->Tap(s->gameObject())); }
};

// Restaurant 4: a done burger waits in its pan for a plate, calling the hint hand at the plates;
// once a plate is laid it goes onto it, and a topping changes only a burger, never a bare plate.
TEST_F(LaterKitchen, Restaurant4BurgersGoOntoLaidPlatesOnly) {
    ASSERT_TRUE(StartLevel(1, 66, 1));  // burgers and their first topping are open
    std::vector<std::tuple<int, bool, int>> hints;
    int cleared = 0;
    Listening<EventName::SetHandError> hint(this, "hint", [&](const HandErrorRequest& p) {
        hints.push_back({p.target, p.isStorage, p.juice});
    });
    Listening<EventName::DestroyHandError> hintOff(this, "hintOff", [&] { ++cleared; });
    ItemClickBase* pan = Station(0);
    ASSERT_NE(pan, nullptr);
    ASSERT_TRUE(driver->RunUntil([&] { return Station(6) && Station(6)->gameObject()->activeInHierarchy(); }, 5));
    Tap(Station(6));  // the meat
    ASSERT_TRUE(pan->_clock && pan->_clock->isNull) << "the first burger pan cooks";
    ASSERT_TRUE(driver->RunUntil([&] { return pan->_clock->isComplete; }, 30));

    Tap(pan);
    EXPECT_FALSE(Slot(3)->isFull);
    EXPECT_TRUE(pan->_clock->isComplete) << "the burger stays in its pan";
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], std::make_tuple(13, false, 0));

    cleared = 0;  // the hint hand clears any earlier hand as it shows; count only the plate's clear
    Tap(Station(13));  // a burger plate
    EXPECT_TRUE(Slot(3)->isFull);
    EXPECT_EQ(Slot(3)->IDFood, 0);
    EXPECT_EQ(cleared, 1);
    driver->RunFor(0.6);
    Tap(Station(7));  // a topping on the bare plate does nothing
    EXPECT_EQ(Slot(3)->IDFood, 0);

    Tap(pan);
    EXPECT_EQ(Slot(3)->IDFood, 2);
    EXPECT_FALSE(pan->_clock->isNull) << "the pan is free again";
}

// Restaurant 4: with every burger slot taken, a plate tap lays nothing and sends nothing.
TEST_F(LaterKitchen, Restaurant4LaysNoPlateIntoFullSlots) {
    ASSERT_TRUE(StartLevel(1, 61, 1));
    int cleared = 0;
    Listening<EventName::DestroyHandError> hintOff(this, "hintOff", [&] { ++cleared; });
    ASSERT_TRUE(driver->RunUntil([&] { return Station(13) && Station(13)->gameObject()->activeInHierarchy(); }, 5));
    Tap(Station(13));
    ASSERT_EQ(cleared, 1);
    driver->RunFor(0.6);
    Tap(Station(13));  // the one burger slot of an unupgraded kitchen is taken
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(Slot(4)->isFull);
}

// Restaurant 3: the cream machine fills its own plate with cream, and the cream's topping turns it
// into its dish once; a second tap finds nothing left to change.
TEST_F(LaterKitchen, Restaurant3CreamFillsItsPlateAndTakesItsToppingOnce) {
    ASSERT_TRUE(StartLevel(1, 48, 1));  // cream and both its toppings are open
    ItemClickBase* machine = Station(13);
    ASSERT_TRUE(driver->RunUntil([&] { return machine->gameObject()->activeInHierarchy(); }, 5));
    Tap(machine);
    ASSERT_TRUE(machine->_clock && machine->_clock->gameObject()->activeSelf()) << "the machine runs";
    ASSERT_TRUE(driver->RunUntil([&] { return Slot(6)->isFull; }, 30));
    EXPECT_EQ(Slot(6)->IDFood, 10);
    Tap(Station(14));
    EXPECT_EQ(Slot(6)->IDFood, 11);
    Tap(Station(14));
    EXPECT_EQ(Slot(6)->IDFood, 11);
    Tap(Station(15));
    EXPECT_EQ(Slot(6)->IDFood, 11) << "the other topping finds no plain cream";
}

// Restaurant 3: a second cream batch fills only empty cream plates; a topped cream waiting for its
// customer keeps its topping.
TEST_F(LaterKitchen, Restaurant3NextCreamBatchLeavesAToppedCreamAlone) {
    ASSERT_TRUE(StartLevel(1, 48, 1));
    ItemClickBase* machine = Station(13);
    ASSERT_TRUE(driver->RunUntil([&] { return machine->gameObject()->activeInHierarchy(); }, 5));
    Tap(machine);
    ASSERT_TRUE(driver->RunUntil([&] { return Slot(6)->isFull; }, 30));
    ASSERT_TRUE(driver->RunUntil([&] { return !machine->_clock->gameObject()->activeSelf(); }, 5));
    Tap(Station(14));
    ASSERT_EQ(Slot(6)->IDFood, 11);

    Tap(machine);
    ASSERT_TRUE(machine->_clock->gameObject()->activeSelf()) << "a new batch starts";
    ASSERT_TRUE(driver->RunUntil([&] { return !machine->_clock->gameObject()->activeSelf(); }, 30));
    EXPECT_TRUE(Slot(6)->isFull);
    EXPECT_EQ(Slot(6)->IDFood, 11) << "the batch did not pour plain cream over the topped one";
}

}  // namespace

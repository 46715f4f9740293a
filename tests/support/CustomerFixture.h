#pragma once
// A level with four counter seats, its driver and the shipped customer template: customers are
// created as the driver creates them and served as the serving code serves them.
#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/rows/InfoCustomer.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

class BarClick;
class CustomerObject;
class GameManage;

namespace testsupport {

class CustomerFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Listens to E for this test only: the listener leaves with the test however the test ends,
    // so none of it fires in a later test of the same process.
    template <EventName E, class F>
    void Listen(std::string_view name, F fn) {
        const auto handler = EventHandlerFor<E>::Of(this, name, std::move(fn));
        EventDispatcher::Instance().AddListener<E>(handler);
        listened_.push_back([handler] { EventDispatcher::Instance().RemoveListener<E>(handler); });
    }

    // The level's customer table, row 0 first.
    void Orders(std::map<int, InfoCustomer> rows);
    // A pool object taken and told to come in with order number `orderNumber`.
    CustomerObject* Spawn(int orderNumber, bool returning = false);
    // Spawn, then walk until it sits and orders.
    CustomerObject* Seated(int orderNumber);
    // What the serving code does for one dish: price and tip, the dish taken off the order,
    // payment, the bubble's tick, and the celebration after the last dish.
    void Serve(CustomerObject* c, int food, int price, int tip);
    // Sets the patience left to `fraction` of the full patience and runs one frame.
    void PatienceTo(CustomerObject* c, float fraction);

    engine::GameObject* layer = nullptr;
    GameManage* gm = nullptr;
    std::array<BarClick*, 4> seats{};

private:
    std::vector<std::function<void()>> listened_;
};

}  // namespace testsupport

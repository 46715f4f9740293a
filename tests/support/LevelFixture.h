#pragma once
// A running level of restaurant 1 built in code: four counter seats, a pool of shipped customers,
// the level driver, the level screen manager and the top bar, on the shipped assets. The level's
// settings are set by each test before Build().
#include <array>
#include <map>
#include <vector>

#include "core/rows/InfoCustomer.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

class BarClick;
class CustomerObject;
class GameManage;
class TopBar;
class UIGameplayManager;

namespace testsupport {

class LevelFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the level with `poolSize` customers and runs its first frame.
    void Build(int poolSize = 10);
    // The level has started: its foods are open and its clocks may run.
    void Started();
    // A pool customer with order number `orderNumber` walked to its seat and ordering.
    CustomerObject* Seated(int orderNumber);
    // Patience left, in seconds.
    static void SetPatience(CustomerObject* c, float seconds);
    // The automatic serve every station and slot makes.
    void Serve(int food);

    engine::GameObject* canvas = nullptr;
    engine::GameObject* gameplay = nullptr;
    GameManage* gm = nullptr;
    UIGameplayManager* ui = nullptr;
    TopBar* bar = nullptr;
    std::array<BarClick*, 4> seats{};
    std::vector<CustomerObject*> pool;
};

}  // namespace testsupport

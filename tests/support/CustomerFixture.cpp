/*
 * Builds a small level in code and walks customers through it. SetUp writes the static level
 * settings, then makes the canvas, the customer layer and a GameManage with four bars. Spawn
 * creates and registers a customer, Seated runs frames until it orders, and Serve and PatienceTo
 * act on the customer they are given. The settings are static and outlast a test, so each SetUp
 * writes them again.
 */
#include "support/CustomerFixture.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/LevelPlayState.h"

namespace testsupport {

void CustomerFixture::TearDown() {
    // Listeners leave before the engine shuts down, so events raised during shutdown don't reach
    // this test's handlers.
    for (const auto& remove : listened_) remove();
    listened_.clear();
    EngineTest::TearDown();
    ClearLevelPlay();
}

void CustomerFixture::SetUp() {
    EngineTest::SetUp();
    // The base SetUp pointed the data path at an empty scratch folder; the customer template has
    // to come from the source assets.
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::ArtCatalog::Load();
    GameSetting::IDWorldMap = 1;
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 10;
    GameSetting::Tier_Level = 0;
    GameSetting::Type_Level = 1;
    GameSetting::Mode_Level = 0;
    GameSetting::Condition_Level = 0;
    GameSetting::TIME_CUS = 20.f;
    GameSetting::CUS_NUM = 10;
    GameSetting::_modeMoveCus = ModeMove::MOVE_HORIZONTAL;

    engine::GameObject* canvas = Object("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    layer = Object("LstCustomer", canvas, true);
    gm = Make<GameManage>("GameManage");
    // Starting from an empty list keeps lstBar[i] and seats[i] the same bar.
    gm->lstBar.clear();
    for (int i = 0; i < 4; ++i) {
        seats[i] = Make<BarClick>("Bar" + std::to_string(i), canvas);
        gm->lstBar.emplace_back(seats[i]);
    }
    Orders({{0, {1, 1, 2, 3}}, {1, {2, 2, 4, 0}}, {2, {3, 5, 0, 0}}, {99, {100, 6, 6, 0}}});
}

void CustomerFixture::Orders(std::map<int, InfoCustomer> rows) { GameSetting::_infoCusLevel = std::move(rows); }

CustomerObject* CustomerFixture::Spawn(int orderNumber, bool returning) {
    engine::GameObject* go = engine::Prefabs::Instantiate("Customer/Customer1", layer->transform());
    if (!go) return nullptr;
    auto* c = go->GetComponent<CustomerObject>();
    GameSetting::LstCustomerCreate.emplace_back(c);
    gm->CountCusInit += 1;
    c->InitDataCustomerObject(1, orderNumber, false, returning);
    return c;
}

CustomerObject* CustomerFixture::Seated(int orderNumber) {
    CustomerObject* c = Spawn(orderNumber);
    // The customer is returned even when the 30 seconds run out, so isOrder tells whether it
    // really ordered.
    if (c) RunUntil([c] { return c->isOrder; }, 30.0);
    return c;
}

void CustomerFixture::Serve(CustomerObject* c, int food, int price, int tip) {
    // Read before the erase: with two dishes left the bar gains extra time, with one left it
    // doesn't. Only one match is erased, so an order of 6 and 6 takes two calls, and a dish not on
    // the order changes nothing.
    const bool several = c->ProductID.size() > 1;
    auto it = std::find(c->ProductID.begin(), c->ProductID.end(), food);
    if (it == c->ProductID.end()) return;
    c->PriceFood = price;
    c->coinTipDW += tip;
    c->ProductID.erase(it);
    if (several) c->StatusObj->TimeLest->AddTimes(GameSetting::calExtraTime);
    c->SaveCoinServe(c->isSad, c->isAngry);
    c->ServeProductDone(food, price, true);
    if (c->ProductID.empty()) {
        c->CusHappyDone();
        c->DoneSever = true;
    }
}

void CustomerFixture::PatienceTo(CustomerObject* c, float fraction) {
    HeartTimeLest* bar = c->StatusObj->TimeLest.get();
    // One frame of countdown follows, so start that frame's time above the target.
    bar->timeTemp = fraction * bar->times + engine::Time::deltaTime;
    Frame();
}

}  // namespace testsupport

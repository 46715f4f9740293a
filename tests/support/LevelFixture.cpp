/*
 * Puts a small level together by hand instead of loading a scene. SetUp fills the static settings,
 * a test may change them, Build then creates the objects, and Started opens play. Seated and Serve
 * go through pool and gm, which are empty until Build has run.
 */
#include "support/LevelFixture.h"

#include "core/state/GameSetting.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "support/LevelPlayState.h"

namespace testsupport {

void LevelFixture::SetUp() {
    EngineTest::SetUp();
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::ArtCatalog::Load();
    GameSetting::IDWorldMap = 1;
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 10;
    GameSetting::Tier_Level = 0;
    GameSetting::Type_Level = 1;
    GameSetting::Mode_Level = 0;
    GameSetting::Condition_Level = 0;
    GameSetting::CUS_NUM = 10;
    GameSetting::GOAL = 100;
    GameSetting::Max_Cus = 5;
    GameSetting::TimeCreateCustomer = 3;
    GameSetting::TIME_CUS = 30.f;
    GameSetting::_timeDelayInitCus = 1.5f;
    GameSetting::_modeMoveCus = ModeMove::MOVE_HORIZONTAL;
    GameSetting::isStartGame = false;
    GameSetting::isOnPause = false;
    GameSetting::LstCustomerCreate.clear();
    GameSetting::ResetDataGameplay();
    GameSetting::ResetGP();
    GameSetting::is_skip_level = false;
    // These counters are static and outlive a test, so each test starts them from zero.
    GameManage::totalCusInit = GameManage::totalCusServe = 0;
    GameManage::LevelOutcome = 0;
    GameSetting::_infoCusLevel = {{0, {0, 1, 2, 0}}, {1, {0, 2, 0, 0}}, {2, {0, 1, 0, 0}}, {3, {0, 2, 1, 0}}, {4, {0, 1, 0, 0}}};
}

void LevelFixture::TearDown() {
    EngineTest::TearDown();
    ClearLevelPlay();
}

void LevelFixture::Build(int poolSize) {
    canvas = Object("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    gameplay = Object("Gameplay", canvas, true);
    engine::GameObject* seatRow = Object("Seats", gameplay, true);
    engine::GameObject* layer = Object("LstCustomer", gameplay, true);
    engine::GameObject* poolRoot = Object("Pool", gameplay, true);
    std::vector<engine::Handle<engine::GameObject>> seatList, poolList;
    for (int i = 0; i < 4; ++i) {
        seats[i] = Make<BarClick>("Seat" + std::to_string(i), seatRow);
        seatList.emplace_back(seats[i]->gameObject());
    }
    for (int i = 0; i < poolSize; ++i) {
        // The index cycles through three prefabs: in a pool of 10, indexes 0, 3, 6 and 9 give
        // Customer1, and the other two prefabs appear three times each.
        engine::GameObject* go = engine::Prefabs::Instantiate("Customer/Customer" + std::to_string(i % 3 + 1), poolRoot->transform());
        // Inactive marks a pool customer as free; Seated looks for exactly that.
        go->SetActive(false);
        poolList.emplace_back(go);
        pool.push_back(go->GetComponent<CustomerObject>());
    }
    gameplay->SetList("lstBar", seatList);
    gameplay->SetList("lstCustomer", poolList);
    // This name differs from the one above only in case: lstCustomer holds the pool, LstCustomer
    // just the layer object.
    gameplay->SetList("LstCustomer", {engine::Handle<engine::GameObject>(layer)});
    ui = gameplay->AddComponent<UIGameplayManager>();
    gm = gameplay->AddComponent<GameManage>();
    bar = Make<TopBar>("TopBar", canvas);
    Frame();
}

void LevelFixture::Started() {
    GameSetting::isStartGame = true;
    gm->CountTime();
}

CustomerObject* LevelFixture::Seated(int orderNumber) {
    for (CustomerObject* c : pool) {
        // An active customer is already in play, so the first inactive one is taken. When none is
        // left the loop runs out and the result is null.
        if (c->gameObject()->activeSelf()) continue;
        c->gameObject()->SetActive(true);
        // The customer is listed and counted here by hand, before its data is set up, because the
        // test brings it in itself.
        GameSetting::LstCustomerCreate.emplace_back(c);
        gm->CountCusInit += 1;
        c->InitDataCustomerObject(1, orderNumber, false, false);
        RunUntil([c] { return c->isOrder; }, 30.0);
        return c;
    }
    return nullptr;
}

void LevelFixture::SetPatience(CustomerObject* c, float seconds) { c->StatusObj->TimeLest->timeTemp = seconds; }

void LevelFixture::Serve(int food) { gm->ServeCustomer(food, nullptr, nullptr, nullptr, true, true, true, nullptr); }

}  // namespace testsupport

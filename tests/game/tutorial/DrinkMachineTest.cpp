// The drink machine's cup cycle: one cup poured at a time, the lowest empty cup next, rest when full.
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ClockJuice.h"
#include "support/EngineTest.h"

namespace {

class DrinkMachine : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSetting::IDRestaurant = 9;
        GameSetting::isStartGame = true;
        GameSetting::isOnPause = false;
        GameSetting::isNeedTimer = false;
        GameSetting::isUsingFaskcook = false;
        Common::Res_TimeCookPan1 = 1.f;
        auto* data = Make<DataManager>("DataManager");
        ModelUpgradeData machine(1, 2, 0);  // a two-cup machine
        data->GetDataRes(9).dataUpgrade.SetData(machine);

        engine::GameObject* go = Object("DrinkClock", nullptr, true);
        go->SetActive(false);
        juice = go->AddComponent<ClockJuice>();
        juice->LstCoffee = {1, 1};
    }

    // What a drink station does when a customer takes cup i.
    void TakeCup(int i) {
        juice->LstCoffee[static_cast<size_t>(i)] = 0;
        juice->isComplete = false;
        juice->PlayAnimRot();
    }

    ClockJuice* juice = nullptr;
};

TEST_F(DrinkMachine, RefillsTakenCupsOneAtATimeLowestFirst) {
    TakeCup(1);
    EXPECT_EQ(juice->idCup, 1);
    RunFor(0.15);  // the spout's move
    ASSERT_TRUE(juice->gameObject()->activeSelf());

    TakeCup(0);  // while cup 2 pours: nothing changes yet
    EXPECT_EQ(juice->idCup, 1);
    RunFor(1.1);
    EXPECT_EQ(juice->LstCoffee[1], 1);
    EXPECT_EQ(juice->LstCoffee[0], 0);
    EXPECT_EQ(juice->idCup, 0);

    RunFor(1.4);
    EXPECT_EQ(juice->LstCoffee[0], 1);
    EXPECT_EQ(juice->idCup, -1);
    EXPECT_TRUE(juice->fullCup);
    EXPECT_FALSE(juice->gameObject()->activeSelf());
}

TEST_F(DrinkMachine, AFullMachineStaysAtRest) {
    juice->PlayAnimRot();
    EXPECT_EQ(juice->idCup, -1);
    RunFor(1.0);
    EXPECT_FALSE(juice->gameObject()->activeSelf());
}

}  // namespace

// Restaurant clocks whose art depends on boosters, timing and levels.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "level/kitchen/ClockRes2.h"
#include "level/kitchen/ClockRes3.h"
#include "support/EngineTest.h"

namespace {

// Sets the global game flags to a running, unpaused game without boosters, and adds a test
// skeleton named Pan to the art catalog. That skeleton must list every animation the tests expect,
// including the level 2 idle, which is spelled lv2_ide here and in the last test.
class RestaurantClocks : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSetting::isStartGame = true;
        GameSetting::isOnPause = false;
        GameSetting::isNeedTimer = false;
        GameSetting::isNofire = false;
        GameSetting::isUsingFaskcook = false;
        engine::ArtCatalog::Merge(nlohmann::json::parse(R"({"skeletons": {"Pan": {"animations": {
            "dong": 1, "song": 1, "mo": 1, "chin": 1, "chay": 1, "empty": 1,
            "lv1_action": 1, "lv2_action": 1, "lv3_action": 1, "lv1_idle": 1, "lv2_ide": 1, "lv3_idle": 1}}}})"),
                                  "test");
        data = Make<DataManager>("DataManager");
    }

    // Builds a clock on an inactive object, so its type and art are in place before the test
    // activates it and it starts. The art is an object of its own, not a child of the clock, so
    // its animation can still be read after the clock switches itself off.
    template <class Clock>
    Clock* Station(TypeClock type) {
        engine::GameObject* go = Object("Clock", nullptr, true);
        go->SetActive(false);
        auto* clock = go->AddComponent<Clock>();
        clock->_typeClock = type;
        auto* art = Object("Art", nullptr, true)->AddComponent<engine::SkeletonGraphic>();
        art->SetSkeletonData("Pan");
        art->Initialize(true);
        clock->ObjProduct = engine::Handle<engine::SkeletonGraphic>(art);
        return clock;
    }

    DataManager* data = nullptr;
};

// With a cooking time of 2 s the pan shows "dong" at the start, "song" at 0.6 s, and is complete
// at 2.1 s. It then passes through "mo" and reaches "chin" by 2.5 s; with no-fire on, "chin" is
// there at once. The burning time of 5 s is never reached.
TEST_F(RestaurantClocks, FlourPanOpensBeforeItShowsDoneUnlessNoFire) {
    GameSetting::IDRestaurant = 2;
    Common::Res2_TimeCookFlour = 2.f;
    Common::Res2_TimeBurntFlour = 5.f;
    for (bool noFire : {false, true}) {
        GameSetting::isNofire = noFire;
        auto* pan = Station<ClockRes2>(TypeClock::PAN2);
        pan->gameObject()->SetActive(true);
        EXPECT_EQ(pan->ObjProduct->animationName(), "dong");
        RunFor(0.6);
        EXPECT_EQ(pan->ObjProduct->animationName(), "song");
        RunFor(1.5);
        ASSERT_TRUE(pan->isComplete);
        EXPECT_EQ(pan->ObjProduct->animationName(), noFire ? "chin" : "mo") << noFire;
        RunFor(0.4);
        EXPECT_EQ(pan->ObjProduct->animationName(), "chin") << noFire;
    }
}

// Food done within the first half second keeps its done art: the flour routine leaves "chin" alone.
TEST_F(RestaurantClocks, QuickFlourKeepsItsDoneArt) {
    GameSetting::IDRestaurant = 2;
    GameSetting::isNofire = true;
    Common::Res2_TimeCookFlour = 0.2f;
    Common::Res2_TimeBurntFlour = 5.f;
    auto* pan = Station<ClockRes2>(TypeClock::PAN2);
    pan->gameObject()->SetActive(true);
    // The food is done at 0.2 s, and the run goes on past the half second at which the flour
    // routine would otherwise change the art.
    RunFor(0.8);
    EXPECT_EQ(pan->ObjProduct->animationName(), "chin");
}

TEST_F(RestaurantClocks, CreamMachineEndsOnItsLevelsIdle) {
    GameSetting::IDRestaurant = 3;
    Common::Res3_TimeCookCream = 1.f;
    for (int level : {1, 2, 3}) {
        // The upgrade record is stored before the machine is built and activated, because the
        // level decides which action animation it starts with.
        ModelUpgradeData record(4, level, 0);
        data->GetDataRes(3).dataUpgrade.SetData(record);
        auto* machine = Station<ClockRes3>(TypeClock::PAN3);
        machine->gameObject()->SetActive(true);
        EXPECT_EQ(machine->ObjProduct->animationName(), "lv" + std::to_string(level) + "_action");
        RunFor(1.1);
        // After its 1 s the clock's own object is off, while the separate art stays on the idle of
        // that level.
        EXPECT_FALSE(machine->gameObject()->activeSelf());
        EXPECT_EQ(machine->ObjProduct->animationName(), level == 2 ? "lv2_ide" : "lv" + std::to_string(level) + "_idle");
    }
}

}  // namespace

// The generic clock kinds: a pot that fills storage slots, a pan that never completes, and a
// food that cannot burn.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ClockCooking.h"
#include "level/kitchen/ClockPan.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/StorageBase.h"
#include "support/EngineTest.h"

namespace {

// A storage slot that counts the dishes drawn into it.
class CountingSlot : public StorageBase {
public:
    // Counts calls rather than dishes, so a redraw of the same dish shows up even when the slot's
    // fields end up unchanged.
    int drawn = 0;
    void InitFoodStorage(int id) override {
        ++drawn;
        StorageBase::InitFoodStorage(id);
    }
};

// Settings here are static and outlive a test, so SetUp() writes each one again. Pot() then hands
// out a clock that is still inactive, which lets a test arrange the slots before cooking starts.
class ClockKinds : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConnectDB::_dicUpgrade.reset();
        ConnectDB::_currentResUpgrade = 0;
        GameSetting::IDRestaurant = 9;
        GameSetting::isStartGame = true;
        GameSetting::isOnPause = false;
        GameSetting::isNeedTimer = false;
        GameSetting::isNofire = false;
        GameSetting::isUsingFaskcook = false;
        GameSetting::isItemFire = false;
        // Item 2 (the pot) cooks for 1 s and burns 3 s later.
        WriteAsset("db/Upgrade9.json",
                   nlohmann::json({{"2", {{{"Rank", 1}, {"Time", 1}, {"TimeBurn", 3}, {"CostCoin", 0}}}}}).dump());
        data = Make<DataManager>("DataManager");
        // The id 6 is the idStorage that Pot() gives its clock, and the 2 matches the two slots
        // Pot() adds.
        ModelUpgradeData plates(6, 2, 0);  // two plates take part
        data->GetDataRes(9).dataUpgrade.SetData(plates);
    }

    // Returns the pot inactive. Its ids and kinds must be in place before SetActive(true), because
    // activation starts the clock with whatever the fields hold then.
    ClockCooking* Pot(TypeCook cook) {
        engine::GameObject* go = Object("Pot", nullptr, true);
        go->SetActive(false);
        auto* pot = go->AddComponent<ClockCooking>();
        pot->idCheckUpgrade = 2;
        pot->idItem = 2;
        pot->idStorage = 6;
        pot->idFoodConfig = 4;
        pot->_typeCook = cook;
        pot->_typeFood = TypeFoodCook::FoodInStorage;
        // The raw pointers stay in the fixture so that a test can read the draw counts after the
        // pot has filled its storage.
        for (int i = 0; i < 2; ++i) {
            slots[i] = Make<CountingSlot>("Slot" + std::to_string(i));
            pot->_storage.emplace_back(slots[i]);
        }
        return pot;
    }

    DataManager* data = nullptr;
    CountingSlot* slots[2] = {};
};

TEST_F(ClockKinds, PotFillsOnlySlotsThatDoNotShowADish) {
    ClockCooking* pot = Pot(TypeCook::Burn);
    slots[0]->isFull = true;
    slots[0]->IDFood = 7;
    // The full flag together with a dish object makes the slot count as showing food. The
    // different id, 7, would turn into 4 if the pot overwrote it.
    slots[0]->_configFood = engine::Handle<ConfigFoodBase>(Object("Dish")->AddComponent<ConfigFoodBase>());
    pot->gameObject()->SetActive(true);
    // Just past the 1 s cook time and well before the burn at 1 + 3 = 4 s.
    RunFor(1.1);
    ASSERT_TRUE(pot->isComplete);
    EXPECT_EQ(slots[0]->drawn, 0);
    EXPECT_EQ(slots[0]->IDFood, 7);
    EXPECT_EQ(slots[1]->drawn, 1);
    EXPECT_TRUE(slots[1]->isFull);
    EXPECT_EQ(slots[1]->IDFood, 4);
}

TEST_F(ClockKinds, FullSlotWithoutAPictureIsDrawnAgain) {
    ClockCooking* pot = Pot(TypeCook::Burn);
    // Only the flag is set and _configFood stays empty, so the pot treats the slot as not showing
    // a dish and fills it with food 4.
    slots[0]->isFull = true;
    pot->gameObject()->SetActive(true);
    RunFor(1.1);
    EXPECT_EQ(slots[0]->drawn, 1);
    EXPECT_EQ(slots[0]->IDFood, 4);
}

TEST_F(ClockKinds, FoodThatCannotBurnHidesItsClockWhenDone) {
    ClockCooking* pot = Pot(TypeCook::NoBurn);
    pot->gameObject()->SetActive(true);
    RunFor(1.1);
    EXPECT_TRUE(pot->isComplete);
    EXPECT_FALSE(pot->gameObject()->activeSelf());
    // Brings the total to 11.1 s, far beyond the 4 s at which a burning kind would have burnt.
    RunFor(10.0);
    EXPECT_FALSE(pot->Burn);
    EXPECT_FALSE(GameSetting::isItemFire);
}

// The third generic pan takes item 3's times but never completes, so it burns at the end.
TEST_F(ClockKinds, ThirdPanNeverCompletes) {
    // Both times are set before the pan is activated, since it takes them over when its clock
    // starts.
    Common::Res_TimeCookPan3 = 1.f;
    Common::Res_TimeBurntPan3 = 2.f;
    engine::GameObject* go = Object("Pan3", nullptr, true);
    go->SetActive(false);
    auto* pan = go->AddComponent<ClockPan>();
    pan->_typeClock = TypeClock::PAN3;
    go->SetActive(true);
    // Half a second past the cook time, where another kind would already be complete.
    RunFor(1.5);
    EXPECT_FLOAT_EQ(pan->TimeCook, 1.f);
    EXPECT_FALSE(pan->isComplete);
    // The total is now 3.1 s, just past cook plus burn time, 1 + 2 = 3 s. Burning therefore does
    // not depend on isComplete.
    RunFor(1.6);
    EXPECT_TRUE(pan->Burn);
}

}  // namespace

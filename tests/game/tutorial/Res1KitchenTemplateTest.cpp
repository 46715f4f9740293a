// Restaurant 1's kitchen template holds every station and plate at the places the station classes
// address by index, with their clocks and dish pictures wired.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/Prefabs.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/ItemClickDonut.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/StorageRes1.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

// Reads templates from the source assets. The prefab cache is cleared so that a template loaded
// earlier in the same run cannot stand in for the one under that path.
class Res1Kitchen : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Prefabs::ClearCache();
    }
};

// Station code finds its neighbours by position in these lists, so reordering the template breaks
// the kitchen even when every object is still there. The size checks come first because the loops
// and the fixed indices below rely on them.
TEST_F(Res1Kitchen, StationsAndPlatesStandWhereTheCodeLooks) {
    engine::GameObject* kitchen = engine::Prefabs::Instantiate("Kitchen/Res1Kitchen");
    ASSERT_NE(kitchen, nullptr);
    const auto& stations = kitchen->List("LstItemClick");
    ASSERT_EQ(stations.size(), 11u);
    // The position in this array is the station's index in LstItemClick: entry 0 must be POINT10,
    // and entries 1 to 4 are the four pans, which are the ones checked for a clock.
    const TypeMovePos expected[] = {TypeMovePos::POINT10, TypeMovePos::PAN1,   TypeMovePos::PAN2,   TypeMovePos::PAN3,
                                    TypeMovePos::PAN4,    TypeMovePos::POINT1, TypeMovePos::POINT8, TypeMovePos::POINT9,
                                    TypeMovePos::POINT6,  TypeMovePos::POINT7, TypeMovePos::POINT20};
    for (size_t i = 0; i < stations.size(); ++i) {
        ASSERT_TRUE(stations[i]) << i;
        auto* station = stations[i]->GetComponent<ItemClickDonut>();
        ASSERT_NE(station, nullptr) << i;
        // No frame is run in this test, so Bind is called directly before the station's fields are
        // read.
        station->Bind();
        EXPECT_EQ(station->TypePos, expected[i]) << i;
        if (i >= 1 && i <= 4) {
            ASSERT_TRUE(station->_clock) << "pan " << i << " has no clock";
            EXPECT_FALSE(station->_clock->gameObject()->activeSelf()) << "an idle pan's clock is hidden";
        }
    }
    // The drink machine keeps a list of three clocks, one for each cup, where a pan has the single
    // _clock.
    auto* drink = stations[ItemClickDonut::DrinkMachine]->GetComponent<ItemClickDonut>();
    ASSERT_EQ(drink->Lstclock.size(), 3u);
    for (auto& cup : drink->Lstclock) EXPECT_TRUE(cup);

    auto* bin = stations[ItemClickDonut::RecycleBin]->GetComponent<ItemClickDonut>();
    ASSERT_EQ(bin->itemSpines.size(), 1u);
    ASSERT_TRUE(bin->itemSpines[0]);
    EXPECT_EQ(bin->itemSpines[0]->itemType, FoodType::RECYCLE);

    const auto& plates = kitchen->List("lstStorage");
    ASSERT_EQ(plates.size(), 4u);
    for (auto& p : plates) {
        auto* plate = p->GetComponent<StorageRes1>();
        ASSERT_NE(plate, nullptr);
        plate->Bind();
        EXPECT_TRUE(plate->_configFood) << p->name() << " draws no dish";
        EXPECT_FALSE(plate->isFull);
    }
    // Asked last, so that messages logged while instantiating and during every Bind above are
    // counted.
    EXPECT_FALSE(Logged("Template")) << "a reference in the template is broken";
}

// The sprites an object and its children show.
std::multiset<std::string> Drawn(engine::GameObject* root) {
    // A multiset ignores the order of the images but counts repeats, so a sprite drawn twice on
    // the plate must also be drawn twice in the order.
    std::multiset<std::string> out;
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(false))
        if (image->gameObject()->activeInHierarchy()) out.insert(image->sprite());
    return out;
}

// An order reads as the dish that fills it: the bubble's picture of each donut is the plate's (its
// name is the bubble slot's caption).
TEST_F(Res1Kitchen, EachOrderShowsTheDishThatFillsIt) {
    // Each food gets a fresh kitchen, so no topping is carried over from the food before. For food
    // 3 the plate is first given 2, the plain donut, and then 3, and its picture is compared with
    // that of the template ending in Food3.
    for (int food = 2; food <= 6; ++food) {
        engine::GameObject* kitchen = engine::Prefabs::Instantiate("Kitchen/Res1Kitchen");
        ASSERT_NE(kitchen, nullptr);
        auto* plate = kitchen->List("lstStorage").at(0)->GetComponent<StorageRes1>();
        plate->gameObject()->SetActive(true);
        plate->Bind();
        // A donut reaches the plate plain and takes its toppings there.
        plate->InitFoodStorage(2);
        Frame();
        plate->InitFoodStorage(food);
        Frame();
        ASSERT_TRUE(plate->_configFood);
        const std::multiset<std::string> dish = Drawn(plate->_configFood->gameObject());
        // Two empty pictures would compare equal, so the plate must draw something before the
        // comparison means anything.
        ASSERT_FALSE(dish.empty()) << "food " << food;

        engine::GameObject* order = engine::Prefabs::Instantiate("Donut/MainFood/Prefab/Food" + std::to_string(food));
        ASSERT_NE(order, nullptr) << food;
        Frame();
        EXPECT_EQ(Drawn(order), dish) << "food " << food;
    }
}

}  // namespace

// The generic restaurants' plate: the base dish comes from the restaurant's template once, toppings
// redraw it, and an emptied plate builds a fresh dish next time.
#include "core/state/GameSetting.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/StorageRes.h"
#include "support/EngineTest.h"

namespace {

// Every test starts with an empty plate in restaurant 9 whose dishes are built below the holder,
// so the holder's children are the dishes on the plate.
class GenericPlate : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("prefabs/Res9/Burger.json",
                   R"({ "name": "Burger", "rect": { "size": [80, 60] }, "behaviours": [ { "type": "ConfigFood" } ] })");
        GameSetting::IDRestaurant = 9;
        // The plate's nameFood is looked up here to find its template. The path leaves out the
        // "prefabs/" folder and the ".json" ending used when the file was written.
        GameSetting::listObjRes = std::map<std::string, std::string>{{"Burger", "Res9/Burger"}};
        engine::GameObject* go = Object("Plate", nullptr, true);
        holder = Object("Dish", go, true);
        plate = go->AddComponent<StorageRes>();
        plate->nameFood = "Burger";
        // Food 2 is the one that builds the base dish; another id, such as 14, is drawn on the
        // dish already there.
        plate->idInit = 2;
        plate->_parentFood = engine::Handle<engine::Transform>(holder->transform());
    }
    // The map and the restaurant number are static and outlive the fixture, so they are put back
    // or the next test would run with them.
    void TearDown() override {
        GameSetting::listObjRes.reset();
        GameSetting::IDRestaurant = 0;
        EngineTest::TearDown();
    }
    int Dishes() const { return holder->transform()->childCount(); }

    engine::GameObject* holder = nullptr;
    StorageRes* plate = nullptr;
};

TEST_F(GenericPlate, BaseDishOnceThenToppingsRedrawIt) {
    plate->InitFoodStorage(2);
    // Set by hand so that the check after ServerDone shows that emptying the plate clears it.
    plate->isFull = true;
    ASSERT_EQ(Dishes(), 1);
    ASSERT_TRUE(plate->_configFood);
    EXPECT_EQ(plate->_configFood->_idFood, 1) << "food 2 is drawn as composer value 1";

    plate->InitFoodStorage(14);
    EXPECT_EQ(Dishes(), 1) << "a topping draws on the dish already there";
    EXPECT_EQ(plate->_configFood->_idFood, 14) << "from 13 on the food id is its own composer value";
    EXPECT_EQ(plate->IDFood, 14);

    plate->ServerDone();
    // The old dish is counted only after a frame has run, which gives its removal time to take
    // effect.
    Frame();
    EXPECT_EQ(Dishes(), 0);
    EXPECT_FALSE(plate->isFull);
    plate->InitFoodStorage(2);
    EXPECT_EQ(Dishes(), 1) << "an emptied plate builds a fresh base dish";
    EXPECT_TRUE(plate->_configFood);
}

TEST_F(GenericPlate, APictureBringingItsOwnPlateShowsItWithoutThatPlate) {
    WriteAsset("prefabs/Res9/Soup.json", R"({ "name": "Soup", "rect": { "size": [80, 60] },
        "behaviours": [ { "type": "ConfigFood" }, { "type": "DisableDish", "ObjDish": "Bowl" } ],
        "children": [ { "name": "Bowl", "rect": { "size": [90, 30] } }, { "name": "Broth", "rect": { "size": [70, 20] } } ] })");
    // This adds to the map that SetUp filled, so it relies on the map being there and is dropped
    // with it in TearDown.
    GameSetting::listObjRes->emplace("Soup", "Res9/Soup");
    plate->nameFood = "Soup";
    plate->InitFoodStorage(2);
    ASSERT_EQ(Dishes(), 1);
    engine::Transform* soup = holder->transform()->GetChild(0);
    EXPECT_TRUE(soup->gameObject()->activeInHierarchy());
    // The bowl is checked by its own switch, which DisableDish turns off through the name in
    // "ObjDish". The broth is checked together with its parents, since it must really be visible.
    EXPECT_FALSE(soup->Find("Bowl")->gameObject()->activeSelf()) << "the slot draws the plate";
    EXPECT_TRUE(soup->Find("Broth")->gameObject()->activeInHierarchy());
}

}  // namespace

// Which table row a dish is drawn from, and what the composers draw.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ConfigFood.h"
#include "level/kitchen/ConfigFoodRes1.h"
#include "level/kitchen/ConfigFoodRes8.h"
#include "level/kitchen/ConfigFoodTable.h"
#include "level/play/ManageRestarantnew.h"
#include "level/play/ResHandle.h"
#include "support/EngineTest.h"

namespace {

// Up to 11 a value's key is one higher, so 0 gives 1 and 11 gives 12, while from 13 on the value
// is its own key. Value 12 stands apart: in restaurants 9 and 10 it has no key at all, and in
// restaurant 11 it is key 0.
TEST(DishKey, ValuesMapOntoTableKeys) {
    struct Case {
        int value, restaurant;
        std::optional<int> key;
    } cases[] = {{-1, 9, 0},  {0, 9, 1},   {11, 9, 12},  {12, 9, std::nullopt}, {12, 10, std::nullopt},
                 {12, 11, 0}, {13, 9, 13}, {13, 11, 13}, {25, 11, 25}};
    for (const Case& c : cases) EXPECT_EQ(ConfigFoodTable::KeyOf(c.value, c.restaurant), c.key) << c.value << " in " << c.restaurant;
}

class DishImage : public testsupport::EngineTest {
protected:
    // A dish object with `layers` layer images named L0, L1... drawing art "artN" + level.
    ConfigFood* Dish(int layers) {
        // The dish stays inactive until its layers are in modelFoods, so whatever runs on
        // activation finds the full list.
        engine::GameObject* go = Object("Dish", nullptr, true);
        go->SetActive(false);
        auto* dish = go->AddComponent<ConfigFood>();
        for (int i = 0; i < layers; ++i) {
            engine::GameObject* layer = Object("L" + std::to_string(i), go, true);
            layer->AddComponent<engine::Image>();
            auto* model = layer->AddComponent<ModelFood>();
            // The trailing underscore is where the level is joined on: layer 2 is named "art2_",
            // which at level 1 gives the sprite "art2_1".
            model->name_ = "art" + std::to_string(i) + "_";
            model->indexUpgrade = i + 1;
            // Layers start hidden, so a layer found shown later was switched on by the dish and
            // not by this setup.
            layer->SetActive(false);
            dish->modelFoods.emplace_back(model);
        }
        go->SetActive(true);
        return dish;
    }
    static bool Shown(ConfigFood* dish, int layer) {
        return dish->modelFoods[static_cast<size_t>(layer)]->gameObject()->activeSelf();
    }
    // Dish() never assigns the model's Image, so this reads through a handle the model has to have
    // filled in by itself.
    static std::string Art(ConfigFood* dish, int layer) { return dish->modelFoods[static_cast<size_t>(layer)]->Image->sprite(); }
};

TEST_F(DishImage, DrawsTheLayersOfTheDishRow) {
    GameSetting::IDRestaurant = 9;
    // The numbers in braces are layer indexes, so key 3 shows layers 0 and 2. Key 0 alone lists
    // layer 3, which makes that layer the sign that a value was read as key 0.
    ResHandle::dicFood = {{1, {0}}, {3, {0, 2}}, {13, {1}}, {0, {3}}};
    ConfigFood* dish = Dish(4);

    dish->SetFood(2);  // key 3
    EXPECT_TRUE(Shown(dish, 0));
    EXPECT_FALSE(Shown(dish, 1));
    EXPECT_TRUE(Shown(dish, 2));
    EXPECT_EQ(Art(dish, 2), "art2_1");  // never upgraded: level-1 art

    // Value 12 draws nothing outside restaurant 11, and layers already shown stay shown.
    dish->SetFood(12);
    // Layer 3 would be on here if value 12 were taken for key 0 in restaurant 9.
    EXPECT_FALSE(Shown(dish, 3));
    EXPECT_TRUE(Shown(dish, 2));

    // Value 13 is key 13, whose row is layer 1, the layer still hidden after the calls above.
    dish->SetFood(13);
    EXPECT_TRUE(Shown(dish, 1));

    // Restaurant 11 reads its own map, where value 12 is key 0.
    GameSetting::IDRestaurant = 11;
    // Layer 3 has been hidden until now, so its showing after the next call comes from value 12
    // being looked up as key 0.
    ManageRestarantnew::dicFood = {{0, {3}}};
    dish->SetFood(12);
    EXPECT_TRUE(Shown(dish, 3));
}

TEST_F(DishImage, ShippedTableGivesRestaurantOneItsDonuts) {
    // The data path has to change before LoadRow, so that the table read is the shipped one and
    // not a file written by a test.
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    const ConfigFoodTable::Row row = ConfigFoodTable::LoadRow(1);
    // The drink, the plain donut, and each topped donut with the base under it.
    EXPECT_EQ(row.at(1), (std::vector<int>{5}));
    EXPECT_EQ(row.at(2), (std::vector<int>{0}));
    // Only the first entry is compared, because the base layer 0 must lead the list whichever
    // topping layers follow it.
    for (int food = 3; food <= 6; ++food) EXPECT_EQ(row.at(food).front(), 0) << food;
    // Foods 1 to 6 are all checked above, so a size of six means the row holds nothing else.
    EXPECT_EQ(row.size(), 6u);
    // A restaurant without rows in this table yields an empty row, not an error.
    EXPECT_TRUE(ConfigFoodTable::LoadRow(4).empty());
}

TEST_F(DishImage, PizzaComposerReportsThePizzaItShows) {
    GameSetting::IDRestaurant = 8;
    engine::GameObject* go = Object("Pizza", nullptr, true);
    auto* pizza = go->AddComponent<ConfigFoodRes8>();
    // Each of the seven fields gets an Image on an object of its own, so that switching one off
    // leaves the others as they were.
    for (auto* field : {&pizza->img1, &pizza->img2, &pizza->img3, &pizza->img4, &pizza->img5, &pizza->img6, &pizza->imgChay})
        *field = engine::Handle<engine::Image>(Object("img", go, true)->AddComponent<engine::Image>());
    // Here t1 says whether img3 is shown and t4 whether img6 is. The id follows the key rule:
    // value 2 gives 3, 13 stays 13, and 12 gives 0, the one case that also hides img2.
    struct Case {
        int value, id;
        bool t1, t4;
    } cases[] = {{1, 2, false, false}, {2, 3, true, false}, {11, 12, false, true}, {12, 0, false, false}, {13, 13, false, true},
                 {17, 17, true, true}};
    for (const Case& c : cases) {
        pizza->SetFood(c.value);
        SCOPED_TRACE("value " + std::to_string(c.value));
        EXPECT_EQ(pizza->id, c.id);
        EXPECT_EQ(pizza->img1->sprite(), "B1_Song");
        EXPECT_EQ(pizza->img3->gameObject()->activeSelf(), c.t1);
        EXPECT_EQ(pizza->img6->gameObject()->activeSelf(), c.t4);
        EXPECT_EQ(pizza->img2->gameObject()->activeSelf(), c.value != 12);
    }
    // Value 40 is no pizza, so the id stays at 17 from the last case of the loop. Adding a case
    // after that one changes the number expected here.
    pizza->SetFood(40);
    EXPECT_EQ(pizza->id, 17);
}

TEST_F(DishImage, DonutJuiceIsDrawnOnlyInTheBubble) {
    GameSetting::IDRestaurant = 1;
    engine::GameObject* go = Object("Donut", nullptr, true);
    go->SetActive(false);
    auto* donut = go->AddComponent<ConfigFoodRes1>();
    donut->img1 = engine::Handle<engine::Image>(Object("img1", go, true)->AddComponent<engine::Image>());
    donut->img1->gameObject()->SetActive(false);
    donut->SetFood(0);
    EXPECT_FALSE(donut->img1->gameObject()->activeSelf());
    // SetFood is not called again: the food set while the object was inactive is drawn by the
    // activation below, now that the dish counts as a bubble.
    donut->isFoodBubble = true;
    go->SetActive(true);
    EXPECT_TRUE(donut->img1->gameObject()->activeSelf());
    EXPECT_EQ(donut->img1->sprite(), "Donut/Up1/Juice");
}

}  // namespace

// The kitchen items' skeleton art: the starting animation each restaurant and kind picks at the
// player's upgrade levels, and the trash and donut animations.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "level/kitchen/ItemSpine.h"
#include "support/EngineTest.h"

namespace {

// An item settles its look when it is activated, from the running restaurant, its kind and the
// stored upgrade level. Tests therefore set the restaurant and the level first and call Shown()
// last.
class KitchenItemArt : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        // The numbers are the animations' lengths. Names such as "lv1_idle" are not listed, so the
        // level test compares the starting name that was picked, not an animation that is running.
        engine::ArtCatalog::Merge(nlohmann::json::parse(R"({"skeletons": {"Item": {"animations": {
            "active": 0.5, "Song": 5.467, "Chin": 1, "Chay": 1, "Empty": 1}}}})"),
                                  "test");
    }

    void Level(int restaurant, int item, int level) {
        ModelUpgradeData record(item, level, 0);
        data->GetDataRes(restaurant).dataUpgrade.SetData(record);
    }

    // An item of that kind, shown once in the running restaurant.
    ItemSpine* Shown(FoodType kind) {
        engine::GameObject* go = Object("Item", nullptr, true);
        // Kept inactive until the skeleton and the kind are set, because activation already uses
        // both.
        go->SetActive(false);
        auto* skeleton = go->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonData("Item");
        auto* spine = go->AddComponent<ItemSpine>();
        spine->itemEffect = engine::Handle<engine::SkeletonGraphic>(skeleton);
        spine->itemType = kind;
        go->SetActive(true);
        return spine;
    }

    DataManager* data = nullptr;
};

// The names follow no single pattern: at level 2 the juice machine of restaurant 3 wants
// "lv2-idle" and the machine of restaurant 6 "Lo2-idle". They are therefore written out in full,
// and a name built from the level number would miss some of them.
TEST_F(KitchenItemArt, StartingAnimationFollowsRestaurantKindAndLevel) {
    struct Case {
        int restaurant;
        FoodType kind;
        int item, level;
        const char* starting;
    } cases[] = {
        {3, FoodType::SOUPPOT, 4, 1, "lv1_idle"},
        {3, FoodType::SOUPPOT, 4, 2, "lv2_ide"},
        {3, FoodType::SOUPPOT, 4, 3, "lv3_idle"},
        {3, FoodType::JUICEMACHINE, 1, 2, "lv2-idle"},
        {4, FoodType::MACHINE1, 4, 3, "lv3-idle"},
        {6, FoodType::MACHINE1, 4, 2, "Lo2-idle"},
        {7, FoodType::FOOD12, 1, 3, "machine2-lv3"},
        {2, FoodType::PAN1, 2, 3, "empty"},
    };
    for (const Case& c : cases) {
        GameSetting::IDRestaurant = c.restaurant;
        // The item number must be the one this kind reads its level from in this restaurant, such
        // as 4 for restaurant 3's soup pot and 1 for its juice machine.
        Level(c.restaurant, c.item, c.level);
        ItemSpine* spine = Shown(c.kind);
        EXPECT_EQ(spine->itemEffect->startingAnimation, c.starting) << "restaurant " << c.restaurant;
    }
}

// Restaurant 3's drink machine faces the other way below its top level.
TEST_F(KitchenItemArt, DrinkMachineOfRestaurantThreeIsMirroredBelowLevelThree) {
    GameSetting::IDRestaurant = 3;
    for (int level : {1, 2, 3}) {
        Level(3, 1, level);
        ItemSpine* spine = Shown(FoodType::JUICEMACHINE);
        // A horizontal scale of -1 is the mirror image. Each level gets a new item, so no scale is
        // carried over from the level before.
        EXPECT_FLOAT_EQ(spine->transform()->localScale().x, level == 3 ? 1.f : -1.f) << level;
    }
}

TEST_F(KitchenItemArt, OnlyTheRecycleBinAnswersAPress) {
    GameSetting::IDRestaurant = 1;
    ItemSpine* pan = Shown(FoodType::PAN1);
    ItemSpine* bin = Shown(FoodType::RECYCLE);
    pan->PlayItemClickEffect();
    bin->PlayItemClickEffect();
    // The pan got the same call as the bin and still plays "Empty", so the kind decides and not
    // the caller.
    EXPECT_EQ(pan->itemEffect->animationName(), "Empty");
    EXPECT_EQ(bin->itemEffect->animationName(), "active");
}

TEST_F(KitchenItemArt, TrashPlaysItsSoundEveryTime) {
    // The audio manager has to exist before the clicks, as the sounds are counted from its list of
    // requests.
    auto* audio = Make<AudioManage>("Audio");
    GameSetting::IDRestaurant = 1;
    ItemSpine* bin = Shown(FoodType::RECYCLE);
    bin->ClickRecycle();
    bin->ClickRecycle();
    // The two clicks come with no frame between them, so a sound dropped because the last one is
    // still playing would leave the count at 1.
    EXPECT_EQ(std::count(audio->requestedSounds().begin(), audio->requestedSounds().end(), "Sounds/Play_trash_sfx"), 2);
    // Track 0 runs at double speed after a click.
    EXPECT_FLOAT_EQ(bin->itemEffect->animationState().GetCurrent(0)->timeScale, 2.f);
}

}  // namespace

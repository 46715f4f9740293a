// Kitchen parts placed by an item's upgrade level, restaurant 2's drink machines, and the bounce of
// a revealed station.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtCatalog.h"
#include "level/play/SetPosItemGamePlay.h"
#include "level/play/SetPosJuice.h"
#include "level/play/UIEffectItem.h"
#include "support/EngineTest.h"

namespace {

// Each test starts in restaurant 2 with a DataManager of its own. Tests write upgrade records
// first, then activate the holder and read the resulting positions or animations.
class KitchenPlacement : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::IDRestaurant = 2;
    }
    // Writes to restaurant 2's upgrade data, the same restaurant SetUp selects; a record for
    // another restaurant would not match GameSetting::IDRestaurant.
    void Level(int item, int level) { data->GetDataRes(2).dataUpgrade.SetData(ModelUpgradeData(item, level, 0)); }

    // A group of two parts placed by item 4.
    SetPosItemGamePlay* Group() {
        // The holder stays inactive until both children exist and Configure has read the lists.
        // The test activates it later, and the positions are checked right after that.
        engine::GameObject* holder = Object("Group");
        holder->SetActive(false);
        Object("A", holder);
        Object("B", holder);
        auto* place = holder->AddComponent<SetPosItemGamePlay>();
        std::string error;
        // Each posIndex list holds one entry per name in gameObjects, in the same order, and an
        // entry may have two or three coordinates. EXPECT_TRUE is used because a fatal assertion
        // needs a void function, and this helper returns a pointer.
        EXPECT_TRUE(place->Configure(nlohmann::json::parse(R"({"gameObjects": ["A", "B"], "indexItem": 4,
            "posIndex1": [[1, 1], [2, 2]], "posIndex2": [[10, 10], [20, 20]], "posIndex3": [[100, 100, 0], [200, 200, 0]]})"),
                                     error))
            << error;
        return place;
    }
    DataManager* data = nullptr;
};

// x is the expected x of part A; the expected y of part B is worked out from it.
struct LayoutCase { int level; float x; };
class KitchenLayouts : public KitchenPlacement, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(KitchenLayouts, PartsGoToTheLayoutOfTheItemsLevel) {
    const LayoutCase c = GetParam();
    // Level 0 writes no record at all, which is how an item that was never upgraded looks.
    if (c.level > 0) Level(4, c.level);
    SetPosItemGamePlay* place = Group();
    place->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(place->transform()->Find("A")->localPosition().x, c.x);
    // In each layout the second entry is twice the first, so level 2 expects A at 10 and B at 20.
    // This fails if both parts take the same entry.
    EXPECT_FLOAT_EQ(place->transform()->Find("B")->localPosition().y, 2 * c.x);
}

// Never upgraded counts as level 1.
INSTANTIATE_TEST_SUITE_P(Levels, KitchenLayouts,
                         ::testing::Values(LayoutCase{0, 1}, LayoutCase{1, 1}, LayoutCase{2, 10}, LayoutCase{3, 100}));

TEST_F(KitchenPlacement, ABadLayoutIsRefusedWithItsKey) {
    SetPosItemGamePlay probe;
    std::string error;
    // One coordinate is too few for a position. The probe belongs to no game object, so Configure
    // has to refuse the data without touching an owner.
    EXPECT_FALSE(probe.Configure(nlohmann::json::parse(R"({"posIndex2": [[1]]})"), error));
    EXPECT_NE(error.find("posIndex2"), std::string::npos) << error;
}

TEST_F(KitchenPlacement, DrinkMachinesShowAsManyAsTheMachinesLevel) {
    // The skeleton and its three animations are merged into the catalogue before the views that
    // play them are made.
    engine::ArtCatalog::Merge(nlohmann::json::parse(R"({"skeletons": {"MayNuoc": {"animations": {
        "lv1-active": 1, "lv2-active": 1, "lv3-active": 1}}}})"), "test");
    // Item 1 decides how many machines show and item 5 which animation they play. The two levels
    // differ on purpose: mixed up, they would give three machines playing lv2-active.
    Level(1, 2);  // two machines
    Level(5, 3);  // the drink at level 3
    engine::GameObject* holder = Object("Machines");
    holder->SetActive(false);
    for (const char* name : {"M1", "M2", "M3"}) Object(name, holder)->AddComponent<engine::SkeletonGraphic>();
    auto* juice = holder->AddComponent<SetPosJuice>();
    std::string error;
    ASSERT_TRUE(juice->Configure(nlohmann::json::parse(R"({"lstSkeleton": ["M1", "M2", "M3"]})"), error)) << error;
    holder->SetActive(true);
    ASSERT_EQ(juice->lstSkeleton.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        engine::SkeletonGraphic* view = juice->lstSkeleton[static_cast<size_t>(i)].get();
        EXPECT_TRUE(view->gameObject()->activeSelf()) << i;
        EXPECT_EQ(view->skeletonDataName(), "MayNuoc");
        // Stops the test here if no animation runs on track 0, since the next check dereferences
        // the entry.
        ASSERT_TRUE(view->animationState().GetCurrent(0)) << i;
        EXPECT_EQ(view->animationState().GetCurrent(0)->animationName(), "lv3-active");
    }
    EXPECT_FALSE(juice->lstSkeleton[2]->gameObject()->activeSelf());
}

TEST_F(KitchenPlacement, TheRevealBounceEndsAtFullSizeAndTheUpgradeBounceAtRest) {
    engine::GameObject* station = Object("Station", nullptr, true);
    station->transform()->SetLocalScale({0.5f, 0.5f, 1});
    station->transform()->SetLocalPosition({0, 40, 0});
    auto* bounce = station->AddComponent<UIEffectItem>();
    bounce->PlayEffect();
    RunFor(0.2);
    EXPECT_GT(station->transform()->localPosition().y, 40.f) << "the station hops while it stretches";
    RunFor(0.4);
    EXPECT_EQ(station->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(station->transform()->localPosition().y, 40.f);

    // The first bounce left the station at full size, so it is put back to half size before the
    // second.
    station->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // The upgrade bounce ends at the scale held in _localScale, so a station resting at 0.5
    // returns to 0.5 and not to 1.
    bounce->_localScale = {0.5f, 0.5f, 1};
    bounce->OnPlayEffectUpgrade();
    RunFor(0.6);
    EXPECT_EQ(station->transform()->localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
}

}  // namespace

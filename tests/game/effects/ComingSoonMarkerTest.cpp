/*
 * These tests build a one-marker map from JSON and check when the AnimComingSoon marker is visible
 * and how it moves. Each test sets a key count through Build, then toggles the marker or lets time
 * run, and reads its active state and local transform. World 1 is both the current map and the one
 * given keys, so the count set here is the one the marker checks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "effects/AnimComingSoon.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "game/data/store/StoreFixture.h"

using nlohmann::json;

namespace {

// The marker on the map, for a world holding a given number of keys.
class ComingSoonMarker : public DataManagerTest {
protected:
    AnimComingSoon* Build(int keys, json points) {
        GameSetting::IDWorldMap = 1;
        // The keys are set before the prefab is built, so the marker already finds them on its
        // first check.
        manager->SetWorldMapKeys(1, keys);
        json node = {{"name", "Map"},
                     {"children", json::array({{{"name", "Marker"},
                                                {"transform", {{"pos", {10, 20}}}},
                                                {"behaviours", json::array({{{"type", "AnimComingSoon"},
                                                                             {"StartPos", {10, 20}},
                                                                             {"posrandom", points},
                                                                             {"timeFly", 2}}})}}})}};
        root = engine::Prefabs::Build(node, nullptr, nullptr, "test:ComingSoonMarker");
        if (!root) return nullptr;
        // The pointer is kept apart from the component because the tests read and switch the
        // marker's object itself.
        marker = root->transform()->Find("Marker")->gameObject();
        return marker->GetComponent<AnimComingSoon>();
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* marker = nullptr;
};

}  // namespace

TEST_F(ComingSoonMarker, ShowsOnlyFromNinetyKeysAndRechecksWhenTold) {
    ASSERT_TRUE(Build(89, json::array({{100, 0}})));
    EXPECT_FALSE(marker->activeSelf());
    manager->SetWorldMapKeys(1, 90);
    // The marker is inactive at this point, so its listener must stay registered while it is
    // hidden.
    EventDispatcher::Instance().Dispatch<EventName::ChangeActiveCoomingSoon>();
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(ComingSoonMarker, DriftsToItsPointsAndResumesFromWhereItWasHidden) {
    ASSERT_TRUE(Build(90, json::array({{110, 20}})));
    ASSERT_TRUE(marker->activeSelf());
    RunFor(1);
    const float halfway = marker->transform()->localPosition().x;
    EXPECT_NEAR(halfway, 60.f, 1.f);  // linear, 2 s a leg
    marker->SetActive(false);
    marker->SetActive(true);
    EXPECT_NEAR(marker->transform()->localPosition().x, halfway, 1e-3f);
    // This outlasts a whole 2 s leg, so the marker arrives whether it resumes with a fresh leg or
    // only the remaining half.
    RunFor(2.1);
    EXPECT_NEAR(marker->transform()->localPosition().x, 110.f, 1e-3f);
}

TEST_F(ComingSoonMarker, WithoutDriftPointsItStaysPut) {
    ASSERT_TRUE(Build(95, json::array()));
    RunFor(3);
    EXPECT_EQ(marker->transform()->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(marker->transform()->localScale(), engine::Vec3::One());
}

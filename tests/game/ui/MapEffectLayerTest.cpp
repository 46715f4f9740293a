// The pooled effects live on the map's own effect layer, so a map effect plays there, also after a
// switch to another world's map.
#include <gtest/gtest.h>

#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/MapSceneFixture.h"

namespace {

class MapEffectLayer : public testsupport::MapSceneFixture {
protected:
    static bool Under(engine::GameObject* child, engine::GameObject* layer) {
        for (engine::Transform* t = child ? child->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == layer) return true;
        return false;
    }

    // Plays the key effect over level 2's button; the effect that shows is returned.
    engine::GameObject* PlayKeyEffectAtLevelTwo() {
        EffectController* effects = EffectController::Instance();
        engine::GameObject* level = engine::GameObject::Find("Level2");
        if (!effects || !level) return nullptr;
        bool done = false;
        effects->RunEffect(dynamic_cast<engine::RectTransform*>(level->transform()), EffectName::EffectKey, [&done] { done = true; });
        if (!done) return nullptr;
        for (const auto& pooled : effects->EffectPool)
            if (pooled && pooled->name() == EffectName::EffectKey && pooled->activeSelf()) return pooled.get();
        return nullptr;
    }
};

class MapEffectLayerPerWorld : public MapEffectLayer, public ::testing::WithParamInterface<int> {};

TEST_P(MapEffectLayerPerWorld, AMapEffectPlaysOnTheMapsEffectLayer) {
    OpenMap(GetParam());
    engine::GameObject* layer = engine::GameObject::Find("ParentEffect");
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(EffectController::Instance(), nullptr);
    EXPECT_EQ(EffectController::Instance()->ParentEffect.get(), layer->transform());
    engine::GameObject* played = PlayKeyEffectAtLevelTwo();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(Under(played, layer));
    EXPECT_TRUE(played->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Worlds, MapEffectLayerPerWorld, ::testing::Values(1, 2, 3));

// The shared player survives the switch and fills its pool again under the new map's layer.
TEST_F(MapEffectLayer, TheSharedPlayerMovesToTheNextMapsLayer) {
    OpenMap(1);
    EffectController* first = EffectController::Instance();
    ASSERT_NE(first, nullptr);
    OpenMap(2);
    EXPECT_EQ(EffectController::Instance(), first);
    engine::GameObject* layer = engine::GameObject::Find("ParentEffect");
    ASSERT_NE(layer, nullptr);
    engine::GameObject* played = PlayKeyEffectAtLevelTwo();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(Under(played, layer));
}

}  // namespace

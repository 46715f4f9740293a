#include <gtest/gtest.h>

#include <string>

#include "core/events/EventDispatcher.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

// A scene's canvas with its effect layer, and the persistent controller with a small table.
class EffectPool : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        MakeScene();
        engine::GameObject* holder = engine::GameObject::Create("EffectController");
        controller = holder->AddComponent<EffectController>();
        controller->EffectDatas = {{"Effects/EffectCoin", "Effects/EffectLiveMusic1"}, {"Effects/CoinFly"}};
        Frame();
    }

    void MakeScene() {
        canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        layer = Object("ParentEffect", canvas, true);
    }

    // Every live object below the effect layer with this name.
    int Named(const std::string& name) {
        int n = 0;
        for (const auto& child : layer->children())
            if (!child->IsDestroyed() && child->name() == name) ++n;
        return n;
    }

    EffectController* controller = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* layer = nullptr;
};

}  // namespace

TEST_F(EffectPool, FillsFromTheTableInOrderAndInactive) {
    ASSERT_EQ(EffectController::Instance(), controller);
    ASSERT_EQ(controller->EffectPool.size(), 3u);
    EXPECT_EQ(controller->EffectPool[0]->name(), EffectName::EffectCollectCoin);
    EXPECT_EQ(controller->EffectPool[1]->name(), EffectName::EffectLiveMusic1);
    EXPECT_EQ(controller->EffectPool[2]->name(), EffectName::CoinFly);
    for (const auto& pooled : controller->EffectPool) {
        EXPECT_FALSE(pooled->activeSelf());
        EXPECT_EQ(pooled->transform()->parent(), layer->transform());
    }
}

// A point effect always plays a copy that goes after its lifetime; the caller hears once, at once.
TEST_F(EffectPool, PlaysACopyAtAPointAndRemovesItAfterItsLifetime) {
    int actions = 0;
    controller->RunEffectTransForm({300, 200}, EffectName::EffectCollectCoin, [&] { ++actions; });
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Named("EffectCoin(Clone)(Clone)"), 1);
    RunFor(0.9);  // the coin burst lives 0.4 + 0.6 s
    EXPECT_EQ(Named("EffectCoin(Clone)(Clone)"), 1);
    RunFor(0.3);
    EXPECT_EQ(Named("EffectCoin(Clone)(Clone)"), 0);

    controller->RunEffectTransForm({0, 0}, "EffectCoin", [&] { ++actions; });
    EXPECT_EQ(actions, 1) << "names compare exactly: an unknown one plays nothing and never calls back";
}

// The pooled effect plays in place while idle; only a second play while it runs makes a copy.
TEST_F(EffectPool, RunEffectPlaysThePooledEffectFirstAndCopiesOnlyWhileItPlays) {
    controller->RunEffectRectTransForm(0, 400, EffectName::EffectLiveMusic1, nullptr);
    EXPECT_TRUE(controller->EffectPool[1]->activeSelf());
    EXPECT_FLOAT_EQ(controller->EffectPool[1]->transform()->localPosition().y, 400.f);
    EXPECT_EQ(Named("EffectLiveMusic1(Clone)(Clone)"), 0);
    controller->RunEffectRectTransForm(0, 400, EffectName::EffectLiveMusic1, nullptr);
    EXPECT_EQ(Named("EffectLiveMusic1(Clone)(Clone)"), 1);
}

TEST_F(EffectPool, AFlyCopyShrinksAwayAtOnceAndGoesASecondLater) {
    engine::GameObject* copy = controller->GetObjectInited(EffectName::CoinFly);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "CoinFly(Clone)(Clone)");
    engine::Handle<engine::GameObject> held(copy);
    controller->DestroyEffect(copy, 0.5f);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 0.f);
    RunFor(1.4);
    EXPECT_TRUE(held);
    RunFor(0.2);
    EXPECT_FALSE(held);
}

// A scene change empties the pool and refills it from the new scene's layer only; nothing of the
// old pool is left behind, and the controller itself stays the same.
TEST_F(EffectPool, ASceneSwitchRebuildsThePoolWithoutLeaking) {
    std::vector<engine::Handle<engine::GameObject>> old(controller->EffectPool.begin(), controller->EffectPool.end());
    engine::DestroyImmediate(canvas);
    MakeScene();
    EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
    Frame();
    EXPECT_EQ(EffectController::Instance(), controller);
    ASSERT_EQ(controller->EffectPool.size(), 3u);
    for (const auto& gone : old) EXPECT_FALSE(gone);
    for (const auto& pooled : controller->EffectPool) EXPECT_EQ(pooled->transform()->parent(), layer->transform());
    EXPECT_EQ(static_cast<int>(layer->transform()->childCount()), 3);

    // A second controller that a later scene brings leaves the first in charge.
    auto* later = Make<EffectController>("EffectController2");
    Frame();
    EXPECT_EQ(EffectController::Instance(), controller);
    EXPECT_FALSE(later->enabled());
}

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shop/LoadingIAP.h"
#include "support/EngineTest.h"

namespace {

class LoadingBar : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("Loading");
        root->SetActive(false);
        engine::GameObject* bar = engine::GameObject::Create("LoadBar", root->transform());
        fill = bar->AddComponent<engine::Image>();
        loading = root->AddComponent<LoadingIAP>();
    }
    engine::GameObject* root = nullptr;
    engine::Image* fill = nullptr;
    LoadingIAP* loading = nullptr;
};

// The bar fills in two seconds and starts over, and the whole hides itself after seven; shown
// again, it counts its seven seconds afresh.
TEST_F(LoadingBar, FillsOverAndOverThenHidesAfterSevenSeconds) {
    root->SetActive(true);
    RunFor(1.0);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
    RunFor(1.5);
    EXPECT_LT(fill->fillAmount(), 0.5f) << "it started over";
    RunFor(4.0);
    EXPECT_TRUE(root->activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(root->activeSelf());

    root->SetActive(true);
    RunFor(6.5);
    EXPECT_TRUE(root->activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "effects/DecorativeMovers.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "support/EffectCanvasTest.h"

namespace {

class DecorativeMovers : public testsupport::EffectCanvasTest {
protected:
    void TearDown() override {
        engine::Time::timeScale = 1.f;
        EffectCanvasTest::TearDown();
    }
    engine::GameObject* Button(const char* name) {
        engine::GameObject* go = Object(name, canvas, true);
        go->rectTransform()->SetSize({120, 120});
        return go;
    }
    static float ScaleX(engine::GameObject* go) { return go->transform()->localScale().x; }
};

}  // namespace

// A button placed at the origin drifts only among its eight points above and around it.
TEST_F(DecorativeMovers, AnAdvertisementButtonDriftsAmongItsPointsAboveWhereItWasPlaced) {
    engine::GameObject* go = Button("BtnAds");
    auto* fly = go->AddComponent<AnimFly>();
    fly->timeFly = 0.1f;
    fly->SetPosRanDom();
    const std::vector<engine::Vec3> expected = {{100, 50, 0},   {150, 100, 0}, {-50, 75, 0},    {-150, 50, 0},
                                                {-100, 50, 0},  {0, 50, 0},    {-150, 100, 0},  {-100, 150, 0}};
    ASSERT_EQ(fly->posrandom.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(fly->posrandom[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(fly->posrandom[i].y, expected[i].y);
    }
    std::set<std::pair<int, int>> reached;
    for (int leg = 0; leg < 60; ++leg) {
        RunFor(0.1);
        const engine::Vec3 p = go->transform()->localPosition();
        EXPECT_GE(p.y, 0.f);
        EXPECT_LE(p.y, 150.f);
        EXPECT_GE(p.x, -150.f);
        EXPECT_LE(p.x, 150.f);
        reached.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    }
    RunFor(2);
    EXPECT_GE(go->transform()->localPosition().y, 50.f) << "after the first leg it never drops below its points";
    EXPECT_GT(reached.size(), 3u) << "it keeps picking new points";
}

// The swan swims 80 to the left facing left, then back facing right, and again.
TEST_F(DecorativeMovers, TheSwanSwimsToAndFroFacingTheWayItGoes) {
    engine::GameObject* swan = Object("Swan");
    swan->transform()->SetLocalPosition({40, 10, 0});
    swan->AddComponent<thiennga>();
    RunFor(1.5);
    EXPECT_NEAR(swan->transform()->localPosition().x, 0.f, 1.5f);
    EXPECT_FLOAT_EQ(ScaleX(swan), 1.f);
    RunFor(1.55);
    EXPECT_FLOAT_EQ(ScaleX(swan), -1.f);
    EXPECT_NEAR(swan->transform()->localPosition().x, -40.f, 1.5f);
    RunFor(3);
    EXPECT_FLOAT_EQ(ScaleX(swan), 1.f);
    EXPECT_NEAR(swan->transform()->localPosition().x, 40.f, 1.5f);
}

// The first butterfly follows "Fly1" for 15 s and is hidden; the other waits for a level that
// the map never has, and stays put.
TEST_F(DecorativeMovers, ButterfliesFlyTheirPathOnlyWhereTheyMay) {
    engine::GameObject* path = Object("Fly1");
    for (engine::Vec3 p : {engine::Vec3{0, 0, 0}, engine::Vec3{5, 3, 0}, engine::Vec3{10, 0, 0}})
        Object("P", path)->transform()->SetPosition(p);
    engine::GameObject* first = Object("Butterfly1");
    first->transform()->SetPosition({-5, 0, 0});
    first->AddComponent<ButterflyEffect>()->ID = 1;
    engine::GameObject* second = Object("Butterfly2");
    second->transform()->SetPosition({-5, 0, 0});
    second->AddComponent<ButterflyEffect>()->ID = 2;
    RunFor(7.5);
    EXPECT_GT(first->transform()->position().x, -0.5f);
    EXPECT_TRUE(first->activeSelf());
    RunFor(7.6);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NEAR(first->transform()->position().x, 10.f, 0.01f);
    RunFor(40);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FLOAT_EQ(second->transform()->position().x, -5.f);
}

// The mascot wears its outfit and alternates "front/waiting" for 2.5 s with "front/idle" for 2 s.
TEST_F(DecorativeMovers, TheMascotAlternatesItsTwoPoses) {
    engine::ArtCatalog::Merge(nlohmann::json::parse(R"({ "skeletons": { "Test/mascot": {
        "skins": ["default", "fashion-4"],
        "animations": { "front/waiting": 3.0, "front/idle": 3.0 } } } })"),
                              "test");
    engine::GameObject* go = Object("Mascot", canvas, true);
    go->SetActive(false);
    auto* skeleton = go->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("Test/mascot");
    go->AddComponent<MCMap>();
    go->SetActive(true);
    Frame();
    EXPECT_EQ(skeleton->skin(), "fashion-4");
    const std::pair<double, const char*> timeline[] = {
        {2.4, "front/waiting"}, {0.2, "front/idle"}, {1.8, "front/idle"}, {0.2, "front/waiting"}, {2.5, "front/idle"}};
    for (auto [wait, pose] : timeline) {
        RunFor(wait);
        EXPECT_EQ(skeleton->animationName(), pose);
    }
}

// The map button pulse runs on real time, so it goes on while the game stands still; hidden at
// 1.05 and shown again, it pulses between 1.05 and 1.1.
TEST_F(DecorativeMovers, AMapButtonPulsesAlsoWhilePausedAndResumesFromWhereItStopped) {
    engine::GameObject* go = Button("BtnMap");
    go->SetActive(false);
    go->AddComponent<AnimationsMapButon>();
    engine::Time::timeScale = 0.f;
    go->SetActive(true);
    float stoppedAt = 1.f;
    ASSERT_TRUE(RunUntil([&] { return (stoppedAt = ScaleX(go)) >= 1.05f; }, 1.0));
    go->SetActive(false);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(ScaleX(go), stoppedAt);
    go->SetActive(true);
    float low = 2.f, high = 0.f;
    for (int i = 0; i < 240; ++i) {
        Frame();
        low = std::min(low, ScaleX(go));
        high = std::max(high, ScaleX(go));
    }
    EXPECT_NEAR(low, stoppedAt, 0.002f);
    EXPECT_NEAR(high, 1.1f, 0.002f);
}

// One grow to 1.15 replaces the pulse; hiding the button then completes it at 1.15.
TEST_F(DecorativeMovers, ASingleGrowIsCompletedWhenTheButtonHides) {
    engine::GameObject* go = Button("BtnMap");
    auto* button = go->AddComponent<AnimationsMapButon>();
    RunFor(0.3);
    button->callAnimations();
    RunFor(0.2);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(go), 1.15f);
}

struct Breath {
    bool gift;
    engine::Vec3 squash, stretch;
};
class ButtonBreath : public DecorativeMovers, public ::testing::WithParamInterface<Breath> {};

// A button squashes for 0.6 s, stretches for 0.6 s and again; hidden mid-pulse it stands at 1.
TEST_P(ButtonBreath, SquashesStretchesAndRestsAtOneWhenHidden) {
    const Breath& c = GetParam();
    engine::GameObject* go = Button("BtnGift");
    go->SetActive(false);
    go->AddComponent<AnimationButtonScale>()->Gift = c.gift;
    go->SetActive(true);
    RunFor(0.58);
    EXPECT_NEAR(go->transform()->localScale().y, c.squash.y, 0.002f);
    RunFor(0.6);
    EXPECT_NEAR(go->transform()->localScale().x, c.stretch.x, 0.002f);
    RunFor(0.9);
    go->SetActive(false);
    const engine::Vec3 s = go->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 1.f);
    EXPECT_FLOAT_EQ(s.y, 1.f);
    go->SetActive(true);
    RunFor(0.58);
    EXPECT_NEAR(go->transform()->localScale().x, c.squash.x, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonBreath,
                         ::testing::Values(Breath{false, {0.98f, 1.03f, 0}, {1.02f, 0.98f, 0}},
                                           Breath{true, {1.17f, 1.23f, 0}, {1.2f, 1.17f, 0}}));

// The snow effect stays when the next scene loads.
TEST_F(DecorativeMovers, TheSnowEffectOutlivesASceneChange) {
    WriteAsset("scenes/Next.json", R"({ "roots": [ { "name": "NextRoot" } ] })");
    engine::Application::SetDataPath(assetsDir);
    engine::SceneManager::RegisterScene(7, "Next", "Next");
    engine::GameObject* other = Object("Plain");
    engine::Handle<engine::GameObject> plain(other);
    engine::Handle<engine::GameObject> flakes(Object("Snow"));
    flakes->AddComponent<snow>();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    Frame();
    ASSERT_NE(engine::GameObject::Find("NextRoot"), nullptr);
    EXPECT_TRUE(flakes);
    EXPECT_FALSE(plain);
}

// The snow a level loads with is carried through the change away from it and no further: it does
// not cover the map, and playing the level again leaves one snow, not one per play.
TEST_F(DecorativeMovers, TheSnowOfALoadedSceneGoesAtTheNextLoadAndNeverPilesUp) {
    WriteAsset("scenes/Level.json",
               R"({ "roots": [ { "name": "EffectSnow", "behaviours": [ { "type": "snow" } ] } ] })");
    WriteAsset("scenes/Map.json", R"({ "roots": [ { "name": "MapRoot" } ] })");
    engine::Application::SetDataPath(assetsDir);
    engine::SceneManager::RegisterScene(6, "Level", "Level");
    engine::SceneManager::RegisterScene(1, "Map", "Map");
    auto snows = [] { return engine::FindObjectsOfType<snow>(true).size(); };
    for (int play = 0; play < 3; ++play) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
        Frame();
        Frame();
        EXPECT_EQ(snows(), 1u) << "play " << play;
    }
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    Frame();
    Frame();
    ASSERT_NE(engine::GameObject::Find("MapRoot"), nullptr);
    EXPECT_EQ(snows(), 0u);
}

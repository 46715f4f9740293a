#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/ShapeRenderer.h"

using namespace engine;

namespace {

class Particles : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArtCatalog::Clear();
        ArtCatalog::Merge(Json::parse(R"({ "particles": {
            "Sparkle": { "duration": 2.0, "lifetime": 1.0, "rate": 10, "loop": false, "color": "#ffcc00" },
            "Steam":   { "duration": 1.0, "lifetime": 0.5, "rate": 20, "loop": true } } })"),
                          "test");
    }
    void TearDown() override {
        RenderSystem::SetRenderer(nullptr);
        EngineTest::TearDown();
    }

    ParticleSystem* MakeSystem(const std::string& preset) {
        GameObject* go = Object(preset);
        go->SetActive(false);  // so the preset is in place before playOnAwake starts it
        auto* ps = go->AddComponent<ParticleSystem>();
        EXPECT_TRUE(ps->SetPreset(preset));
        go->SetActive(true);
        return ps;
    }
    // A stopped system configured from template values, on `parent` when given.
    ParticleSystem* Configured(const char* json, GameObject* parent = nullptr) {
        GameObject* go = Object("Fx", parent, parent != nullptr);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        std::string error;
        EXPECT_TRUE(ps->Configure(Json::parse(json), error)) << error;
        go->SetActive(true);
        return ps;
    }
};

// Emitted at 10 a second for 2 s, each living 1 s: counts rise to 10, hold, then drain.
TEST_F(Particles, CountFollowsRateAndLifetimeThenStopsByItself) {
    ParticleSystem* ps = MakeSystem("Sparkle");
    ASSERT_TRUE(ps->isPlaying());

    struct Sample {
        double until;
        int expected;
        bool playing;
    };
    const Sample samples[] = {{0.55, 5, true}, {1.5, 10, true}, {2.5, 5, true}, {3.1, 0, false}};
    double elapsed = 0;
    for (const Sample& s : samples) {
        RunFor(s.until - elapsed);
        elapsed = s.until;
        EXPECT_NEAR(ps->particleCount(), s.expected, 1) << "at " << s.until << " s";
        EXPECT_EQ(static_cast<int>(ps->Quads().size()), ps->particleCount()) << "at " << s.until << " s";
        EXPECT_EQ(ps->isPlaying(), s.playing) << "at " << s.until << " s";
    }
    EXPECT_TRUE(ps->isStopped());
    PlaceholderDraw draw;
    std::string layer;
    int order = 0;
    EXPECT_FALSE(ps->GetWorldDraw(draw, layer, order));  // nothing left to draw
}

TEST_F(Particles, LoopingSystemKeepsItsSteadyCountUntilStopped) {
    ParticleSystem* ps = MakeSystem("Steam");
    RunFor(10.0);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->particleCount(), 10, 1);  // 20 a second living 0.5 s

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);  // live particles die out on their own
    RunFor(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

// A system with nothing alive is left out of the frame's advances; Play and Emit must bring it back.
TEST_F(Particles, AStoppedSystemPlaysAndEmitsAgain) {
    ParticleSystem* ps = Configured(R"({ "emissionRate": 20, "duration": 0.2, "startLifetime": 0.3,
                                         "startSpeed": 100, "speedSpread": 0 })");
    RunFor(0.5);
    ASSERT_TRUE(ps->isStopped());

    ps->Emit(2);
    ASSERT_EQ(ps->particleCount(), 2);
    const Vec2 bornAt = ps->particles()[0].pos;
    RunFor(0.1);
    EXPECT_GT(ps->particles()[0].age, 0.05f);
    EXPECT_GT(Vec2::Distance(ps->particles()[0].pos, bornAt), 5.f);
    RunFor(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->Quads().empty());

    ps->Play();  // no burst: nothing is born until it is advanced
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(0.1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->time(), 0.05f);
    EXPECT_NEAR(ps->particleCount(), 2, 1);
    RunFor(0.5);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, ClearedStopLeavesNothingAlive) {
    ParticleSystem* ps = MakeSystem("Steam");
    RunFor(0.4);
    ps->Stop(/*clear*/ true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->Quads().empty());
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

// A burst comes whole at each cycle's start, capped by the system's most particles.
TEST_F(Particles, BurstsComeAtEachCycleStartWithinTheCap) {
    ParticleSystem* once = Configured(R"({ "burst": 12, "emissionRate": 0, "duration": 1, "startLifetime": 0.6 })");
    EXPECT_EQ(once->particleCount(), 12);  // at once, before any frame
    RunFor(0.5);
    EXPECT_EQ(once->particleCount(), 12);
    RunFor(0.2);
    EXPECT_EQ(once->particleCount(), 0);
    RunFor(1.0);
    EXPECT_EQ(once->particleCount(), 0);  // a one-shot bursts once
    EXPECT_TRUE(once->isStopped());

    ParticleSystem* looping =
        Configured(R"({ "burst": 8, "emissionRate": 0, "duration": 0.5, "startLifetime": 0.7, "loop": true,
                        "maxParticles": 12 })");
    RunFor(0.6);  // the second burst while the first still lives: 16 asked, 12 allowed
    EXPECT_EQ(looping->particleCount(), 12);
    RunFor(0.2);  // the first burst has died
    EXPECT_EQ(looping->particleCount(), 4);
}

// Particles fly out at their speed and fall under gravity as a thrown body does, whatever the
// frames; they grow or shrink to their end size and fade to their end colour.
TEST_F(Particles, ParticlesFlyFallShrinkAndFadeOverTheirLife) {
    ParticleSystem* ps = Configured(R"({ "burst": 1, "emissionRate": 0, "duration": 5, "startLifetime": 2,
        "startSpeed": 300, "speedSpread": 0, "direction": 90, "spread": 0, "gravity": 400, "size": [0, 0],
        "startSize": 20, "endSize": 4, "startColor": "#FF0000", "endColor": "#0000FF80" })");
    ASSERT_EQ(ps->particleCount(), 1);
    const float scale = ps->particles()[0].sizeScale;
    ASSERT_EQ(ps->Quads()[0].size, 20 * scale);
    RunFor(1.0);
    ASSERT_EQ(ps->particleCount(), 1);
    const ParticleSystem::Particle& p = ps->particles()[0];
    const float t = static_cast<float>(p.age);
    EXPECT_NEAR(p.age, 1.0, 0.02);
    EXPECT_NEAR(p.pos.x, 0, 1e-3);
    EXPECT_NEAR(p.pos.y, 300 * t - 0.5f * 400 * t * t, 0.5f);  // 100 px up at 1 s
    EXPECT_NEAR(p.vel.y, 300 - 400 * t, 0.5f);
    const DrawQuad& q = ps->Quads()[0];
    const float life = t / 2;
    EXPECT_NEAR(q.size, (20 + (4 - 20) * life) * scale, 0.1f);
    EXPECT_NEAR(q.color.r, 1 - life, 0.02f);
    EXPECT_NEAR(q.color.b, life, 0.02f);
    EXPECT_NEAR(q.color.a, 1 - (1 - 128 / 255.f) * life, 0.02f);
}

TEST_F(Particles, WithoutAnEndColourParticlesFadeOutInTheirOwnColour) {
    ParticleSystem* ps = Configured(R"({ "burst": 30, "emissionRate": 0, "startLifetime": 1,
        "colors": ["#FF0000", "#00FF00", "#0000FF"] })");
    std::vector<int> seen(3);
    for (const DrawQuad& q : ps->Quads()) {
        EXPECT_EQ(q.color.a, 1.f);
        seen[q.color.r > 0.5f ? 0 : q.color.g > 0.5f ? 1 : 2]++;
    }
    for (int n : seen) EXPECT_GT(n, 0);  // every colour of the list is used
    RunFor(0.75);
    for (const DrawQuad& q : ps->Quads()) EXPECT_NEAR(q.color.a, 0.25f, 0.03f);
}

// The same seed draws the same particles, and playing effects takes no draw from the game's sequence.
TEST_F(Particles, ASeededRunDrawsTheSameParticlesAndLeavesTheGameSequenceAlone) {
    const char* confetti = R"({ "burst": 20, "emissionRate": 30, "duration": 1, "startLifetime": 1.5, "gravity": 200 })";
    auto run = [&](uint64_t seed, uint64_t* nextGameDraw) {
        Random::Seed(seed);
        ParticleSystem* ps = Configured(confetti);
        RunFor(0.5);
        std::vector<float> xs;
        for (const auto& p : ps->particles()) xs.push_back(p.pos.x);
        if (nextGameDraw) *nextGameDraw = Random::Generator()();
        Destroy(ps->gameObject());
        Frame();
        return xs;
    };
    uint64_t after = 0;
    const std::vector<float> first = run(7, &after);
    ASSERT_GE(first.size(), 30u);
    Random::Seed(7);
    EXPECT_EQ(after, Random::Generator()());
    EXPECT_EQ(run(7, nullptr), first);
    EXPECT_NE(run(8, nullptr), first);
}

// Once its storage has grown to the settings, a looping system keeps it for good.
TEST_F(Particles, SteadyPlayKeepsItsStorage) {
    ParticleSystem* ps = Configured(R"({ "burst": 5, "emissionRate": 40, "duration": 0.5, "startLifetime": 0.8,
                                         "loop": true })");
    RunFor(2.0);
    const ParticleSystem::Particle* storage = ps->particles().data();
    const DrawQuad* quads = ps->Quads().data();
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_EQ(ps->particles().data(), storage) << "frame " << i;
        ASSERT_EQ(ps->Quads().data(), quads) << "frame " << i;
    }
}

// Remembers each filled shape's colour and where its corners lie.
class ShapeLog : public testsupport::ShapeRenderer {
public:
    ShapeLog() : ShapeRenderer({320, 180}) {}
    struct Shape {
        Color color;
        Vec2 centre;
    };
    std::vector<Shape> shapes;
    int frames = 0;
    void BeginFrame(Color) override {
        shapes.clear();
        ++frames;
    }
    void FillTriangles(const std::vector<Vec2>& t, Color color) override {
        if (t.empty()) return;
        Vec2 lo = t[0], hi = t[0];
        for (Vec2 p : t) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        shapes.push_back({color, (lo + hi) * 0.5f});
    }
};

// Under a canvas the particles draw over the panel before them, around the emitter, and every frame
// they move is drawn again although nothing else changes.
TEST_F(Particles, UnderACanvasTheyDrawOverThePanelAndRedrawAsTheyMove) {
    auto owned = std::make_unique<ShapeLog>();
    ShapeLog* log = owned.get();
    RenderSystem::SetRenderer(std::move(owned));
    ArtCatalog::Merge(Json::parse(R"({ "sprites": { "Test/panel": { "size": [10, 10], "color": "#FFFFFF" } } })"), "test");
    GameObject* canvas = Object("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>()->referenceResolution = {320, 180};
    GameObject* panel = Object("Panel", canvas, true);
    panel->rectTransform()->SetSizeDelta({300, 160});
    panel->AddComponent<Image>()->SetSprite("Test/panel");
    ParticleSystem* ps = Configured(R"({ "burst": 6, "emissionRate": 0, "startLifetime": 2, "startSpeed": 40,
        "size": [0, 0], "startColor": "#FF0000", "endColor": "#FF0000" })", canvas);
    ps->gameObject()->rectTransform()->SetAnchoredPosition({50, 20});

    auto red = [](const ShapeLog::Shape& s) { return s.color.r > 0.9f && s.color.g < 0.1f; };
    auto centres = [&] {
        std::vector<Vec2> out;
        for (const auto& s : log->shapes)
            if (red(s)) out.push_back(s.centre);
        return out;
    };
    Frame();
    ASSERT_FALSE(log->shapes.empty());
    EXPECT_FALSE(red(log->shapes.front()));  // the panel first
    std::vector<Vec2> before = centres();
    ASSERT_EQ(before.size(), 6u);
    // One frame out from the emitter, at the canvas's scale.
    const Vec3 at = ps->transform()->position();
    const float scale = ps->transform()->lossyScale().y;
    ASSERT_GT(scale, 0.f);
    for (Vec2 c : before) EXPECT_NEAR(std::hypot(c.x - at.x, c.y - at.y), 40.f / 60 * scale, 0.5f * scale);

    for (int i = 0; i < 3; ++i) {
        const int drawn = log->frames;
        Frame();
        EXPECT_EQ(log->frames, drawn + 1) << "frame " << i;
        const std::vector<Vec2> now = centres();
        ASSERT_EQ(now.size(), 6u);
        EXPECT_NE(now[0].x, before[0].x);
        before = now;
    }
}

}  // namespace

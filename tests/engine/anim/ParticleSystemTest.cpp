#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/ArtCatalog.h"
#include "support/EngineTest.h"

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

    ParticleSystem* MakeSystem(const std::string& preset) {
        GameObject* go = Object(preset);
        go->SetActive(false);  // so the preset is in place before playOnAwake starts it
        auto* ps = go->AddComponent<ParticleSystem>();
        EXPECT_TRUE(ps->SetPreset(preset));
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

    PlaceholderDraw draw;
    std::string layer;
    int order = 0;
    ASSERT_TRUE(ps->GetWorldDraw(draw, layer, order));
    EXPECT_EQ(draw.label.rfind("Steam x", 0), 0u) << draw.label;

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);  // live particles die out on their own
    RunFor(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, ClearedStopLeavesNothingAlive) {
    ParticleSystem* ps = MakeSystem("Steam");
    RunFor(0.4);
    ps->Stop(/*clear*/ true);
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace

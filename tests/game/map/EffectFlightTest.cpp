#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/EffectController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Canvas.h"
#include "support/EffectCanvasTest.h"

namespace {

// The persistent effect player over a scene with its effect layer.
class EffectFlight : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        layer = Object("ParentEffect", canvas, true);
        controller = Make<EffectController>("EffectController");
        controller->EffectDatas = {{"Effects/EffectPointV3"}, {"Effects/CoinFly", "Effects/GemFly"}};
        Frame();
    }

    std::vector<engine::GameObject*> Named(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (const auto& child : layer->children())
            if (!child->IsDestroyed() && child->name() == name) found.push_back(child.get());
        return found;
    }

    EffectController* controller = nullptr;
    engine::GameObject* layer = nullptr;
};

struct ArcCase {
    engine::Vec2 from, to;
    float radius;
    float peakY;  // height half-way along the angle
};
class ArcFlight : public EffectFlight, public ::testing::WithParamInterface<ArcCase> {};

struct ParabolaCase {
    float curvature;
    float midHeight;  // above the straight line at the horizontal middle
};
class ParabolaFlight : public EffectFlight, public ::testing::WithParamInterface<ParabolaCase> {};

}  // namespace

// A 60-degree arc bulging left of the direction of travel, 1.2 times its duration long; the radius
// argument has no part in it.
TEST_P(ArcFlight, BulgesLeftOfTravelAndLandsOnce) {
    const ArcCase& c = GetParam();
    engine::GameObject* item = Object("Dish", layer, true);
    int arrived = 0;
    float extreme = 0.f, xAtExtreme = 0.f;
    controller->MoveFood(item, c.from.x, c.from.y, c.to.x, c.to.y, c.radius, 0.5f, [&] { ++arrived; }, false);
    const double start = engine::Time::timeAsDouble;
    double landedAt = 0;
    while (engine::Time::timeAsDouble - start < 1.0) {
        Frame();
        const engine::Vec3 p = item->transform()->position();
        if (std::fabs(p.y) > std::fabs(extreme)) {
            extreme = p.y;
            xAtExtreme = p.x;
        }
        if (arrived && landedAt == 0) landedAt = engine::Time::timeAsDouble - start;
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(landedAt, 0.6, 0.04) << "1.2 times the duration";
    EXPECT_NEAR(extreme, c.peakY, 0.6f);
    EXPECT_NEAR(xAtExtreme, 50.f, 3.f);
    const engine::Vec3 end = item->transform()->position();
    EXPECT_NEAR(end.x, c.to.x, 1e-3f);
    EXPECT_NEAR(end.y, c.to.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Paths, ArcFlight,
                         ::testing::Values(ArcCase{{0, 0}, {100, 0}, -3.f, 13.4f}, ArcCase{{0, 0}, {100, 0}, 1.f, 13.4f},
                                           ArcCase{{100, 0}, {0, 0}, 0.f, -13.4f}));

// The parabola runs at its speed along x; the curvature is its height at the horizontal middle.
TEST_P(ParabolaFlight, RunsAtItsSpeedWithItsCurvature) {
    const ParabolaCase& c = GetParam();
    engine::GameObject* item = Object("Gift", layer, true);
    int arrived = 0;
    float heightAtMiddle = -1000.f;
    controller->MoveObjectParabolBasic(item, {0, 0}, {100, 50}, 200.f, c.curvature, [&] { ++arrived; }, true);
    const double start = engine::Time::timeAsDouble;
    double landedAt = 0;
    while (!arrived && engine::Time::timeAsDouble - start < 2.0) {
        Frame();
        const engine::Vec3 p = item->transform()->position();
        if (std::fabs(p.x - 50.f) < 2.1f) heightAtMiddle = p.y - 25.f - (p.x - 50.f) * 0.5f;
        landedAt = engine::Time::timeAsDouble - start;
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(landedAt, 0.5, 0.06) << "100 units at 200 a second";
    EXPECT_NEAR(heightAtMiddle, c.midHeight, 0.2f);
    EXPECT_FALSE(item->activeSelf()) << "asked to hide on arrival";
    RunFor(0.5);
    EXPECT_EQ(arrived, 1);
}

INSTANTIATE_TEST_SUITE_P(Curvatures, ParabolaFlight,
                         ::testing::Values(ParabolaCase{0.f, 0.f}, ParabolaCase{2.f, 2.f}, ParabolaCase{-30.f, -30.f}));

// No horizontal course: a flight to its own start, or straight up, lands once on its end.
TEST_F(EffectFlight, AParabolaWithoutAHorizontalCourseLandsOnceOnItsEnd) {
    engine::GameObject* item = Object("Gift", layer, true);
    int arrived = 0;
    controller->MoveObjectParabolBasic(item, {40, 40}, {40, 40}, 100.f, 1.f, [&] { ++arrived; }, false);
    EXPECT_EQ(arrived, 1) << "at once";
    controller->MoveObjectParabolBasic(item, {40, 40}, {40, 300}, 100.f, 1.f, [&] { ++arrived; }, false);
    RunFor(0.2);
    EXPECT_EQ(arrived, 2);
    EXPECT_FLOAT_EQ(item->transform()->position().y, 300.f);
}

TEST_F(EffectFlight, AnObjectDestroyedMidFlightNeverCallsBack) {
    engine::GameObject* parabola = Object("Gift", layer, true);
    engine::GameObject* arc = Object("Food", layer, true);
    int arrived = 0;
    controller->MoveObjectParabolBasic(parabola, {0, 0}, {500, 0}, 100.f, 0.f, [&] { ++arrived; }, false);
    controller->MoveReward(arc, {0, 0}, {500, 0}, 0.f, 1.f, [&] { ++arrived; }, true, 1.f);
    RunFor(0.2);
    engine::Destroy(parabola);
    engine::Destroy(arc);
    RunFor(6.0);
    EXPECT_EQ(arrived, 0);
}

// Callers pass five copies and no hiding; three fly 0.1 s apart, fading by turn, and land hidden.
TEST_F(EffectFlight, TrailFliesThreeFadingCopiesWhateverItIsAsked) {
    int arrived = 0;
    controller->MoveObjectTrail(EffectName::GemFly, {0, 0}, {300, 300}, 600.f, 0.f, [&] { ++arrived; }, false, 5);
    Frame();
    EXPECT_EQ(Named("GemFly(Clone)(Clone)").size(), 1u);
    RunFor(0.25);
    const auto copies = Named("GemFly(Clone)(Clone)");
    ASSERT_EQ(copies.size(), 3u);
    std::vector<float> alphas;
    for (auto* copy : copies) {
        auto* group = copy->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        alphas.push_back(group->alpha());
    }
    EXPECT_EQ(alphas, (std::vector<float>{1.f, 0.75f, 0.5f}));
    RunFor(1.0);
    EXPECT_EQ(arrived, 3);
    for (auto* copy : Named("GemFly(Clone)(Clone)")) EXPECT_FALSE(copy->activeSelf());
}

// A tinted copy shrinks along the arc; its callback runs once and the copy goes.
TEST_F(EffectFlight, DurationFlightCallsBackOnceAndRemovesItsCopy) {
    int arrived = 0;
    controller->MoveEffectDuration(EffectName::GemFly, {0, 0}, {400, 0}, 0.f, 0.3f, [&] { ++arrived; }, false, true);
    ASSERT_EQ(Named("GemFly(Clone)(Clone)").size(), 1u);
    RunFor(0.2);
    EXPECT_LT(Named("GemFly(Clone)(Clone)")[0]->transform()->localScale().x, 1.f);
    RunFor(0.3);
    EXPECT_EQ(arrived, 1);
    RunFor(1.2);  // fly copies leave a second for their trail
    EXPECT_TRUE(Named("GemFly(Clone)(Clone)").empty());
    EXPECT_EQ(arrived, 1);
}

// A looping copy waits at the start, then moves straight and is removed half a second after it lands.
TEST_F(EffectFlight, DotweenShowsThenMovesThenRemovesTheCopy) {
    int arrived = 0;
    controller->MoveEffectDotween(EffectName::EffectPointV3, {0, 0}, {200, 100}, 0.3f, 0.2f, [&] { ++arrived; });
    Frame();
    auto copies = Named("EffectPointV3(Clone)(Clone)");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->GetComponent<engine::ParticleSystem>()->loop);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(copies[0]->transform()->position().x, 0.f) << "still waiting to be shown";
    RunFor(0.4);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(copies[0]->transform()->position().x, 200.f);
    RunFor(1.6);  // this effect's trail takes a second more
    EXPECT_TRUE(Named("EffectPointV3(Clone)(Clone)").empty());
}

TEST_F(EffectFlight, AnUnknownNameFliesNothingAndNeverCallsBack) {
    int arrived = 0;
    controller->MoveEffectParabol("EffectPoint", {0, 0}, {100, 0}, 100.f, 0.f, 0.f, [&] { ++arrived; });
    controller->MoveObjectTrail("CoinFly", {0, 0}, {100, 0}, 100.f, 0.f, [&] { ++arrived; });
    controller->MoveEffectDuration("GemFly", {0, 0}, {100, 0}, 0.f, 0.2f, [&] { ++arrived; });
    RunFor(3.0);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(layer->transform()->childCount(), 3) << "only the pool";
}

// Five coins burst out and fly to the small top bar; the caller hears once, after the fifth.
TEST_F(EffectFlight, CoinBurstCallsBackOnceAfterTheFifthCoinLands) {
    int done = 0;
    controller->IncreaseCoin({500, 300, 0}, 120, [&] { ++done; });
    RunFor(0.3);
    int props = 0;
    for (const auto& child : layer->children())
        if (!child->IsDestroyed() && child->name() == "CoinProp") ++props;
    EXPECT_EQ(props, 5);
    RunFor(0.9);
    EXPECT_EQ(done, 0) << "still in the air";
    RunFor(1.5);
    EXPECT_EQ(done, 1);
    for (const auto& child : layer->children()) EXPECT_NE(child->name(), "CoinProp") << "each coin goes as it lands";
}

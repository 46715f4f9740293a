#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "effects/FishTank.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EffectCanvasTest.h"

namespace {

class FishTank : public testsupport::EffectCanvasTest {
protected:
    template <class Tank> Tank* MakeTank() {
        engine::GameObject* root = Object("Tank", canvas, true);
        root->SetActive(false);
        auto* tank = root->AddComponent<Tank>();
        engine::Handle<engine::Image>* fish[] = {&tank->imgFish1, &tank->imgFish2, &tank->imgFish3, &tank->imgFish4,
                                                 &tank->imgFish5};
        engine::Handle<engine::Image>* bubbles[] = {&tank->imgbb1, &tank->imgbb2, &tank->imgbb3, &tank->imgbb4,
                                                    &tank->imgbb5};
        for (int i = 0; i < FishTankControl::Count; ++i) {
            fishObjects[i] = Object("Fish" + std::to_string(i + 1), root, true);
            *fish[i] = engine::Handle<engine::Image>(fishObjects[i]->AddComponent<engine::Image>());
            bubbleObjects[i] = Object("Bubble" + std::to_string(i + 1), root, true);
            *bubbles[i] = engine::Handle<engine::Image>(bubbleObjects[i]->AddComponent<engine::Image>());
            if (i < 4) bubbleObjects[i]->AddComponent<engine::CanvasGroup>();  // the last one gets its own
        }
        root->SetActive(true);
        return tank;
    }
    engine::Vec3 FishAt(int i) const { return fishObjects[i]->transform()->localPosition(); }
    float FishFacing(int i) const { return fishObjects[i]->transform()->localScale().x; }
    float BubbleAlpha(int i) const { return bubbleObjects[i]->GetComponent<engine::CanvasGroup>()->alpha(); }

    engine::GameObject* fishObjects[FishTankControl::Count] = {};
    engine::GameObject* bubbleObjects[FishTankControl::Count] = {};
};

void ExpectAt(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct FishStart {
    int fish;  // 0-based
    engine::Vec3 start;
    float delay;
};
class FishDelays : public FishTank, public ::testing::WithParamInterface<FishStart> {};

}  // namespace

// Each fish holds still at its forward start for its delay, then swims.
TEST_P(FishDelays, HoldsAtItsStartForItsDelay) {
    const FishStart& c = GetParam();
    MakeTank<FishTankControl>();
    if (c.delay > 0) RunFor(c.delay - 1.5 / 60);
    ExpectAt(FishAt(c.fish), c.start);
    EXPECT_FLOAT_EQ(FishFacing(c.fish), 1.f);
    RunFor(0.3);
    EXPECT_GT(engine::Vec3::Distance(FishAt(c.fish), c.start), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Fish, FishDelays,
                         ::testing::Values(FishStart{0, {-341.3f, 36, 0}, 0}, FishStart{1, {-320, -84, 0}, 0},
                                           FishStart{2, {-330, -18, 0}, 1}, FishStart{3, {-330, -18, 0}, 2},
                                           FishStart{4, {-330, -18, 0}, 2}));

// Fish 5 needs 2 s of delay and 10 s forward, then turns about for 12 s back, and starts over.
TEST_F(FishTank, TheSlowestFishTakesTwentyFourSecondsARound) {
    MakeTank<FishTankControl>();
    RunFor(11.9);
    EXPECT_FLOAT_EQ(FishFacing(4), 1.f);
    ExpectAt(FishAt(4), {320, -50, 0}, 10.f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(FishFacing(4), -1.f);
    RunFor(11.8);
    EXPECT_FLOAT_EQ(FishFacing(4), -1.f);
    ExpectAt(FishAt(4), {-322, 10, 0}, 10.f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(FishFacing(4), 1.f);
    ExpectAt(FishAt(4), {-330, -18, 0});
}

// A bubble starts each 7-second cycle invisible at its first point and is fully shown at 6 s.
TEST_F(FishTank, BubblesFadeInWhileTheyRiseAndStartOverInvisible) {
    FishTankControl* tank = MakeTank<FishTankControl>();
    RunFor(0.5 / 60);
    EXPECT_LT(BubbleAlpha(0), 0.01f);
    ExpectAt(bubbleObjects[0]->transform()->localPosition(), tank->patchbb1.front());
    RunFor(3);
    EXPECT_NEAR(BubbleAlpha(0), 0.5f, 0.02f);
    RunFor(3);
    EXPECT_NEAR(BubbleAlpha(0), 1.f, 0.01f);
    ExpectAt(bubbleObjects[0]->transform()->localPosition(), tank->patchbb1.back(), 40.f);
    RunFor(1.05);
    EXPECT_LT(BubbleAlpha(0), 0.02f);
    ExpectAt(bubbleObjects[0]->transform()->localPosition(), tank->patchbb1.front(), 1.f);
}

// Showing and hiding the tank over and over leaves one motion per fish and two per bubble stream,
// and a shown tank starts its fish from their forward starts again.
TEST_F(FishTank, ReshowingStartsAfreshWithOneMotionEach) {
    FishTankControl* tank = MakeTank<FishTankControl>();
    RunFor(4);
    for (int i = 0; i < 3; ++i) {
        tank->gameObject()->SetActive(false);
        const engine::Vec3 stopped = FishAt(0);
        RunFor(1);
        ExpectAt(FishAt(0), stopped);
        EXPECT_EQ(tank->RunningMotions(), 0);
        tank->gameObject()->SetActive(true);
        RunFor(0.5);
    }
    EXPECT_EQ(tank->RunningMotions(), 3 * FishTankControl::Count);
    tank->gameObject()->SetActive(false);
    tank->gameObject()->SetActive(true);
    ExpectAt(FishAt(3), {-330, -18, 0});
}

// The older tank swims its first three fish only, on its own paths; the rest stands still.
TEST_F(FishTank, TheOlderTankSwimsThreeFishAndNoBubbles) {
    MakeTank<FishControler>();
    const engine::Vec3 fourth = FishAt(3), bubble = bubbleObjects[0]->transform()->localPosition();
    RunFor(7.05);
    EXPECT_FLOAT_EQ(FishFacing(2), -1.f);
    ExpectAt(FishAt(2), {320, 0, 0}, 40.f);  // its return swim begins at (320, 0)
    RunFor(5.9);
    ExpectAt(FishAt(2), {-932, 210, 0}, 20.f);
    ExpectAt(FishAt(3), fourth);
    ExpectAt(bubbleObjects[0]->transform()->localPosition(), bubble);
}

// A template names the pictures and may replace a path; a malformed path fails the template.
TEST_F(FishTank, TemplatesNameThePicturesAndMayReplaceAPath) {
    std::string error;
    auto tank = engine::ComponentRegistry::Create(
        "FishTankControl", nlohmann::json::parse(R"({"imgFish1": "Fish1", "patchFish1": [[0, 0], [10, 5, 0]]})"), error);
    ASSERT_TRUE(tank) << error;
    auto* control = dynamic_cast<FishTankControl*>(tank.get());
    ASSERT_EQ(control->patchFish1.size(), 2u);
    EXPECT_FLOAT_EQ(control->patchFish1[1].y, 5.f);
    EXPECT_EQ(control->patchFish2.size(), 3u);
    EXPECT_FALSE(engine::ComponentRegistry::Create(
        "FishTankControl", nlohmann::json::parse(R"({"patchbb2": [[0, "up"]]})"), error));
    EXPECT_NE(error.find("patchbb2"), std::string::npos);
}

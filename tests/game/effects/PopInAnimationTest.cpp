/*
 * Runs several small entrance and pulse animations and samples scale, position, rotation or alpha
 * at chosen moments. Where the starting state matters, the object is created inactive, given its
 * values and component, and then activated, so the animation begins from known numbers. Timed
 * animations are checked at fixed points, while pulses with a varying wait are watched frame by
 * frame.
 */
#include <gtest/gtest.h>

#include "effects/AnimFoodBarWait1.h"
#include "effects/AnimShowPopup.h"
#include "effects/AnimationDailyBonus.h"
#include "effects/AnimationTutEvent.h"
#include "effects/DiskFoodAnim.h"
#include "effects/StatePopupAnimation.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

class PopIn : public testsupport::EngineTest {
protected:
    // Scale samples over a dish's life: any pulse shows as a scale other than its rest scale.
    bool PulsesWithin(engine::GameObject* dish, double seconds) {
        bool pulsed = false;
        // Counts 1/60 s for each frame, so 3.2 s is about 192 samples. The loop goes on after a
        // pulse is found, so the whole period passes and the caller can check that the scale came
        // back to rest. The comparison is exact and needs a dish whose rest scale is 1.
        for (double at = 0; at < seconds; at += 1.0 / 60) {
            if (dish->transform()->localScale().x != 1.f) pulsed = true;
            Frame();
        }
        return pulsed;
    }
};

}  // namespace

TEST_F(PopIn, APopupPanelPopsToTheScaleOfTheComponentsOwnObjectWhileItsBackgroundDims) {
    engine::GameObject* root = Object("Popup", nullptr, true);
    root->SetActive(false);
    // A scale other than 1 on the component's object shows where the target comes from: the panel
    // has to end at 2.
    root->transform()->SetLocalScale({2, 2, 1});
    engine::GameObject* panel = Object("Panel", root, true);
    engine::GameObject* black = Object("Black", root, true);
    auto* image = black->AddComponent<engine::Image>();
    auto* anim = root->AddComponent<AnimShowPopup>();
    anim->obj = engine::Handle<engine::GameObject>(panel);
    anim->imgBlack = engine::Handle<engine::Image>(image);
    // Activated after `obj` and `imgBlack` are set, so the component finds them when it is
    // enabled. The two checks below run before any frame, so the start values must be set during
    // activation.
    root->SetActive(true);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.85f);
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    RunFor(0.15);
    // The pop runs past its target before settling, and at 0.15 s it is near that peak.
    EXPECT_NEAR(panel->transform()->localScale().x, 2.02f, 0.02f);
    RunFor(0.5);
    EXPECT_NEAR(panel->transform()->localScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(root->transform()->localScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.87f, 1e-3f);
}

TEST_F(PopIn, APopupWithoutABackgroundPopsItself) {
    engine::GameObject* root = Object("Popup", nullptr, true);
    root->SetActive(false);
    // Neither field is set, so the component falls back to its own object and has no background to
    // dim.
    root->AddComponent<AnimShowPopup>();
    root->SetActive(true);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 0.85f);
    RunFor(0.5);
    EXPECT_NEAR(root->transform()->localScale().x, 1.f, 1e-4f);  // the scale it had before the pop
}

TEST_F(PopIn, ABubbleGrowsFromNothingTheFirstTimeAndWobblesAfterwards) {
    engine::GameObject* bubble = Object("Bubble", nullptr, true);
    bubble->AddComponent<StatePopupAnimation>();
    Frame();
    EXPECT_LT(bubble->transform()->localScale().x, 1.3f);
    RunFor(0.25);
    EXPECT_NEAR(bubble->transform()->localScale().x, 1.3f, 1e-3f);
    // Keeps the highest value over 30 frames, because the peak need not fall on a known frame. The
    // expected top is 1.3 * 1.08 = 1.404, and by the end of the loop the scale is back at 1.3.
    const float wobbleTop = [&] {
        float top = 0;
        for (int i = 0; i < 30; ++i) {
            Frame();
            top = std::max(top, bubble->transform()->localScale().y);
        }
        return top;
    }();
    EXPECT_NEAR(wobbleTop, 1.3f * 1.08f, 0.02f);
    EXPECT_NEAR(bubble->transform()->localScale().y, 1.3f, 1e-3f);
    // A later show starts from the scale it has, not from nothing.
    bubble->SetActive(false);
    // Set to 1 while hidden: growth from nothing would show a value below 1 on the next frame.
    bubble->transform()->SetLocalScale({1, 1, 1});
    bubble->SetActive(true);
    Frame();
    EXPECT_GE(bubble->transform()->localScale().x, 1.f);
}

TEST_F(PopIn, ATutorialSignTurnsUprightAndSettles) {
    engine::GameObject* sign = Object("Sign", nullptr, true);
    sign->SetActive(false);
    sign->transform()->SetLocalEulerAngles({0, 0, 40});
    sign->transform()->SetLocalScale({0.3f, 0.3f, 1});
    sign->AddComponent<AnimationTutEvent>();
    sign->SetActive(true);
    RunFor(0.2);
    // Halfway from 40 degrees to 0 after 0.2 s, so the turn takes 0.4 s, or 100 degrees per
    // second. The tolerance of 2 covers one frame of 1/60 s, which is about 1.7 degrees.
    EXPECT_NEAR(sign->transform()->localEulerAngles().z, 20.f, 2.f);  // linear turn
    RunFor(0.4);
    EXPECT_NEAR(sign->transform()->localEulerAngles().z, 0.f, 1e-3f);
    EXPECT_NEAR(sign->transform()->localScale().x, 1.f, 1e-4f);
}

TEST_F(PopIn, AFoodBarMarkerPopsOnceAndVanishes) {
    engine::GameObject* marker = Object("Marker", nullptr, true);
    marker->AddComponent<AnimFoodBarWait1>();
    RunFor(0.1);
    EXPECT_NEAR(marker->transform()->localScale().x, 0.6f, 0.03f);
    RunFor(0.35);
    // The marker ends at scale zero and is not destroyed, so it can still be read here.
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.f);
}

TEST_F(PopIn, TheDailyBonusBubbleCyclesInHoldOutAndAway) {
    engine::GameObject* bubble = Object("Bubble", nullptr, true);
    // The starting x = 100 is the place the bubble slides in from and returns to. The checks below
    // fall at 0.35, 1.45, 1.85, 4.55 and 5.15 s.
    bubble->transform()->SetLocalPosition({100, 0, 0});
    bubble->AddComponent<AnimationDailyBonus>();
    RunFor(0.35);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 0.f, 1e-3f);
    RunFor(1.1);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 0.f, 1e-3f);  // held until 1.5 s
    RunFor(0.4);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 100.f, 1e-3f);
    RunFor(2.7);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 100.f, 1e-3f);  // away for 3 s
    RunFor(0.6);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 0.f, 1e-3f);  // the next cycle
    // Hidden, it parks to the right and comes back with the next show.
    bubble->SetActive(false);
    // Longer than a whole cycle, so being in place 0.35 s after the next show means that the cycle
    // restarted and did not carry on where it stopped.
    RunFor(6);
    bubble->SetActive(true);
    RunFor(0.35);
    EXPECT_NEAR(bubble->transform()->localPosition().x, 0.f, 1e-3f);
}

// Children a dish holds, and whether it pulses within 3.2 s (longer than the longest wait).
struct DishCase {
    int children;
    bool pulses;
};
// Extends PopIn to reuse its frame-by-frame pulse check.
class DishPulse : public PopIn, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishPulse, PulsesOnlyWithItsThreeParts) {
    // A fixed seed makes the random waits the same on each run.
    engine::Random::Seed(7);
    engine::GameObject* dish = Object("Dish");
    for (int i = 0; i < GetParam().children; ++i) Object("Part" + std::to_string(i), dish);
    dish->AddComponent<DiskFoodAnim>();
    EXPECT_EQ(PulsesWithin(dish, 3.2), GetParam().pulses);
    EXPECT_NEAR(dish->transform()->localScale().x, 1.f, 1e-4f);
}

// Exactly three children are needed: two are too few, and a fourth stops the pulse as well.
INSTANTIATE_TEST_SUITE_P(Children, DishPulse,
                         ::testing::Values(DishCase{3, true}, DishCase{2, false}, DishCase{4, false}, DishCase{0, false}));

TEST_F(PopIn, ADishThatLosesAPartDuringItsWaitStopsPulsing) {
    engine::GameObject* dish = Object("Dish");
    engine::GameObject* last = nullptr;
    for (int i = 0; i < 3; ++i) last = Object("Part" + std::to_string(i), dish);
    dish->AddComponent<DiskFoodAnim>();
    // Lets the component start its wait with all three parts present, so the loss happens in the
    // middle of it.
    Frame();
    engine::DestroyImmediate(last);
    // Six seconds exceeds the longest wait, so a pulse already scheduled would be seen. The child
    // count therefore has to be checked again after the wait.
    EXPECT_FALSE(PulsesWithin(dish, 6));
}

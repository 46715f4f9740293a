#include <gtest/gtest.h>

#include "effects/LightUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ShineEffect.h"
#include "support/EffectCanvasTest.h"

namespace {

using namespace Grillmoor::Base::Animation;

struct Shine {
    engine::ShineEffect* effect;
    LightUI* light;
};

class AnimationComponents : public testsupport::EffectCanvasTest {
protected:
    Shine MakeShine(TypeUI type) {
        engine::GameObject* image = Object("Shiny", canvas, true);
        image->AddComponent<engine::Image>();
        auto* effect = image->AddComponent<engine::ShineEffect>();
        auto* light = image->AddComponent<LightUI>();
        light->type = type;
        light->anim = TypeAnim::Move;
        return {effect, light};
    }
};

}  // namespace

// A top-bar icon sweeps at once and then every 4.75 s, brightening in the middle of each sweep.
TEST_F(AnimationComponents, ATopBarIconSweepsOnItsFixedBeat) {
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(0.1);
    EXPECT_TRUE(s.light->isActive);
    EXPECT_FLOAT_EQ(s.effect->width, 0.8f);
    EXPECT_FLOAT_EQ(s.effect->rotation, 100);
    EXPECT_FLOAT_EQ(s.effect->brightness, 0.5f);
    RunFor(0.5);  // 0.6 s: the brightness has reached its end (0.3 s to 0.53 s of the cycle)
    EXPECT_FLOAT_EQ(s.effect->brightness, 0.6f);
    EXPECT_FLOAT_EQ(s.effect->location, 0);
    RunFor(3.8);  // 4.4 s: half way through the sweep
    EXPECT_GT(s.effect->location, 0.2f);
    EXPECT_LT(s.effect->location, 0.8f);
    RunFor(0.45);  // 4.85 s: the next cycle has begun and waits with the band at its start
    EXPECT_FLOAT_EQ(s.effect->location, 0);
    EXPECT_FLOAT_EQ(s.effect->brightness, 0.5f);
    RunFor(4.2);  // 9.05 s: sweeping again
    EXPECT_GT(s.effect->location, 0);
}

// Switching the sweep off lets the running cycle end and starts no other; switching it on again
// restarts the cycles.
TEST_F(AnimationComponents, ASweepSwitchedOffStopsAfterItsCycleAndRestartsWhenSwitchedOn) {
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(4.4);
    s.light->Set_TypeAnim(TypeAnim::None);
    EXPECT_TRUE(s.light->isActive);
    RunFor(0.5);
    EXPECT_FALSE(s.light->isActive);
    EXPECT_FLOAT_EQ(s.effect->location, 1);
    RunFor(10);  // a new cycle would have put the band back to its start
    EXPECT_FLOAT_EQ(s.effect->location, 1);
    s.light->Set_TypeAnim(TypeAnim::Move);
    EXPECT_TRUE(s.light->isActive);
    RunFor(4.4);
    EXPECT_GT(s.effect->location, 0);
}

// Switching on a sweep that runs, directly or after a switch-off, starts no second cycle: the
// band goes on from where it is instead of jumping back to its start.
TEST_F(AnimationComponents, SwitchingOnARunningSweepStartsNoSecondCycle) {
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(4.4);
    float before = s.effect->location;
    s.light->Set_TypeAnim(TypeAnim::Move);
    s.light->Set_TypeAnim(TypeAnim::None);
    s.light->Set_TypeAnim(TypeAnim::Move);
    Frame();
    EXPECT_GT(s.effect->location, before);
    RunFor(0.45);
    EXPECT_TRUE(s.light->isActive);
    EXPECT_FLOAT_EQ(s.effect->location, 0);
    RunFor(4.2);
    EXPECT_GT(s.effect->location, 0);
}

// Values out of range are written clamped; a parameter with equal ends or no share of the cycle
// keeps its start value through every cycle.
TEST_F(AnimationComponents, ACustomSweepClampsItsValuesAndLeavesFixedOnesAlone) {
    Shine s = MakeShine(TypeUI::Custom);
    LightUI& l = *s.light;
    l.duration = 1;
    l.delay = 0;
    l.softness_start = 0.001f, l.softness_end = 0.5f, l.softness_duration = {0, 0};
    l.width_start = 1.5f, l.width_end = 1.5f, l.width_duration = {0, 1};
    l.rotation_start = 30, l.rotation_end = 400, l.rotation_duration = {0, 1};
    RunFor(0.05);
    EXPECT_FLOAT_EQ(s.effect->softness, 0.01f);
    EXPECT_FLOAT_EQ(s.effect->width, 1);
    RunFor(0.85);  // the rotation is not clamped
    EXPECT_GT(s.effect->rotation, 360);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(s.effect->softness, 0.01f);
    EXPECT_FLOAT_EQ(s.effect->width, 1);
}

// Destroying the image stops the sweep: no tween keeps writing to a component that is gone.
TEST_F(AnimationComponents, ADestroyedShineLeavesNoTweenRunning) {
    int before = engine::Tweens::ActiveCount();
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(4.4);
    EXPECT_GT(engine::Tweens::ActiveCount(), before);
    engine::DestroyImmediate(s.light->gameObject());
    RunFor(0.1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before);
}

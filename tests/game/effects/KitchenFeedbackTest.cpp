/*
 * Small kitchen animations are played on bare objects and checked by sampling their transforms as
 * frames pass. The slot bounces, clock pulses and dish squash are compared with a resting scale,
 * while the food icon is followed along its path until it is destroyed. Several tests interrupt a
 * motion by tapping again, stopping it or switching its object off, because a leftover motion or a
 * wrongly remembered scale would show only then.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "effects/ClockEffect.h"
#include "effects/KitchenFoodEffects.h"
#include "effects/HandEffect.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

class KitchenFeedback : public testsupport::EngineTest {
protected:
    // The scale is set before the component is added, and a frame runs after it, so the effect can
    // take this scale as its rest.
    ItemClickEffect* Slot(engine::Vec3 rest) {
        engine::GameObject* slot = Object("Slot");
        slot->transform()->SetLocalScale(rest);
        auto* effect = slot->AddComponent<ItemClickEffect>();
        Frame();
        return effect;
    }
    // Steps frame by frame at 60 frames a second and keeps the greatest x scale seen. The peak may
    // fall between two frames, so the result can be slightly below the true one.
    static float Largest(engine::Transform* t, float seconds, KitchenFeedback& test) {
        float most = 0.f;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            test.Frame();
            most = std::max(most, t->localScale().x);
        }
        return most;
    }
};

// One kind of bounce: how to start it, how long it lasts, its greatest swing in tenths of the
// resting x scale, and how many callbacks it owes.
struct BounceCase {
    const char* what;
    void (*press)(ItemClickEffect&, int&);
    float seconds;
    float tenths;
    int callbacks;
};
class Bounces : public KitchenFeedback, public ::testing::WithParamInterface<BounceCase> {};

struct SquashCase {
    int restaurant;
    bool squashes;
};
class DishSquash : public KitchenFeedback, public ::testing::WithParamInterface<SquashCase> {};

}  // namespace

// Each bounce springs out by its share of the resting x scale and settles back exactly on rest.
TEST_P(Bounces, SpringOutAndSettleOnTheRestingScale) {
    const BounceCase& c = GetParam();
    ItemClickEffect* slot = Slot({2.f, 1.5f, 1.f});
    int calls = 0;
    c.press(*slot, calls);
    const float most = Largest(slot->transform(), c.seconds + 0.05f, *this);
    // With a resting x of 2, one tenth allows a peak of up to 2.2 and must exceed 2.1; two tenths
    // give 2.4 and 2.2. The lower bound is half the swing, which leaves room for a peak missed
    // between frames.
    EXPECT_GT(most, 2.f + 0.2f * c.tenths * 0.5f) << c.what;
    EXPECT_LE(most, 2.f + 0.2f * c.tenths + 1e-3f) << c.what;
    const engine::Vec3 end = slot->transform()->localScale();
    EXPECT_FLOAT_EQ(end.x, 2.f) << c.what;
    // The y scale differs from x, so a bounce that settled both axes on the x value would fail
    // here.
    EXPECT_FLOAT_EQ(end.y, 1.5f) << c.what;
    EXPECT_EQ(calls, c.callbacks) << c.what;
}

// The lambdas capture nothing, so they convert to the plain function pointer in BounceCase; the
// counter comes in as an argument instead. A tap takes no callback and so expects none.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Bounces,
    ::testing::Values(BounceCase{"tap", [](ItemClickEffect& e, int&) { e.OnClick(); }, 0.6f, 1.f, 0},
                      BounceCase{"large", [](ItemClickEffect& e, int& n) { e.OnClickScale([&n] { ++n; }); }, 0.6f, 2.f, 1},
                      BounceCase{"storage", [](ItemClickEffect& e, int& n) { e.OnClickScaleStorage([&n] { ++n; }); },
                                 0.5f, 2.f, 1}));

TEST_F(KitchenFeedback, ATapDuringABounceRestartsFromRestAndNeverDrifts) {
    ItemClickEffect* slot = Slot({1.f, 1.f, 1.f});
    for (int i = 0; i < 5; ++i) {
        slot->OnClick();
        // At 0.13 s each tap lands inside the previous 0.6 s bounce. If a restart took the
        // current, enlarged scale as its rest, five taps would add up and the final scale would
        // miss 1.
        RunFor(0.13);
    }
    RunFor(0.7);
    EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1.f);
    EXPECT_EQ(slot->presses(), 5);
}

TEST_F(KitchenFeedback, AnInactiveSlotNeitherBouncesNorCallsBack) {
    ItemClickEffect* slot = Slot({1.f, 1.f, 1.f});
    slot->gameObject()->SetActive(false);
    int calls = 0;
    slot->OnClickScaleStorage([&] { ++calls; });
    // The slot is shown again and given time, to prove that the press was dropped and not put off
    // until activation.
    slot->gameObject()->SetActive(true);
    RunFor(0.8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(slot->presses(), 0);
}

TEST_F(KitchenFeedback, DisablingMidBounceLeavesTheRestingScale) {
    ItemClickEffect* slot = Slot({1.5f, 1.5f, 1.f});
    int calls = 0;
    slot->OnClickScale([&] { ++calls; });
    RunFor(0.1);
    slot->gameObject()->SetActive(false);
    // Checked before the slot is shown again, so the resting scale must be restored by the
    // disabling itself.
    EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1.5f);
    slot->gameObject()->SetActive(true);
    RunFor(0.8);
    EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1.5f);
    EXPECT_EQ(calls, 0) << "a cancelled bounce never completes";
}

// The burn warning pulses between 0.85 and 0.75 every 0.2 s for as long as nobody stops it.
TEST_F(KitchenFeedback, BurnWarningPulsesUntilStopped) {
    auto* clock = Make<ClockEffect>("Clock");
    clock->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    clock->OnPlayEffect3();
    RunFor(3.0);
    // The starting values lie outside the pulse range, so the first sample replaces both. The 24
    // frames cover 0.4 s, two of the 0.2 s steps, and so reach both ends.
    float low = 10.f, high = 0.f;
    for (int i = 0; i < 24; ++i) {
        Frame();
        low = std::min(low, clock->transform()->localScale().x);
        high = std::max(high, clock->transform()->localScale().x);
    }
    EXPECT_NEAR(high, 0.85f, 0.01f);
    EXPECT_NEAR(low, 0.75f, 0.01f);
    EXPECT_TRUE(clock->isWarning());
    clock->StopEffect();
    // Stopping freezes the clock at whatever scale it has then, so the test compares with that
    // value and not with a fixed rest.
    const float held = clock->transform()->localScale().x;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(clock->transform()->localScale().x, held);
    EXPECT_FALSE(clock->isWarning());
}

TEST_F(KitchenFeedback, AClockSwitchedOffDuringItsWarningDoesNotPulseAgainWhenShown) {
    auto* clock = Make<ClockEffect>("Clock");
    clock->OnPlayEffect3();
    RunFor(0.15);
    clock->gameObject()->SetActive(false);
    clock->gameObject()->SetActive(true);
    // Read after the clock is shown again, so a pulse that resumed on activation would move the
    // scale away from it.
    const float held = clock->transform()->localScale().x;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(clock->transform()->localScale().x, held);
}

// The start pop grows from nothing, and the done pop dips before it settles; neither cancels the other.
TEST_F(KitchenFeedback, StartAndDonePopsSettleAtFourFifths) {
    auto* clock = Make<ClockEffect>("Clock");
    clock->OnPlayEffect1();
    EXPECT_FLOAT_EQ(clock->transform()->localScale().x, 0.f);
    RunFor(0.3);
    EXPECT_NEAR(clock->transform()->localScale().x, 0.8f, 1e-3f);
    clock->OnPlayEffect2();
    // The done pop starts from 0.8, so a scale under 0.3 after 0.08 s proves the dip; 0.48 s after
    // its start it is back at 0.8.
    RunFor(0.08);
    EXPECT_LT(clock->transform()->localScale().x, 0.3f);
    RunFor(0.4);
    EXPECT_NEAR(clock->transform()->localScale().x, 0.8f, 1e-3f);
}

TEST_P(DishSquash, OnlyTheFirstNineRestaurantsSquashATappedDish) {
    GameSetting::IDRestaurant = GetParam().restaurant;
    auto* dish = Make<HandEffect>("Dish");
    Frame();
    dish->OnPlayEffect();
    RunFor(0.05);
    const engine::Vec3 mid = dish->transform()->localScale();
    RunFor(0.5);
    if (GetParam().squashes) {
        // At 0.05 s the dish is about 5 % wider and 2.5 % lower than at rest. Half a second later
        // its scale and height must be back, with or without a squash.
        EXPECT_NEAR(mid.x, 1.05f, 0.03f);
        EXPECT_NEAR(mid.y, 0.975f, 0.03f);
    } else {
        EXPECT_FLOAT_EQ(mid.x, 1.f);
        EXPECT_FLOAT_EQ(mid.y, 1.f);
    }
    EXPECT_FLOAT_EQ(dish->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(dish->transform()->localPosition().y, 0.f);
}

// The rows test both ends of the range: 1 and 9 squash, while 0 and 10 leave the dish alone.
INSTANTIATE_TEST_SUITE_P(Restaurants, DishSquash,
                         ::testing::Values(SquashCase{1, true}, SquashCase{9, true}, SquashCase{10, false},
                                           SquashCase{0, false}));

TEST_F(KitchenFeedback, AFoodIconHopsIntoTheBubbleAtHalfSizeAndGoes) {
    engine::GameObject* icon = Object("Donut");
    auto* food = icon->AddComponent<FoodEffectDonut>();
    engine::Handle<engine::GameObject> held(icon);
    food->MoveToBubble({3.f, 2.f, 0.f});
    float lift = 0.f;  // above the straight line from the start to the bubble
    for (int i = 0; i < 15 && held; ++i) {
        Frame();
        // The icon may be destroyed during the frame just run, so the handle is checked again
        // before its transform is read.
        if (!held) break;
        const engine::Vec3 p = icon->transform()->position();
        // The line runs from the origin to (3, 2), so its height at x is two thirds of x. Halfway,
        // at x 1.5, it is 1, and a lift of 0.5 puts the icon at about 1.5.
        lift = std::max(lift, p.y - p.x * 2.f / 3.f);
        if (i == 8) {
            EXPECT_LT(icon->transform()->localScale().x, 0.8f);
        }
    }
    EXPECT_NEAR(lift, 0.5f, 0.06f);
    RunFor(0.2);
    EXPECT_FALSE(held);
}

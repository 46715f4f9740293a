#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "effects/AmbientAnimations.h"
#include "effects/AttentionLoops.h"
#include "effects/GiftBoxBase.h"
#include "effects/LightUI.h"
#include "effects/ScrollAnimController.h"
#include "effects/SelfDestroy.h"
#include "effects/SimpleSpineAnim.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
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

    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = Object(name, parent, true);
        go->rectTransform()->SetSize({200, 100});
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }

    // A box with the reward box's skeleton, a box button over it and a continue button.
    GiftBoxBase* MakeGiftBox() {
        engine::GameObject* root = Object("GiftBox", canvas, true);
        root->rectTransform()->SetSize({600, 600});
        engine::GameObject* skeletonObject = Object("Box", root, true);
        auto* skeleton = skeletonObject->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonData("BoxReward/box");
        skeleton->Initialize(true);
        skeletonObject->SetActive(false);
        engine::Button* boxButton = MakeButton("BtnBox", root);
        engine::Button* continueButton = MakeButton("BtnContinue", root);
        continueButton->gameObject()->rectTransform()->SetLocalPosition({0, -250, 0});
        rewards = Object("Rewards", root, true);
        confetti = Object("Confetti", root, true);
        confetti->SetActive(false);
        auto* box = root->AddComponent<GiftBoxBase>();
        box->btn_Box = engine::Handle<engine::Button>(boxButton);
        box->btn_Countinue = engine::Handle<engine::Button>(continueButton);
        box->Parent = engine::Handle<engine::GameObject>(rewards);
        box->animBoxReward = engine::Handle<engine::SkeletonGraphic>(skeleton);
        box->confetti = engine::Handle<engine::GameObject>(confetti);
        box->spawn = "spawn", box->idle_Close = "idle-close", box->open = "open", box->idle_Open = "idle-open";
        return box;
    }
    engine::GameObject* rewards = nullptr;
    engine::GameObject* confetti = nullptr;

    // A 400-wide visible area centred on 0 with its markers at -markers and +markers, and a content
    // row holding one 100-wide item at each of `xs`.
    std::vector<engine::GameObject*> MakeScrollList(float markers, std::initializer_list<float> xs) {
        engine::GameObject* view = Object("Viewport", canvas, true);
        view->rectTransform()->SetSize({400, 200});
        engine::GameObject* left = Object("MidLeft", view, true);
        left->rectTransform()->SetLocalPosition({-markers, 0, 0});
        engine::GameObject* right = Object("MidRight", view, true);
        right->rectTransform()->SetLocalPosition({markers, 0, 0});
        content = Object("Content", view, true);
        std::vector<engine::GameObject*> items;
        for (float x : xs) {
            engine::GameObject* item = Object("Item", content, true);
            item->rectTransform()->SetSize({100, 100});
            item->rectTransform()->SetLocalPosition({x, 0, 0});
            item->AddComponent<Scroll::ScrollItem>();
            items.push_back(item);
        }
        auto* list = view->AddComponent<Scroll::ScrollAnimController>();
        list->content = engine::Handle<engine::GameObject>(content);
        list->midLeft = engine::Handle<engine::Transform>(left->transform());
        list->midRight = engine::Handle<engine::Transform>(right->transform());
        return items;
    }
    void ScrollTo(float x) {
        content->rectTransform()->SetLocalPosition({x, 0, 0});
        Frame();
        Frame();
    }
    static float Scale(engine::GameObject* item) { return item->transform()->localScale().x; }
    engine::GameObject* content = nullptr;
};

}  // namespace

// A top-bar icon sweeps at once and then every 4.75 s, brightening in the middle of each sweep.
TEST_F(AnimationComponents, ATopBarIconSweepsOnItsFixedBeat) {
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(0.1);
    EXPECT_TRUE(s.light->isActive);
    EXPECT_FLOAT_EQ(s.effect->width(), 0.8f);
    EXPECT_FLOAT_EQ(s.effect->rotation(), 100);
    EXPECT_FLOAT_EQ(s.effect->brightness(), 0.5f);
    RunFor(0.5);  // 0.6 s: the brightness has reached its end (0.3 s to 0.53 s of the cycle)
    EXPECT_FLOAT_EQ(s.effect->brightness(), 0.6f);
    EXPECT_FLOAT_EQ(s.effect->location(), 0);
    RunFor(3.8);  // 4.4 s: half way through the sweep
    EXPECT_GT(s.effect->location(), 0.2f);
    EXPECT_LT(s.effect->location(), 0.8f);
    RunFor(0.45);  // 4.85 s: the next cycle has begun and waits with the band at its start
    EXPECT_FLOAT_EQ(s.effect->location(), 0);
    EXPECT_FLOAT_EQ(s.effect->brightness(), 0.5f);
    RunFor(4.2);  // 9.05 s: sweeping again
    EXPECT_GT(s.effect->location(), 0);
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
    EXPECT_FLOAT_EQ(s.effect->location(), 1);
    RunFor(10);  // a new cycle would have put the band back to its start
    EXPECT_FLOAT_EQ(s.effect->location(), 1);
    s.light->Set_TypeAnim(TypeAnim::Move);
    EXPECT_TRUE(s.light->isActive);
    RunFor(4.4);
    EXPECT_GT(s.effect->location(), 0);
}

// Switching on a sweep that runs, directly or after a switch-off, starts no second cycle: the
// band goes on from where it is instead of jumping back to its start.
TEST_F(AnimationComponents, SwitchingOnARunningSweepStartsNoSecondCycle) {
    Shine s = MakeShine(TypeUI::IconTopbar);
    RunFor(4.4);
    float before = s.effect->location();
    s.light->Set_TypeAnim(TypeAnim::Move);
    s.light->Set_TypeAnim(TypeAnim::None);
    s.light->Set_TypeAnim(TypeAnim::Move);
    Frame();
    EXPECT_GT(s.effect->location(), before);
    RunFor(0.45);
    EXPECT_TRUE(s.light->isActive);
    EXPECT_FLOAT_EQ(s.effect->location(), 0);
    RunFor(4.2);
    EXPECT_GT(s.effect->location(), 0);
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
    EXPECT_FLOAT_EQ(s.effect->softness(), 0.01f);
    EXPECT_FLOAT_EQ(s.effect->width(), 1);
    RunFor(0.85);  // the rotation is not clamped
    EXPECT_GT(s.effect->rotation(), 360);
    RunFor(2.5);
    EXPECT_FLOAT_EQ(s.effect->softness(), 0.01f);
    EXPECT_FLOAT_EQ(s.effect->width(), 1);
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

// The box drops in, takes no tap before it has landed, then opens on a tap: confetti and the
// rewards scale in, the box rests open. The continue button never wakes up.
TEST_F(AnimationComponents, AGiftBoxOpensOnlyOnceItHasLanded) {
    GiftBoxBase* box = MakeGiftBox();
    Frame();
    box->Init();
    box->ShowBox();
    engine::SkeletonGraphic* skeleton = box->animBoxReward.get();
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    RunFor(0.3);
    EXPECT_EQ(skeleton->animationName(), "spawn");
    EXPECT_FALSE(box->btn_Box->interactable);
    driver->Tap(box->btn_Box->gameObject());
    RunFor(0.3);
    EXPECT_FALSE(confetti->activeSelf());
    EXPECT_EQ(skeleton->animationName(), "spawn");
    RunFor(0.5);  // the 0.9 s spawn has ended
    EXPECT_EQ(skeleton->animationName(), "idle-close");
    EXPECT_TRUE(box->btn_Box->interactable);
    EXPECT_FALSE(box->btn_Countinue->interactable);
    RunFor(2.5);  // the closed box loops without reopening its button
    EXPECT_EQ(skeleton->animationName(), "idle-close");
    ASSERT_TRUE(driver->Tap(box->btn_Box->gameObject()));
    EXPECT_EQ(skeleton->animationName(), "open");
    RunFor(0.35);
    EXPECT_TRUE(confetti->activeSelf());
    EXPECT_FLOAT_EQ(rewards->transform()->localScale().x, 0);
    RunFor(0.5);  // 0.85 s after the tap: the open animation has ended, the rewards still grow
    EXPECT_EQ(skeleton->animationName(), "idle-open");
    float growing = rewards->transform()->localScale().x;
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, 1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(rewards->transform()->localScale().x, 1);
    RunFor(2);
    EXPECT_EQ(skeleton->animationName(), "idle-open");
    EXPECT_FALSE(box->btn_Countinue->interactable);
}

// Items visible when the list opens stay still; one that scrolls in pops and springs back to its
// size, and pops again each time it comes back after leaving with its centre past the markers.
TEST_F(AnimationComponents, AListItemPopsEachTimeItScrollsBackIntoView) {
    auto items = MakeScrollList(200, {0, 600});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Scale(items[0]), 1);
    ScrollTo(-600);
    EXPECT_LT(Scale(items[1]), 0.7f);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(Scale(items[1]), 1);
    ScrollTo(0);
    EXPECT_LT(Scale(items[0]), 0.7f);
    RunFor(0.55);
    ScrollTo(-600);
    EXPECT_LT(Scale(items[1]), 0.7f);
    RunFor(0.55);
    ScrollTo(-580);  // moving within the area pops nothing
    EXPECT_FLOAT_EQ(Scale(items[1]), 1);
}

// An item that leaves the area while its centre is still between the markers counts as on screen
// and does not pop when it comes back.
TEST_F(AnimationComponents, AListItemThatLeftWithinTheMarkersDoesNotPop) {
    auto items = MakeScrollList(400, {0});
    RunFor(0.2);
    ScrollTo(300);
    ScrollTo(0);
    EXPECT_FLOAT_EQ(Scale(items[0]), 1);
}

// Nothing pops in the list's first 0.1 s, nor an item added to the list after it started.
TEST_F(AnimationComponents, AListPopsNothingBeforeItIsReadyNorItemsAddedLater) {
    auto items = MakeScrollList(200, {600});
    ScrollTo(-600);
    EXPECT_FLOAT_EQ(Scale(items[0]), 1);
    RunFor(0.2);
    engine::GameObject* late = Object("LateItem", content, true);
    late->rectTransform()->SetSize({100, 100});
    late->rectTransform()->SetLocalPosition({1200, 0, 0});
    late->AddComponent<Scroll::ScrollItem>();
    Frame();
    ScrollTo(-1200);
    EXPECT_FLOAT_EQ(Scale(late), 1);
}

namespace {

struct WobbleCase {
    const char* component;
    float firstMove;  // seconds after enabling
    float cycle;      // seconds from one start to the next
    float peak;       // the scale it grows to
};
class AttentionWobble : public AnimationComponents, public ::testing::WithParamInterface<WobbleCase> {};

}  // namespace

// Both wobbles start on time, grow, turn, settle back upright at full size and go round again.
TEST_P(AttentionWobble, GrowsWobblesSettlesAndRepeats) {
    const WobbleCase& c = GetParam();
    engine::GameObject* icon = Object("Icon", canvas, true);
    if (std::string(c.component) == "EffectClock") icon->AddComponent<EffectClock>();
    else icon->AddComponent<EffectGift>();
    engine::Transform* t = icon->transform();
    if (c.firstMove > 0) {
        RunFor(c.firstMove - 0.05f);
        EXPECT_FLOAT_EQ(t->localScale().x, 1);
    }
    RunFor(0.15);
    EXPECT_GT(t->localScale().x, 1);
    float widest = 0, turned = 0;
    for (double run = 0; run < c.cycle - 0.2; run += 1.0 / 60) {
        Frame();
        widest = std::max(widest, t->localScale().x);
        turned = std::max(turned, std::abs(t->localEulerAngles().z));
    }
    EXPECT_NEAR(widest, c.peak, 0.02f);
    EXPECT_NEAR(turned, 10, 0.5f);
    RunFor(0.2);  // 0.1 s into the second cycle's growth
    EXPECT_GT(t->localScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Icons, AttentionWobble,
                         ::testing::Values(WobbleCase{"EffectClock", 0, 1, 1.15f},
                                           WobbleCase{"EffectGift", 0.5f, 1.95f, 1.3f}));

// The clock switched off mid-wobble is upright at full size at once and stays so; switched on it
// starts a clean cycle.
TEST_F(AnimationComponents, AClockSwitchedOffMidWobbleStandsStillUpright) {
    engine::GameObject* icon = Object("Clock", canvas, true);
    icon->AddComponent<EffectClock>();
    RunFor(0.5);
    ASSERT_NE(icon->transform()->localEulerAngles().z, 0);
    icon->SetActive(false);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, 0);
    RunFor(2);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, 0);
    icon->SetActive(true);
    RunFor(0.25);
    EXPECT_GT(icon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, 0);
}

// A booster icon pulses to 1.2 and back each two seconds, flat in depth.
TEST_F(AnimationComponents, ABoosterIconPulsesForever) {
    engine::GameObject* icon = Object("Booster", canvas, true);
    icon->AddComponent<AnimBoostGP>();
    for (int round = 0; round < 3; ++round) {
        RunFor(1);
        EXPECT_NEAR(icon->transform()->localScale().x, 1.2f, 0.02f);
        EXPECT_FLOAT_EQ(icon->transform()->localScale().z, 0);
        RunFor(1);
        EXPECT_NEAR(icon->transform()->localScale().x, 1, 0.02f);
    }
}

// A free bubble first hops five seconds after it shows, through its six points in 0.6 s, and again
// five seconds later; one without its six points stays still.
TEST_F(AnimationComponents, AFreeBubbleHopsEveryFiveSeconds) {
    engine::GameObject* bubble = Object("Bubble", canvas, true);
    auto* hop = bubble->AddComponent<AnimbubbleFree>();
    for (int k = 0; k < 6; ++k) {
        hop->lstPointEffect.push_back({0, 10.f * (k + 1)});
        hop->lstScaleEffect.push_back({1 + 0.1f * k, 1});
    }
    engine::GameObject* still = Object("Still", canvas, true);
    still->AddComponent<AnimbubbleFree>()->lstPointEffect = {{0, 50}};
    engine::Transform* t = bubble->transform();
    RunFor(4.9);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0);
    RunFor(0.35);  // 5.25 s: in the third hop
    EXPECT_GT(t->localPosition().y, 20);
    EXPECT_LT(t->localPosition().y, 40);
    RunFor(0.45);  // 5.7 s: all six done
    EXPECT_FLOAT_EQ(t->localPosition().y, 60);
    EXPECT_NEAR(t->localScale().x, 1.5f, 0.001f);
    RunFor(4.8);  // waiting again at the last point
    EXPECT_FLOAT_EQ(t->localPosition().y, 60);
    RunFor(0.25);  // 10.75 s: back at the first points
    EXPECT_LT(t->localPosition().y, 40);
    EXPECT_FLOAT_EQ(still->transform()->localPosition().y, 0);
}

namespace {

struct CyclerCase {
    int idleCycles, actionCycles;
    std::vector<std::pair<double, const char*>> expected;  // seconds after the start, animation
};
class IdleActionCycler : public AnimationComponents, public ::testing::WithParamInterface<CyclerCase> {};

}  // namespace

// With "idle" 1 s and "action" 0.5 s long, the figure alternates by its loop counts; a count of 0
// hands over on the next frame.
TEST_P(IdleActionCycler, AlternatesByItsLoopCounts) {
    const CyclerCase& c = GetParam();
    engine::GameObject* figure = Object("Figure", canvas, true);
    auto* skeleton = figure->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("UIAnim/figure");
    skeleton->Initialize(true);
    auto* cycler = figure->AddComponent<SimpleSpineAnim>();
    cycler->skeleton = engine::Handle<engine::SkeletonGraphic>(skeleton);
    cycler->idle_cycle = c.idleCycles;
    cycler->action_cycle = c.actionCycles;
    double now = 0;
    for (const auto& [at, name] : c.expected) {
        RunFor(at - now);
        now = at;
        EXPECT_EQ(skeleton->animationName(), name) << "at " << at << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, IdleActionCycler,
    ::testing::Values(CyclerCase{3, 1, {{0.1, "idle"}, {2.9, "idle"}, {3.2, "action"}, {3.6, "idle"}, {6.7, "action"}}},
                      CyclerCase{1, 2, {{0.9, "idle"}, {1.1, "action"}, {1.9, "action"}, {2.1, "idle"}}},
                      CyclerCase{0, 2, {{0.05, "action"}, {0.9, "action"}, {1.1, "action"}}}));

// Changing the animation by hand without a switch of its own keeps the pending switch, which
// fires at its time; a clip animation plays its default clip when its object starts.
TEST_F(AnimationComponents, AHandPlayedAnimationKeepsThePendingSwitch) {
    engine::GameObject* figure = Object("Figure", canvas, true);
    auto* skeleton = figure->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("UIAnim/figure");
    skeleton->Initialize(true);
    auto* cycler = figure->AddComponent<SimpleSpineAnim>();
    cycler->skeleton = engine::Handle<engine::SkeletonGraphic>(skeleton);
    RunFor(1);
    cycler->PlayAction(false);
    EXPECT_EQ(skeleton->animationName(), "action");
    RunFor(2.2);  // 3.2 s: the idle's switch has fired and scheduled its way back
    EXPECT_EQ(skeleton->animationName(), "action");
    RunFor(0.4);
    EXPECT_EQ(skeleton->animationName(), "idle");

    engine::GameObject* coin = Object("Coin", canvas, true);
    auto* clip = coin->AddComponent<engine::Animation>();
    clip->clip = "Effects/coin_intro";
    clip->playAutomatically = false;
    coin->AddComponent<PlayAninmaton>();
    Frame();
    EXPECT_TRUE(clip->IsPlaying("Effects/coin_intro"));
}

namespace {

struct RemovalCase {
    bool hideOnly;      // CheckDestroy
    bool withSkeleton;  // faded out over 0.1 s before it goes
    float time;
};
class TimedRemoval : public AnimationComponents, public ::testing::WithParamInterface<RemovalCase> {};

}  // namespace

// The overlay stays its time, fades its skeleton if it has one, and is then hidden or destroyed;
// a hidden one shown again is opaque again and goes through the whole wait once more.
TEST_P(TimedRemoval, StaysItsTimeThenGoes) {
    const RemovalCase& c = GetParam();
    engine::GameObject* overlay = Object("Overlay", canvas, true);
    overlay->SetActive(false);
    engine::SkeletonGraphic* skeleton = nullptr;
    if (c.withSkeleton) {
        skeleton = Object("Figure", overlay, true)->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetColor({1, 1, 1, 0.3f});
    }
    auto* removal = overlay->AddComponent<SelfDestroy>();
    removal->time = c.time;
    removal->CheckDestroy = c.hideOnly;
    removal->skeleton = engine::Handle<engine::SkeletonGraphic>(skeleton);
    EXPECT_EQ(removal->GetNamePopup(), NamePopups::loadingOut);
    engine::Handle<engine::GameObject> alive(overlay);
    const float fade = c.withSkeleton ? 0.1f : 0;
    for (int round = 0; round < (c.hideOnly ? 2 : 1); ++round) {
        overlay->SetActive(true);
        if (skeleton) {
            EXPECT_FLOAT_EQ(skeleton->color().a, 1);
        }
        if (c.time > 0) {
            RunFor(c.time - 0.05f);
            ASSERT_TRUE(alive);
            EXPECT_TRUE(overlay->activeSelf());
        }
        RunFor((c.time > 0 ? 0.1 : 2.0 / 60) + fade);  // no wait at all ends on the next frame
        ASSERT_EQ(static_cast<bool>(alive), c.hideOnly);
        if (c.hideOnly) {
            EXPECT_FALSE(overlay->activeSelf());
        }
        if (skeleton && alive) {
            EXPECT_FLOAT_EQ(skeleton->color().a, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedRemoval,
                         ::testing::Values(RemovalCase{false, false, 1}, RemovalCase{true, false, 1},
                                           RemovalCase{false, true, 0.5f}, RemovalCase{true, true, 0.5f},
                                           RemovalCase{true, false, 0}, RemovalCase{false, true, 0}));

// A coin label goes 0.45 s after it shows; a bonus label rises by 50 over 1.2 s and then goes.
TEST_F(AnimationComponents, CoinAndBonusLabelsGoOnTheirOwn) {
    engine::GameObject* coins = Object("Coins", canvas, true);
    coins->AddComponent<ShowCoins>();
    engine::GameObject* bonus = Object("Bonus", canvas, true);
    bonus->transform()->SetLocalPosition({0, 20, 0});
    bonus->AddComponent<BonusController>();
    engine::Handle<engine::GameObject> coinsAlive(coins), bonusAlive(bonus);
    RunFor(0.4);
    EXPECT_TRUE(coinsAlive);
    RunFor(0.1);
    EXPECT_FALSE(coinsAlive);
    RunFor(0.5);  // 1 s
    ASSERT_TRUE(bonusAlive);
    EXPECT_GT(bonus->transform()->localPosition().y, 55);
    EXPECT_LT(bonus->transform()->localPosition().y, 70);
    RunFor(0.25);
    EXPECT_FALSE(bonusAlive);
}

namespace {

struct DoorCase {
    int nextpos;
    float leftWidest, rightWidest;  // the furthest angle each leaf reaches
};
class DoorSwing : public AnimationComponents, public ::testing::WithParamInterface<DoorCase> {};

}  // namespace

// Each code opens its own leaf to a half turn and closes it again a second later; any other code
// leaves both still.
TEST_P(DoorSwing, OpensOnlyTheLeafItsCodeNames) {
    const DoorCase& c = GetParam();
    engine::GameObject* doors = Object("Doors", canvas, true);
    engine::GameObject* left = Object("Left", doors, true);
    engine::GameObject* right = Object("Right", doors, true);
    auto* door = doors->AddComponent<DoorEffect>();
    door->DoorLeft = engine::Handle<engine::Transform>(left->transform());
    door->DoorRight = engine::Handle<engine::Transform>(right->transform());
    Frame();
    EXPECT_EQ(DoorEffect::Intance.get(), door);
    door->InitDoor(c.nextpos);
    float leftWidest = 0, rightWidest = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Frame();
        const float l = left->transform()->localEulerAngles().y, r = right->transform()->localEulerAngles().y;
        if (std::abs(l) > std::abs(leftWidest)) leftWidest = l;
        if (std::abs(r) > std::abs(rightWidest)) rightWidest = r;
    }
    EXPECT_FLOAT_EQ(leftWidest, c.leftWidest);
    EXPECT_FLOAT_EQ(rightWidest, c.rightWidest);
    EXPECT_FLOAT_EQ(left->transform()->localEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(right->transform()->localEulerAngles().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, DoorSwing,
                         ::testing::Values(DoorCase{243, -180, 0}, DoorCase{232, 0, 180}, DoorCase{242, 0, 0}));

// A passer-by walks from one end to the other once and hides; shown again it stands at an end and
// does not walk.
TEST_F(AnimationComponents, APasserByWalksAcrossOnlyOnce) {
    engine::GameObject* begin = Object("Begin", canvas, true);
    begin->transform()->SetLocalPosition({-500, 0, 0});
    engine::GameObject* end = Object("End", canvas, true);
    end->transform()->SetLocalPosition({500, 0, 0});
    engine::GameObject* walker = Object("Walker", canvas, true);
    walker->SetActive(false);
    auto* ai = walker->AddComponent<CusAI>();
    ai->targetBegin = engine::Handle<engine::Transform>(begin->transform());
    ai->targetEnd = engine::Handle<engine::Transform>(end->transform());
    Frame();
    const float left = begin->transform()->position().x, right = end->transform()->position().x;
    walker->SetActive(true);
    EXPECT_FLOAT_EQ(walker->transform()->position().x, ai->spawnIndex == 1 ? right : left);
    EXPECT_GE(ai->timeWalk, 15);
    EXPECT_LE(ai->timeWalk, 19);
    RunFor(0.5 + ai->timeWalk / 2);
    EXPECT_NEAR(walker->transform()->position().x, (left + right) / 2, 40);
    RunFor(ai->timeWalk / 2 + 0.1);
    EXPECT_FALSE(walker->activeSelf());
    walker->SetActive(true);
    const float standing = walker->transform()->position().x;
    EXPECT_TRUE(standing == left || standing == right) << standing;
    RunFor(20);
    EXPECT_FLOAT_EQ(walker->transform()->position().x, standing);
    EXPECT_TRUE(walker->activeSelf());
}

// The car drives to its end shrinking, jumps back and drives again five seconds later; switched off
// it is gone and never drives again.
TEST_F(AnimationComponents, ACarDrivesAcrossAgainUntilItIsSwitchedOff) {
    engine::GameObject* carObject = Object("Car", canvas, true);
    carObject->SetActive(false);
    auto* skeleton = carObject->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("UIAnim/car");
    auto* car = carObject->AddComponent<Careffect>();
    car->_Objskeleton = engine::Handle<engine::SkeletonGraphic>(skeleton);
    car->RtfCar = engine::Handle<engine::RectTransform>(carObject->rectTransform());
    car->startPonit = {-400, 0};
    car->endPoint = {400, 0};
    carObject->SetActive(true);
    skeleton->Initialize(true);
    EXPECT_FLOAT_EQ(carObject->transform()->localScale().x, 50);
    RunFor(1.5);
    const std::string drive = skeleton->animationName();
    EXPECT_TRUE(drive == "car-1" || drive == "car-2" || drive == "car-3") << drive;
    EXPECT_LT(carObject->transform()->localScale().x, 50);
    RunFor(1.6);  // arrived and back at the start, waiting
    EXPECT_FLOAT_EQ(carObject->rectTransform()->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(carObject->transform()->localScale().x, 50);
    RunFor(4.8);
    EXPECT_FLOAT_EQ(carObject->rectTransform()->anchoredPosition().x, -400);
    RunFor(1);
    EXPECT_GT(carObject->rectTransform()->anchoredPosition().x, -400);
    engine::Handle<engine::GameObject> alive(carObject);
    carObject->SetActive(false);
    Frame();
    EXPECT_FALSE(alive);
}

// The map character bobs between -280 and -290 breathing between 1 and 0.97; a happy face rises to
// 250 and goes after 1.5 s, wearing one of the first four faces.
TEST_F(AnimationComponents, TheMapCharacterBobsAndAHappyFaceRisesAway) {
    engine::GameObject* character = Object("Character", canvas, true);
    character->transform()->SetLocalPosition({0, -285, 0});
    character->AddComponent<CharMapAniamtion>();
    for (int round = 0; round < 2; ++round) {
        RunFor(1.2);
        EXPECT_NEAR(character->transform()->localPosition().y, -280, 0.5f);
        EXPECT_NEAR(character->transform()->localScale().x, 1, 0.005f);
        RunFor(1.2);
        EXPECT_NEAR(character->transform()->localPosition().y, -290, 0.5f);
        EXPECT_NEAR(character->transform()->localScale().x, 0.97f, 0.005f);
    }
    engine::GameObject* face = Object("Face", canvas, true);
    face->SetActive(false);
    auto* image = face->AddComponent<engine::Image>();
    auto* expression = face->AddComponent<ExpressionsController>();
    expression->ExpressImage = engine::Handle<engine::Image>(image);
    expression->LstSprHappy = {"Effects/CoinFly", "Effects/CoinFly", "Effects/CoinFly", "Effects/CoinFly", "Never"};
    face->SetActive(true);
    EXPECT_EQ(image->sprite(), "Effects/CoinFly");
    engine::Handle<engine::GameObject> alive(face);
    RunFor(1.4);
    ASSERT_TRUE(alive);
    EXPECT_GT(face->transform()->localPosition().y, 200);
    RunFor(0.2);
    EXPECT_FALSE(alive);
}

/*
 * Checks small visual and input components by putting each on a few hand-made objects, running
 * time forward and reading the objects back. Positions, flags and target references are set before
 * the first frame, so that the component starts from known values. Art the tests need is merged
 * into the shared catalogue first, because components and renderers look it up by name. Tables of
 * cases drive the grid, aiming, dish layout and template checks, while the achievements button
 * runs in an opened map scene, where its notice can appear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/UINoInternetHandle.h"
#include "effects/BehaviourComponents.h"
#include "effects/SetPosItemMainFood.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/UINaviagteButtonHandle.h"
#include "support/EffectCanvasTest.h"
#include "support/MapSceneFixture.h"

namespace {

class BehaviourComponents : public testsupport::EffectCanvasTest {
protected:
    // Call this before naming Test/box or Test/arrow on a skeleton. The entries hold only
    // durations and event times, which is all that the timing checks use.
    void MergeTestSkeletons() {
        engine::ArtCatalog::Merge(nlohmann::json::parse(R"({ "skeletons": {
            "Test/box": { "animations": { "open": { "duration": 1.0,
                "events": [ { "name": "CannonPaper", "time": 0.5 }, { "name": "Sparkle", "time": 0.7 } ] } } },
            "Test/arrow": { "animations": { "up": 0.64 } } } })"),
                                  "test");
    }
};

// Records the events its skeleton fires.
class RecordingTrigger : public AnimationTrigger {
public:
    std::vector<std::string> heard;
    void HandleEvent(engine::TrackEntry&, const engine::AnimationEvent& e) override { heard.push_back(e.name); }
};

}  // namespace

// The effect hiders hide their object after their time on every showing; the timed life destroys it.
TEST_F(BehaviourComponents, TimedHidersHideOnEveryShowingAndTheTimedLifeDestroys) {
    engine::GameObject* effect = Object("Effect");
    // The objects are switched off before their component is added, so the timing starts with the
    // first showing in the loop and not during the setup.
    effect->SetActive(false);
    effect->AddComponent<StopEffect>();
    engine::GameObject* flash = Object("Flash");
    flash->SetActive(false);
    flash->AddComponent<DisableObject>()->Time = 0.5f;
    // The second round shows that the time starts anew with each showing. Flash, set to 0.5 s, is
    // checked at 0.45 and 0.55 s; the effect keeps its own default and must go between 1.05 and
    // 1.15 s.
    for (int showing = 0; showing < 2; ++showing) {
        effect->SetActive(true);
        flash->SetActive(true);
        RunFor(0.45);
        EXPECT_TRUE(flash->activeSelf());
        RunFor(0.1);
        EXPECT_FALSE(flash->activeSelf());
        RunFor(0.5);
        EXPECT_TRUE(effect->activeSelf());
        RunFor(0.1);
        EXPECT_FALSE(effect->activeSelf());
    }
    // A handle is used because the object is destroyed and not just hidden: the handle then tests
    // false, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> spark(Object("Spark"));
    spark->AddComponent<TimerLife>()->time = 0.3f;
    // With a life of 0.3 s the spark is still there at 0.25 s and gone at 0.35 s.
    RunFor(0.25);
    EXPECT_TRUE(spark);
    RunFor(0.1);
    EXPECT_FALSE(spark);
}

// A trigger finds the skeleton below it and hears each of its events; once the trigger is gone the
// skeleton plays on without calling it.
TEST_F(BehaviourComponents, ATriggerHearsTheEventsOfTheSkeletonBelowIt) {
    MergeTestSkeletons();
    engine::GameObject* root = Object("Box", canvas, true);
    engine::GameObject* art = Object("Art", root, true);
    auto* skeleton = art->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("Test/box");
    // The trigger is added after the skeleton below it exists, as it has already found it when
    // AddComponent returns.
    auto* trigger = root->AddComponent<RecordingTrigger>();
    ASSERT_EQ(trigger->SpineAni.get(), skeleton);
    skeleton->animationState().SetAnimation(0, "open", false);
    // The events lie at 0.5 and 0.7 s, so after 0.6 s only the first has fired, and after 0.8 s
    // both have, in that order.
    RunFor(0.6);
    EXPECT_EQ(trigger->heard, (std::vector<std::string>{"CannonPaper"}));
    RunFor(0.2);
    EXPECT_EQ(trigger->heard, (std::vector<std::string>{"CannonPaper", "Sparkle"}));
    // The replay passes both event times again with the trigger gone. A callback left behind on
    // the skeleton would run on a destroyed object, and the list can no longer be read, so the
    // check is that the animation goes on.
    engine::DestroyImmediate(trigger);
    skeleton->animationState().SetAnimation(0, "open", false);
    RunFor(1);
    EXPECT_EQ(skeleton->animationName(), "open");
}

// The arrow plays "up" at 3.2 times its speed; the animator triggers fire by name.
TEST_F(BehaviourComponents, TheArrowBouncesFastAndTheAnimatorTriggersFire) {
    MergeTestSkeletons();
    engine::GameObject* arrowObject = Object("Arrow", canvas, true);
    auto* skeleton = arrowObject->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("Test/arrow");
    auto* arrow = arrowObject->AddComponent<ArrowAnim>();
    arrow->PlayAim();
    EXPECT_EQ(skeleton->animationName(), "up");
    EXPECT_FLOAT_EQ(skeleton->timeScale, ArrowAnim::Speed);
    // The entry is kept so that its completion can still be asked for later, whatever the track
    // does by then.
    engine::TrackEntryPtr entry = skeleton->animationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    // After 0.15 s the animation has moved 0.48 s of its 0.64 s; after 0.25 s it would be at 0.8
    // s, past the end.
    RunFor(0.15);
    EXPECT_FALSE(entry->isComplete());
    RunFor(0.1);
    EXPECT_TRUE(entry->isComplete()) << "0.64 s of animation at 3.2 times is 0.2 s";

    engine::GameObject* door = Object("Door");
    auto* animator = door->AddComponent<engine::Animator>();
    // Added after the animator on the same object, with no reference set, so it has to find the
    // animator by itself.
    auto* start = door->AddComponent<StartAnimator>();
    start->OnPlayAnimMore();
    EXPECT_TRUE(animator->WasTriggered("isMore"));
    // Each call must fire its own trigger only, so isStart is checked before OnPlayAnim is called.
    EXPECT_FALSE(animator->WasTriggered("isStart"));
    start->OnPlayAnim();
    EXPECT_TRUE(animator->WasTriggered("isStart"));
}

// A press on the cover takes the navigation hands and the cover away, only while the hands show.
TEST_F(BehaviourComponents, APressOnTheHandCoverHidesTheNavigationHandsOnlyWhileTheyShow) {
    engine::GameObject* bar = Object("NaviBar", canvas, true);
    // The bar stays off while its children are built, so the navigation starts with the hand and
    // the cover already in place.
    bar->SetActive(false);
    engine::GameObject* hand = Object("Hand0", Object("Panel", bar, true), true);
    engine::GameObject* cover = Object("DisableHand", bar, true);
    // The size gives the tap an area to land on.
    cover->rectTransform()->SetSize({400, 400});
    cover->AddComponent<engine::Image>();
    cover->AddComponent<DisableHand>();
    auto* navigation = bar->AddComponent<UINaviagteButtonHandle>();
    bar->SetActive(true);
    Frame();
    // The hand is switched on after the first frame, so the test does not depend on how the
    // navigation's start left it.
    hand->SetActive(true);
    // The hand is visible but the flag is off: the tap arrives and changes nothing, which shows
    // that the flag decides and not what is on screen.
    navigation->ShowHand = false;
    ASSERT_TRUE(driver->Tap(cover));
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(hand->activeSelf());
    navigation->ShowHand = true;
    ASSERT_TRUE(driver->Tap(cover));
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(hand->activeSelf());
    // The press also clears the flag, so hands and flag agree again afterwards.
    EXPECT_FALSE(navigation->ShowHand);
}

struct SnapCase {
    engine::Vec3 step;
    engine::Vec3 from;
    engine::Vec3 to;
};
class Snapping : public BehaviourComponents, public ::testing::WithParamInterface<SnapCase> {};

// Each axis with a step goes to the nearest grid line, halfway to the even one; a step of 0 leaves it.
TEST_P(Snapping, PutsTheObjectBackOnTheGridEveryFrame) {
    const SnapCase& c = GetParam();
    engine::GameObject* go = Object("Tile");
    auto* snap = go->AddComponent<AutoSnap>();
    // Steps are set per axis before the frame that snaps, and a 0 switches its axis off.
    snap->snapValueX = c.step.x, snap->snapValueY = c.step.y, snap->snapValueZ = c.step.z;
    go->transform()->SetPosition(c.from);
    Frame();
    const engine::Vec3 p = go->transform()->position();
    EXPECT_FLOAT_EQ(p.x, c.to.x);
    EXPECT_FLOAT_EQ(p.y, c.to.y);
    EXPECT_FLOAT_EQ(p.z, c.to.z);
}

INSTANTIATE_TEST_SUITE_P(Grids, Snapping,
                         ::testing::Values(SnapCase{{0.5f, 0, 0}, {0.25f, 0.3f, 0.1f}, {0, 0.3f, 0.1f}},
                                           SnapCase{{0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}},
                                           SnapCase{{1, 1, 0}, {0.5f, 1.5f, 0.7f}, {0, 2, 0.7f}},
                                           SnapCase{{0.25f, 2, 0.1f}, {0.3f, 2.9f, 0.26f}, {0.25f, 2, 0.3f}},
                                           SnapCase{{0, 0, 0}, {0.37f, -1.21f, 4.5f}, {0.37f, -1.21f, 4.5f}}));

namespace {

// The angle is in degrees, and scaleX is a factor on the sprite's own length, not a length in
// units.
struct AimCase {
    engine::Vec3 target;
    float angle;
    float scaleX;
};
class Aiming : public BehaviourComponents, public ::testing::WithParamInterface<AimCase> {};

}  // namespace

// The sprite's x axis points at the target and its length reaches it; on the target itself both are 0.
TEST_P(Aiming, PointsAndStretchesTowardTheTarget) {
    const AimCase& c = GetParam();
    // The sprite is 200 pixels wide, which makes 2 units in the world, so a scale of 1 reaches a
    // target 2 units away.
    engine::ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/beam": { "size": [200, 20] } } })"), "test");
    engine::GameObject* beam = Object("Beam");
    beam->transform()->SetPosition({1, 1, 0});
    beam->AddComponent<engine::SpriteRenderer>()->sprite = "Test/beam";
    engine::GameObject* target = Object("Target");
    target->transform()->SetPosition(c.target);
    auto* aim = beam->AddComponent<RotateToTarget>();
    aim->m_Target = engine::Handle<engine::GameObject>(target);
    RunFor(0.1);
    // The remainder brings the difference into the range from -180 to 180, so a rotation read as
    // 180 matches an expected -180: the difference of 360 becomes 0.
    EXPECT_NEAR(std::remainder(beam->transform()->rotationZ() - c.angle, 360.f), 0.f, 0.01f);
    EXPECT_NEAR(beam->transform()->localScale().x, c.scaleX, 0.001f);
    EXPECT_TRUE(Logged("Size: 200 y:20", engine::LogLevel::Info));
}

// The beam stands at (1, 1). To (5, 4) it goes 4 across and 3 up, so the distance is 5, the angle
// 36.87 degrees and the scale 5 / 2 = 2.5. The last row has no direction or distance, and a fixed
// 0 is expected for both.
INSTANTIATE_TEST_SUITE_P(Targets, Aiming,
                         ::testing::Values(AimCase{{5, 4, 0}, 36.8699f, 2.5f},   // 5 units away, 2 units long
                                           AimCase{{1, -3, 0}, -90.f, 2.f},
                                           AimCase{{-1, 1, 0}, -180.f, 1.f},
                                           AimCase{{1, 1, 0}, 0.f, 0.f}));

namespace {

using Spot = std::optional<engine::Vec2>;
// The spots are local positions below the dish, one for each index of objFood.
struct PlaceCase {
    int idFood;
    Spot item0, item1, item2;  // none: the item stays at its start
};
class MainFoodPlaces : public BehaviourComponents, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

// The last restaurant's dish puts its three main-food items where its food id wants them.
TEST_P(MainFoodPlaces, PlacesTheItemsOfTheFoodId) {
    const PlaceCase& c = GetParam();
    engine::GameObject* dish = Object("Dish", canvas, true);
    auto* place = dish->AddComponent<SetPosItemMainFood>();
    // No row expects an item at (7, 7), so an item that was left alone can't be mistaken for one
    // that was placed.
    const engine::Vec3 start{7, 7, 0};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = Object("Main" + std::to_string(i), dish, true);
        item->transform()->SetLocalPosition(start);
        place->objFood.emplace_back(item);
    }
    place->SetPos(c.idFood);
    const Spot expected[3] = {c.item0, c.item1, c.item2};
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 p = place->objFood[static_cast<size_t>(i)]->transform()->localPosition();
        // An item without a spot is compared with its start, so moving one that the layout leaves
        // out fails too.
        const engine::Vec2 want = expected[i].value_or(engine::Vec2{start.x, start.y});
        EXPECT_FLOAT_EQ(p.x, want.x) << "item " << i;
        EXPECT_FLOAT_EQ(p.y, want.y) << "item " << i;
    }
}

// Ids 37, 38 and 39 place one item each, at heights 40, 38 and 39: the values are close but not
// interchangeable. Id 13 puts all three at the origin, which differs from ids 1 and 26, where
// nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Foods, MainFoodPlaces,
    ::testing::Values(PlaceCase{6, engine::Vec2{-5, -5}, engine::Vec2{0, -5}, std::nullopt},
                      PlaceCase{11, engine::Vec2{-5, -5}, std::nullopt, engine::Vec2{25, 10}},
                      PlaceCase{4, std::nullopt, engine::Vec2{0, -5}, engine::Vec2{-30, 10}},
                      PlaceCase{13, engine::Vec2{0, 0}, engine::Vec2{0, 0}, engine::Vec2{0, 0}},
                      PlaceCase{18, engine::Vec2{-29, 40}, engine::Vec2{-29, 70}, std::nullopt},
                      PlaceCase{23, engine::Vec2{-29, 40}, std::nullopt, engine::Vec2{-29, 70}},
                      PlaceCase{20, std::nullopt, engine::Vec2{-29, 38}, engine::Vec2{-29, 70}},
                      PlaceCase{25, engine::Vec2{-5, 35}, engine::Vec2{-50, 35}, engine::Vec2{-29, 70}},
                      PlaceCase{28, engine::Vec2{20, -5}, std::nullopt, std::nullopt},
                      PlaceCase{29, std::nullopt, engine::Vec2{-30, -5}, std::nullopt},
                      PlaceCase{30, std::nullopt, std::nullopt, engine::Vec2{-5, 10}},
                      PlaceCase{37, engine::Vec2{-29, 40}, std::nullopt, std::nullopt},
                      PlaceCase{38, std::nullopt, engine::Vec2{-29, 38}, std::nullopt},
                      PlaceCase{39, std::nullopt, std::nullopt, engine::Vec2{-29, 39}},
                      PlaceCase{1, std::nullopt, std::nullopt, std::nullopt},
                      PlaceCase{26, std::nullopt, std::nullopt, std::nullopt}));

// A dish template with fewer items than its layout places moves what it has and says so once.
TEST_F(BehaviourComponents, ADishShortOfItemsPlacesWhatItHas) {
    engine::GameObject* dish = Object("Dish", canvas, true);
    auto* place = dish->AddComponent<SetPosItemMainFood>();
    engine::GameObject* item = Object("Main0", dish, true);
    place->objFood.emplace_back(item);
    // Food id 3 also places item 2, but the list ends at index 0. The first item must still move,
    // and the index that is absent must be named in the warning and not read.
    place->SetPos(3);
    EXPECT_FLOAT_EQ(item->transform()->localPosition().x, -5.f);
    EXPECT_TRUE(Logged("places item 2", engine::LogLevel::Warning));
}

namespace {

// The button is tested in an opened map because the notice it brings up belongs to the map.
class AchievementsButton : public testsupport::MapSceneFixture {
protected:
    // The button gets its own canvas, a size and an image, so that a tap at its place can reach
    // it.
    engine::GameObject* MakeButton() {
        engine::GameObject* root = Object("AchievementCanvas", nullptr, true);
        root->AddComponent<engine::Canvas>();
        engine::GameObject* button = Object("BtnGGAchievement", root, true);
        button->rectTransform()->SetSize({120, 120});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        button->AddComponent<GGAchievement>();
        return button;
    }
};

}  // namespace

// Offline the achievements button opens the map's no-internet notice; online it opens nothing.
TEST_F(AchievementsButton, OpensTheNoInternetNoticeOnlyWhenOffline) {
    OpenMap(1);
    engine::GameObject* button = MakeButton();
    ASSERT_TRUE(driver->Tap(button));
    Frame();
    // The online tap comes first, while no notice has been opened yet; the other way round, a
    // notice left from the offline tap would spoil this check.
    EXPECT_EQ(UINoInternetHandle::Instance(), nullptr);
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(button));
    Frame();
    EXPECT_NE(UINoInternetHandle::Instance(), nullptr);
}

// A stretched sprite below a turned parent still points at its target in the world.
TEST_F(BehaviourComponents, AStretchedSpriteBelowATurnedParentPointsInTheWorld) {
    // This test merges its own beam of 100 pixels, so it does not rely on the entry used by the
    // aiming table.
    engine::ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/beam": { "size": [100, 20] } } })"), "test");
    engine::GameObject* arm = Object("Arm");
    // The target lies straight above the beam, at 90 degrees in the world. With the parent turned
    // by 30, the beam's own angle has to be 60; writing the world angle into the local one would
    // end at 120.
    arm->transform()->SetLocalEulerAngles({0, 0, 30});
    engine::GameObject* beam = Object("Beam", arm);
    beam->AddComponent<engine::SpriteRenderer>()->sprite = "Test/beam";
    engine::GameObject* target = Object("Target");
    target->transform()->SetPosition({0, 2, 0});
    beam->AddComponent<RotateToTarget>()->m_Target = engine::Handle<engine::GameObject>(target);
    RunFor(0.1);
    EXPECT_NEAR(beam->transform()->rotationZ(), 90.f, 0.01f);
    EXPECT_NEAR(beam->transform()->localEulerAngles().z, 60.f, 0.01f);
}

namespace {

// props is the JSON text of the component's values and has to parse, as a bad value is meant to be
// refused by the registry and not by the parser.
struct TemplateCase {
    const char* type;
    const char* props;
    bool valid;
};
class ComponentTemplates : public BehaviourComponents, public ::testing::WithParamInterface<TemplateCase> {};

}  // namespace

// Templates name each animation component with its values; a bad value fails the template.
TEST_P(ComponentTemplates, BuildFromTheirValuesOrRefuseABadOne) {
    const TemplateCase& c = GetParam();
    std::string error;
    // The component is created without a scene object, so this checks the reading of the values
    // only; names such as "../Target" have nothing to be found in.
    auto component = engine::ComponentRegistry::Create(c.type, nlohmann::json::parse(c.props), error);
    EXPECT_EQ(component != nullptr, c.valid) << c.type << ": " << error;
    if (!c.valid) {
        // A refusal has to say why: a null component with an empty message fails.
        EXPECT_FALSE(error.empty());
    }
}

// The refused rows are an animation name that is not known, text where a number belongs, and keys
// that are not accepted. Keys depend on case: TimerLife takes "time" and refuses "Time", while
// DisableObject takes "Time". A component given {} must do with its defaults.
INSTANTIATE_TEST_SUITE_P(
    Types, ComponentTemplates,
    ::testing::Values(
        TemplateCase{"SimpleAnim", R"({"list_anim": ["Zoom", "Shake", "HideZoom"], "is_loop": true, "round_before_rest": 2})", true},
        TemplateCase{"SimpleAnim", R"({"list_anim": ["Spin"]})", false},
        TemplateCase{"UIAchievement", "{}", true}, TemplateCase{"CircleEffect", "{}", true},
        TemplateCase{"StarterPackControler", "{}", true}, TemplateCase{"FishControler", R"({"imgFish3": "F3"})", true},
        TemplateCase{"AnimFly", R"({"timeFly": 12})", true}, TemplateCase{"thiennga", "{}", true},
        TemplateCase{"ButterflyEffect", R"({"ID": 2})", true}, TemplateCase{"ButterflyEffect", R"({"ID": "two"})", false},
        TemplateCase{"MCMap", "{}", true}, TemplateCase{"AnimationsMapButon", "{}", true},
        TemplateCase{"AnimationButtonScale", R"({"Gift": true})", true}, TemplateCase{"snow", "{}", true},
        TemplateCase{"CountingLabel", R"({"lbCount": "Value", "stepTime": 0.05})", true},
        TemplateCase{"RollingTextFade", R"({"FadeSpeed": 20, "range": 4})", true},
        TemplateCase{"TextEffect", R"({"icon": "Icon", "btnOK": "BtnOK"})", true},
        TemplateCase{"DisableObject", R"({"Time": 2})", true}, TemplateCase{"StopEffect", "{}", true},
        TemplateCase{"TimerLife", R"({"time": 3})", true}, TemplateCase{"TimerLife", R"({"Time": 3})", false},
        TemplateCase{"AnimationTrigger", R"({"SpineAni": "Art"})", true},
        TemplateCase{"ArrowAnimTrigger", R"({"Complete": "end"})", true},
        TemplateCase{"ArrowAnim", R"({"AnimArrow": "Arrow"})", true},
        TemplateCase{"StartAnimator", R"({"m_Animator": "Door"})", true}, TemplateCase{"DisableHand", "{}", true},
        TemplateCase{"GGAchievement", "{}", true},
        TemplateCase{"AutoSnap", R"({"snapValueX": 0.5, "snapValueY": 0})", true},
        TemplateCase{"RotateToTarget", R"({"m_Target": "../Target"})", true},
        TemplateCase{"SetPosItemMainFood", R"({"objFood": ["L1", "L4", "L7"]})", true},
        TemplateCase{"SetPosItemMainFood", R"({"layouts": {}})", false}));

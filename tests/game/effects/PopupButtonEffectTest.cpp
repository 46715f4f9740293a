/*
 * Builds a popup from JSON with one EFPopupBtn behaviour and checks how its buttons, trigger,
 * pages and light enter, replay and leave. Tests pass in the behaviour's fields, and the fixture
 * adds the type, the child objects and a canvas, then keeps pointers to the popup and its effect
 * for the helpers. Most checks run time to just before or just after a known delay and compare
 * position, scale or alpha with the rest values. Events and direct calls cover closing, replaying
 * and disabling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "effects/EFPopupBtn.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using nlohmann::json;

namespace {

constexpr float T = 0.4f;  // the component's base time
// For BtnA, which rests at x = 100, an entrance from the left starts at x = 50 and overshoots to x
// = 110.
constexpr float R = 50, r = 10;

// `group` adds the CanvasGroup that Alpha reads, so of the items made here just PageA and PageB
// have an alpha to check.
json Item(const std::string& name, float x, float y, bool group = false) {
    json node = {{"name", name}, {"rect", {{"pos", {x, y}}, {"size", {100, 60}}}}};
    if (group) node["components"] = json::array({{{"type", "CanvasGroup"}}});
    return node;
}

// A popup with two buttons, a trigger object, two pages and a light, under a canvas.
class PopupButtonEffect : public testsupport::EngineTest {
protected:
    // No frame runs here, so a test sees the state before the entrance moves anything. With
    // `startActive` false, the children can still be changed before the popup is first shown.
    // Returns null when the template is rejected.
    engine::GameObject* Build(json effect, bool startActive = true) {
        effect["type"] = "EFPopupBtn";
        json popup = {{"name", "Popup"},
                      {"active", startActive},
                      {"rect", {{"size", {900, 600}}}},
                      {"components", json::array({{{"type", "CanvasGroup"}}})},
                      {"behaviours", json::array({effect})},
                      {"children", json::array({Item("BtnA", 100, 0), Item("BtnB", -100, 0), Item("Trigger", 0, 200),
                                                Item("PageA", 0, -100, true), Item("PageB", 0, -200, true),
                                                {{"name", "Light"},
                                                 {"rect", {{"pos", {-300, 0}}, {"size", {40, 100}}}},
                                                 {"components", json::array({{{"type", "Image"}}})}}})}};
        json canvas = {{"name", "Canvas"},
                       {"rect", {{"size", {1920, 1080}}}},
                       {"components", json::array({{{"type", "Canvas"}}})},
                       {"children", json::array({popup})}};
        root = engine::Prefabs::Build(canvas, nullptr, nullptr, "test:PopupButtonEffect");
        if (!root) return nullptr;
        popupObject = root->transform()->Find("Popup")->gameObject();
        effectOf = popupObject->GetComponent<EFPopupBtn>();
        return popupObject;
    }
    engine::Transform* Part(const std::string& name) { return popupObject->transform()->Find(name); }
    engine::Vec3 Pos(const std::string& name) { return Part(name)->localPosition(); }
    engine::Vec3 Scale(const std::string& name) { return Part(name)->localScale(); }
    float Alpha(const std::string& name) { return Part(name)->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }

    // The key that names the object differs by list: "Btn", "BtnEvenTriger" or "page". The kind
    // goes in as the number of a MoveType. In the page tests `duration` is the normal wait before
    // the item enters, and `full` is the wait used after a replay.
    static json Entry(const char* key, const char* path, int kind, float duration = 0, float full = 0) {
        return {{key, path}, {"MoveType", kind}, {"duration", duration}, {"durationShowFull", full}};
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* popupObject = nullptr;
    EFPopupBtn* effectOf = nullptr;
};

}  // namespace

// Each fly-in kind starts at distance R on its side and overshoots the rest point: by r with a
// scale, by r / 1.5 without one (its first swing stays on the near side).
struct FlyCase {
    const char* name;
    MoveType kind;
    engine::Vec2 from;  // unit direction from the rest point to the start
    // True when the item stays at zero scale at its starting point and grows on the way in. It
    // also selects the expected overshoot, 10 or 10 / 1.5.
    bool scales;
};
class PopupFlyIn : public PopupButtonEffect, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(PopupFlyIn, StartsOnItsSideOvershootsAndSettlesAtRest) {
    const FlyCase c = GetParam();
    // The popup's own scale-in is switched off, leaving the button's movement as the thing
    // measured.
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false}, {"Btn", json::array({Entry("Btn", "BtnA", static_cast<int>(c.kind))})}}));
    const engine::Vec3 rest = Pos("BtnA");
    // Hidden and in place during the wait before the entrance.
    EXPECT_FLOAT_EQ(Scale("BtnA").x, 0.f);
    // Projecting onto `from` lets one set of checks serve all four directions. For a start on the
    // left, `from` is (-1, 0): x = 50 gives along = 50, and the overshoot to x = 110 gives along =
    // -10. `nearest` therefore ends as the largest offset on the starting side, and `farthest` as
    // the most negative one past the rest point.
    float nearest = 0, farthest = 0;  // offsets along `from`, beyond the rest point on either side
    bool hiddenAtStart = false;
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        const engine::Vec3 p = Pos("BtnA");
        const float along = (p.x - rest.x) * c.from.x + (p.y - rest.y) * c.from.y;
        const float across = (p.x - rest.x) * c.from.y + (p.y - rest.y) * c.from.x;
        // The movement has to stay on one axis, so the offset at right angles to it remains zero.
        EXPECT_NEAR(across, 0.f, 1e-3f);
        // Notes whether the item was still at zero scale when it stood at its starting point.
        // Kinds without a scale must already be visible there, so the flag is compared with
        // `scales` after the loop.
        if (along > 0.99f * R && Scale("BtnA").x == 0.f) hiddenAtStart = true;
        nearest = std::max(nearest, along);
        farthest = std::min(farthest, along);
    }
    EXPECT_NEAR(nearest, R, 1e-3f);
    // The kinds without a scale overshoot by 10 / 1.5, about 6.67.
    EXPECT_NEAR(-farthest, c.scales ? r : r / 1.5f, 0.05f);
    EXPECT_EQ(hiddenAtStart, c.scales);
    EXPECT_NEAR(Pos("BtnA").x, rest.x, 0.01f);
    EXPECT_NEAR(Pos("BtnA").y, rest.y, 0.01f);
    EXPECT_NEAR(Scale("BtnA").x, 1.f, 0.001f);
    EXPECT_NEAR(Scale("BtnA").y, 1.f, 0.001f);
}

// The first four kinds and the last four use the same four directions, once with the scale and
// once without it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PopupFlyIn,
    ::testing::Values(FlyCase{"LeftToRight", MoveType::MoveLeftToRight, {-1, 0}, true},
                      FlyCase{"RightToLeft", MoveType::MoveRightToLeft, {1, 0}, true},
                      FlyCase{"UpToDown", MoveType::MoveUpToDown, {0, 1}, true},
                      FlyCase{"DownToUp", MoveType::MoveDownToUp, {0, -1}, true},
                      FlyCase{"LeftToRNoScale", MoveType::MoveLeftToRNoScale, {-1, 0}, false},
                      FlyCase{"RightToLNoScale", MoveType::MoveRightToLNoScale, {1, 0}, false},
                      FlyCase{"UptoDNocale", MoveType::MoveUptoDNocale, {0, 1}, false},
                      FlyCase{"DownToUNoscale", MoveType::MoveDownToUNoscale, {0, -1}, false}),
    [](const ::testing::TestParamInfo<FlyCase>& info) { return std::string(info.param.name); });

TEST_F(PopupButtonEffect, TheQuickScaleInGrowsThePopupFromNothingOnRealTime) {
    // ScaleWhenShowPopup is left out here, unlike in most tests, and the popup then scales itself
    // in from zero.
    ASSERT_TRUE(Build({{"Btn", json::array({Entry("Btn", "BtnA", 4)})}}));
    EXPECT_FLOAT_EQ(popupObject->transform()->localScale().x, 0.f);
    // The scale-in takes a quarter of the base time, 0.1 s, and the extra 0.05 s leaves room for
    // frame steps.
    RunFor(T / 4 + 0.05);
    EXPECT_NEAR(popupObject->transform()->localScale().x, 1.f, 0.001f);
    EXPECT_NEAR(Scale("BtnA").x, 1.f, 0.001f);
}

TEST_F(PopupButtonEffect, AnInactiveItemKeepsItsPlaceAndScale) {
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false},
                       {"Btn", json::array({Entry("Btn", "BtnA", 0), Entry("Btn", "BtnB", 0)})}},
                      false));
    Part("BtnB")->gameObject()->SetActive(false);
    // An odd scale such as 0.7 makes any write to the inactive item visible, whether to 0 or to 1.
    Part("BtnB")->SetLocalScale({0.7f, 0.7f, 1});
    const engine::Vec3 restB = Pos("BtnB");
    popupObject->SetActive(true);
    RunFor(0.2);
    EXPECT_EQ(Pos("BtnB"), restB);
    EXPECT_FLOAT_EQ(Scale("BtnB").x, 0.7f);
    EXPECT_NE(Pos("BtnA").x, 100.f);  // the active one is flying
}

TEST_F(PopupButtonEffect, ClosingMidEntrancePutsEveryItemBackAtRest) {
    // One entry goes into each of the three lists, since closing has to restore the items of all
    // of them.
    ASSERT_TRUE(Build({{"Btn", json::array({Entry("Btn", "BtnA", 1)})},
                       {"EventTriggers", json::array({Entry("BtnEvenTriger", "Trigger", 3)})},
                       {"Page", json::array({Entry("page", "PageA", 14, 0.2f)})}}));
    const engine::Vec3 restA = Pos("BtnA"), restT = Pos("Trigger"), restP = Pos("PageA");
    RunFor(0.13);
    // These confirm that the items really are away from rest. Without them, the equality checks
    // after closing would pass even if nothing had moved.
    ASSERT_NE(Pos("BtnA"), restA);
    ASSERT_NE(Pos("Trigger"), restT);
    ASSERT_NE(Pos("PageA"), restP);
    popupObject->SetActive(false);
    // Compared exactly and with no frame in between: the items are put back during deactivation
    // itself, not eased back. Otherwise the next show would take a place in mid-flight as the rest
    // point.
    EXPECT_EQ(Pos("BtnA"), restA);
    EXPECT_EQ(Pos("Trigger"), restT);
    EXPECT_EQ(Pos("PageA"), restP);
    // A second show starts from the same rest points.
    popupObject->SetActive(true);
    RunFor(4 * T);
    EXPECT_NEAR(Pos("BtnA").x, restA.x, 0.01f);
    EXPECT_NEAR(Pos("PageA").x, restP.x, 0.01f);
}

TEST_F(PopupButtonEffect, AShowItemWaitsItsReplayTimeOnlyAfterAReplay) {
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false}, {"Page", json::array({Entry("page", "PageA", 6, 0.2f, 1.0f)})}}));
    // Adds up to 0.35 s, which is 0.05 s into the fade, so the alpha lies strictly between 0 and
    // 1.
    RunFor(0.1 + 0.2 + 0.05);  // wait before the entrance, then the normal delay
    EXPECT_GT(Alpha("PageA"), 0.f);
    EXPECT_LT(Alpha("PageA"), 1.f);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Alpha("PageA"), 1.f);
    // A replay switches the page from its wait of 0.2 s to the one of 1.0 s. At 0.6 s it is still
    // waiting, and at 1.2 s, past 0.1 + 1.0, the fade has begun.
    effectOf->ReCallShowPopup();
    EXPECT_TRUE(effectOf->ShowPageFull);
    RunFor(0.1 + 0.5);
    EXPECT_FLOAT_EQ(Alpha("PageA"), 1.f);  // still in the longer delay, not yet fading
    // During the wait the item is hidden by its scale, while its alpha keeps the value from
    // before.
    EXPECT_FLOAT_EQ(Scale("PageA").x, 0.f);
    RunFor(0.5 + 0.1);
    EXPECT_LT(Alpha("PageA"), 1.f);
}

TEST_F(PopupButtonEffect, WithTheSmallBounceItemsStayVisibleDuringTheirDelay) {
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false},
                       {"popuptaty", true},
                       {"Page", json::array({Entry("page", "PageA", 12, 0.5f)})}}));
    RunFor(0.3);
    // Without `popuptaty` a waiting item has zero scale, as the replay test shows. With it the
    // page stays in full view until its fade begins.
    EXPECT_FLOAT_EQ(Scale("PageA").x, 1.f);
    EXPECT_FLOAT_EQ(Alpha("PageA"), 1.f);
    RunFor(0.3);
    EXPECT_LT(Alpha("PageA"), 1.f);
}

TEST_F(PopupButtonEffect, AnUnknownKindLeavesTheItemHidden) {
    // No kind matches 42, so nothing brings the button back from the zero scale it is given before
    // its entrance.
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false}, {"Btn", json::array({Entry("Btn", "BtnA", 42)})}}));
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Scale("BtnA").x, 0.f);
}

TEST_F(PopupButtonEffect, HideComboFadesTheFadingPagesAndHidesThePopupAfterTheShortest) {
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false},
                       {"Page", json::array({Entry("page", "PageA", 12, 0.3f), Entry("page", "PageB", 12, 0.8f)})}}));
    RunFor(2.0);
    EventDispatcher::Instance().Dispatch<EventName::HideCombo>();
    RunFor(0.2);
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_LT(Alpha("PageA"), 1.f);
    RunFor(0.15);
    EXPECT_FALSE(popupObject->activeSelf());
}

// Kind 5 does not fade, so the event finds no page to act on and the popup must not close.
TEST_F(PopupButtonEffect, HideComboWithoutFadingPagesLeavesThePopupOpen) {
    ASSERT_TRUE(Build({{"Page", json::array({Entry("page", "PageA", 5, 0.1f)})}}));
    RunFor(2.0);
    EventDispatcher::Instance().Dispatch<EventName::HideCombo>();
    RunFor(1.0);
    EXPECT_TRUE(popupObject->activeSelf());
}

TEST_F(PopupButtonEffect, ADisabledEffectNoLongerHearsHideCombo) {
    ASSERT_TRUE(Build({{"ScaleWhenShowPopup", false}, {"Page", json::array({Entry("page", "PageA", 12, 0.2f)})}}));
    RunFor(2.0);
    effectOf->SetEnabled(false);
    // Switching off, on and off again checks that each disable undoes the listening that the
    // enable before it set up. A listener left behind would fade PageA and close the popup.
    effectOf->SetEnabled(true);
    effectOf->SetEnabled(false);
    EventDispatcher::Instance().Dispatch<EventName::HideCombo>();
    RunFor(1.0);
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_FLOAT_EQ(Alpha("PageA"), 1.f);
}

TEST_F(PopupButtonEffect, TheLightSweepsAcrossAndReturnsEveryFourSeconds) {
    ASSERT_TRUE(Build({{"RunLightBtn", true},
                       {"ScaleWhenShowPopup", false},
                       {"LightBtn", json::array({{{"LightEfBtn", "Light"}, {"duration", 0.5f}, {"durationShowFull", 0}}})}}));
    // The light waits 0.5 s and then travels for 1 s, so the checks at 0.4, 1.0 and 1.6 s fall
    // before, halfway through and after the pass.
    const float restX = Pos("Light").x;
    RunFor(0.4);
    EXPECT_FLOAT_EQ(Pos("Light").x, restX);  // its delay
    RunFor(0.6);
    EXPECT_GT(Pos("Light").x, restX + 300);
    RunFor(0.6);  // the travel of 1 s has ended
    EXPECT_FLOAT_EQ(Pos("Light").x, restX);
    // Reaches 5.0 s in total. The second pass begins at 4 s and moves from 4.5 s, so the light is
    // about halfway across again.
    RunFor(3.4);  // the next pass starts at 4 s and waits its delay again
    EXPECT_GT(Pos("Light").x, restX + 100);
}

TEST_F(PopupButtonEffect, AMissingObjectIsNamedAndTheRestStillEnters) {
    // The missing button comes first in the list, so the check on BtnA proves that the entries
    // after it are still handled.
    ASSERT_TRUE(Build({{"Btn", json::array({Entry("Btn", "NoSuchButton", 0), Entry("Btn", "BtnA", 5)})}}));
    EXPECT_TRUE(Logged("NoSuchButton"));
    RunFor(2.0);
    EXPECT_NEAR(Scale("BtnA").x, 1.f, 0.001f);
}

TEST_F(PopupButtonEffect, ABadEntryFailsTheTemplate) {
    // A wrong type rejects the whole template, unlike a missing object, which is logged and passed
    // over. The first case has text where the kind's number belongs, the second an object where a
    // list is expected.
    EXPECT_EQ(Build({{"Btn", json::array({{{"Btn", "BtnA"}, {"MoveType", "fast"}}})}}), nullptr);
    EXPECT_EQ(Build({{"Btn", json::object()}}), nullptr);
}

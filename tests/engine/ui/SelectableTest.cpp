// A button's tint follows every input it reads on the next frame, though an unchanged button does
// no work in its Update.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// The three base colours differ in red, green and blue, so a tint computed from the wrong image or
// from an outdated base does not match.
constexpr Color Base{1, 0.5f, 0.25f, 1};
constexpr Color OtherBase{0.2f, 0.4f, 0.6f, 1};
constexpr Color NewBase{0.25f, 1, 0.5f, 1};

// A button in two nested groups, a locked group beside them and a second image.
struct Rig {
    // These are plain pointers into the scene. A case that destroys an object must leave checked
    // null or on a live image, since the test body reads through it.
    GameObject* outer;
    GameObject* inner;
    GameObject* locked;
    CanvasGroup* outerGroup;
    CanvasGroup* innerGroup;
    Button* button;
    Image* image;
    Image* other;
    Image* checked;  // the image whose colour the case reads
};

// One row of the table: prepare sets the starting state, change is the input under test, and
// expected and base describe the result one frame later. The steps are plain function pointers, so
// their lambdas cannot capture and get the rig and the driver as arguments.
struct StaleCase {
    const char* name;
    void (*prepare)(Rig&, HeadlessDriver&);  // before the button settles; may be null
    void (*change)(Rig&, HeadlessDriver&);
    SelectionState expected;
    // The colour before tinting. When a case writes a new colour to the image, this is that new
    // colour, because the button must take it as its base and not restore the old one.
    Color base;  // of the checked image
};

class SelectableStale : public uitest::UiTest, public ::testing::WithParamInterface<StaleCase> {
protected:
    Rig MakeRig() {
        Rig r{};
        // Outer and Inner both cover the whole screen, so positions given to their children are
        // screen positions too: the button covers x 400 to 600 and y 350 to 450. The pointer cases
        // use (500, 400) as inside and (100, 100) as outside.
        r.outer = Box("Outer", screen / 2, screen, nullptr, false);
        r.outerGroup = r.outer->AddComponent<CanvasGroup>();
        r.inner = Box("Inner", screen / 2, screen, r.outer, false);
        r.innerGroup = r.inner->AddComponent<CanvasGroup>();
        r.locked = Box("Locked", screen / 2, screen, nullptr, false);
        // Interaction is off here from the start, but the button is not below this object until a
        // case moves it there.
        r.locked->AddComponent<CanvasGroup>()->interactable = false;
        GameObject* go = Box("Btn", {500, 400}, {200, 100}, r.inner);
        r.image = go->GetComponent<Image>();
        r.image->SetColor(Base);
        r.button = go->AddComponent<Button>();
        // Each state has its own tint, and none of them is white, so a wrong state or an untinted
        // image gives a different product.
        r.button->normalColor = {0.9f, 0.8f, 0.7f, 1};
        r.button->highlightedColor = {0.6f, 0.7f, 0.8f, 1};
        r.button->pressedColor = {0.3f, 0.4f, 0.5f, 1};
        r.button->disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        r.other = Box("Other", {1000, 400}, {100, 100}, r.inner)->GetComponent<Image>();
        r.other->SetColor(OtherBase);
        r.checked = r.image;
        return r;
    }
};

// Reads the tint from the button at the time of the check, so cases that change a tint are
// compared with the new value.
Color TintOf(const Button& b, SelectionState s) {
    switch (s) {
        case SelectionState::Normal: return b.normalColor;
        case SelectionState::Highlighted: return b.highlightedColor;
        case SelectionState::Pressed: return b.pressedColor;
        case SelectionState::Disabled: return b.disabledColor;
    }
    // Reached for a state the switch does not list.
    return b.normalColor;
}

// Builds the rig, applies prepare, lets the button settle, records the colours, applies change and
// runs a single frame. That one frame is the point: a button that skips work while nothing changes
// must still notice this input at once.
TEST_P(SelectableStale, TintFollowsTheChangeOnTheNextFrame) {
    const StaleCase& c = GetParam();
    Rig r = MakeRig();
    if (c.prepare) c.prepare(r, *driver);
    for (int i = 0; i < 3; ++i) Frame();  // settled: these Updates find nothing new
    const Image* settledImage = r.checked;
    // The checked image is null when prepare removed it; the default colour is then just a filler
    // that is not compared.
    const Color settled = settledImage ? settledImage->color() : Color{};
    // Taken before the change, which may destroy this image.
    const Color settledOther = r.other->color();

    c.change(r, *driver);
    Frame();

    EXPECT_EQ(r.button->currentState(), c.expected);
    const Color tint = TintOf(*r.button, c.expected);
    // Base times tint, channel by channel. For Base {1, 0.5, 0.25, 1} and the disabled tint {0.5,
    // 0.5, 0.5, 0.5} this is {0.5, 0.25, 0.125, 0.5}.
    const Color want{c.base.r * tint.r, c.base.g * tint.g, c.base.b * tint.b, c.base.a * tint.a};
    const Color got = r.checked->color();
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
    // Each case must move the tint, or it would pass with a button that never looks again.
    if (r.checked == r.other) {
        EXPECT_FALSE(got == settledOther);
    } else if (r.checked == settledImage) {
        // An image created by the change itself matches neither branch, as it has no earlier
        // colour to differ from.
        EXPECT_FALSE(got == settled);
    }
}

// Each entry lists name, prepare, change, expected state and base. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Selectable, SelectableStale,
    ::testing::Values(
        StaleCase{"ParentGroupTurnsInteractionOff", nullptr,
                  [](Rig& r, HeadlessDriver&) { r.outerGroup->interactable = false; }, SelectionState::Disabled, Base},
        StaleCase{"OwnInteractableOff", nullptr, [](Rig& r, HeadlessDriver&) { r.button->interactable = false; },
                  SelectionState::Disabled, Base},
        StaleCase{"OwnInteractableBackOn", [](Rig& r, HeadlessDriver&) { r.button->interactable = false; },
                  [](Rig& r, HeadlessDriver&) { r.button->interactable = true; }, SelectionState::Normal, Base},
        StaleCase{"ParentGroupDisabled", [](Rig& r, HeadlessDriver&) { r.outerGroup->interactable = false; },
                  [](Rig& r, HeadlessDriver&) { r.outerGroup->SetEnabled(false); }, SelectionState::Normal, Base},
        StaleCase{"GroupAddedAbove", nullptr,
                  [](Rig& r, HeadlessDriver&) {
                      // The parent is Inner, which already has a group that allows interaction;
                      // the one added beside it must still turn the button off.
                      GameObject* mid = r.button->gameObject()->parent();
                      mid->AddComponent<CanvasGroup>()->interactable = false;
                  },
                  SelectionState::Disabled, Base},
        StaleCase{"GroupOnTheButtonItself", nullptr,
                  [](Rig& r, HeadlessDriver&) { r.button->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
                  SelectionState::Disabled, Base},
        StaleCase{"GroupDestroyed", [](Rig& r, HeadlessDriver&) { r.innerGroup->interactable = false; },
                  [](Rig& r, HeadlessDriver&) { DestroyImmediate(r.innerGroup); }, SelectionState::Normal, Base},
        StaleCase{"NearerGroupIgnoresParents", [](Rig& r, HeadlessDriver&) { r.outerGroup->interactable = false; },
                  [](Rig& r, HeadlessDriver&) { r.innerGroup->SetIgnoreParentGroups(true); }, SelectionState::Normal, Base},
        StaleCase{"IgnoringGroupDisabled",
                  [](Rig& r, HeadlessDriver&) {
                      // The button settles as Normal, since the inner group shields it from the
                      // outer one. Disabling the inner group ends the shielding, and the outer
                      // group's lock must then reach the button.
                      r.outerGroup->interactable = false;
                      r.innerGroup->SetIgnoreParentGroups(true);
                  },
                  [](Rig& r, HeadlessDriver&) { r.innerGroup->SetEnabled(false); }, SelectionState::Disabled, Base},
        StaleCase{"MovedUnderALockedGroup", nullptr,
                  [](Rig& r, HeadlessDriver&) { r.button->transform()->SetParent(r.locked->transform()); },
                  SelectionState::Disabled, Base},
        StaleCase{"PointerEnters", nullptr, [](Rig&, HeadlessDriver& d) { d.PointerMove(500, 400); },
                  SelectionState::Highlighted, Base},
        StaleCase{"PointerLeaves", [](Rig&, HeadlessDriver& d) { d.PointerMove(500, 400); },
                  [](Rig&, HeadlessDriver& d) { d.PointerMove(100, 100); }, SelectionState::Normal, Base},
        StaleCase{"PointerPresses", [](Rig&, HeadlessDriver& d) { d.PointerMove(500, 400); },
                  [](Rig&, HeadlessDriver& d) { d.PointerDown(500, 400); }, SelectionState::Pressed, Base},
        StaleCase{"ReactivatedUnderAGroupTurnedOffMeanwhile", nullptr,
                  [](Rig& r, HeadlessDriver& d) {
                      // The group is turned off while the button is hidden, after a frame has
                      // passed without it. On return the button must look at its groups afresh and
                      // not trust what it knew before.
                      r.button->gameObject()->SetActive(false);
                      d.Frame();
                      r.innerGroup->interactable = false;
                      r.button->gameObject()->SetActive(true);
                  },
                  SelectionState::Disabled, Base},
        StaleCase{"ReactivatedAfterThePointerLeftWhileHidden", [](Rig&, HeadlessDriver& d) { d.PointerMove(500, 400); },
                  [](Rig& r, HeadlessDriver& d) {
                      // The pointer leaves while the button is inactive, so a highlight kept from
                      // before must not come back with it.
                      r.button->gameObject()->SetActive(false);
                      d.PointerMove(100, 100);
                      r.button->gameObject()->SetActive(true);
                  },
                  SelectionState::Normal, Base},
        StaleCase{"ColourSetBySomeoneElse", nullptr, [](Rig& r, HeadlessDriver&) { r.image->SetColor(NewBase); },
                  SelectionState::Normal, NewBase},
        StaleCase{"AlphaSetBySomeoneElse", nullptr,
                  [](Rig& r, HeadlessDriver&) { r.image->SetColor({Base.r, Base.g, Base.b, 0.5f}); }, SelectionState::Normal,
                  Color{Base.r, Base.g, Base.b, 0.5f}},
        StaleCase{"PressedTintChangedWhilePressed",
                  [](Rig&, HeadlessDriver& d) {
                      // The press is not released, so the button stays Pressed through the
                      // settling frames. The change then moves only the tint's blue from 0.5 to
                      // 0.9, taking the result's blue from 0.125 to 0.225 with the state
                      // unchanged.
                      d.PointerMove(500, 400);
                      d.PointerDown(500, 400);
                  },
                  [](Rig& r, HeadlessDriver&) { r.button->pressedColor = {0.3f, 0.4f, 0.9f, 1}; }, SelectionState::Pressed,
                  Base},
        StaleCase{"DisabledTintAlphaChanged", [](Rig& r, HeadlessDriver&) { r.button->interactable = false; },
                  [](Rig& r, HeadlessDriver&) { r.button->disabledColor.a = 0.9f; }, SelectionState::Disabled, Base},
        StaleCase{"TintColourChanged", nullptr,
                  [](Rig& r, HeadlessDriver&) { r.button->normalColor = {0.4f, 0.4f, 0.4f, 1}; }, SelectionState::Normal,
                  Base},
        StaleCase{"TargetGraphicSwitched", nullptr,
                  [](Rig& r, HeadlessDriver&) {
                      r.button->targetGraphic.Set(r.other);
                      // The checks must follow the new target; the button's own image is no longer
                      // the one being tinted.
                      r.checked = r.other;
                  },
                  SelectionState::Normal, OtherBase},
        StaleCase{"TargetGraphicDestroyed",
                  [](Rig& r, HeadlessDriver&) { r.button->targetGraphic.Set(r.other); },
                  [](Rig& r, HeadlessDriver& d) {
                      // Torn down at the end of this frame: the next one tints the button's own image.
                      Destroy(r.other->gameObject());
                      // Lets the deferred destruction take place, so the target is really gone
                      // before the frame that is checked.
                      d.Frame();
                      r.image->SetColor(NewBase);
                  },
                  SelectionState::Normal, NewBase},
        StaleCase{"TargetByPathRecoloured",
                  [](Rig& r, HeadlessDriver&) { r.button->targetGraphic.path = "../Other"; },
                  [](Rig& r, HeadlessDriver&) {
                      // The path leads from the button to its sibling Other, so a recolouring
                      // there has to be noticed just as with a target set directly.
                      r.checked = r.other;
                      r.other->SetColor(NewBase);
                  },
                  SelectionState::Normal, NewBase},
        StaleCase{"GraphicAddedLater",
                  [](Rig& r, HeadlessDriver&) {
                      // With its only image gone, the button settles without anything to tint.
                      // r.image keeps pointing at the destroyed component and must not be read
                      // from here on.
                      DestroyImmediate(r.image);
                      r.checked = nullptr;
                  },
                  [](Rig& r, HeadlessDriver&) {
                      // The button has to find a graphic that did not exist when it settled, and
                      // tint it within the same single frame.
                      r.checked = r.button->gameObject()->AddComponent<Image>();
                      r.checked->SetColor(NewBase);
                  },
                  SelectionState::Normal, NewBase}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Exercises buttons, toggles, input fields and a progress bar on the fixture's canvas, mostly by
 * simulated taps and keys. Widgets are built with Box, and the tests that send input run a Frame
 * first. InputFieldTest adds a ready-made field, which the parameterised content cases reuse.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class WidgetTest : public uitest::UiTest {};

TEST_F(WidgetTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    Button* b = Box("Btn", {300, 300}, {200, 100})->AddComponent<Button>();
    std::vector<int> ran;
    b->onClick.AddListener([&] { ran.push_back(1); });
    b->onClick.AddListener([] { throw std::runtime_error("boom"); });
    // The returned handle is what RemoveListener takes later.
    int third = b->onClick.AddListener([&] { ran.push_back(3); });
    Frame();
    driver->Tap(b->gameObject());
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Logged("boom"));

    EXPECT_TRUE(b->onClick.RemoveListener(third));
    driver->Tap(b->gameObject());
    // The second tap adds only 1: the third listener is gone, and the throwing one before it
    // records nothing.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1}));
}

TEST_F(WidgetTest, TogglesOfAGroupAreExclusiveAndTheChosenOneStaysOn) {
    // The row covers the canvas exactly, so positions measured from its lower-left corner equal
    // screen positions. It has no Image.
    GameObject* row = Box("Row", screen / 2, screen, nullptr, false);
    auto* group = row->AddComponent<ToggleGroup>();
    Toggle* a = Box("A", {200, 200}, {100, 100}, row)->AddComponent<Toggle>();
    Toggle* b = Box("B", {400, 200}, {100, 100}, row)->AddComponent<Toggle>();
    // The two toggles join by different routes, a through a relative path to its parent row and b
    // by a direct call. Both must end up in the same group for b's tap to switch a off.
    a->groupRef.path = "..";
    b->SetGroup(group);
    a->SetIsOn(true);
    Frame();
    driver->Tap(b->gameObject());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // A second tap on the chosen toggle must not leave the group with nothing on.
    driver->Tap(b->gameObject());
    EXPECT_TRUE(b->isOn());
}

class InputFieldTest : public WidgetTest {
protected:
    // The label and placeholder are handed over by no reference, only as children named Text and
    // Placeholder, and they exist before the InputField is added. Their centre, {200, 40}, is the
    // middle of the 400 by 80 field, so they cover it.
    InputField* MakeField() {
        GameObject* go = Box("Field", {400, 400}, {400, 80});
        Box("Text", {200, 40}, {400, 80}, go, false)->AddComponent<Text>();
        Box("Placeholder", {200, 40}, {400, 80}, go, false)->AddComponent<Text>();
        return go->AddComponent<InputField>();
    }
};

TEST_F(InputFieldTest, TypingStopsAtTheLimitAndReturnSubmits) {
    InputField* field = MakeField();
    field->characterLimit = 5;
    std::string submitted, ended;
    field->onSubmit.AddListener([&](const std::string& s) { submitted = s; });
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Frame();
    driver->Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    driver->Tap(field->gameObject());
    ASSERT_TRUE(field->isFocused());
    // The limit counts characters, not bytes: "héllo" is five characters but six bytes in UTF-8.
    driver->Type("héllo world");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(field->gameObject()->transform()->Find("Text")->GetComponent<Text>()->text(), "héllo");
    EXPECT_FALSE(field->gameObject()->transform()->Find("Placeholder")->gameObject()->activeSelf());
    driver->PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "héll");
    driver->PressKey(KeyCode::Backspace);
    driver->PressKey(KeyCode::Backspace);
    driver->PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "h");  // the two bytes of é go together
    // Return fires both events with the same text and drops the focus.
    driver->PressKey(KeyCode::Return);
    EXPECT_EQ(submitted, "h");
    EXPECT_EQ(ended, "h");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditWithoutSubmit) {
    InputField* field = MakeField();
    int submits = 0, ends = 0;
    field->onSubmit.AddListener([&](const std::string&) { ++submits; });
    field->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    Frame();
    driver->Tap(field->gameObject());
    // The field spans x 200 to 600 and y 360 to 440, so this press lands outside it.
    driver->PointerDown(1500, 900);
    driver->PointerUp(1500, 900);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(ends, 1);
}

struct ContentCase {
    InputContentType type;
    const char* typed;
    const char* kept;
};
class InputFieldContent : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputFieldContent, KeepsOnlyWhatTheContentTypeAllows) {
    InputField* field = MakeField();
    field->contentType = GetParam().type;
    Frame();
    driver->Tap(field->gameObject());
    driver->Type(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().kept);
}

// For integers a minus survives only in front, so "-12a3.4-" loses the letter, the point and the
// last minus. For decimals the first point stays and the second is dropped.
INSTANTIATE_TEST_SUITE_P(Widgets, InputFieldContent,
                         ::testing::Values(ContentCase{InputContentType::IntegerNumber, "-12a3.4-", "-1234"},
                                           ContentCase{InputContentType::DecimalNumber, "1.2.3x", "1.23"},
                                           ContentCase{InputContentType::Alphanumeric, "a b_c9!", "abc9"},
                                           ContentCase{InputContentType::Standard, "a b", "a b"}));

TEST_F(WidgetTest, ProgressBarAnimatesOnUnscaledTimeWhilePaused) {
    GameObject* bar = Box("Bar", {400, 400}, {400, 40});
    Image* fill = Box("Fill", {200, 20}, {400, 40}, bar)->GetComponent<Image>();
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fillImage.Set(fill);
    progress->SetValue(0.2f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
    Time::timeScale = 0;
    progress->AnimateTo(1.f, 1.f, /*unscaledTime*/ true);
    RunFor(0.5);
    // Half of the one-second run from 0.2 to 1 gives 0.2 + 0.8 * 0.5 = 0.6; the tolerance absorbs
    // frame steps.
    EXPECT_NEAR(fill->fillAmount(), 0.6f, 0.02f);
    // 1.1 seconds have now passed, beyond the duration, so the fill must rest at exactly 1.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.f);
    EXPECT_FALSE(progress->isAnimating());

    progress->AnimateTo(0.f, 1.f);  // scaled time stands still
    RunFor(0.5);
    EXPECT_FLOAT_EQ(progress->value(), 1.f);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/TextAnimations.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/EffectCanvasTest.h"

namespace {

class TextAnimations : public testsupport::EffectCanvasTest {
protected:
    engine::Text* Label(const std::string& text) {
        engine::GameObject* go = Object("Label", canvas, true);
        go->rectTransform()->SetSize({600, 100});
        auto* label = go->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }
    // The label's texts as they change, with the frame count of each change.
    std::vector<std::string> Watch(engine::Text* label, const bool& done, std::vector<int>* frames = nullptr) {
        std::vector<std::string> seen;
        std::string last = label->text();
        for (int frame = 1; frame <= 600 && !done; ++frame) {
            Frame();
            if (label->text() == last) continue;
            last = label->text();
            seen.push_back(last);
            if (frames) frames->push_back(frame);
        }
        return seen;
    }
};

struct CountCase {
    int from, to;
    float seconds;
    std::vector<std::string> shown;
};
class Counting : public TextAnimations, public ::testing::WithParamInterface<CountCase> {};

}  // namespace

// A count moves in even steps every 0.1 s, shows whole numbers and ends exactly on its target.
TEST_P(Counting, StepsEvenlyToItsTarget) {
    const CountCase& c = GetParam();
    engine::Text* label = Label("");
    auto* counter = label->gameObject()->AddComponent<CountingLabel>();
    counter->SetValue(c.from);
    EXPECT_EQ(label->text(), std::to_string(c.from));
    int finished = 0;
    bool done = false;
    counter->CountTo(c.to, c.seconds, [&] {
        ++finished;
        done = true;
    });
    std::vector<int> frames;
    EXPECT_EQ(Watch(label, done, &frames), c.shown);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 6) << "the first change comes one step after the call";
    RunFor(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), std::to_string(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Counting,
    ::testing::Values(CountCase{0, 100, 1.f, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
                      CountCase{0, 100, 0.3f, {"33", "66", "100"}},
                      CountCase{100, 5, 1.f, {"90", "81", "71", "62", "52", "43", "33", "24", "14", "5"}},
                      CountCase{0, 5, 0.f, {"5"}},
                      CountCase{0, 7, 0.25f, {"2", "5", "7"}}));

namespace {

class RollingFade : public TextAnimations {
protected:
    RollingTextFade* Fade(const std::string& text, int range) {
        label = Label(text);
        auto* fade = label->gameObject()->AddComponent<RollingTextFade>();
        fade->range = range;
        fade->FadeSpeed = 25;  // no wait between steps: one step a frame
        return fade;
    }
    // The alphas of the drawn characters as the label shows them now.
    std::vector<int> ShownAlphas() const {
        std::vector<int> out;
        for (const engine::RichSpan& span : engine::ParseRichText(label->text()))
            if (span.text.find_first_not_of(' ') != std::string::npos) out.push_back(span.color ? static_cast<int>(std::lround(span.color->a * 255)) : -1);
        return out;
    }
    engine::Text* label = nullptr;
};

struct FadeCase {
    const char* text;
    int range;
    std::vector<std::vector<int>> steps;  // the drawn characters' alphas after each step
};
class FadeSteps : public RollingFade, public ::testing::WithParamInterface<FadeCase> {};

}  // namespace

// Each step raises the characters from the oldest still fading to the newest, one more each step.
TEST_P(FadeSteps, RaisesCharactersInAnOverlappingWave) {
    const FadeCase& c = GetParam();
    Fade(c.text, c.range);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        Frame();
        EXPECT_EQ(ShownAlphas(), c.steps[i]) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FadeSteps,
    ::testing::Values(FadeCase{"abc", 3, {{85, 0, 0}, {170, 85, 0}, {255, 170, 85}, {255, 255, 170}, {255, 255, 255}}},
                      FadeCase{"abc", 1, {{255, 0, 0}, {255, 255, 0}, {255, 255, 255}}},
                      FadeCase{"ab", 0, {{1, 0}, {2, 1}, {3, 2}}},
                      FadeCase{"a b", 3, {{85, 0}, {170, 0}, {255, 85}, {255, 170}, {255, 255}}}));

// Once every drawn character is opaque the flag rises, also for a text ending in spaces; a second
// later the plain text shows in opaque white, and hiding the text lowers the flag.
TEST_F(RollingFade, RaisesTheFlagWhenWholeAndShowsThePlainTextInWhite) {
    Fade("ab  ", 3);
    label->SetColor(engine::Color{1, 0, 0, 1});
    RollingTextFade::isCompleteText = true;
    Frame();
    EXPECT_FALSE(RollingTextFade::isCompleteText);
    EXPECT_FLOAT_EQ(label->color().a, 0.f);
    EXPECT_EQ(engine::ParseRichText(label->text()).front().color->r, 1.f) << "the characters keep the label's tint";
    ASSERT_TRUE(RunUntil([] { return RollingTextFade::isCompleteText; }, 1.0));
    EXPECT_EQ(ShownAlphas(), (std::vector<int>{255, 255}));
    RunFor(1.05);
    EXPECT_EQ(label->text(), "ab  ");
    EXPECT_EQ(label->color(), (engine::Color{1, 1, 1, 1}));
    label->gameObject()->SetActive(false);
    EXPECT_FALSE(RollingTextFade::isCompleteText);
}

// The typed text starts empty, hides its icon and button, and grows by one character a step.
TEST_F(TextAnimations, TypesTheStoryOneCharacterAtATime) {
    engine::Text* label = Label("Hé!");
    engine::GameObject* icon = Object("Icon", canvas, true);
    label->gameObject()->SetActive(false);
    auto* typing = label->gameObject()->AddComponent<TextEffect>();
    typing->icon = engine::Handle<engine::GameObject>(icon);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(typing->story, "Hé!");
    EXPECT_EQ(label->text(), "");
    bool never = false;
    EXPECT_EQ(Watch(label, never), (std::vector<std::string>{"H", "Hé", "Hé!"}));
    EXPECT_FALSE(icon->activeSelf());
}

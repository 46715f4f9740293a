/*
 * Checks the tutorial's typewriter, which copies a source label's text into a second label step by
 * step and then shows the next button. The panel is built inactive, and activating it starts the
 * typing, so each test fills the source first. The tests then advance a one-millisecond clock and
 * compare the typed label, the completion flag and the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/TextStyle.h"
#include "effects/UIEffect.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// A speech panel: the tutorial's text, the label it is typed into and the next button.
class Typewriter : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        driver.emplace(0.001);  // steps of 20 ms are exact only on a fine clock
        WriteAsset("l10n/English.json", R"({ "TusDecorate11": "Lovely, {0}!" })");
        engine::Localization::Reload();
        panel = Object("Panel", nullptr, true);
        // The panel stays off while the effect's handles are filled in below, because activation
        // is what starts the effect.
        panel->SetActive(false);
        source = Label("Source");
        typed = Label("Typed");
        next = Object("BtnNext", panel, true);
        next->SetActive(false);
        effect = panel->AddComponent<UIEffect>();
        effect->textutorial = engine::Handle<TextStyle>(source);
        effect->txtComplete = engine::Handle<TextStyle>(typed);
        effect->btnNext = engine::Handle<engine::GameObject>(next);
    }
    TextStyle* Label(const std::string& name) {
        engine::GameObject* go = Object(name, panel, true);
        go->AddComponent<engine::Text>();
        return go->AddComponent<TextStyle>();
    }
    // What the label shows, frame by frame, until it stops changing for a second.
    std::vector<std::string> Typing() {
        std::vector<std::string> shown;
        int still = 0;
        // A frame is 1 ms, so 1000 unchanged frames make the second. Shorter pauses, such as the
        // wait before the first letter, do not end the loop.
        while (still < 1000) {
            Frame();
            const std::string now = typed->GetCurrentContent();
            if (shown.empty() || shown.back() != now) {
                shown.push_back(now);
                still = 0;
            } else {
                ++still;
            }
        }
        return shown;
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* next = nullptr;
    TextStyle* source = nullptr;
    TextStyle* typed = nullptr;
    UIEffect* effect = nullptr;
};

}  // namespace

TEST_F(Typewriter, TypesAPlainStoryACharacterEachStepAndThenShowsNext) {
    source->ChangeContent("abcdefghij");
    panel->SetActive(true);
    EXPECT_EQ(UIEffect::instance.get(), effect);
    // The first letter comes at about 0.3 s. Five letters are then out by 0.395 s, and the last of
    // the ten is due near 0.48 s, inside the final run to 0.505 s.
    RunFor(0.295);
    EXPECT_EQ(typed->GetCurrentContent(), "");
    RunFor(0.1);  // five steps of 0.02 s
    EXPECT_EQ(typed->GetCurrentContent(), "abcde");
    EXPECT_FALSE(next->activeSelf());
    RunFor(0.11);
    EXPECT_EQ(typed->GetCurrentContent(), "abcdefghij");
    EXPECT_TRUE(effect->completetext);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(Typewriter, ATaggedWordAppearsWholeWithBothTags) {
    source->ChangeContent("go <b>now</b>");
    panel->SetActive(true);
    const std::vector<std::string> shown = Typing();
    // The leading empty string is the label before its first letter. From the opening tag on, the
    // whole run up to the closing tag lands in one step, so half a tag is never shown.
    const std::vector<std::string> expected = {"", "g", "go", "go ", "go <b>now</b>"};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(Typewriter, ALabelThatDidNotStartEmptyNeverCompletes) {
    // Typing appends to what the label already holds. The x stays in front, so the label never
    // equals the story and the button stays hidden even after all three letters.
    typed->ChangeContent("x");
    source->ChangeContent("abc");
    panel->SetActive(true);
    RunFor(1.0);
    EXPECT_EQ(typed->GetCurrentContent(), "xabc");
    EXPECT_FALSE(effect->completetext);
    EXPECT_FALSE(next->activeSelf());
}

TEST_F(Typewriter, TheDecorationGreetingNamesThePlayer) {
    // The name has to be stored before activation: the story already has {0} filled in when it is
    // read below, with no frame in between.
    engine::Prefs::SetString("fullName", "Mira");
    source->ChangeContent(engine::Localization::GetTranslation("TusDecorate11"));
    panel->SetActive(true);
    EXPECT_EQ(effect->story, "Lovely, Mira!");
    RunFor(1.0);
    EXPECT_EQ(typed->GetCurrentContent(), "Lovely, Mira!");
    EXPECT_TRUE(next->activeSelf());
}

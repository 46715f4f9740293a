/*
 * Checks how a TextStyle dresses a label: the colour, outline and shadow of each preset, the kind
 * it takes in each language, and what survives a switch. The tests set the language first, build a
 * label from a prefab written on the spot, apply a style or content, and read the result off the
 * components kept by the fixture. Later language changes go through the event dispatcher, so both
 * the start and the live switch are exercised.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/util/UIUtils.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class TextStyles : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("l10n/English.json", R"({ "Play": "Play" })");
        WriteAsset("l10n/French.json", R"({ "Play": "Jouer" })");
        // The reload has to follow both writes, or the tables just written would not be the ones
        // in use.
        engine::Localization::Reload();
    }
    // A label with its outline and shadow effects, started in the current language.
    TextStyle* Label(bool noReplace = false) {
        WriteAsset("prefabs/Test/Label.json",
                   std::string(R"({ "name": "Label", "rect": { "size": [300, 80] },
                       "components": [ { "type": "Text", "lineSpacing": 1.2 }, { "type": "Outline" }, { "type": "Shadow" } ],
                       "behaviours": [ { "type": "TextStyle", "NoReplaceText": )") +
                       (noReplace ? "true" : "false") + " } ] }");
        engine::GameObject* go = engine::Prefabs::Instantiate("Test/Label", nullptr);
        if (!go) return nullptr;
        label = go->GetComponent<engine::Text>();
        outline = go->GetComponent<engine::Outline>();
        shadow = go->GetComponent<engine::Shadow>();
        // One frame lets the new label start, so the language must be set before this call. A
        // language chosen afterwards reaches the label through SwitchTo.
        Frame();
        return go->GetComponent<TextStyle>();
    }
    // The event carries a flag and no language name: true means English, false the other language,
    // which is French in these tests.
    void SwitchTo(bool english) { EventDispatcher::Instance().Dispatch<EventName::ChangeLanguage>(english); }
    static bool Same(engine::Color a, engine::Color b) {
        // The tolerance absorbs rounding only. One step of a two-digit hex channel is 1/255, about
        // 0.004, so neighbouring hex colours still differ. Alpha is not compared.
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }

    engine::Text* label = nullptr;
    engine::Outline* outline = nullptr;
    engine::Shadow* shadow = nullptr;
};

// One row of the preset table. The outline's colour and distance are read only when outlineOn is
// true, so a row without an outline can leave them empty.
struct StyleCase {
    TYPE_TEXT type;
    bool english;
    const char* color;
    bool outlineOn;
    const char* outlineColor;
    float dx, dy;
    bool shadowOn;
};
class PresetStyles : public TextStyles, public ::testing::WithParamInterface<StyleCase> {};

}  // namespace

TEST_P(PresetStyles, TakeTheirColourOutlineAndShadowPerLanguage) {
    const StyleCase& c = GetParam();
    engine::Localization::SetCurrentLanguage(c.english ? "English" : "French");
    TextStyle* style = Label();
    ASSERT_NE(style, nullptr);
    style->ChangeStyleText(c.type);
    // Without NoReplaceText the kind follows the language: Mesh in English, Plain in French.
    EXPECT_EQ(style->kind(), c.english ? TextStyle::Kind::Mesh : TextStyle::Kind::Plain);
    EXPECT_TRUE(Same(label->color(), UIUtils::HexToColor(c.color)));
    EXPECT_EQ(outline->enabled(), c.outlineOn);
    if (c.outlineOn) {
        EXPECT_TRUE(Same(outline->effectColor(), UIUtils::HexToColor(c.outlineColor)));
        EXPECT_FLOAT_EQ(outline->effectDistance().x, c.dx);
        EXPECT_FLOAT_EQ(outline->effectDistance().y, c.dy);
    }
    EXPECT_EQ(shadow->enabled(), c.shadowOn);
}

// HeaderMega stands here twice because its face colour depends on the language, FFFFFF in English
// and 6722E2 in French, while its outline is the same in both.
INSTANTIATE_TEST_SUITE_P(
    Table, PresetStyles,
    ::testing::Values(StyleCase{TYPE_TEXT::HeaderMega, true, "FFFFFF", true, "6B3582", 1, -1, false},
                      StyleCase{TYPE_TEXT::HeaderMega, false, "6722E2", true, "6B3582", 1, -1, false},
                      StyleCase{TYPE_TEXT::Content, false, "BD5837", false, "", 0, 0, false},
                      StyleCase{TYPE_TEXT::TextGreen, false, "8ED815", true, "478C25", 0, 0, true},
                      StyleCase{TYPE_TEXT::ButtonGreen, true, "FFFFFF", true, "208D03", 1.5f, -1.5f, false}));

TEST_F(TextStyles, ShadowOfTheGreenTextSitsBelowIt) {
    engine::Localization::SetCurrentLanguage("French");
    Label()->ChangeStyleText(TYPE_TEXT::TextGreen);
    // The table above checks only that this shadow is on. Its colour is the same 478C25 as the
    // preset's outline.
    EXPECT_TRUE(Same(shadow->effectColor(), UIUtils::HexToColor("478C25")));
    EXPECT_FLOAT_EQ(shadow->effectDistance().y, -2.f);
}

// Content set before a language switch is what the label shows after it, and switching there and
// back leaves the label's spacing as it was.
TEST_F(TextStyles, ALanguageSwitchKeepsTheContentAndTheSpacing) {
    engine::Localization::SetCurrentLanguage("French");
    TextStyle* style = Label();
    style->ChangeContent("Bonjour");
    style->AddContent("!");
    EXPECT_EQ(style->TempContent, "Bonjour!");
    SwitchTo(true);
    EXPECT_EQ(style->kind(), TextStyle::Kind::Mesh);
    EXPECT_EQ(style->GetCurrentContent(), "Bonjour!");
    // The extra round trip matters: a spacing adjusted on the way to Mesh and not undone on the
    // way back would drift further from the prefab's 1.2 with each pass.
    SwitchTo(false);
    SwitchTo(true);
    SwitchTo(false);
    EXPECT_EQ(style->kind(), TextStyle::Kind::Plain);
    EXPECT_FLOAT_EQ(label->lineSpacing(), 1.2f);
    EXPECT_EQ(style->Startcontent, "Bonjour!");
}

TEST_F(TextStyles, ACustomStyleKeepsItsColourAndOutline) {
    engine::Localization::SetCurrentLanguage("French");
    TextStyle* style = Label();
    style->ChangeStyleTextCustomize(TextStyle::colorRank1, TYPE_OUTLINE_SHADOW::ScoreLB);
    EXPECT_TRUE(Same(label->color(), UIUtils::HexToColor("F84300")));
    EXPECT_TRUE(Same(outline->effectColor(), UIUtils::HexToColor("0D53FA")));
    // None turns off the outline that the ScoreLB call has just coloured, so a style left over
    // from an earlier call does not linger.
    style->ChangeStyleTextCustomize(TextStyle::colorRank2, TYPE_OUTLINE_SHADOW::None);
    EXPECT_FALSE(outline->enabled());
}

TEST_F(TextStyles, NoReplaceTextKeepsItsKindInEveryLanguage) {
    engine::Localization::SetCurrentLanguage("English");
    TextStyle* fixed = Label(true);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->kind(), TextStyle::Kind::Plain);
    // An ordinary label would be Mesh in English, so Plain both at the start and after the event
    // shows that the flag holds in both paths.
    SwitchTo(true);
    EXPECT_EQ(fixed->kind(), TextStyle::Kind::Plain);
}

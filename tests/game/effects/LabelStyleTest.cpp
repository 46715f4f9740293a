/*
 * Builds popups from JSON templates and checks which text style each label under test ends up
 * with. A test assembles the template with the fixture's helpers, has engine::Prefabs build it,
 * lets frames pass and then reads the TextStyle, Outline, Shadow and Text components on the
 * labels. The cases cover labels that take the preset of their place, labels that keep the look
 * written in the template, and labels that code restyles afterwards. The helpers share one root
 * pointer, so the tree has to be built before a label is looked up by path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/UIUtils.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using nlohmann::json;

namespace {

// Labels of a template that names no style for them, each in a place that decides its preset.
class LabelStyles : public testsupport::EngineTest {
protected:
    // Runs one frame after building, so the labels have had their first frame when the caller
    // looks at them. A failed build comes back as null, which callers catch with ASSERT_TRUE. A
    // test that must act before that frame has to call engine::Prefabs::Build itself.
    engine::GameObject* Build(const json& children) {
        json node = {{"name", "Popup"},
                     {"rect", {{"size", {900, 600}}}},
                     {"components", json::array({{{"type", "Image"}, {"sprite", "UI2020/popup_bg"}}})},
                     {"children", children}};
        root = engine::Prefabs::Build(node, nullptr, nullptr, "test:LabelStyles");
        Frame();
        return root;
    }
    // The label becomes the button's sole child, so a test reaches it as the button's name, a
    // slash and the label's name. The buttons built here differ in name and sprite, and their size
    // and components are the same.
    static json Button(const std::string& name, const std::string& sprite, json label) {
        return {{"name", name},
                {"rect", {{"size", {300, 100}}}},
                {"components", json::array({{{"type", "Image"}, {"sprite", sprite}}, {{"type", "Button"}}})},
                {"children", json::array({label})}};
    }
    // A null colour leaves the key out of the template, which is a different input from writing
    // "#FFFFFF", and the tests use both as white. Entries of `extra` go after the Text component,
    // which is how a template draws its own outline or shadow.
    static json Label(const std::string& name, const char* color = nullptr, json extra = json::array()) {
        json text = {{"type", "Text"}, {"text", name}, {"fontSize", 30}};
        if (color) text["color"] = color;
        json components = json::array({text});
        for (const json& c : extra) components.push_back(c);
        return {{"name", name}, {"rect", {{"size", {200, 60}}}}, {"components", components}};
    }
    // The path is relative to the popup, as in "BtnGo/Label". It must name an existing object,
    // because the result of Find is used directly.
    engine::GameObject* At(const std::string& path) { return root->transform()->Find(path)->gameObject(); }
    // The tolerance is finer than one step of an 8-bit channel (1/255 is about 0.0039), so two hex
    // colours one step apart still count as different. Alpha is not compared.
    static bool Same(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }

    engine::GameObject* root = nullptr;
};

// One row of the place table: `path` picks the label to inspect, `preset` and `outlined` are what
// it should have got, and `name` becomes the suffix of the test's name.
struct PlaceCase {
    const char* name;
    const char* path;
    TYPE_TEXT preset;
    bool outlined;
};
class LabelPlaces : public LabelStyles, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

// The same six labels are built for every case and the parameter merely picks the one to inspect,
// so a preset leaking from one place to a neighbour would show up as well.
TEST_P(LabelPlaces, AWhiteLabelTakesThePresetOfItsPlace) {
    ASSERT_TRUE(Build(json::array({Button("BtnGo", "UI2020/btn_green", Label("Label")),
                                   Button("BtnNo", "Booster/btn_red", Label("Label")),
                                   Button("BtnWatch", "UIGameplay/btn_watch", Label("Label")),
                                   Button("BtnPlain", "UI2020/panel", Label("Label")), Label("Title"),
                                   Label("Message", "#FFFFFF")})));
    const PlaceCase c = GetParam();
    engine::GameObject* label = At(c.path);
    auto* style = label->GetComponent<TextStyle>();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->TypeText, c.preset);
    // Taking a preset and keeping the template's look exclude each other, so this flag has to be
    // false even where the preset is None.
    EXPECT_FALSE(style->keepsTemplateLook());
    auto* outline = label->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    // The Outline component is expected in every case, including None. What the preset decides is
    // whether it is enabled.
    EXPECT_EQ(outline->enabled(), c.outlined);
    // The expected outline values come from TextStyle's own lookups, so this checks that the label
    // agrees with them and does not pin literal colours. With no outline there is nothing to
    // compare, and the block is skipped.
    const TYPE_OUTLINE_SHADOW kind = TextStyle::OutlineOf(c.preset);
    if (c.outlined) {
        EXPECT_TRUE(Same(outline->effectColor(), TextStyle::ColorOutline(kind)));
        EXPECT_EQ(outline->effectDistance(), TextStyle::EffectDistanceOutline(kind));
    }
    EXPECT_TRUE(Same(label->GetComponent<engine::Text>()->color(), TextStyle::ColorText(c.preset)));
}

// The last two rows are white labels directly under the popup, and just the one called Title
// becomes a Header. The lambda turns each row's name into part of the test name, so the names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, LabelPlaces,
    ::testing::Values(PlaceCase{"GreenButton", "BtnGo/Label", TYPE_TEXT::ButtonGreen, true},
                      PlaceCase{"RedButton", "BtnNo/Label", TYPE_TEXT::ButtonRed, true},
                      PlaceCase{"AdvertButton", "BtnWatch/Label", TYPE_TEXT::AdsReward, true},
                      PlaceCase{"ColourlessButton", "BtnPlain/Label", TYPE_TEXT::None, false},
                      PlaceCase{"Title", "Title", TYPE_TEXT::Header, true},
                      PlaceCase{"Other", "Message", TYPE_TEXT::None, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(LabelStyles, AColouredLabelKeepsItsTemplateLookUntilCodeStylesIt) {
    ASSERT_TRUE(Build(json::array(
        {Label("Content", "#5A3A1E", json::array({{{"type", "Shadow"}, {"effectColor", "#00000080"}, {"effectDistance", {2, -2}}}}))})));
    engine::GameObject* label = At("Content");
    auto* style = label->GetComponent<TextStyle>();
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->keepsTemplateLook());
    auto* text = label->GetComponent<engine::Text>();
    auto* shadow = label->GetComponent<engine::Shadow>();
    EXPECT_TRUE(Same(text->color(), UIUtils::HexToColor("5A3A1E")));
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(shadow->effectDistance(), (engine::Vec2{2, -2}));
    // The template lists a Shadow and no Outline, yet the component is there, switched off until a
    // style needs it.
    EXPECT_FALSE(label->GetComponent<engine::Outline>()->enabled());
    // Code choosing a style takes over the label.
    style->ChangeStyleText(TYPE_TEXT::TextGreen);
    EXPECT_FALSE(style->keepsTemplateLook());
    EXPECT_TRUE(Same(text->color(), UIUtils::HexToColor("8ED815")));
    EXPECT_TRUE(label->GetComponent<engine::Outline>()->enabled());
    // `shadow` was fetched before the style change, so this shows the existing component being
    // rewritten in place: black becomes green and the distance goes from (2, -2) to (0, -2).
    EXPECT_TRUE(Same(shadow->effectColor(), UIUtils::HexToColor("478C25")));
    EXPECT_EQ(shadow->effectDistance(), (engine::Vec2{0, -2}));
}

// A white label whose template draws its own outline or shadow keeps it wherever it sits: the
// preset of its place (the plain one switches every effect off) would leave white on a light panel.
TEST_F(LabelStyles, AWhiteLabelKeepsTheOutlineOrShadowItsTemplateDraws) {
    const json outline = json::array({{{"type", "Outline"}, {"effectColor", "#5A3414"}, {"effectDistance", {2, -2}}}});
    const json shadow = json::array({{{"type", "Shadow"}, {"effectColor", "#5A3414"}, {"effectDistance", {0, -3}}}});
    // Three of these places would give a preset in other circumstances: Title would become a
    // Header, the green button's label ButtonGreen and Count the plain None. The effect drawn by
    // the template has to win over each of them.
    ASSERT_TRUE(Build(json::array({Label("Count", "#FFFFFF", outline), Label("Title", nullptr, outline),
                                   Button("BtnGo", "UI2020/btn_green", Label("Label", nullptr, outline)),
                                   Label("Amount", nullptr, shadow)})));
    for (const char* path : {"Count", "Title", "BtnGo/Label", "Amount"}) {
        // The checks run in a loop, so the path is attached to any failure to tell which label
        // broke.
        SCOPED_TRACE(path);
        engine::GameObject* label = At(path);
        auto* style = label->GetComponent<TextStyle>();
        ASSERT_NE(style, nullptr);
        EXPECT_TRUE(style->keepsTemplateLook());
        EXPECT_TRUE(Same(label->GetComponent<engine::Text>()->color(), engine::Color{1, 1, 1, 1}));
        const bool outlined = std::string(path) != "Amount";
        // The casts give both branches one common type, which is enough to read enabled(). The
        // colour is read from the concrete component further down.
        auto* effect = outlined ? static_cast<engine::Behaviour*>(label->GetComponent<engine::Outline>())
                                : static_cast<engine::Behaviour*>(label->GetComponent<engine::Shadow>());
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->enabled());
        const engine::Color color = outlined ? label->GetComponent<engine::Outline>()->effectColor()
                                             : label->GetComponent<engine::Shadow>()->effectColor();
        EXPECT_TRUE(Same(color, UIUtils::HexToColor("5A3414")));
    }
    // Code choosing a style still takes over.
    At("Count")->GetComponent<TextStyle>()->ChangeStyleText(TYPE_TEXT::None);
    EXPECT_FALSE(At("Count")->GetComponent<engine::Outline>()->enabled());
}

// A popup's code runs before its labels' first frame (a shop selects its tab as it is shown): the
// colour it sets on a label the loader styled stands, and a style code picks later still applies.
TEST_F(LabelStyles, AColourCodeSetsBeforeTheLabelsFirstFrameStands) {
    json node = {{"name", "Popup"},
                 {"rect", {{"size", {900, 600}}}},
                 {"children", json::array({Button("BtnTab", "IAPSprite/Ui_boost_button_select", Label("Label")), Label("Title")})}};
    // Called directly because the fixture's Build runs a frame, and the changes below have to land
    // before the first one.
    root = engine::Prefabs::Build(node, nullptr, nullptr, "test:LabelStyles");
    ASSERT_NE(root, nullptr);
    const engine::Color brown = UIUtils::HexToColor("B86D37");
    At("BtnTab/Label")->GetComponent<engine::Text>()->SetColor(brown);
    At("Title")->GetComponent<engine::Outline>()->SetEnabled(false);
    // Frames pass here so that a style applied late, on a label's first frame, would have
    // overwritten the colour and the outline switch before they are checked.
    Frame();
    Frame();
    EXPECT_TRUE(Same(At("BtnTab/Label")->GetComponent<engine::Text>()->color(), brown));
    EXPECT_FALSE(At("Title")->GetComponent<engine::Outline>()->enabled());
    // Header is also what a label in this place gets from the loader, so the call has to apply the
    // style again and not skip it as unchanged.
    At("Title")->GetComponent<TextStyle>()->ChangeStyleText(TYPE_TEXT::Header);
    EXPECT_TRUE(At("Title")->GetComponent<engine::Outline>()->enabled());
}

TEST_F(LabelStyles, ALabelWithItsOwnStyleIsLeftAsItsTemplateSays) {
    json label = Label("Label");
    // Blue on a green button makes the two sources differ: a loader that ignored the template's
    // own style would leave ButtonGreen here, or a second TextStyle component.
    label["behaviours"] = json::array({{{"type", "TextStyle"}, {"TypeText", "ButtonBlue"}}});
    ASSERT_TRUE(Build(json::array({Button("BtnGo", "UI2020/btn_green", label)})));
    engine::GameObject* go = At("BtnGo/Label");
    EXPECT_EQ(go->GetComponents<TextStyle>().size(), 1u);
    EXPECT_EQ(go->GetComponent<TextStyle>()->TypeText, TYPE_TEXT::ButtonBlue);
    EXPECT_EQ(go->GetComponent<engine::Outline>(), nullptr);  // the template gave it none
}

TEST_F(LabelStyles, ContentSetThroughTheFittedStyleShowsAtOnce) {
    ASSERT_TRUE(Build(json::array({Label("Count", "#5A3A1E")})));
    auto* style = At("Count")->GetComponent<TextStyle>();
    // No frame runs between these calls and the checks, so the text must reach the Text component
    // at once. AddContent appends to what ChangeContent set, and TempContent follows both.
    style->ChangeContent("x12");
    style->AddContent("!");
    EXPECT_EQ(At("Count")->GetComponent<engine::Text>()->text(), "x12!");
    EXPECT_EQ(style->TempContent, "x12!");
}

TEST_F(LabelStyles, ObjectsWithoutTextGetNoStyle) {
    ASSERT_TRUE(Build(json::array({Button("BtnGo", "UI2020/btn_green", Label("Label"))})));
    // Neither the popup nor the button carries a Text component. The button's child does, and its
    // style must not spread to the parent.
    EXPECT_EQ(root->GetComponent<TextStyle>(), nullptr);
    EXPECT_EQ(At("BtnGo")->GetComponent<TextStyle>(), nullptr);
    EXPECT_EQ(At("BtnGo")->GetComponent<engine::Outline>(), nullptr);
}

// Cards and rows are copies of a template's object: the copy keeps the styles the loader fitted.
TEST_F(LabelStyles, ACopyOfAStyledObjectKeepsItsFittedStyles) {
    ASSERT_TRUE(Build(json::array({Button("BtnGo", "UI2020/btn_green", Label("Label")), Label("Content", "#5A3A1E")})));
    engine::GameObject* copy = engine::Instantiate(root);
    Frame();
    // A component that cannot be copied is reported in the log, so the captured lines are searched
    // for that message and the offending line is printed on failure.
    for (const auto& line : engine::Log::Captured()) EXPECT_EQ(line.text.find("cannot be copied"), std::string::npos) << line.text;
    // Looked up through the copy's own transform, since At searches the original tree.
    auto* preset = copy->transform()->Find("BtnGo/Label")->gameObject();
    ASSERT_NE(preset->GetComponent<TextStyle>(), nullptr);
    EXPECT_EQ(preset->GetComponent<TextStyle>()->TypeText, TYPE_TEXT::ButtonGreen);
    ASSERT_NE(preset->GetComponent<engine::Outline>(), nullptr);
    EXPECT_TRUE(preset->GetComponent<engine::Outline>()->enabled());
    auto* content = copy->transform()->Find("Content")->gameObject();
    ASSERT_NE(content->GetComponent<TextStyle>(), nullptr);
    EXPECT_TRUE(content->GetComponent<TextStyle>()->keepsTemplateLook());
    EXPECT_TRUE(Same(content->GetComponent<engine::Text>()->color(), UIUtils::HexToColor("5A3A1E")));
    EXPECT_FALSE(content->GetComponent<engine::Outline>()->enabled());
}

// Term binding, parameters, the language switch and the fonts that follow it.
#include <gtest/gtest.h>

#include "core/events/EventDispatcher.h"
#include "core/language/Autofont.h"
#include "core/language/changeFont.h"
#include "core/language/I18nExtension.h"
#include "core/language/I18nManager.h"
#include "core/language/I18nText.h"
#include "core/state/GameSetting.h"
#include "data/store/DataUtils.h"
#include "effects/TextStyle.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/language/SetLanguage.h"
#include "ui/language/SettingLanguage.h"

#include <filesystem>

namespace {

// Both languages carry the same four terms, and three of them read differently in each, so a label
// that follows a switch can be told from one that doesn't. Blank exists but is empty in both.
class Language : public testsupport::EngineTest {
protected:
    // The order matters: the term files have to be on disk before Reload, and a language has to be
    // loaded before it can be made current. Every test therefore starts in English with a manager
    // already made.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("l10n/English.json", R"json({ "Play": "Play", "Full": "Full",
            "Social/ASK_HEART_TIME": "Ask again in {[TIME]} ({[TIME]})", "Blank": "" })json");
        WriteAsset("l10n/Vietnamese.json", R"json({ "Play": "Chơi", "Full": "Đầy",
            "Social/ASK_HEART_TIME": "Xin lại sau {[TIME]} ({[TIME]})", "Blank": "" })json");
        engine::Localization::Reload();
        engine::Localization::SetCurrentLanguage("English");
        manager = Make<I18nManager>("I18n");
    }

    engine::Text* Label(const std::string& name, engine::GameObject* parent = nullptr) {
        return Object(name, parent, /*rect*/ true)->AddComponent<engine::Text>();
    }

    // Tests use this pointer just for SetLabelTerm and GetTextI18n; the I18nExtension calls are
    // static and are given no manager.
    I18nManager* manager = nullptr;
};

// The label is bound to a known term first, so there is a live binding for the unknown term to
// remove.
TEST_F(Language, UnknownTermShowsRawAndStopsFollowingTheLanguage) {
    engine::Text* label = Label("Label");
    I18nExtension::SetTextI18n(label, "Play");
    EXPECT_EQ(label->text(), "Play");
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label->text(), "Chơi");

    I18nExtension::SetTextI18n(label, "Menu/NOT_THERE");
    EXPECT_EQ(label->text(), "Menu/NOT_THERE");
    EXPECT_TRUE(Logged("Term not Existed : Menu/NOT_THERE"));
    // The component that follows the language is gone, not merely idle. Had the old binding to
    // Play survived, the switch below would overwrite the raw key with "Play".
    EXPECT_EQ(label->GetComponent<engine::Localize>(), nullptr);
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label->text(), "Menu/NOT_THERE");
}

TEST_F(Language, EmptyTermEmptiesTheLabelWithoutALogLine) {
    engine::Text* label = Label("Label");
    // Starting from "old" proves that the empty term writes to the label; a fresh label could be
    // empty anyway.
    label->SetText("old");
    manager->SetLabelTerm(label, "");
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(Logged("Term not Existed"));
}

// The placeholder stands twice in the term, so replacing just the first match would leave a
// visible {[TIME]} behind.
TEST_F(Language, ParametersFillEveryPlaceholderAndOutliveARebind) {
    engine::Text* label = Label("Label");
    I18nExtension::SetTextI18n(label, "Social/ASK_HEART_TIME", {{"TIME", "04:59"}});
    EXPECT_EQ(label->text(), "Ask again in 04:59 (04:59)");
    // Binding the same term again without parameters keeps the stored TIME, so the text still
    // shows 04:59 instead of a bare placeholder.
    I18nExtension::SetTextI18n(label, "Social/ASK_HEART_TIME");
    EXPECT_EQ(label->text(), "Ask again in 04:59 (04:59)");
    I18nExtension::SetTextI18n(label, "Social/ASK_HEART_TIME", {{"TIME", "04:58"}});
    EXPECT_EQ(label->text(), "Ask again in 04:58 (04:58)");
    // The switch fills the Vietnamese text with the latest value, 04:58, though nobody passes it
    // again.
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label->text(), "Xin lại sau 04:58 (04:58)");
}

TEST_F(Language, TextWithParameters) {
    EXPECT_EQ(manager->GetTextI18n("Social/ASK_HEART_TIME", {{"TIME", "1m"}}), "Ask again in 1m (1m)");
    // A term that exists with empty text yields an empty string, unlike an unknown term, whose raw
    // key is shown on a label.
    EXPECT_EQ(manager->GetTextI18n("Blank", {{"TIME", "1m"}}), "");
    EXPECT_EQ(I18nExtension::GetTextI18n("Social/ASK_HEART_TIME", {{"TIME", "2m"}}), "Ask again in 2m (2m)");
}

TEST_F(Language, I18nTextBindsItsLabelWithTheLaterOfTwoEqualKeys) {
    engine::GameObject* go = Object("Label", nullptr, true);
    auto* label = go->AddComponent<engine::Text>();
    auto* text = go->AddComponent<I18nText>();
    text->key = "Social/ASK_HEART_TIME";
    // Three entries become two pairs: the second TIME replaces the value 1h with 2h but keeps the
    // first one's place, so params[0] is TIME. OTHER matches no placeholder and leaves the text as
    // it is.
    text->i18n_params = {{"TIME", "1h", 0}, {"OTHER", "x", 0}, {"TIME", "2h", 0}};
    const I18nParams params = I18nText::ListToDict(text->i18n_params);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0], (std::pair<std::string, std::string>{"TIME", "2h"}));
    // The key and parameters are set after the component is added; one frame is enough for it to
    // bind the label on its own object.
    Frame();
    EXPECT_EQ(label->text(), "Ask again in 2h (2h)");
}

// The font switch sits on a child object and changes the label of its parent, so the position and
// font checked below belong to HeartCount.
TEST_F(Language, SwitchPersistsUnderItsKeyAndSwitchesFonts) {
    engine::GameObject* counter = Object("HeartCount", nullptr, true);
    counter->transform()->SetLocalPosition({12.f, 5.7f, 3.f});
    auto* label = counter->AddComponent<engine::Text>();
    engine::GameObject* fontSwitch = Object("Font", counter, true);
    auto* font = fontSwitch->AddComponent<changeFont>();
    font->font = {"EnglishFont", "OtherFont"};
    font->isHeartTopbar = true;
    // Applies the first font as a known starting point, so the later change to OtherFont must come
    // from the language switch.
    font->ApplyFont(true);
    ASSERT_EQ(label->font(), "EnglishFont");

    engine::GameObject* button = Object("Vietnamese", nullptr, true);
    auto* setLanguage = button->AddComponent<SetLanguage>();
    setLanguage->_Language = "Vietnamese";
    // The language applied and stored is the name in _Language; 1 is the index at which the
    // popup's button list holds Vietnamese.
    setLanguage->ApplyLanguage(1);

    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(engine::Prefs::GetString("SetCurrentLanguage"), "Vietnamese");
    EXPECT_EQ(label->font(), "OtherFont");
    EXPECT_TRUE(label->resizeTextForBestFit());
    EXPECT_EQ(label->resizeTextMaxSize(), 32);
    EXPECT_NEAR(label->color().r, 131.f / 255.f, 1e-6f);
    // The top bar label moves down by 3, from 5.7 to 2.7; x stays 12 and the starting z of 3
    // becomes 0.
    EXPECT_EQ(counter->transform()->localPosition(), (engine::Vec3{12.f, 2.7f, 0.f}));

    setLanguage->_Language = "English";
    setLanguage->ApplyLanguage(0);
    EXPECT_EQ(engine::Prefs::GetString("SetCurrentLanguage"), "English");
    EXPECT_EQ(label->font(), "EnglishFont");
    EXPECT_FALSE(label->resizeTextForBestFit());
    EXPECT_EQ(label->fontSize(), 17);
    // Going back restores y to 5.7 instead of shifting it again, while z stays 0 and does not
    // return to 3.
    EXPECT_EQ(counter->transform()->localPosition(), (engine::Vec3{12.f, 5.7f, 0.f}));
}

// No term file exists for Thai, so the choice is refused before anything is stored and English
// stays current.
TEST_F(Language, LanguageThePackageLacksChangesNothing) {
    engine::GameObject* button = Object("Thai", nullptr, true);
    auto* setLanguage = button->AddComponent<SetLanguage>();
    setLanguage->_Language = "Thai";
    setLanguage->ApplyLanguage(9);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(engine::Prefs::HasKey("SetCurrentLanguage"));
}

TEST_F(Language, FontFollowsTheStoredChoiceWhenEnabled) {
    // The stored choice and the current language disagree on purpose: EnglishFont at the end shows
    // that the stored one decides.
    DataUtils::SetString("SetCurrentLanguage", "English");
    engine::Localization::SetCurrentLanguage("Vietnamese");
    engine::GameObject* parent = Object("Label", nullptr, true);
    auto* label = parent->AddComponent<engine::Text>();
    engine::GameObject* child = Object("Font", parent, true);
    // The child is inactive while the component is added and its fonts are filled in, so enabling
    // it below runs with a complete list.
    child->SetActive(false);
    auto* font = child->AddComponent<changeFont>();
    font->font = {"EnglishFont", "OtherFont"};
    child->SetActive(true);
    EXPECT_EQ(label->font(), "EnglishFont");
}

TEST_F(Language, AutofontSetsEveryListedLabelAndByTheStoredLanguage) {
    WriteAsset("prefabs/Test/Fonts.json", R"({ "name": "Fonts",
        "behaviours": [ { "type": "Autofont", "listText": [ "A", "B", "C" ], "ltstFont": [ "VietFont", "OtherFont" ] } ],
        "children": [ { "name": "A", "rect": {}, "components": [ { "type": "Text" } ] },
                      { "name": "B", "rect": {}, "components": [ { "type": "Text" } ] },
                      { "name": "C", "rect": {}, "components": [ { "type": "Text" } ] } ] })");
    engine::GameObject* root = engine::Prefabs::Instantiate("Test/Fonts", nullptr);
    ASSERT_NE(root, nullptr);
    auto* fonts = root->GetComponent<Autofont>();
    ASSERT_EQ(fonts->listText.size(), 3u);
    fonts->SetFont(1);
    for (const auto& label : fonts->listText) EXPECT_EQ(label->font(), "OtherFont");
    fonts->SetFont(2);  // no such font: the labels keep theirs
    EXPECT_EQ(fonts->listText[2]->font(), "OtherFont");

    // This label is neither in the prefab nor in listText, so its new font shows that SetFontALL
    // reaches beyond the list.
    engine::Text* elsewhere = Label("Elsewhere");
    // With this value stored, SetFontALL picks entry 0 of ltstFont, VietFont. The listed labels
    // held OtherFont until then, so their change is visible too.
    DataUtils::SetString("SetCurrentLanguage", "Tiếng Việt");
    fonts->SetFontALL();
    EXPECT_TRUE(Logged("the fonts follow the chosen language", engine::LogLevel::Info));
    EXPECT_EQ(elsewhere->font(), "VietFont");
    EXPECT_EQ(fonts->listText[0]->font(), "VietFont");
}

// The shipped popup template, against the shipped terms.
class LanguagePopup : public Language {
protected:
    void SetUp() override {
        Language::SetUp();
        std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
        // Overwriting lets the copy succeed when an earlier run left the file there; without that
        // option copy_file reports an error.
        std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/Language.json",
                                   assetsDir + "/prefabs/Prefabs/Language.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Drops any template cached earlier, so the popup is built from the file just copied.
        engine::Prefabs::ClearCache();
        // A flag of 1 offers the language and 0 hides its button; the flags are set before the
        // popup is instantiated, because it reads them while being set up.
        GameSetting::Language_English = 1;
        GameSetting::Language_Vietnamese = 1;
        GameSetting::Language_Thai = 0;
    }
};

TEST_F(LanguagePopup, MarksTheCurrentLanguageAndHidesDisabledOnes) {
    engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/Language", nullptr);
    ASSERT_NE(popup, nullptr);
    auto* language = popup->GetComponent<SettingLanguage>();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(SettingLanguage::Instance(), language);
    EXPECT_EQ(language->GetNamePopup(), NamePopups::Language);
    // Hidden languages keep their place in the list, which is why Thai can still be checked at
    // index 9.
    ASSERT_EQ(language->lstButtonLanguage.size(), 12u);
    EXPECT_TRUE(language->lstButtonLanguage[0]->activeSelf());
    EXPECT_TRUE(language->lstButtonLanguage[1]->activeSelf());
    EXPECT_FALSE(language->lstButtonLanguage[9]->activeSelf());  // Thai
    EXPECT_EQ(language->LstImgButton[0]->sprite(), language->sprchoose);
    EXPECT_EQ(language->LstImgButton[1]->sprite(), language->sprUnchoose);
    EXPECT_EQ(language->txtLanguage[0]->typeText(), TYPE_TEXT::AdsReward);
    EXPECT_EQ(language->txtLanguage[1]->typeText(), TYPE_TEXT::ContentNumber);
    // Only offered languages are listed here, so an index into this list need not match one into
    // lstButtonLanguage.
    EXPECT_EQ(GameSetting::lstLanguage, (std::vector<std::string>{"English", "Vietnamese"}));

    // Tapping Vietnamese switches the language and moves the mark.
    language->lstButtonLanguage[1]->GetComponent<SetLanguage>()->ApplyLanguage(1);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Vietnamese");
    // No frame runs between the tap and these checks, so the mark has to move within ApplyLanguage
    // itself.
    EXPECT_EQ(language->LstImgButton[1]->sprite(), language->sprchoose);
    EXPECT_EQ(language->LstImgButton[0]->sprite(), language->sprUnchoose);
    EXPECT_EQ(language->txtLanguage[1]->typeText(), TYPE_TEXT::AdsReward);

    // The handle turns false once the object is destroyed, so it can be tested after the raw popup
    // pointer has become invalid.
    engine::Handle<engine::GameObject> alive(popup);
    language->Close();
    // Close hides the content at once but destroys the popup later, within the 1.1 seconds run
    // below; language must not be used after that.
    EXPECT_FALSE(language->main->activeSelf());
    EXPECT_TRUE(alive);
    RunFor(1.1);
    EXPECT_FALSE(alive);
}

}  // namespace

// The language a player picks from the start-up screen's settings, with the shipped scene, templates,
// database and language files, and the language the next run starts in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/language/SetLanguage.h"
#include "ui/language/SettingLanguage.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// The tests start the first scene of the build against the shipped assets, with the network probe
// and the system language fixed, and read labels by their path in the scene. A language can come
// from a tap in the popup, from the stored pref "SetCurrentLanguage" or from the system, and each
// test isolates one of these. Order matters: the pref and the system language are set before
// StartGame, while the GameSetting language flags are set after it and before the popup opens.
constexpr const char* Popups = "Canvas/Popups";

class LanguageChoice : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Reachability::SetProbe([](const engine::ProbeRequest&) { return engine::ProbeOutcome::Unreachable; });
        // With nothing stored, start-up shows English on any machine, which the first test counts
        // on when it expects "Settings".
        engine::SystemInfo::SetLanguageOverride("English");
    }
    void TearDown() override {
        // The override is held by a static engine class and not by the fixture, so it has to be
        // dropped here or it would outlive the test.
        engine::SystemInfo::ResetOverrides();
        EngineTest::TearDown();
    }

    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadBuildSettings());
        engine::SceneManager::LoadScene(0);
        RunFor(0.1);
    }

    // A missing object or Text gives a string that holds the path, so a failed comparison says
    // which label was not found and no null is followed.
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }

    // Needs StartGame first. Null means that one of the two buttons could not be tapped; the
    // second tap depends on the settings popup opened by the first.
    SettingLanguage* OpenLanguagePopup() {
        if (!driver->Tap("Canvas/StartupScreen/BtnSetting")) return nullptr;
        RunFor(0.5);  // the popup's pop-in
        if (!driver->Tap(std::string(Popups) + "/Setting/BG/Menu/BtnLanguage")) return nullptr;
        RunFor(0.5);
        return SettingLanguage::Instance();
    }
};

// Nothing at start-up has read the country-language table here: the popup reads it itself.
TEST_F(LanguageChoice, ThePopupOffersEveryLanguageOfTheDatabaseAndThePickSwitchesEveryShownText) {
    StartGame();
    // A flag already set here would mean the table had been read, and the list below would no
    // longer show that the popup reads it.
    ASSERT_EQ(GameSetting::Language_Japanese, 0);
    SettingLanguage* popup = OpenLanguagePopup();
    ASSERT_NE(popup, nullptr);

    std::vector<std::string> offered;
    // Buttons of languages that are not offered stay in the list but are inactive, and a slot may
    // be empty.
    for (const auto& button : popup->lstButtonLanguage)
        if (button && button->activeInHierarchy()) offered.push_back(button->GetComponent<SetLanguage>()->_Language);
    // Sorted because the test is about which languages are offered, not the order of their
    // buttons.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"Chinese", "English", "French", "German", "Italian", "Japanese",
                                                 "Korean", "Russian", "Spanish", "Vietnamese"}));
    // Each language is labelled in its own script, so this reads Japanese while the rest of the
    // screen is still English.
    EXPECT_EQ(TextAt(std::string(Popups) + "/Language/Main/Buttons/Japanese/Label"), "日本語");
    EXPECT_EQ(TextAt("Canvas/StartupScreen/BtnSetting/Label"), "Settings");

    // One tap has to switch the running language, store it for the next run and redraw both the
    // popup and the start-up screen behind it.
    ASSERT_TRUE(driver->Tap(std::string(Popups) + "/Language/Main/Buttons/Japanese"));
    Frame();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
    EXPECT_EQ(engine::Prefs::GetString("SetCurrentLanguage"), "Japanese");
    EXPECT_EQ(TextAt("Canvas/StartupScreen/BtnSetting/Label"), "設定");
    EXPECT_EQ(TextAt(std::string(Popups) + "/Language/Main/Title"), "言語");

    // The second pick starts from Japanese, so texts that were already switched once must switch
    // again.
    ASSERT_TRUE(driver->Tap(std::string(Popups) + "/Language/Main/Buttons/German"));
    Frame();
    EXPECT_EQ(TextAt("Canvas/StartupScreen/BtnSetting/Label"), "Einstellungen");
    EXPECT_EQ(TextAt(std::string(Popups) + "/Language/Main/Title"), "Sprache");
    EXPECT_EQ(engine::Prefs::GetString("SetCurrentLanguage"), "German");

    // Closing the language popup brings the settings back, in the language picked.
    ASSERT_TRUE(driver->Tap(std::string(Popups) + "/Language/Main/BtnClose"));
    RunFor(1.5);
    EXPECT_EQ(TextAt(std::string(Popups) + "/Setting/BG/Title"), "Einstellungen");
    EXPECT_EQ(TextAt(std::string(Popups) + "/Setting/BG/Switches/Music/Caption"), "Musik");
    // Checked last, after two switches and the reopened settings, so that a term missing on any of
    // these screens shows up.
    EXPECT_FALSE(Logged("Term not Existed"));
    EXPECT_FALSE(Logged("is missing in", engine::LogLevel::Warning));
}

// A language that start-up has already read the table for is not read again by the popup.
TEST_F(LanguageChoice, ThePopupKeepsATableThatStartUpRead) {
    StartGame();
    // Two flags stand in for a table that has been read. Had the popup read the database as well,
    // it would show ten buttons instead of two and Language_Japanese would no longer be 0.
    GameSetting::Language_English = 1;
    GameSetting::Language_German = 1;
    SettingLanguage* popup = OpenLanguagePopup();
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    for (const auto& button : popup->lstButtonLanguage) shown += button && button->activeInHierarchy();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(GameSetting::Language_Japanese, 0);
}

TEST_F(LanguageChoice, TheNextRunStartsInTheLanguagePickedBefore) {
    // Written before StartGame because start-up reads it. The system language is English here, so
    // a Korean label can only come from the stored choice.
    engine::Prefs::SetString("SetCurrentLanguage", "Korean");
    StartGame();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(TextAt("Canvas/StartupScreen/BtnSetting/Label"), "설정");
}

// A stored name without a file (an older build's choice) gives way instead of showing keys.
TEST_F(LanguageChoice, AStoredLanguageWithoutAFileGivesWayToTheSystemLanguage) {
    // French replaces the fixture's English, so that falling back to the system language can be
    // told apart from falling back to a fixed English.
    engine::SystemInfo::SetLanguageOverride("French");
    engine::Prefs::SetString("SetCurrentLanguage", "Klingon");
    StartGame();
    EXPECT_EQ(TextAt("Canvas/StartupScreen/BtnSetting/Label"), "Paramètres");
}

}  // namespace

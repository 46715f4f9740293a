// What follows a language switch: the fonts picked by the stored name, the heart counters, the map
// reopened in the new language, and the settings popup back when the language popup closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/constants/GameConstan.h"
#include "core/language/Autofont.h"
#include "core/language/I18nManager.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "features/ManagerHeart.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "support/EngineTest.h"
#include "ui/language/SetLanguage.h"
#include "ui/language/SettingLanguage.h"

namespace {

class LanguageFlow : public testsupport::EngineTest {
protected:
    // The two small language files are written before Reload so that they are the ones loaded, and
    // the language is set before the manager is made. World 0 means no world is chosen, which
    // keeps a switch from reopening a map unless a test picks one.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("l10n/English.json", R"json({ "Full": "Full" })json");
        WriteAsset("l10n/Vietnamese.json", R"json({ "Full": "Đầy" })json");
        engine::Localization::Reload();
        engine::Localization::SetCurrentLanguage("English");
        Make<I18nManager>("I18n");
        GameSetting::IDWorldMap = 0;
    }
    SetLanguage* Button(const std::string& language) {
        auto* button = Make<SetLanguage>(language);
        button->_Language = language;
        return button;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent = nullptr) {
        return Object(name, parent, true)->AddComponent<engine::Text>();
    }
    // Uses the shipped popup, copied into the test's own asset folder, so the button list is the
    // real one. Returns null when the prefab cannot be made or lacks the component.
    SettingLanguage* OpenPopup() {
        std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
        std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/Language.json",
                                   assetsDir + "/prefabs/Prefabs/Language.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Prefabs read earlier may be cached, and the copy just made would then go unseen.
        engine::Prefabs::ClearCache();
        engine::GameObject* popup = engine::Prefabs::Instantiate("Prefabs/Language", nullptr);
        return popup ? popup->GetComponent<SettingLanguage>() : nullptr;
    }
};

// The switch stores the package's own language names, and the scene-wide font follows them.
TEST_F(LanguageFlow, AutofontAgreesWithTheNameTheSwitchStores) {
    auto* fonts = Make<Autofont>("Fonts");
    // The first font serves Vietnamese and the second the other language here. SetFontALL picks by
    // the stored name, so it is called after each switch.
    fonts->ltstFont = {"VietFont", "OtherFont"};
    engine::Text* label = Label("Label");

    Button("Vietnamese")->ApplyLanguage(1);
    fonts->SetFontALL();
    EXPECT_EQ(label->font(), "VietFont");

    Button("English")->ApplyLanguage(0);
    fonts->SetFontALL();
    EXPECT_EQ(label->font(), "OtherFont");
}

TEST_F(LanguageFlow, SwitchRedrawsTheHeartCountersInTheNewLanguage) {
    DataManager* data = Make<DataManager>("DataManager");
    DataCurrency& currency = data->GetDataCurrency();
    // Full hearts make the counters show a word instead of a time, and a word is what a language
    // switch can change. The time stored next is a leftover the switch is expected to empty.
    GameConstan::SetHeart(currency.PlayerMaxHeart());
    currency.SetTimeHeart("2026/12/26 09:00:00");

    auto* hearts = Make<ManagerHeart>("Hearts");
    hearts->txtTime = engine::Handle<engine::Text>(Label("HeartTime"));
    // Neither bar is handed its labels, so the children named Heart, Count and Time are built
    // before the component is added, ready to be found by name.
    engine::GameObject* miniRoot = Object("MiniTopbar", nullptr, true);
    engine::Text* miniCount = Label("Count", Object("Heart", miniRoot, true));
    miniRoot->AddComponent<MiniTopbar>();
    engine::GameObject* mapRoot = Object("TopBarMap", nullptr, true);
    engine::GameObject* mapHeart = Object("Heart", mapRoot, true);
    Label("Count", mapHeart);
    engine::Text* mapTime = Label("Time", mapHeart);
    mapRoot->AddComponent<TopBarMap>();
    Frame();
    // The old word must be on screen first, or the new one below would not prove a redraw.
    ASSERT_EQ(mapTime->text(), "Full");

    SettingLanguage* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The switch goes through the popup's own second button, so the shipped button list is tested
    // along with it.
    popup->lstButtonLanguage[1]->GetComponent<SetLanguage>()->ApplyLanguage(1);

    EXPECT_EQ(hearts->txtTime->text(), "Đầy");
    EXPECT_EQ(currency.TimeHeart(), "");
    RunFor(0.6);  // the small bar counts its numbers up
    EXPECT_EQ(miniCount->text(), std::to_string(currency.PlayerMaxHeart()));
    EXPECT_EQ(mapTime->text(), "Đầy");
}

TEST_F(LanguageFlow, SwitchOnTheMapReopensTheCurrentWorld) {
    Make<UIMapHandle>("UIMapHandle");
    // The zero serves as a marker: a reopened map writes its world's level count over it. It must
    // survive the switch made with no world chosen.
    GameSetting::maxLevelWorld = 0;
    Button("Vietnamese")->ApplyLanguage(1);  // no world chosen yet: nothing to reopen
    EXPECT_EQ(GameSetting::IDWorldMap, 0);
    EXPECT_EQ(GameSetting::maxLevelWorld, 0);

    GameSetting::IDWorldMap = 2;
    Button("English")->ApplyLanguage(0);
    EXPECT_EQ(GameSetting::IDWorldMap, 2);
    // World 2 has 130 levels, so this number shows that the current world's map was opened again
    // and not some other.
    EXPECT_EQ(GameSetting::maxLevelWorld, 130);
}

TEST_F(LanguageFlow, ClosingGoesBackToTheSettingsPopup) {
    // A prefab with nothing but a name is enough, as the test only looks for an active object
    // called Setting.
    WriteAsset("prefabs/Prefabs/Setting.json", R"({ "name": "Setting" })");
    Make<UIController>("UIController");
    SettingLanguage* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> alive(popup->gameObject());
    popup->Close();
    // The settings popup must be there as soon as Close returns, while the language popup may take
    // up to 1.1 s to go. The two checks are kept apart for that reason.
    engine::GameObject* settings = engine::GameObject::Find("Setting");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->activeInHierarchy());
    RunFor(1.1);
    EXPECT_FALSE(alive);
}

}  // namespace

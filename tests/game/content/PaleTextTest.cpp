// Titles and notices a player must read at a glance stand out from the picture drawn under them
// (white on the cream panels read at about 1.3, where ordinary reading wants 3 or more).
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtPictures.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

constexpr float ReadableContrast = 3.f;

struct LabelCase {
    const char* popup;  // the registered popup, or a template path opened bare
    const char* label;  // below the popup's object
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.popup << " " << c.label; }

// The art's pictures, so what lies under a label is read from the pixels a player sees.
void UseBuiltArt() {
#ifdef GRILLMOOR_BUILD_ART
    ASSERT_TRUE(std::filesystem::is_directory(GRILLMOOR_BUILD_ART));
    engine::ArtPictures::SetFolders({GRILLMOOR_BUILD_ART});
#endif
}

// Shows `label` and everything above it up to `root`, with a word where the game fills it later.
engine::Text* ShowLabel(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    if (!t) return nullptr;
    for (engine::Transform* up = t; up && up != root->transform(); up = up->parent()) up->gameObject()->SetActive(true);
    auto* text = t->gameObject()->GetComponent<engine::Text>();
    if (text && text->text().empty()) text->SetText("Includes 5 level skips");
    return text;
}

std::string Measure(engine::GameObject* root, engine::Text* text) {
    testsupport::Drawn drawn;
    testsupport::CollectDrawn(root, drawn);
    const float ratio = testsupport::ContrastUnder(drawn, *text);
    if (ratio <= 0) return "nothing of the popup is drawn under '" + text->text() + "'";
    if (ratio >= ReadableContrast) return {};
    return "'" + text->text() + "' reads at contrast " + std::to_string(ratio);
}

class PaleText : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<LabelCase> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        testsupport::SetWindow({1280, 720});
        UseBuiltArt();
    }
    void TearDown() override {
        engine::ArtPictures::SetFolders(engine::ArtPictures::DefaultFolders());
        MapSceneFixture::TearDown();
    }
};

TEST_P(PaleText, StandsOutFromThePanelUnderIt) {
    const LabelCase& c = GetParam();
    OpenMapReached(30);
    RunFor(2);
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    engine::GameObject* root = nullptr;
    for (const PopupRegistry::Template& t : PopupRegistry::Templates())
        if (t.name == c.popup) {
            ASSERT_TRUE(PopupRegistry::OpenSample(c.popup, *ui));
            RunFor(2);
            root = engine::GameObject::Find(t.path.substr(t.path.rfind('/') + 1));
        }
    if (!root) {
        // A strip other screens carry, opened on the map's canvas by itself.
        engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        root = engine::Prefabs::Instantiate(c.popup, canvas->transform());
        RunFor(0.5);
    }
    ASSERT_NE(root, nullptr) << c.popup;
    engine::Text* text = ShowLabel(root, c.label);
    ASSERT_NE(text, nullptr) << c.label;
    Frame();
    EXPECT_EQ(Measure(root, text), "");
}

INSTANTIATE_TEST_SUITE_P(Titles, PaleText,
                         ::testing::Values(LabelCase{"DontGiveUp", "Panel/Title"}, LabelCase{"DontGiveUpFF", "Panel/Title"},
                                           LabelCase{"PopupHeart", "BG/Title"}, LabelCase{"PopupHelp", "Bg/Title"},
                                           LabelCase{"ComingSoon", "Main/Title"}, LabelCase{"GameLose", "Panel/Header"},
                                           LabelCase{"UIChance", "Panel/SurvivalPack/Title"},
                                           LabelCase{"UIChance", "Panel/SurvivalPack/Description"},
                                           LabelCase{"UIGameplayMiniGamePullPin", "Title"},
                                           LabelCase{"UI/Gameplay/SaveMePack", "Description"}));

// The kitchen's warnings over the top bar.
class PaleWarnings : public testsupport::LevelTest {};

TEST_F(PaleWarnings, HurryUpAndLastCustomerStandOut) {
    testsupport::SetWindow({1280, 720});
    UseBuiltArt();
    testsupport::PassTutorials();
    ASSERT_TRUE(StartLevel(1, 1, 1));
    TopBar* bar = TopBar::instance();
    ASSERT_NE(bar, nullptr);
    for (engine::GameObject* bubble : {bar->bubbleHurryUp.get(), bar->bubbleLastOne.get()}) {
        ASSERT_NE(bubble, nullptr);
        bubble->SetActive(true);
        Frame();
        engine::Text* text = bubble->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Measure(bubble, text), "") << bubble->name();
        bubble->SetActive(false);
    }
    engine::ArtPictures::SetFolders(engine::ArtPictures::DefaultFolders());
}

}  // namespace

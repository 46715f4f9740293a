// Every label of every template that shows a term holds that term in every language the game
// offers: laid out in the label's own box, it fits without a word broken between letters, at the
// label's size or, where the label allows best fit, at a size best fit reaches.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/language/I18nManager.h"
#include "core/language/I18nText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

const fs::path Prefabs = fs::path(GRILLMOOR_SOURCE_ASSETS) / "prefabs";
const fs::path Scenes = fs::path(GRILLMOOR_SOURCE_ASSETS) / "scenes";

struct Label {
    std::string where;  // template and object path
    engine::Text* text;
    const I18nText* term;
};

std::string PathOf(engine::Transform* t, engine::Transform* root) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

void Collect(engine::Transform* t, engine::Transform* root, const std::string& file, std::vector<Label>& out) {
    engine::GameObject* go = t->gameObject();
    auto* term = go->GetComponent<I18nText>();
    auto* text = go->GetComponent<engine::Text>();
    if (term && text && !term->key.empty()) out.push_back({file + ": " + PathOf(t, root), text, term});
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), root, file, out);
}

// The term as the label shows it; a parameter the template does not give stands as a two-digit number.
std::string Shown(const I18nText& term) {
    const std::string text = I18nManager::GetTextI18n(term.key, I18nText::ListToDict(term.i18n_params));
    static const std::regex placeholder(R"(\{\[?[A-Za-z0-9_]+\]?\})");
    return std::regex_replace(text, placeholder, "99");
}

class LabelTerms : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        engine::Prefabs::ClearCache();
        // An inactive screen-sized holder: the templates take their sizes from it, and none of
        // their behaviours wakes.
        holder = Object("Screen", nullptr, true);
        holder->rectTransform()->sizeDelta = {1920, 1080};
        holder->SetActive(false);
    }
    void TearDown() override {
        engine::Localization::SetCurrentLanguage("English");
        engine::ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    engine::GameObject* holder = nullptr;
};

TEST_F(LabelTerms, EveryTermFitsItsLabelInEveryLanguage) {
    std::vector<Label> labels;
    std::vector<std::string> unbuilt;
    for (const auto& entry : fs::recursive_directory_iterator(Prefabs)) {
        if (entry.path().extension() != ".json") continue;
        std::string path = fs::relative(entry.path(), Prefabs).replace_extension().generic_string();
        engine::GameObject* built = engine::Prefabs::Instantiate(path, holder->transform());
        if (!built) {
            unbuilt.push_back(path);
            continue;
        }
        Collect(built->transform(), built->transform()->parent(), path, labels);
    }
    for (const auto& entry : fs::directory_iterator(Scenes)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "build") continue;
        const engine::Json* scene = engine::Prefabs::LoadScene(name);
        if (!scene || !scene->contains("roots")) {
            unbuilt.push_back("scene " + name);
            continue;
        }
        for (const engine::Json& root : (*scene)["roots"]) {
            engine::GameObject* built = engine::Prefabs::Build(root, holder->transform(), nullptr, "scene " + name);
            if (built) Collect(built->transform(), holder->transform(), "scene " + name, labels);
            else unbuilt.push_back("scene " + name);
        }
    }
    EXPECT_TRUE(unbuilt.empty()) << unbuilt.size() << " templates did not build, first " << unbuilt.front();
    ASSERT_GT(labels.size(), 200u) << "the walk finds the templates' term labels";

    const std::vector<std::string> languages = engine::Localization::AvailableLanguages();
    ASSERT_GE(languages.size(), 10u);
    std::vector<std::string> overflowing;
    for (const std::string& language : languages) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        for (const Label& label : labels) {
            engine::Text& t = *label.text;
            t.text = Shown(*label.term);
            const engine::Vec2 size = t.rectTransform()->size();
            const engine::TextLayout layout = engine::LayoutText(t, {0, 0, size.x, size.y}, 1.f);
            if (layout.fits && !layout.brokeWord) continue;
            overflowing.push_back(language + " " + label.where + " [" + label.term->key + "] \"" + t.text + "\" in " +
                                  std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                                  (layout.brokeWord ? ", breaks a word" : ", too big") + " at size " +
                                  std::to_string(layout.fontSize) + (t.resizeTextForBestFit ? " (best fit)" : ""));
        }
    }
    std::string list;
    for (const std::string& line : overflowing) list += "\n  " + line;
    EXPECT_TRUE(overflowing.empty()) << overflowing.size() << " labels do not hold their term:" << list;
}

}  // namespace

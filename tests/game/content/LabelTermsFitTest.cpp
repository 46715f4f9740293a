// Every label of every template that shows a term holds that term in every language the game
// offers: laid out in the label's own box, it fits without a word broken between letters, at the
// label's size or, where the label allows best fit, at a size best fit reaches; and no line of it
// starts with closing punctuation or ends with opening punctuation, there or in narrower boxes.
#include <algorithm>
#include <set>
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
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

const fs::path Prefabs = fs::path(GRILLMOOR_SOURCE_ASSETS) / "prefabs";
const fs::path Scenes = fs::path(GRILLMOOR_SOURCE_ASSETS) / "scenes";

struct Label {
    std::string where;  // template and object path
    engine::Text* text;
    std::string key;
    I18nParams params;
};

// Labels without a term of their own whose terms the code writes.
struct CodeTerms {
    const char* labelPath;  // the end of the label's path
    std::vector<std::string> terms;
};
const CodeTerms CodeWritten[] = {
    {"TopBar/Note", {"Levscreen3", "Levscreen5", "Levscreen6", "Levscreen7", "Levscreen8", "Levscreen9"}},
};

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string PathOf(engine::Transform* t, engine::Transform* root) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

void Collect(engine::Transform* t, engine::Transform* root, const std::string& file, std::vector<Label>& out) {
    engine::GameObject* go = t->gameObject();
    auto* term = go->GetComponent<I18nText>();
    auto* text = go->GetComponent<engine::Text>();
    const std::string where = file + ": " + PathOf(t, root);
    if (term && text && !term->key.empty()) out.push_back({where, text, term->key, I18nText::ListToDict(term->i18n_params)});
    if (text && !term)
        for (const CodeTerms& code : CodeWritten)
            if (EndsWith(where, code.labelPath))
                for (const std::string& key : code.terms) out.push_back({where, text, key, {}});
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), root, file, out);
}

// The lines of a layout, each its runs' texts.
std::vector<std::string> Lines(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    float y = 0;
    for (const engine::TextRunLayout& run : layout.runs) {
        if (lines.empty() || run.topLeft.y != y) lines.emplace_back();
        y = run.topLeft.y;
        lines.back() += run.text;
    }
    return lines;
}

char32_t Decode(const std::string& s, size_t at, size_t length) {
    const auto c = static_cast<unsigned char>(s[at]);
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return cp;
}
size_t LengthAt(const std::string& s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
}
char32_t FirstOf(const std::string& s) { return s.empty() ? 0 : Decode(s, 0, LengthAt(s, 0)); }
char32_t LastOf(const std::string& s) {
    if (s.empty()) return 0;
    size_t at = s.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return Decode(s, at, s.size() - at);
}

// What no line may start with, and what none may end with, in any language.
const std::u32string Closing = U"!),.:;?]}、。，．！？：；）］｝」』】〕〉》〗〙〛”’";
const std::u32string Opening = U"([{（［｛「『【〔〈《〖〘〚“‘";

// The lines after the first that start with closing punctuation or any that ends with opening
// punctuation, as "|line"; empty when the layout breaks only where its language allows.
std::string BadBreaks(const engine::TextLayout& layout) {
    const std::vector<std::string> lines = Lines(layout);
    std::string bad;
    for (size_t i = 0; i < lines.size(); ++i)
        if ((i > 0 && Closing.find(FirstOf(lines[i])) != std::u32string::npos) ||
            (i + 1 < lines.size() && Opening.find(LastOf(lines[i])) != std::u32string::npos))
            bad += "|" + lines[i];
    return bad;
}

// The term as the label shows it; a parameter the template does not give stands as a two-digit number.
std::string Shown(const Label& label) {
    const std::string text = I18nManager::GetTextI18n(label.key, label.params);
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
        holder->rectTransform()->SetSizeDelta({1920, 1080});
        holder->SetActive(false);
    }
    void TearDown() override {
        engine::Localization::SetCurrentLanguage("English");
        engine::ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    engine::GameObject* holder = nullptr;

    // Every template and scene built once, with the labels that show a term.
    std::vector<Label> BuildAll() {
        std::vector<Label> labels;
        std::vector<std::string> unbuilt;
        for (const auto& entry : fs::recursive_directory_iterator(Prefabs)) {
            if (entry.path().extension() != ".json") continue;
            std::string path = fs::relative(entry.path(), Prefabs).replace_extension().generic_string();
#if !GRILLMOOR_QA_TOOLS
            if (path == "Prefabs/UnlockTest") continue;  // the QA panel, whose parts this build leaves out
#endif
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
        EXPECT_GT(labels.size(), 200u) << "the walk finds the templates' term labels";
        for (const CodeTerms& code : CodeWritten)
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Label& l) { return EndsWith(l.where, code.labelPath); }))
                << code.labelPath << " is gone from the templates";
        return labels;
    }
};

TEST_F(LabelTerms, EveryTermFitsItsLabelInEveryLanguage) {
    const std::vector<Label> labels = BuildAll();
    ASSERT_FALSE(labels.empty());

    const std::vector<std::string> languages = engine::Localization::AvailableLanguages();
    ASSERT_GE(languages.size(), 10u);
    std::vector<std::string> overflowing;
    // At the reference size and in the default 1280x720 window, where small glyphs round wider.
    const float scales[] = {1.f, 1280.f / 1920.f};
    for (const std::string& language : languages) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        for (const Label& label : labels)
            for (float scale : scales) {
                engine::Text& t = *label.text;
                t.SetText(Shown(label));
                const engine::Vec2 size = t.rectTransform()->size() * scale;
                const engine::TextLayout layout = engine::LayoutText(t, {0, 0, size.x, size.y}, scale);
                const std::string bad = layout.brokeWord ? std::string() : BadBreaks(layout);
                if (!bad.empty()) {
                    overflowing.push_back(language + " " + label.where + " [" + label.key + "] breaks badly: " + bad);
                    break;
                }
                if (layout.fits && !layout.brokeWord) continue;
                overflowing.push_back(language + " " + label.where + " [" + label.key + "] \"" + t.text() + "\" in " +
                                      std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                                      " px" + (layout.brokeWord ? ", breaks a word" : ", too big") + " at size " +
                                      std::to_string(layout.fontSize) + (t.resizeTextForBestFit() ? " (best fit)" : ""));
                break;
            }
    }
    std::string list;
    for (const std::string& line : overflowing) list += "\n  " + line;
    EXPECT_TRUE(overflowing.empty()) << overflowing.size() << " labels do not hold their term:" << list;
}

// Every term a label shows, wrapped in boxes from one and a half to fifteen ideographs wide, breaks
// its lines only where its language allows: never before closing punctuation (。，！」) nor after
// opening punctuation (「（). A box too narrow for a word breaks it between characters; left out.
TEST_F(LabelTerms, NoTermBreaksBeforeClosingOrAfterOpeningPunctuation) {
    const std::vector<Label> labels = BuildAll();
    ASSERT_FALSE(labels.empty());
    engine::GameObject* probe = Object("Probe", holder, true);
    engine::Text* t = probe->AddComponent<engine::Text>();
    t->SetFontSize(40);
    t->SetHorizontalOverflow(engine::HorizontalWrap::Wrap);
    t->SetVerticalOverflow(engine::VerticalWrap::Overflow);
    std::vector<std::string> bad;
    size_t laid = 0;
    for (const std::string& language : engine::Localization::AvailableLanguages()) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        std::set<std::string> shown;
        for (const Label& label : labels) shown.insert(Shown(label));
        for (const std::string& text : shown) {
            t->SetText(text);
            for (int width = 67; width <= 607; width += 20) {
                const engine::TextLayout layout = engine::LayoutText(*t, {0, 0, static_cast<float>(width), 4000}, 1.f);
                ++laid;
                if (layout.brokeWord) continue;
                if (const std::string lines = BadBreaks(layout); !lines.empty()) {
                    bad.push_back(language + " \"" + text + "\" at " + std::to_string(width) + " px: " + lines);
                    break;
                }
            }
        }
    }
    EXPECT_GT(laid, 10000u);
    std::string list;
    for (size_t i = 0; i < bad.size() && i < 40; ++i) list += "\n  " + bad[i];
    EXPECT_TRUE(bad.empty()) << bad.size() << " terms break before closing or after opening punctuation:" << list;
}

// A term label's box keeps clear of the buttons beside it, so what it says never runs under one.
TEST_F(LabelTerms, NoTermLabelRunsUnderAButtonBesideIt) {
    const std::vector<Label> labels = BuildAll();
    ASSERT_FALSE(labels.empty());
    std::vector<std::string> covered;
    for (const Label& label : labels) {
        engine::Transform* parent = label.text->transform()->parent();
        if (!parent || !label.text->gameObject()->activeSelf()) continue;
        const engine::Rect box = label.text->rectTransform()->WorldRect();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* sibling = parent->GetChild(i);
            if (sibling == label.text->transform() || !sibling->gameObject()->activeSelf() ||
                !sibling->gameObject()->GetComponent<engine::Button>() || !sibling->AsRect())
                continue;
            const engine::Rect other = sibling->AsRect()->WorldRect();
            const float w = std::min(box.xMax(), other.xMax()) - std::max(box.x, other.x);
            const float h = std::min(box.yMax(), other.yMax()) - std::max(box.y, other.y);
            if (w > 1 && h > 1)
                covered.push_back(label.where + " under " + sibling->gameObject()->name() + " by " +
                                  std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
        }
    }
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    std::string list;
    for (const std::string& line : covered) list += "\n  " + line;
    EXPECT_TRUE(covered.empty()) << covered.size() << " labels run under a button:" << list;
}

}  // namespace

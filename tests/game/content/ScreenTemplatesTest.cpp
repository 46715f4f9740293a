// The templates the game's code names exist, and a screen or popup is built from its template only
// where the popup registry opens it: anywhere else the code asks the registry by the popup's name.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/ui/PopupRegistry.h"

namespace fs = std::filesystem;

namespace {

const fs::path Assets = GRILLMOOR_SOURCE_ASSETS;
const fs::path Source = Assets.parent_path();

struct SourceFile {
    std::string name;                // relative to the source tree, e.g. "game/map/ButtonMap.cpp"
    std::vector<std::string> lines;  // code only: comments are blanked
    bool registers = false;          // a file that registers popups
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Blanks comments outside string and character literals, keeping the line breaks, so that a path
// a comment mentions is not taken for a use.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    enum { Code, Line, Block, String, Char } state = Code;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') state = Line;
                else if (c == '/' && next == '*') state = Block, ++i;
                else {
                    if (c == '"') state = String;
                    if (c == '\'') state = Char;
                    out += c;
                }
                if (state == Line || state == Block) out += ' ';
                break;
            case Line:
                if (c == '\n') state = Code, out += c;
                break;
            case Block:
                if (c == '*' && next == '/') state = Code, ++i;
                else if (c == '\n') out += c;
                break;
            case String:
            case Char:
                out += c;
                if (c == '\\' && next) out += next, ++i;
                else if ((state == String && c == '"') || (state == Char && c == '\'')) state = Code;
                break;
        }
    }
    return out;
}

const std::vector<SourceFile>& GameSources() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> all;
        for (const auto& entry : fs::recursive_directory_iterator(Source / "game")) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            SourceFile file;
            file.name = fs::relative(entry.path(), Source).generic_string();
            std::istringstream code(WithoutComments(ReadFile(entry.path())));
            for (std::string line; std::getline(code, line);) {
                if (line.find("PopupRegistry::Register") != std::string::npos) file.registers = true;
                file.lines.push_back(line);
            }
            all.push_back(std::move(file));
        }
        return all;
    }();
    return files;
}

bool TemplateExists(const std::string& path) { return fs::is_regular_file(Assets / "prefabs" / (path + ".json")); }

bool SomeTemplateStartsWith(const std::string& prefix) {
    for (const auto& entry : fs::recursive_directory_iterator(Assets / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        if (fs::relative(entry.path(), Assets / "prefabs").generic_string().rfind(prefix, 0) == 0) return true;
    }
    return false;
}

std::string Lines(const std::vector<std::string>& found) {
    std::string out;
    for (const auto& line : found) out += "\n  " + line;
    return out;
}

// The first folders of assets/prefabs that only templates use; art, sounds and terms are named otherwise.
bool MayNameTemplate(const std::string& line) {
    for (const char* start : {"\"Prefab", "\"UI/", "\"Boot/", "\"Kitchen/"})
        if (line.find(start) != std::string::npos) return true;
    return false;
}

const std::regex TemplateLiteral(R"re("((?:Prefab|Prefabs|UI|Boot|Kitchen)/[^"\\]+)"(\s*\+)?)re");

TEST(ScreenTemplates, EveryTemplatePathTheCodeWritesExists) {
    std::vector<std::string> missing;
    size_t seen = 0;
    for (const SourceFile& file : GameSources())
        for (size_t i = 0; i < file.lines.size(); ++i) {
            if (!MayNameTemplate(file.lines[i])) continue;
            for (std::sregex_iterator it(file.lines[i].begin(), file.lines[i].end(), TemplateLiteral), end; it != end; ++it) {
                ++seen;
                const std::string path = (*it)[1];
                // A literal that code continues with "+" is the start of a family of templates.
                const bool prefix = (*it)[2].matched;
                if (prefix ? !SomeTemplateStartsWith(path) : !TemplateExists(path))
                    missing.push_back(file.name + ":" + std::to_string(i + 1) + ": '" + path + "'" +
                                      (prefix ? " (no template starts so)" : ""));
            }
        }
    EXPECT_GT(seen, 20u) << "the scan finds the code's template paths";
    EXPECT_TRUE(missing.empty()) << "templates the code names but assets/prefabs lacks:" << Lines(missing);
}

TEST(ScreenTemplates, EveryRegisteredPopupHasItsTemplateAndEveryNameTheCodeOpensIsRegistered) {
    const auto templates = PopupRegistry::Templates();
    EXPECT_GT(templates.size(), 100u) << "every subsystem's registrations are linked in";
    std::vector<std::string> missing;
    for (const auto& t : templates)
        if (!TemplateExists(t.path)) missing.push_back("popup '" + t.name + "': '" + t.path + "'");
    EXPECT_TRUE(missing.empty()) << "registered popups whose template is missing:" << Lines(missing);

    // The names the code opens through the registry, and the level's kept popups it builds by name.
    const std::regex opened(R"re(PopupRegistry::(?:Open|OpenTemplate|Build)(?:<[^>]*>)?\(\s*"([^"]+)")re");
    const std::regex kept(R"re(\b(?:Kept|ShowKept)\([^,()]*,\s*"([^"]+)"\))re");
    std::vector<std::string> unknown;
    size_t seen = 0;
    for (const SourceFile& file : GameSources())
        for (size_t i = 0; i < file.lines.size(); ++i)
            for (const std::regex* pattern : {&opened, &kept}) {
                const char* cue = pattern == &opened ? "PopupRegistry::" : "Kept(";
                if (file.lines[i].find(cue) == std::string::npos) continue;
                for (std::sregex_iterator it(file.lines[i].begin(), file.lines[i].end(), *pattern), end; it != end; ++it) {
                    ++seen;
                    if (!PopupRegistry::Has((*it)[1].str()))
                        unknown.push_back(file.name + ":" + std::to_string(i + 1) + ": '" + (*it)[1].str() + "'");
                }
            }
    EXPECT_GT(seen, 100u) << "the scan finds the loaders' names";
    EXPECT_TRUE(unknown.empty()) << "popups the code opens that nothing registers:" << Lines(unknown);
}

// A popup's template path belongs to the file that registers it. Code elsewhere that writes it, or a
// template value that hands it to a component, builds the popup behind the registry's back.
TEST(ScreenTemplates, ScreensAreBuiltFromTheirTemplatesOnlyWhereTheyAreRegistered) {
    std::set<std::string> registered;
    for (const auto& t : PopupRegistry::Templates()) registered.insert(t.path);
    ASSERT_FALSE(registered.empty());

    std::vector<std::string> direct;
    for (const SourceFile& file : GameSources()) {
        if (file.registers) continue;
        for (size_t i = 0; i < file.lines.size(); ++i)
            for (const std::string& path : registered)
                if (file.lines[i].find('"' + path + '"') != std::string::npos)
                    direct.push_back(file.name + ":" + std::to_string(i + 1) + ": '" + path + "'");
    }

    // Nesting a template with "prefab" builds it as a part of another; any other value is a handle.
    const auto scan = [&](const nlohmann::json& node, const std::string& key, const std::string& where, auto& self) -> void {
        if (node.is_string() && key != "prefab" && registered.count(node.get<std::string>()))
            direct.push_back(where + ": \"" + key + "\": '" + node.get<std::string>() + "'");
        else if (node.is_array())
            for (const auto& v : node) self(v, key, where, self);
        else if (node.is_object())
            for (const auto& [k, v] : node.items()) self(v, k, where, self);
    };
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry : fs::recursive_directory_iterator(Assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            const auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << entry.path();
            scan(json, "", fs::relative(entry.path(), Source).generic_string(), scan);
        }
    EXPECT_TRUE(direct.empty()) << "registered popups built from their path outside their registration "
                                   "(open them through PopupRegistry by name):"
                                << Lines(direct);
}

}  // namespace

namespace {

// The icons of what a player counts (coins, gems, hearts, boosters) are round pictures: a template
// that stretches one into a wide box draws a squashed coin under the amount ("12515" on an egg).
void StretchedIcons(const nlohmann::json& node, const std::string& path, const std::string& file, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string());
    const nlohmann::json rect = node.value("rect", nlohmann::json::object());
    const nlohmann::json size = rect.value("size", nlohmann::json::array());
    const bool stretched = rect.value("anchor", std::string()).rfind("stretch", 0) == 0;
    if (!stretched && size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number() && size[0] > 0 && size[1] > 0)
        for (const auto& c : node.value("components", nlohmann::json::array())) {
            if (c.value("type", std::string()) != "Image" || c.value("preserveAspect", false)) continue;
            if (c.value("sprite", std::string()).rfind("UI2020/icon_", 0) != 0) continue;
            const double aspect = size[0].get<double>() / size[1].get<double>();
            if (aspect > 1.6 || aspect < 0.6)
                out.push_back(file + " " + here + ": " + c.value("sprite", std::string()) + " drawn " + size.dump());
        }
    for (const auto& child : node.value("children", nlohmann::json::array())) StretchedIcons(child, here, file, out);
}

}  // namespace

TEST(ScreenTemplates, NoCountedThingsIconIsDrawnSquashed) {
    std::vector<std::string> squashed;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json doc = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (doc.is_discarded()) continue;
        ++files;
        StretchedIcons(doc, "", fs::relative(entry.path(), Assets).string(), squashed);
    }
    EXPECT_GT(files, 100u);
    EXPECT_TRUE(squashed.empty()) << "icons stretched out of shape (keep the aspect or size the box to the icon):" << Lines(squashed);
}

// A button drawn as the close cross says "close" by its picture: a template that writes a word on
// it (a Cancel under an X) shows the player two things at once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Walks the object tree of each JSON template under the prefabs folder and collects every object
// whose Image shows the close cross while a term sits on it or below it. The test passes only when
// that list is empty.
const fs::path Prefabs = fs::path(GRILLMOOR_SOURCE_ASSETS) / "prefabs";
constexpr const char* CloseCross = "UI2020/btn_close";

// Searches the node and, by recursion, its whole subtree, stopping at the first I18nText with a
// non-empty key. A term on a sibling or parent of the cross is not seen.
bool HasTerm(const nlohmann::json& node) {
    if (node.contains("behaviours") && node["behaviours"].is_array())
        for (const auto& b : node["behaviours"])
            if (b.value("type", "") == "I18nText" && !b.value("key", "").empty()) return true;
    if (node.contains("children") && node["children"].is_array())
        for (const auto& c : node["children"])
            if (HasTerm(c)) return true;
    return false;
}

TEST(IconButtonLabels, NoTemplateWritesAWordOnTheCloseCross) {
    std::vector<std::string> found;
    size_t templates = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Prefabs)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, malformed JSON comes back as a discarded value, so the assertion
        // below can name the file.
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << entry.path();
        ++templates;
        // A std::function, since the lambda has to call itself by name.
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                 const std::string& path) {
            if (!node.is_object()) return;
            // A child B of root A gives "/A/B"; a nameless object shows as "?".
            const std::string here = path + "/" + node.value("name", "?");
            if (node.contains("components") && node["components"].is_array())
                for (const auto& c : node["components"])
                    if (c.value("type", "") == "Image" && c.value("sprite", "") == CloseCross && HasTerm(node))
                        found.push_back(fs::relative(entry.path(), Prefabs).string() + here);
            if (node.contains("children") && node["children"].is_array())
                for (const auto& c : node["children"]) walk(c, here);
        };
        walk(root, "");
    }
    // Keeps an empty or misplaced folder from passing: at least 101 templates must have parsed.
    EXPECT_GT(templates, 100u);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace

// The quantities of a mail's rewards read against the panel they are drawn on: at least the 3:1
// contrast large text needs, so "x5" never sits white on cream.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path Assets = fs::path(GRILLMOOR_SOURCE_ASSETS);

// Parsing with exceptions off turns an absent or malformed file into a discarded value, whose
// is_object() is false, so the test's ASSERT_TRUE checks stop there instead of an exception
// escaping.
json Read(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// A template node by its path of names below the root.
const json* Node(const json& root, const std::string& path) {
    // The result points into root, so the caller must keep root alive while using it. An empty
    // path yields no parts and returns root itself.
    const json* at = &root;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        // The scan doesn't stop at a match, so among children of the same name the last one wins.
        // A step with no match ends the walk with null.
        const json* next = nullptr;
        if (at->contains("children"))
            for (const json& c : (*at)["children"])
                if (c.value("name", "") == name) next = &c;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

struct Rgb {
    double r = 1, g = 1, b = 1;
};

// Skips the leading character and reads six hex digits, two per channel: "#FF8000" gives 1,
// 128/255 (about 0.502) and 0. Digits after the sixth are ignored, so an alpha pair has no effect.
Rgb FromHex(const std::string& hex) {
    const unsigned v = std::stoul(hex.substr(1, 6), nullptr, 16);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb FromValue(const json& value) {
    if (value.is_string()) return FromHex(value.get<std::string>());
    return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>()};
}

// The colour a component shows: its own, else its sprite's from the art catalogue.
Rgb ColourOf(const json& node, const char* type, const json& catalogue) {
    for (const json& c : node["components"])
        if (c.value("type", "") == type) {
            // A component's own colour replaces the catalogue's; the two are not multiplied.
            if (c.contains("color")) return FromValue(c["color"]);
            const std::string sprite = c.value("sprite", "");
            if (catalogue.contains(sprite)) return FromHex(catalogue[sprite]["color"].get<std::string>());
        }
    // ADD_FAILURE doesn't stop the test, so white is returned to let the comparison finish, with
    // the failure already recorded.
    ADD_FAILURE() << "no " << type << " colour on " << node.value("name", "?");
    return {};
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double Luminance(Rgb c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The lighter colour goes on top whichever argument it is, so the result is at least 1. White on
// black gives 1.05 / 0.05 = 21; white text reaches 3 only on a panel of luminance 0.3 or less, as
// 1.05 / 0.35 = 3.
double Contrast(Rgb a, Rgb b) {
    const double x = Luminance(a) + 0.05, y = Luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

struct Case {
    const char* file;
    const char* label;
    const char* panel;
};

TEST(MailRewardContrast, QuantitiesStandOutFromTheirPanel) {
    const json file = Read(Assets / "art" / "catalog" / "social.json");
    ASSERT_TRUE(file.is_object() && file.contains("sprites"));
    // A reference into file, which must therefore outlive every colour lookup below.
    const json& catalogue = file["sprites"];
    const Case cases[] = {
        {"prefabs/Prefabs/Social/TeamChat.json", "TabMail/ItemMail/RewardItem/TxtValue", "TabMail/ItemMail"},
        {"prefabs/Prefabs/UIMailbox.json", "Main/Detail/RewardItem/TxtValue", "Main/Detail"},
        {"prefabs/Prefabs/UIMailbox.json", "Main/Detail/GiftScroll/Viewport/Gifts/Cell/Amount", "Main/Detail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.label);
        const json root = Read(Assets / c.file);
        ASSERT_TRUE(root.is_object());
        const json* label = Node(root, c.label);
        const json* panel = Node(root, c.panel);
        ASSERT_TRUE(label && panel);
        EXPECT_GE(Contrast(ColourOf(*label, "Text", catalogue), ColourOf(*panel, "Image", catalogue)), 3.0);
    }
}

}  // namespace

// Every sprite and skeleton a template names, or the game composes while a level plays, has an
// entry in the art catalogue; otherwise it draws as a default box.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/AssetBundle.h"
#include "support/EngineTest.h"
#include "support/ZipFixture.h"

namespace fs = std::filesystem;

namespace {

// The macro has to expand to something a path can be built from, such as a string literal. The
// folders read below hang off this root, and the engine gets the same root as its data path.
const fs::path Assets = GRILLMOOR_SOURCE_ASSETS;

// With exceptions off, malformed text gives a discarded value instead of a throw. A file that
// can't be opened reads as empty input, which isn't valid JSON either, so is_discarded() covers
// both cases.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions*/ false);
}

// The art names in one template node tree: component sprites and skeletons, and the sprite fields
// and sprite lists of behaviours, which by convention start with "spr" or "cache".
struct ArtNames {
    // Object paths start with a slash and gain one part per level. A behaviour field is added
    // after a dot, as in "/Shop/Door.sprOpen".
    std::vector<std::pair<std::string, std::string>> sprites;    // (object path, name)
    std::vector<std::pair<std::string, std::string>> skeletons;  // (object path, name)
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It is
// case-sensitive: "sprIcon" and "cacheIcon" pass, "Sprite" and "iconSpr" don't.
bool IsBehaviourSpriteKey(const std::string& key) { return key.rfind("spr", 0) == 0 || key.rfind("cache", 0) == 0; }

// Walks depth first and appends to out without clearing it, so one ArtNames gathers a whole
// document. Components, behaviours, children and roots that are missing or aren't arrays are
// passed over.
void Collect(const nlohmann::json& node, const std::string& path, ArtNames& out) {
    if (!node.is_object()) return;
    // A node without a name shows as "?" in the path. A name that is present but isn't text makes
    // value() throw.
    const std::string here = path + "/" + node.value("name", std::string("?"));
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            // An empty string names no art, so it is left out rather than looked up.
            if (auto s = c.find("sprite"); s != c.end() && s->is_string() && !s->get<std::string>().empty())
                out.sprites.emplace_back(here, s->get<std::string>());
            if (auto s = c.find("skeleton"); s != c.end() && s->is_string() && !s->get<std::string>().empty())
                out.skeletons.emplace_back(here, s->get<std::string>());
        }
    if (auto it = node.find("behaviours"); it != node.end() && it->is_array())
        for (const auto& b : *it) {
            if (!b.is_object()) continue;
            for (const auto& [key, value] : b.items()) {
                if (!IsBehaviourSpriteKey(key)) continue;
                // The type test has to come first, because reading a non-string value as
                // std::string throws. A list field adds one entry for each non-empty string, all
                // under the same path.
                if (value.is_string() && !value.get<std::string>().empty()) out.sprites.emplace_back(here + "." + key, value);
                if (value.is_array())
                    for (const auto& v : value)
                        if (v.is_string() && !v.get<std::string>().empty()) out.sprites.emplace_back(here + "." + key, v);
            }
        }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) Collect(child, here, out);
    // Roots get the path passed in, not here, so the document around them adds no part of its own:
    // a root Shop with a child Door gives "/Shop/Door", not "/?/Shop/Door".
    if (auto it = node.find("roots"); it != node.end() && it->is_array())
        for (const auto& root : *it) Collect(root, path, out);
}

// One line per name the catalogue lacks, naming the file and object.
std::string Missing(const fs::path& file, const ArtNames& names) {
    // The text stays empty when every name is found. Callers join these texts and compare the sum
    // with "", so one failure prints the full list of gaps.
    std::ostringstream out;
    for (const auto& [where, sprite] : names.sprites)
        if (!engine::ArtCatalog::FindSprite(sprite)) out << file.generic_string() << " " << where << ": sprite '" << sprite << "'\n";
    for (const auto& [where, skeleton] : names.skeletons)
        if (!engine::ArtCatalog::FindSkeleton(skeleton))
            out << file.generic_string() << " " << where << ": skeleton '" << skeleton << "'\n";
    return out.str();
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // This iterator throws when the folder doesn't exist, so a wrong path fails the test instead
    // of giving an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

class SpriteCatalogue : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(Assets.string());
        // A fatal failure in SetUp keeps the test body from running, so names are never looked up
        // in a catalogue that failed to load.
        ASSERT_TRUE(engine::ArtCatalog::Load());
    }
};

TEST_F(SpriteCatalogue, EveryTemplateNamesOnlyCataloguedArt) {
    std::string missing;
    size_t named = 0;
    for (const char* folder : {"prefabs", "scenes"})
        for (const fs::path& file : JsonFiles(Assets / folder)) {
            // Skipped by file name at any depth, before it is parsed.
            if (file.filename() == "build.json") continue;
            const nlohmann::json doc = ReadJson(file);
            ASSERT_FALSE(doc.is_discarded()) << file;
            ArtNames names;
            Collect(doc, "", names);
            named += names.sprites.size() + names.skeletons.size();
            missing += Missing(fs::relative(file, Assets), names);
        }
    // A walk that recognises no fields would also report nothing missing. The count keeps the next
    // check from passing for that reason.
    EXPECT_GT(named, 100u) << "the walk found too few art names to be reading the templates";
    EXPECT_EQ(missing, "");
}

// A bundle's templates name the bundle's own art by "<bundle>/<name>", which exists only once the
// bundle is open, so each bundle is packed from its source folder and opened as the game opens it.
TEST_F(SpriteCatalogue, EveryBundleTemplateNamesArtOfItsBundleOrTheGame) {
    std::string missing;
    size_t templates = 0;
    for (const auto& entry : fs::directory_iterator(Assets / "bundles-src")) {
        if (!entry.is_directory()) continue;
        const std::string bundle = entry.path().filename().string();
        std::vector<testsupport::ZipFile> files;
        // Files are read in binary so their bytes reach the archive unchanged. Entry names are
        // relative to the bundle folder and use forward slashes: bundles-src/x/art/a.png is packed
        // as art/a.png.
        for (const auto& f : fs::recursive_directory_iterator(entry.path())) {
            if (!f.is_regular_file()) continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files.push_back({fs::relative(f.path(), entry.path()).generic_string(), bytes.str()});
        }
        auto opened = engine::AssetBundle::LoadFromMemory(bundle, testsupport::MakeZip(files));
        ASSERT_TRUE(opened) << bundle;
        // The bundle's art has to be loaded before Missing() runs below, or its own names would be
        // reported as gaps.
        for (auto kind : {engine::AssetBundle::Kind::Sprites, engine::AssetBundle::Kind::Atlases,
                          engine::AssetBundle::Kind::Skeletons})
            opened->LoadAllAssets(kind);
        const nlohmann::json manifest = ReadJson(entry.path() / "bundle.json");
        // A manifest without templates gives an empty object, so that bundle adds nothing to the
        // count; at least one bundle must have some for the test to pass.
        const nlohmann::json bundleTemplates = manifest.value("templates", nlohmann::json::object());
        for (const auto& [asset, file] : bundleTemplates.items()) {
            const nlohmann::json doc = ReadJson(entry.path() / file.get<std::string>());
            ASSERT_FALSE(doc.is_discarded()) << bundle << "/" << file;
            ArtNames names;
            Collect(doc, "", names);
            missing += Missing(fs::path(bundle) / file.get<std::string>(), names);
            ++templates;
        }
        // Comes after the last lookup for this bundle, since those lookups need its art.
        opened->Unload(true);
    }
    EXPECT_GT(templates, 0u);
    EXPECT_EQ(missing, "");
}

}  // namespace

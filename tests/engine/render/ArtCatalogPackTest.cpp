/*
 * Packs the art catalogue into a binary file and checks that loading it gives the same entries as
 * the JSON it was made from. The fixture writes a main file and a part file; LoadJsonThenPack
 * describes them as loaded from JSON, writes the packed file and empties the catalogue. The next
 * Load uses the packed file if it still matches its sources, and otherwise reads the JSON and logs
 * why. The catalogue, the packed path and the captured log outlive a single load, so the tests
 * clear or repoint them between the two halves of a comparison.
 */
#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/PackedFile.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtCatalogPack.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Every kind of entry, an atlas whose sprite a later file replaces, and a sprite a later file changes.
constexpr const char* MainCatalog = R"({
  "sprites": { "A/plain": {}, "A/full": { "size": [10, 20], "pivot": [0.1, 0.9], "color": [0.2, 0.3, 0.4, 0.5],
                                         "ppu": 50, "border": [1, 2, 3, 4] } },
  "atlases": { "Atl": { "size": [5, 6], "color": [1, 0, 0], "sprites": ["one", "two"] }, "Bare": ["x"] },
  "skeletons": { "Sk": { "size": [30, 40], "color": [0, 1, 0], "skins": ["a", "b"],
                         "animations": { "idle": 2, "walk": { "duration": 1.5, "events": [{ "name": "step", "time": 0.5 }] } } } },
  "clips": { "c1": 0.7, "c2": { "length": 2, "loop": true, "events": [{ "name": "hit", "time": 1 }] } },
  "particles": { "p": { "duration": 3, "lifetime": 2, "rate": 5, "loop": true, "color": [0.5, 0.5, 1, 0.25], "size": [7, 8] } }
})";
// Atl/two is an atlas member in the main file and A/plain is an entry of its own, so both ways of
// being replaced are covered.
constexpr const char* PartCatalog = R"({ "sprites": { "Atl/two": { "size": [99, 98] }, "A/plain": { "size": [1, 2] } } })";

// Everything the catalogue answers for the fixture's names, as text, so two loads compare whole.
std::string Describe() {
    nlohmann::json out;
    for (const char* name : {"A/plain", "A/full", "Atl/one", "Atl/two", "Bare/x"}) {
        const SpriteInfo* s = ArtCatalog::FindSprite(name);
        if (!s) {
            // A sprite that is not found is recorded as null, so a lost entry shows up as a
            // difference.
            out[name] = nullptr;
            continue;
        }
        // The optional colour becomes a flag and two channels, with -1 where there is no colour.
        out[name] = {s->name, s->size.x, s->size.y, s->pivot.x, s->pivot.y, s->pixelsPerUnit, s->color.has_value(),
                     s->color ? s->color->g : -1.f, s->color ? s->color->a : -1.f,
                     s->border[0], s->border[1], s->border[2], s->border[3]};
    }
    out["atlas"] = ArtCatalog::AtlasSprites("Atl");
    if (const SkeletonInfo* k = ArtCatalog::FindSkeleton("Sk")) {
        out["Sk"] = {k->size.x, k->size.y, k->color.has_value(), k->skins};
        for (const auto& a : k->animations) {
            // "Sk" is already an array by now, so the pair is appended as a nested [name,
            // duration]. On an object, push_back would take such a pair as a key and its value.
            out["Sk"].push_back({a.name, a.duration});
            for (const auto& e : a.events) out["Sk"].push_back({e.name, e.time});
        }
    }
    for (const char* name : {"c1", "c2"})
        if (const ClipInfo* c = ArtCatalog::FindClip(name)) {
            out[name] = {c->length, c->loop, c->events.size()};
            for (const auto& e : c->events) out[name].push_back({e.name, e.time});
        }
    if (const ParticleInfo* p = ArtCatalog::FindParticle("p"))
        out["p"] = {p->duration, p->startLifetime, p->rate, p->loop, p->startColor.b, p->startColor.a, p->size.x, p->size.y};
    // The json type keeps object keys sorted, so the order of insertion above does not affect the
    // text. Skins, animations and events stay in stored order, and a change of their order counts
    // as a difference.
    return out.dump();
}

class ArtCatalogPack : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue is static and may still hold another test's entries.
        ArtCatalog::Clear();
        WriteAsset("art/catalog.json", MainCatalog);
        WriteAsset("art/catalog/b.json", PartCatalog);
        packed = dataDir + "/packed";
        SetPackedDataPath(packed);
    }
    void TearDown() override {
        // The packed path and the catalogue outlive the fixture object, so both are reset before
        // the base cleans up.
        SetPackedDataPath("");
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    // The catalogue as its JSON gives it, then packed into the packed folder.
    std::string LoadJsonThenPack() {
        // No packed file exists at the first Load, so that one reads the JSON and its description
        // is the reference. The second Clear makes sure that whatever is found later came from the
        // load under test, and dropping the captured log keeps ReadTheJson from seeing lines of
        // this first load.
        ArtCatalog::Clear();
        EXPECT_TRUE(ArtCatalog::Load());
        std::string fromJson = Describe();
        EXPECT_TRUE(WritePackedArtCatalog(PackedArtCatalogFile()));
        ArtCatalog::Clear();
        Log::ClearCaptured();
        return fromJson;
    }
    // Load's result does not say which source was used, so the tests go by this log line.
    bool ReadTheJson() const { return Logged("reading the JSON", LogLevel::Info); }
    std::string packed;

public:
    // The changes in the Stale table are plain lambdas, not members, and reach the protected
    // helpers through these two.
    void Rewrite(const std::string& path, const std::string& text) { WriteAsset(path, text); }
    std::string Assets() const { return assetsDir; }
};

TEST_F(ArtCatalogPack, PackedCatalogueLoadsAsTheJsonDid) {
    const std::string fromJson = LoadJsonThenPack();
    // Checks the fixture itself: had the part file not been merged, two equally incomplete
    // descriptions would still compare equal.
    EXPECT_NE(fromJson.find("99"), std::string::npos) << "the part file's sprite replaced the atlas's";

    EXPECT_TRUE(ArtCatalog::Load());
    EXPECT_FALSE(ReadTheJson());
    EXPECT_EQ(Describe(), fromJson);
}

// A sprite already there (a bundle's) stays over an atlas's sprite of the same name, and an entry of
// its own replaces it, as the JSON merge does.
TEST_F(ArtCatalogPack, LoadOverEntriesAlreadyThereMergesAsTheJson) {
    const nlohmann::json bundle = nlohmann::json::parse(R"({ "sprites": { "Atl/one": { "size": [3, 3] }, "A/full": { "size": [4, 4] } } })");
    LoadJsonThenPack();
    // A folder without a packed file forces the JSON, which gives the reference result.
    SetPackedDataPath(dataDir + "/nothing");
    ArtCatalog::Merge(bundle, "bundle");
    // Load merges into what is there rather than emptying it first, so the order of bundle first,
    // then catalogue, must be the same in both halves.
    ArtCatalog::Load();
    const std::string fromJson = Describe();

    ArtCatalog::Clear();
    SetPackedDataPath(packed);
    ArtCatalog::Merge(bundle, "bundle");
    ArtCatalog::Load();
    EXPECT_EQ(Describe(), fromJson);
    // Atl/one keeps the bundle's 3 over the atlas's 5, while A/full takes the catalogue's 10 over
    // the bundle's 4.
    EXPECT_EQ(ArtCatalog::FindSprite("Atl/one")->size.x, 3.f);
    EXPECT_EQ(ArtCatalog::FindSprite("A/full")->size.x, 10.f);
}

// Their log lines name the bad entries as the JSON's reading does.
TEST_F(ArtCatalogPack, FilesWithBadEntriesAreReadAsJson) {
    WriteAsset("art/catalog/b.json", R"({ "sprites": { "B/good": {} }, "clips": { "bad": { "length": "long" } } })");
    // Packing still succeeds with a bad clip among the sources, and needs no loaded catalogue. The
    // packed file is then passed over at load, so that the bad entry is reported again.
    ASSERT_TRUE(WritePackedArtCatalog(PackedArtCatalogFile()));
    ArtCatalog::Clear();
    Log::ClearCaptured();

    // False reports the bad entry, although the good ones are loaded.
    EXPECT_FALSE(ArtCatalog::Load());
    EXPECT_TRUE(Logged("clip 'bad'"));
    EXPECT_TRUE(Logged("made of files with bad entries", LogLevel::Info));
    EXPECT_NE(ArtCatalog::FindSprite("B/good"), nullptr);
}

// Whatever makes the packed file differ from the JSON, the JSON is read, with the reason logged.
struct Stale {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* label;
    std::function<void(ArtCatalogPack&)> change;
    const char* why;
};
// Uses WithParamInterface rather than TestWithParam because the fixture already derives from the
// test base class, which must not be inherited twice.
class ArtCatalogPackStale : public ArtCatalogPack, public ::testing::WithParamInterface<Stale> {};

TEST_P(ArtCatalogPackStale, ReadsTheJsonAndSaysWhy) {
    LoadJsonThenPack();
    // Runs after packing, so the packed file is out of step with its sources, damaged or gone by
    // the time Load looks at it.
    GetParam().change(*this);

    ArtCatalog::Load();
    EXPECT_TRUE(ReadTheJson());
    EXPECT_TRUE(Logged(GetParam().why, LogLevel::Info));
    // No change in the table touches A/full, so its height of 20 must come back from the JSON each
    // time.
    ASSERT_NE(ArtCatalog::FindSprite("A/full"), nullptr);
    EXPECT_EQ(ArtCatalog::FindSprite("A/full")->size.y, 20.f);
}

// Keeps the first `keep` bytes of the file, or half of it for 0.
void CutShort(const std::string& file, size_t keep) {
    // The inner scope closes the reader before the same file is opened for truncation.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // With 100 bytes, a keep of 0 leaves 50 and a keep of 9 leaves 9. A keep past the end leaves
    // the file whole, as substr stops at the end.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, keep ? keep : bytes.size() / 2);
}

// The first four rows change the sources, the others the packed file. An added part file is
// noticed through the list of files, an edited or removed one through the check on that file.
// Cutting to 9 bytes breaks the header, while cutting to half leaves the header readable and
// breaks the entries.
INSTANTIATE_TEST_SUITE_P(
    Changes, ArtCatalogPackStale,
    ::testing::Values(
        Stale{"PartFileEdited", [](ArtCatalogPack& t) {
                  t.Rewrite("art/catalog/b.json", R"({ "sprites": { "Atl/two": { "size": [7, 7] } } })");
              }, "older than catalog/b.json"},
        Stale{"PartFileEditedToTheSameLength", [](ArtCatalogPack& t) {
                  // Replacing "99" with "77" keeps the length, so comparing file sizes alone would
                  // miss this edit.
                  std::string same = PartCatalog;
                  same.replace(same.find("99"), 2, "77");
                  t.Rewrite("art/catalog/b.json", same);
              }, "older than catalog/b.json"},
        Stale{"PartFileAdded", [](ArtCatalogPack& t) { t.Rewrite("art/catalog/c.json", R"({ "sprites": { "C/new": {} } })"); },
              "lists other files"},
        Stale{"PartFileRemoved", [](ArtCatalogPack& t) { std::filesystem::remove(t.Assets() + "/art/catalog/b.json"); },
              "older than catalog/b.json"},
        Stale{"Missing", [](ArtCatalogPack&) { std::filesystem::remove(PackedArtCatalogFile()); }, "is missing"},
        Stale{"CutInTheEntries", [](ArtCatalogPack&) { CutShort(PackedArtCatalogFile(), 0); }, "cut short"},
        Stale{"CutInTheHeader", [](ArtCatalogPack&) { CutShort(PackedArtCatalogFile(), 9); }, "of another kind or version"},
        Stale{"NotPacked", [](ArtCatalogPack&) { std::ofstream(PackedArtCatalogFile()) << "{ \"sprites\": {} }"; },
              "not a packed file"},
        Stale{"Empty", [](ArtCatalogPack&) { std::ofstream(PackedArtCatalogFile(), std::ios::trunc); }, "not a packed file"},
        Stale{"FolderInItsPlace", [](ArtCatalogPack&) {
                  // The file has to go first, because a directory cannot be created over it.
                  std::filesystem::remove(PackedArtCatalogFile());
                  std::filesystem::create_directory(PackedArtCatalogFile());
              }, "is missing"}),
    [](const auto& info) { return std::string(info.param.label); });

// A bundle merged over the catalogue and removed again leaves the same entries whether the
// catalogue came packed (its sprites decoded as they are asked for) or from the JSON.
TEST_F(ArtCatalogPack, BundleOverThePackedCatalogueMergesAndLeavesAsOverTheJson) {
    // Overlaps the catalogue in three ways: A/plain replaces a sprite, atlas A names the existing
    // A/full beside a new sprite, and Atl repeats "one" and adds "three".
    const nlohmann::json bundle = nlohmann::json::parse(R"({
      "sprites": { "A/plain": { "size": [3, 3] } },
      "atlases": { "A": ["full", "new"], "Atl": ["one", "three"] } })");
    // Takes one snapshot after the merge and one after the removal. A/new is noted separately
    // because Describe does not ask for it.
    auto mergeThenRemove = [&] {
        std::vector<std::string> seen;
        EXPECT_TRUE(ArtCatalog::Merge(bundle, "bundle"));
        seen.push_back(Describe() + (ArtCatalog::FindSprite("A/new") ? " new" : " -"));
        ArtCatalog::Remove(bundle);
        seen.push_back(Describe() + (ArtCatalog::FindSprite("A/new") ? " new" : " -"));
        return seen;
    };
    LoadJsonThenPack();
    SetPackedDataPath(dataDir + "/nothing");
    ASSERT_TRUE(ArtCatalog::Load());
    const auto fromJson = mergeThenRemove();

    ArtCatalog::Clear();
    SetPackedDataPath(packed);
    Log::ClearCaptured();
    ASSERT_TRUE(ArtCatalog::Load());
    // Without this the comparison could pass by setting JSON against JSON.
    ASSERT_FALSE(ReadTheJson());
    EXPECT_EQ(mergeThenRemove(), fromJson);
    // The atlas's own size went to the sprite it added, not to the one that was there.
    ArtCatalog::Clear();
    // Loads afresh because the lambda has already removed the bundle, and the sizes below are
    // those right after a merge.
    ASSERT_TRUE(ArtCatalog::Load());
    ASSERT_TRUE(ArtCatalog::Merge(bundle, "bundle"));
    ASSERT_NE(ArtCatalog::FindSprite("A/full"), nullptr);
    EXPECT_EQ(ArtCatalog::FindSprite("A/full")->size.y, 20.f);
    EXPECT_EQ(ArtCatalog::FindSprite("A/plain")->size.y, 3.f);
}

// A copy of the data that kept the bytes but not the times (an install, an unpacked archive) still
// starts from the packed form.
TEST_F(ArtCatalogPack, SourcesWithOtherTimesButTheSameBytesReadPacked) {
    const std::string fromJson = LoadJsonThenPack();
    for (const char* file : {"art/catalog.json", "art/catalog/b.json"}) {
        const std::string path = Assets() + "/" + file;
        // Moves the sources' times five hours on, so a check by time alone would call the packed
        // file stale. The unchanged bytes have to settle it.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(5));
    }

    ASSERT_TRUE(ArtCatalog::Load());
    EXPECT_FALSE(ReadTheJson());
    EXPECT_EQ(Describe(), fromJson);
}

// What the game ships packs and loads back entry for entry.
TEST_F(ArtCatalogPack, ShippedCatalogueLoadsTheSameFromItsPackedForm) {
    // Replaces the test's own assets with the real ones for the rest of this test.
    Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    ArtCatalog::Clear();
    SetPackedDataPath(dataDir + "/nothing");
    ArtCatalog::Load();
    std::vector<std::string> names;
    const auto art = std::filesystem::path(GRILLMOOR_SOURCE_ASSETS) / "art";
    // Names are gathered straight from the files, not from the catalogue, so an entry that the
    // loader drops is still asked for.
    std::vector<std::filesystem::path> files{art / "catalog.json"};
    for (const auto& e : std::filesystem::directory_iterator(art / "catalog")) files.push_back(e.path());
    for (const auto& file : files) {
        std::ifstream in(file);
        const nlohmann::json j = nlohmann::json::parse(in);
        // Only sprites and skeletons are collected, so the comparison covers those two kinds.
        for (const char* kind : {"sprites", "skeletons"})
            if (j.contains(kind))
                for (auto it = j[kind].begin(); it != j[kind].end(); ++it) names.push_back(it.key());
    }
    // Keeps the comparison from passing on two nearly empty lists.
    ASSERT_GT(names.size(), 100u);
    // Names that are not found are left out, so an entry lost in only one of the two forms makes
    // the texts differ.
    auto describe = [&] {
        nlohmann::json out;
        for (const std::string& name : names) {
            if (const SpriteInfo* s = ArtCatalog::FindSprite(name))
                out.push_back({name, s->size.x, s->size.y, s->pivot.x, s->pivot.y, s->pixelsPerUnit, s->color.has_value(),
                               s->color ? s->color->r : 0.f, s->border[0], s->border[3]});
            if (const SkeletonInfo* k = ArtCatalog::FindSkeleton(name)) {
                out.push_back({name, k->size.x, k->skins, k->animations.size()});
                for (const auto& a : k->animations) out.push_back({a.name, a.duration, a.events.size()});
            }
        }
        return out.dump();
    };
    const std::string fromJson = describe();
    // The path is spelled out because the packed path still points at the folder without a packed
    // file. Load finds this file once the path is switched below.
    ASSERT_TRUE(WritePackedArtCatalog(dataDir + "/packed-shipped/art-catalog.bin"));
    ArtCatalog::Clear();
    SetPackedDataPath(dataDir + "/packed-shipped");
    Log::ClearCaptured();
    ArtCatalog::Load();
    EXPECT_FALSE(ReadTheJson());
    EXPECT_EQ(describe(), fromJson);
}

}  // namespace

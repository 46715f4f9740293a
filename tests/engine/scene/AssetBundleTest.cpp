/*
 * Checks that an asset bundle, a zip with a bundle.json manifest, opens without side effects,
 * registers assets in the engine's global lookups when a kind is loaded, and takes them back when
 * unloaded. The tests build their zips in memory, open them under a name, load by kind, and then
 * look at ArtCatalog, Prefabs and AudioClip through addresses of the form "bundle/asset". Those
 * lookups and the set of open names outlive a single bundle object, so unloading and releasing
 * names matter as much as loading. Later tests feed in faulty manifests, shared or similarly named
 * sound entries and a bundle held until program exit.
 */
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/AssetBundle.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"
#include "support/BundleFixture.h"

using namespace engine;
using testsupport::MakeZip;
using Kind = AssetBundle::Kind;
namespace fs = std::filesystem;

namespace {

// Every kind has at least one asset here, and the tests check these exact values, such as the
// width 1920 and the animation "cook". Changing a name or size means changing the expectations
// below.
const char* Manifest = R"({
  "name": "kitchen",
  "sprites":   { "bg": { "size": [1920, 1080] }, "Duck": { "size": [150, 110] } },
  "skeletons": { "Chef": { "size": [300, 400], "animations": { "cook": 2.5 } } },
  "atlases":   { "Sofa": { "size": [260, 160], "sprites": ["sofa1", "sofa2"] } },
  "templates": { "Duck": "templates/Duck.json" },
  "sounds":    { "ding": "sounds/ding.wav" } })";

const char* DuckTemplate = R"({ "name": "Duck", "rect": { "size": [150, 110] },
  "components": [ { "type": "Image", "sprite": "kitchen/Duck" } ] })";

// Builds a new zip on each call, so a test can offer the same contents again while an earlier
// bundle is open or after it has closed. TinyWav(2000) gives the clip whose length is checked
// below as about 0.25 seconds.
std::string KitchenBundle() {
    return MakeZip({{"bundle.json", Manifest}, {"templates/Duck.json", DuckTemplate}, {"sounds/ding.wav", testsupport::TinyWav(2000)}});
}

class AssetBundleTest : public testsupport::EngineTest {
protected:
    // ASSERT_NE cannot be used here because it expands to a plain return, which a function
    // returning a value does not allow. The helper only records the failure, so each caller
    // repeats the check with ASSERT_NE before dereferencing.
    std::shared_ptr<AssetBundle> Open() {
        auto bundle = AssetBundle::LoadFromMemory("kitchen", KitchenBundle());
        EXPECT_NE(bundle, nullptr);
        return bundle;
    }
    void LoadEverything(AssetBundle& bundle) {
        for (Kind k : {Kind::Skeletons, Kind::Sprites, Kind::Templates, Kind::Sounds, Kind::Atlases}) bundle.LoadAllAssets(k);
    }
    // True as soon as one of the five is found. EXPECT_FALSE on it therefore proves that all five
    // are absent, while a true result proves only that at least one is present. An unknown sound
    // address yields a silent clip instead of null, so sounds are tested with isSilent().
    bool AnyRegistered() const {
        return ArtCatalog::FindSprite("kitchen/bg") || ArtCatalog::FindSprite("kitchen/Sofa/sofa1") ||
               ArtCatalog::FindSkeleton("kitchen/Chef") || Prefabs::Exists("kitchen/Duck") ||
               !AudioClip::Load("kitchen/ding")->isSilent();
    }
};

TEST_F(AssetBundleTest, OpeningRegistersNothing) {
    auto bundle = Open();
    ASSERT_NE(bundle, nullptr);
    // The comparison depends on order: names come back sorted by character code, which puts the
    // capital in "Duck" before "bg".
    EXPECT_EQ(bundle->AssetNames(Kind::Sprites), (std::vector<std::string>{"Duck", "bg"}));
    EXPECT_FALSE(AnyRegistered());
}

TEST_F(AssetBundleTest, LoadingAKindRegistersItsAssetsUnderTheBundlesAddresses) {
    auto bundle = Open();
    ASSERT_NE(bundle, nullptr);

    // The returned map leads from the asset's name in the manifest to the full address under which
    // it can be looked up.
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Sprites),
              (std::map<std::string, std::string>{{"Duck", "kitchen/Duck"}, {"bg", "kitchen/bg"}}));
    ASSERT_NE(ArtCatalog::FindSprite("kitchen/bg"), nullptr);
    EXPECT_EQ(ArtCatalog::FindSprite("kitchen/bg")->size.x, 1920.f);
    EXPECT_EQ(ArtCatalog::FindSkeleton("kitchen/Chef"), nullptr) << "only the kind asked for is loaded";

    EXPECT_EQ(bundle->LoadAllAssets(Kind::Skeletons).at("Chef"), "kitchen/Chef");
    ASSERT_NE(ArtCatalog::FindSkeleton("kitchen/Chef"), nullptr);
    EXPECT_NE(ArtCatalog::FindSkeleton("kitchen/Chef")->FindAnimation("cook"), nullptr);

    EXPECT_EQ(bundle->LoadAllAssets(Kind::Atlases).at("Sofa"), "kitchen/Sofa");
    // An atlas sprite can be found by atlas address plus sprite name, as here, or by one joined
    // address such as "kitchen/Sofa/sofa1", as AnyRegistered does.
    EXPECT_NE(ArtCatalog::FindSprite("kitchen/Sofa", "sofa2"), nullptr);

    EXPECT_EQ(bundle->LoadAllAssets(Kind::Templates).at("Duck"), "kitchen/Duck");
    GameObject* duck = Prefabs::Instantiate("kitchen/Duck");
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->name(), "Duck");

    EXPECT_EQ(bundle->LoadAllAssets(Kind::Sounds).at("ding"), "kitchen/ding");
    AudioClipPtr ding = AudioClip::Load("kitchen/ding");
    EXPECT_FALSE(ding->isSilent());
    // The clip refers to a real file on disk, so loading sounds also writes the zip entry out. The
    // unload test relies on this when it checks that the file is gone.
    EXPECT_TRUE(fs::exists(ding->file()));
    EXPECT_NEAR(ding->length(), 0.25f, 0.01f);
}

TEST_F(AssetBundleTest, UnloadWithAssetsRemovesWhatItRegistered) {
    auto bundle = Open();
    ASSERT_NE(bundle, nullptr);
    LoadEverything(*bundle);
    // The path has to be read before unloading, because afterwards the address no longer leads to
    // this clip.
    const std::string soundFile = AudioClip::Load("kitchen/ding")->file();
    // Without this check, the expectations after Unload would also pass if nothing had been loaded
    // in the first place.
    ASSERT_TRUE(AnyRegistered());

    bundle->Unload(true);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(AnyRegistered());
    EXPECT_FALSE(fs::exists(soundFile));
    // The object outlives its unloading: a later load on it gives an empty map, not a failure.
    EXPECT_TRUE(bundle->LoadAllAssets(Kind::Sprites).empty());
}

TEST_F(AssetBundleTest, UnloadWithoutAssetsKeepsThemAndFreesTheName) {
    auto bundle = Open();
    ASSERT_NE(bundle, nullptr);
    LoadEverything(*bundle);
    bundle->Unload(false);
    EXPECT_TRUE(ArtCatalog::FindSprite("kitchen/bg"));
    EXPECT_TRUE(Prefabs::Exists("kitchen/Duck"));
    // The first bundle object is still held at this point, so the name must have been freed by
    // Unload(false) itself and not by the destructor.
    EXPECT_NE(AssetBundle::LoadFromMemory("kitchen", KitchenBundle()), nullptr);
}

// Two open bundles of one name would share addresses, and unloading one would strip the other's art.
TEST_F(AssetBundleTest, ASecondBundleOfTheSameNameIsRefusedWhileTheFirstIsOpen) {
    auto first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory("kitchen", KitchenBundle()), nullptr);
    EXPECT_TRUE(Logged("already open"));
    // Dropping the last reference is enough to free the name; no explicit Unload call is needed.
    first.reset();
    EXPECT_NE(AssetBundle::LoadFromMemory("kitchen", KitchenBundle()), nullptr);
}

TEST_F(AssetBundleTest, TemplatesSurviveTheFileCacheBeingCleared) {
    auto bundle = Open();
    ASSERT_NE(bundle, nullptr);
    bundle->LoadAllAssets(Kind::Templates);
    // Templates read from files can be read again after the cache is cleared, but this one has no
    // file under that address. It must be kept apart from what ClearCache drops.
    Prefabs::ClearCache();
    EXPECT_NE(Prefabs::Instantiate("kitchen/Duck"), nullptr);
}

TEST_F(AssetBundleTest, OpensFromAFileNamedWithoutExtension) {
    const std::string path = dataDir + "/res5";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFromFile reads it.
    std::ofstream(path, std::ios::binary) << KitchenBundle();
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    // The name comes from the file, not from the manifest, which says "kitchen". The addresses
    // follow it, so "bg" becomes "res5/bg".
    EXPECT_EQ(bundle->name(), "res5");
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Sprites).at("bg"), "res5/bg");
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The last field is a fragment expected in the log.
struct BadBundle {
    const char* label;
    std::vector<testsupport::ZipFile> files;
    const char* logged;
};
class AssetBundleRefused : public AssetBundleTest, public ::testing::WithParamInterface<BadBundle> {};

TEST_P(AssetBundleRefused, OpensNothingAndSaysWhy) {
    EXPECT_EQ(AssetBundle::LoadFromMemory("kitchen", MakeZip(GetParam().files)), nullptr);
    EXPECT_TRUE(Logged(GetParam().logged));
    EXPECT_NE(AssetBundle::LoadFromMemory("kitchen", KitchenBundle()), nullptr) << "a refused bundle keeps no name";
}

// The cases fail at successive stages: no manifest in the zip, a manifest that does not parse, and
// one that parses but gives a kind as an array instead of an object.
INSTANTIATE_TEST_SUITE_P(
    Manifests, AssetBundleRefused,
    ::testing::Values(BadBundle{"NoManifest", {{"templates/Duck.json", DuckTemplate}}, "no readable bundle.json"},
                      BadBundle{"ManifestNotJson", {{"bundle.json", "{ sprites"}}, "not a JSON object"},
                      BadBundle{"KindNotAnObject", {{"bundle.json", R"({"sprites": ["bg"]})"}}, "must map asset names"}),
    [](const auto& info) { return std::string(info.param.label); });

// One broken asset is left out; the rest of its kind still loads.
TEST_F(AssetBundleTest, AnAssetWhoseFileIsMissingIsLeftOut) {
    auto bundle = AssetBundle::LoadFromMemory(
        "kitchen", MakeZip({{"bundle.json", R"({"templates": {"Duck": "templates/Duck.json", "Fish": "templates/Fish.json"},
                                                 "sounds": {"ding": "sounds/ding.wav"}})"},
                            {"templates/Duck.json", DuckTemplate}}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Templates), (std::map<std::string, std::string>{{"Duck", "kitchen/Duck"}}));
    EXPECT_TRUE(Logged("no entry 'templates/Fish.json'"));
    // When the only sound has no file, the result is an empty map, and its address then gives a
    // silent clip.
    EXPECT_TRUE(bundle->LoadAllAssets(Kind::Sounds).empty());
    EXPECT_TRUE(AudioClip::Load("kitchen/ding")->isSilent());
}

// A downloaded manifest whose art entries have the wrong kind of value loses those entries, never the program.
TEST_F(AssetBundleTest, ArtEntriesOfTheWrongKindAreLeftOut) {
    // Numbers in place of objects drop "Sofa" and "Cat". "Lamp" has no size and still loads, and
    // "Chef" stays because only values deeper inside it are wrong.
    auto bundle = AssetBundle::LoadFromMemory(
        "kitchen", MakeZip({{"bundle.json", R"({"atlases": {"Sofa": 5, "Lamp": {"sprites": ["lamp1"]}},
                                                 "skeletons": {"Chef": {"animations": {"cook": {"duration": "long",
                                                     "events": [{"name": "hit", "time": "soon"}]}}}, "Cat": 3}})"}}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Atlases), (std::map<std::string, std::string>{{"Lamp", "kitchen/Lamp"}}));
    EXPECT_TRUE(Logged("atlas 'kitchen/Sofa'"));
    EXPECT_NE(ArtCatalog::FindSprite("kitchen/Lamp", "lamp1"), nullptr);
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Skeletons), (std::map<std::string, std::string>{{"Chef", "kitchen/Chef"}}));
    ASSERT_NE(ArtCatalog::FindSkeleton("kitchen/Chef"), nullptr);
    const SkeletonAnimationInfo* cook = ArtCatalog::FindSkeleton("kitchen/Chef")->FindAnimation("cook");
    ASSERT_NE(cook, nullptr);
    // The text "long" is no duration, so the animation falls back to 1. The event is kept too,
    // with its unreadable time set to 0.
    EXPECT_EQ(cook->duration, 1.f);
    ASSERT_EQ(cook->events.size(), 1u);
    EXPECT_EQ(cook->events[0].time, 0.f);
}

// Many sounds naming one large entry write it to the cache once, however often the kind is loaded.
TEST_F(AssetBundleTest, SoundsSharingAnEntryWriteItOnce) {
    std::string sounds;
    // Adds a comma before every pair but the first, giving "s0" to "s39", all mapped to the same
    // entry.
    for (int i = 0; i < 40; ++i) sounds += (i ? ",\"s" : "\"s") + std::to_string(i) + "\": \"sounds/big.wav\"";
    auto bundle = AssetBundle::LoadFromMemory(
        "kitchen", testsupport::MakeBundle("{\"sounds\": {" + sounds + "}}", {{"sounds/big.wav", testsupport::TinyWav(1 << 20)}}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Sounds).size(), 40u);
    EXPECT_EQ(bundle->LoadAllAssets(Kind::Sounds).size(), 40u);

    std::uintmax_t cached = 0;
    int files = 0;
    // The walk covers the whole cache folder, so a second copy in any subfolder would raise both
    // the count and the byte total.
    for (const auto& e : fs::recursive_directory_iterator(fs::path(dataDir) / "bundle_cache"))
        if (e.is_regular_file()) cached += e.file_size(), ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(cached, testsupport::TinyWav(1 << 20).size());
    EXPECT_EQ(AudioClip::Load("kitchen/s0")->file(), AudioClip::Load("kitchen/s39")->file());

    bundle->Unload(true);
    // The bundle's cache folder itself stays after unloading. If Unload removed it as well,
    // is_empty would throw on the missing path.
    EXPECT_TRUE(fs::is_empty(fs::path(dataDir) / "bundle_cache" / "kitchen"));
}

// Two entries whose names clean to the same file name keep their own cache files.
TEST_F(AssetBundleTest, SoundEntriesWithLookAlikeNamesStayApart) {
    auto bundle = AssetBundle::LoadFromMemory(
        "kitchen", testsupport::MakeBundle(R"({"sounds": {"a": "s/a b.wav", "b": "s/a_b.wav"}})",
                                           {{"s/a b.wav", testsupport::TinyWav(100)}, {"s/a_b.wav", testsupport::TinyWav(300)}}));
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->LoadAllAssets(Kind::Sounds).size(), 2u);
    EXPECT_NE(AudioClip::Load("kitchen/a")->file(), AudioClip::Load("kitchen/b")->file());
    // The two sounds differ in length, so the size shows that "b" holds its own data and was not
    // overwritten by "a".
    EXPECT_EQ(fs::file_size(AudioClip::Load("kitchen/b")->file()), testsupport::TinyWav(300).size());
}

TEST_F(AssetBundleTest, ACorruptFileIsRefused) {
    const std::string path = dataDir + "/res9";
    // These four bytes are the signature of a zip entry header, so the file starts like a zip but
    // has no valid structure after it.
    std::ofstream(path, std::ios::binary) << "PK\x03\x04 but nothing after";
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    EXPECT_TRUE(Logged("res9"));
}

}  // namespace

namespace {

// Assigned only in the child process below. It is a static, so its bundle is destroyed during the
// child's exit, alongside the engine's own statics.
std::shared_ptr<AssetBundle> heldToTheEnd;

// Bundles live in process-wide caches, so the last ones close while the program's statics are torn down.
TEST_F(AssetBundleTest, ABundleStillHeldWhenTheProgramEndsClosesCleanly) {
    // The child starts the program afresh: a child forked from this process would end with the
    // worker threads earlier tests started here missing, which its exit then reports as leaks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of statics, which is the step under test. A crash there ends
    // the child with something other than code 0, and code 2 tells a failed load apart. The empty
    // pattern accepts any error output.
    EXPECT_EXIT(
        {
            heldToTheEnd = AssetBundle::LoadFromMemory("kitchen", KitchenBundle());
            std::exit(heldToTheEnd ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

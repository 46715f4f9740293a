/*
 * Writes small bundles to temporary folders, runs GameSetting's static loaders on them, and checks
 * that the bundle handle, the name-to-address dictionaries, the engine's catalogues and the stored
 * current number agree. A bundle lies either in the data folder, as a downloaded one, or in the
 * program's folder, as a packaged one, and the loaders differ in which they read. The handles and
 * dictionaries outlive a test, so the fixture resets them before and after it. The last test
 * leaves the made-up bundles and opens the packed ones from the build tree.
 */
#include <filesystem>

#include "core/state/GameSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/net/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

using testsupport::MakeBundle;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The name must match the file the bundle is written to, because the template refers to its own
// sprite by full address: for "res5" the Dish image asks for "res5/dish". The two sprites, bg and
// dish, are what the later size checks of 2 count.
std::string RestaurantBundle(const std::string& name) {
    return MakeBundle(R"({ "sprites": { "bg": { "size": [1920, 1080] }, "dish": { "size": [90, 90] } },
                           "skeletons": { "Chef": { "animations": { "cook": 2 } } },
                           "templates": { "Dish": "templates/Dish.json" },
                           "sounds": { "fry": "sounds/fry.wav" } })",
                      {{"templates/Dish.json", R"({ "name": "Dish", "rect": { "size": [90, 90] },
                          "components": [ { "type": "Image", "sprite": ")" + name + R"(/dish" } ] })"},
                       {"sounds/fry.wav", testsupport::TinyWav(800)}});
}

// Holds two atlases with three sprites between them; the tests' expected size of 2 counts the
// atlases.
std::string DecorationBundle() {
    return MakeBundle(R"({ "atlases": { "Sofa": { "sprites": ["sofa1", "sofa2"] }, "Lamp": { "sprites": ["lamp1"] } } })");
}

// Needs no name, since its template refers to no sprite, so the same bytes can serve as map2 and
// as map3.
std::string MapBundle() {
    return MakeBundle(R"({ "sprites": { "bg_map": { "size": [1080, 4800] } }, "skeletons": { "Cloud": {} },
                           "templates": { "Landmark": "Landmark.json" } })",
                      {{"Landmark.json", R"({ "name": "Landmark" })"}});
}

class GameSettingBundlesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lies under the data folder's parent, not inside the data folder, so a bundle written to
        // one place cannot be found by a loader that reads the other.
        programDir = (fs::path(dataDir).parent_path() / "program" / "bundles").string();
        engine::Application::SetStreamingAssetsPath(programDir);
        Reset();
    }
    void TearDown() override {
        Reset();
        // An empty path brings back the default folder beside the running program, the one
        // PackagedBundlesLiveBesideTheProgram checks.
        engine::Application::SetStreamingAssetsPath("");
        EngineTest::TearDown();
    }
    // The caches are process-wide; every test starts and ends with none.
    static void Reset() {
        for (auto* b : {&GameSetting::myBundleRes, &GameSetting::myBundleMap, &GameSetting::myBundleMap2,
                        &GameSetting::myBundleResort1, &GameSetting::myBundleResort2}) {
            // Unloading needs the handle, so it comes before the reset; a null handle has nothing
            // to unload.
            if (*b) (*b)->Unload(true);
            b->reset();
        }
        // Resetting leaves the dictionaries without a value, which is not the same as empty. Tests
        // use has_value() to tell a dictionary that was never filled from one that a failed load
        // or a clearing left empty.
        for (auto* d : {&GameSetting::listSpineRes, &GameSetting::listSpriteRes, &GameSetting::listObjRes,
                        &GameSetting::listAudioRes, &GameSetting::listSpriteMap, &GameSetting::listSpriteMap2,
                        &GameSetting::lstSpriteAtlasDecorateBundle1, &GameSetting::lstSpriteAtlasDecorateBundle2})
            d->reset();
        GameSetting::IDRestaurant = 0;
    }
    std::string Downloaded(const std::string& name) const { return dataDir + "/" + name; }
    std::string Packaged(const std::string& name) const { return programDir + "/" + name; }

    std::string programDir;
};

TEST_F(GameSettingBundlesTest, RestaurantAssetsAreFoundByNameAtTheirEngineAddresses) {
    WriteBytes(Downloaded("res5"), RestaurantBundle("res5"));
    GameSetting::CheckLoadBundleRes(5);

    ASSERT_NE(GameSetting::myBundleRes, nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBundleRes"), 5);
    // The key is the bare asset name and the value puts the bundle's file name before it, so "bg"
    // in res5 becomes "res5/bg".
    EXPECT_EQ(GameSetting::listSpriteRes->at("bg"), "res5/bg");
    EXPECT_EQ(GameSetting::listSpineRes->at("Chef"), "res5/Chef");
    EXPECT_EQ(GameSetting::listAudioRes->at("fry"), "res5/fry");
    // Building the template and looking up the sprite show that the addresses lead to registered
    // assets and are not just well-formed strings.
    engine::GameObject* dish = engine::Prefabs::Instantiate(GameSetting::listObjRes->at("Dish"));
    ASSERT_NE(dish, nullptr);
    EXPECT_NE(engine::ArtCatalog::FindSprite(GameSetting::listSpriteRes->at("dish")), nullptr);
    // Load gives a clip object even for an address that is gone, so a failed load shows as silence
    // and not as null.
    EXPECT_FALSE(engine::AudioClip::Load(GameSetting::listAudioRes->at("fry"))->isSilent());
}

TEST_F(GameSettingBundlesTest, TheSameRestaurantTwiceOpensItsBundleOnce) {
    WriteBytes(Downloaded("res5"), RestaurantBundle("res5"));
    GameSetting::CheckLoadBundleRes(5);
    auto first = GameSetting::myBundleRes;
    ASSERT_NE(first, nullptr);
    fs::remove(Downloaded("res5"));  // a second open would now fail and empty the dictionaries

    GameSetting::CheckLoadBundleRes(5);
    // The same pointer means the bundle was kept, not closed and opened again.
    EXPECT_EQ(GameSetting::myBundleRes, first);
    EXPECT_EQ(GameSetting::listSpriteRes->size(), 2u);
    EXPECT_FALSE(Logged("Bundle res5"));
}

TEST_F(GameSettingBundlesTest, AnotherRestaurantUnloadsThePreviousBundleAndItsAssetsFirst) {
    WriteBytes(Downloaded("res5"), RestaurantBundle("res5"));
    WriteBytes(Downloaded("res6"), RestaurantBundle("res6"));
    GameSetting::CheckLoadBundleRes(5);
    // This second reference keeps the bundle object alive after GameSetting lets go of it, so it
    // can still be asked whether it was unloaded.
    auto five = GameSetting::myBundleRes;
    ASSERT_NE(five, nullptr);

    GameSetting::CheckLoadBundleRes(6);
    EXPECT_FALSE(five->isLoaded());
    // Sprites, templates, skeletons and sounds are registered separately, so each kind is checked
    // for leftovers of the old bundle.
    EXPECT_EQ(engine::ArtCatalog::FindSprite("res5/bg"), nullptr);
    EXPECT_FALSE(engine::Prefabs::Exists("res5/Dish"));
    EXPECT_EQ(engine::ArtCatalog::FindSkeleton("res5/Chef"), nullptr);
    EXPECT_TRUE(engine::AudioClip::Load("res5/fry")->isSilent());
    ASSERT_NE(GameSetting::myBundleRes, nullptr);
    EXPECT_EQ(GameSetting::myBundleRes->name(), "res6");
    EXPECT_EQ(GameSetting::listSpriteRes->at("bg"), "res6/bg");
    EXPECT_FALSE(GameSetting::listSpriteRes->count("res5/bg"));
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBundleRes"), 6);
}

// Loading a restaurant straight away (without the check) must not leave the old bundle holding its name.
TEST_F(GameSettingBundlesTest, LoadingTheSameRestaurantDirectlyAgainReopensIt) {
    WriteBytes(Downloaded("res5"), RestaurantBundle("res5"));
    GameSetting::LoadBundleRes(5);
    // Unlike CheckLoadBundleRes, this call does not stop at a restaurant that is already open. It
    // reads the file again, so the file has to stay in place here.
    GameSetting::LoadBundleRes(5);
    ASSERT_NE(GameSetting::myBundleRes, nullptr);
    EXPECT_TRUE(GameSetting::myBundleRes->isLoaded());
    EXPECT_EQ(GameSetting::listSpriteRes->size(), 2u);
}

// One way for a bundle to fail to open; the label becomes the end of the test's name.
struct BrokenCase {
    const char* label;
    const char* bytes;  // null: no file at all
};
class RestaurantBundleBroken : public GameSettingBundlesTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(RestaurantBundleBroken, LeavesEmptyDictionariesAndTheCurrentRestaurantUnchanged) {
    WriteBytes(Downloaded("res5"), RestaurantBundle("res5"));
    // Restaurant 5 is opened first so that the failure has something to replace: the null handle
    // and empty dictionaries then come from the attempt at 7, while the stored number must still
    // be 5.
    GameSetting::CheckLoadBundleRes(5);
    if (GetParam().bytes) WriteBytes(Downloaded("res7"), GetParam().bytes);

    GameSetting::CheckLoadBundleRes(7);
    EXPECT_EQ(GameSetting::myBundleRes, nullptr);
    for (auto* d : {&GameSetting::listSpineRes, &GameSetting::listSpriteRes, &GameSetting::listObjRes, &GameSetting::listAudioRes}) {
        // Present but empty, so code that reads through the optional after a failed load still
        // finds a dictionary there.
        ASSERT_TRUE(d->has_value());
        EXPECT_TRUE((*d)->empty());
    }
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBundleRes"), 5);
    EXPECT_TRUE(Logged("res7"));
}

INSTANTIATE_TEST_SUITE_P(BundleFiles, RestaurantBundleBroken,
                         ::testing::Values(BrokenCase{"Missing", nullptr}, BrokenCase{"NotAZip", "garbage bytes"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Restaurants 2 to 4 ship with the program; which one is being played does not change where they are read.
struct PlaceCase {
    // The restaurant whose bundle is loaded.
    int restaurant;
    // Put into IDRestaurant before the load, to show that it has no say in the place.
    int playing;
    // True if the bundle is expected in the program's folder, false for the data folder.
    bool packaged;
};
class RestaurantBundlePlace : public GameSettingBundlesTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RestaurantBundlePlace, IsReadFromTheProgramOrTheDataFolder) {
    const std::string name = "res" + std::to_string(GetParam().restaurant);
    // The file is written to one place only, so a loader that looks in the other finds nothing and
    // the handle stays null. For {3, 5, true}, res3 lies in the program's folder while restaurant
    // 5 is being played.
    WriteBytes(GetParam().packaged ? Packaged(name) : Downloaded(name), RestaurantBundle(name));
    GameSetting::IDRestaurant = GetParam().playing;
    GameSetting::CheckLoadBundleRes(GetParam().restaurant);
    ASSERT_NE(GameSetting::myBundleRes, nullptr);
    EXPECT_EQ(GameSetting::listSpriteRes->at("bg"), name + "/bg");
}

// Covers 2, 3 and 4 as packaged and their neighbours 1 and 5 as downloaded, so both ends of the
// range are checked.
INSTANTIATE_TEST_SUITE_P(BundlePlaces, RestaurantBundlePlace,
                         ::testing::Values(PlaceCase{2, 2, true}, PlaceCase{4, 1, true}, PlaceCase{3, 5, true},
                                           PlaceCase{5, 3, false}, PlaceCase{1, 2, false}),
                         [](const auto& info) {
                             // {4, 1, true} becomes "Res4While1". The pair of numbers must stay
                             // unique, as googletest does not accept two cases of the same name.
                             return "Res" + std::to_string(info.param.restaurant) + "While" + std::to_string(info.param.playing);
                         });

TEST_F(GameSettingBundlesTest, FirstDecorationLoadsOnceAndLogsItsPath) {
    WriteBytes(Packaged("decorate1"), DecorationBundle());
    GameSetting::LoadBundleDecorate(1);
    EXPECT_TRUE(Logged("path decorate1 :" + Packaged("decorate1"), engine::LogLevel::Info));
    // Without a level, Logged leaves out Info messages, so the line just found at Info must not
    // turn up here.
    EXPECT_FALSE(Logged("path decorate1")) << "an ordinary path is no error";
    auto first = GameSetting::myBundleResort1;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameSetting::lstSpriteAtlasDecorateBundle1->at("Sofa"), "decorate1/Sofa");
    EXPECT_NE(engine::ArtCatalog::FindSprite("decorate1/Sofa", "sofa2"), nullptr);

    // With the file gone, a second opening would fail and be logged, so the unchanged handle and
    // the quiet log show that none was tried.
    fs::remove(Packaged("decorate1"));
    GameSetting::LoadBundleDecorate(1);
    EXPECT_EQ(GameSetting::myBundleResort1, first);
    EXPECT_EQ(GameSetting::lstSpriteAtlasDecorateBundle1->size(), 2u);
    EXPECT_FALSE(Logged("Bundle decorate1"));
}

TEST_F(GameSettingBundlesTest, AnEmptiedAtlasListIsRefilledFromTheOpenBundle) {
    WriteBytes(Packaged("decorate1"), DecorationBundle());
    GameSetting::LoadBundleDecorate(1);
    auto first = GameSetting::myBundleResort1;
    // Leaves the handle open but the list empty. The next load must look at both: trusting the
    // handle alone would leave the list empty, and trusting the list alone would open the bundle
    // again.
    GameSetting::lstSpriteAtlasDecorateBundle1->clear();

    GameSetting::LoadBundleDecorate(1);
    EXPECT_EQ(GameSetting::myBundleResort1, first);
    EXPECT_EQ(GameSetting::lstSpriteAtlasDecorateBundle1->size(), 2u);
}

TEST_F(GameSettingBundlesTest, SecondDecorationMissingAsksForTheDownload) {
    WriteBytes(Packaged("decorate2"), DecorationBundle());  // only the downloaded copy counts
    GameSetting::LoadBundleDecorate(2);
    EXPECT_TRUE(Logged("Decoration set 2 is not downloaded yet", engine::LogLevel::Info));
    EXPECT_EQ(GameSetting::myBundleResort2, nullptr);
    // Still without a value: a set that is not downloaded leaves its dictionary untouched, whereas
    // a restaurant that fails to open leaves empty ones.
    EXPECT_FALSE(GameSetting::lstSpriteAtlasDecorateBundle2.has_value());

    WriteBytes(Downloaded("decorate2"), DecorationBundle());
    // The earlier miss is not remembered, so the same call succeeds once the file has arrived.
    GameSetting::LoadBundleDecorate(2);
    ASSERT_NE(GameSetting::myBundleResort2, nullptr);
    EXPECT_EQ(GameSetting::lstSpriteAtlasDecorateBundle2->at("Lamp"), "decorate2/Lamp");
}

TEST_F(GameSettingBundlesTest, OtherDecorationIdsDoNothing) {
    WriteBytes(Packaged("decorate1"), DecorationBundle());
    WriteBytes(Downloaded("decorate2"), DecorationBundle());
    // Drops whatever the setup logged, so the final check covers just the two calls below. Both
    // bundles are in their right places, so it is the ids 3 and 0 that keep them closed, not a
    // missing file.
    engine::Log::ClearCaptured();
    GameSetting::LoadBundleDecorate(3);
    GameSetting::LoadBundleDecorate(0);
    EXPECT_EQ(GameSetting::myBundleResort1, nullptr);
    EXPECT_EQ(GameSetting::myBundleResort2, nullptr);
    EXPECT_FALSE(GameSetting::lstSpriteAtlasDecorateBundle1.has_value());
    EXPECT_FALSE(GameSetting::lstSpriteAtlasDecorateBundle2.has_value());
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(GameSettingBundlesTest, ClearingDecorationsUnloadsBothWithTheirAtlases) {
    WriteBytes(Packaged("decorate1"), DecorationBundle());
    WriteBytes(Downloaded("decorate2"), DecorationBundle());
    GameSetting::LoadBundleDecorate(1);
    GameSetting::LoadBundleDecorate(2);

    GameSetting::ClearCacheResort();
    EXPECT_EQ(GameSetting::myBundleResort1, nullptr);
    EXPECT_EQ(GameSetting::myBundleResort2, nullptr);
    // Clearing empties the dictionaries but keeps them present, so reading through them here is
    // valid. The next load must therefore not take a present dictionary for a loaded set.
    EXPECT_TRUE(GameSetting::lstSpriteAtlasDecorateBundle1->empty());
    EXPECT_TRUE(GameSetting::lstSpriteAtlasDecorateBundle2->empty());
    EXPECT_EQ(engine::ArtCatalog::FindSprite("decorate1/Sofa/sofa1"), nullptr);
    EXPECT_EQ(engine::ArtCatalog::FindSprite("decorate2/Lamp/lamp1"), nullptr);

    GameSetting::LoadBundleDecorate(1);  // and a later visit opens it afresh
    EXPECT_NE(GameSetting::myBundleResort1, nullptr);
    EXPECT_EQ(GameSetting::lstSpriteAtlasDecorateBundle1->size(), 2u);
}

TEST_F(GameSettingBundlesTest, MapBundleLoadsItsSpritesAndClearingUnloadsThem) {
    WriteBytes(Downloaded("map2"), MapBundle());
    GameSetting::LoadBundleMap(2);
    ASSERT_NE(GameSetting::myBundleMap, nullptr);
    EXPECT_EQ(GameSetting::listSpriteMap->at("bg_map"), "map2/bg_map");
    EXPECT_TRUE(engine::Prefabs::Exists("map2/Landmark"));
    EXPECT_NE(engine::ArtCatalog::FindSkeleton("map2/Cloud"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBundleMap"), 2);

    // Despite the 2 in its name, what is checked here is myBundleMap, the handle that
    // LoadBundleMap fills.
    GameSetting::ClearCacheMap2();
    EXPECT_EQ(GameSetting::myBundleMap, nullptr);
    ASSERT_TRUE(GameSetting::listSpriteMap.has_value());
    EXPECT_TRUE(GameSetting::listSpriteMap->empty());
    EXPECT_EQ(engine::ArtCatalog::FindSprite("map2/bg_map"), nullptr);
    EXPECT_FALSE(engine::Prefabs::Exists("map2/Landmark"));
}

TEST_F(GameSettingBundlesTest, AMapBundleThatDoesNotOpenIsNotTheCurrentOne) {
    WriteBytes(Downloaded("map2"), MapBundle());
    GameSetting::LoadBundleMap(2);
    // No map3 was written, so this load fails after map2 has been given up. The stored number
    // stays 2 although map2's sprites are gone: it names the last map that opened, not one that is
    // open now.
    GameSetting::LoadBundleMap(3);
    EXPECT_EQ(GameSetting::myBundleMap, nullptr);
    EXPECT_TRUE(GameSetting::listSpriteMap->empty());
    EXPECT_EQ(engine::Prefs::GetInt("CurrentBundleMap"), 2);
    EXPECT_EQ(engine::ArtCatalog::FindSprite("map2/bg_map"), nullptr);
}

TEST_F(GameSettingBundlesTest, SecondMapBundleLoadsOnlyWhenItsFileIsThere) {
    // Takes the bundle's file name, where LoadBundleMap takes a number.
    GameSetting::LoadBundleMap2("map3");
    EXPECT_EQ(GameSetting::myBundleMap2, nullptr);
    EXPECT_FALSE(GameSetting::listSpriteMap2.has_value());

    WriteBytes(Downloaded("map3"), MapBundle());
    GameSetting::LoadBundleMap2("map3");
    ASSERT_NE(GameSetting::myBundleMap2, nullptr);
    // The bytes are the same as map2's in the tests above; the address starts with "map3" because
    // the prefix comes from the file's name.
    EXPECT_EQ(GameSetting::listSpriteMap2->at("bg_map"), "map3/bg_map");
}

TEST_F(GameSettingBundlesTest, PackagedBundlesLiveBesideTheProgram) {
    engine::Application::SetStreamingAssetsPath("");
    // The link to the running test binary, which exists on Linux; the expected folder is worked
    // out from it and not from the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(GameSetting::GetPath("res2"), (exe.parent_path() / "bundles" / "res2").string());
}

// The content the build packs: every shipped and downloadable bundle opens, and its templates build.
TEST_F(GameSettingBundlesTest, BuiltBundlesOpenAndTheirTemplatesBuild) {
    // Two levels up from the binary: for build/tests/runner this gives build, where the folders
    // "bundles" and "host" are looked for.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (!fs::is_directory(build / "bundles")) GTEST_SKIP() << "no packed bundles beside " << build;
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);  // bundle templates use the game's components
    int opened = 0;
    // An ASSERT in here leaves only the lambda, so one bundle that does not open is reported and
    // the loops go on to the next file.
    auto check = [&](const std::shared_ptr<ContentBundle>& bundle) {
        ASSERT_NE(bundle, nullptr);
        ++opened;
        // The number of assets loaded must equal the number of names the bundle lists, kind by
        // kind. Templates are left out because they are built one by one below.
        for (auto kind : {engine::AssetBundle::Kind::Skeletons, engine::AssetBundle::Kind::Sprites,
                          engine::AssetBundle::Kind::Sounds, engine::AssetBundle::Kind::Atlases})
            EXPECT_EQ(bundle->LoadAllAssets(kind).size(), bundle->AssetNames(kind).size()) << bundle->name();
        for (auto& [name, address] : bundle->LoadAllAssets(engine::AssetBundle::Kind::Templates))
            EXPECT_NE(engine::Prefabs::Instantiate(address), nullptr) << address;
        // Closed before the next one opens, so that each bundle is tried by itself.
        bundle->Unload(true);
    };
    for (const auto& entry : fs::directory_iterator(build / "bundles")) check(engine::AssetBundle::LoadFromFile(entry.path().string()));
    for (const auto& entry : fs::directory_iterator(build / "host")) {
        if (!entry.is_regular_file()) continue;  // the content host's own folders
        // A host file is a zip around the bundle, and the bundle inside carries the same name
        // without the extension: host/res5.zip is unpacked and then opened as res5.
        auto wrapper = engine::Zip::OpenFile(entry.path().string());
        ASSERT_NE(wrapper, nullptr) << entry.path();
        ASSERT_TRUE(wrapper->ExtractTo(dataDir + "/host"));
        check(engine::AssetBundle::LoadFromFile(dataDir + "/host/" + entry.path().stem().string()));
    }
    // Keeps the test from passing on folders that are empty or nearly so.
    EXPECT_GE(opened, 4);
    EXPECT_FALSE(Logged("Bundle "));
    EXPECT_FALSE(Logged("Template "));
}

}  // namespace

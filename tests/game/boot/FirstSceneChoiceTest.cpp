// Where the start-up leads: level 1 for a new player, else the current world's map, after its
// bundle when the one on the device is missing or of another version.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "boot/DataController.h"
#include "boot/ProcessLoading.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Application.h"
#include "game/boot/BootFixture.h"
#include "support/BundleFixture.h"
#include "data/database/MapData.h"

namespace {

class FirstScene : public bootsupport::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        for (auto [index, name] : {std::pair{1, "SceneMap1"}, {2, "SceneMap2"}, {6, "Level"}, {9, "SceneMap3"}})
            AddScene(index, name);
        data = Make<DataManager>("DataManager");
        engine::GameObject* root = Object("StartupScreen", nullptr, true);
        loading = Make<ProcessLoading>("Loading", root);
        download = Object("Download", root, true);
        // Off from the beginning, so finding it active later proves that the choice turned it on.
        download->SetActive(false);
        controller = root->AddComponent<DataController>();
        // Both loading fields point at one object, so a test can check it without knowing which of
        // the two the controller used.
        controller->_loadingNomal = controller->_loading = engine::Handle<ProcessLoading>(loading);
        controller->objDownload = engine::Handle<engine::GameObject>(download);
        // World 3 is described by this row. Its keyDown names the preference that holds the
        // version of the installed map, which the tests compare with the one under
        // "versionDownMap3".
        MapData& row = MapData::map[3];
        row.ResStart = 8;
        row.keyDown = "GM_DownMap3";
        row.ResEnd = 10;
        // The version that world 2's recorded bundle has to match; the table below uses "6" for an
        // outdated one.
        GameSetting::versionBundleMap2 = "7";
        Frame();
    }

    // Runs the choice and the load it starts; the build index the game lands on.
    int Choose(int world) {
        GameSetting::IDWorldMap = world;
        DataController::StartGame();
        // Waits for the first active scene. If none comes within 3 s the result is -1, which is
        // how the table spells a start that stays for the download.
        RunUntil([] { return ActiveBuildIndex() != -1; }, 3.0);
        return ActiveBuildIndex();
    }

    DataManager* data = nullptr;
    ProcessLoading* loading = nullptr;
    engine::GameObject* download = nullptr;
    DataController* controller = nullptr;
};

// An empty optional leaves its preference unwritten, which is a different case from writing an
// empty string.
struct ChoiceCase {
    const char* what;
    int world;
    bool tutorialDone;
    std::optional<std::string> bundleMap2, downMap3, bundleMap3;
    int landsOn;        // build index, -1: stays for the download
    int downloadIndex;  // what the bundle screen is asked for
};

class FirstSceneChoice : public FirstScene, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FirstSceneChoice, LandsWhereThePlayersProgressAndBundlesSay) {
    const ChoiceCase& c = GetParam();
    if (c.tutorialDone) data->SetTutorial("Tutorial11", 1);
    if (c.bundleMap2) engine::Prefs::SetString("GM_BundleMap2", *c.bundleMap2);
    if (c.downMap3) engine::Prefs::SetString("GM_DownMap3", *c.downMap3);
    // The expected version is "4" in each case, so downMap3 alone decides whether world 3's map is
    // current.
    engine::Prefs::SetString("versionDownMap3", "4");
    if (c.bundleMap3) engine::Prefs::SetString("GM_BundleMap3", *c.bundleMap3);

    EXPECT_EQ(Choose(c.world), c.landsOn) << c.what;
    if (c.landsOn == -1) {
        EXPECT_TRUE(download->activeSelf()) << c.what;
        EXPECT_FALSE(loading->gameObject()->activeSelf()) << c.what;
        EXPECT_EQ(controller->IndexDownload, c.downloadIndex) << c.what;
        EXPECT_FALSE(controller->isStartGame) << c.what;  // the download screen starts the game again
    }
}

// World 3 needs two records: the map version "4" and an entry for the map bundle. "4" without the
// entry, or "3" with it, leads to the download with index 3. World 2 compares one version and asks
// for index 1, not 2. World 7 has no row and falls back to world 1's map.
INSTANTIATE_TEST_SUITE_P(
    Worlds, FirstSceneChoice,
    ::testing::Values(ChoiceCase{"new player", 1, false, {}, {}, {}, GameConstan::id_MainScene, 0},
                      ChoiceCase{"world 1", 1, true, {}, {}, {}, GameConstan::id_map1, 0},
                      ChoiceCase{"world 2, its map installed", 2, true, "7", {}, {}, GameConstan::id_map2, 0},
                      ChoiceCase{"world 2, another map version", 2, true, "6", {}, {}, -1, 1},
                      ChoiceCase{"world 2, no map", 2, true, {}, {}, {}, -1, 1},
                      ChoiceCase{"world 3, its map installed", 3, true, {}, "4", "1", 9, 0},
                      ChoiceCase{"world 3, the map bundle never recorded", 3, true, {}, "4", {}, -1, 3},
                      ChoiceCase{"world 3, another map version", 3, true, {}, "3", "1", -1, 3},
                      ChoiceCase{"a world without a map row", 7, true, {}, {}, {}, GameConstan::id_map1, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        std::string name;
        // Commas and spaces both turn into underscores, so "world 2, no map" becomes
        // "world_2__no_map". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A start straight into world 3 opens its map bundle before the map, whose art reads its sprites.
TEST_F(FirstScene, AStartInWorldThreeOpensItsMapBundle) {
    data->SetTutorial("Tutorial11", 1);
    engine::Prefs::SetString("GM_DownMap3", "4");
    engine::Prefs::SetString("versionDownMap3", "4");
    engine::Prefs::SetString("GM_BundleMap3", "1");
    // Written where a finished download would have left it; the sprite inside serves as proof that
    // the bundle was opened.
    testsupport::WriteBytes(engine::Application::persistentDataPath() + "/map3",
                            testsupport::MakeBundle(R"({ "sprites": { "bg_map": { "size": [1080, 4800] } } })"));
    EXPECT_EQ(Choose(3), 9);
    ASSERT_TRUE(GameSetting::listSpriteMap);
    EXPECT_EQ(GameSetting::listSpriteMap->count("bg_map"), 1u);
    // The bundle and the sprite list are static, so they are released here and do not carry over
    // into the next test.
    if (GameSetting::myBundleMap) GameSetting::myBundleMap->Unload(true);
    GameSetting::myBundleMap.reset();
    GameSetting::listSpriteMap->clear();
}

// A world-3 map installed while the version file named no version for it was recorded with an
// empty version; a start without that expectation written opens the map, not a second download.
TEST_F(FirstScene, WorldThreesMapRecordedWithoutAVersionOpensWhenNoneIsExpected) {
    data->SetTutorial("Tutorial11", 1);
    engine::Prefs::SetString("GM_DownMap3", "");
    engine::Prefs::SetString("GM_BundleMap3", "");
    // Deleted and not set to an empty string, so the recorded empty version has to match a key
    // that does not exist.
    engine::Prefs::DeleteKey("versionDownMap3");
    EXPECT_EQ(Choose(3), 9);
}

// The first tutorial's mark is left out on purpose. Level 5 alone must be enough to tell a
// returning player from a new one, and the start must not set the level back to 1.
TEST_F(FirstScene, LevelsWonWithoutTheFirstTutorialsMarkAreKeptAndTheMapOpens) {
    GameData::OnSetLevelUnlock(1, 5);
    EXPECT_EQ(Choose(1), GameConstan::id_map1);
    EXPECT_EQ(GameData::OnGetLevel(1), 5);
}

TEST_F(FirstScene, ANewPlayerStartsLevelOneOfRestaurantOneWithFiveHearts) {
    // Stops the test if another scene was reached, since the values below belong to a start into
    // level 1.
    ASSERT_EQ(Choose(1), GameConstan::id_MainScene);
    EXPECT_EQ(GameSetting::IDRestaurant, 1);
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_EQ(GameData::OnGetLevel(1), 1);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    // The customers of level 1 must already be loaded by the time its scene is reached.
    EXPECT_FALSE(GameSetting::_infoCusLevel.empty());
    EXPECT_EQ(data->GetDataRes(1).UnlockRes(), "ok");
}

TEST_F(FirstScene, TheFirstVisitOfWorldTwosMapIsRecordedOnce) {
    data->SetTutorial("Tutorial11", 1);
    engine::Prefs::SetString("GM_BundleMap2", "7");
    // Stands for an earlier visit; a start that recorded the visit again would overwrite it.
    data->GetDataWorld(2).SetFIRSTPLAYMAP2("2026/01/01 00:00:00");
    ASSERT_EQ(Choose(2), GameConstan::id_map2);
    EXPECT_EQ(data->GetDataWorld(2).FIRSTPLAYMAP2(), "2026/01/01 00:00:00");
}

// The first call finds no map for world 2, so it gives the start up to the download and clears
// isStartGame. With the map recorded, the second call starts the load, and the third must do
// nothing. The missing warning at the end shows that no second load was asked for while the first
// was running.
TEST_F(FirstScene, ASecondStartIsIgnoredUntilADownloadHandsTheStartBack) {
    data->SetTutorial("Tutorial11", 1);
    GameSetting::IDWorldMap = 2;
    DataController::StartGame();
    EXPECT_FALSE(controller->isStartGame);  // handed to the download
    engine::Prefs::SetString("GM_BundleMap2", "7");  // the download recorded the map
    DataController::StartGame();
    EXPECT_TRUE(controller->isStartGame);
    DataController::StartGame();  // nothing more: one load only
    ASSERT_TRUE(RunUntil([] { return ActiveBuildIndex() == GameConstan::id_map2; }, 3.0));
    EXPECT_FALSE(Logged("was asked for while", engine::LogLevel::Warning));
}

struct CopyCase {
    const char* maxLevel;  // as the server copy holds it; nullptr: no MAX_LEVEL
    bool adopted;          // false: logged and not started
    int world;
    int downloads;         // the world whose map is fetched, 0: none
};

class ServerCopyAdoption : public FirstScene, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ServerCopyAdoption, MovesThePlayerToTheWorldOfItsHighestLevel) {
    const CopyCase& c = GetParam();
    // Stays 0 when no map is asked for, which is the value the table uses for "none".
    int fetched = 0;
    // Stands in for the real download and only notes the world, so nothing is fetched and the game
    // does not go on from there by itself.
    DataController::DownloadMap = [&](const std::string& location, int world) {
        EXPECT_EQ(location, "SyncData");
        fetched = world;
    };
    data->SetTutorial("Tutorial11", 1);
    const std::string copy = c.maxLevel ? std::string(R"({"MAX_LEVEL":")") + c.maxLevel + "\"}" : "{}";
    engine::Prefs::SetString("SYNC_DATA_CLOUD", copy);
    engine::Prefs::SetString("IS_NEED_CHOICE_SYNC", "1");
    // World 1 is also what a refused copy must leave in place, so a change of world can only come
    // from an adopted copy.
    GameSetting::IDWorldMap = 1;

    controller->UpdateUISync();
    Frame();
    EXPECT_EQ(fetched, c.downloads) << copy;
    if (!c.adopted) {
        EXPECT_TRUE(Logged("is not level-stage")) << copy;
        EXPECT_FALSE(controller->isStartGame) << copy;
        return;
    }
    EXPECT_EQ(GameSetting::IDWorldMap, c.world) << copy;
    EXPECT_FALSE(engine::Prefs::HasKey("SYNC_DATA_CLOUD"));
    EXPECT_FALSE(engine::Prefs::HasKey("IS_NEED_CHOICE_SYNC"));
    EXPECT_EQ(controller->isStartGame, c.downloads == 0) << copy;  // a fetched map starts the game afterwards
    // World 2 opens for a player who lands in world 2 or beyond, world 3 only for one who lands in
    // world 3.
    EXPECT_EQ(engine::Prefs::GetString("UnlockWorld2"), c.world >= 2 ? "ok" : "");
    EXPECT_EQ(engine::Prefs::GetString("UnlockWorld3"), c.world == 3 ? "ok" : "");
    DataController::DownloadMap = nullptr;
}

// The number before the dash decides the world: up to 90 is world 1, 91 to 210 is world 2, and 211
// is world 3. Worlds 2 and 3 then need their map, world 1 does not. A copy without MAX_LEVEL
// counts as world 1. "211" has no stage, "95-x" has no number for one and "-3" has no level, so
// these three are refused.
INSTANTIATE_TEST_SUITE_P(MaxLevels, ServerCopyAdoption,
                         ::testing::Values(CopyCase{"211-1", true, 3, 3}, CopyCase{"210-3", true, 2, 2},
                                           CopyCase{"91-2", true, 2, 2}, CopyCase{"90-1", true, 1, 0},
                                           CopyCase{nullptr, true, 1, 0}, CopyCase{"211", false, 1, 0},
                                           CopyCase{"95-x", false, 1, 0}, CopyCase{"-3", false, 1, 0}));

// A copy of nothing but spaces counts as no copy: the game starts at once and no cloud model is
// built.
TEST_F(FirstScene, ABlankServerCopyStartsTheGameOnTheDevicesProgress) {
    engine::Prefs::SetString("SYNC_DATA_CLOUD", "  ");
    GameSetting::IDWorldMap = 1;
    controller->UpdateUISync();
    EXPECT_TRUE(controller->isStartGame);
    EXPECT_FALSE(controller->cloudDataModel);
}

TEST_F(FirstScene, AnUnreadableServerCopyIsLoggedAndNothingElseHappens) {
    // Cut off after the colon, so it cannot be parsed.
    engine::Prefs::SetString("SYNC_DATA_CLOUD", "{\"MAX_LEVEL\":");
    controller->UpdateUISync();
    EXPECT_TRUE(Logged("SYNC_DATA_CLOUD is not a JSON object"));
    EXPECT_FALSE(controller->isStartGame);
    EXPECT_TRUE(engine::Prefs::HasKey("SYNC_DATA_CLOUD"));  // kept for the next try
}

TEST_F(FirstScene, TheTestersUnlockOpensTheCurrentWorldUpToNinetyLevelsAtMost) {
    GameSetting::IDWorldMap = 1;
    // 40 is taken as asked, while 120 is held at 90.
    for (auto [asked, unlocked] : {std::pair{40, 40}, std::pair{120, 90}}) {
        GameSetting::levelUlockTestbutton = asked;
        // Cleared in each round, so the check below speaks for this call and not for the one
        // before.
        GameSetting::isUnlockAll = false;
        controller->UnlockAllLevels();
        EXPECT_EQ(GameData::OnGetLevel(1), unlocked) << asked;
        EXPECT_TRUE(GameSetting::isUnlockAll);
    }
}

struct RestaurantCase { int world, level, restaurant; };
class RestaurantOfWorld : public FirstScene, public ::testing::WithParamInterface<RestaurantCase> {};

TEST_P(RestaurantOfWorld, FollowsTheHighestUnlockedLevel) {
    const RestaurantCase& c = GetParam();
    // Writes the highest unlocked level straight into the world's store, so the lookup is tested
    // without playing or unlocking anything.
    data->GetDataWorld(c.world).SetInt("unlock", c.level);
    EXPECT_EQ(DataController::GetIDRes(c.world), c.restaurant) << c.world << ":" << c.level;
}

// The pairs sit on both sides of a border: in world 1 level 10 still belongs to restaurant 1 and
// level 11 to restaurant 2, and level 31 opens restaurant 3. World 2 goes on with restaurant 5,
// and there level 90 gives 7 and level 91 gives 8.
INSTANTIATE_TEST_SUITE_P(Levels, RestaurantOfWorld,
                         ::testing::Values(RestaurantCase{1, 10, 1}, RestaurantCase{1, 11, 2}, RestaurantCase{1, 30, 2},
                                           RestaurantCase{1, 31, 3}, RestaurantCase{1, 61, 4}, RestaurantCase{2, 30, 5},
                                           RestaurantCase{2, 31, 6}, RestaurantCase{2, 90, 7}, RestaurantCase{2, 91, 8},
                                           RestaurantCase{3, 50, 1}),
                         [](const ::testing::TestParamInfo<RestaurantCase>& info) {
                             return "World" + std::to_string(info.param.world) + "Level" + std::to_string(info.param.level);
                         });

}  // namespace

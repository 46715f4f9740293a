// The QA tools: absent from builds without them, and in QA builds the cheat window's flags, pages
// and a few of its actions, and the QA panel.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/scene/Prefabs.h"
#include "support/EngineTest.h"
#include "core/util/QaTools.h"

#include <filesystem>

#if GRILLMOOR_QA_TOOLS
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "ui/qa/CheatForQA.h"
#include "ui/qa/DeletePrefs.h"
#endif

namespace {

// The first test runs in every build and compares what is registered with QaTools::Built; the
// others exist only where the tools are compiled in. The cheat window is driven by a label passed
// to Press and a frame in which it acts, the QA panel by filling its three fields and calling its
// methods directly. Results are read back from DataManager, GameSetting and the stored prefs.
class QaToolsBuild : public testsupport::EngineTest {};

TEST_F(QaToolsBuild, ToolsExistOnlyWhenTheBuildCarriesThem) {
    // True if either tool is registered, so one that slips into a build without them is caught. In
    // a QA build one tool alone would satisfy it, so DeletePrefs is asked for separately below.
    const bool registered = engine::ComponentRegistry::Has("CheatForQA") || engine::ComponentRegistry::Has("DeletePrefs");
    EXPECT_EQ(registered, QaTools::Built);
    EXPECT_EQ(engine::ComponentRegistry::Has("DeletePrefs"), QaTools::Built);

    // The prefab is copied in every build, so that a null panel below comes from the absent
    // component and not from an absent file.
    std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
    std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/UnlockTest.json",
                               assetsDir + "/prefabs/Prefabs/UnlockTest.json");
    engine::Prefabs::ClearCache();
    engine::GameObject* panel = engine::Prefabs::Instantiate("Prefabs/UnlockTest", nullptr);
    EXPECT_EQ(panel != nullptr, QaTools::Built);
}

#if GRILLMOOR_QA_TOOLS

class CheatWindow : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Make<DataManager>("DataManager");
        std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
        std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/FPS.json",
                                   assetsDir + "/prefabs/Prefabs/FPS.json");
        engine::Prefabs::ClearCache();
        // The flags are left alone here because the first test needs the window before they are
        // set.
        cheat = Make<CheatForQA>("Cheat");
    }
    // Sets both flags first, since presses are ignored without them, then turns the toggle until
    // the page is reached. The page must lie within -1 to 5. The last frame draws the controls of
    // the page arrived at.
    void Open(int page) {
        cheat->isQA = cheat->isDebugAndroid = true;
        while (cheat->toggleAds != page) {
            cheat->Press(cheat->currentAds);
            Frame();
        }
        Frame();
    }
    // Looks at the controls of the latest pass, so a change shows only after a frame.
    bool Shows(const std::string& label) const {
        for (const auto& control : cheat->drawnControls())
            if (control.label == label) return true;
        return false;
    }
    DataManager* manager = nullptr;
    CheatForQA* cheat = nullptr;
};

TEST_F(CheatWindow, NothingIsDrawnUnlessBothFlagsAreSet) {
    // The three combinations that must keep the window shut; the fourth follows the loop. Only the
    // first pair names its type, and the list takes its element type from it.
    for (auto [qa, debug] : {std::pair{false, false}, {true, false}, {false, true}}) {
        cheat->isQA = qa;
        cheat->isDebugAndroid = debug;
        // "None" is the toggle's label while the window is closed, so an accepted press would move
        // toggleAds off -1.
        cheat->Press("None");
        Frame();
        EXPECT_TRUE(cheat->drawnControls().empty());
        EXPECT_EQ(cheat->toggleAds, -1);
        EXPECT_FALSE(cheat->showfps);
        EXPECT_FALSE(cheat->objFps);
    }
    cheat->isQA = cheat->isDebugAndroid = true;
    Frame();
    EXPECT_TRUE(Shows("None"));
    EXPECT_TRUE(cheat->showfps);
    ASSERT_TRUE(cheat->objFps);
    EXPECT_EQ(cheat->objFps->transform()->parent(), cheat->transform());
}

TEST_F(CheatWindow, SevenPressesOfTheToggleComeBackToNone) {
    cheat->isQA = cheat->isDebugAndroid = true;
    // The titles of pages 0 to 5 and then of -1. Pages 3, 4 and 5 share one title, so a failure
    // also prints toggleAds.
    const char* expected[] = {"GameVar", "Map", "Card", "Navigation", "Navigation", "Navigation", "None"};
    for (const char* title : expected) {
        cheat->Press(cheat->currentAds);
        Frame();
        EXPECT_EQ(cheat->currentAds, title) << cheat->toggleAds;
    }
    EXPECT_EQ(cheat->toggleAds, -1);
}

TEST_F(CheatWindow, ATapOnTheToggleTurnsThePageAndTheWindowShowsIt) {
    engine::SystemInfo::SetScreen(1920, 1080, 400);
    cheat->isQA = cheat->isDebugAndroid = true;
    Frame();  // laid out: ratio 1.78, so the toggle's top is 150
    ASSERT_EQ(cheat->rect.y, 150.f);
    // The toggle spans 150..250 from the top; input counts from the bottom.
    engine::Input::InjectPointerDown(0, {50.f, 1080.f - 200.f});
    // The press and the release fall in separate frames, so the window sees one after the other.
    // The y of 200 from the top becomes 1080 - 200 = 880 from the bottom.
    Frame();
    engine::Input::InjectPointerUp(0, {50.f, 1080.f - 200.f});
    Frame();
    EXPECT_EQ(cheat->toggleAds, 0);
    EXPECT_TRUE(Shows("GameWin"));
    // What the player sees is a CheatView child with one object per control, named after its
    // label. Clearing either flag removes the whole child.
    engine::Transform* view = cheat->transform()->Find("CheatView");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Find("GameWin/Label"), nullptr);
    EXPECT_EQ(view->Find("GameWin/Label")->gameObject()->GetComponent<engine::Text>()->text(), "GameWin");

    cheat->isQA = false;
    Frame();
    EXPECT_EQ(cheat->transform()->Find("CheatView"), nullptr);
    engine::SystemInfo::ResetOverrides();
}

TEST_F(CheatWindow, WorldTwoNeedsItsBundle) {
    // The test supplies no bundle for world 2, so neither the world in use nor the saved one may
    // change.
    GameSetting::IDWorldMap = 1;
    Open(1);
    cheat->Press("World 2");
    Frame();
    EXPECT_EQ(GameSetting::IDWorldMap, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("WorldMap"));
}

TEST_F(CheatWindow, FullStarOfRestaurantFiveTouchesOnlyWorldTwo) {
    // The restaurant decides which world the button fills; 5 belongs to world 2.
    GameSetting::IDRestaurant = 5;
    manager->SetLevelStage(2, 30, 3);  // never lowered
    Open(3);
    cheat->Press("FULL STAR");
    Frame();
    // Both ends of the range are checked: levels 1 to 30 are at stage 3, level 31 is untouched,
    // and the unlock state is 31, one past the last filled level.
    EXPECT_EQ(manager->GetLevelStage(2, 1), 3);
    EXPECT_EQ(manager->GetLevelStage(2, 29), 3);
    EXPECT_EQ(manager->GetLevelStage(2, 30), 3);
    EXPECT_EQ(manager->GetLevelStage(2, 31), 0);
    EXPECT_EQ(manager->GetDataWorld(2).UnlockState(), 31);
    EXPECT_EQ(manager->GetLevelStage(1, 1), 0);
    EXPECT_EQ(manager->GetDataWorld(1).UnlockState(), 0);
}

TEST_F(CheatWindow, OnlyOneButtonActsPerPass) {
    Open(0);
    const int gems = GameConstan::GetGem();
    cheat->Press("Add Gems");
    // The second frame would add another 100 if the press were not used up by the first.
    Frame();
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems + 100);
}

class QaPanel : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Make<DataManager>("DataManager");
        std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
        std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/UnlockTest.json",
                                   assetsDir + "/prefabs/Prefabs/UnlockTest.json");
        engine::Prefabs::ClearCache();
        // Unlock compares the typed world with this one, so the tests below rely on world 1 being
        // current.
        GameSetting::IDWorldMap = 1;
        // Comes after the copy and the cache clearing, because the panel is built from that
        // prefab. If it fails, the assertion in SetUp keeps the test body from running with a null
        // panel.
        panel = DeletePrefs::Open();
        ASSERT_NE(panel, nullptr);
    }
    // Fills all three fields, so nothing typed earlier stays behind; an empty string leaves a
    // field blank.
    void Type(const std::string& level, const std::string& rank, const std::string& key) {
        panel->txtLevel->SetText(level);
        panel->txtRank->SetText(rank);
        panel->txtKey->SetText(key);
    }
    DataManager* manager = nullptr;
    DeletePrefs* panel = nullptr;
};

TEST_F(QaPanel, OpensWithAPopInAndADimmedBackdrop) {
    // Read before any frame has run: the panel starts at scale zero and only then grows.
    EXPECT_EQ(panel->BG->transform()->localScale(), (engine::Vec3{0.f, 0.f, 0.f}));
    RunFor(1.0);
    EXPECT_NEAR(panel->BG->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(panel->imgBlack->color().a, 0.87f, 1e-3f);
}

TEST_F(QaPanel, DeleteKeyNeverLowersAStageAndDeletesTheEntry) {
    // Level 12 already has stage 2, so the lower rank typed for it is ignored, while the key in
    // the third field is deleted by the same call. Both fields checked afterwards are blank again.
    manager->SetLevelStage(1, 12, 2);
    DataUtils::SetInt("SomeFlag", 1);
    Type("12", "1", "SomeFlag");
    panel->DeleteKey();
    EXPECT_EQ(manager->GetLevelStage(1, 12), 2);
    EXPECT_FALSE(DataUtils::HasKey("SomeFlag"));
    EXPECT_EQ(panel->txtLevel->text(), "");
    EXPECT_EQ(panel->txtKey->text(), "");

    // A typed 3 is stored as stage 2, so the rank field does not hold the stage number itself. The
    // blank key does not stop the level from being written.
    Type("13", "3", "");
    panel->DeleteKey();
    EXPECT_EQ(manager->GetLevelStage(1, 13), 2);

    Type("14", "x", "");  // not a whole number: nothing written
    panel->DeleteKey();
    EXPECT_EQ(manager->GetLevelStage(1, 14), 0);
}

TEST_F(QaPanel, UnlockOfAnotherWorldChangesNothing) {
    // Unlock reads the second field as a world, unlike DeleteKey, which reads it as a rank. World
    // 2 is not the current one, so nothing is written for either world.
    const int keys = manager->GetWorldMapKeys(1);
    Type("20", "2", "");
    panel->Unlock();
    EXPECT_FALSE(DataUtils::HasKey("WorldMap"));
    EXPECT_EQ(manager->GetDataWorld(2).UnlockState(), 0);
    EXPECT_EQ(manager->GetWorldMapKeys(1), keys);
    EXPECT_EQ(manager->GetDataWorld(1).UnlockState(), 0);
}

TEST_F(QaPanel, UnlockOpensTheCurrentWorldUpToTheLevel) {
    // One threshold on each side of the typed level 20: booster 1, due at 5, is handed out and its
    // tutorial marked done, while booster 3, due at 30, keeps its tutorial open.
    GameSetting::lvUnlockBoost_1 = 5;
    GameSetting::lvUnlockBoost_3 = 30;
    const int boosters = manager->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST1);
    Type("20", "1", "");
    panel->Unlock();
    EXPECT_EQ(DataUtils::GetInt("WorldMap"), 1);
    EXPECT_EQ(manager->GetDataWorld(1).UnlockState(), 20);
    // One key fewer than the level: 20 - 1 = 19.
    EXPECT_EQ(manager->GetWorldMapKeys(1), 19);
    EXPECT_EQ(manager->GetDataCurrency().GetBoost(BOOST_TYPE::BOOST1), boosters + 3);
    EXPECT_TRUE(GameSetting::HasTutorial("TUTORIAL_BOOST_1"));
    EXPECT_FALSE(GameSetting::HasTutorial("TUTORIAL_BOOST_3"));
    EXPECT_TRUE(GameSetting::HasTutorial("TUTORIAL_COLLECT_KEY"));
}

#endif

}  // namespace

// A world switch asked for on a map goes through the scene's loading overlay: world 2's bundle is
// fetched from the content host the first time, then its map opens; the way back needs no bundle.
#include <gtest/gtest.h>

#include "core/util/ListUrl.h"
#include "boot/UINoInternetMap.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "data/store/GameData.h"
#include "core/constants/GameConstan.h"
#include "data/database/Common.h"
#include "data/store/DataUtils.h"
#include "features/SpinWheel.h"
#include "map/ButtonMap.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "support/LevelBot.h"
#include "support/LoopbackServer.h"
#include "support/MapSceneFixture.h"

namespace {

class WorldSwitchFromMap : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        ListUrl::SetHost(std::string("file://") + GRILLMOOR_BUILD_HOST);
        ListUrl::SetUrl(0);
        // What the start-up records from the version file: the world-2 bundle it expects.
        engine::Prefs::SetString("versionDownMap2", GameSetting::versionBundleMap2);
        data->GetDataWorld(1).SetRewardWorld(1);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    bool Reaches(const std::string& scene) {
        // A bound on real time only, loose for a loaded machine; the switch itself runs on the frame clock.
        return testsupport::PumpUntil(*driver, [&] { return Active() == scene; }, 180.0);
    }
    template <EventName Button>
    static void Send() {
        EventDispatcher::Instance().Dispatch<Button>();
    }

    // Every level of `world` won with one star and its key, its gates all open, its reward unclaimed.
    void CompleteWorld(int world, int levels, int firstRes, int lastRes) {
        testsupport::PassTutorials();
        MarkMapTutorialsDone();
        for (int level = 1; level <= levels; ++level) data->SetLevelStage(world, level, 1);
        data->SetWorldMapKeys(world, levels);
        data->GetDataWorld(world).SetKeyUnlock(levels);
        data->GetDataWorld(world).SetRewardWorld(0);
        GameData::OnSetLevelUnlock(world, levels);
        for (int restaurant = firstRes; restaurant <= lastRes; ++restaurant) data->GetDataRes(restaurant).SetUnlockRes("ok");
    }

    // The bot, by taps from the map, until a level start screen is up; the world it is in.
    int BotToNextStartScreen() {
        testsupport::HoldAutoLevelScreen();
        EXPECT_TRUE(AutoPlayerMap::OpenStartScreen(*driver, 600)) << "no start screen reached from world "
                                                                    << GameSetting::IDWorldMap;
        return GameSetting::IDWorldMap;
    }
};

TEST_F(WorldSwitchFromMap, NextWorldFetchesWorldTwoThenOpensItsMapAndTheWayBackNeedsNoBundle) {
    OpenMap(1);
    Send<EventName::clickBtnNextWorld>();
    ASSERT_TRUE(Reaches("SceneMap2"));
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/map2")) << "world 2's bundle was fetched and unpacked";
    EXPECT_EQ(GameSetting::IDWorldMap, 2);
    EXPECT_EQ(engine::Prefs::GetInt("WorldMap"), 2);
    EXPECT_EQ(engine::Prefs::GetString("GM_BundleMap2"), GameSetting::versionBundleMap2);

    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() != nullptr; }, 10));
    testsupport::HoldAutoLevelScreen();
    Send<EventName::clickBtnPreviousWorld>();
    EXPECT_EQ(engine::Http::Running(), 0);
    ASSERT_TRUE(Reaches("SceneMap1"));
    EXPECT_EQ(GameSetting::IDWorldMap, 1);
    EXPECT_EQ(engine::Prefs::GetInt("WorldMap"), 1);

    // Installed now: the second trip opens world 2 without fetching the archive again.
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() != nullptr; }, 10));
    testsupport::HoldAutoLevelScreen();
    engine::Files::Remove(dataDir + "/map2.zip");
    Send<EventName::clickBtnNextWorld>();
    ASSERT_TRUE(Reaches("SceneMap2"));
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/map2.zip"));
}

TEST_F(WorldSwitchFromMap, OfflineTheNextWorldOpensTheNoInternetPanelAndStays) {
    ListUrl::SetHost("https://content.invalid");  // a web host: a local folder needs no connection
    OpenMap(1);
    internet.Set(false);
    Send<EventName::clickBtnNextWorld>();
    RunFor(5);
    EXPECT_EQ(Active(), "SceneMap1");
    EXPECT_EQ(engine::Http::Running(), 0);
    EXPECT_NE(UINoInternetMap::Instance(), nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("GM_BundleMap2"));
}

// A player who has won every key of world 1 taps the next-world button, claims the world in its
// popup and lands on world 2's map, where the first level waits.
TEST_F(WorldSwitchFromMap, TheBotLeavesACompleteWorldOneForWorldTwo) {
    CompleteWorld(1, 90, 1, 4);
    OpenMap(1);
    EXPECT_EQ(BotToNextStartScreen(), 2);
    EXPECT_EQ(Active(), "SceneMap2");
    EXPECT_EQ(data->GetDataWorld(1).RewardWorld(), 1) << "the world-complete popup was claimed";
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_EQ(engine::Prefs::GetInt("WorldMap"), 2);
}


// Restaurant 5 won to its last level and restaurant 6 opened, its content not fetched yet: the bot,
// by taps, fetches it from the restaurant's building on the map and plays level 31.
TEST_F(WorldSwitchFromMap, TheBotFetchesAnOpenRestaurantFromItsBuildingAndPlaysItsFirstLevel) {
    testsupport::PassTutorials();
    MarkMapTutorialsDone();
    for (int level = 1; level <= 30; ++level) data->SetLevelStage(2, level, 1);
    data->SetWorldMapKeys(2, 30);
    data->GetDataWorld(2).SetKeyUnlock(41);
    GameData::OnSetLevelUnlock(2, 31);
    data->GetDataRes(5).SetUnlockRes("ok");
    data->GetDataRes(6).SetUnlockRes("ok");
    OpenMap(1);
    Send<EventName::clickBtnNextWorld>();
    ASSERT_TRUE(Reaches("SceneMap2"));
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() != nullptr; }, 10));
    ASSERT_FALSE(engine::Files::Exists(dataDir + "/res6"));

    EXPECT_TRUE(AutoPlayerMap::ReachLevel(*driver, 120)) << "no level started from world 2's map";
    EXPECT_EQ(DataUtils::GetInt("FREE_SPIN", 0), 1) << "the bot takes the day's free spin on the way, once";
    EXPECT_FALSE(DataUtils::HasKey(SpinWheel::PendingKey)) << "and claims its prize";
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/res6")) << "restaurant 6's bundle was fetched and unpacked";
    EXPECT_EQ(GameSetting::IDWorldMap, 2);
    EXPECT_EQ(GameSetting::Num_Levels, 31);
    EXPECT_EQ(GameSetting::IDRestaurant, 6);
}

// Over world 2's map the wheel answers taps as over world 1's: the day's free spin lands its
// prize, the claim pays it and the close button takes the wheel away.
TEST_F(WorldSwitchFromMap, TheWheelOverWorldTwosMapSpinsClaimsAndCloses) {
    testsupport::PassTutorials();
    MarkMapTutorialsDone();
    data->SetWorldMapKeys(1, 90);
    OpenMap(1);
    Send<EventName::clickBtnNextWorld>();
    ASSERT_TRUE(Reaches("SceneMap2"));
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && !UIMapHandle::Instance()->is_check_show_something; }, 30));
    testsupport::HoldAutoLevelScreen();
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_TRUE(buttons && buttons->btnSpin && buttons->btnSpin->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(buttons->btnSpin.get()));
    ASSERT_TRUE(RunUntil([] { return SpinWheel::Instance() != nullptr; }, 5));
    SpinWheel* wheel = SpinWheel::Instance();
    ASSERT_TRUE(wheel->FreeSpinOffered());
    // Every draw lands on the gems segment.
    Common::SpinPack2 = 100;
    Common::SpinPack3 = Common::SpinPack4 = Common::SpinPack5 = Common::SpinPack6 = Common::SpinPack7 = Common::SpinPack8 = 0;
    const int gems = GameConstan::GetGem();

    ASSERT_TRUE(driver->Tap(wheel->btnSpin->gameObject()));
    ASSERT_TRUE(wheel->Spin) << "the spin button did not answer the tap";
    ASSERT_TRUE(RunUntil([wheel] { return wheel->btnOK->activeInHierarchy(); }, 15));
    ASSERT_EQ(wheel->index, 1);
    ASSERT_TRUE(driver->Tap(wheel->btnOK.get()));
    ASSERT_TRUE(RunUntil([] { return !DataUtils::HasKey(SpinWheel::PendingKey); }, 5)) << "the claim did not answer the tap";
    RunFor(3);
    EXPECT_EQ(GameConstan::GetGem(), gems + Common::SpinRewardPack2);

    engine::Handle<engine::GameObject> popup(wheel->gameObject());
    ASSERT_TRUE(RunUntil([wheel] { return wheel->btnClose->gameObject()->activeInHierarchy(); }, 5));
    ASSERT_TRUE(driver->Tap(wheel->btnClose->gameObject()));
    EXPECT_TRUE(Gone(popup)) << "the close button did not take the wheel away";
}

// The same road at the end of world 2 leads into world 3, whose map and first restaurant come from
// the content host, and on into its first level.
TEST_F(WorldSwitchFromMap, TheBotLeavesACompleteWorldTwoForWorldThreeAndPlaysItsFirstLevel) {
    CompleteWorld(2, 130, 5, 8);
    data->SetWorldMapKeys(1, 90);
    OpenMap(1);
    Send<EventName::clickBtnNextWorld>();  // world 1 was claimed before: straight to world 2
    ASSERT_TRUE(Reaches("SceneMap2"));
    ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() != nullptr; }, 10));
    testsupport::HoldAutoLevelScreen();

    EXPECT_TRUE(AutoPlayerMap::ReachLevel(*driver, 300)) << "no level started after world 2";
    EXPECT_EQ(data->GetDataWorld(2).RewardWorld(), 1) << "the world-complete popup was claimed";
    EXPECT_EQ(GameSetting::IDWorldMap, 3);
    EXPECT_EQ(engine::Prefs::GetInt("WorldMap"), 3);
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_EQ(GameSetting::IDRestaurant, 9);
}

}  // namespace

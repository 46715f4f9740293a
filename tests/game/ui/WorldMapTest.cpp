// The world selection popup: its restaurant entries by keys, the locked notice, the world slides,
// the world headers and the close that waits for a map download.
#include <gtest/gtest.h>

#include <string>

#include "map/DownloadBundleMap.h"
#include "core/events/EventDispatcher.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/ItemSeparateWorld.h"
#include "map/ItemWorldMap.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "map/WorldMap.h"
#include "support/MapSceneFixture.h"

namespace {

class WorldSelection : public testsupport::MapSceneFixture {
protected:
    // Opens the popup the way a player does: the world button of the map.
    WorldMap* Open() {
        if (!driver->Tap("Canvas/ButtonMap/LstBtnRight/BtnWorld")) return nullptr;
        if (!RunUntil([] { return WorldMap::Instance() != nullptr; }, 3)) return nullptr;
        RunFor(1.5);  // the strip settles and the first world check has run
        return WorldMap::Instance();
    }
    static ItemWorldMap* Entry(WorldMap* popup, int restaurant) {
        return popup->ItemsWorldMap.at(static_cast<size_t>(restaurant - 1)).get();
    }
    static std::string Progress(ItemWorldMap* item) { return item->txtProgress->text(); }
};

// Keys fill the restaurants in order: each entry's look and progress follow.
TEST_F(WorldSelection, EntriesFollowTheKeysWon) {
    data->SetWorldMapKeys(1, 25);
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ItemsWorldMap.size(), 11u);
    EXPECT_EQ(Entry(popup, 1)->status, 2);
    EXPECT_EQ(Progress(Entry(popup, 1)), "10/10");
    EXPECT_TRUE(Entry(popup, 1)->obComPlete->activeSelf());
    EXPECT_EQ(Entry(popup, 2)->status, 1);
    EXPECT_EQ(Progress(Entry(popup, 2)), "15/20");
    EXPECT_FLOAT_EQ(Entry(popup, 2)->progressBar->value(), 0.75f);
    EXPECT_EQ(Entry(popup, 3)->status, 0);
    EXPECT_TRUE(Entry(popup, 3)->obProgressLocked->activeSelf());
}

// A restaurant goes by one name: the list's entry, the database row and the game's own label,
// and the map's tabs of its world.
TEST_F(WorldSelection, EveryRestaurantHasOneNameOnTheListTheTabsAndInTheDatabase) {
    for (int world : {1, 2, 3}) {
        OpenMap(world);
        const int first = world == 1 ? 1 : world == 2 ? 5 : 9;
        int tab = 0;
        for (const char* label : {"TabDonut", "TabBurger", "TabBBQ"}) {
            engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/NaviBar/Panel/") + label + "/Label");
            ASSERT_NE(go, nullptr) << label;
            EXPECT_EQ(go->GetComponent<engine::Text>()->text(), GameData::RestaurantName.at(static_cast<size_t>(first + tab)))
                << "world " << world << " " << label;
            ++tab;
        }
    }
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ItemsWorldMap.size(), 11u);
    for (int r = 1; r <= 11; ++r) {
        const std::string& name = GameData::RestaurantName.at(static_cast<size_t>(r));
        ASSERT_TRUE(ResMap::dicRestaurant.count(r)) << r;
        EXPECT_EQ(ResMap::dicRestaurant.at(r).NameRes, name) << "restaurant " << r;
        EXPECT_EQ(Entry(popup, r)->txtNameRes->text(), name) << "restaurant " << r;
    }
}

// The separators sit after restaurants 4 and 8, and world 4 is always coming soon.
TEST_F(WorldSelection, WorldHeadersSeparateTheWorlds) {
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Transform* strip = popup->content->transform();
    ASSERT_TRUE(popup->CloneWorld2 && popup->CloneWorld3 && popup->CloneWorld4);
    EXPECT_EQ(strip->GetChild(4)->gameObject(), Entry(popup, 4)->gameObject());
    EXPECT_EQ(strip->GetChild(5)->gameObject(), popup->CloneWorld2->gameObject());
    EXPECT_EQ(strip->GetChild(10)->gameObject(), popup->CloneWorld3->gameObject());
    EXPECT_EQ(strip->GetChild(strip->childCount() - 1)->gameObject(), popup->CloneWorld4->gameObject());
    EXPECT_TRUE(popup->CloneWorld4->txtComingSoon->activeSelf());
    EXPECT_FALSE(popup->CloneWorld4->btnDownload->activeSelf());
    EXPECT_EQ(popup->CloneWorld2->txtWorld->text(), "2");
}

// A world's header offers its download while its map is missing or stale; an empty expected
// version counts as current for the header.
struct HeaderCase {
    const char* name;
    const char* installed;  // nullptr: no entry
    const char* expected;
    bool downloadShown;
};

class WorldHeader : public WorldSelection, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(WorldHeader, DownloadButtonWhileTheMapIsNotCurrent) {
    const HeaderCase c = GetParam();
    OpenMap(1);
    auto row = MapData::map.find(2);
    ASSERT_NE(row, MapData::map.end());
    engine::Prefs::SetString("versionDownMap2", c.expected);
    if (c.installed) engine::Prefs::SetString(row->second.keyDown, c.installed);
    else engine::Prefs::DeleteKey(row->second.keyDown);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CloneWorld2);
    EXPECT_EQ(popup->CloneWorld2->btnDownload->activeSelf(), c.downloadShown);
    EXPECT_FALSE(popup->CloneWorld2->txtComingSoon->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Versions, WorldHeader,
                         ::testing::Values(HeaderCase{"Current", "v3", "v3", false}, HeaderCase{"Stale", "v2", "v3", true},
                                           HeaderCase{"Missing", nullptr, "v3", true},
                                           HeaderCase{"NothingExpected", nullptr, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tapping a reached world-2 restaurant from world 1: the hand points at a map that is not installed.
TEST_F(WorldSelection, ReachedRestaurantOfAnUninstalledWorldPointsAtItsDownload) {
    data->SetWorldMapKeys(1, 100);
    data->GetDataWorld(1).SetRewardWorld(1);  // past world 1's reward, the world button opens the selection
    OpenMap(1);
    auto row = MapData::map.find(2);
    ASSERT_NE(row, MapData::map.end());
    engine::Prefs::SetString("versionDownMap2", "v3");
    engine::Prefs::SetString(row->second.keyDown, "v2");
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    ItemWorldMap* five = Entry(popup, 5);
    ASSERT_EQ(five->status, 1);
    five->ClickItem();
    Frame();
    EXPECT_TRUE(popup->CloneWorld2->AnimHand->activeSelf());
    EXPECT_EQ(GameSetting::IDWorldMap, 1);
    EXPECT_EQ(WorldMap::Instance(), popup);
}

// A locked restaurant explains itself; its Play closes the popup and opens the key level.
TEST_F(WorldSelection, LockedNoticePlaysTheKeyLevel) {
    data->SetWorldMapKeys(1, 5);
    data->GetDataWorld(1).SetKeyUnlock(11);
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    if (ManageLevel* levels = ManageLevel::Instance()) levels->isAutoShowLevel = true;
    engine::Handle<engine::GameObject> go(popup->gameObject());
    ItemWorldMap* three = Entry(popup, 3);
    ASSERT_EQ(three->status, 0);
    ASSERT_TRUE(driver->Tap(three->gameObject()));
    ASSERT_TRUE(popup->obPopupNoticeLock->activeSelf());
    EXPECT_EQ(popup->txtbtnNotice->text(), "Play");
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->lastAutoLevel(), 0);
    ASSERT_TRUE(driver->Tap(popup->btnPlay.get()));
    ASSERT_TRUE(Gone(go));
    EXPECT_TRUE(RunUntil([levels] { return levels->lastAutoLevel() == 1; }, 5)) << "the level still owing its key";
}

TEST_F(WorldSelection, ComingSoonNoticeOnlyHides) {
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    EventDispatcher::Instance().Dispatch<EventName::ClickItemLockRes>(false);
    ASSERT_TRUE(popup->obPopupNoticeLock->activeSelf());
    EXPECT_EQ(popup->txtbtnNotice->text(), "OK");
    ASSERT_TRUE(driver->Tap(popup->btnPlay.get()));
    Frame();
    EXPECT_FALSE(popup->obPopupNoticeLock->activeSelf());
    EXPECT_EQ(WorldMap::Instance(), popup);
}

// The title follows the slides: next from world 2 reaches world 3 and hides itself, back mirrors it.
TEST_F(WorldSelection, SlidesMoveTheViewBetweenWorlds) {
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->idWorldMap, 1);
    EXPECT_FALSE(popup->btnBack->activeSelf());
    ASSERT_TRUE(driver->Tap(popup->btnNext.get()));
    RunFor(1);
    EXPECT_EQ(popup->idWorldMap, 2);
    EXPECT_EQ(popup->txtIDWorld->text(), "2");
    ASSERT_TRUE(driver->Tap(popup->btnNext.get()));
    RunFor(1);
    EXPECT_EQ(popup->idWorldMap, 3);
    EXPECT_FALSE(popup->btnNext->activeSelf());
    EXPECT_TRUE(popup->btnBack->activeSelf());
    ASSERT_TRUE(driver->Tap(popup->btnBack.get()));
    RunFor(1);
    EXPECT_EQ(popup->idWorldMap, 2);
    EXPECT_TRUE(popup->btnNext->activeSelf());
}

// While a map downloads the popup stays; once the download popup is gone, it is free and closes.
TEST_F(WorldSelection, CloseWaitsForAMapDownload) {
    OpenMap(1);
    WorldMap* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> go(popup->gameObject());
    engine::GameObject* download = engine::Prefabs::Instantiate("Prefabs/DownloadBundle", UIController::Instance()->PopupParent());
    ASSERT_NE(download, nullptr);
    Frame();
    ASSERT_NE(DownloadBundleMap::Instance(), nullptr);
    popup->OnclickBtnClose();
    RunFor(0.5);
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->activeSelf());
    popup->SetLockDownLoad(true);
    engine::Destroy(download);
    Frame();
    Frame();
    EXPECT_FALSE(popup->lockDownload->activeSelf());
    ASSERT_TRUE(driver->Tap(popup->btnClose.get()));
    EXPECT_TRUE(Gone(go));
}

}  // namespace

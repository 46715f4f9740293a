/*
 * Checks that a station's upgrade level, once read, does not go stale when the data behind it
 * changes. Each write case starts from level 2, changes the data by one route, and then expects
 * the fixed-restaurant reader, the current-restaurant reader and the manager's own lookup to
 * agree. A last test changes the current restaurant instead of the data.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "data/store/DataModel.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"
#include "game/data/store/StoreFixture.h"
#include "upgrades/DataItemUpgrade.h"

namespace {

// Restaurant 2's bread station, item 7, stands at level 2 and has been read (so its level is kept)
// before each write below; the next read must see what the write left.
constexpr int Restaurant = 2, Item = 7;
const StationUpgradeLevel Bread{ Restaurant, Item };
constexpr const char* BreadAtThree = R"({"7":{"id":7,"lvl":3,"eff":0,"effgp":0}})";

struct WriteCase {
    const char* name;
    std::function<void(DataManager&)> write;
    int levelAfter;
};
// gtest finds this by name and prints the case's name; its fallback would be a dump of the
// struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class StationLevelAfterWrite : public DataManagerTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(StationLevelAfterWrite, ReadsWhatTheWriteLeft) {
    // Makes the current-restaurant reader look at the same record as Bread, so both can be held to
    // one expected level.
    GameSetting::IDRestaurant = Restaurant;
    manager->GetDataRes(Restaurant).dataUpgrade.SetData(ModelUpgradeData(Item, 2, 0));
    ASSERT_EQ(Bread.get(), 2);
    ASSERT_EQ(GameSettingStations::Res_Item7_Up.get(), 2);

    GetParam().write(*manager);
    EXPECT_EQ(Bread.get(), GetParam().levelAfter);
    EXPECT_EQ(GameSettingStations::Res_Item7_Up.get(), GetParam().levelAfter);
    EXPECT_EQ(manager->GetItemUpgradeData(Restaurant, Item), GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    UpgradeWrites, StationLevelAfterWrite,
    ::testing::Values(
        WriteCase{ "BoughtUpgrade", [](DataManager&) { DataItemUpgrade::OnUpgradeLevel(Item, 3); }, 3 },
        WriteCase{ "RecordSetDirectly",
                   [](DataManager& m) { m.GetDataRes(Restaurant).dataUpgrade.SaveUpgradeData(ModelUpgradeData(Item, 3, 0)); }, 3 },
        WriteCase{ "ServerCopyLoaded",
                   [](DataManager&) { DataSyncUtils::SaveData(R"({"cr_i":"{}","upgr_res2":"{\"7\":[7,3,0,0]}"})"); }, 3 },
        WriteCase{ "LogoutResetsProgress", [](DataManager&) { DataSyncUtils::Logout(); }, 1 },
        WriteCase{ "StoresReloadedFromTheirEntries",
                   [](DataManager& m) {
                       // Only the stored entry changes here; the record in memory stays at 2 until
                       // the reload.
                       engine::Prefs::SetString("upgr_res2", BreadAtThree);
                       m.dataModel->ReloadDatas();
                   },
                   3 },
        WriteCase{ "PlayerDataMadeAnew",
                   [](DataManager& m) {
                       engine::Prefs::SetString("upgr_res2", BreadAtThree);
                       // The assignment destroys the old model, so a reader that held on to a
                       // record inside it would be left with a dangling pointer.
                       m.dataModel = std::make_unique<DataModel>();
                   },
                   3 }),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The current restaurant's items follow the restaurant, not the one they were first read in.
TEST_F(DataManagerTest, CurrentRestaurantItemsFollowARestaurantSwitch) {
    manager->GetDataRes(9).dataUpgrade.SetData(ModelUpgradeData(Item, 3, 0));
    GameSetting::IDRestaurant = 9;
    ASSERT_EQ(GameSettingStations::Res_Item7_Up.get(), 3);
    GameSetting::IDRestaurant = 10;
    // Restaurant 10 has no record for the item, which reads as level 1. Going back to 9 must give
    // 3 again, so neither value may stick.
    EXPECT_EQ(GameSettingStations::Res_Item7_Up.get(), 1);
    GameSetting::IDRestaurant = 9;
    EXPECT_EQ(GameSettingStations::Res_Item7_Up.get(), 3);
}

}  // namespace

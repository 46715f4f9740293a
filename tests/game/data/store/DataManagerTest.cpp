/*
 * Checks how the data manager hands out per-world and per-restaurant stores and what its shortcuts
 * for stages, upgrades and coins read and write. Each test works through the fixture's manager,
 * then looks at the preference entry or the pending changes a call left behind. The current world
 * in GameSetting is shared state, so the coin test sets it itself.
 */
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/platform/Prefs.h"
#include "StoreFixture.h"

using nlohmann::json;

TEST_F(DataManagerTest, WorldStoreIsMadeOnceWithItsEntries) {
    DataWorldmap& world = manager->GetDataWorld(2);
    EXPECT_EQ(&world, &manager->GetDataWorldmapManager(2));
    EXPECT_EQ(world.Id, 2);
    EXPECT_EQ(world.GetIntStorageKey(), "world2_i");
    EXPECT_EQ(world.GetFloatStorageKey(), "world2_f");
    EXPECT_EQ(world.dataLevelStage.GetStringStorageKey(), "lvlstg_world2_s");
    EXPECT_EQ(manager->GetDataRes(11).dataUpgrade.GetStorageKey(), "upgr_res11");
}

TEST_F(DataManagerTest, LevelStageOnlyRises) {
    manager->SetLevelStage(1, 5, 3);
    DataSyncUtils::ClearSyncDatas();
    manager->SetLevelStage(1, 5, 2);
    EXPECT_EQ(manager->GetLevelStage(1, 5), 3);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());

    manager->SetLevelStage(1, 5, 3);  // an equal stage is written again
    EXPECT_EQ(Pending(), json::parse(R"({"lvlstg_world1_i":{"ch":{"5":3}}})"));

    // Reading a stage that was not recorded returns 0 and also stores that 0, so the getter has a
    // write effect.
    EXPECT_EQ(manager->GetLevelStage(1, 6), 0);
    EXPECT_EQ(Entry("lvlstg_world1_i")["6"], 0);
}

TEST_F(DataManagerTest, ItemUpgradeLevelIsCappedAndDefaultsToOne) {
    DataUpgrade& upgrades = manager->GetDataRes(5).dataUpgrade;
    ModelUpgradeData record = upgrades.GetUpgradeData(7);
    record.lvl = 5;
    upgrades.SetData(record);
    // The cap applies on reading only: the stored record keeps level 5, as the pending [7,5,0,0]
    // shows, while the getter answers 3.
    EXPECT_EQ(manager->GetItemUpgradeData(5, 7), 3);
    EXPECT_EQ(manager->GetItemUpgradeData(5, 8), 1);
    EXPECT_EQ(manager->GetEffectUpgradeData(5, 8), 1);
    EXPECT_EQ(Pending()["upgr_res5"], json::parse(R"({"ch":{"7":[7,5,0,0]}})"));
}

TEST_F(DataManagerTest, NewestMapIsTheHighestUnlockedWorld) {
    EXPECT_EQ(manager->GetNewestMapId(), 1);
    // World 2 stays locked here, so the search must not stop at the first gap.
    manager->GetDataWorld(3).SetUnlockState(4);
    EXPECT_EQ(manager->GetNewestMapId(), 3);
}

TEST_F(DataManagerTest, ReloadMakesFreshStoresThatRereadTheirEntries) {
    DataRestaurant* before = &manager->GetDataRes(4);
    before->SetUnlockRes("ok");
    engine::Prefs::SetString("res4_s", "{\"unlockstate\":\"server\"}");
    DataManager::GetDataModel()->LoadAllDatas();
    DataRestaurant& after = manager->GetDataRes(4);
    EXPECT_NE(&after, before);
    EXPECT_EQ(after.UnlockRes(), "server");
}

// A purse starts by its own world (200 for world 1, none elsewhere), whichever world is current.
TEST_F(DataManagerTest, CoinDefaultFollowsTheStoresOwnWorld) {
    GameSetting::IDWorldMap = 2;
    EXPECT_EQ(manager->GetWorldmapCoins(1), 200);
    GameSetting::IDWorldMap = 1;
    EXPECT_EQ(manager->GetWorldmapCoins(2), 0);
    EXPECT_EQ(manager->GetWorldmapCoins(3), 0);
    // The purse has no floor: 0 - 50 is kept as -50.
    manager->MinusWorldmapCoins(3, 50);
    EXPECT_EQ(manager->GetWorldmapCoins(3), -50);
}

/*
 * Tests the stores that keep whole records by id, upgrades for a restaurant and achievements. A
 * record is saved in the preference entry as an object with named fields, but goes into the
 * pending changes as an array of its numbers in fixed order. The achievement store can also hold
 * its writes: changes then live in memory until a flush writes them together, or until a reload
 * throws them away.
 */
#include <nlohmann/json.hpp>

#include "data/stores/DataAchievement.h"
#include "data/stores/DataRestaurant.h"
#include "engine/platform/Prefs.h"
#include "game/data/store/StoreFixture.h"

using nlohmann::json;

namespace {

class RecordStoreTest : public DataManagerTest {};

TEST_F(RecordStoreTest, UpgradeRecordIsStoredWholeOnlyWhenHandedBack) {
    DataUpgrade& upgrades = manager->GetDataRes(5).dataUpgrade;
    // Asking for an unknown record yields a level 1 default and creates no entry. Changing a copy
    // has no effect on the store until SetData is called.
    const ModelUpgradeData& fresh = upgrades.GetUpgradeData(7);
    EXPECT_EQ(fresh.lvl, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("upgr_res5"));

    ModelUpgradeData record = fresh;
    record.lvl = 2;
    upgrades.SetData(record);
    EXPECT_EQ(engine::Prefs::GetString("upgr_res5"), R"({"7":{"id":7,"lvl":2,"eff":0,"effgp":0}})");
    // The array order is id, lvl, eff, effgp. It has to stay fixed, since the numbers carry no
    // names.
    EXPECT_EQ(Pending()["upgr_res5"], json::parse(R"({"ch":{"7":[7,2,0,0]}})"));

    record = ModelUpgradeData(10, 3, 0);
    upgrades.SetData(record);
    // Records come out in numeric id order, 7 before 10; sorted as text, "10" would come first.
    // The comparison is on the exact string, so the order counts.
    EXPECT_EQ(upgrades.UpgradeDataToJson(), R"({"7":[7,2,0,0],"10":[10,3,0,0]})");
}

TEST_F(RecordStoreTest, UnreadableRecordEntriesReadAsNone) {
    // Two numbers are too few for an upgrade record, so it is skipped without a log line and the
    // default level 1 is returned. Text that is not JSON at all, as in achi, is logged.
    engine::Prefs::SetString("upgr_res5", "{\"7\":[7,2]}");
    engine::Prefs::SetString("achi", "not json");
    EXPECT_EQ(manager->GetDataRes(5).dataUpgrade.GetUpgradeData(7).lvl, 1);
    EXPECT_FALSE(Logged("upgr_res5"));
    DataAchievement& achievements = manager->GetDataAchievement();
    achievements.ReloadData();
    EXPECT_EQ(achievements.GetScoreAchiment(5), 0);
    EXPECT_TRUE(Logged("achi"));
}

TEST_F(RecordStoreTest, AchievementChangeReplacesItsPendingRecord) {
    DataAchievement& achievements = manager->GetDataAchievement();
    EXPECT_EQ(achievements.GetScoreAchiment(5), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("achi"));
    // Each change records the full record again under its id, so the second call replaces the
    // first one's pending array. The final [5,3,2] is id, score and levelDone.
    achievements.AddScoreAchiment(5, 3);
    achievements.SetLevelDoneAchiment(5, 2);
    EXPECT_EQ(engine::Prefs::GetString("achi"), R"({"5":{"id":5,"score":3,"levelDone":2}})");
    EXPECT_EQ(Pending()["achi"], json::parse(R"({"ch":{"5":[5,3,2]}})"));
}

TEST_F(RecordStoreTest, HeldAchievementChangesAreWrittenTogetherOnFlush) {
    DataAchievement& achievements = manager->GetDataAchievement();
    achievements.HoldWrites();
    achievements.AddScoreAchiment(5, 3);
    achievements.AddScoreAchiment(5, 1);
    achievements.SetLevelDoneAchiment(7, 1);
    // Reads see held changes at once, 3 + 1 = 4, although neither the entry nor the pending
    // changes have them yet.
    EXPECT_EQ(achievements.GetScoreAchiment(5), 4);
    EXPECT_FALSE(engine::Prefs::HasKey("achi"));
    EXPECT_FALSE(Pending().contains("achi"));

    // One flush writes both changed records and ends the hold. Id 5 carries only its final score
    // of 4.
    achievements.FlushWrites();
    EXPECT_FALSE(achievements.IsHoldingWrites());
    EXPECT_EQ(engine::Prefs::GetString("achi"),
              R"({"5":{"id":5,"score":4,"levelDone":0},"7":{"id":7,"score":0,"levelDone":1}})");
    EXPECT_EQ(Pending()["achi"], json::parse(R"({"ch":{"5":[5,4,0],"7":[7,0,1]}})"));

    // No longer held: the next change is written at once.
    achievements.AddScoreAchiment(7, 2);
    EXPECT_EQ(Pending()["achi"]["ch"]["7"], json::parse("[7,2,1]"));
}

// A reload (the server's copy replaced the progress) drops held changes instead of writing them later.
TEST_F(RecordStoreTest, ReloadForgetsHeldAchievementChanges) {
    DataAchievement& achievements = manager->GetDataAchievement();
    achievements.HoldWrites();
    achievements.AddScoreAchiment(5, 3);
    // Stands in for the server's copy, written while a change to id 5 is still held in memory.
    engine::Prefs::SetString("achi", R"({"6":{"id":6,"score":1,"levelDone":0}})");
    achievements.ReloadData();
    // If the reload kept the held change, this flush would put id 5 back over the new entry and
    // queue it for sending.
    achievements.FlushWrites();
    EXPECT_EQ(achievements.GetScoreAchiment(5), 0);
    EXPECT_EQ(engine::Prefs::GetString("achi"), R"({"6":{"id":6,"score":1,"levelDone":0}})");
    EXPECT_FALSE(Pending().contains("achi"));
}

}  // namespace

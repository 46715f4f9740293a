/*
 * Checks the star, key and level-range rules that GameSetting derives from the player's progress.
 * Tests write stages, key totals and gates through the manager, choose the current world in
 * IDWorldMap and then call the static functions. Several results come back in static fields such
 * as StatusAllRes, LevelFindKey or LevelStartGroup, so they are read straight after the call.
 * Levels are numbered afresh in each world, so one number stands for different restaurants in
 * different worlds.
 */
#include <algorithm>
#include <vector>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "game/data/store/StoreFixture.h"
#include "data/database/MapData.h"

namespace {

// Every level of worlds 1 and 2 gives its key at stage 1 and its card at stage 2.
class GameSettingStarsTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        // The tables are static and a test may change a row, so they are cleared and filled again
        // each time. 130 rows reach the last level of world 2, the longer of the two.
        for (auto* table : {&ConnectDB::_tableControKey1, &ConnectDB::_tableControKey2}) {
            table->clear();
            for (int level = 1; level <= 130; ++level) (*table)[level] = TableControlKey{level, 1, 2};
        }
        GameSetting::IDWorldMap = 1;
    }
    // Both ends are included: 11 to 29 leaves level 30 untouched.
    void Stages(int world, int first, int last, int stage) {
        for (int level = first; level <= last; ++level) manager->SetLevelStage(world, level, stage);
    }
    void Keys(int world1, int world2, int world3) {
        manager->SetWorldMapKeys(1, world1);
        manager->SetWorldMapKeys(2, world2);
        manager->SetWorldMapKeys(3, world3);
    }
};

TEST_F(GameSettingStarsTest, KeyGateIsCappedAtTheWorldsLevelCount) {
    struct Case { int world, key, stored; };
    // The caps are 90, 130 and 120 for worlds 1 to 3, so 95 is cut to 90 in world 1 but kept in
    // world 2. World 4 has no cap and keeps 500.
    for (const Case& c : {Case{1, 95, 90}, Case{1, 40, 40}, Case{2, 95, 95}, Case{2, 131, 130}, Case{3, 121, 120},
                          Case{4, 500, 500}}) {
        GameSetting::IDWorldMap = c.world;
        GameSetting::SetKeyUnlock(c.key);
        EXPECT_EQ(manager->GetDataWorld(c.world).KeyUnlock(), c.stored) << c.world << " " << c.key;
        EXPECT_EQ(GameSetting::GetKeyUnlock(), c.stored);
    }
}

TEST_F(GameSettingStarsTest, KeyAndCardFollowTheLevelsStage) {
    // Level 7 now gives both key and card at stage 3, so at stage 2 it has neither, while level 8
    // at the same stage has both.
    ConnectDB::_tableControKey1[7] = TableControlKey{7, 3, 3};
    struct Case { int level, stage; bool key, card; };
    for (const Case& c : {Case{5, 0, false, false}, Case{6, 1, true, false}, Case{8, 2, true, true},
                          Case{7, 2, false, false}, Case{9, 3, true, true}}) {
        // Stage 0 is not written, so level 5 is tested without any recorded progress.
        if (c.stage > 0) manager->SetLevelStage(1, c.level, c.stage);
        EXPECT_EQ(GameSetting::CheckKeyDone(1, c.level), c.key) << c.level;
        EXPECT_EQ(GameSetting::CheckCardDone(1, c.level), c.card) << c.level;
    }
}

TEST_F(GameSettingStarsTest, RestaurantIsFullOnlyWhenEveryLevelHasThreeStars) {
    // The last level of restaurant 2 (30) and of restaurant 8 (130) is left out, so both fall one
    // level short. Restaurant 5 gets all of its levels, 1 to 30 of world 2.
    Stages(1, 11, 29, 3);
    Stages(2, 91, 129, 3);
    Stages(2, 1, 30, 3);
    struct Case { int world, restaurant; bool full; };
    for (const Case& c : {Case{1, 2, false}, Case{1, 1, false}, Case{2, 8, false}, Case{2, 5, true},
                          Case{2, 1, false}, Case{2, 9, false}, Case{1, 5, false}}) {
        GameSetting::IDWorldMap = c.world;
        EXPECT_EQ(GameSetting::CheckFullStarRes(c.restaurant), c.full) << c.world << " " << c.restaurant;
    }
    // Fills the two gaps, which alone turns restaurants 2 and 8 full.
    manager->SetLevelStage(1, 30, 3);
    manager->SetLevelStage(2, 130, 3);
    GameSetting::IDWorldMap = 1;
    EXPECT_TRUE(GameSetting::CheckFullStarRes(2));
    EXPECT_FALSE(GameSetting::CheckFullStarRes(5)) << "read in the current world only";
    GameSetting::IDWorldMap = 2;
    EXPECT_TRUE(GameSetting::CheckFullStarRes(8));

    // World 3 reads its ranges from the map tables.
    GameSetting::IDWorldMap = 3;
    Stages(3, 41, 80, 3);
    // Start 41 with 40 levels covers 41 to 80, exactly the levels given three stars above.
    ResMap::dicRestaurant[10].LevelStart = 41;
    ResMap::dicRestaurant[10].maxLevelRes = 40;
    EXPECT_FALSE(GameSetting::CheckFullStarRes(10)) << "world missing from the map table";
    // This row gives world 3 the restaurants 9 to 11; until it is filled in, restaurant 10 does
    // not count as full despite its stars.
    MapData& row = MapData::map[3];
    row.ResStart = 9;
    row.keyDown = "map3";
    row.ResEnd = 11;
    EXPECT_TRUE(GameSetting::CheckFullStarRes(10));
    // One level more stretches the range to 81, which has no stars.
    ResMap::dicRestaurant[10].maxLevelRes = 41;
    EXPECT_FALSE(GameSetting::CheckFullStarRes(10));
    ResMap::dicRestaurant[10].maxLevelRes = 0;
    EXPECT_FALSE(GameSetting::CheckFullStarRes(10)) << "a restaurant without levels is not full";
    EXPECT_FALSE(GameSetting::CheckFullStarRes(11));
}

TEST_F(GameSettingStarsTest, GroupsOfTenLevels) {
    GameSetting::IDWorldMap = 2;
    Stages(2, 31, 39, 3);
    // Two stars on level 40 are enough to keep the group 31 to 40 from being full.
    manager->SetLevelStage(2, 40, 2);
    EXPECT_FALSE(GameSetting::CheckFullStarGroup(2, 31));
    manager->SetLevelStage(2, 40, 3);
    EXPECT_TRUE(GameSetting::CheckFullStarGroup(2, 30)) << "30 belongs to 31 to 40";
    EXPECT_TRUE(GameSetting::CheckFullStarGroup(2, 35));
    EXPECT_FALSE(GameSetting::CheckFullStarGroup(2, 29));
    EXPECT_FALSE(GameSetting::CheckFullStarGroup(2, 40)) << "40 belongs to 41 to 50";

    // Key groups close on the multiple of ten: level 30 lies in 21 to 30, whereas the star groups
    // above put it in 31 to 40. A group is full once the world's keys reach its last level, so 30
    // keys fill it and 29 do not, whichever level in it is asked about.
    struct KeyCase { int level, start, end, keys; bool full; };
    for (const KeyCase& c : {KeyCase{30, 21, 30, 30, true}, KeyCase{30, 21, 30, 29, false}, KeyCase{25, 21, 30, 30, true},
                             KeyCase{5, 1, 10, 9, false}, KeyCase{10, 1, 10, 10, true}, KeyCase{31, 31, 40, 39, false}}) {
        manager->SetWorldMapKeys(2, c.keys);
        EXPECT_EQ(GameSetting::CheckFullKeyGroup(c.level), c.full) << c.level << " " << c.keys;
        EXPECT_EQ(GameSetting::LevelStartGroupKey, c.start) << c.level;
        EXPECT_EQ(GameSetting::LevelEndGroupKey, c.end) << c.level;
    }

    struct Bounds { int world, level, res, start; };
    // Level 0 makes SetLevelStartEndGroup use LevelFindKey instead: 44 gives restaurant 3 and a
    // group starting at 41.
    GameSetting::LevelFindKey = 44;
    // The restaurant follows the level itself, but the group start is rounded as for stars. Level
    // 10 of world 1 is thus in restaurant 1 with a group starting at 11.
    for (const Bounds& b : {Bounds{1, 10, 1, 11}, Bounds{1, 11, 2, 11}, Bounds{1, 61, 4, 61}, Bounds{1, 0, 3, 41},
                            Bounds{2, 30, 5, 31}, Bounds{2, 91, 8, 91}, Bounds{2, 5, 5, 1}}) {
        GameSetting::IDWorldMap = b.world;
        GameSetting::SetLevelStartEndGroup(b.level);
        EXPECT_EQ(GameSetting::IDResTracking, b.res) << b.world << " " << b.level;
        EXPECT_EQ(GameSetting::LevelStartGroup, b.start) << b.level;
        // The end is the start plus 10, so a group from 11 has the end 21, one past its last
        // level.
        EXPECT_EQ(GameSetting::LevelEndGroup, b.start + 10) << b.level;
    }
    GameSetting::IDWorldMap = 3;
    // 77 is no restaurant used here, so finding it again shows that the field was not written.
    GameSetting::IDResTracking = 77;
    GameSetting::SetLevelStartEndGroup(50);
    EXPECT_EQ(GameSetting::IDResTracking, 77) << "other worlds keep the tracked restaurant";
}

TEST_F(GameSettingStarsTest, WholeGameAndBonusLevelRequirement) {
    Stages(1, 1, 70, 3);
    Stages(2, 1, 90, 3);
    // CheckFullLevel is already content with world 1 up to level 70 and world 2 up to 90;
    // CheckFullStarGame also needs the rest, up to 90 and 130.
    EXPECT_TRUE(GameSetting::CheckFullLevel());
    EXPECT_FALSE(GameSetting::CheckFullStarGame());
    Stages(1, 71, 90, 3);
    Stages(2, 91, 129, 3);
    EXPECT_FALSE(GameSetting::CheckFullStarGame());
    manager->SetLevelStage(2, 130, 3);
    EXPECT_TRUE(GameSetting::CheckFullStarGame());
}

TEST_F(GameSettingStarsTest, KeysFillTheRestaurantsInOrder) {
    // total is the sum of keys over the worlds and count the part that falls to the restaurant
    // once the earlier ones have theirs. With 25 keys restaurant 1 takes 10, which leaves 15 for
    // restaurant 2. status marks the restaurants up to the one asked for, and the next one when
    // that one is complete: 30 keys fill restaurant 2's 20 and mark entry 3. Entry 0 stays 0, and
    // the list's length is compared too.
    struct Case { int restaurant, total, count; std::vector<int> status; };
    const std::vector<Case> cases{
        {2, 25, 15, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {2, 30, 20, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {1, 5, 5, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 10, 0, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {8, 220, 40, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {9, 230, 10, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {9, 260, 40, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {10, 300, 40, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {11, 310, 10, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {11, 400, 100, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    // The remainder of the division goes to world 3, so 25 is stored as 8, 8 and 9 and the sum
    // stays exact.
    for (const Case& c : cases) {
        // Keys of all three worlds count together.
        Keys(c.total / 3, c.total / 3, c.total - 2 * (c.total / 3));
        EXPECT_EQ(GameSetting::GetCurrentKeyRes(c.restaurant), c.count) << c.restaurant << " " << c.total;
        EXPECT_EQ(GameSetting::StatusAllRes, c.status) << c.restaurant << " " << c.total;
    }
    // Numbers outside 1 to 11 return 0 and must leave the list of the last valid call as it was.
    const std::vector<int> before = GameSetting::StatusAllRes;
    EXPECT_EQ(GameSetting::GetCurrentKeyRes(12), 0);
    EXPECT_EQ(GameSetting::GetCurrentKeyRes(0), 0);
    EXPECT_EQ(GameSetting::StatusAllRes, before);
}

TEST_F(GameSettingStarsTest, FindKeyLevelPointsAtTheFirstLevelStillOwingItsKey) {
    // gate is the key gate, unlocked the level reached and keys the world's total. In the third
    // case the gate at 30 is reached with only 20 keys, and level 24 is the one still at stage 0,
    // so the expected level is 24. At world 2's last gate, 130, the result is 130 although 125 is
    // missing.
    struct Case { int world, gate, unlocked, keys; int missing; int expected; };
    // missing: the level before the gate left at stage 0 (0: none). Stages only grow, so the cases
    // sharing a gate run with the missing level first.
    for (const Case& c : {Case{1, 30, 25, 0, 24, 25},   // not at the gate: the unlocked level
                          Case{1, 30, 30, 29, 24, 30},  // enough keys
                          Case{1, 30, 30, 20, 24, 24},
                          Case{1, 30, 30, 20, 0, 99},   // every key given: left as it was
                          Case{1, 3, 3, 0, 1, 1},       // an early gate points at no level below 1
                          Case{2, 130, 130, 100, 125, 130},
                          Case{2, 60, 60, 40, 57, 57}}) {
        GameSetting::IDWorldMap = c.world;
        manager->SetWorldMapKeys(c.world, c.keys);
        manager->GetDataWorld(c.world).SetKeyUnlock(c.gate);
        manager->GetDataWorld(c.world).SetUnlockState(c.unlocked);
        // Gives stage 1 to the ten levels before the gate, except the missing one. For gate 3 the
        // lower bound is held at 1, so only levels 1 and 2 are visited.
        for (int level = std::max(1, c.gate - 10); level < c.gate; ++level)
            if (level != c.missing) manager->SetLevelStage(c.world, level, 1);
        // 99 is a marker set afresh for each case; it survives only when SetlevelKey writes
        // nothing.
        GameSetting::LevelFindKey = 99;
        GameSetting::SetlevelKey();
        EXPECT_EQ(GameSetting::LevelFindKey, c.expected) << c.world << " " << c.gate << " " << c.missing;
    }
}

TEST_F(GameSettingStarsTest, RestaurantOfALevel) {
    struct Case { int level, world, res; };
    // The cases sit on both sides of the borders: level 10 of world 1 belongs to restaurant 1 and
    // level 11 to restaurant 2. World 3 changes restaurant after each 40 levels, and world 4 falls
    // back to restaurant 1.
    for (const Case& c : {Case{90, 1, 4}, Case{60, 1, 3}, Case{10, 1, 1}, Case{11, 1, 2}, Case{31, 2, 6},
                          Case{30, 2, 5}, Case{91, 2, 8}, Case{61, 2, 7}, Case{40, 3, 9}, Case{41, 3, 10},
                          Case{81, 3, 11}, Case{121, 3, 12}, Case{10, 4, 1}})
        EXPECT_EQ(GameSetting::Get_CurrentRes(c.level, c.world), c.res) << c.level << " " << c.world;
}

TEST_F(GameSettingStarsTest, FirstPlayOfAStageIsReportedOnce) {
    GameSetting::IDWorldMap = 1;
    GameSetting::Num_Levels = 12;
    // The first call records the stage and raises isFirsttimePlayLevel; a repeat finds the record,
    // returns false and lowers it.
    EXPECT_TRUE(GameSetting::CanShowText(0));
    EXPECT_TRUE(GameSetting::isFirsttimePlayLevel);
    // The entry joins world, level and stage: world 1, level 12, stage 0 gives 1120.
    EXPECT_EQ(GameSetting::LevelGoal.get(), std::vector<int>{1120});
    EXPECT_FALSE(GameSetting::CanShowText(0));
    EXPECT_FALSE(GameSetting::isFirsttimePlayLevel);

    manager->SetLevelStage(1, 12, 1);
    EXPECT_TRUE(GameSetting::CanShowText(0)) << "a new stage of the same level";
    GameSetting::IDWorldMap = 2;
    EXPECT_TRUE(GameSetting::CanShowText(0)) << "the same level in another world";
    // Stage 1 added 1121, and level 12 of world 2, still at stage 0, added 2120. New entries go to
    // the end and the old ones stay.
    EXPECT_EQ(GameSetting::LevelGoal.get(), (std::vector<int>{1120, 1121, 2120}));
    EXPECT_FALSE(GameSetting::CanShowText(0));
}

}  // namespace

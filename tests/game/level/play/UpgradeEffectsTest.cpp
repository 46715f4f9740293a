// The first level of a restaurant after an upgrade celebrates it once, on the spots the upgrade
// level reaches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataRestaurant.h"
#include "level/play/UpgradeEffects.h"
#include "support/EngineTest.h"

namespace {

// flag points at a static field of GameSetting, so each row can raise its own. expected lists the
// spots in the order Take returns them.
struct EffectCase {
    const char* name;
    int restaurant;
    bool* flag;
    int item, level;  // the item whose upgrade level the effects follow (0: none)
    std::vector<int> expected;
};

class UpgradeEffectsAtStart : public testsupport::EngineTest, public ::testing::WithParamInterface<EffectCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
    }
    DataManager* data = nullptr;
};

TEST_P(UpgradeEffectsAtStart, ShowTheItemsSpotsOnceByItsLevel) {
    const EffectCase& c = GetParam();
    GameSetting::IDRestaurant = c.restaurant;
    // Rows with item 0 write no record, so Take works from an item that was never upgraded, or
    // from an effect that follows no item.
    if (c.item > 0) data->GetDataRes(c.restaurant).dataUpgrade.SetData(ModelUpgradeData(c.item, c.level, 0));
    *c.flag = true;
    // Take both returns the spots and lowers the flag, so the order of these checks matters: the
    // second call must find the flag down and return nothing.
    EXPECT_EQ(UpgradeEffects::Take(c.restaurant), c.expected);
    EXPECT_FALSE(*c.flag);
    EXPECT_TRUE(UpgradeEffects::Take(c.restaurant).empty()) << "an upgrade is celebrated once";
}

using G = GameSetting;
// Higher levels add spots: the egg pan gives 1 without a record, 1 and 12 at level 2, and 1, 12
// and 13 at level 3. Some level 1 rows expect an empty list, yet their flag must still be lowered.
// The names become test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeEffectsAtStart,
    ::testing::Values(EffectCase{"Res1DrinkMachine", 1, &G::isRes1Food7, 0, 0, {1, 8}},
                      EffectCase{"Res2EggPanLevel3", 2, &G::isUpgradeRes2PanEgg, 2, 3, {1, 12, 13}},
                      EffectCase{"Res2EggPanLevel2", 2, &G::isUpgradeRes2PanEgg, 2, 2, {1, 12}},
                      EffectCase{"Res2EggPanNeverUpgraded", 2, &G::isUpgradeRes2PanEgg, 0, 0, {1}},
                      EffectCase{"Res2EggPlatesLevel2", 2, &G::isDish1Res2, 13, 2, {17}},
                      EffectCase{"Res3CrabPlatesLevel3", 3, &G::isDish1Res3, 15, 3, {21}},
                      EffectCase{"Res4BurgerPlatesLevel3", 4, &G::isDish1Res4, 15, 3, {20}},
                      EffectCase{"Res4BurgerPlatesLevel1", 4, &G::isDish1Res4, 15, 1, {}},
                      EffectCase{"Res4SausagePanLevel2", 4, &G::isUpRes4PanSausage, 3, 2, {2, 14}},
                      EffectCase{"Res6BreadPlatesLevel3", 6, &G::isUpRes6Food9, 6, 3, {20, 21, 22}},
                      EffectCase{"Res8StationLevel1", 8, &G::UpgradeFood2, 2, 1, {}},
                      EffectCase{"Res8StationLevel3", 8, &G::UpgradeFood2, 2, 3, {1, 2}}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// A raised flag waits for a level of its own restaurant.
TEST_F(UpgradeEffectsAtStart, AnotherRestaurantsLevelKeepsTheFlagRaised) {
    // Raised for restaurant 3 while restaurant 2 is played: Take(2) must return nothing and keep
    // the flag, so that Take(3) can still use it.
    GameSetting::isUpgradeRes3PanSoup = true;
    GameSetting::IDRestaurant = 2;
    EXPECT_TRUE(UpgradeEffects::Take(2).empty());
    EXPECT_TRUE(GameSetting::isUpgradeRes3PanSoup);
    GameSetting::IDRestaurant = 3;
    // No upgrade record is written here, so the pan gives its single spot 3.
    EXPECT_EQ(UpgradeEffects::Take(3), std::vector<int>{3});
    EXPECT_FALSE(GameSetting::isUpgradeRes3PanSoup);
}

// Restaurants 9 to 11 celebrate nothing, and leave the generic flags alone.
TEST_F(UpgradeEffectsAtStart, TheDataDrivenRestaurantsShowNone) {
    GameSetting::UpgradeFood1 = true;
    for (int r : {9, 10, 11}) EXPECT_TRUE(UpgradeEffects::Take(r).empty()) << r;
    EXPECT_TRUE(GameSetting::UpgradeFood1);
    // The flag is static and Take leaves it raised for these restaurants, so the test lowers it
    // itself.
    GameSetting::UpgradeFood1 = false;
}

}  // namespace

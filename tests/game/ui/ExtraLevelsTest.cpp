// Extra levels: the draw goes group by group through a restaurant's levels before any repeats,
// ends even when nothing is left to draw, and on the map a three-star restaurant's chosen level
// turns into an extra level that stays for the run.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "map/ManageLevelExtras.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"

namespace {

std::vector<int> Range(int first, int last) {
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level);
    return levels;
}

ResExtraLevel ThreeGroups() {
    ResExtraLevel r;
    r.IDRes = 3;
    r._numGroupLevels = 3;
    r._minGroup1 = 31, r._maxGroup1 = 40, r._minGroup2 = 41, r._maxGroup2 = 50, r._minGroup3 = 51, r._maxGroup3 = 60;
    return r;
}

std::vector<int> Kept(const ResExtraLevel& r) {
    const auto list = nlohmann::json::parse(engine::Prefs::GetString(r.PrefsKey(), "[]"), nullptr, false);
    return list.is_array() ? list.get<std::vector<int>>() : std::vector<int>{};
}

std::string Json(const std::vector<int>& levels) { return nlohmann::json(levels).dump(); }

using ExtraDraw = testsupport::EngineTest;

// What the kept list holds before a draw, and where the level drawn must lie.
struct DrawCase {
    const char* name;
    std::string kept;  // the preference as stored; empty: none
    int first, last;   // the range the level must fall in
    size_t keptAfter;  // length of the list written back
};
class ExtraDrawFromKeptList : public ExtraDraw, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ExtraDrawFromKeptList, DrawsAnUnusedLevelAndRecordsIt) {
    const DrawCase& c = GetParam();
    engine::Random::Seed(7);
    ResExtraLevel r = ThreeGroups();
    if (!c.kept.empty()) engine::Prefs::SetString(r.PrefsKey(), c.kept);
    const auto before = Kept(r);
    const int level = r.GetLevelExtra();
    EXPECT_GE(level, c.first);
    EXPECT_LE(level, c.last);
    const auto after = Kept(r);
    ASSERT_EQ(after.size(), c.keptAfter);
    EXPECT_EQ(after.back(), level);
    EXPECT_EQ(std::count(after.begin(), after.end(), level), 1) << "a level repeats within its cycle";
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, ExtraDrawFromKeptList,
    ::testing::Values(DrawCase{"FirstDraw", "", 31, 60, 1},
                      DrawCase{"EveryLevelUsedStartsANewCycle", Json(Range(31, 60)), 31, 60, 1},
                      DrawCase{"FullGroupsAreSkipped", Json(Range(31, 50)), 51, 60, 21},
                      DrawCase{"UnreadableListStartsANewCycle", "not a list", 31, 60, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The next draw avoids the group just taken while another has levels left.
TEST_F(ExtraDraw, AvoidsTheGroupJustTaken) {
    engine::Random::Seed(3);
    for (int round = 0; round < 30; ++round) {
        ResExtraLevel r = ThreeGroups();
        ResExtraLevel::_currentGroup = 2;
        const int level = r.RandomLevelExtra();
        EXPECT_TRUE(level < 41 || level > 50) << level;
    }
    ResExtraLevel lastGroupOnly = ThreeGroups();
    lastGroupOnly._levelUse = Range(31, 40);
    const auto more = Range(51, 60);
    lastGroupOnly._levelUse.insert(lastGroupOnly._levelUse.end(), more.begin(), more.end());
    ResExtraLevel::_currentGroup = 2;
    const int level = lastGroupOnly.RandomLevelExtra();
    EXPECT_GE(level, 41);
    EXPECT_LE(level, 50) << "the only group left is taken even when it was the last one";
}

// Groups that do not fill ten levels, or hold none at all, must not make the draw loop for ever.
TEST_F(ExtraDraw, SmallOrEmptyGroupsEndTheDraw) {
    ResExtraLevel small;
    small.IDRes = 1;
    small._numGroupLevels = 1;
    small._minGroup1 = 1, small._maxGroup1 = 5;
    engine::Prefs::SetString(small.PrefsKey(), Json(Range(1, 5)));
    const int level = small.GetLevelExtra();
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 5);

    ResExtraLevel none;
    none.IDRes = 2;
    none._numGroupLevels = 2;
    none._minGroup1 = 20, none._maxGroup1 = 11, none._minGroup2 = 30, none._maxGroup2 = 21;
    EXPECT_EQ(none.GetLevelExtra(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(none.PrefsKey()));
}

class ExtraLevelsOnTheMap : public testsupport::MapSceneFixture {
protected:
    std::vector<int> ExtraButtons() {
        std::vector<int> levels;
        ManageLevel* manager = ManageLevel::Instance();
        for (size_t i = 0; manager && i < manager->Drag_Level.size(); ++i)
            if (DragSelectLevel* button = manager->Drag_Level[i].get(); button && button->isLevelExtra)
                levels.push_back(static_cast<int>(i) + 1);
        return levels;
    }
    void OpenAndChoose() {
        OpenMap(1);
        ASSERT_TRUE(RunUntil([] { return ManageLevelExtras::Instance() && ManageLevelExtras::Instance()->choiceDone(); }, 5));
    }
};

// Mode 2: restaurant 1 has all its stars, restaurant 2 does not.
TEST_F(ExtraLevelsOnTheMap, AThreeStarRestaurantGetsOneExtraLevelThatStaysForTheRun) {
    ManageLevelExtras::SetIdModeExtra(2);
    for (int level = 1; level <= 10; ++level) data->SetLevelStage(1, level, 3);
    data->SetLevelStage(1, 11, 3);
    OpenAndChoose();
    const auto extras = ExtraButtons();
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_GE(extras[0], 1);
    EXPECT_LE(extras[0], 10);
    EXPECT_EQ(ManageLevelExtras::_idlevelExtraRes.at(1), extras[0]);
    EXPECT_FALSE(ManageLevelExtras::_idlevelExtraRes.contains(2));
    EXPECT_EQ(engine::Prefs::GetString("LstLevelExtraRes1"), "[" + std::to_string(extras[0]) + "]");

    // The map opened again in the same run shows the same level and draws nothing new.
    engine::SceneManager::LoadScene(1);
    Frame();
    Frame();
    testsupport::HoldAutoLevelScreen();
    ASSERT_TRUE(RunUntil([] { return ManageLevelExtras::Instance() && ManageLevelExtras::Instance()->choiceDone(); }, 5));
    EXPECT_EQ(ExtraButtons(), extras);
    EXPECT_EQ(engine::Prefs::GetString("LstLevelExtraRes1"), "[" + std::to_string(extras[0]) + "]");
}

// Mode 1 waits for every level of worlds 1 and 2; mode 0 never offers any.
TEST_F(ExtraLevelsOnTheMap, OtherModesOfferNoneBeforeTheirTime) {
    for (int level = 1; level <= 90; ++level) data->SetLevelStage(1, level, 3);
    for (int mode : {0, 1}) {
        ManageLevelExtras::SetIdModeExtra(mode);
        OpenAndChoose();
        EXPECT_TRUE(ExtraButtons().empty()) << "mode " << mode;
        EXPECT_TRUE(ManageLevelExtras::_idlevelExtraRes.empty()) << "mode " << mode;
    }
}

}  // namespace

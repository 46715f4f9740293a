// Season points walk the tier table into the season level, and a win that lifts the level marks the
// unlock that the season screen plays.
#include <gtest/gtest.h>

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/PointSeasonPass.h"
#include "support/EngineTest.h"

namespace {

// Tiers 0 to 3 costing 0, 5, 10 and 10 points, then a last gift of 10 points beyond tier 3.
class SeasonPoints : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        ConnectDB::SeasonPassData.clear();
        const int costs[] = {0, 5, 10, 10};
        for (int k = 0; k < 4; ++k) {
            SeasonPassItemData row;
            row.ID = k;
            row.Point = costs[k];
            ConnectDB::SeasonPassData[k] = row;
        }
        LastGiftSSPData gift;
        gift.ID = 4;
        gift.Point = 10;
        ConnectDB::LasGiftSSPData = {gift};
        PointSeasonPass::isUnlockNextLevel = false;
    }
    int Shown() { return DataUtils::GetInt("SSP_LEVEL_WHEN_STARTGAME", 0); }
    DataManager* data = nullptr;
};

struct LevelCase {
    int points;
    int level;
    int towardNext;  // GetCurrentPoint(level + 1)
};
class SeasonLevel : public SeasonPoints, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SeasonLevel, CoversTheTiersInOrder) {
    PointSeasonPass::SetPoint(GetParam().points);
    EXPECT_EQ(PointSeasonPass::GetCurrentLevel(), GetParam().level);
    EXPECT_EQ(PointSeasonPass::GetCurrentPoint(GetParam().level + 1), GetParam().towardNext);
}

INSTANTIATE_TEST_SUITE_P(Points, SeasonLevel,
                         ::testing::Values(LevelCase{0, 0, 0}, LevelCase{4, 0, 4}, LevelCase{5, 1, 0}, LevelCase{14, 1, 9},
                                           LevelCase{15, 2, 0}, LevelCase{25, 3, 0}, LevelCase{31, 3, 6},
                                           LevelCase{500, 3, 475}),
                         [](const auto& info) { return "Points" + std::to_string(info.param.points); });

TEST_F(SeasonPoints, TierCostFallsBackToTheLastGiftPastTheTable) {
    EXPECT_EQ(PointSeasonPass::GetPoinLevel(2), 10);
    EXPECT_EQ(PointSeasonPass::GetPoinLevel(4), 10);
    EXPECT_EQ(PointSeasonPass::GetCurrentPoint(0), PointSeasonPass::Point());
}

// One win after another from zero, with what each leaves behind.
TEST_F(SeasonPoints, AWinThatLiftsTheLevelMarksOneUnlock) {
    struct Step {
        int win;
        bool unlock;
        int shown;
    };
    const Step steps[] = {
        {4, false, 0},   // 4 points: still tier 0
        {12, true, 2},   // 16: crosses tiers 1 and 2 at once, one unlock
        {2, false, 2},   // 18: no rise
        {7, true, 3},    // 25: the last tier
        {1, true, 4},    // 26: the way into the last gift is shown once, not yet reached
        {4, false, 4},   // 30
        {5, true, 5},    // 35: the last gift is reached
        {9, false, 5},   // nothing more to show
    };
    for (const Step& s : steps) {
        PointSeasonPass::isUnlockNextLevel = false;
        PointSeasonPass::PlusPoint(s.win);
        EXPECT_EQ(PointSeasonPass::isUnlockNextLevel, s.unlock) << "after " << PointSeasonPass::Point() << " points";
        EXPECT_EQ(Shown(), s.shown) << "after " << PointSeasonPass::Point() << " points";
    }
    EXPECT_EQ(data->GetDataModel()->dataSeasonPass.SSP_POINT(), 44);
}

TEST_F(SeasonPoints, TheLevelShownAtStartIsNotReplayed) {
    PointSeasonPass::SetPoint(15);
    ConnectDB::SetLevelSSPFirstPlay();
    EXPECT_EQ(Shown(), 2);
    PointSeasonPass::PlusPoint(2);
    EXPECT_FALSE(PointSeasonPass::isUnlockNextLevel);
}

}  // namespace

// Achievements: the tier a row shows for a type's claims and score, the list's order and a stored
// claim count past the table, and a claim from the popup, which pays its tier's gems once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/constants/GameConstan.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/AchievementControl.h"
#include "features/AchievementItem.h"
#include "support/EffectCanvasTest.h"

namespace {

constexpr std::array<int, 5> Thresholds{10, 30, 90, 270, 810};

struct TierCase {
    const char* what;
    int levelDone, tiers, score;
    int tier, threshold;
    bool claimable, complete;
};
class AchievementTier : public ::testing::TestWithParam<TierCase> {};

TEST_P(AchievementTier, ShowsTheNextUnclaimedTierOrTheCompletedView) {
    const TierCase& c = GetParam();
    const AchievementItem::TierView v = AchievementItem::ViewFor(c.levelDone, c.tiers, c.score, Thresholds);
    EXPECT_EQ(v.tier, c.tier);
    EXPECT_EQ(v.threshold, c.threshold);
    EXPECT_EQ(v.claimable, c.claimable);
    EXPECT_EQ(v.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, AchievementTier,
    ::testing::Values(TierCase{"Fresh", 0, 5, 0, 1, 10, false, false},
                      TierCase{"FirstReached", 0, 5, 10, 1, 10, true, false},
                      // Past two thresholds at once: only the next tier is claimable, the one after
                      // shows unlocked once it is claimed.
                      TierCase{"TwoPassedClaimsTheNextOnly", 0, 5, 40, 1, 10, true, false},
                      TierCase{"TwoPassedAfterOneClaim", 1, 5, 40, 2, 30, true, false},
                      TierCase{"BelowTheThird", 2, 5, 40, 3, 90, false, false},
                      TierCase{"LastTierClaimed", 5, 5, 900, 5, 810, false, true},
                      TierCase{"OneTierType", 1, 1, 10, 1, 10, false, true},
                      TierCase{"ThreeTierTypeDone", 3, 3, 900, 3, 90, false, true},
                      // A stored count past the table reads as complete, never as a sixth tier.
                      TierCase{"StoredCountPastTheTable", 7, 5, 9000, 5, 810, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

class Achievements : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        ConnectDB::_tableAchievement.clear();
        for (int type = 1; type <= 3; ++type) {
            TableAchievement row;
            row.ID = type;
            row.Level1 = 10, row.Level2 = 30, row.Level3 = 90, row.Level4 = 270, row.Level5 = 810;
            row.Reward1 = 5, row.Reward2 = 10, row.Reward3 = 15, row.Reward4 = 20, row.Reward5 = 25;
            row.NumAchivement = type == 3 ? 1 : 5;
            ConnectDB::_tableAchievement[type] = row;
        }
    }
    DataAchievement& Store() { return data->GetDataAchievement(); }
    DataManager* data = nullptr;
};

TEST_F(Achievements, TheListPutsClaimableTypesFirstAndCompletedOnesLast) {
    Store().SetScoreAchiment(1, 5);
    Store().SetScoreAchiment(2, 12);
    Store().SetScoreAchiment(3, 10);
    Store().SetLevelDoneAchiment(3, 1);
    ConnectDB::OnSetdataAchie();
    ASSERT_EQ(ConnectDB::ListAchivementObj.size(), 3u);
    EXPECT_EQ(ConnectDB::ListAchivementObj[0].archivnetType, 2);
    EXPECT_EQ(ConnectDB::ListAchivementObj[1].archivnetType, 1);
    EXPECT_EQ(ConnectDB::ListAchivementObj[2].archivnetType, 3);
    EXPECT_EQ(ConnectDB::ListAchivementObj[2].percentDone, -1.f);
}

TEST_F(Achievements, AStoredClaimCountPastTheTableIsACompletedType) {
    Store().SetScoreAchiment(3, 500);
    Store().SetLevelDoneAchiment(3, 4);  // the type has one tier
    ConnectDB::OnSetdataAchie();
    ASSERT_EQ(ConnectDB::ListAchivementObj.back().archivnetType, 3);
    EXPECT_EQ(ConnectDB::ListAchivementObj.back().percentDone, -1.f);
}

TEST_F(Achievements, AClaimPaysItsTiersGemsOnceAndShowsTheNextTier) {
    Store().SetScoreAchiment(1, 40);
    data->m_DataCurrency().SetGems(0);
    engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/UIAchievements", canvas->transform());
    ASSERT_NE(go, nullptr);
    RunFor(0.5);
    AchievementItem* row = nullptr;
    for (AchievementItem* item : go->GetComponentsInChildren<AchievementItem>())
        if (item->gameObject()->activeInHierarchy() && item->archivnetType == 1) row = item;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtProgress->text(), "40/10");
    ASSERT_TRUE(row->isClaimActive);
    ASSERT_TRUE(driver->Tap(row->btnClaim->gameObject()));
    row->ClickBtnClaim();  // a second tap during the flight
    EXPECT_EQ(GameConstan::GetGem(), 5);
    EXPECT_EQ(Store().GetLevelDoneAchiment(1), 1);
    RunFor(3);
    EXPECT_EQ(GameConstan::GetGem(), 5);
    EXPECT_EQ(row->txtProgress->text(), "40/30");
    EXPECT_TRUE(row->isClaimActive);  // tier II is already reached
    EXPECT_EQ(Store().GetScoreAchiment(17), 5);  // the gems count as gems earned
}

}  // namespace

/*
 * Checks what ConnectDB puts into the GameSetting statics for a level: its goals, customers, gem
 * rewards, upgrade hint, key and card stages, and stars. Gameplay table names join restaurant and
 * stage, so GamePlay13 is stage 3 of restaurant 1. Several loaders take the restaurant or world
 * from GameSetting rather than as an argument, so those ids are set before the call. Results are
 * then read from GameSetting, where they stay until a later load replaces them.
 */
#include <limits>

#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "DatabaseFixture.h"

namespace {

// Builds one complete row; the gems and the upgrade need vary between tests, while the fixed
// numbers, such as Goal 40 and Boost 6, are what the tests expect back.
nlohmann::json GameplayRow(int level, int rewardGem, int gemRewardHard, const std::string& need = "0") {
    return {{"Level", level}, {"Mode", 1},     {"Type", 2},          {"Codition", 3},         {"CusNum", 90},
            {"Goal", 40},     {"TimeWait", 20}, {"TimeInit", 4},      {"TimeCombo", 3},        {"ExtraTime", 5},
            {"RewardGem", rewardGem},          {"FlagHard", 2},      {"GemRewardHard", gemRewardHard},
            {"Boost", 6},     {"NeedToUpgrade", need}};
}

}  // namespace

TEST_F(DatabaseTest, LevelStartCopiesTheShippedLevelAndItsCustomers) {
    UseShippedDatabase();
    GameSetting::IDRestaurant = 2;
    // With restaurant 2 current, stage 2 reads GamePlay22. The customer loader below is given its
    // full table name instead.
    ConnectDB::LoadInfoGameplay(15, 2);
    ConnectDB::LoadCusNum("Cus_Order22", 15);

    const nlohmann::json row = ShippedTable("GamePlay22")["15"];
    EXPECT_EQ(GameSetting::Mode_Level, row["Mode"].get<int>());
    EXPECT_EQ(GameSetting::Type_Level, row["Type"].get<int>());
    EXPECT_EQ(GameSetting::GOAL, row["Goal"].get<int>());
    EXPECT_EQ(GameSetting::CUS_NUM, row["CusNum"].get<int>());
    // CusNum is copied to two settings, CUS_NUM above and CacheTarget here.
    EXPECT_EQ(GameSetting::CacheTarget, row["CusNum"].get<int>());
    EXPECT_FLOAT_EQ(GameSetting::TIME_CUS, row["TimeWait"].get<float>());
    EXPECT_EQ(GameSetting::TimeCreateCustomer, row["TimeInit"].get<int>());
    EXPECT_FLOAT_EQ(GameSetting::calExtraTime, row["ExtraTime"].get<float>());
    EXPECT_EQ(GameSetting::Bonus2, ShippedTable("GamePlay22")["15"]["RewardGem"].get<int>());

    const nlohmann::json orders = ShippedTable("Cus_Order22")["15"];
    ASSERT_EQ(GameSetting::Max_Cus, static_cast<int>(orders.size()));
    ASSERT_EQ(GameSetting::_infoCusLevel.size(), orders.size());
    const size_t last = orders.size() - 1;
    // Customers are keyed by their position in the order array, starting at 0, so the last key is
    // the size minus one.
    EXPECT_EQ(GameSetting::_infoCusLevel.at(static_cast<int>(last)).IDFood1, orders[last]["IdFood1"].get<int>());
    EXPECT_EQ(GameSetting::_infoCusLevel.at(0).IDFood2, orders[0]["IdFood2"].get<int>());
    EXPECT_EQ(GameSetting::_infoCusLevel.at(0).ID, 0);
}

TEST_F(DatabaseTest, LevelWithoutRowKeepsThePreviousSettingsAndCustomerListEmpties) {
    GameSetting::IDRestaurant = 1;
    BuiltIn("GamePlay11", {{"4", GameplayRow(4, 2, 0)}});
    nlohmann::json twelve = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) twelve.push_back({{"IdFood1", i + 1}, {"IdFood2", 0}, {"IdFood3", 0}});
    BuiltIn("Cus_Order11", {{"4", twelve}});

    ConnectDB::LoadInfoGameplay(4, 1);
    ConnectDB::LoadCusNum("Cus_Order11", 4);
    EXPECT_EQ(GameSetting::Max_Cus, 12);
    // Twelve customers give keys 0 to 11. The last key being 11 shows numeric order; ordered as
    // text, 9 would come last.
    EXPECT_EQ(GameSetting::_infoCusLevel.rbegin()->first, 11);
    EXPECT_EQ(GameSetting::_infoCusLevel.at(11).IDFood1, 12);
    // Follows from FlagHard 2 in the row.
    EXPECT_TRUE(GameSetting::isSuperHard);

    // Level 5 is in neither table. The two loaders differ here: the gameplay settings of level 4
    // remain, while the customer list is emptied and its count set to 0.
    ConnectDB::LoadInfoGameplay(5, 1);
    ConnectDB::LoadCusNum("Cus_Order11", 5);
    EXPECT_EQ(GameSetting::GOAL, 40);
    EXPECT_EQ(GameSetting::Recommend_Boost, 6);
    EXPECT_TRUE(GameSetting::_infoCusLevel.empty());
    EXPECT_EQ(GameSetting::Max_Cus, 0);
    EXPECT_TRUE(Logged("Cus_Order11 has no customers for level 5"));
}

// The extra gems of a hard third stage show until that stage has been played once.
TEST_F(DatabaseTest, HardThirdStageShowsItsExtraGemsUntilPlayed) {
    GameSetting::IDRestaurant = 1;
    GameSetting::IDWorldMap = 1;
    GameSetting::Num_Levels = 15;
    BuiltIn("GamePlay11", {{"15", GameplayRow(15, 1, 0)}});
    BuiltIn("GamePlay12", {{"15", GameplayRow(15, 2, 0)}});
    BuiltIn("GamePlay13", {{"15", GameplayRow(15, 3, 5)}});

    ConnectDB::CheckShowGemReward(15);
    EXPECT_EQ(GameSetting::Bonus2, 2);
    // RewardGem 3 plus GemRewardHard 5, as stage 3 has not been played yet.
    EXPECT_EQ(GameSetting::Bonus3, 8);

    // With this entry the stage counts as played, so the extra 5 drops out and 3 remains.
    GameSetting::LevelGoal = std::vector<int>{1152};
    ConnectDB::CheckShowGemReward(15);
    EXPECT_EQ(GameSetting::Bonus3, 3);

    // Rewriting the table between calls takes effect, so the check reads it afresh. Without extra
    // gems an unplayed stage also shows 3.
    BuiltIn("GamePlay13", {{"15", GameplayRow(15, 3, 0)}});
    GameSetting::LevelGoal = std::vector<int>{};
    ConnectDB::CheckShowGemReward(15);
    EXPECT_EQ(GameSetting::Bonus3, 3);
}

// Two rewards that each fit an int add up past it: the shown reward stays the largest int.
TEST_F(DatabaseTest, HugeThirdStageRewardsDoNotWrapRound) {
    GameSetting::IDRestaurant = 1;
    GameSetting::LevelGoal = std::vector<int>{};
    // The sum is 4,000,000,000, while the largest int is 2,147,483,647. The tables of stages 1 and
    // 2 are not written here, and stage 3 is still worked out.
    BuiltIn("GamePlay13", {{"15", GameplayRow(15, 2'000'000'000, 2'000'000'000)}});
    ConnectDB::CheckShowGemReward(15);
    EXPECT_EQ(GameSetting::Bonus3, std::numeric_limits<int>::max());
}

// One hint case. The need is a comma-separated list of item_level pairs, and an expected 1 means
// the hint shows. The name becomes part of the test name, so it may hold letters and digits but no
// spaces or dashes.
struct UpgradeHintCase {
    const char* name;
    const char* need;
    int rank;
    int expected;
};

class UpgradeHint : public DatabaseTest, public ::testing::WithParamInterface<UpgradeHintCase> {};

// Item 7 is at upgrade level 2 and item 9 at level 1 in the current restaurant.
TEST_P(UpgradeHint, ShowsWhenARequiredUpgradeIsMissing) {
    const UpgradeHintCase& c = GetParam();
    Make<DataManager>("DataManager");
    GameSetting::IDRestaurant = 3;
    DataManager::GetInstance()->GetDataRes(3).dataUpgrade.SaveUpgradeData(ModelUpgradeData(7, 2, 0));
    BuiltIn("GamePlay33", {{"40", GameplayRow(40, 3, 0, c.need)}});
    // The stage 2 table has a need of its own that is not met, which tells the two tables apart
    // when the rank is 2.
    BuiltIn("GamePlay32", {{"40", GameplayRow(40, 2, 0, "9_3")}});
    EXPECT_EQ(ConnectDB::CheckShowItTimeToUp(3, 40, c.rank), c.expected);
}

// In OneMissing, item 7 at level 2 meets 7_2 but item 9 at level 1 misses 9_3, giving 1.
// TierTwoTable passes a need that is met, yet gives 1 because rank 2 reads GamePlay32.
// IllFormedPart gives 0 although 9_3 is unmet, so one malformed part suppresses the hint for the
// whole list.
INSTANTIATE_TEST_SUITE_P(
    Needs, UpgradeHint,
    ::testing::Values(UpgradeHintCase{"OneMissing", "7_2,9_3", 3, 1}, UpgradeHintCase{"AllMet", "7_2,9_1", 3, 0},
                      UpgradeHintCase{"NothingNeeded", "0", 3, 0}, UpgradeHintCase{"RankAboveThreeReadsTierThree", "9_3", 5, 1},
                      UpgradeHintCase{"TierTwoTable", "7_2", 2, 1}, UpgradeHintCase{"IllFormedPart", "7-3,9_3", 3, 0},
                      UpgradeHintCase{"EmptyNeed", "", 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, KeyAndCardStagesDefaultToOne) {
    BuiltIn("ControlKey_2", {{"7", {{"Level", 7}, {"Key", 2}, {"Card", 3}}}});
    EXPECT_EQ(ConnectDB::GetKeyLevel(7, 2), 2);
    EXPECT_EQ(ConnectDB::GetCardLevel(7, 2), 3);
    // Level 8 has no row in the table of world 2, and world 4 below has no table; both cases fall
    // back to 1.
    EXPECT_EQ(ConnectDB::GetKeyLevel(8, 2), 1);
    EXPECT_EQ(ConnectDB::GetKeyLevel(5, 4), 1);
    EXPECT_EQ(ConnectDB::LoadIndexRankKey(4), nullptr);
    // Loaded once: a later database does not replace the world's key table.
    BuiltIn("ControlKey_2", {{"7", {{"Level", 7}, {"Key", 3}, {"Card", 1}}}});
    // Still the first table's 2, not the 3 now on disk. The fixture clears these key tables before
    // each test.
    EXPECT_EQ(ConnectDB::GetKeyLevel(7, 2), 2);
}

TEST_F(DatabaseTest, InitStarFillsTheReachedLevelsOfTheWorld) {
    Make<DataManager>("DataManager");
    GameSetting::IDWorldMap = 2;
    DataManager* data = DataManager::GetInstance();
    GameData::OnSetLevelUnlock(2, 40);
    // Stages run from 1 to 3: level 1 gets 2 and level 40 gets 1 + 40 % 3 = 2. Level 41 gets 3
    // although only 40 levels are reached.
    for (int level = 1; level <= 41; ++level) data->SetLevelStage(2, level, 1 + level % 3);
    ConnectDB::InitStar();
    ASSERT_EQ(GameSetting::LstStar.size(), 130u);
    EXPECT_EQ(GameSetting::LstStar[0], 2);
    EXPECT_EQ(GameSetting::LstStar[39], 1 + 40 % 3);
    // Index is level minus one, so this is level 41: its saved stage is left out because it lies
    // past the reached level. The rest of the 130 entries are padding zeros.
    EXPECT_EQ(GameSetting::LstStar[40], 0);
    EXPECT_EQ(GameSetting::LstStar[129], 0);
}

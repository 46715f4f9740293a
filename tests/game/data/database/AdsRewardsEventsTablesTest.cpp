// Advertising, reward and live-event tables: segment tables, view rows, achievement order, volumes,
// cross-promotion numbers and the season-pass tracks.
#include <limits>

#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/loop/Engine.h"
#include "DatabaseFixture.h"

namespace {

// Adds a DataManager to the database fixture. The loaders write to static members of ConnectDB and
// GameSetting that the tests share, so a test that depends on an empty start clears the member
// before it loads.
class FeatureTablesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        data = Make<DataManager>("DataManager");
    }
    DataManager* data = nullptr;
};

TEST_F(FeatureTablesTest, FreeBoosterTableFollowsTheSegment) {
    // 0 and 12 both resolve to AdsTypeF0, so a segment without its own table still gets a table
    // name to load.
    EXPECT_EQ(ConnectDB::FreeBoostAdsTableFor(7), "AdsTypeI10");
    EXPECT_EQ(ConnectDB::FreeBoostAdsTableFor(0), "AdsTypeF0");
    EXPECT_EQ(ConnectDB::FreeBoostAdsTableFor(12), "AdsTypeF0");
}

TEST_F(FeatureTablesTest, RewardedViewRowFollowsTheViewCount) {
    ConnectDB::_tableRewardVideo.clear();
    nlohmann::json rows;
    // Coins are ten times the ID, so CoinADS tells which row was taken: 40 is row 4 for a count of
    // 5, and 30 is row 3 for a count of 2. The second load reads the count afresh instead of
    // keeping the first result.
    for (int i = 1; i <= 5; ++i) rows[std::to_string(i)] = {{"ID", i}, {"Coins", 10 * i}};
    BuiltIn("RewardWatchVideo", rows);
    engine::Prefs::SetInt("CountWatchAdsMap", 5);
    ConnectDB::LoadRewardWatchAdsRate();
    EXPECT_EQ(GameSetting::CoinADS, 40);
    engine::Prefs::SetInt("CountWatchAdsMap", 2);
    ConnectDB::LoadRewardWatchAdsRate();
    EXPECT_EQ(GameSetting::CoinADS, 30);
}

TEST_F(FeatureTablesTest, DecoMissionsKeepTheFirstList) {
    GameSetting::_AdsDecoMission.reset();
    BuiltIn("AdsDecoMission", nlohmann::json::array({{{"ID", 1}}}));
    ConnectDB::LoadAdsDecoMission();
    // The built-in table now has two rows, but a list that is already filled is not replaced. A
    // changed table takes effect only once _AdsDecoMission has been reset.
    BuiltIn("AdsDecoMission", nlohmann::json::array({{{"ID", 1}}, {{"ID", 2}}}));
    ConnectDB::LoadAdsDecoMission();
    ASSERT_TRUE(GameSetting::_AdsDecoMission);
    EXPECT_EQ(GameSetting::_AdsDecoMission->size(), 1u);
}

TEST_F(FeatureTablesTest, AchievementsSortByProgressWithFinishedLast) {
    ConnectDB::_tableAchievement.clear();
    BuiltIn("Achievement", {{"1", {{"ID", 1}, {"Level1", 10}, {"Level2", 200}, {"NumAchivement", 3}}},
                            {"2", {{"ID", 2}, {"Level1", 10}, {"NumAchivement", 3}}},
                            {"3", {{"ID", 3}, {"Level1", 100}, {"Level2", 200}, {"NumAchivement", 3}}},
                            {"4", {{"ID", 4}, {"Level1", 100}, {"Level2", 200}, {"NumAchivement", 3}}}});
    ConnectDB::LoadDataAchievement();
    DataAchievement& achi = data->GetDataAchievement();
    achi.AddScoreAchiment(1, 50);   // tier 1 done below: 50 / 200
    achi.AddScoreAchiment(3, 25);   // 25 / 100, same as type 4
    achi.AddScoreAchiment(4, 25);
    achi.AddScoreAchiment(2, 999);  // all tiers done below
    ModelAchievement& a1 = achi.GetAchievement(1);
    // levelDone picks the tier that progress is measured against: with one tier done, type 1
    // compares its 50 with Level2, so 50 / 200 = 0.25 and not 50 / 10.
    a1.levelDone = 1;
    achi.AddChangedData(a1);
    ModelAchievement& a2 = achi.GetAchievement(2);
    // levelDone equal to NumAchivement marks the type as finished, whatever its score.
    a2.levelDone = 3;
    achi.AddChangedData(a2);
    ConnectDB::OnSetdataAchie();
    std::vector<int> order;
    for (const auto& a : ConnectDB::ListAchivementObj) order.push_back(a.archivnetType);
    // Types 1, 3 and 4 all stand at 0.25 and keep their table order. Type 2 has by far the highest
    // score, yet being finished gives it -1, which puts it last when the greatest share comes
    // first.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));
    EXPECT_FLOAT_EQ(ConnectDB::ListAchivementObj[0].percentDone, 0.25f);
    EXPECT_FLOAT_EQ(ConnectDB::ListAchivementObj[3].percentDone, -1.f);
}

TEST_F(FeatureTablesTest, VolumesGoByListPosition) {
    ConnectDB::_tableVolumeMusic.clear();
    nlohmann::json rows = nlohmann::json::array();
    // IDs run down from 100 while Volume equals the position, so picking rows by ID would give
    // other results. The values are tenths: position 4 holds 4 and becomes 0.4.
    for (int i = 0; i < 10; ++i) rows.push_back({{"ID", 100 - i}, {"Volume", i}});
    BuiltIn("VolumeMusic", rows);
    ConnectDB::LoadVolumeMusic();
    EXPECT_FLOAT_EQ(GameSetting::VolumeUpgrade, 0.4f);
    EXPECT_FLOAT_EQ(GameSetting::VolumeRes4, 0.5f);
    EXPECT_FLOAT_EQ(GameSetting::VolumeRes8, 0.9f);
}

TEST_F(FeatureTablesTest, MoreGameKeepsValuesThatAreNotNumbers) {
    // A value that the table does not hold shows whether the load wrote to the field: "yes" leaves
    // the 4 standing, while the text "2" is converted to a number.
    ConnectDB::showPopupAdsCross = 4;
    BuiltIn("MoreGame", {{"ShowPopup", {{"Name", "ShowPopup"}, {"State", "yes"}}},
                         {"NumShowInDay", {{"Name", "NumShowInDay"}, {"State", "2"}}}});
    ConnectDB::LoadMoreGame();
    EXPECT_EQ(ConnectDB::showPopupAdsCross, 4);
    EXPECT_EQ(ConnectDB::numShowInDayCross, 2);
}

TEST_F(FeatureTablesTest, WorldRewardReusesTheLastWorldWithARow) {
    ConnectDB::_currentWorld.reset();
    BuiltIn("CompleteWorld", {{"1", {{"ID", 1}, {"Coin", 2000}}}});
    ConnectDB::LoadRewardWorld(2);  // nothing asked before: no reward
    EXPECT_FALSE(ConnectDB::_currentWorld);
    ConnectDB::LoadRewardWorld(1);
    // Zeroed so that the 2000 below can only come from the second call, which falls back to the
    // row remembered from world 1 because world 2 has none.
    GameSetting::World_RewardCoin = 0;
    ConnectDB::LoadRewardWorld(2);
    EXPECT_EQ(GameSetting::World_RewardCoin, 2000);
}

TEST_F(FeatureTablesTest, SeasonPassTracksPairAndLastGiftsKeepTheFirstAmount) {
    ConnectDB::SeasonPassRewardData.clear();
    ConnectDB::LastGiftSSPReward.clear();
    BuiltIn("SeasonPass", {{"0", {{"ID", 0}, {"Point", 5}, {"TypeRewardBuy", "14,15"}, {"CountRewardBuy", "100,2"},
                                  {"TypeRewardFree", "14"}, {"CountRewardFree", "50"}}},
                           {"1", {{"ID", 1}, {"Point", 5}, {"TypeRewardBuy", "14,15"}, {"CountRewardBuy", "100"},
                                  {"TypeRewardFree", "14,14"}, {"CountRewardFree", "5,6"}}}});
    BuiltIn("SeasonPass_LastGift", nlohmann::json::array({{{"ID", 1}, {"TypeReward", "14"}, {"CountReward", "300"}},
                                                          {{"ID", 2}, {"TypeReward", "14,15"}, {"CountReward", "900,4"}}}));
    ConnectDB::LoadSeasonPass();
    ASSERT_EQ(ConnectDB::SeasonPassRewardData.size(), 2u);
    // The first index is the level; in the second, 0 is the bought track and 1 the free one. Types
    // and amounts pair by position, so "14,15" with "100,2" gives 100 of type 14 and 2 of type 15.
    EXPECT_EQ(ConnectDB::SeasonPassRewardData[0][0], (ConnectDB::RewardMap{{14, 100}, {15, 2}}));
    EXPECT_EQ(ConnectDB::SeasonPassRewardData[0][1], (ConnectDB::RewardMap{{14, 50}}));
    // Short amounts and a repeated type are refused, not half granted.
    EXPECT_TRUE(ConnectDB::SeasonPassRewardData[1][0].empty());
    EXPECT_TRUE(ConnectDB::SeasonPassRewardData[1][1].empty());
    // Last gifts of all rows go into one map. The second row's 900 does not replace the 300
    // already there for type 14, but its type 15 is added. Within one track, by contrast, a
    // repeated type voids the whole track.
    EXPECT_EQ(ConnectDB::LastGiftSSPReward, (ConnectDB::RewardMap{{14, 300}, {15, 4}}));
}

// A level of negative cost, the smallest int above all, is refused at load: the level count then
// stops before it instead of overflowing the points taken off.
TEST_F(FeatureTablesTest, SeasonPassLevelOfNegativeCostIsRefused) {
    // Taking the smallest int off 1000 points would mean adding 2147483648, which passes the int
    // limit of 2147483647; -3 shows that the refusal covers ordinary negative costs as well.
    for (int cost : {std::numeric_limits<int>::min(), -3}) {
        SCOPED_TRACE(cost);
        engine::Log::ClearCaptured();
        ConnectDB::SeasonPassRewardData.clear();
        BuiltIn("SeasonPass", {{"0", {{"ID", 0}, {"Point", 0}}}, {"1", {{"ID", 1}, {"Point", 10}}},
                               {"2", {{"ID", 2}, {"Point", cost}}}, {"3", {{"ID", 3}, {"Point", 10}}}});
        ConnectDB::LoadSeasonPass();
        EXPECT_TRUE(Logged("SeasonPass level 2 costs " + std::to_string(cost)));
        EXPECT_FALSE(ConnectDB::SeasonPassData.contains(2));
        data->GetDataModel()->dataSeasonPass.SetSSP_POINT(1000);
        // 1000 points would also pay for level 3, but the count goes up level by level and stops
        // at the gap where level 2 was refused, so it ends at 1.
        EXPECT_EQ(PointSeasonPass::GetCurrentLevel(), 1);
    }
}

// A pause counted toward an interstitial in a fresh engine finds no row read by the last one.
TEST_F(FeatureTablesTest, AFreshEngineHasNoInterstitialRowsOfTheLast) {
    UseShippedDatabase();
    ConnectDB::LoadAdsInter();
    // Without rows at this point the check after the restart would pass for nothing, so the test
    // ends here if the load gave none.
    ASSERT_FALSE(GameSetting::dicAds.empty());
    // data was made under the first engine, so nothing after the restart uses it.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    EXPECT_TRUE(GameSetting::dicAds.empty());
}

TEST_F(FeatureTablesTest, ShippedFeatureTablesLoad) {
    UseShippedDatabase();
    ConnectDB::LoadTypeUser();
    EXPECT_EQ(GameSetting::dicTypeUser.size(), 11u);
    ConnectDB::LoadAdsInter();
    EXPECT_EQ(GameSetting::dicAds.size(), 11u);
    ConnectDB::LoadFreeBoostAdsData();
    // The table pointer must be set before the next line reads through it, hence ASSERT and not
    // EXPECT.
    ASSERT_TRUE(ConnectDB::_tableFreeBoostAds);
    EXPECT_TRUE(ConnectDB::_tableFreeBoostAds->count(13));
    ConnectDB::LoadDailyBonus();
    EXPECT_GT(GameSetting::CoinDaily[6], GameSetting::CoinDaily[0]);
    ConnectDB::LoadDataDailyTask();
    EXPECT_EQ(GameSetting::lstTaskAllGroup.size(), 8u);
    ConnectDB::LoadVersionBundle();
    EXPECT_EQ(GameSetting::versionBundleDeco2, "1");
    ConnectDB::LoadSpinWheelReward();
    EXPECT_EQ(Common::SpinIDPack[3], 11);
    ConnectDB::LoadSeasonPass();
    // The reward map has an entry for each level that was loaded, so a level with refused or
    // missing rewards still has its tracks, though empty.
    EXPECT_EQ(ConnectDB::SeasonPassRewardData.size(), ConnectDB::SeasonPassData.size());
    ConnectDB::LoadRemoteEventBotPlayRacing();
    EXPECT_FALSE(GameSetting::lstTableItemRacing.empty());
    // Stays last, as it looks at the log lines gathered over all the loads above.
    EXPECT_FALSE(engine::Log::CapturedContains("", engine::LogLevel::Error));
}

}  // namespace

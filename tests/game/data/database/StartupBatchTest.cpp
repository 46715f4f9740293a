/*
 * Checks the start-up batch that fills GameSetting and the ConnectDB tables. The first test looks
 * at the list of steps and pins the orderings that later steps rely on, without running them. The
 * other two run the whole batch through LoadDataGame, once on the shipped tables and once with
 * downloaded tables laid over them, and compare the results with the shipped JSON.
 */
#include <algorithm>
#include <string_view>

#include "DatabaseFixture.h"

namespace {

// Gives a step's position in the batch, or -1 when no step has that name.
int StepIndex(std::string_view name) {
    const auto& steps = ConnectDBStartupSteps();
    auto it = std::find_if(steps.begin(), steps.end(), [&](const ConnectDBStartupStep& s) { return name == s.name; });
    return it == steps.end() ? -1 : static_cast<int>(it - steps.begin());
}

}  // namespace

TEST(StartupBatchOrder, KeepsItsThreeDependencies) {
    // The count and the last index, 41, at the end of this test belong together: adding or
    // removing a step means changing both.
    ASSERT_EQ(ConnectDBStartupSteps().size(), 42u);
    EXPECT_EQ(StepIndex("LoadGameConfig"), 0);
    // The shop and spending-type loaders test IAP_New.
    EXPECT_LT(StepIndex("LoadGameConfig"), StepIndex("LoadDataAbIAP"));
    EXPECT_LT(StepIndex("LoadGameConfig"), StepIndex("LoadTypeUserIap"));
    // The free boosters are chosen by the ad segment from "TypeUser".
    EXPECT_LT(StepIndex("LoadTypeUser"), StepIndex("LoadFreeBoostAdsData"));
    // The daily-task refresh row is chosen by country.
    EXPECT_LT(StepIndex("CheckIAPCountry"), StepIndex("LoadDataFreshDailyTask"));
    EXPECT_EQ(StepIndex("LoadRewardItemRacing"), 41);
}

TEST_F(DatabaseTest, StartupBatchFillsGameSettingFromTheShippedTables) {
    UseShippedDatabase();
    // Starts from false so that a true value afterwards can only come from the batch.
    GameSetting::ShowHandButton = false;
    ConnectDB::LoadDataGame();

    const nlohmann::json combo = ShippedTable("CoinCombo");
    EXPECT_EQ(GameSetting::CoinCombo3, combo["Combo3"].get<int>());
    EXPECT_EQ(GameSetting::CoinCombo8, combo["Combo8"].get<int>());
    EXPECT_FLOAT_EQ(GameSetting::TimeAddCoin_Combo, combo["timeAddCoin"].get<float>());
    EXPECT_EQ(static_cast<int>(GameSetting::_modeMoveCus), ShippedTable("ControllModeCus")["StateMoveCus"].get<int>());
    EXPECT_EQ(GameSetting::ShowHandButton, ShippedTable("HandController")["OpenHand"].get<int>() == 1);
    EXPECT_EQ(ConnectDB::tableGameConfig.TypeDatabase, ShippedTable("Game_config")["TypeDatabase"].get<std::string>());
    EXPECT_EQ(ConnectDB::LstGemMapConvert.size(), ShippedTable("GemRestConvert").size());
    EXPECT_EQ(ConnectDB::GetGemRestConvert(3), ShippedTable("GemRestConvert")["3"]["Value"].get<int>());
    EXPECT_FALSE(engine::Log::CapturedContains("", engine::LogLevel::Error));
}

// A broken download of one table costs that table only: the built-in copy stands in and every
// later step still runs.
TEST_F(DatabaseTest, StartupBatchSurvivesABrokenDownloadedTable) {
    UseShippedDatabase();
    // Both the folder and the version key are put in place, so the two files below are taken as
    // part of a usable download.
    MakeDownloadUsable();
    // The JSON stops after a colon, so parsing fails and the fallback is exercised.
    Downloaded("Game_config", R"({"IAP_New": 0, "TypeDatabase": )");
    // Valid and unlike the shipped table; reading 77 later shows that the fallback for Game_config
    // did not switch off the other downloaded tables.
    Downloaded("CoinCombo", R"({"ID":1,"Combo3":77})");
    GameSetting::ShowHandButton = false;
    ConnectDB::LoadDataGame();

    EXPECT_TRUE(Logged("Database table Game_config in the downloaded database is not valid JSON; using the built-in copy"));
    EXPECT_EQ(ConnectDB::tableGameConfig.TypeDatabase, ShippedTable("Game_config")["TypeDatabase"].get<std::string>());
    EXPECT_EQ(GameSetting::CoinCombo3, 77);
    // HandController has no downloaded copy, so this value comes from the built-in table and shows
    // that its step ran despite the broken one.
    EXPECT_TRUE(GameSetting::ShowHandButton);
    EXPECT_EQ(ConnectDB::LstGemMapConvert.size(), ShippedTable("GemRestConvert").size());
}

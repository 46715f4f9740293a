// Currency operations of GameConstan with their analytics records, hearts and unlimited hearts,
// the version comparison and the level query.
#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "support/EngineTest.h"

namespace {

// Every test starts in world 1 at a fixed time with an empty analytics log, so the recorded values
// and time stamps can be compared exactly.
class CurrencyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::IDWorldMap = 1;
        SetUtcNow("2026/03/01 10:00:00");
        // Comes last, so that events sent while the data is set up are not counted.
        engine::Analytics::Clear();
    }
    DataCurrency& currency() { return data->m_DataCurrency(); }

    // The params of the last event of that name; null when none was sent.
    static nlohmann::json Last(const std::string& name) {
        // Starts as a JSON null, and each later match overwrites it, so the newest event wins.
        nlohmann::json found;
        for (const auto& e : engine::Analytics::Recent())
            if (e.name == name) found = nlohmann::json::parse(e.params);
        return found;
    }
    static int Count(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : engine::Analytics::Recent()) n += e.name == name;
        return n;
    }
    DataManager* data = nullptr;
};

struct VersionCase { const char* oldVersion; const char* newVersion; bool newer; };
class CompareVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersions, NewerOnlyWhenTheNewTextIsHigher) {
    const VersionCase c = GetParam();
    EXPECT_EQ(GameConstan::compareString(c.oldVersion, c.newVersion), c.newer) << c.oldVersion << " vs " << c.newVersion;
}

// Parts compare as numbers from the left, so 1.10 is newer than 1.2, which a plain text comparison
// would deny. The first difference decides whatever the length: 1.9.9 is not newer than 2.0. If
// all shared parts are equal, the longer text is newer, as with 1.0 and 1.0.0.
INSTANTIATE_TEST_SUITE_P(Dotted, CompareVersions, ::testing::Values(
    VersionCase{"1.2", "1.10", true}, VersionCase{"1.0", "1.0", false}, VersionCase{"1.0", "1.0.0", true},
    VersionCase{"1.0.1", "1.0", false}, VersionCase{"2.0", "1.9.9", false}, VersionCase{"1.9", "2.0.0", true},
    VersionCase{"1.2.3", "1.2.4", true}));

// An empty new version stands for the one in the Version table, 2.1.0 here; an equal version does
// not count as newer.
TEST_F(CurrencyTest, CompareWithEmptyNewVersionUsesTheDatabaseVersion) {
    WriteAsset("db/Version.json", R"({"ID":1,"Version":"2.1.0","Title":"","Content":"","ForceUpdate":"0","State":"0","GemX":1})");
    EXPECT_TRUE(GameConstan::compareString("2.0.9", ""));
    EXPECT_FALSE(GameConstan::compareString("2.1.0", ""));
}

TEST_F(CurrencyTest, SpendingCoinsRecordsBeforeChangeAndAfter) {
    data->SetWorldmapCoins(1, 100);
    // Drops whatever setting the balance may have recorded, so the events below belong to the
    // spending alone.
    engine::Analytics::Clear();
    GameConstan::AddCoin("Upgrade", TYPE_ECONOMY::SPENT, "Pan", -30);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), 70);
    const nlohmann::json change = Last("CoinChange");
    ASSERT_FALSE(change.is_null());
    // The amounts are recorded as JSON strings, so they are compared with text and not with
    // numbers.
    EXPECT_EQ(change["ValueBefor"], "100");
    EXPECT_EQ(change["ValueChange"], "-30");
    EXPECT_EQ(change["ValueAfter"], "70");
    const nlohmann::json spent = Last("spent_resource");
    ASSERT_FALSE(spent.is_null());
    EXPECT_EQ(spent["resource"], "COIN");
    // The spent record carries the amount without its sign, while CoinChange keeps the -30.
    EXPECT_EQ(spent["value"], "30");
    EXPECT_EQ(spent["source"], "Upgrade");
    EXPECT_EQ(Count("earn_resource"), 0);
}

TEST_F(CurrencyTest, CoinsOfAnotherWorldChangeThatWorldButRecordTheCurrentOne) {
    data->SetWorldmapCoins(1, 100);
    data->SetWorldmapCoins(2, 50);
    // The last argument names the world whose coins change; the current world stays 1, as set by
    // the fixture.
    GameConstan::AddCoin("GameWin", TYPE_ECONOMY::EARN, "Bonus_Level", 20, false, true, 2);
    EXPECT_EQ(data->GetWorldmapCoins(2), 70);
    EXPECT_EQ(data->GetWorldmapCoins(1), 100);
    const nlohmann::json change = Last("CoinChange");
    EXPECT_EQ(change["ValueBefor"], "100");
    EXPECT_EQ(change["ValueAfter"], "120");
    EXPECT_EQ(Last("earn_resource")["source_type"], "EARN");
}

TEST_F(CurrencyTest, ZeroCoinsStillReportAnEarnButZeroGemsDoNothing) {
    GameConstan::AddCoin("GameWin", TYPE_ECONOMY::EARN, "Bonus_Level", 0);
    EXPECT_EQ(Count("earn_resource"), 1);
    // Separates the two halves, so the empty log at the end speaks for the gem calls only.
    engine::Analytics::Clear();
    GameConstan::AddGem("GameWin", TYPE_ECONOMY::EARN, "Bonus_Level", 0);
    GameConstan::MinusGems("Shop", "Booster", 0);
    EXPECT_TRUE(engine::Analytics::Recent().empty());
}

TEST_F(CurrencyTest, GemsAreAddedAndSpentWithTheirRecords) {
    GameConstan::AddGem("Email_Gift", TYPE_ECONOMY::BOUGHT, "Pack1", 40);
    EXPECT_EQ(GameConstan::GetGem(), 40);
    EXPECT_EQ(Last("earn_resource")["source_type"], "BOUGHT");
    // MinusGems takes the amount as a positive number and marks the record as SPENT itself: 40
    // less 15 leaves 25.
    GameConstan::MinusGems("Shop", "Booster", 15);
    EXPECT_EQ(GameConstan::GetGem(), 25);
    const nlohmann::json change = Last("GemChange");
    EXPECT_EQ(change["Type"], "SPENT");
    EXPECT_EQ(change["ValueBefor"], "40");
    EXPECT_EQ(engine::Analytics::UserProperty("PlayerGems1"), "25");
}

// Spending a negative amount used to grant gems.
TEST_F(CurrencyTest, NegativeGemAmountsAreRefused) {
    // A balance of 10 makes a wrongly accepted call visible: spending -50 would give 60, and
    // adding -5 would take the balance down.
    GameConstan::AddGem("Shop", TYPE_ECONOMY::EARN, "", 10);
    engine::Analytics::Clear();
    GameConstan::MinusGems("Shop", "Booster", -50);
    GameConstan::AddGem("Shop", TYPE_ECONOMY::EARN, "", -5);
    EXPECT_EQ(GameConstan::GetGem(), 10);
    EXPECT_EQ(Count("GemChange"), 0);
}

TEST_F(CurrencyTest, HeartsStayWithinZeroAndTheMaximum) {
    // Written straight to the preferences, so the starting value does not pass through the limits
    // under test.
    engine::Prefs::SetInt("PlayerHeart", 4);
    GameConstan::AddHeart(3, false);
    // 4 plus 3 would be 7 but stops at the maximum of 5, and with full hearts no time is stored.
    // Dropping to 0 below stores the current time.
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_TRUE(currency().TimeHeart().empty());
    GameConstan::AddHeart(-10, false);
    EXPECT_EQ(GameConstan::GetHeart(), 0);
    EXPECT_EQ(currency().TimeHeart(), "2026/03/01 10:00:00");
    EXPECT_EQ(engine::Analytics::UserProperty("PlayerHeart"), "0");
}

TEST_F(CurrencyTest, SetHeartCapsAtFiveAndNegativeStoredHeartsAreRepaired) {
    GameConstan::SetMaxHeart(6);
    GameConstan::SetHeart(7);
    // Reads the stored value directly, because GetHeart corrects a negative one and would hide
    // what SetHeart wrote. The result is 5 although the maximum was raised to 6.
    EXPECT_EQ(engine::Prefs::GetInt("PlayerHeart", -1), 5);
    GameConstan::SetHeart(-2);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerHeart", -1), 0);
    engine::Prefs::SetInt("PlayerHeart", -3);
    // Reading is enough to repair the data: GetHeart returns 0 for the stored -3 and also writes
    // the 0 back.
    EXPECT_EQ(GameConstan::GetHeart(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerHeart", -1), 0);
}

// The second grant, ten minutes later, adds its 30 minutes to the length and leaves the start
// alone. The spell thus runs 60 minutes from 10:00 and ends at 11:00, so no granted time is lost.
TEST_F(CurrencyTest, UnlimitedHeartsLengthenFromTheFirstStart) {
    GameConstan::AddInfinityHeart(30);
    EXPECT_EQ(currency().TimeHeartInfinity(), "2026/03/01 10:00:00");
    EXPECT_EQ(engine::Prefs::GetInt("TIME_INFINITY_HEART", 0), 30);
    SetUtcNow("2026/03/01 10:10:00");
    GameConstan::AddInfinityHeart(30);
    EXPECT_EQ(currency().TimeHeartInfinity(), "2026/03/01 10:00:00");
    EXPECT_EQ(engine::Prefs::GetInt("TIME_INFINITY_HEART", 0), 60);
}

TEST_F(CurrencyTest, SceneNamesOutsideTheListAreUnknown) {
    EXPECT_EQ(GameConstan::getSceneName(5), "MainScene");
    EXPECT_EQ(GameConstan::getSceneName(7), "unknown");
    EXPECT_EQ(GameConstan::getSceneName(-1), "unknown");
}

struct LevelCase { int world; int unlocked; int expected; };

TEST_F(CurrencyTest, OnGetLevelCapsAtEachWorldsLevelCount) {
    // Worlds 1, 2 and 3 are cut to 90, 130 and 120 levels, while the 200 of world 4 passes through
    // unchanged.
    const LevelCase cases[] = {{1, 95, 90}, {2, 140, 130}, {3, 0, 0}, {3, 121, 120}, {4, 200, 200}};
    for (const LevelCase& c : cases) {
        data->GetDataWorldmapManager(c.world).SetUnlockState(c.unlocked);
        EXPECT_EQ(GameData::OnGetLevel(c.world), c.expected) << "world " << c.world;
    }
    // World 0 means the current one. World 2 still has the 140 unlocked levels from the loop
    // above, so the answer is again its cap of 130.
    GameSetting::IDWorldMap = 2;
    EXPECT_EQ(GameData::OnGetLevel(0), 130);
}

// World 1 has 90 keys but only 40 levels unlocked. Asking for world 2 raises world 1 to 90 on the
// way, so this query can change saved data.
TEST_F(CurrencyTest, OnGetLevelRepairsAFinishedWorldOne) {
    data->GetDataWorldmapManager(1).SetUnlockState(40);
    data->GetDataWorldmapManager(2).SetUnlockState(90);
    data->SetWorldMapKeys(1, 90);
    EXPECT_EQ(GameData::OnGetLevel(2), 90);
    EXPECT_EQ(data->GetDataWorldmapManager(1).UnlockState(), 90);
}

// Global numbers run on from world to world: 90 is the last level of world 1 and 91 the first of
// world 2. With one level unlocked there, 92 is still closed. Since 90 and 130 make 220, 221 is
// the first level of world 3, where nothing was unlocked.
TEST_F(CurrencyTest, CheckUnlockLevelAsksTheWorldOfTheGlobalNumber) {
    data->GetDataWorldmapManager(1).SetUnlockState(90);
    data->GetDataWorldmapManager(2).SetUnlockState(1);
    EXPECT_TRUE(GameData::CheckUnlockLevel(90));
    EXPECT_TRUE(GameData::CheckUnlockLevel(91));
    EXPECT_FALSE(GameData::CheckUnlockLevel(92));
    EXPECT_FALSE(GameData::CheckUnlockLevel(221));
}

}  // namespace

/*
 * Tests the currency store: which defaults reading writes, how booster changes are clamped and
 * reported, and how unlimited boosters are timed. The calls go through the manager's store, and
 * the results are read from the store, the raw cr_i entry, the pending changes and the captured
 * analytics events. The order of reads matters in places, since some getters store their default
 * on first access.
 */
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameSettingDay.h"
#include "data/stores/DataCurrency.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "game/data/store/StoreFixture.h"
#include "support/AnalyticsReady.h"

using nlohmann::json;

namespace {

class CurrencyStoreTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        testsupport::StartAnalytics(*driver);
        // Drops events from the start-up, so the tests can count from zero.
        engine::Analytics::Clear();
    }
    DataCurrency& currency() { return manager->m_DataCurrency(); }

    // Returns the matching events in the order Recent gives them, with their parameter text
    // parsed. Numbers inside are strings, such as "-5", so they are compared as text.
    static std::vector<json> Events(const std::string& name) {
        std::vector<json> out;
        for (const auto& e : engine::Analytics::Recent())
            if (e.name == name) out.push_back(json::parse(e.params));
        return out;
    }
};

TEST_F(CurrencyStoreTest, FreshStoreWritesOnlyTheStoredDefaults) {
    // A default of 0 gems is only returned, while the getters for Boost7 and PlayerMaxHeart below
    // also store theirs. Gems has to be read first for the check that no entry exists yet.
    EXPECT_EQ(currency().Gems(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("cr_i"));
    EXPECT_EQ(currency().Boost7(), 3);
    EXPECT_EQ(currency().PlayerMaxHeart(), 5);
    EXPECT_EQ(Entry("cr_i"), json({ { "boost7", 3 }, { "PlayerMaxHeart", 5 } }));
    EXPECT_EQ(Pending()["cr_i"]["ch"], json({ { "boost7", 3 }, { "PlayerMaxHeart", 5 } }));

    // Four boosters at 3 give 12 and the rest add 0. Summing reads all thirteen, which stores each
    // default; with the heart capacity written earlier that makes 14 members.
    EXPECT_EQ(currency().TotalBoost(), 12);  // boosters 7, 8, 9 and 26 start at 3
    EXPECT_EQ(Entry("cr_i").size(), 14u);    // the thirteen boosters and the heart capacity
    EXPECT_EQ(currency().TypeUserIAP(), "Minnow");
}

TEST_F(CurrencyStoreTest, AddBoosterClampsTheCountButReportsTheTrueSum) {
    currency().SetBoost3(2);
    DataCurrency::AnalyticDatas none;
    // 2 - 5 is -3. The stored count stops at 0, but the event reports -3, so the overspend stays
    // visible in the analytics.
    currency().AddBooster(BOOST_TYPE::BOOST3, -5, "level_start", "use", &none, false, CURRENCY_CHANGE_TYPE::SPENT);

    EXPECT_EQ(currency().Boost3(), 0);
    auto changes = Events("BoostChange");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["NameBoost"], "DOUBLE_COIN");
    EXPECT_EQ(changes[0]["ValueBefor"], "2");
    EXPECT_EQ(changes[0]["ValueChange"], "-5");
    EXPECT_EQ(changes[0]["ValueAfter"], "-3");
    EXPECT_EQ(changes[0]["Type"], "use");
    EXPECT_EQ(changes[0]["Detail"], "level_start");
    EXPECT_TRUE(Events("spent_resource").empty());  // no analytic data: no spend report
}

// With analytic data an earned booster counts its earnings and reports the earn; without, neither.
TEST_F(CurrencyStoreTest, EarnedBoosterCountsAndReportsOnlyWithAnalyticData) {
    DataCurrency::AnalyticDatas empty;
    currency().AddBooster(BOOST_TYPE::BOOST7, 2, "shop", "buy", &empty, false, CURRENCY_CHANGE_TYPE::EARNED);
    // The default of 3 plus 2 gives 5: the booster is credited even though the empty data turns
    // off the earn counter and the earn report.
    EXPECT_EQ(currency().Boost7(), 5);
    EXPECT_FALSE(manager->dataModel->common.HasKey("boost_earn_boost7"));
    EXPECT_TRUE(Events("earn_resource").empty());

    for (int round = 0; round < 2; ++round) {
        DataCurrency::AnalyticDatas data{ { "source", std::string("shop") } };
        currency().AddBooster(BOOST_TYPE::BOOST7, 1, "shop", "buy", &data, false, CURRENCY_CHANGE_TYPE::EARNED);
        // AddBooster writes total_earn into the caller's data, holding the count before this
        // earning: 0 in the first round and 1 in the second. The stored counter then stands at 2.
        // The value must be an int, or any_cast throws.
        EXPECT_EQ(std::any_cast<int>(data.at("total_earn")), round);
    }
    EXPECT_EQ(manager->dataModel->common.GetInt("boost_earn_boost7"), 2);
    auto earns = Events("earn_resource");
    ASSERT_EQ(earns.size(), 2u);
    EXPECT_EQ(earns[0]["source_type"], "EARNED");
    EXPECT_EQ(earns[0]["source_id"], "shop");
    EXPECT_EQ(earns[0]["resource"], "NMC");
    EXPECT_EQ(earns[0]["value"], "1");
    // The balance change is reported for all three calls, including the one without analytic data.
    EXPECT_EQ(Events("BoostChange").size(), 3u);
}

// An unlimited booster extends a running spell and restarts a lapsed one from now.
TEST_F(CurrencyStoreTest, AddBoostInfiExtendsARunningSpellAndRestartsALapsedOne) {
    struct Case {
        const char* stored;  // "" for none
        const char* expected;
    };
    const Case cases[] = {
        { "2026/12/26 11:00:00", "2026/12/26 12:00:00" },  // an hour left: one more on top
        { "2026/12/26 09:00:00", "2026/12/26 11:00:00" },  // lapsed an hour ago: from now
        { "", "2026/12/26 11:00:00" },
        { "2026/12/26 9:00:00", "2026/12/26 9:00:00" },    // unreadable: left alone
    };
    // The clock is fixed at 10:00, so the expected times are exact. One hour is added to the later
    // of now and the stored end: 11:00 becomes 12:00, while a lapsed 09:00 becomes 11:00.
    SetUtcNow("2026/12/26 10:00:00");
    for (const Case& c : cases) {
        currency().SetBoost3_Inf(c.stored);
        currency().AddBoostInfi(REWARD_TYPE::DoubleCoins_Inf, 3600);
        EXPECT_EQ(currency().Boost3_Inf(), c.expected) << c.stored;
    }
    // The stored text is still the one from the last case. A reward that is not unlimited must
    // leave it as it is instead of starting a spell.
    currency().AddBoostInfi(REWARD_TYPE::DoubleCoins, 3600);  // not an unlimited booster
    EXPECT_EQ(currency().Boost3_Inf(), "2026/12/26 9:00:00");
}

TEST_F(CurrencyStoreTest, AChangeIsOnDiskAtOnceAndSurvivesAReopen) {
    currency().SetGems(42);
    currency().SetBoost1_Inf("2027/01/02 03:04:05");
    engine::Prefs::Close();
    DataSyncUtils::ReloadPending();

    // A second store object, made after the close, so the values cannot come from the fields of
    // the one that set them.
    DataCurrency reread;
    EXPECT_EQ(reread.Gems(), 42);
    EXPECT_EQ(reread.Boost1_Inf(), "2027/01/02 03:04:05");
    EXPECT_EQ(Pending()["cr_i"]["ch"]["pg"], 42);
}

}  // namespace

/*
 * Checks the rules that hang on the clock: the stored form of times, the daily reset, the timed
 * heart spell and the tournament windows. A test writes state to engine::Prefs, the DataManager
 * stores or GameSetting, sets the clock where the rule needs it, calls a static function of
 * GameSettingDay and reads the same places back. The fixture fixes the local zone at +07:00,
 * because the daily reset goes by the local date and must differ visibly from the UTC one.
 */
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingDay.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "game/data/store/StoreFixture.h"

using engine::DateTime;

namespace {

class GameSettingDayTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        engine::Clock::SetTimeZone("+07:00");
    }
    // Undone in the reverse order of SetUp, so the zone override is lifted before the base fixture
    // goes.
    void TearDown() override {
        engine::Clock::SetTimeZone("");
        DataManagerTest::TearDown();
    }
    // The text is local time and the parsed value carries that kind, which places it in UTC:
    // 2027/01/01 06:00:00 at +07:00 is 23:00:00 on 31 December. A failed ASSERT leaves this
    // helper, not the test that called it.
    void SetLocalNow(const std::string& text) {
        DateTime local;
        ASSERT_TRUE(DateTime::TryParseExact(text, "yyyy/MM/dd HH:mm:ss", engine::DateTimeKind::Local, local)) << text;
        engine::Clock::SetUtcNow(local);
    }
};

TEST_F(GameSettingDayTest, TimeTextsAreExact) {
    EXPECT_EQ(GameSettingDay::ConvertTimeToString(DateTime(2026, 3, 5, 14, 7, 9)), "2026/03/05 14:07:09");
    DateTime parsed;
    ASSERT_TRUE(GameSettingDay::TryParseExactFormat("2026/03/05 14:07:09", parsed));
    EXPECT_EQ(parsed, DateTime(2026, 3, 5, 14, 7, 9));

    for (const char* bad : { "2026/3/5 14:07:09", " 2026/03/05 14:07:09", "2026/03/05 14:07:09 ", "",
                             "2026/02/30 10:00:00", "2026-03-05 14:07:09" }) {
        // A date that is neither MinValue nor the last result shows that a failed parse overwrites
        // its output instead of leaving it alone.
        parsed = DateTime(2020, 1, 1);
        EXPECT_FALSE(GameSettingDay::TryParseExactFormat(bad, parsed)) << bad;
        EXPECT_EQ(parsed, DateTime::MinValue) << bad;
    }

    // Numbers are written in their shortest exact form with a point as separator. 100000000 stays
    // plain, while 1e20 and 1e-7 take an exponent with a sign and at least two digits.
    struct Number { double value; const char* text; };
    for (const Number& n : { Number{ 1.5, "1.5" }, Number{ 3, "3" }, Number{ 0.1, "0.1" }, Number{ -2.25, "-2.25" },
                             Number{ 100000000, "100000000" }, Number{ 1e20, "1E+20" }, Number{ 1e-7, "1E-07" } })
        EXPECT_EQ(GameSettingDay::GetExactFormat(n.value), n.text) << n.text;

    // The test is that no character is other than a digit. Empty text therefore passes and a minus
    // sign does not, so a caller that goes on to convert must deal with empty text itself.
    EXPECT_TRUE(GameSettingDay::IsNumber(""));
    EXPECT_TRUE(GameSettingDay::IsNumber("0123"));
    EXPECT_FALSE(GameSettingDay::IsNumber("12a"));
    EXPECT_FALSE(GameSettingDay::IsNumber("-1"));
}

// A new day is a new local calendar date, across a year's turn too; a stored day in the future is
// replaced by today rather than blocking resets until it comes.
TEST_F(GameSettingDayTest, NewDayFollowsTheLocalCalendarDate) {
    struct Case {
        const char* stored;
        const char* nowLocal;
        bool reset;
    };
    // The date decides, not the time passed: two seconds across midnight reset the day, and 22
    // hours within one date do not.
    const Case cases[] = {
        { "2026/12/25 23:00:00", "2026/12/26 08:00:00", true },
        { "2026/12/26 01:00:00", "2026/12/26 23:00:00", false },
        { "2026/12/31 23:59:59", "2027/01/01 00:00:01", true },
        { "2026/12/31 20:00:00", "2027/01/01 06:00:00", true },  // still 31 Dec in UTC
        { "2027/12/30 10:00:00", "2026/12/26 10:00:00", true },  // stored in the future
        { "2026/12/25 9:00:00", "2026/12/26 10:00:00", false },  // unreadable: left alone
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("CurentDay", c.stored);
        // A nonzero counter serves as the mark: it reads 0 after a reset and 5 when the day was
        // left alone.
        engine::Prefs::SetInt("COUNT_ADSGEM", 5);
        SetLocalNow(c.nowLocal);
        GameSettingDay::CheckCurrentDay();
        EXPECT_EQ(engine::Prefs::GetInt("COUNT_ADSGEM"), c.reset ? 0 : 5) << c.stored << " -> " << c.nowLocal;
        EXPECT_EQ(engine::Prefs::GetString("CurentDay"), c.reset ? c.nowLocal : c.stored) << c.stored;
    }

    // With no stored day, today is written but the counters stay. The clock and the count of 5 are
    // still those of the last case, which did not reset.
    engine::Prefs::DeleteKey("CurentDay");
    GameSettingDay::CheckCurrentDay();
    EXPECT_EQ(engine::Prefs::GetString("CurentDay"), "2026/12/26 10:00:00");
    EXPECT_EQ(engine::Prefs::GetInt("COUNT_ADSGEM"), 5);
}

TEST_F(GameSettingDayTest, ResetVariableNewDayClearsTheDailyCounters) {
    for (const char* key : { "FREE_SPIN", "ADS_HEART", "ADSINTER_GAMELOSE_CLOSE", "CONVERT_ADS_QUANTITY" })
        engine::Prefs::SetInt(key, 2);
    manager->m_DataDecorate().SetNumAdsDecoMissionWatched(4);
    GameSetting::win_by_ads_amount = 3;
    GameSettingDay::ResetVariableNewDay();
    // These counters are removed, not set to 0, so a later read falls back to whatever default its
    // caller passes.
    for (const char* key : { "FREE_SPIN", "ADS_HEART", "ADSINTER_GAMELOSE_CLOSE", "CONVERT_ADS_QUANTITY" })
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_EQ(manager->m_DataDecorate().NumAdsDecoMissionWatched(), 0);
    EXPECT_EQ(GameSetting::win_by_ads_amount, 0);
    // The amount is kept both in a static and in Prefs, and both must be cleared. The default of
    // -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("win_by_ads_amount", -1), 0);
}

// A 30-minute spell, checked at moments after (and before) its start.
TEST_F(GameSettingDayTest, ImmortalHeartRunsStrictlyInsideItsSpell) {
    struct Case {
        const char* start;
        bool running;
        const char* keptStart;  // the spell's text afterwards
        const char* logged;
    };
    SetUtcNow("2026/12/26 10:00:00");
    // Starts are read as UTC: the clock stands at 10:00 UTC, 17:00 in the fixture's zone, and
    // 09:40 counts as 20 minutes ago. The spell runs while the time passed is above 0 and below 30
    // minutes.
    const Case cases[] = {
        { "2026/12/26 09:40:00", true, "2026/12/26 09:40:00", nullptr },
        { "2026/12/26 09:30:00", false, "", nullptr },  // exactly 30 minutes: over
        { "2026/12/26 10:05:00", false, "", nullptr },  // the clock is before the start
        { "2026/12/26 9:50:00", false, "2026/12/26 9:50:00", "is not a date-time" },
        { "", false, "", nullptr },
    };
    DataCurrency& currency = manager->m_DataCurrency();
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        currency.SetTimeHeartInfinity(c.start);
        engine::Prefs::SetInt("TIME_INFINITY_HEART", 30);
        EXPECT_EQ(GameSettingDay::CheckImmortalHeart(), c.running) << c.start;
        // A spell that is over loses both its start and its length. An unreadable start loses the
        // length but keeps its text.
        EXPECT_EQ(currency.TimeHeartInfinity(), c.keptStart) << c.start;
        EXPECT_EQ(engine::Prefs::HasKey("TIME_INFINITY_HEART"), c.running) << c.start;
        // Only an unreadable stored start is worth a line; a spell that ran out is none.
        if (c.logged) EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Warning)) << c.start;
        else EXPECT_TRUE(engine::Log::Captured().empty()) << c.start;
    }
}

TEST_F(GameSettingDayTest, TournamentChecksNeedReadableTimes) {
    SetUtcNow("2026/12/26 10:00:00");
    // EventInfo is static, so it is emptied first. Without readable times all three checks say no.
    GameSetting::EventInfo = {};
    EXPECT_FALSE(GameSettingDay::CheckTimeEvent());
    EXPECT_FALSE(GameSettingDay::CheckTimeEventFrom());
    EXPECT_FALSE(GameSettingDay::CheckTimeClaimEvent());

    GameSetting::EventInfo.time_from = "2026/12/25 10:00:00";
    GameSetting::EventInfo.time_to = "2026/12/27 10:00:00";
    // This time lies before now, so the claim check fails while the event itself, which ends on
    // the 27th, still runs.
    GameSetting::EventInfo.time_show_to = "2026/12/26 09:59:59";
    EXPECT_TRUE(GameSettingDay::CheckTimeEvent());
    EXPECT_TRUE(GameSettingDay::CheckTimeEventFrom());
    EXPECT_FALSE(GameSettingDay::CheckTimeClaimEvent());
}

}  // namespace

// The delivery race: the schedule and name replies, the bots' points on the settable clock, the
// decision of a race and its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataEventRacing.h"
#include "events/EventRacingControl.h"
#include "events/EventRacingStore.h"
#include "online/APIResults.h"
#include "support/EngineTest.h"

namespace {

// The moment lies inside the window that Schedule() gives by default, 2026/12/28 to 2027/01/04, so
// such a schedule is running when the reply arrives.
constexpr const char* Now = "2026/12/30 10:00:00";

class Racing : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        SetUtcNow(Now);
        // These are static and outlive a single test, so they are cleared here to keep one test's
        // pool, flag or reward from reaching the next.
        EventRacingControl::ShowEventRacing = false;
        EventRacingControl::nameBot.reset();
        GameSetting::rewardRacing = {};
        // Bots 1 to 3 at a fixed pace, bot 4 following the player from 30 s a point down to 10 s.
        ConnectDB::dicTableBotPlayRacing = {{1, {{{}, 0, 0, 30}, {{}, 0, 0, 40}, {{}, 0, 0, 20}, {{}, 5, 10, 30}}}};
        // Race 1 has a target of 5 points and pays 300 coins, 7 gems, 60 of heart time, 2 of
        // booster 1 and 600 of booster 29. Race 2 pays 100 coins only; -1 marks that there is no
        // booster.
        ConnectDB::dicrewardRacing = {{1, {1, 5, 300, 7, 60, {1, 29}, {2, 600}}}, {2, {2, 5, 100, 0, 0, {-1}, {0}}}};
    }
    // Each call wraps the manager's stored race anew, so a value set through one wrapper is read
    // back through the next.
    RacingStore race() { return RacingStore(data->m_DataEventRacing()); }
    // Parse takes the reply first and the command second, the reverse of this helper.
    void Reply(const std::string& command, const std::string& reply) { APIResultBase::Parse(reply, command); }
    static std::string Schedule(int id, const std::string& from = "2026/12/28 00:00:00") {
        return R"({"status":"0","data":{"id":)" + std::to_string(id) + R"(,"status":1,"time_from":")" + from +
               R"(","time_to":"2027/01/04 00:00:00","level_unlock":1,"time_leaderboard":24}})";
    }
    // Fills the pool with name0, name1 and so on, so an expected name also tells its index.
    void Names(int count) {
        std::vector<BotInfo> pool;
        for (int i = 0; i < count; ++i) pool.push_back({"name" + std::to_string(i)});
        EventRacingControl::nameBot = pool;
    }
    DataManager* data = nullptr;
};

TEST_F(Racing, ASuccessfulScheduleIsTakenAndANewEventIdEmptiesTheRace) {
    Reply("event_racing_get_current", Schedule(7));
    EXPECT_TRUE(EventRacingControl::ShowEventRacing);
    EXPECT_EQ(race().id(), 7);
    EXPECT_EQ(race().time_to(), "2027/01/04 00:00:00");
    EXPECT_EQ(race().timeLeaderboard(), 24);

    // These values differ from a fresh race's, so the checks can tell a kept race from an emptied
    // one.
    race().SetRank(3);
    race().SetStart(1);
    race().SetScoreBotN(2, 4);
    data->SetRacing("Id_avatar_bot1", 9);
    Reply("event_racing_get_current", Schedule(7));
    EXPECT_EQ(race().rank(), 3) << "the same event keeps its race";
    EXPECT_EQ(race().start(), 1);

    Reply("event_racing_get_current", Schedule(8));
    EXPECT_EQ(race().id(), 8);
    EXPECT_EQ(race().rank(), 1);
    EXPECT_EQ(race().start(), 0);
    EXPECT_EQ(race().scoreBotN(2), 0);
    // An emptied race puts the avatar back to 1, not to 0 as it does the scores.
    EXPECT_EQ(data->GetRacing("Id_avatar_bot1"), 1);
}

// None of these replies may touch the stored race.
TEST_F(Racing, RepliesThatAreNotAScheduleChangeNothing) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"error status", R"({"status":"3","msg":"no_event","data":{"id":9,"time_from":"2026/12/28 00:00:00","time_to":"2027/01/04 00:00:00","level_unlock":1,"time_leaderboard":24}})"},
        {"empty data", R"({"status":"0","data":[]})"},
        {"start in the future", Schedule(9, "2026/12/31 00:00:00")},
        {"start that does not parse", Schedule(9, "soon")},
        {"data of the wrong shape", R"({"status":"0","data":{"id":"nine","time_from":"2026/12/28 00:00:00"}})"},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        // The stored id is 5 and the replies carry 9 or no usable id, so an accepted reply would
        // show. Setting the state again in each round keeps one failing case from spoiling the
        // next.
        race().SetId(5);
        race().SetRank(2);
        EventRacingControl::ShowEventRacing = false;
        Reply("event_racing_get_current", reply);
        EXPECT_FALSE(EventRacingControl::ShowEventRacing);
        EXPECT_EQ(race().id(), 5);
        EXPECT_EQ(race().rank(), 2);
    }
}

TEST_F(Racing, OnlyASuccessfulNameReplyReplacesThePool) {
    Reply("get_top_fullname_by_user_random", R"({"status":"0","data":[{"fullname":"Ana"},{"fullname":"Bo"}]})");
    ASSERT_TRUE(EventRacingControl::nameBot);
    EXPECT_EQ(EventRacingControl::nameBot->size(), 2u);
    // Refused in turn: an error status, an empty list, a list with one entry that is not an
    // object, and an object in place of the list. A list is taken whole or not at all, so Cy is
    // not added either.
    Reply("get_top_fullname_by_user_random", R"({"status":"2","data":[{"fullname":"Zed"}]})");
    Reply("get_top_fullname_by_user_random", R"({"status":"0","data":[]})");
    Reply("get_top_fullname_by_user_random", R"({"status":"0","data":[{"fullname":"Cy"},"Dee"]})");
    Reply("get_top_fullname_by_user_random", R"({"status":"0","data":{"fullname":"Eve"}})");
    ASSERT_EQ(EventRacingControl::nameBot->size(), 2u);
    EXPECT_EQ((*EventRacingControl::nameBot)[1].fullname, "Bo");
}

TEST_F(Racing, ABotWhoseNameWouldLieBeyondThePoolIsCalledByItsNumber) {
    Names(6);
    // Bot n takes the name at index + n - 1. From index 4, bots 1 and 2 get entries 4 and 5, while
    // bot 3 would need entry 6 of a pool that ends at 5.
    data->m_DataCurrency().SetindexName(4);
    EXPECT_EQ(EventRacingControl::BotName(1), "name4");
    EXPECT_EQ(EventRacingControl::BotName(2), "name5");
    EXPECT_EQ(EventRacingControl::BotName(3), "player3");
    EXPECT_EQ(EventRacingControl::BotName(4), "player4");
    // A pool of just four names is not used at all, even with the window at 0.
    Names(4);
    data->m_DataCurrency().SetindexName(0);
    EXPECT_EQ(EventRacingControl::BotName(1), "player1");
}

TEST_F(Racing, TheNameWindowMovesByFourAndReturnsWhenFewerThanEightNamesLieAhead) {
    // The window moves only if at least eight names remain from its new place. With 12 names, 4
    // leaves 8 and is taken, but 8 would leave 4, so it returns to 0. With 20 it gets as far as
    // 12.
    const std::vector<std::pair<int, std::vector<int>>> cases = {{8, {0, 0, 0}}, {12, {4, 0, 4}}, {20, {4, 8, 12, 0}}};
    for (const auto& [size, windows] : cases) {
        SCOPED_TRACE(size);
        Names(size);
        data->m_DataCurrency().SetindexName(0);
        for (int expected : windows) {
            EventRacingControl::StartRace();
            EXPECT_EQ(data->m_DataCurrency().indexName(), expected);
        }
    }
}

TEST_F(Racing, AStartedRaceDrawsFourDistinctAvatarsNeverThreeNorThePlayers) {
    GameSetting::DicProfile = std::map<int, ChangeProfileParam>{{0, {}}};
    (*GameSetting::DicProfile)[0].avatar_id = 5;
    Names(8);
    // The avatars are drawn anew for each race, so many rounds are needed to give a forbidden or
    // repeated id a chance to turn up.
    for (int round = 0; round < 30; ++round) {
        EventRacingControl::StartRace();
        std::vector<int> ids;
        for (int n = 1; n <= 4; ++n) ids.push_back(data->GetRacing("Id_avatar_bot" + std::to_string(n)));
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_NE(ids[i], 3);
            EXPECT_NE(ids[i], 5);
            EXPECT_GE(ids[i], 1);
            EXPECT_LE(ids[i], 23);
            for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
        }
    }
}

TEST_F(Racing, FixedPaceBotsScoreOnTheClockAndTheAdaptiveBotOnlyWhileItsClockRuns) {
    Names(8);
    EventRacingControl::StartRace();
    EXPECT_EQ(race().start(), 1);
    EXPECT_EQ(race().timeBot(), 30);
    // The extra 1.5 s keeps the checks clear of the point due at exactly 60 s. Whole points count:
    // 61.5 / 30 gives 2, 61.5 / 40 gives 1 and 61.5 / 20 gives 3.
    RunFor(61.5);
    EXPECT_EQ(EventRacingControl::BotPoints(1), 2);  // 30 s a point
    EXPECT_EQ(EventRacingControl::BotPoints(2), 1);  // 40 s
    EXPECT_EQ(EventRacingControl::BotPoints(3), 3);  // 20 s
    // The adaptive bot slows down while it leads: 30 s, then (already at its slowest) 30 s again.
    EXPECT_EQ(race().scoreBot(), 2);
    EXPECT_EQ(EventRacingControl::BotPoints(4), 2);

    // The player leads: at its next point the bot speeds up by 5 s; once level again it slows back.
    race().SetScoreUser(4);
    // Now at 91.5 s: the bot's point at 90 s makes it 3 against 4, so its pace drops from 30 to
    // 25. The next point is due at 115 s, and the run below to 116.5 s finds it level and back at
    // 30.
    RunFor(30);
    EXPECT_EQ(race().scoreBot(), 3);
    EXPECT_EQ(race().timeBot(), 25);
    RunFor(25);
    EXPECT_EQ(race().scoreBot(), 4);
    EXPECT_EQ(race().timeBot(), 30);
}

TEST_F(Racing, ThePlayerAndABotReachingTheTargetTogetherLoseTheRaceOnePointShort) {
    Names(8);
    EventRacingControl::StartRace();
    RunFor(100.5);  // bot 3 has 5 points, the target
    race().SetScoreUser(5);
    // A tie at the target goes to the bot: the outcome becomes 2, which is a loss, and the player
    // is set back to 5 - 1 = 4 so that only the bot stands at the target.
    EventRacingControl::checkWin();
    EXPECT_EQ(race().isWinRacing(), 2);
    EXPECT_EQ(race().scoreUser(), 4);
    EXPECT_EQ(race().scoreBotN(3), 5);
    // The outcome is final.
    race().SetScoreUser(9);
    EventRacingControl::checkWin();
    EXPECT_EQ(race().isWinRacing(), 2);

    // The screen keeps bot 3, the fastest fixed pace, as the one winner.
    race().SetScoreBotN(1, 7);
    EventRacingControl::checkIDBotWin();
    // Bot 1 is cut from 7 to 4, one short of the target, although its score was the higher one.
    EXPECT_EQ(race().scoreBotN(1), 4);
    EXPECT_EQ(race().scoreBotN(3), 5);
}

TEST_F(Racing, AWonRaceIsPaidOnceAndMovesOnToTheNextRace) {
    Names(8);
    EventRacingControl::StartRace();
    // No time has passed since the start, so no bot has a point and the player reaches the target
    // alone.
    race().SetScoreUser(5);
    EventRacingControl::checkWin();
    ASSERT_EQ(race().isWinRacing(), 1);
    // Balances are compared with what they were before the claim, so the test does not depend on
    // the starting amounts.
    const int coins = GameConstan::GetCoin(false, 0), gems = GameConstan::GetGem();
    const int boost = data->m_DataCurrency().Boost1();

    EXPECT_TRUE(EventRacingControl::ClickWinRewardRacing());
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 300);
    EXPECT_EQ(GameConstan::GetGem(), gems + 7);
    EXPECT_EQ(data->m_DataCurrency().Boost1(), boost + 2);
    EXPECT_EQ(race().rank(), 2);
    EXPECT_EQ(race().start(), 0);

    // The second claim returns false and changes nothing: no second payment, and the rank stays at
    // 2 instead of moving on to 3.
    EXPECT_FALSE(EventRacingControl::ClickWinRewardRacing());
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 300);
    EXPECT_EQ(GameConstan::GetGem(), gems + 7);
    EXPECT_EQ(race().rank(), 2);
}

TEST_F(Racing, TheRewardListLeavesOutNothingAndSkipsBoostersMarkedNone) {
    GameSetting::rewardRacing = ConnectDB::dicrewardRacing[1];
    const auto first = EventRacingControl::RewardList();
    // The five are coins, gems, heart time and the two boosters, with heart time third and the
    // boosters last. A booster's id is used directly as its REWARD_TYPE, hence the cast of 29.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[2], std::make_pair(REWARD_TYPE::HeartIntiny, 60));
    EXPECT_EQ(first[4], std::make_pair(static_cast<REWARD_TYPE>(29), 600));
    GameSetting::rewardRacing = ConnectDB::dicrewardRacing[2];
    // Zero gems, zero heart time and the booster marked -1 give no entries, so only the coins are
    // left.
    EXPECT_EQ(EventRacingControl::RewardList(), (std::vector<std::pair<REWARD_TYPE, int>>{{REWARD_TYPE::Coins, 100}}));
}

}  // namespace

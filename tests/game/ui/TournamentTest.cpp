// The food tournament: what its rewards pay, the points of a won level across its play window, and
// its start-up, board and claim against the local game server.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/platform/Clock.h"
#include "events/EventRewards.h"
#include "events/EventSchedule.h"
#include "events/RewardItem.h"
#include "online/APIResults.h"
#include "events/PushScoreEvent.h"
#include "online/APIEventRequests.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackServer.h"
#include "support/MapSceneFixture.h"

namespace {

class TournamentRewards : public testsupport::MapSceneFixture {
protected:
    DataCurrency& Currency() { return DataManager::GetDataModel()->currency; }
};

// Each paid kind lands on its own counter; the kinds the tournament does not pay change nothing.
TEST_F(TournamentRewards, EachRewardKindLandsOnItsOwnCounter) {
    struct Case {
        int type;
        bool paid;
        BOOST_TYPE booster;  // checked when the kind is a booster
    };
    const Case cases[] = {{1, true, BOOST_TYPE::BOOST1},   {3, true, BOOST_TYPE::BOOST3},  {4, true, BOOST_TYPE::BOOST4},
                          {9, true, BOOST_TYPE::BOOST9},   {11, true, BOOST_TYPE::BOOST11}, {2, false, BOOST_TYPE::BOOST2},
                          {12, false, BOOST_TYPE::BOOST12}};
    for (const Case& c : cases) {
        int before[13];
        for (int b = 0; b < 13; ++b) before[b] = Currency().GetBoost(static_cast<BOOST_TYPE>(b));
        EXPECT_EQ(EventRewards::GrantTournament(c.type, 2, "test"), c.paid) << c.type;
        for (int b = 0; b < 13; ++b) {
            const bool mine = c.paid && b == static_cast<int>(c.booster);
            EXPECT_EQ(Currency().GetBoost(static_cast<BOOST_TYPE>(b)), before[b] + (mine ? 2 : 0))
                << "reward " << c.type << ", booster counter " << b;
        }
    }
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem(), cards = Currency().TotalCard();
    EXPECT_TRUE(EventRewards::GrantTournament(14, 200, "test"));
    EXPECT_TRUE(EventRewards::GrantTournament(15, 30, "test"));
    EXPECT_TRUE(EventRewards::GrantTournament(17, 4, "test"));
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + 200);
    EXPECT_EQ(GameConstan::GetGem(), gems + 30);
    EXPECT_EQ(Currency().TotalCard(), cards + 4);
    EXPECT_TRUE(Currency().TimeHeartInfinity().empty());
    EXPECT_TRUE(EventRewards::GrantTournament(0, 60, "test"));
    EXPECT_FALSE(Currency().TimeHeartInfinity().empty());
    for (int unpaid : {13, 16, 18, 19, 28}) {
        EXPECT_FALSE(EventRewards::GrantTournament(unpaid, 5, "test")) << unpaid;
        EXPECT_EQ(GameConstan::GetGem(), gems + 30);
    }
}

// A join reward pays by its copied kind: hearts, boosters 1, 2, 4 to 8 and 26,
// coins, gems and cards; keys are only logged, and the other kinds pay nothing.
TEST_F(TournamentRewards, AJoinRewardPaysByItsCopiedKind) {
    struct Case { int type; bool paid; int booster; };  // booster counter, -1 for none
    const Case cases[] = {{1, true, 0},  {2, true, 1},  {4, true, 3},  {8, true, 7}, {26, true, 12},
                          {3, false, -1}, {9, false, -1}, {11, false, -1}, {16, false, -1}, {13, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        int before[13];
        for (int b = 0; b < 13; ++b) before[b] = Currency().GetBoost(static_cast<BOOST_TYPE>(b));
        RewardItem item{c.type, 3, -1};
        item.AddType();
        EXPECT_EQ(item.Reward(), c.paid);
        for (int b = 0; b < 13; ++b)
            EXPECT_EQ(Currency().GetBoost(static_cast<BOOST_TYPE>(b)), before[b] + (b == c.booster ? 3 : 0)) << "counter " << b;
    }
    EXPECT_TRUE(Logged("Event reward: 3 keys skipped", engine::LogLevel::Warning));
    const int coins = GameConstan::GetCoin(false, 1), gems = GameConstan::GetGem(), cards = Currency().TotalCard();
    for (int type : {14, 15, 17}) {
        RewardItem item{type, 7, 0};
        item.AddType();
        EXPECT_TRUE(item.Reward()) << type;
    }
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coins + 7);
    EXPECT_EQ(GameConstan::GetGem(), gems + 7);
    EXPECT_EQ(Currency().TotalCard(), cards + 7);
    EXPECT_TRUE(Currency().TimeHeartInfinity().empty());
    RewardItem hearts{0, 120, 0};
    hearts.AddType();
    EXPECT_TRUE(hearts.Reward());
    EXPECT_FALSE(Currency().TimeHeartInfinity().empty());
}

// The commands no sender uses carry their own forms, and the event record reads only when whole.
TEST(EventCommands, TheUnsentCommandsFormsAndTheEventRecord) {
    EXPECT_EQ(APIGetUserLeaderBoard().protocol(), "event_ft_get_leaderboard_me");
    EXPECT_NE(APIGetUserLeaderBoard().Field("user_id"), "");
    EXPECT_EQ(APIGetUserLeaderBoard().Field("username"), "");
    EXPECT_EQ(APIEventUserData().protocol(), "event_gm_set_get_user_rest");
    EXPECT_NE(APIEventUserData().Field("login_type"), "");
    EXPECT_EQ(APIGetListEventLeaderBFinal(9).protocol(), "event_ft_get_leaderboard_final");
    EXPECT_EQ(APIGetListEventLeaderB(9).Field("event_id"), "9");
    EXPECT_EQ(APISendScoreEvent(4, 120).Field("list_score"), R"({"event_id":4,"score":120})");

    APIEventGetUserDataResult good;
    good.Parse(R"({"status":"0","data":{"score":5,"rest_id":2,"event_id":7,"is_first":1,"unlocked":1,"is_champions":0}})");
    ASSERT_TRUE(good.eventUserData);
    EXPECT_EQ(good.eventUserData->event_id, 7);
    EXPECT_EQ(good.eventUserData->rest_id, 2);
    APIEventGetUserDataResult bad;
    bad.Parse(R"({"status":"0","data":{"score":"lots"}})");
    EXPECT_FALSE(bad.eventUserData);
}

TEST(TournamentBands, RanksShareTheirBandsAndABadListPaysNothing) {
    EventRewardInfo info{"r1", "r2", "r3", "r7", "r20"};
    const std::pair<int, const char*> bands[] = {{1, "r1"}, {2, "r2"}, {3, "r3"}, {4, "r7"}, {7, "r7"}, {8, "r20"}, {20, "r20"}};
    for (auto [rank, text] : bands) {
        ASSERT_NE(EventRewards::BandText(info, rank), nullptr) << rank;
        EXPECT_EQ(*EventRewards::BandText(info, rank), text) << rank;
    }
    EXPECT_EQ(EventRewards::BandText(info, 21), nullptr);
    EXPECT_EQ(EventRewards::BandText(info, 0), nullptr);
    const auto list = EventRewards::ParseList(R"([{"type":15,"quantity":50},{"type":0,"quantity":60}])", "test");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].type, 0);
    EXPECT_EQ(list[1].quantity, 60);
    EXPECT_TRUE(EventRewards::ParseList(R"([{"type":15,"quantity":"fifty"}])", "test").empty());
    EXPECT_TRUE(EventRewards::ParseList("{oops", "test").empty());
}

// The tournament of the fixture's week: play until Sunday noon, results until the week ends.
class TournamentWindow : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        GameSetting::IDWorldMap = 1;
        GameData::OnSetLevelUnlock(1, 40);
        GameSetting::EventInfo = {};
        GameSetting::EventInfo.id = 7;
        GameSetting::EventInfo.status = 1;
        GameSetting::EventInfo.time_from = "2026/12/21 00:00:00";
        GameSetting::EventInfo.time_to = "2026/12/27 12:00:00";
        GameSetting::EventInfo.time_show_to = "2026/12/28 00:00:00";
        DataUtils::SetString("ShowEvent7", "Ok");
    }
};

TEST_F(TournamentWindow, AWinKeepsItsPointsForTheMapUntilPlayEnds) {
    // 10:00 on Sunday: two hours of play left.
    GameSetting::ScorePlus = 6;
    PushScoreEvent::PushScore();
    EXPECT_EQ(DataUtils::GetInt("Score_Event7"), 6);
    EXPECT_TRUE(GameSetting::CheckTimeEvent());
    EXPECT_TRUE(GameSetting::CheckTimeClaimEvent());

    engine::Clock::Advance(2 * 3600 + 1);
    EXPECT_FALSE(GameSetting::CheckTimeEvent());
    EXPECT_TRUE(GameSetting::CheckTimeClaimEvent());
    GameSetting::ScorePlus = 4;
    PushScoreEvent::PushScore();
    EXPECT_EQ(DataUtils::GetInt("Score_Event7"), 6);
    EXPECT_EQ(GameSetting::ScorePlus, 0);

    engine::Clock::Advance(12 * 3600);
    EXPECT_FALSE(GameSetting::CheckTimeClaimEvent());
}

TEST_F(TournamentWindow, APlayerWhoNeverOpenedThePanelEarnsNothing) {
    DataUtils::DeleteKey("ShowEvent7");
    GameSetting::ScorePlus = 5;
    PushScoreEvent::PushScore();
    EXPECT_FALSE(DataUtils::HasKey("Score_Event7"));
    // Below the opening level of world 1 nothing counts either.
    DataUtils::SetString("ShowEvent7", "Ok");
    GameData::OnSetLevelUnlock(1, GameSetting::LevelOpenEvent - 1);
    PushScoreEvent::PushScore();
    EXPECT_FALSE(DataUtils::HasKey("Score_Event7"));
}

TEST_F(TournamentWindow, TheClaimScanLooksBackThreeTournamentsForAnUnclaimedScore) {
    DataUtils::SetString("HaveScoreEvent3", "ok");
    DataUtils::SetString("HaveScoreEvent5", "ok");
    DataUtils::SetString("HaveScoreEvent6", "ok");
    DataUtils::SetString("CLAIM_REWARD_FT5", "ok");
    // Tournament 3 is more than three before 7; 5 is claimed; 6 is due.
    EXPECT_EQ(TournamentStartup::FirstUnclaimed(7, 6), 6);
    DataUtils::SetString("CLAIM_REWARD_FT6", "ok");
    EXPECT_EQ(TournamentStartup::FirstUnclaimed(7, 6), 0);
    // Once its results have stopped showing, the current tournament is looked at too.
    DataUtils::SetString("HaveScoreEvent7", "ok");
    EXPECT_EQ(TournamentStartup::FirstUnclaimed(7, 6), 0);
    EXPECT_EQ(TournamentStartup::FirstUnclaimed(7, 7), 7);
}

// The start-up, the board and the claim against the local game server.
class TournamentServer : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        ASSERT_TRUE(server.Running()) << server.Error();
        internet.Place(*driver);
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        GameSetting::EventInfo = {};
        GameSetting::ItemsLeaderB.clear();
        GameData::OnSetLevelUnlock(1, 40);
        At("2026/12/23 10:00:00");
        bool done = false;
        APIServerManager::SendPostAPI(APILoginByDevice(), [&](const APIResultBase& r) {
            if (r.dataResponse && r.dataResponse->contains("user_id"))
                DataLoginUtils::SetSyncUserId((*r.dataResponse)["user_id"].get<int>());
            done = true;
        }, [&](long, const std::string&) { done = true; });
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return done; }, 15));
        ASSERT_GT(DataLoginUtils::SyncUserId(), 0);
        host = Make<engine::Behaviour>("TournamentHost");
        // It outlives the map scene that a test loads.
        engine::MarkPersistent(host->gameObject());
    }
    void TearDown() override {
        GameSetting::SERVER_API_BASE_URL.clear();
        MapSceneFixture::TearDown();
    }
    // Both clocks, the game's and the server's, at `utc`.
    void At(const std::string& utc) {
        SetUtcNow(utc);
        server.SetClock(utc);
        engine::DateTime t;
        ASSERT_TRUE(GameSetting::TryParseExactFormat(utc, t));
        TimeUtils::SyncServerTime(t);
    }
    void StartUp() {
        GameSetting::checkClaimLastEvent = true;
        host->StartRoutine(TournamentStartup::GetdataEventTournament(host, [] { return true; }));
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return !GameSetting::checkClaimLastEvent; }, 15));
        Settle();
    }
    // Lets the replies that are still on their way arrive.
    void Settle() { testsupport::PumpUntil(*driver, [] { return false; }, 0.5); }
    void Push(int score) {
        bool done = false;
        std::string status;
        APIServerManager::SendPostAPI(APISendScoreEvent(GameSetting::EventInfo.id, score), [&](const APIResultBase& r) {
            status = r.status;
            done = true;
        }, [&](long, const std::string&) { done = true; });
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return done; }, 15));
        ASSERT_EQ(status, "0");
    }
    // Wins `count` levels of the first restaurant and pushes the progress as the game's sync does:
    // the server lets an account score only as much as the level wins its pushes show this week.
    void WinLevels(int count) {
        DataManager* data = DataManager::GetInstance();
        ASSERT_NE(data, nullptr);
        for (int level = 1; level <= count; ++level) data->SetLevelStage(1, level, 1);
        bool done = false;
        std::string status;
        APIServerManager::SendPostAPI(APIPushData(DataSyncUtils::BeginPushLite(), false), [&](const APIResultBase& r) {
            status = r.status;
            done = true;
        }, [&](long, const std::string&) { done = true; });
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return done; }, 15));
        ASSERT_EQ(status, "0");
        DataSyncUtils::PushAcknowledged();
    }
    // The wins a tournament score needs: one level gives at most twice the most dishes any level's
    // customers order (89 in the game's tables), and the week's first level needs no win before it.
    static int WinsFor(int score) {
        constexpr int pointsPerLevel = 2 * 89;
        return (score + pointsPerLevel - 1) / pointsPerLevel - 1;
    }
    bool OnBoard() const {
        for (const DataItemLeaderBoard& row : GameSetting::ItemsLeaderB)
            if (row.user_id == DataLoginUtils::SyncUserId()) return true;
        return false;
    }

    testsupport::LocalGameServer server;
    engine::Behaviour* host = nullptr;
};

TEST_F(TournamentServer, TheStartUpReadsTheWeekAndTheBoardHoldsUsOnceWeScore) {
    StartUp();
    const EventTournamentInfo& t = GameSetting::EventInfo;
    ASSERT_GT(t.id, 0);
    EXPECT_EQ(t.status, 1);
    EXPECT_TRUE(GameSetting::CheckTimeEvent());
    EXPECT_FALSE(GameSetting::rewardInfos.rank1.empty());
    ASSERT_FALSE(GameSetting::ItemsLeaderB.empty());
    EXPECT_FALSE(OnBoard());

    // An account with no level won this week may score what one level can give, no more.
    Push(100);
    Push(70);
    TournamentStartup::LoadRanking(false);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return OnBoard(); }, 15));
    const auto& rows = GameSetting::ItemsLeaderB;
    const auto mine = std::find_if(rows.begin(), rows.end(),
                                   [](const DataItemLeaderBoard& r) { return r.user_id == DataLoginUtils::SyncUserId(); });
    ASSERT_NE(mine, rows.end());
    EXPECT_EQ(mine->score, 170);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].score, rows[i].score);
    EXPECT_EQ(DataUtils::GetString("HaveScoreEvent" + std::to_string(t.id)), "ok");
    EXPECT_EQ(DataUtils::GetString("ShowEvent" + std::to_string(t.id)), "Ok");
}

TEST_F(TournamentServer, LastWeeksWinIsPaidOnceAtTheNextStartUps) {
    StartUp();
    const int week = GameSetting::EventInfo.id;
    // Above every bot's final score, with the level wins that score takes.
    ASSERT_NO_FATAL_FAILURE(WinLevels(WinsFor(2000)));
    Push(1000);
    Push(1000);
    TournamentStartup::LoadRanking(false);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return OnBoard(); }, 15));

    // Next Tuesday, on the map: last week's results are final and the first place pays 50 gems and
    // an hour of hearts, shown in the tournament's reward box.
    At("2026/12/29 10:00:00");
    LoadMap(1);
    testsupport::HoldAutoLevelScreen();
    GameSetting::EventInfo = {};
    const int gems = GameConstan::GetGem();
    StartUp();
    EXPECT_TRUE(UIMapHandle::PopupOpen("FoodTournamentReward"));
    EXPECT_EQ(GameSetting::EventInfo.id, week + 1);
    EXPECT_EQ(DataUtils::GetString("CLAIM_REWARD_FT" + std::to_string(week)), "ok");
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_FALSE(DataManager::GetDataModel()->currency.TimeHeartInfinity().empty());

    // Another start-up, as after a restart, claims nothing more.
    GameSetting::EventInfo = {};
    StartUp();
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
}

TEST_F(TournamentServer, ARefusalCarryingATournamentIsNotTakenForOne) {
    server.Behave(R"({"command":"event_ft_get_current","mode":"reply","body":"{\"status\":\"2\",\"data\":[{\"id\":99,\"status\":1,\"time_to\":\"2026/12/27 12:00:00\",\"time_from\":\"2026/12/21 00:00:00\",\"event_name\":\"x\",\"max_user\":20,\"join_require\":0,\"time_show_to\":\"2026/12/28 00:00:00\"}],\"msg\":\"refused\",\"msg_params\":\"{}\"}"})");
    StartUp();
    EXPECT_EQ(GameSetting::EventInfo.id, 0);
    EXPECT_TRUE(GameSetting::ItemsLeaderB.empty());
}

TEST_F(TournamentServer, ASilentServerEndsTheStartUpWithoutATournament) {
    server.Behave(R"({"command":"event_ft_get_current","mode":"hang"})");
    GameSetting::checkClaimLastEvent = true;
    host->StartRoutine(TournamentStartup::GetdataEventTournament(host, [] { return true; }));
    // The request's time-out ends the wait of the map's popup chain.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return !GameSetting::checkClaimLastEvent; }, 60));
    EXPECT_EQ(GameSetting::EventInfo.id, 0);
}

}  // namespace

// Teams against the local game server: creating, joining and leaving through the team requests of
// the social screens, what a refused creation costs, the rankings, and a team reply without a
// team record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "online/APIServerManager.h"
#include "social/SocialDataManager.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamService.h"
#include "support/LocalGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

using nlohmann::json;

// Sends team requests to a local game server and checks what each reply leaves in the social data
// owner, the synced login data and the player's currency. SetUp logs the local player in before a
// test body starts, and TeamService acts for that player. Other players come from Player and their
// teams from CreateAs, both of which go through Post with an identity of their own. Replies arrive
// in callbacks while frames run, so Post and Await run the game until the answer is in and hand it
// back as a return value.
class TeamsOnServer : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        ASSERT_TRUE(server.Running()) << server.Error();
        // The address and device id are set before the manager exists: no login is called for
        // here, so the one awaited below goes out by itself and must find both in place.
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        DataLoginUtils::SetSyncDeviceId("dev-teams");
        engine::GameObject* holder = engine::GameObject::Create("APIServerManager");
        api = holder->AddComponent<APIServerManager>();
        OpenMap(1);
        ASSERT_TRUE(RunUntil([this] { return api->isLogin; }, 10));
        ConnectDBRewards::LoadDataCreateTeam();
        // A cost of zero would let the gem checks of a creation pass without anything being
        // charged.
        ASSERT_GT(GameSetting::_gemCreateTeam, 0);
        if (!SocialDataManager::Instance())
            engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        // A record left from before would count as the player's team and spoil tests that start
        // outside one.
        SocialDataManager::Instance()->setTeamData(std::nullopt);
    }
    // The player's own team record as the social data owner keeps it.
    static const std::optional<TeamData>& Mine() { return *SocialDataManager::GetMyTeamData(); }

    void TearDown() override {
        // Runs before the base fixture takes the scene down, and allows for an owner that was
        // never created because SetUp stopped early.
        if (SocialDataManager* social = SocialDataManager::Instance()) social->setTeamData(std::nullopt);
        MapSceneFixture::TearDown();
    }

    // A reply of a command sent as another device's player.
    json Post(const std::string& command, APIBase::Form form) {
        json out;
        bool done = false;
        APIServerManager::SendPostAPI(
            command, form,
            [&](const APIResultBase& r) {
                done = true;
                // nlohmann reads a list of pairs that each begin with a string as an object, so
                // this gives named fields. If the error callback answers instead, the result stays
                // null.
                out = {{"status", r.status}, {"msg", r.msg}};
                // The data of a reply is either an object or a list; both land under the same key,
                // and a reply with neither has no "data" at all.
                if (r.dataResponse) out["data"] = *r.dataResponse;
                if (r.dataJArray) out["data"] = *r.dataJArray;
            },
            [&](long, const std::string&) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 10)) << command;
        return out;
    }
    // Logs a device in with user id 0 and returns the form fields that identify its player, with
    // the id the server assigned. The country travels in client_info, a JSON text inside the form,
    // and is what the country ranking later filters on.
    APIBase::Form Player(const std::string& device, const std::string& country = "Freedonia") {
        const json login = Post("user_login_by_device_id",
                                {{"device_id", device}, {"username", device}, {"user_id", "0"},
                                 {"client_info", json{{"os", "Linux"}, {"country", country}}.dump()},
                                 {"basic_info", R"({"last_time_sync":""})"}});
        return {{"device_id", device}, {"user_id", std::to_string(login["data"]["user_id"].get<int>())},
                {"username", device}, {"login_type", "0"}};
    }
    // Creates a team for the given player without TeamService and returns the server's id for it.
    // Type 0 is a public team, type 1 a private one that takes requests.
    int CreateAs(const APIBase::Form& player, const std::string& name, int type = 0, int stars = 0) {
        APIBase::Form form = player;
        // The std::string wrappers are needed: the elements of a braced list in a range-for must
        // share one type, here a pair of const char* and std::string.
        for (auto [k, v] : {std::pair{"team_name", name}, std::pair{"team_avatar_id", std::string("101010203")},
                            std::pair{"team_avatar_url", std::string()}, std::pair{"team_type", std::to_string(type)},
                            std::pair{"team_description", std::string("We cook")},
                            std::pair{"require_star", std::to_string(stars)}})
            form.emplace_back(k, v);
        const json reply = Post("team_create", form);
        EXPECT_EQ(reply["status"], "0") << name << " " << reply.dump();
        return reply["data"]["id"].get<int>();
    }
    // Outcome cannot be deduced from the arguments, so callers name it. With no answer in 10
    // seconds the test is marked failed and a value-initialised Outcome comes back, which is false
    // for bool.
    template <class Outcome, class Call>
    Outcome Await(Call call) {
        std::optional<Outcome> outcome;
        call([&](Outcome o) { outcome = o; });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 10));
        return outcome.value_or(Outcome{});
    }
    int Gems() { return GameConstan::GetGem(); }

    // As a member it is constructed before SetUp asks for its address and destroyed only after
    // TearDown has run.
    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
};

TEST_F(TeamsOnServer, CreatingCostsTheGemsOnceAndLeavingClearsTheTeam) {
    // Holding exactly the cost means a full charge ends at 0, while a missing or partial one
    // leaves a remainder.
    data->m_DataCurrency().SetGems(GameSetting::_gemCreateTeam);
    const TeamSettings settings{"Hot Pans", "We cook", TeamBadge::DefaultId, 1, 1};
    EXPECT_EQ(Await<TeamService::Created>([&](auto done) { TeamService::Create(settings, done); }),
              TeamService::Created::Done);
    EXPECT_EQ(Gems(), 0) << "exactly the cost";
    ASSERT_TRUE(TeamService::IsInTeam());
    const TeamData team = *Mine();
    EXPECT_EQ(team.name, "Hot Pans");
    EXPECT_EQ(team.type, 1);
    EXPECT_EQ(team.owner_id, DataLoginUtils::SyncUserId());
    // A creation is stored in three places that must agree: the social record, the synced team id,
    // and the saved team name and badge.
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), team.id);
    EXPECT_EQ(data->m_DataSocial().teamName(), "Hot Pans");
    EXPECT_EQ(data->m_DataSocial().avatarTeamId(), TeamBadge::DefaultId);

    EXPECT_TRUE(Await<bool>([](auto done) { TeamService::Leave(true, done); }));
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
    ASSERT_TRUE(Mine().has_value());
    // Leaving keeps a record marked -1, whereas a cancelled join request removes the record
    // altogether.
    EXPECT_EQ(Mine()->join_status, -1);
    EXPECT_EQ(data->m_DataSocial().avatarTeamId(), 0);
    EXPECT_EQ(data->m_DataSocial().teamName(), "");
    EXPECT_EQ(Gems(), 0) << "leaving gives nothing back";
}

TEST_F(TeamsOnServer, JoiningAPublicTeamMakesAMemberAndAPrivateOneAPendingRequest) {
    const APIBase::Form owner = Player("dev-owner");
    const int open = CreateAs(owner, "Open Door");
    const int closed = CreateAs(Player("dev-owner2"), "Closed Door", 1);

    // True here says only that the request was accepted. Whether the player became a member is
    // told by join_status, which is 1 while the owner's decision is pending.
    EXPECT_TRUE(Await<bool>([&](auto done) { TeamService::Join(closed, done); }));
    ASSERT_TRUE(Mine().has_value());
    EXPECT_EQ(Mine()->join_status, 1) << "a private team takes a request";
    EXPECT_FALSE(TeamService::IsInTeam());
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
    EXPECT_TRUE(Await<bool>([](auto done) { TeamService::CancelRequest(done); }));
    EXPECT_FALSE(Mine().has_value()) << "a cancelled request leaves no record";

    EXPECT_TRUE(Await<bool>([&](auto done) { TeamService::Join(open, done); }));
    ASSERT_TRUE(TeamService::IsInTeam());
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), open);
    // One member leaves the team far from full, so the refusal comes from the player's present
    // membership.
    EXPECT_EQ(TeamService::JoinRefusal(TeamData{.id = closed, .member = 1}), "already_in_team");

    bool got = false;
    // A failed reply leaves got false, so the wait below runs out and fails the test. The two
    // members are the owner and the local player.
    TeamService::GetInfo(open, [&](bool ok, const TeamData& team, const std::vector<MemberData>& members) {
        got = ok;
        EXPECT_EQ(team.member, 2);
        EXPECT_EQ(members.size(), 2u);
    });
    ASSERT_TRUE(RunUntil([&] { return got; }, 10));

    // Leaving without clearing keeps the stored badge for the join that follows.
    EXPECT_TRUE(Await<bool>([](auto done) { TeamService::Leave(false, done); }));
    EXPECT_EQ(data->m_DataSocial().teamName(), "Open Door");
    // The synced id drops to 0 as it does after Leave(true); the flag decides what becomes of the
    // stored name.
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
}

TEST_F(TeamsOnServer, AJoinIsStoppedByStarsAndAFullTeamBeforeItIsSent) {
    // The cases sit on both sides of each limit: with 10 stars a demand for 10 passes and 11 is
    // refused, and with room for 30 a team of 29 passes and one of 30 is refused. An empty tip
    // means the join may go ahead.
    data->m_DataCurrency().SetTotalStars(10);
    GameSetting::_maxMember = 30;
    struct Case {
        int requireStar, member;
        const char* tip;
    } cases[] = {
        {10, 1, ""}, {11, 1, "Social/TipText_dont_have_star"}, {0, 29, ""}, {0, 30, "this_team_is_full_msg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamService::JoinRefusal(TeamData{.member = c.member, .require_star = c.requireStar}), c.tip)
            << c.requireStar << " stars, " << c.member << " members";
}

TEST_F(TeamsOnServer, ARefusedOrUnconfirmedCreationTakesNoGems) {
    // Each rule tells the server how to answer team_create. Status 2 is reported as a refused
    // name, status 1 or an empty status as ignored, and an HTTP error as failed.
    struct Case {
        const char* rule;
        TeamService::Created outcome;
    } cases[] = {
        {R"({"command":"team_create","mode":"refuse","status":"2"})", TeamService::Created::NameRefused},
        {R"({"command":"team_create","mode":"reply","body":"{\"status\":\"\",\"data\":{}}"})", TeamService::Created::Ignored},
        {R"({"command":"team_create","mode":"refuse","status":"1"})", TeamService::Created::Ignored},
        {R"({"command":"team_create","mode":"http_error"})", TeamService::Created::Failed},
    };
    data->m_DataCurrency().SetGems(500);
    for (const Case& c : cases) {
        ASSERT_FALSE(server.Behave(c.rule).empty()) << c.rule;
        EXPECT_EQ(Await<TeamService::Created>([](auto done) {
                      TeamService::Create({"Hot Pans", "", TeamBadge::DefaultId, 0, 1}, done);
                  }),
                  c.outcome)
            << c.rule;
        // The balance is never reset between cases, so a charge in one would also show in those
        // after it.
        EXPECT_EQ(Gems(), 500) << c.rule;
        EXPECT_FALSE(TeamService::IsInTeam()) << c.rule;
    }
}

TEST_F(TeamsOnServer, ATeamReplyWithoutTheTeamRecordReadsAsNoTeam) {
    // A leftover id, so that the 0 checked at the end proves the reply cleared it.
    DataLoginUtils::SetSyncTeamId(42);
    ASSERT_FALSE(server.Behave(R"({"command":"team_me","mode":"reply","body":"{\"status\":\"0\",\"data\":{}}"})").empty());
    bool done = false;
    TeamService::LoadMyTeam(true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 10));
    ASSERT_TRUE(Mine().has_value());
    EXPECT_EQ(Mine()->join_status, -1);
    EXPECT_FALSE(TeamService::IsInTeam());
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
}

TEST_F(TeamsOnServer, RankingsListTheTeamsWorldwideAndOfACountryInTheServersOrder) {
    // The Sylvanian team is created between the two Freedonian ones, so the country list must drop
    // the middle entry and still keep the order of the rest.
    const int a = CreateAs(Player("dev-a", "Freedonia"), "Alpha Cooks");
    const int b = CreateAs(Player("dev-b", "Sylvania"), "Beta Cooks");
    const int c = CreateAs(Player("dev-c", "Freedonia"), "Gamma Cooks");
    auto ids = [](const std::vector<TeamData>& teams) {
        std::vector<int> out;
        for (const TeamData& t : teams) out.push_back(t.id);
        return out;
    };
    std::vector<TeamData> global, freedonia, nowhere;
    bool ok = false;
    TeamService::TopGlobal([&](bool success, const std::vector<TeamData>& teams) { ok = success; global = teams; });
    ASSERT_TRUE(RunUntil([&] { return ok; }, 10));
    EXPECT_EQ(ids(global), (std::vector<int>{a, b, c}));
    // Still true from the previous request; without the reset the next wait would end at once,
    // before its reply.
    ok = false;
    TeamService::TopCountry("Freedonia", [&](bool success, const std::vector<TeamData>& teams) { ok = success; freedonia = teams; });
    ASSERT_TRUE(RunUntil([&] { return ok; }, 10));
    EXPECT_EQ(ids(freedonia), (std::vector<int>{a, c}));
    ok = false;
    TeamService::TopCountry("Atlantis", [&](bool success, const std::vector<TeamData>& teams) { ok = success; nowhere = teams; });
    ASSERT_TRUE(RunUntil([&] { return ok; }, 10));
    // A country without teams is a successful answer with an empty list, not a failure.
    EXPECT_TRUE(nowhere.empty());

    // A reply whose data is not a list gives no teams and no success to show.
    ASSERT_FALSE(server.Behave(R"({"command":"team_top_global","mode":"reply","body":"{\"status\":\"0\",\"data\":{}}"})").empty());
    // This wait ends on any answer, successful or not. The list still holds the three teams from
    // before, so finding it empty shows that the reply replaced them.
    bool answered = false;
    TeamService::TopGlobal([&](bool, const std::vector<TeamData>& teams) { answered = true; global = teams; });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 10));
    EXPECT_TRUE(global.empty());
}

}  // namespace

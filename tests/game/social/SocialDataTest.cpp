// The social hub's registrations and the team data owner against a scripted game server: which
// requests go out, what each reply leaves behind and which hub events follow.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/events/NotificationCenter.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "social/APIUserDataModel.h"
#include "online/EventManager.h"
#include "social/SocialDataManager.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"

namespace {

using nlohmann::json;

TeamData Team(int id, int joinStatus = -1) {
    TeamData t;
    t.id = id;
    t.join_status = joinStatus;
    return t;
}
MemberData Member(int id, int teamId) {
    MemberData m;
    m.id = id;
    m.team_id = teamId;
    return m;
}
// The name "old" marks what a line held before any profile lookup, so the chat test can tell
// replaced names from kept ones.
MessageData Line(int userId) {
    MessageData m;
    m.msg = "hi";
    m.user_id = userId;
    m.fullname = "old";
    return m;
}
MessageData Helpers(const std::string& accepted) {
    MessageData m;
    m.accepted_users = accepted;
    return m;
}

// Adding the same owner and method twice makes two registrations, so one raise calls a twice and b
// once. Each Remove takes away a single registration: after the first one a is called once more,
// giving 3, and b reaches 2.
TEST(SocialEvents, RegistrationsCountOnceEachAndRemovalTakesTheMostRecentEqualOne) {
    struct Owner {
        int calls = 0;
        void Heard() { ++calls; }
        void Other() {}
    } a, b;
    EventManager::Event<EventManager::OnTeamEditEvent> event;
    event.Add(&a, &Owner::Heard);
    event.Add(&a, &Owner::Heard);
    event.Add(&b, &Owner::Heard);
    event.Raise();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);

    event.Remove(&a, &Owner::Other);  // not registered: nothing changes
    event.Remove(&a, &Owner::Heard);
    event.Raise();
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(b.calls, 2);
    event.Remove(&a, &Owner::Heard);
    event.Remove(&b, &Owner::Heard);
    EXPECT_FALSE(event.HasListeners());
    event.Raise();  // no handler: nothing
    EXPECT_EQ(a.calls, 3);
}

// A raise works on the handlers present when it began. The first raise therefore still calls
// owner2 and not the newly added owner3; the second, with owner1 and owner2 gone, calls owner3
// alone.
TEST(SocialEvents, HandlersAddedOrRemovedDuringARaiseCountFromTheNextRaise) {
    EventManager::Event<EventManager::OnAcceptOrRejectEvent> event;
    int late = 0, second = 0;
    int owner1 = 0, owner2 = 0, owner3 = 0;
    event.Add(&owner1, [&](bool) {
        event.Add(&owner3, [&](bool) { ++late; });
        event.Remove(&owner2);
    });
    event.Add(&owner2, [&](bool) { ++second; });
    event.Raise(true);
    EXPECT_EQ(second, 1) << "removed during the raise, still called in it";
    EXPECT_EQ(late, 0) << "added during the raise, not called in it";
    // Without this the second raise would run owner1's handler again and register another copy for
    // owner3.
    event.Remove(&owner1);
    event.Raise(false);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 1);
}

// Runs the team data owner as user 41 against scripted replies and records each team event as a
// pair of ids, so a test can compare the whole sequence.
class SocialData : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        DataLoginUtils::SetSyncDeviceId("dev-social");
        DataLoginUtils::SetSyncUserId(41);
        social = Make<SocialDataManager>("SocialDataManager");
        // These caches are static and outlive the component, so teams and members left by an
        // earlier test would otherwise be found here.
        SocialDataManager::dictTeamDatas = {};
        SocialDataManager::dictMemberDatas = {};
        EventManager::onTeamDataEvent.Add(this, [this](const std::optional<TeamData>& o, const std::optional<TeamData>& n) {
            teamEvents.push_back({o ? o->id : -99, n ? n->id : -99});
        });
    }
    // The hub is static and the handler captures this fixture, so it must be removed before the
    // fixture is destroyed or a later raise would call into a dead object.
    void TearDown() override {
        EventManager::onTeamDataEvent.Remove(this);
        EngineTest::TearDown();
    }
    // Builds a team_me reply in which team_info and mem are JSON texts inside the JSON, not nested
    // objects. The owner is always user 7, so the default user 41 is an ordinary member.
    static std::string TeamMe(int id, int joinStatus, const std::string& name = "Grill") {
        json team = {{"id", id}, {"name", name}, {"avatar_id", 10203}, {"join_status", joinStatus}, {"owner_id", 7}};
        json members = json::array({{{"id", 41}, {"name", "me"}, {"team_id", id}}});
        return json{{"status", 0}, {"data", {{"team_info", team.dump()}, {"mem", members.dump()}}}}.dump();
    }
    // Replies arrive through the frame loop, not inside the call, so tests run a few frames before
    // checking what a reply left behind.
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }

    testsupport::FakeGameServer server;
    DataManager* data = nullptr;
    SocialDataManager* social = nullptr;
    std::vector<std::pair<int, int>> teamEvents;  // (old id, new id), -99 for none
};

// Follows one player through joining, reloading and leaving. A join_status of 0 counts as
// membership; the last reply has -1 and does not.
TEST_F(SocialData, AMemberReplyKeepsTheTeamAndAnnouncesItWithTheRecordBefore) {
    server.Queue("team_me", APIReply::Ok(TeamMe(7, 0)));
    int called = 0;
    social->LoadTeamDatas([&] { ++called; }, true);
    Settle();
    ASSERT_EQ(called, 1);
    ASSERT_TRUE(social->IsJoinTeam());
    EXPECT_EQ(social->teamData()->id, 7);
    EXPECT_EQ(social->memberDatas.size(), 1u);
    EXPECT_TRUE(social->fetchDataSucess());
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 7);
    EXPECT_EQ(data->m_DataSocial().teamName(), "Grill");
    EXPECT_EQ(data->m_DataSocial().avatarTeamId(), 10203);
    EXPECT_EQ(teamEvents, (std::vector<std::pair<int, int>>{{-99, 7}}));

    // The same team again: both records are that team.
    server.Queue("team_me", APIReply::Ok(TeamMe(7, 0)));
    social->LoadTeamDatas(nullptr, true);
    Settle();
    ASSERT_TRUE(social->prevTeamData);
    EXPECT_EQ(social->prevTeamData->id, 7);
    // A reload of the same team still raises the event, with 7 on both sides, so a listener cannot
    // take an event as proof that the team changed.
    EXPECT_EQ(teamEvents.back(), std::make_pair(7, 7));

    // Leaving: the reply's record has no membership; the event carries none, the owner keeps team 7
    // as the record before.
    server.Queue("team_me", APIReply::Ok(TeamMe(0, -1, "")));
    social->LoadTeamDatas(nullptr, true);
    Settle();
    EXPECT_FALSE(social->IsJoinTeam());
    EXPECT_EQ(social->prevTeamData->id, 7);
    EXPECT_EQ(teamEvents.back(), std::make_pair(-99, -99));
}

// The first three cases are answers from the server: the callback runs and an event without teams
// follows. The lost request gives no answer, so there is no callback and no event, and the fetched
// flag keeps its earlier value.
TEST_F(SocialData, RepliesThatGiveNoMembershipStoreNoTeamAndTransportLossChangesNothing) {
    struct Case {
        const char* what;
        APIReply reply;
        bool fetched;
    };
    const Case cases[] = {
        {"a join request waiting", APIReply::Ok(TeamMe(9, 1)), true},
        {"a refusal", APIReply::Ok(R"({"status":1,"data":{}})"), true},
        {"a success without a record", APIReply::Ok(R"({"status":0,"data":{}})"), true},
        {"a lost request", APIReply::Failed(0, "unreachable"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        social = Make<SocialDataManager>("SocialDataManager2");  // a second copy removes itself
        teamEvents.clear();
        // Team id and name are emptied for each case, so a value stored by the reply under test
        // would show.
        DataLoginUtils::SetSyncTeamId(0);
        data->m_DataSocial().SetteamName("");
        server.Queue("team_me", c.reply);
        // The copy made above does not stay, so the pointer has to go back to the live instance
        // before it is used.
        social = SocialDataManager::Instance();
        // The flag carries over from the cases before, so the lost request is compared with this
        // value and not with a fixed one.
        const bool before = social->fetchDataSucess();
        int called = 0;
        social->LoadTeamDatas([&] { ++called; }, true);
        Settle();
        EXPECT_EQ(called, c.fetched ? 1 : 0);
        EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
        EXPECT_EQ(data->m_DataSocial().teamName(), "");
        EXPECT_FALSE(social->IsJoinTeam());
        if (c.fetched) {
            EXPECT_EQ(teamEvents, (std::vector<std::pair<int, int>>{{-99, -99}}));
            EXPECT_TRUE(social->fetchDataSucess());
        } else {
            EXPECT_TRUE(teamEvents.empty());
            EXPECT_EQ(social->fetchDataSucess(), before);
        }
    }
}

// Counts team_me requests to see which hub events cause a reload. The three raises after the first
// login add two requests, taking the count from 1 to 3, so they do not send one each.
TEST_F(SocialData, HubEventsReloadTheTeamExceptAnEditTheOwnerMadeAndLogoutEmptiesTheCaches) {
    server.Queue("team_me", APIReply::Ok(TeamMe(7, 0)));
    EventManager::RaiseAfterLoginEvent(true, false);
    Settle();
    EXPECT_EQ(server.Count("team_me"), 1);
    EventManager::RaiseAfterLoginEvent(false, false);
    EventManager::RaiseAfterChooseDataEvent();
    EventManager::RaiseAcceptOrRejectEvent(false);
    Settle();
    EXPECT_EQ(server.Count("team_me"), 3);

    // Another member edited the team: a silent reload. The owner's own edit: none.
    server.Queue("team_me", APIReply::Ok(TeamMe(7, 0)));
    // Remembered so that the reload after the edit can be shown to raise no team event, even
    // though its request goes out.
    const size_t events = teamEvents.size();
    EventManager::RaiseOnTeamEditEvent();
    Settle();
    EXPECT_EQ(server.Count("team_me"), 4);
    EXPECT_EQ(teamEvents.size(), events);
    // User 7 is the owner_id in the scripted team, so the next edit event counts as the player's
    // own and the count stays at 4.
    DataLoginUtils::SetSyncUserId(7);
    EventManager::RaiseOnTeamEditEvent();
    Settle();
    EXPECT_EQ(server.Count("team_me"), 4);

    SocialDataManager::dictTeamDatas[5] = Team(5);
    int found = 0;
    SocialDataManager::GetTeamData(5, [&](const TeamData&) { ++found; });
    EventManager::RaiseLogoutEvent();
    // The first lookup found team 5 in the cache; after the logout the callback is not called, so
    // the count stays at 1.
    SocialDataManager::GetTeamData(5, [&](const TeamData&) { ++found; });
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(social->IsJoinTeam()) << "the current record stays until the next reply";
}

// Team 5 is cached in each case. Cached ids are dropped even when repeated, and missing ones go
// out in the order given with their duplicates kept, so 8, 9, 8 is sent as it stands. When nothing
// is missing, no request is made.
TEST_F(SocialData, OnlyTeamsTheCacheMissesAreAskedFor) {
    struct Case {
        std::vector<int> ids;
        const char* sent;  // nullptr: no request
    };
    const Case cases[] = {{{5, 8}, "[8]"}, {{5, 5, 8}, "[8]"}, {{8, 9, 8}, "[8,9,8]"}, {{5, 5}, nullptr}};
    for (const Case& c : cases) {
        // Reset for each case, so that replies to earlier requests cannot turn a missing team into
        // a known one.
        SocialDataManager::dictTeamDatas = {{5, Team(5)}};
        const int before = server.Count("team_info_get_list");
        std::vector<int> ids = c.ids;
        SocialDataManager::GetTeamDataList(ids);
        if (!c.sent) {
            EXPECT_EQ(server.Count("team_info_get_list"), before);
            continue;
        }
        ASSERT_EQ(server.Count("team_info_get_list"), before + 1);
        EXPECT_EQ(testsupport::FakeGameServer::Field(*server.Last("team_info_get_list"), "team_ids"), c.sent);
    }

    // The reply maps each team id, as a string key, to a record that is itself JSON text; the
    // lookup by the number 8 below shows that the key is converted.
    server.Queue("team_info_get_list",
                 APIReply::Ok(json{{"status", 0}, {"data", {{"8", json{{"id", 8}, {"name", "Eight"}}.dump()}}}}.dump()));
    std::vector<int> ids = {8};
    SocialDataManager::GetTeamDataList(ids);
    Settle();
    std::string name;
    SocialDataManager::GetTeamData(8, [&](const TeamData& t) { name = t.name; });
    EXPECT_EQ(name, "Eight");
}

// Whoever waits for team data hears TEAM_DATA_LOAD either way: at once when the teams are all
// cached, or after the reply when one is missing.
TEST_F(SocialData, MembersOfKnownTeamsPostTheLoadNoticeWithoutARequest) {
    struct Listener : engine::Behaviour {
        int heard = 0;
        void TEAM_DATA_LOAD(const NotificationCenter::Notification&) { ++heard; }
    };
    // A static local, so the handler is registered once per process even when the test is
    // repeated.
    static const bool registered = NotificationCenter::RegisterHandler<Listener>("TEAM_DATA_LOAD", &Listener::TEAM_DATA_LOAD);
    ASSERT_TRUE(registered);
    auto* listener = Make<Listener>("Listener");
    NotificationCenter::Instance()->AddObserver(listener, "TEAM_DATA_LOAD");
    SocialDataManager::dictTeamDatas = {{5, Team(5)}};
    SocialDataManager::CheckTeamDataExits({Member(1, 5)});
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(server.Count("team_info_get_list"), 0);
    // Team 5 is cached but team 6 is not, and one missing team is enough to send a request.
    SocialDataManager::CheckTeamDataExits({Member(1, 5), Member(2, 6)});
    Settle();
    EXPECT_EQ(server.Count("team_info_get_list"), 1);
    EXPECT_EQ(listener->heard, 2) << "posted again once the reply is in";
}

TEST_F(SocialData, AProfileChangeSendsItsFieldsInOrderAndKeepsThemOnlyWhenTheServerTakesThem) {
    data->m_DataSocial().SetavatarId(1);
    server.Queue("user_change_profile", APIReply::Ok(R"({"status":"2"})"));
    SocialDataManager::ChangeProfile(5, "Chef Ada", "");
    Settle();
    // Compared as exact text, which fixes the field order as well as the values and shows that an
    // empty avatar address is still sent.
    EXPECT_EQ(testsupport::FakeGameServer::Field(*server.Last("user_change_profile"), "new_profile"),
              R"({"avatar_id":5,"avatar_url":"","fullname":"Chef Ada"})");
    EXPECT_EQ(data->m_DataSocial().avatarId(), 1);

    // The refusal with status "2" applied to the first request only. Nothing is queued here, and
    // the fake server's default reply is taken as success, so the new values are stored.
    SocialDataManager::ChangeProfile(5, "Chef Ada", "https://pics.example/a.jpg");
    Settle();
    EXPECT_EQ(data->m_DataSocial().avatarId(), 5);
    EXPECT_EQ(data->m_DataSocial().avatarUrl(), "https://pics.example/a.jpg");
    EXPECT_EQ(data->m_DataSocial().changeProfile(), 1);
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Chef Ada");
}

// Chat lines are held back until their authors' profiles have been asked for, then raised with the
// fresh names and pictures filled in.
TEST_F(SocialData, TheChatHistoryArrivesWithTheAuthorsProfilesFromTheServer) {
    std::vector<MessageData> lines;
    // The authors cycle through 11, 12 and 13 (i = 1 gives 7 % 3 + 11 = 12), so ten lines have
    // only three authors and the request below must list each once.
    for (int i = 0; i < 10; ++i) lines.push_back(Line((i * 7) % 3 + 11));
    EventManager::RaiseGetChatCurrentMsgEvent(lines);
    EXPECT_EQ(server.Count("user_data_get_list_id"), 0) << "no chat listens: no request";

    std::vector<MessageData> heard;
    int owner = 0;
    EventManager::onGetChatCurrentMsgEvent.Add(&owner, [&](const std::vector<MessageData>& d) { heard = d; });
    // Only author 11 is in the reply; 12 and 13 are left out to show that their lines still arrive
    // unchanged.
    server.Queue("user_data_get_list_id",
                 APIReply::Ok(json{{"status", 0},
                                   {"data", {{"11", {{"avatar_id", 8}, {"avatar_url", "u"}, {"fullname", "Ann"}, {"avatar_frame", 2}}}}}}
                                  .dump()));
    EventManager::RaiseGetChatCurrentMsgEvent(lines);
    Settle();
    ASSERT_EQ(server.Count("user_data_get_list_id"), 1);
    EXPECT_EQ(testsupport::FakeGameServer::Field(*server.Last("user_data_get_list_id"), "user_ids"), "[11,12,13]");
    ASSERT_EQ(heard.size(), 10u);
    for (const MessageData& line : heard) {
        if (line.user_id == 11) {
            EXPECT_EQ(line.fullname, "Ann");
            EXPECT_EQ(line.avatar_id, 8);
            EXPECT_EQ(line.avatar_frame, 2);
        } else {
            EXPECT_EQ(line.fullname, "old") << "an author missing from the reply keeps what the line had";
        }
    }
    ASSERT_TRUE(GameSetting::DicProfile);
    EXPECT_EQ(GameSetting::DicProfile->at(11).fullname, "Ann");

    // A map that does not read: logged, no event, the profiles stay.
    heard.clear();
    // The key "x" is not a user id, which makes the whole map unreadable although the reply itself
    // reports success.
    server.Queue("user_data_get_list_id", APIReply::Ok(R"({"status":0,"data":{"x":{"avatar_id":1}}})"));
    EventManager::RaiseGetChatCurrentMsgEvent(lines);
    Settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(GameSetting::DicProfile->count(11), 1u);
    // The chat closed before the reply: nothing reaches anyone.
    EventManager::RaiseGetChatCurrentMsgEvent(lines);
    // Removed after the request has gone out but before the frames that deliver the reply, so the
    // listener list must be looked at again on arrival.
    EventManager::onGetChatCurrentMsgEvent.Remove(&owner);
    Settle();
    EXPECT_TRUE(heard.empty());
}

// The text field is the source and the list is derived from it on each read. Empty text and "{}"
// are normal and log nothing; unreadable text or a value of the wrong type gives an empty result
// and logs an error.
TEST(ServerUserRecord, DerivedListsAreReadAfreshFromTheirTexts) {
    engine::Log::StartCapture(true);
    struct Case {
        std::string text;
        std::map<std::string, int> want;
        bool logged;
    };
    const Case cases[] = {{"", {}, false}, {"{}", {}, false}, {R"({"oven":3,"grill":1})", {{"grill", 1}, {"oven", 3}}, false},
                          {"not json", {}, true}, {R"({"oven":"x"})", {}, true}};
    for (const Case& c : cases) {
        // Without clearing, an error captured for one case would count for the next.
        engine::Log::ClearCaptured();
        APIUserDataModel model;
        model.upgrade_list = c.text;
        EXPECT_EQ(model.UpgradeListDict(), c.want) << c.text;
        EXPECT_EQ(engine::Log::CapturedContains("upgrade_list", engine::LogLevel::Error), c.logged) << c.text;
    }
    APIUserDataModel model;
    model.levelStarPassed = "[3,1,2]";
    EXPECT_EQ(model.ListLevelStarPassed(), (std::vector<int>{3, 1, 2}));
    // The list set here is gone at the next read, because changing the text rebuilds the list from
    // it.
    model.SetListLevelStarPassed({9});
    model.levelStarPassed = "[4,x";
    EXPECT_TRUE(model.ListLevelStarPassed().empty()) << "rebuilt on every read";
    // This text is valid JSON with one wrong element, so reading stops there and keeps the 4; the
    // broken text "[4,x" above does not parse and yields nothing.
    model.levelStarPassed = "[4,\"a\",5]";
    EXPECT_EQ(model.ListLevelStarPassed(), (std::vector<int>{4})) << "the elements before the fault stay";
    engine::Log::StopCapture();
}

TEST(TeamChatLine, TheCachedTimeComesFromTheFirstNonEmptyFieldAskedFor) {
    MessageData line;
    line.time_expired = "2026/12/28 10:00:00";
    // The request time does not fall back to the expiry field, and this empty read does not fill
    // the cache, since the next call still reads the expiry.
    EXPECT_EQ(line.GetExpiredTimeRequest(), engine::DateTime::MinValue) << "an empty field leaves the earliest time";
    const engine::DateTime expiry = line.GetExpiredTime();
    EXPECT_EQ(expiry.Hour(), 10);
    line.time_request = "2026/12/28 08:00:00";
    // The cache already holds 10:00 from the expiry, so the 08:00 just set is not read; whichever
    // getter first finds a text decides for both.
    EXPECT_EQ(line.GetExpiredTimeRequest(), expiry) << "both share the one cached time";

    EXPECT_EQ(Helpers(R"(["4","9"])").ParseAcceptedUsers(), (std::vector<std::string>{"4", "9"}));
    EXPECT_TRUE(MessageData{}.ParseAcceptedUsers().empty());
}

}  // namespace

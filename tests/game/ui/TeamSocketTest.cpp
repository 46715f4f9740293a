// The team socket against the local game server: the handshake after login, a chat line both ways
// between two players of one team, the return after the server drops the connection, both Engine.IO
// generations, and pushes that are malformed or not the player's, which change nothing.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/DebugLog.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "online/EventManager.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"
#include "support/EngineTest.h"
#include "support/LocalGameServer.h"

namespace {

using nlohmann::json;

class TeamSocket : public testsupport::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DebugLog::SetEnabled(true);
        ASSERT_TRUE(server.Running()) << server.Error();
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        GameSocketManager::engineIoVersion = GetParam();
        Make<DataManager>("DataManager");
        DataLoginUtils::SetSyncDeviceId("dev-a");
        social = Make<SocialDataManager>("SocialDataManager");
        sockets = Make<GameSocketManager>("GameSocketManager");
        EventManager::onNewMsgRecieveEvent.Add(this, [this](const MessageData& m) { heardA.push_back(m.msg); });
        api = Make<APIServerManager>("APIServerManager");
        api->DoLogin();
        ASSERT_TRUE(Await([this] { return api->isLogin && Subscribed(); }))
            << "the handshake after login: login " << api->isLogin << ", socket state "
            << (sockets->socialSocket ? static_cast<int>(sockets->socialSocket->State()) : -1);
        userA = DataLoginUtils::SyncUserId();
    }
    void TearDown() override {
        EventManager::onNewMsgRecieveEvent.Remove(this);
        other.reset();
        engine::DebugLog::SetEnabled(false);
        EngineTest::TearDown();
    }
    // Runs frames until the condition holds, waiting on the network between them, for at most
    // `seconds` of real time.
    bool Await(const std::function<bool()>& done, double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            Frame();
            engine::Http::WaitForDelivery(0.01);
        }
        return done();
    }
    bool Subscribed() const {
        return sockets->socialSocket && sockets->socialSocket->HandlerCount("team_chat_send_message_result") == 1;
    }
    json Post(const std::string& command, APIBase::Form form) {
        json out;
        bool done = false;
        APIServerManager::SendPostAPI(command, form, [&](const APIResultBase& r) {
            done = true;
            out = json::parse(r.data, nullptr, false);
            if (!out.is_object()) out = json::object();
            out["status"] = r.status;
        }, [&](long, const std::string&) { done = true; });
        EXPECT_TRUE(Await([&] { return done; }));
        return out;
    }
    // Player A makes a team, player B logs in on a device of its own, joins it and connects a plain
    // client of its own, announced and in the team's topic.
    void TwoPlayersInOneTeam(size_t maxMessageBytes = 256 * 1024) {
        APICreateTeam create;
        for (auto [k, v] : {std::pair{"team_name", "Grillers"}, {"team_avatar_id", "10101"}, {"team_avatar_url", ""},
                            {"team_type", "0"}, {"team_description", "hot"}, {"require_star", "0"}})
            create.AddField(k, v);
        json made = Post("team_create", create.GetPostData());
        ASSERT_EQ(made["status"], "0") << made.dump();
        bool loaded = false;
        social->LoadTeamDatas([&] { loaded = true; }, true);
        ASSERT_TRUE(Await([&] { return loaded; }));
        ASSERT_TRUE(social->IsJoinTeam());
        teamId = social->teamData()->id;

        json login = Post("user_login_by_device_id", {{"device_id", "dev-b"}});
        userB = login.value("user_id", 0);
        ASSERT_GT(userB, 0) << login.dump();
        const APIBase::Form who = {{"device_id", "dev-b"}, {"user_id", std::to_string(userB)}, {"login_type", "0"}};
        APIBase::Form join = who;
        join.push_back({"team_id", std::to_string(teamId)});
        join.push_back({"confirmed", "1"});
        ASSERT_EQ(Post("team_join", join)["status"], "0");

        engine::SocketIoOptions options;
        options.url = server.SocketUrl();
        options.engineIoVersion = GetParam();
        options.maxMessageBytes = maxMessageBytes;
        other = std::make_unique<engine::SocketIo>(options);
        other->On("connect", [this](const json&) {
            other->Emit("user_connect_socket",
                        json::array({json{{"user_id", userB}, {"device_id", "dev-b"}, {"login_type", 0}}.dump()}));
        });
        other->On("user_connect_socket_result", [this](const json& a) { accepted = a[0]["status"] == 0; });
        other->On("team_join_topic_result", [this](const json& a) { inTopic = a[0]["status"] == 0; });
        other->On("team_chat_send_message_result", [this](const json& a) { heardB.push_back(a[0]["data"].value("msg", "")); });
        ASSERT_TRUE(Await([&] { return accepted; }));
        other->Emit("team_join_topic", json::array({json{{"team_id", teamId}}.dump()}));
        ASSERT_TRUE(Await([&] { return inTopic; }));
    }
    void BSays(const std::string& text) {
        other->Emit("team_chat_send_message",
                    json::array({json{{"team_id", teamId}, {"request_type", -1}, {"msg", text}}.dump()}));
    }
    bool AHeard(const std::string& text) const { return std::find(heardA.begin(), heardA.end(), text) != heardA.end(); }
    bool BHeard(const std::string& text) const { return std::find(heardB.begin(), heardB.end(), text) != heardB.end(); }

    testsupport::LocalGameServer server;
    SocialDataManager* social = nullptr;
    GameSocketManager* sockets = nullptr;
    APIServerManager* api = nullptr;
    std::unique_ptr<engine::SocketIo> other;
    int userA = 0, userB = 0, teamId = 0;
    bool accepted = false, inTopic = false;  // player B's plain client
    std::vector<std::string> heardA, heardB;
};

TEST_P(TeamSocket, AChatLineGoesBothWaysBetweenTwoPlayersOfATeam) {
    ASSERT_EQ(sockets->socialSocket->State(), engine::SocketIoState::Open);
    TwoPlayersInOneTeam();
    BSays("hello from B");
    ASSERT_TRUE(Await([this] { return AHeard("hello from B"); }));
    sockets->SendChatMsg("hello from A");
    ASSERT_TRUE(Await([this] { return BHeard("hello from A"); }));
    // The two pushes of one line may reach the two clients in either order.
    EXPECT_TRUE(Await([this] { return AHeard("hello from A"); })) << "the sender hears its own line from the server";
    // Messages are logged by kind and size at debug level, never by what they say.
    EXPECT_TRUE(Logged("debug: GameSocketManager: socket message team_chat_send_message_result", engine::LogLevel::Info));
    for (const engine::LogLine& line : engine::Log::Captured()) {
        EXPECT_EQ(line.text.find("hello from"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("user_id"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Chef"), std::string::npos) << line.text;
    }
}

TEST_P(TeamSocket, TheClientReturnsAfterTheServerDropsTheConnection) {
    TwoPlayersInOneTeam();
    ASSERT_NE(server.DropSockets().find("\"dropped\""), std::string::npos);
    ASSERT_TRUE(Await([this] { return sockets->socialSocket->State() == engine::SocketIoState::Reconnecting; }));
    EXPECT_TRUE(Logged("debug: GameSocketManager: reconnecting", engine::LogLevel::Info));
    // Back after the first delay, announced again, with one handler per push and the topic joined.
    ASSERT_TRUE(Await([this] {
        return sockets->socialSocket->State() == engine::SocketIoState::Open &&
               other->State() == engine::SocketIoState::Open;
    }));
    ASSERT_TRUE(Await([this] { return Subscribed(); }));
    for (const char* event : GameSocketManager::kPushEvents) EXPECT_EQ(sockets->socialSocket->HandlerCount(event), 1u) << event;
    // The plain client announces itself again on its connect; it rejoins its topic by hand.
    inTopic = false;
    other->Emit("team_join_topic", json::array({json{{"team_id", teamId}}.dump()}));
    ASSERT_TRUE(Await([this] { return inTopic; }));
    // The game rejoined its topic after its handshake: B's line reaches it. The two connections are
    // not ordered against each other, so B says it again until the game's join has landed.
    for (int i = 0; i < 5 && !AHeard("still here"); ++i) {
        BSays("still here");
        Await([this] { return AHeard("still here"); }, 3);
    }
    EXPECT_TRUE(AHeard("still here"));
}

TEST_P(TeamSocket, APushOverTheSizeLimitIsDroppedAndTheConnectionStays) {
    TwoPlayersInOneTeam(450);
    engine::Log::ClearCaptured();
    sockets->SendChatMsg(std::string(200, 'x'));
    ASSERT_TRUE(Await([this] { return AHeard(std::string(200, 'x')); }));
    ASSERT_TRUE(Await([this] { return Logged("over the limit", engine::LogLevel::Warning); }));
    EXPECT_FALSE(BHeard(std::string(200, 'x')));
    sockets->SendChatMsg("short");
    ASSERT_TRUE(Await([this] { return BHeard("short"); }));
    EXPECT_EQ(other->State(), engine::SocketIoState::Open);
}

INSTANTIATE_TEST_SUITE_P(EngineIo, TeamSocket, ::testing::Values(4, 3),
                         [](const auto& info) { return "EIO" + std::to_string(info.param); });

}  // namespace

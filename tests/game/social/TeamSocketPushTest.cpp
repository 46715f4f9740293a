// The team socket's pushes and emits without a server: what each push raises on the social hub,
// which pushes change nothing (malformed, or naming another team or player), and what the topic
// moves and the sends put on the wire.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/Clock.h"
#include "online/EventManager.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"
#include "support/EngineTest.h"

namespace {

using nlohmann::json;

// Feeds the socket manager pushes by hand and reads back what it would send, with no server
// involved. Pushes enter through HandlePush and leave as EventManager events, which the fixture
// writes as short texts into heard. In the other direction, sends and team changes end up in the
// buffer of a client that never connects, and Emitted unpacks them. The player is 41 and the
// starting team is 7 throughout, which is what the checks on foreign teams and players lean on.
TeamData Team(int id, int joinStatus = -1) {
    TeamData t;
    t.id = id;
    t.join_status = joinStatus;
    return t;
}
// Holds the listeners and the unconnected client. The heard and times lists pile up over a test,
// so a test that makes several pushes clears them between pushes.
class TeamSocketPush : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Make<DataManager>("DataManager");
        DataLoginUtils::SetSyncUserId(41);
        social = Make<SocialDataManager>("SocialDataManager");
        social->setTeamData(Team(7, 0));
        sockets = Make<GameSocketManager>("GameSocketManager");
        // A client that never connects keeps what is emitted, to be read back.
        engine::SocketIoOptions options;
        options.url = "ws://127.0.0.1:9/socket.io/";
        options.autoConnect = false;
        options.reconnection = false;
        // Replaces whatever client the manager had, so the emits made through socialSocket stay in
        // this one's buffer.
        sockets->socialSocket = std::make_unique<engine::SocketIo>(options);
        // Each listener adds a prefix of its own, so one list shows which event was raised, with
        // what content and in what order.
        EventManager::onNewMsgRecieveEvent.Add(this, [this](const MessageData& m) { heard.push_back("new:" + m.msg); });
        EventManager::onAcceptItemResultEvent.Add(this, [this](const MessageData& m) {
            // The error number is part of the text, so "help:ok:0" and a refusal ending in ":1"
            // cannot be confused.
            heard.push_back("help:" + m.msg + ":" + std::to_string(m.msg_error));
        });
        EventManager::onTeamHasRemoveEvent.Add(this, [this](const std::vector<int>& ids) {
            heard.push_back("removed:" + json(ids).dump());
        });
        EventManager::onTeamEditEvent.Add(this, [this] { heard.push_back("edit"); });
        EventManager::onAcceptOrRejectEvent.Add(this, [this](bool a) { heard.push_back(a ? "accept" : "reject"); });
        // The order is boost, heart, server time. Later checks read times[0], times[1] and
        // times[2] accordingly.
        EventManager::onGetRequestTimeEvent.Add(this, [this](engine::DateTime b, engine::DateTime h, engine::DateTime s) {
            times = {b, h, s};
            heard.push_back("times");
        });
        EventManager::onGetChatCurrentMsgEvent.Add(this, [this](const std::vector<MessageData>&) { heard.push_back("history"); });
    }
    void TearDown() override {
        // The listeners capture this fixture, and the events outlive it, so they are taken off
        // before the base class tears down. A new listener in SetUp needs its Remove here, or a
        // later test would call into a destroyed object.
        EventManager::onNewMsgRecieveEvent.Remove(this);
        EventManager::onAcceptItemResultEvent.Remove(this);
        EventManager::onTeamHasRemoveEvent.Remove(this);
        EventManager::onTeamEditEvent.Remove(this);
        EventManager::onAcceptOrRejectEvent.Remove(this);
        EventManager::onGetRequestTimeEvent.Remove(this);
        EventManager::onGetChatCurrentMsgEvent.Remove(this);
        EngineTest::TearDown();
    }
    // The emitted events, each as its name and the one JSON text it carries.
    std::vector<std::pair<std::string, std::string>> Emitted() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const std::string& packet : sockets->socialSocket->Buffered()) {
            // Skips the two-character packet type in front of the JSON array, 42 for a Socket.IO
            // event: 42["name","{...}"] gives the name and one text.
            const json list = json::parse(packet.substr(2));
            // Asking for a string makes the read throw if an emit carries a JSON object in place
            // of JSON text, so the wire form is checked along the way.
            out.emplace_back(list[0].get<std::string>(), list[1].get<std::string>());
        }
        return out;
    }

    SocialDataManager* social = nullptr;
    GameSocketManager* sockets = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::DateTime> times;
};

// A readable chat line as the server sends it. Only the message varies, as that is the part the
// listeners write down.
json Line(const std::string& msg) { return json{{"msg", msg}, {"user_id", 3}, {"request_id", 12}, {"request_type", 0}}; }

TEST_F(TeamSocketPush, EachPushRaisesWhatItCarriesAndNothingWhenItDoesNotRead) {
    // One push and its whole effect: want is compared with the complete list, so an extra event
    // fails a case just as a lacking one does.
    struct Case {
        const char* what;
        const char* event;
        json args;
        std::vector<std::string> want;
        // When set, this text must turn up in the log, so an unreadable push is dropped with a
        // trace and not in silence.
        const char* logged;  // nullptr: nothing logged at error level
    };
    const Case cases[] = {
        {"a chat line", "team_chat_send_message_result", json::array({{{"status", 0}, {"data", Line("hi")}}}), {"new:hi"}, nullptr},
        {"a refused chat line", "team_chat_send_message_result", json::array({{{"status", 1}, {"data", Line("hi")}}}), {}, nullptr},
        {"status as a text", "team_chat_send_message_result", json::array({{{"status", "0"}, {"data", Line("hi")}}}), {}, nullptr},
        {"an envelope inside a text", "team_chat_send_message_result",
         json::array({json{{"status", 0}, {"data", Line("hi")}}.dump()}), {}, "GameSocketResultBase"},
        {"a line that is not a line", "team_chat_send_message_result",
         json::array({{{"status", 0}, {"data", {{"user_id", "x"}}}}}), {}, "GameSocketResultBase"},
        {"no argument", "team_chat_send_message_result", json::array(), {}, nullptr},
        {"a help that worked", "team_accept_request_heart_result", json::array({{{"status", 0}, {"data", Line("ok")}}}),
         {"help:ok:0"}, nullptr},
        {"a refused help", "team_accept_request_boost_result",
         json::array({{{"status", 1}, {"data", Line("Your own request")}}}), {"help:Your own request:1"}, nullptr},
        {"a refused help without its line", "team_accept_request_heart_result",
         json::array({{{"status", 1}, {"data", json::object()}}}), {}, nullptr},
        {"a changed request, whatever its status", "team_has_request_change_result",
         json::array({{{"status", 2}, {"data", Line("req")}}}), {"new:req"}, nullptr},
        {"removed requests", "team_has_request_remove_result", json::array({{{"status", 0}, {"data", {4, 5, 6}}}}),
         {"removed:[4,5,6]"}, nullptr},
        {"no removed requests", "team_has_request_remove_result", json::array({{{"status", 0}, {"data", json::object()}}}),
         {}, nullptr},
        {"removed requests that are not ids", "team_has_request_remove_result",
         json::array({{{"status", 0}, {"data", json::array({1, "x"})}}}), {}, nullptr},
        {"a join answered yes", "team_accept_request_join_result", json::array({"anything"}), {"accept"}, nullptr},
        {"a join answered no", "team_reject_request_join_result", json::array({json::object()}), {"reject"}, nullptr},
        {"an edit of the player's team", "team_edit_result", json::array({{{"status", 0}, {"data", {{"team_id", 7}}}}}),
         {"edit"}, nullptr},
        {"an edit of another team", "team_edit_result", json::array({{{"status", 0}, {"data", {{"team_id", 9}}}}}), {}, nullptr},
        {"a history that is not a list", "team_get_current_message_result",
         json::array({{{"status", 0}, {"data", {{"a", 1}}}}}), {}, "OnTeamGetCurrentMsgResult"},
        {"request times that are not an object", "team_user_request_time_result",
         json::array({{{"status", 0}, {"data", {{"data", "[1]"}}}}}), {}, nullptr},
        {"request times without inner data", "team_user_request_time_result",
         json::array({{{"status", 0}, {"data", {{"x", 1}}}}}), {}, nullptr},
    };
    // The event list and the captured log are emptied for each case, so neither an event nor an
    // error from an earlier push can satisfy a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        engine::Log::ClearCaptured();
        // Goes straight to the dispatcher, so no handshake or subscription is needed for a push to
        // be handled.
        sockets->HandlePush(c.event, c.args);
        EXPECT_EQ(heard, c.want);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(TeamSocketPush, RequestTimesFallBackOnTheServerTimeAndThenTheDevicesClock) {
    // Fixes the clock at noon, away from the 09:30 server time, so the hour tells which of the two
    // was used.
    SetUtcNow("2026/12/28 12:00:00");
    auto push = [this](json inner) {
        // Without this, three times left over from the push before would pass the size check even
        // if the new push raised nothing.
        times.clear();
        sockets->HandlePush("team_user_request_time_result", json::array({{{"status", 0}, {"data", {{"data", inner}}}}}));
    };
    // Only the server time is given, so boost and heart both take it: all three are 09:30.
    push({{"time_server", "2026/12/28 09:30:00"}});
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], times[2]);
    EXPECT_EQ(times[1], times[2]);
    EXPECT_EQ(times[2].Hour(), 9);

    // With no times at all the device's clock supplies the server time, and boost then follows
    // that.
    push(json::object());
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[2], engine::Clock::UtcNow());
    EXPECT_EQ(times[0], times[2]);

    // The inner data may come as a text holding the object; a time that does not parse is the earliest.
    push(json{{"time_server", "2026/12/28 09:30:00"}, {"heart", "2026/12/28 13:00:00"}, {"boost", "soon"}}.dump());
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[1].Hour(), 13);
    // An unreadable time is not treated like an absent one: "soon" gives the minimum, while
    // leaving boost out would have given 09:30.
    EXPECT_EQ(times[0], engine::DateTime::MinValue);
}

TEST_F(TeamSocketPush, TheHandshakeSubscribesOnceOnlyOnANumericSuccessForThisPlayer) {
    // Returns the handler count of one push event as a sign of whether the handshake subscribed.
    // The calls below build on each other, since the same socket is kept throughout.
    auto handshake = [this](json envelope) {
        sockets->HandlePush("user_connect_socket_result", json::array({envelope}));
        return sockets->socialSocket->HandlerCount("team_edit_result");
    };
    // The text "0" does not count as success, only the number 0 does.
    EXPECT_EQ(handshake({{"status", "0"}, {"data", {{"user_id", 41}}}}), 0u);
    EXPECT_EQ(handshake({{"status", 0}, {"data", {{"user_id", 99}}}}), 0u) << "an answer for another player";
    EXPECT_EQ(handshake({{"status", 0}, {"data", {{"user_id", 41}}}}), 1u);
    EXPECT_EQ(handshake({{"status", 0}, {"data", {{"user_id", 41}}}}), 1u) << "a second handshake does not stack";
    // The earlier counts looked at a single event; this goes through the whole list, so an event
    // left out of the subscription or added twice is caught.
    for (const char* event : GameSocketManager::kPushEvents) EXPECT_EQ(sockets->socialSocket->HandlerCount(event), 1u) << event;
    sockets->ShutDownAllEvents();
    EXPECT_EQ(sockets->socialSocket->HandlerCount("team_edit_result"), 0u);
}

TEST_F(TeamSocketPush, TheTopicFollowsTheTeamAndEveryEmitCarriesOneJsonText) {
    using Emits = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        TeamData next;
        // Order counts here: on a move the new topic is joined before the old one is left.
        Emits want;
    };
    const Case cases[] = {
        {"staying in team 7", Team(7, 0), {{"team_join_topic", R"({"team_id":7})"}}},
        {"moving to team 9", Team(9, 0),
         {{"team_join_topic", R"({"team_id":9})"}, {"team_leave_topic", R"({"team_id":7})"}}},
        {"leaving for no team", Team(0, -1), {{"team_leave_topic", R"({"team_id":7})"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        social->setTeamData(Team(7, 0));
        // A new client starts with an empty buffer, so only this case's emits are compared. It
        // reuses the old client's options, which are read before the old client is replaced.
        sockets->socialSocket = std::make_unique<engine::SocketIo>(sockets->socialSocket->options());
        // Set after the reset to team 7, so prevTeamData holds 7 when the event is raised. That
        // previous id is the one the leave message names.
        social->setTeamData(c.next);
        EventManager::RaiseTeamDataEvent(social->prevTeamData, social->teamData());
        EXPECT_EQ(Emitted(), c.want);
    }

    social->setTeamData(Team(7, 0));
    sockets->socialSocket = std::make_unique<engine::SocketIo>(sockets->socialSocket->options());
    DataLoginUtils::SetSyncFullName("Ada");
    sockets->SendStickerMsg(3, 2);
    sockets->SendRequestBoost(5);
    sockets->AcceptRequestHeart(12);
    // The payloads are compared as text, so the order of the keys is checked as well as their
    // values. A sticker goes out as a chat line with request type -1 and its sticker number
    // repeated as the message, here "3".
    EXPECT_EQ(Emitted(), (Emits{
        {"team_chat_send_message", R"({"team_id":7,"request_type":-1,"user_id":41,"fullname":"Ada","sticker_id":3,"sticker_cate":2,"msg":"3"})"},
        {"team_send_request_boost", R"({"team_id":7,"boost_id":5})"},
        {"team_accept_request_heart", R"({"team_id":7,"request_id":12})"},
    }));
}

TEST_F(TeamSocketPush, TheDepartureIsAnnouncedOnlyWithATeamRecordAndBeforeAChoiceOfProgressEverythingStops) {
    sockets->socialSocket = std::make_unique<engine::SocketIo>(sockets->socialSocket->options());
    // No record at all, which is not the same as the empty record used further down.
    social->setTeamData(std::nullopt);
    EventManager::RaiseBeforeLoginEvent();
    EXPECT_TRUE(Emitted().empty()) << "an owner without a record: nothing is sent";

    // An empty record is enough for the departure to be sent, even though it names no real team.
    social->setTeamData(TeamData{});
    // Subscribes first, so that the zero handler count at the end shows a removal and not merely
    // that nothing was ever added.
    sockets->SubscribeSocialEvent();
    EventManager::RaiseBeforeChooseDataEvent();
    const auto emitted = Emitted();
    // Exactly one message: the departure is not doubled and no topic message goes with it. ASSERT
    // is needed because the next lines read element 0.
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].first, "user_disconnect_socket");
    EXPECT_EQ(json::parse(emitted[0].second)["user_id"], 41);
    EXPECT_EQ(sockets->socialSocket->HandlerCount("team_chat_send_message_result"), 0u);
}

}  // namespace

// The local game server under its test fixture, spoken to through the engine's web client as the
// game speaks to it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackServer.h"

namespace {

using nlohmann::json;
using testsupport::LocalGameServer;
using Form = std::vector<std::pair<std::string, std::string>>;

// Starts a local game server for each test and speaks HTTP to it, so requests and replies cross a
// real connection. Post sends a form and pumps the engine until the request is done; Login is a
// Post with fixed fields, and the tests go on with the user id it answers. Progress can also be
// read from the server directly, which shows what a push really stored.
class LocalGameServerTest : public testsupport::EngineTest {
protected:
    // Posts a command as the game does and answers the reply body; fails the test on a transport failure.
    json Post(const std::string& command, Form form) {
        engine::HttpOptions o;
        o.url = server.BaseUrl() + command;
        o.method = engine::HttpMethod::Post;
        o.form = std::move(form);
        // Shorter than the 15 seconds of pumping below, so a stalled request ends with its own
        // error before the pump gives up.
        o.timeoutSeconds = 10.f;
        auto r = engine::Http::Send(std::move(o));
        EXPECT_TRUE(testsupport::PumpUntil(*driver, [&] { return r->isDone; }, 15.0));
        EXPECT_TRUE(r->Succeeded()) << command << ": " << r->error << " " << r->text;
        EXPECT_EQ(r->responseCode, 200);
        // With exceptions off, an unreadable body gives a discarded value instead of a throw, so
        // callers check what they get.
        return json::parse(r->text, nullptr, false);
    }
    // The device id doubles as the username and user_id is "0", which leaves the device id as the
    // one thing to tell players apart by.
    json Login(const std::string& deviceId) {
        return Post("user_login_by_device_id", {{"device_id", deviceId}, {"username", deviceId}, {"user_id", "0"},
                                                {"client_info", R"({"os":"Linux","device_name":"test box"})"},
                                                {"basic_info", R"({"pg":5,"last_time_sync":""})"}});
    }
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test talks to a server
        // that did not start.
        ASSERT_TRUE(server.Running()) << server.Error();
    }
    LocalGameServer server;
};

TEST_F(LocalGameServerTest, LoginByDeviceIdAnswersAPlayerWhoseWholeProgressIsDue) {
    json first = Login("dev-login");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["status"], "0");
    int userId = first["data"]["user_id"].get<int>();
    EXPECT_GT(userId, 0);
    EXPECT_EQ(first["data"]["need_force_push"], 1);
    EXPECT_EQ(first["msg_params"], "{}");

    // The same device is the same player; another device is another.
    EXPECT_EQ(Login("dev-login")["data"]["user_id"], userId);
    EXPECT_NE(Login("dev-other")["data"]["user_id"], userId);
}

TEST_F(LocalGameServerTest, APushWithABadDocumentIsRefusedAndStoresNothing) {
    std::string userId = std::to_string(Login("dev-bad")["data"]["user_id"].get<int>());
    // The outer document is valid JSON and cr_i is whole; only the text inside world1_i breaks
    // off, which shows when that inner text is parsed.
    Form push = {{"device_id", "dev-bad"}, {"user_id", userId}, {"username", "dev-bad"}, {"login_type", "0"},
                 {"data_sync", R"({"cr_i":{"ch":"{\"pg\":120}"},"world1_i":"{\"ch\":{\"unlock\":)"},
                 {"last_time_sync", ""}, {"is_force_update", "0"}};
    json refused = Post("user_sync_data", push);
    EXPECT_EQ(refused["status"], "4");
    // msg_params is JSON held as text, so it needs a parse of its own.
    EXPECT_EQ(json::parse(refused["msg_params"].get<std::string>())["field"], "data_sync");
    // The intact cr_i is not stored either: a push goes in whole or not at all, and the next login
    // still asks for everything.
    EXPECT_TRUE(json::parse(server.Progress("dev-bad"))["progress"].empty());
    EXPECT_EQ(Login("dev-bad")["data"]["need_force_push"], 1);

    // The same push with a whole document goes in.
    push[4].second = R"({"cr_i":{"ch":"{\"pg\":120}"}})";
    json accepted = Post("user_sync_data", push);
    EXPECT_EQ(accepted["status"], "0");
    // The ch text that was pushed is unpacked on the server, so pg sits directly under cr_i as the
    // number 120.
    EXPECT_EQ(json::parse(server.Progress("dev-bad"))["progress"]["cr_i"]["pg"], 120);
}

TEST_F(LocalGameServerTest, StoppingTheServerClosesItsPort) {
    std::string url = server.BaseUrl() + "config_get_time_server";
    server.Stop();
    EXPECT_FALSE(server.Running());
    engine::HttpOptions o;
    o.url = url;
    o.method = engine::HttpMethod::Post;
    o.form = {{"device_id", "dev-gone"}};
    o.timeoutSeconds = 5.f;
    // Sent by hand because Post expects success. A closed port shows as a network error with code
    // 0, as no HTTP reply exists.
    auto r = engine::Http::Send(std::move(o));
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return r->isDone; }, 10.0));
    EXPECT_TRUE(r->networkError);
    EXPECT_EQ(r->responseCode, 0);
}

}  // namespace

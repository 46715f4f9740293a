// Posting a request to the game server: replies come on the main thread, and without a server
// every request fails with a reason.
#include <gtest/gtest.h>

#include "engine/loop/MainThread.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"

namespace {

class APIServerManagerTest : public testsupport::EngineTest {};

TEST_F(APIServerManagerTest, WithoutAServerEveryRequestFailsOnALaterFrame) {
    std::string error;
    bool succeeded = false;
    APIServerManager::SendPostAPI(
        APIBase("user_change_profile"), [&](const APIResultBase&) { succeeded = true; },
        [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");  // never inside the caller's own call
    Frame();
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, "no game server configured");
}

TEST_F(APIServerManagerTest, LoginRepliesCarryTheirDataAndUnreadableRepliesFail) {
    testsupport::FakeGameServer server;
    server.Reply("user_login_by_device_id", R"({"status":0,"data":{"avatar_id":4}})");
    std::string data, status;
    APIServerManager::SendPostAPI(APILoginByDevice(), [&](const APIResultBase& result) {
        status = result.status;
        if (auto* login = dynamic_cast<const APILoginResult*>(&result)) data = login->data;
    });
    Frame();
    EXPECT_EQ(status, "0");
    EXPECT_EQ(data, R"({"avatar_id":4})");
    const APIPost* post = server.Last("user_login_by_device_id");
    ASSERT_NE(post, nullptr);
    EXPECT_NE(testsupport::FakeGameServer::Field(*post, "username"), "");
    EXPECT_NE(testsupport::FakeGameServer::Field(*post, "client_info"), "<absent>");

    for (const char* body : {"not json", "[1,2]", R"({"status":{"a":1}})"}) {
        SCOPED_TRACE(body);
        server.Reply("user_change_profile", body);
        bool succeeded = false;
        std::string error;
        APIServerManager::SendPostAPI(
            APIChangeProfile(), [&](const APIResultBase&) { succeeded = true; }, [&](const std::string& e) { error = e; });
        Frame();
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(error, "unreadable reply");
    }
}

}  // namespace

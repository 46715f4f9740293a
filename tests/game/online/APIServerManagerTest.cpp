// Posting a request to the game server: the wire form, which answers reach which callback, and
// that a headless run's clock waits for the answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "engine/loop/Time.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "support/LoopbackServer.h"

namespace {

class Transport : public testsupport::EngineTest {
protected:
    // What the callbacks reported. The code starts at -1 because 0 is a real failure code, and
    // kind stays null unless onSuccess ran.
    struct Outcome {
        int successes = 0, failures = 0;
        long code = -1;
        std::string error, status;
        const std::type_info* kind = nullptr;
    };
    // Sends one request and runs the single frame in which its answer is delivered. Both callbacks
    // share ownership of the outcome, so one that ran after this method returned would still write
    // to live memory; the caller gets a copy of the state after that frame.
    Outcome Post(const APIBase& request) {
        auto out = std::make_shared<Outcome>();
        APIServerManager::SendPostAPI(
            request,
            [out](const APIResultBase& r) {
                ++out->successes;
                out->status = r.status;
                out->kind = &typeid(r);
            },
            [out](long code, const std::string& error) {
                ++out->failures;
                out->code = code;
                out->error = error;
            });
        EXPECT_EQ(out->successes + out->failures, 0);  // never inside the caller's own call
        Frame();
        return *out;
    }
};

TEST_F(Transport, WithoutAServerEveryRequestFailsWithCodeZero) {
    // Even with no address to post to, the failure comes through onFailure in the next frame and
    // not from inside the send.
    GameSetting::SERVER_API_BASE_URL.clear();
    EXPECT_FALSE(APIServerManager::HasServer());
    Outcome o = Post(APIChangeProfile());
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.error, "no game server configured");
}

// Which transport answers reach onSuccess, one row per answer.
struct AnswerCase {
    APIReply reply;
    bool success;
    // Looked at only in failing rows, since onSuccess is handed no code.
    long code;
};
class Answers : public Transport, public ::testing::WithParamInterface<AnswerCase> {};

// The code must be exactly 200: a 201 with a body fails. The body must not be empty either, and in
// that case the failure still carries the code 200, so a handler cannot take 200 to mean that the
// request went through.
TEST_P(Answers, OnlyCode200WithABodySucceeds) {
    testsupport::FakeGameServer server;
    server.Queue("user_change_profile", GetParam().reply);
    Outcome o = Post(APIChangeProfile());
    EXPECT_EQ(o.successes, GetParam().success ? 1 : 0);
    EXPECT_EQ(o.failures, GetParam().success ? 0 : 1);
    if (!GetParam().success) EXPECT_EQ(o.code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Replies, Answers,
                         ::testing::Values(AnswerCase{APIReply::Ok(R"({"status":"0"})"), true, 200},
                                           AnswerCase{APIReply::Ok("garbage"), true, 200},  // read as an empty envelope
                                           AnswerCase{APIReply::Ok(""), false, 200},
                                           AnswerCase{APIReply{404, "HTTP 404", "{}"}, false, 404},
                                           AnswerCase{APIReply{201, "", "{}"}, false, 201},
                                           AnswerCase{APIReply::Failed(0, "timed out"), false, 0}));

// Reaching onSuccess means only that the transport delivered a body. Callers must still look at
// the status, which is empty here, while the result class follows the command even when the body
// cannot be read.
TEST_F(Transport, AGarbageReplyStillReachesOnSuccessAsAFailedEnvelope) {
    testsupport::FakeGameServer server;
    server.Reply("user_sync_data", "<html>");
    Outcome o = Post(APIPushData("{}", false));
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(o.status, "");
    EXPECT_EQ(o.kind, &typeid(APIPushDataResult));
}

TEST_F(Transport, AThrowingCallbackLeavesOnlyALogLine) {
    testsupport::FakeGameServer server;
    int failures = 0;
    // The request itself was answered, so an exception in the success handler must not turn into a
    // call of the failure handler. It must not escape the frame either, or the test would end
    // there.
    APIServerManager::SendPostAPI(
        APIChangeProfile(), [](const APIResultBase&) { throw std::runtime_error("boom"); },
        [&](long, const std::string&) { ++failures; });
    Frame();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Logged("user_change_profile reply handler threw: boom"));
}

TEST_F(Transport, ARequestOfADestroyedHostHearsNothing) {
    testsupport::FakeGameServer server;
    auto* manager = Make<APIServerManager>("APIServerManager");
    bool heard = false, failed = false;
    APIServerManager::SendPostAPI(APITeamMe(), [&](const APIResultBase&) { heard = true; });
    server.Unreachable("team_leave");
    APIServerManager::SendPostAPI(APITeamLeave(), nullptr, [&](long, const std::string&) { failed = true; });
    // Destroyed after both requests were sent but before the frame that would deliver their
    // answers. The count of one for team_me at the end shows that the request did go out and that
    // only its answer was dropped, for the successful and the failing request alike.
    engine::DestroyImmediate(manager->gameObject());
    Frame();
    EXPECT_FALSE(heard);
    EXPECT_FALSE(failed);
    EXPECT_EQ(server.Count("team_me"), 1);
}

TEST_F(Transport, EveryFormBeginsWithTheDeviceIdAndPlayerRequestsCarryTheIdentity) {
    DataLoginUtils::SetSyncUserId(42);
    DataLoginUtils::SetSyncLoginType(0);
    const std::string device = DataLoginUtils::GetDeviceID();
    ASSERT_FALSE(device.empty());
    APITeamInfoGetList list("[3,4]");
    // The whole form is compared, so order counts and no identity field may appear in a request
    // for a team list.
    EXPECT_EQ(list.GetPostData(), (APIBase::Form{{"device_id", device}, {"team_ids", "[3,4]"}}));
    APITeamJoin join;
    join.AddField("team_id", 7);
    join.AddField("confirmed", 1);
    const APIBase::Form& form = join.GetPostData();
    // The device id comes first, the identity next, and the fields added by the caller follow in
    // the order of their AddField calls. Numbers are stored as text, so 42 becomes "42".
    ASSERT_EQ(form.size(), 6u);
    EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"device_id", device}));
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"user_id", "42"}));
    EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"login_type", "0"}));
    EXPECT_EQ(form[5], (std::pair<std::string, std::string>{"confirmed", "1"}));
    const APILoginByDevice device_login;
    const APILoginByFacebook social_login;
    const APIPushData push("{}", true);
    const APIUserGetTimeServer time;
    const APIForceAvarID version;
    // Base pointers let five request classes go through one loop; they point at the locals above,
    // which must outlive it.
    for (const APIBase* request : std::initializer_list<const APIBase*>{&device_login, &social_login, &push, &time, &version})
        EXPECT_EQ(request->GetPostData().front().first, "device_id") << request->protocol();
}

TEST_F(Transport, PostsTheFormToTheBaseAddressAndHoldsTheHeadlessClockUntilTheAnswer) {
    // A real HTTP connection over loopback, so that the path, header and body can be read as they
    // arrive at a server.
    testsupport::LoopbackServer host;
    std::string accept, body, path;
    // The handler runs on the server's thread and writes to the test's locals. They are read only
    // after the frame in which the answer arrived.
    host.server.Post(R"(/apix/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
        accept = req.get_header_value("Accept");
        body = req.body;
        path = req.path;
        // Real time, far longer than a frame takes to run, so the answer can arrive in the first
        // frame only if that frame waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content(R"({"status":"0","data":{"time_server":"2026/12/28 10:00:00"}})", "application/json");
    });
    host.Start();
    // The base address ends in a slash and the command is appended to it, giving
    // /apix/config_get_time_server.
    GameSetting::SERVER_API_BASE_URL = host.Url("/apix/");
    bool answered = false;
    APIServerManager::SendPostAPI(APIUserGetTimeServer(), [&](const APIResultBase& r) {
        // The cast yields null for another result class, so a true answer also proves that the
        // command chose APIUserGetTimeResult and that its data was filled.
        const auto* time = dynamic_cast<const APIUserGetTimeResult*>(&r);
        answered = time && time->datas && time->datas->time_server == "2026/12/28 10:00:00";
    });
    const double before = engine::Time::timeAsDouble;
    Frame();  // waits for the server, then one step of game time, in which the answer arrives
    EXPECT_TRUE(answered);
    // About 0.3 s of real time passed, yet game time moved by one step; the tolerance only absorbs
    // rounding.
    EXPECT_NEAR(engine::Time::timeAsDouble - before, driver->step(), 1e-9);
    EXPECT_EQ(path, "/apix/config_get_time_server");
    EXPECT_EQ(accept, "application/json");
    EXPECT_EQ(body, "device_id=" + DataLoginUtils::GetDeviceID());
}

}  // namespace

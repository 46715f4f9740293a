// Login and the progress push against a fake game server: what each push carries, when pushes are
// retried, and that no change is lost on the way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "engine/loop/Time.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "support/InternetSwitch.h"

namespace {

using nlohmann::json;

// Drives the login and the repeated user_sync_data push of APIServerManager through the frame
// loop, then reads the posts the fake server recorded and their times. A typical test changes a
// stored value, logs in, lets time run and checks what DataSyncUtils still holds as pending.
// Replies must be arranged before the frames that need them: a standing reply, a queue of single
// ones, or a held push the test releases itself. This text is the standing login reply; tests that
// need a pull or a forced push replace it.
constexpr const char* LoginOk = R"({"status":"0","data":{"user_id":41,"server_time":"2026/12/28 10:00:00"}})";

class ProgressSync : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        DataSyncUtils::ClearSyncDatas();  // only what a test changes is pending
        net.Place(*driver);
        api = Make<APIServerManager>("APIServerManager");
        server.Reply("user_login_by_device_id", LoginOk);
    }
    // One frame is enough for the fake reply to arrive. The ASSERT leaves only this helper, not
    // the test that called it.
    void LogIn() {
        api->DoLogin();
        Frame();
        ASSERT_TRUE(api->isLogin);
    }
    std::vector<APIPost> Pushes() const { return server.All("user_sync_data"); }
    // A missing field reads as "<absent>", which is not JSON, so the parse throws and the test
    // fails at that point.
    static json Document(const APIPost& push) { return json::parse(testsupport::FakeGameServer::Field(push, "data_sync")); }
    // The value a push carries for a key of the currency store, in either form of the document.
    static json Gems(const APIPost& push) {
        json doc = Document(push);
        if (!doc.contains("cr_i")) return nullptr;
        // Both the store and its ch part may be an object or JSON text, so each is parsed only if
        // it is a string. For "cr_i":"{\"ch\":{\"pg\":75}}" the first parse gives the store, ch is
        // already an object, and the answer is 75. A push without the store or without pg answers
        // null.
        json store = doc["cr_i"].is_string() ? json::parse(doc["cr_i"].get<std::string>()) : doc["cr_i"];
        json ch = store["ch"].is_string() ? json::parse(store["ch"].get<std::string>()) : store["ch"];
        return ch.value("pg", json());
    }
    std::vector<double> PushTimes() const {
        std::vector<double> times;
        // posts and postTimes run in parallel, so one index gives a command and its time.
        for (size_t i = 0; i < server.posts.size(); ++i)
            if (server.posts[i].command == "user_sync_data") times.push_back(server.postTimes[i]);
        return times;
    }

    testsupport::InternetSwitch net;
    testsupport::FakeGameServer server;
    DataManager* data = nullptr;
    APIServerManager* api = nullptr;
};

TEST_F(ProgressSync, LoginByDeviceIdTakesTheServersIdentity) {
    DataLoginUtils::SetSyncDeviceId("dev-a");
    LogIn();
    const APIPost* login = server.Last("user_login_by_device_id");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(testsupport::FakeGameServer::Field(*login, "device_id"), "dev-a");
    EXPECT_EQ(testsupport::FakeGameServer::Field(*login, "username"), "dev-a");
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 41);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_TRUE(api->IsSyncRunning());
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        EXPECT_FALSE(Logged("dev-a", level)) << "device ids stay out of the log";
}

TEST_F(ProgressSync, PushesEveryThreeSecondsOnlyWhatChanged) {
    data->m_DataCurrency().SetGems(70);
    LogIn();
    RunFor(0.1);
    ASSERT_EQ(Pushes().size(), 1u) << "the first push goes right after the login";
    EXPECT_EQ(Gems(Pushes()[0]), 70);
    // Fewer stores than the full list of categories shows that only changed ones were sent.
    EXPECT_LT(Document(Pushes()[0]).size(), DataSyncUtils::GetAllDatasCategory().size()) << "not a whole push";
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[0], "is_force_update"), "0");
    // Two intervals of three seconds pass with nothing pending, and neither of them posts.
    RunFor(6);
    EXPECT_EQ(Pushes().size(), 1u) << "nothing changed, nothing sent";
    data->m_DataCurrency().SetGems(75);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 2u);
    // Comparing the whole document proves that no other store or key came along.
    EXPECT_EQ(Document(Pushes()[1]), json::parse(R"({"cr_i":"{\"ch\":{\"pg\":75}}"})")) << "the one change only";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(ProgressSync, RefusedPushesAreRetriedAfterGrowingDelaysThenTheRepetitionResumes) {
    data->m_DataCurrency().SetGems(70);
    // Five failures are used up by the first five pushes; the sixth is accepted.
    for (int i = 0; i < 5; ++i) server.Queue("user_sync_data", APIReply::Failed(0, "timed out"));
    const double start = engine::Time::timeAsDouble;
    LogIn();
    // The gaps add up to 5 + 7 + 10 + 14 + 14 = 50 seconds, so the sixth push falls just inside
    // the 52.
    RunFor(52);
    std::vector<double> t = PushTimes();
    ASSERT_EQ(t.size(), 6u);
    // The delay stops growing at 14, hence the value twice.
    const double expected[] = {5, 7, 10, 14, 14};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.1) << "gap " << i;
    EXPECT_LT(t[0] - start, 0.1);
    EXPECT_EQ(Gems(Pushes()[5]), 70) << "the retried push still carries the change";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_TRUE(api->IsSyncRunning());
    // After the accepted push the normal interval is back: this change goes out within three
    // seconds, not after another 14.
    data->m_DataCurrency().SetGems(71);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 7u);
    EXPECT_EQ(Gems(Pushes()[6]), 71);
}

TEST_F(ProgressSync, AServerThatStopsAnsweringMidPushLosesNothing) {
    // The push is left without an answer, so it stays in flight until the test releases it.
    server.Hold("user_sync_data");
    data->m_DataCurrency().SetGems(70);
    LogIn();
    RunFor(0.1);
    ASSERT_EQ(Pushes().size(), 1u);
    // Both changes are made while the push with 70 is still open.
    data->m_DataCurrency().SetGems(80);
    data->m_DataCurrency().SetInt("boost3", 4);
    // Three intervals pass, yet no second push may start beside the open one.
    RunFor(9);
    EXPECT_EQ(Pushes().size(), 1u) << "one push at a time";
    // Release fails the open push; Answer then ends the holding, so that the retry gets a reply.
    ASSERT_TRUE(server.Release(APIReply::Failed(0, "timed out")));
    server.Answer("user_sync_data");
    // Just over the first retry delay of five seconds.
    RunFor(5.1);
    ASSERT_EQ(Pushes().size(), 2u);
    // The failed batch is merged with the later changes and the newer value wins: 80, not the 70
    // that was sent first.
    EXPECT_EQ(Gems(Pushes()[1]), 80);
    EXPECT_NE(testsupport::FakeGameServer::Field(Pushes()[1], "data_sync").find("boost3"), std::string::npos);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_FALSE(DataSyncUtils::IsPushInFlight());
}

TEST_F(ProgressSync, ChangesMadeDuringAnAcceptedPushGoInTheNextOne) {
    server.Hold("user_sync_data");
    data->m_DataCurrency().SetGems(70);
    LogIn();
    RunFor(0.1);
    // Made after 70 was sent, so accepting that push must not clear this change from what is
    // pending.
    data->m_DataCurrency().SetGems(90);
    ASSERT_TRUE(server.Release(APIReply::Ok(R"({"status":"0","data":{"last_time_sync":"2026/12/28 10:00:04"}})")));
    server.Answer("user_sync_data");
    RunFor(3.1);
    ASSERT_EQ(Pushes().size(), 2u);
    EXPECT_EQ(Gems(Pushes()[1]), 90);
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "2026/12/28 10:00:04");
    // The time the server gave in its reply is stored and goes back with the next push.
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[1], "last_time_sync"), "2026/12/28 10:00:04");
}

TEST_F(ProgressSync, GarbageAndEmptyRepliesKeepTheBatchAndSendEverythingNext) {
    data->m_DataCurrency().SetGems(70);
    // Both replies arrive without a transport error but hold nothing readable, so the game cannot
    // know what was stored.
    server.Queue("user_sync_data", APIReply::Ok("<html>oops</html>"));
    server.Queue("user_sync_data", APIReply::Ok(""));
    LogIn();
    RunFor(0.1);
    // This mark makes the next push carry all stores; it drops back to 0 once a push is accepted.
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 1);
    // Covers two pushes at the normal interval of three seconds; the growing retry delays do not
    // apply here.
    RunFor(6.1);
    ASSERT_EQ(Pushes().size(), 3u);
    for (const APIPost& push : {Pushes()[1], Pushes()[2]}) {
        EXPECT_EQ(Document(push).size(), DataSyncUtils::GetAllDatasCategory().size()) << "a whole push";
        EXPECT_EQ(Gems(push), 70);
    }
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 0);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(ProgressSync, AForcedPushCarriesTheWholeProgressAndTheDevice) {
    // Asks for a push and a pull at once and offers a copy with 999 gems, so a pull that won would
    // show.
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"user_id":41,"need_force_push":1,"need_pull":1,
        "all_data":"{\"cr_i\":\"{\\\"pg\\\":999}\"}"}})");
    data->m_DataCurrency().SetGems(12);
    LogIn();
    EXPECT_EQ(data->m_DataCurrency().Gems(), 12) << "a forced push wins over a pull";
    RunFor(0.2);
    ASSERT_EQ(Pushes().size(), 1u);
    EXPECT_EQ(Document(Pushes()[0]).size(), DataSyncUtils::GetAllDatasCategory().size());
    // Carrying the whole progress does not by itself set is_force_update; that takes the mark set
    // below.
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[0], "is_force_update"), "0");

    // Makes the next push claim the account for this device and add client_info. The mark is spent
    // by that push and reads 0 afterwards.
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    data->m_DataCurrency().SetGems(13);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 2u);
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[1], "is_force_update"), "1");
    EXPECT_NE(testsupport::FakeGameServer::Field(Pushes()[1], "client_info"), "<absent>");
    EXPECT_EQ(DataLoginUtils::SyncForceLastDeviceId(), 0);
}

TEST_F(ProgressSync, APulledCopyWritesOnlyTheSyncedStores) {
    // The copy also names a user id of 99 and a login type of 1. Neither may replace the 41 and 0
    // of the login, while the gems do change from 12 to 120.
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"user_id":41,"need_pull":1,
        "all_data":"{\"cr_i\":\"{\\\"pg\\\":120}\",\"SyncUserId\":99,\"SyncLoginType\":1}"}})");
    data->m_DataCurrency().SetGems(12);
    LogIn();
    EXPECT_EQ(data->m_DataCurrency().Gems(), 120);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 41);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync()) << "the pulled copy is not pushed back as changes";
}

TEST_F(ProgressSync, FailedLoginsAreRetriedAfterGrowingDelays) {
    server.Unreachable("user_login_by_device_id");
    // Called directly because LogIn asserts a success that cannot come here.
    api->DoLogin();
    // Attempts fall at about 0, 5, 12, 22 and 36 seconds. With a delay that does not shrink, the
    // next one comes after 40, so five are counted.
    RunFor(40);
    std::vector<double> t;
    for (size_t i = 0; i < server.posts.size(); ++i)
        if (server.posts[i].command == "user_login_by_device_id") t.push_back(server.postTimes[i]);
    ASSERT_EQ(t.size(), 5u);
    const double expected[] = {5, 7, 10, 14};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.1);
    EXPECT_FALSE(api->isLogin);
    EXPECT_TRUE(Pushes().empty());
}

}  // namespace

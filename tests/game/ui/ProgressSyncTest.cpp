// The progress push against a scripted game server, for what the local game server never answers:
// failures with no reply at all in a row, an answer held back while the game changes more, and login
// replies that ask for two things at once or carry more than the synced stores. The rest runs against
// the local server itself (ServerSyncTest).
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

// A plain successful login: it asks for neither a pull nor a forced push, so ordinary syncing
// follows.
constexpr const char* LoginOk = R"({"status":"0","data":{"user_id":41,"server_time":"2026/12/28 10:00:00"}})";

// Runs the login and sync code against scripted answers. A test sets a standing answer with Reply,
// lines up single ones with Queue, or holds one back, then changes data, logs in and lets game
// time pass. What was sent, and when, is read back from the fake server. Two rhythms underlie the
// time spans used: pending changes go out about every 3 s, while failures are retried after 5, 7,
// 10 and then 14 s.
class ProgressSync : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        DataSyncUtils::ClearSyncDatas();  // only what a test changes is pending
        net.Place(*driver);
        api = Make<APIServerManager>("APIServerManager");
        // A standing answer; a test that needs another login reply sets it again before logging
        // in.
        server.Reply("user_login_by_device_id", LoginOk);
    }
    void LogIn() {
        api->DoLogin();
        // One frame is enough for the scripted login answer to be handled.
        Frame();
        ASSERT_TRUE(api->isLogin);
    }
    // Builds a new list on each call, so call it again after running more frames.
    std::vector<APIPost> Pushes() const { return server.All("user_sync_data"); }
    // The document travels as JSON text inside a form field, hence the parse.
    static json Document(const APIPost& push) { return json::parse(testsupport::FakeGameServer::Field(push, "data_sync")); }
    // The value a push carries for a key of the currency store, in either form of the document.
    static json Gems(const APIPost& push) {
        json doc = Document(push);
        // A push without the store gives JSON null, which equals no gem count, so a comparison
        // fails instead of the lookup throwing.
        if (!doc.contains("cr_i")) return nullptr;
        // The two forms nest their text differently. A push of changes has the store as text,
        // {"cr_i":"{\"ch\":{\"pg\":70}}"}, while the full form has an object whose ch is text,
        // {"cr_i":{"ch":"{\"pg\":70}"}}. Each level is parsed only where it is a string, so both
        // give 70.
        json store = doc["cr_i"].is_string() ? json::parse(doc["cr_i"].get<std::string>()) : doc["cr_i"];
        json ch = store["ch"].is_string() ? json::parse(store["ch"].get<std::string>()) : store["ch"];
        return ch.value("pg", json());
    }
    std::vector<double> PushTimes() const {
        std::vector<double> times;
        // The posts and their times share an index, and other commands are among them, so the
        // filter has to look at the post.
        for (size_t i = 0; i < server.posts.size(); ++i)
            if (server.posts[i].command == "user_sync_data") times.push_back(server.postTimes[i]);
        return times;
    }

    testsupport::InternetSwitch net;
    testsupport::FakeGameServer server;
    DataManager* data = nullptr;
    APIServerManager* api = nullptr;
};

TEST_F(ProgressSync, RefusedPushesAreRetriedAfterGrowingDelaysThenTheRepetitionResumes) {
    data->m_DataCurrency().SetGems(70);
    // Five failures are queued; the sixth push finds the queue empty and is accepted.
    for (int i = 0; i < 5; ++i) server.Queue("user_sync_data", APIReply::Failed(0, "timed out"));
    const double start = engine::Time::timeAsDouble;
    LogIn();
    // The gaps add up to 50 s, so this ends 2 s after the sixth push, before the next repetition
    // is due.
    RunFor(52);
    std::vector<double> t = PushTimes();
    ASSERT_EQ(t.size(), 6u);
    // The delay grows up to 14 s and stays there.
    const double expected[] = {5, 7, 10, 14, 14};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.1) << "gap " << i;
    EXPECT_LT(t[0] - start, 0.1);
    EXPECT_EQ(Gems(Pushes()[5]), 70) << "the retried push still carries the change";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_TRUE(api->IsSyncRunning());
    data->m_DataCurrency().SetGems(71);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 7u);
    EXPECT_EQ(Gems(Pushes()[6]), 71);
}

TEST_F(ProgressSync, ChangesMadeDuringAnAcceptedPushGoInTheNextOne) {
    // Keeps the first push, which carries 70, unanswered while the gems change again.
    server.Hold("user_sync_data");
    data->m_DataCurrency().SetGems(70);
    LogIn();
    RunFor(0.1);
    data->m_DataCurrency().SetGems(90);
    // Accepting the push with 70 must not mark the newer 90 as sent.
    ASSERT_TRUE(server.Release(APIReply::Ok(R"({"status":"0","data":{"last_time_sync":"2026/12/28 10:00:04"}})")));
    server.Answer("user_sync_data");
    RunFor(3.1);
    ASSERT_EQ(Pushes().size(), 2u);
    EXPECT_EQ(Gems(Pushes()[1]), 90);
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "2026/12/28 10:00:04");
    // The time from the first answer is stored and sent back with the next push.
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[1], "last_time_sync"), "2026/12/28 10:00:04");
}

TEST_F(ProgressSync, AForcedPushCarriesTheWholeProgressAndTheDevice) {
    // Asks for a forced push and a pull together; the copy's 999 gems would show up if the pull
    // were applied.
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"user_id":41,"need_force_push":1,"need_pull":1,
        "all_data":"{\"cr_i\":\"{\\\"pg\\\":999}\"}"}})");
    data->m_DataCurrency().SetGems(12);
    LogIn();
    EXPECT_EQ(data->m_DataCurrency().Gems(), 12) << "a forced push wins over a pull";
    RunFor(0.2);
    ASSERT_EQ(Pushes().size(), 1u);
    EXPECT_EQ(Document(Pushes()[0]).size(), DataSyncUtils::GetAllDatasCategory().size());
    // Sending the whole progress and claiming the account are separate: need_force_push fills the
    // document but leaves this flag at 0.
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[0], "is_force_update"), "0");

    // This is the setting that raises is_force_update; it is back at 0 once the push has been
    // accepted.
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    data->m_DataCurrency().SetGems(13);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 2u);
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes()[1], "is_force_update"), "1");
    EXPECT_NE(testsupport::FakeGameServer::Field(Pushes()[1], "client_info"), "<absent>");
    EXPECT_EQ(DataLoginUtils::SyncForceLastDeviceId(), 0);
}

TEST_F(ProgressSync, APulledCopyWritesOnlyTheSyncedStores) {
    // Besides the currency store, the copy holds login values that differ from the real ones, to
    // show that they are ignored.
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"user_id":41,"need_pull":1,
        "all_data":"{\"cr_i\":\"{\\\"pg\\\":120}\",\"SyncUserId\":99,\"SyncLoginType\":1}"}})");
    // Also leaves a change pending, so the last check shows that the pull drops it.
    data->m_DataCurrency().SetGems(12);
    LogIn();
    EXPECT_EQ(data->m_DataCurrency().Gems(), 120);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 41);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync()) << "the pulled copy is not pushed back as changes";
}

TEST_F(ProgressSync, APushThatFailedWhileTheConnectionWasDownGoesOnceItIsBackAndTheRepetitionResumes) {
    LogIn();
    RunFor(0.2);
    // The counts below are relative, so it does not matter how many pushes the login itself
    // caused.
    const size_t before = Pushes().size();
    // The server goes away mid-session; the retry comes due while the connection counts as lost.
    server.Queue("user_sync_data", APIReply::Failed(0, "connection refused"));
    data->m_DataCurrency().SetGems(70);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), before + 1);
    net.Set(false);
    // Longer than the first 5 s retry delay, so the retry falls due while offline and has to
    // survive that.
    RunFor(20);
    EXPECT_EQ(Pushes().size(), before + 1) << "nothing goes while offline";
    net.Set(true);
    RunFor(3.1);
    ASSERT_GE(Pushes().size(), before + 2) << "the change goes once the connection is back";
    EXPECT_EQ(Gems(Pushes()[before + 1]), 70);
    EXPECT_TRUE(api->IsSyncRunning());
    // Counted anew, since more than one push may have gone since the connection returned.
    const size_t resumed = Pushes().size();
    data->m_DataCurrency().SetGems(71);
    RunFor(3.1);
    ASSERT_GT(Pushes().size(), resumed) << "and the repetition carries on";
    EXPECT_EQ(Gems(Pushes().back()), 71);
}

TEST_F(ProgressSync, AWholePushIsTheFullFormAloneAndThePendingAchievementsFollowInALitePush) {
    // Asks for a whole push, while the achievement added next is a change that the full form
    // leaves out.
    DataLoginUtils::SetSyncAllDatas(1);
    data->GetDataAchievement().AddScoreAchiment(24, 3);
    data->m_DataCurrency().SetGems(55);
    server.Queue("user_sync_data", APIReply::Failed(0, "timed out"));
    LogIn();
    RunFor(0.2);
    ASSERT_EQ(Pushes().size(), 1u);
    const json whole = Document(Pushes()[0]);
    EXPECT_FALSE(whole.contains("achi")) << "the full form holds no achievement records";
    for (auto& [category, record] : whole.items()) {
        ASSERT_TRUE(record.is_object()) << category;
        EXPECT_EQ(record.size(), 1u) << category;
        EXPECT_TRUE(record["ch"].is_string()) << category;
    }
    // The achievement must stay pending, because the whole push does not contain it.
    EXPECT_TRUE(DataSyncUtils::IsNeedSync()) << "a push that failed keeps them";
    // Just past the first retry delay of 5 s.
    RunFor(5.1);
    ASSERT_GE(Pushes().size(), 2u);
    EXPECT_FALSE(Document(Pushes()[1]).contains("achi")) << "the retried whole push is the full form too";
    EXPECT_EQ(Gems(Pushes()[1]), 55);
    // Once the whole push is taken, what is still pending goes as changes: the achievements alone.
    RunFor(3.1);
    ASSERT_EQ(Pushes().size(), 3u);
    const json lite = Document(Pushes()[2]);
    ASSERT_TRUE(lite.contains("achi")) << lite.dump();
    // The gems went with the accepted whole push, so sending them again here would mean their
    // change was not cleared.
    EXPECT_EQ(lite.size(), 1u) << "only what is still pending: " << lite.dump();
    const json achi = json::parse(lite["achi"].get<std::string>());
    // The score added above for id 24 comes back under the key "24", with the id and the 3 as its
    // first two values.
    EXPECT_EQ(achi["ch"]["24"], json::array({24, 3, 0}));
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

// A server that refuses every push, by its answer or by its HTTP status.
struct RefusalCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    APIReply reply;
    // Text that the log line must contain to tell this refusal from the others.
    const char* logged;
};

// GoogleTest finds this through the type's namespace; without it, a failure would show the struct
// as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The fixture already is a GoogleTest test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class RefusedPushes : public ProgressSync, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPushes, AreSaidOnceAndSentAgainOnlyAfterGrowingDelays) {
    const RefusalCase& c = GetParam();
    data->m_DataCurrency().SetGems(70);
    // Enough refusals for a minute: pushes at 0, 5, 12, 22, 36 and 50 s.
    for (int i = 0; i < 6; ++i) server.Queue("user_sync_data", c.reply);
    // Drops earlier lines, so the count below covers this run alone.
    engine::Log::ClearCaptured();
    LogIn();
    RunFor(60);
    const std::vector<double> t = PushTimes();
    // The sixth refusal, at 50 s, is followed by a 14 s wait, so the seventh push is due at 64 s,
    // after this check and within the 15 s run below.
    ASSERT_EQ(t.size(), 6u) << "60 s of refusals, not one push every 3 s";
    const double gaps[] = {5, 7, 10, 14, 14};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(t[i + 1] - t[i], gaps[i], 0.2) << "gap " << i;
    int lines = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.text.find("refused the progress push") != std::string::npos) {
            ++lines;
            EXPECT_NE(line.text.find(c.logged), std::string::npos) << line.text;
        }
    // Six refusals in a row give a single line.
    EXPECT_EQ(lines, 1);
    // Once the server takes it again, the repetition resumes at its own pace.
    RunFor(15);
    const size_t accepted = Pushes().size();
    ASSERT_EQ(accepted, 7u);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    data->m_DataCurrency().SetGems(71);
    RunFor(3.1);
    ASSERT_EQ(Pushes().size(), accepted + 1);
    EXPECT_EQ(Gems(Pushes().back()), 71);
}

// The first case succeeds as an HTTP request and is refused by the status in its body; the other
// two are refused by the HTTP status itself.
INSTANTIATE_TEST_SUITE_P(
    Server, RefusedPushes,
    ::testing::Values(RefusalCase{"StatusAnswer", APIReply::Ok(R"({"status":"2","msg":"bad document"})"), "status 2"},
                      RefusalCase{"BadRequest", APIReply{400, "HTTP 400", "{}"}, "HTTP 400"},
                      RefusalCase{"ServerError", APIReply{500, "HTTP 500", "{}"}, "HTTP 500"}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers that ask the game to act again at once, from a server that gives them over and over.
struct RepeatCase {
    const char* name;
    const char* command;  // the command whose every answer is `reply`
    const char* reply;
    const char* counted;  // the request the answer brings back
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedAnswers : public ProgressSync, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedAnswers, AreMetAfterGrowingDelaysWithALogLine) {
    const RepeatCase& c = GetParam();
    // In the first case this replaces the fixture's login answer; in the second the login still
    // succeeds and the push is what asks for a new one.
    server.Reply(c.command, c.reply);
    data->m_DataCurrency().SetGems(70);
    // LogIn() is not used because it requires a successful login, which the first case does not
    // script.
    api->DoLogin();
    RunFor(60);
    std::vector<double> times;
    for (size_t i = 0; i < server.posts.size(); ++i)
        if (server.posts[i].command == c.counted) times.push_back(server.postTimes[i]);
    // Also guards the access to the second entry below.
    ASSERT_GE(times.size(), 5u);
    EXPECT_LE(times.size(), 9u) << "60 s of such answers";
    // The first comes back at once; then 5, 7, 10 and 14 s, and 14 s from there on.
    EXPECT_LT(times[1] - times[0], 3.5);
    const double gaps[] = {5, 7, 10, 14};
    // Compares as many gaps as there are: five requests give three after the first quick repeat.
    // The wide tolerance leaves room for the push that comes between two logins in the second
    // case.
    for (size_t i = 0; i < 4 && i + 2 < times.size(); ++i)
        EXPECT_NEAR(times[i + 2] - times[i + 1], gaps[i], 3.5) << "gap " << i + 1;
    EXPECT_TRUE(Logged("again", engine::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(
    Server, RepeatedAnswers,
    ::testing::Values(
        RepeatCase{"NeedCreateNewDevice", "user_login_by_device_id",
                   R"({"status":"3","data":{"need_create_new_device":1}})", "user_login_by_device_id"},
        RepeatCase{"NeedRelogin", "user_sync_data", R"({"status":"3","data":{"need_relogin":1}})",
                   "user_login_by_device_id"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

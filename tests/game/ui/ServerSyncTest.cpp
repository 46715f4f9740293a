// Login, the progress push and its retries against the local game server itself: what goes over the
// wire is watched on its way, and what the server ends up storing is read back from it.
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/GameData.h"
#include "events/SeasonPassManager.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "online/SocialNetwork.h"
#include "social/SocialDataManager.h"
#include "online/EventManager.h"
#include "engine/platform/Prefs.h"
#include "engine/services/SocialPlatform.h"
#include "ui/qa/CheatForQA.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackServer.h"

namespace {

using nlohmann::json;

// One request as it left the client, stamped with game time before any answer came. Gaps measured
// between two of these therefore run from departure to departure and include the time an answer
// took.
struct Sent {
    APIPost post;
    double time;  // game time
};

// Takes the first form field with that name. A missing field gives a marker instead of an empty
// string, because some fields are legitimately sent empty, avatar_url for one.
std::string Field(const APIPost& post, const std::string& name) {
    for (const auto& [key, value] : post.form)
        if (key == name) return value;
    return "<absent>";
}

// Runs the real client classes against a server process of its own. Tests compare three views of
// the same event: what left the client (`sent`), what the client now believes (DataLoginUtils,
// DataSyncUtils) and what the server kept (Stored). A change in sync behaviour usually has to hold
// in all three.
class ServerSync : public testsupport::EngineTest {
protected:
    // The order matters: the API manager asks for the country without being told to, so the server
    // address, the recording transport and the device id must be in place before it is made. The
    // data manager comes first so that the pending changes can be cleared before anything is sent.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Running()) << server.Error();
        savedBase_ = GameSetting::SERVER_API_BASE_URL;
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        data = Make<DataManager>("DataManager");
        DataSyncUtils::ClearSyncDatas();  // only what a test changes is pending
        net.Place(*driver);
        // Every request still goes over the web to the server; the test only looks at it on its way.
        APIServerManager::SetTransport([this](const APIPost& post, APIExtensions::Done done) {
            // Recorded before the post is handed on, so a request that the server later refuses,
            // garbles or cuts off still counts as sent. The retry tests rely on seeing those
            // failed attempts.
            sent.push_back({post, engine::Time::timeAsDouble});
            APIExtensions::PostOverHttp(post, std::move(done));
        });
        // Stored reads this id by default, and the login test searches the logs for it, so the
        // three must stay the same text.
        DataLoginUtils::SetSyncDeviceId("dev-a");
        api = Make<APIServerManager>("APIServerManager");
    }
    // The base address is static and outlives the fixture; without putting it back, the next test
    // would inherit the address of a server that is gone.
    void TearDown() override {
        GameSetting::SERVER_API_BASE_URL = savedBase_;
        EngineTest::TearDown();
    }

    // Waits on the isLogin flag, so a test that logs in a second time must clear the flag first or
    // the wait is met by the earlier login. The 15 seconds cover a login that is answered at once
    // or after a short retry, not a long row of failures.
    void LogIn() {
        api->DoLogin();
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [this] { return api->isLogin; }, 15.0));
    }
    // Runs until the pushes so far have been answered and accepted.
    bool SettlePushes() {
        // Settled means no push is under way and neither the whole batch nor a forced push is
        // still owed. A change waiting for its next three-second beat does not hold this up, so
        // tests run three seconds after a change before calling it.
        return testsupport::PumpUntil(*driver, [] {
            return !DataSyncUtils::IsPushInFlight() && DataLoginUtils::SyncAllDatas() == 0 &&
                   DataLoginUtils::SyncForceLastDeviceId() == 0;
        }, 15.0);
    }
    // Copies the matching requests in the order they were sent, failed ones included. The copies
    // keep their indexes and contents while later frames add to `sent`.
    std::vector<Sent> Of(const std::string& command) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.post.command == command) out.push_back(s);
        return out;
    }
    std::vector<Sent> Pushes() const { return Of("user_sync_data"); }
    // The progress travels as JSON text inside one form field, so it needs a parse of its own. A
    // push without that field throws here, since the marker from Field is not JSON.
    static json Document(const Sent& push) { return json::parse(Field(push.post, "data_sync")); }
    // Whole means that each category the client knows appears as a key, whatever it holds. A push
    // of one changed store, such as cr_i alone, lacks the others and counts as partial.
    static bool IsWhole(const Sent& push) {
        const json document = Document(push);
        for (const std::string& category : DataSyncUtils::GetAllDatasCategory())
            if (!document.contains(category)) return false;
        return true;
    }
    // Asks the server itself, not the client's copy. A device the server does not know, or a reply
    // that does not parse, gives an empty object, so callers can take its size or index it without
    // a check.
    json Stored(const std::string& deviceId = "dev-a") {
        json reply = json::parse(server.Progress(deviceId), nullptr, false);
        return reply.is_object() ? reply : json::object();
    }
    // Tells the server how to treat coming requests. The reply is checked because a rule that did
    // not register would let the request through normally, and the test would then fail far from
    // the cause.
    void Rule(const json& rule) { ASSERT_FALSE(server.Behave(rule.dump()).empty()) << rule.dump(); }
    // The network's token for a social id, as its own player's device would hold it.
    static std::string TokenOf(const std::string& id, const std::string& name) {
        // The platform holds one account at a time, so this replaces the current one and leaves it
        // signed out. A test must therefore set its own player's account after calling this, not
        // before.
        engine::SocialPlatform::SetAccount(id, name);
        engine::SocialPlatform::SetLoggedIn(true);
        std::string token = engine::SocialPlatform::AccessToken();
        engine::SocialPlatform::SetLoggedIn(false);
        return token;
    }
    // A social login from another device; the reply's data when the server took it.
    std::optional<json> SocialLoginFrom(const std::string& deviceId, const std::string& id, const std::string& name,
                                        const std::string& token) {
        // Uses the same transport as the client, so this login lands in `sent` as well: a test
        // that counts user_login_by_cloud_username must include it.
        std::optional<json> answer;
        bool done = false;
        APIServerManager::SendPostAPI("user_login_by_cloud_username",
                                      {{"device_id", deviceId}, {"login_type", "1"}, {"username", id}, {"fullname", name},
                                       {"token", token}, {"avatar_url", ""}, {"user_id", "0"}},
                                      [&](const APIResultBase& r) {
                                          // Both callbacks set the flag, so the wait ends on a
                                          // failure too. A refused login is then told apart by the
                                          // answer staying empty.
                                          done = true;
                                          if (r.IsSucessRequest() && r.dataResponse) answer = *r.dataResponse;
                                      },
                                      [&](long, const std::string&) { done = true; });
        EXPECT_TRUE(testsupport::PumpUntil(*driver, [&] { return done; }));
        return answer;
    }

    // The server is started anew for each test, so accounts, mails and rules never carry over from
    // one test to the next.
    testsupport::LocalGameServer server;
    testsupport::InternetSwitch net;
    DataManager* data = nullptr;
    // Not fixed for the whole test: the country tests destroy this object and point the member at
    // a new one, and lambdas that read it through `this` follow along.
    APIServerManager* api = nullptr;
    // Grows from SetUp to the end of the test and is never cleared. A test interested in one phase
    // notes the size first and scans from there.
    std::vector<Sent> sent;

private:
    std::string savedBase_;
};

TEST_F(ServerSync, ADeviceLogsInAndOnlyWhatChangedGoesUpEveryThreeSeconds) {
    data->m_DataCurrency().SetGems(70);
    LogIn();
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    ASSERT_TRUE(SettlePushes());
    json stored = Stored();
    EXPECT_EQ(stored["user_id"], DataLoginUtils::SyncUserId()) << "the account the server made for this device";
    EXPECT_GT(DataLoginUtils::SyncUserId(), 0);
    EXPECT_EQ(stored["last_device"], "dev-a");
    EXPECT_EQ(stored["last_time_sync"], DataLoginUtils::SyncLastTime());
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 70);
    ASSERT_EQ(Pushes().size(), 1u);
    EXPECT_TRUE(IsWhole(Pushes()[0])) << "a new account gets the whole progress first";

    // Six seconds span two beats, so an unchanged store has two chances to be sent by mistake.
    RunFor(6);
    EXPECT_EQ(Pushes().size(), 1u) << "nothing changed, nothing sent";
    data->m_DataCurrency().SetGems(75);
    RunFor(3);
    ASSERT_TRUE(SettlePushes());
    ASSERT_EQ(Pushes().size(), 2u);
    // Two layers of JSON: the category's value is itself text, and inside it "ch" holds just the
    // changed keys. The server merges these into its copy, which is why the stored progress is
    // read without "ch".
    EXPECT_EQ(Document(Pushes()[1]), json::parse(R"({"cr_i":"{\"ch\":{\"pg\":75}}"})")) << "the one change only";
    // The six idle seconds hold two empty beats and the change leaves on the third, so 3 x 3 = 9
    // seconds after the first push.
    EXPECT_NEAR(Pushes()[1].time - Pushes()[0].time, 9.0, 0.1) << "on the three-second beat";
    // `stored` still holds the state from before this push, so the check is that the client sent
    // back the time the server gave it last.
    EXPECT_EQ(Field(Pushes()[1].post, "last_time_sync"), stored["last_time_sync"]);
    stored = Stored();
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 75);
    EXPECT_GT(stored["progress"].size(), 1u) << "the stores of the whole push are still there";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());

    // A second login of the same device is the same account, and the server asks for no choice.
    const int userId = DataLoginUtils::SyncUserId();
    // Cleared by hand, otherwise LogIn would see the flag of the first login and return before the
    // second one was answered.
    api->isLogin = false;
    LogIn();
    EXPECT_EQ(DataLoginUtils::SyncUserId(), userId);
    EXPECT_FALSE(api->IsChooseData);
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        EXPECT_FALSE(Logged("dev-a", level)) << "device ids stay out of the log";
    EXPECT_EQ(server.Output().find("dev-a"), std::string::npos) << "and out of the server's";
}

TEST_F(ServerSync, LoginAndLogoutReachTheirListenersInOrder) {
    std::vector<std::string> heard;
    // Only the address is used, as the key under which both listeners are added and later removed;
    // the value means nothing.
    const int owner = 0;
    EventManager::onAfterLoginEvent.Add(&owner, [&](bool result, bool cloud) {
        heard.push_back(std::string("login ") + (result ? "ok" : "failed") + (cloud ? " cloud" : ""));
    });
    // Records the login flag at the moment the event fires. "logout:0" thus proves that the flag
    // was already down when listeners heard of the logout.
    EventManager::onLogoutEvent.Add(&owner, [&] { heard.push_back("logout:" + std::to_string(api->isLogin)); });
    LogIn();
    EXPECT_EQ(heard, (std::vector<std::string>{"login ok"}));

    api->DoLogOut();
    // Logging out starts a fresh login without another call from the test, which is where the
    // third entry comes from.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return heard.size() == 3; }, 15.0));
    EXPECT_EQ(heard, (std::vector<std::string>{"login ok", "logout:0", "login ok"}))
        << "the logout is heard once the account is left, before the next login";
    // The listeners refer to locals of this test and the events are static, so leaving them
    // registered would let a later login write into a vector that no longer exists.
    EventManager::onAfterLoginEvent.Remove(&owner);
    EventManager::onLogoutEvent.Remove(&owner);
    EXPECT_FALSE(EventManager::onAfterLoginEvent.HasListeners());
}

// The rules and the gaps have to agree: each failed push is followed by one gap, so a rule with a
// count of 4 needs four gaps, and two rules without a count need two.
struct TroubleCase {
    const char* name;
    std::vector<json> rules;    // what the next pushes meet, in order
    std::vector<double> gaps;   // between one push and the next, until one is accepted
};

// GoogleTest finds this by argument type and shows the case's name in its messages; without it a
// failing case would be printed as raw bytes.
void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class PushTrouble : public ServerSync, public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(PushTrouble, EveryChangeReachesTheServerOnceItAnswersAgain) {
    const TroubleCase& c = GetParam();
    data->m_DataCurrency().SetGems(70);
    LogIn();
    ASSERT_TRUE(SettlePushes());
    // Set only after the first whole push has been accepted, so the trouble meets the small push
    // that follows and not the one that belongs to the login.
    for (const json& rule : c.rules) Rule(rule);
    data->m_DataCurrency().SetGems(71);
    data->m_DataCurrency().SetInt("boost3", 4);
    RunFor(3);
    ASSERT_GE(Pushes().size(), 2u);
    EXPECT_FALSE(IsWhole(Pushes()[1])) << "the change alone meets the trouble";
    // Long enough for the slowest case, 5 + 7 + 10 + 14 = 36 seconds, with time left over in which
    // a needless extra push would show.
    RunFor(50);
    ASSERT_TRUE(SettlePushes());
    std::vector<Sent> pushes = Pushes();
    ASSERT_GE(pushes.size(), 2 + c.gaps.size());
    // Push 0 belongs to the login and push 1 is the change that first fails, so gap i lies between
    // pushes i + 1 and i + 2. With four failures, pushes 1 to 4 fail, push 5 is accepted and the
    // total is 2 + 4 = 6.
    for (size_t i = 0; i < c.gaps.size(); ++i)
        EXPECT_NEAR(pushes[i + 2].time - pushes[i + 1].time, c.gaps[i], 0.1) << "gap " << i;
    // After a failure the client cannot tell what the server kept, and so each retry carries all
    // categories instead of the change alone.
    for (size_t i = 2; i < 2 + c.gaps.size(); ++i) EXPECT_TRUE(IsWhole(pushes[i])) << "push " << i << " sends everything";
    EXPECT_EQ(pushes.size(), 2 + c.gaps.size()) << "nothing more once the server has it all";
    json stored = Stored()["progress"]["cr_i"];
    EXPECT_EQ(stored["pg"], 71);
    EXPECT_EQ(stored["boost3"], 4);
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_TRUE(api->IsSyncRunning()) << "the repetition goes on";
}

// Builds a rule for progress pushes; keys in `extra` replace the defaults. Without a count a rule
// is used up by one push, with a count by that many, and with a count of 0 it stays until it is
// cleared.
json On(const char* mode, json extra = json::object()) {
    json rule = {{"command", "user_sync_data"}, {"mode", mode}};
    rule.update(extra);
    return rule;
}

// The last argument turns each case's name into the end of its test name. GoogleTest accepts only
// letters and digits there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(
    Server, PushTrouble,
    ::testing::Values(
        // The server's front is briefly away: retried after growing delays.
        TroubleCase{"BadGateway", {On("http_error", {{"http_status", 502}, {"count", 4}})}, {5, 7, 10, 14}},
        TroubleCase{"GatewayTimeout", {On("http_error", {{"http_status", 504}, {"count", 2}})}, {5, 7}},
        // A refusal, by status or by answer, is not repeated at the repetition's pace: it waits
        // the same growing delays.
        TroubleCase{"ServerError", {On("http_error", {{"http_status", 500}, {"count", 2}})}, {5, 7}},
        TroubleCase{"Refused", {On("refuse", {{"count", 2}})}, {5, 7}},
        TroubleCase{"GarbageThenEmpty", {On("garbage"), On("empty")}, {5, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerSync, AServerThatStopsAnsweringMidPushGetsTheBatchLaterAndLosesNothing) {
    data->m_DataCurrency().SetGems(70);
    LogIn();
    ASSERT_TRUE(SettlePushes());
    // Every push is cut off unanswered until the server comes back (the web client's own second try too).
    Rule(On("drop", {{"count", 0}}));
    data->m_DataCurrency().SetGems(80);
    RunFor(3);
    ASSERT_EQ(Pushes().size(), 2u);
    // The retry delay starts when the client gives up on the push, not when the push left, so the
    // failure time is taken only after this wait.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return !DataSyncUtils::IsPushInFlight(); }, 10.0));
    const double failedAt = engine::Time::timeAsDouble;
    EXPECT_EQ(Stored()["progress"]["cr_i"]["pg"], 70) << "the cut push stored nothing";
    // The flag now asks for the whole progress, and SettlePushes will not report success until a
    // later push has cleared it.
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 1);
    data->m_DataCurrency().SetInt("boost3", 4);
    ASSERT_FALSE(server.ClearBehaviour().empty());

    // 4.8 seconds stop just short of the five-second delay and the next 0.4 go just past it, to
    // 5.2, so together they pin the retry from both sides.
    RunFor(4.8);
    EXPECT_EQ(Pushes().size(), 2u) << "the batch waits for the first retry delay";
    RunFor(0.4);
    ASSERT_TRUE(SettlePushes());
    ASSERT_EQ(Pushes().size(), 3u);
    EXPECT_NEAR(Pushes()[2].time - failedAt, 5.0, 0.1);
    EXPECT_TRUE(IsWhole(Pushes()[2]));
    json stored = Stored()["progress"]["cr_i"];
    EXPECT_EQ(stored["pg"], 80);
    EXPECT_EQ(stored["boost3"], 4) << "the change made while the server was away";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

TEST_F(ServerSync, AForcedPushTakesTheAccountBackFromAnotherDevice) {
    data->m_DataCurrency().SetGems(70);
    LogIn();
    ASSERT_TRUE(SettlePushes());
    // Makes the account look as if another device had played on it, with 999 as that device's
    // value. The final 72 then shows that the forced push overwrote it rather than merging or
    // asking the player.
    Rule(On("other_device", {{"data_sync", {{"cr_i", {{"ch", R"({"pg":999})"}}}}}}));
    // Set before the change, so that the very next push is the forced one. The client lowers it
    // again once the push is accepted, which SettlePushes waits for.
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    data->m_DataCurrency().SetGems(72);
    RunFor(3);
    ASSERT_TRUE(SettlePushes());
    ASSERT_EQ(Pushes().size(), 2u);
    const Sent forced = Pushes()[1];
    EXPECT_EQ(Field(forced.post, "is_force_update"), "1");
    EXPECT_TRUE(IsWhole(forced));
    EXPECT_NE(Field(forced.post, "client_info"), "<absent>");
    json stored = Stored();
    EXPECT_EQ(stored["last_device"], "dev-a");
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 72) << "the other device's copy is replaced";
    EXPECT_FALSE(api->IsChooseData);
}

// The gaps are those between logins, so a case with four gaps expects five logins, the last of
// them accepted.
struct LoginTroubleCase {
    const char* name;
    json rule;
    std::vector<double> gaps;
};

void PrintTo(const LoginTroubleCase& c, std::ostream* os) { *os << c.name; }

class LoginTrouble : public ServerSync, public ::testing::WithParamInterface<LoginTroubleCase> {};

TEST_P(LoginTrouble, TheLoginIsRetriedUntilTheServerTakesIt) {
    const LoginTroubleCase& c = GetParam();
    // In place before the first login, which must already meet the trouble.
    Rule(c.rule);
    data->m_DataCurrency().SetGems(70);
    // Called directly, because LogIn gives up after 15 seconds and the slowest case needs 36.
    api->DoLogin();
    RunFor(50);
    ASSERT_TRUE(api->isLogin);
    std::vector<Sent> logins = Of("user_login_by_device_id");
    ASSERT_EQ(logins.size(), c.gaps.size() + 1);
    for (size_t i = 0; i < c.gaps.size(); ++i)
        EXPECT_NEAR(logins[i + 1].time - logins[i].time, c.gaps[i], 0.1) << "gap " << i;
    ASSERT_FALSE(Pushes().empty());
    EXPECT_GE(Pushes().front().time, logins.back().time) << "no push before the login";
    ASSERT_TRUE(SettlePushes());
    EXPECT_EQ(Stored()["progress"]["cr_i"]["pg"], 70);
}

// Worked out in seconds from the first attempt: "Unavailable" logs in at 0, 5, 12, 22 and 36,
// while "Refused" logs in at 0, 5, 10 and 15.
INSTANTIATE_TEST_SUITE_P(
    Server, LoginTrouble,
    ::testing::Values(
        // Nothing usable came back: the delays grow.
        LoginTroubleCase{"Unavailable",
                         {{"command", "user_login_by_device_id"}, {"mode", "http_error"}, {"http_status", 503}, {"count", 4}},
                         {5, 7, 10, 14}},
        // A refusal is a reply: the count starts again, so each retry comes after the first delay.
        LoginTroubleCase{"Refused", {{"command", "user_login_by_device_id"}, {"mode", "refuse"}, {"count", 3}}, {5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerSync, ADeviceTheServerNoLongerKnowsStartsANewAccountUnderANewIdAndPushesItsProgress) {
    // The device was logged in before the server's database was reset.
    DataLoginUtils::SetSyncDeviceId("dev-before-the-reset");
    // An account number from the lost database. It goes out with the first login and must be
    // replaced by 0 in the second, or the new device id would claim an account that was never its
    // own.
    DataLoginUtils::SetSyncUserId(77);
    DataLoginUtils::SetSyncLoginType(0);
    DataLoginUtils::SetSyncLastTime("2026/12/01 10:00:00");
    data->m_DataCurrency().SetGems(70);
    LogIn();
    std::vector<Sent> logins = Of("user_login_by_device_id");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(Field(logins[0].post, "device_id"), "dev-before-the-reset");
    EXPECT_EQ(Field(logins[0].post, "user_id"), "77");
    // Being unknown to the server is answered by a new id and an immediate second login, without
    // the five-second delay a refusal would get.
    EXPECT_LT(logins[1].time - logins[0].time, 0.1) << "asked again at once";
    const std::string fresh = Field(logins[1].post, "device_id");
    const std::string platform = engine::Application::platform();
    // A search from the back limited to position 0 can only match at the very start, so this
    // checks that the new id begins with the platform's name.
    EXPECT_EQ(fresh.rfind(platform, 0), 0u) << fresh;
    EXPECT_EQ(fresh.size(), platform.size() + 36) << fresh;
    EXPECT_EQ(Field(logins[1].post, "user_id"), "0");
    EXPECT_EQ(DataLoginUtils::SyncDeviceId(), fresh);

    ASSERT_TRUE(SettlePushes());
    json stored = Stored(fresh);
    EXPECT_EQ(stored["user_id"], DataLoginUtils::SyncUserId());
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 70) << "the device's progress goes up under its new account";
    ASSERT_FALSE(Pushes().empty());
    EXPECT_TRUE(IsWhole(Pushes().front()));
    EXPECT_EQ(Field(Pushes().front().post, "device_id"), fresh);
    EXPECT_EQ(Stored("dev-before-the-reset").size(), 0u) << "the old id was never recorded";
}

// The local server runs a season each calendar month: a player who logs in takes it, and from
// world 1's level 15 the season pass may show.
TEST_F(ServerSync, TheLocalServerRunsThisMonthsSeasonForAPlayerWhoLogsIn) {
    // Server and client each have their own clock. Both are set to the same moment, since one
    // decides which season is handed out and the other whether it counts as running.
    ASSERT_FALSE(server.SetClock("2026/12/30 10:00:00").empty());
    SetUtcNow("2026/12/30 10:00:00");
    GameData::OnSetLevelUnlock(1, 15);
    // Static and possibly left over from earlier, so it is lowered first; a true value at the end
    // can then only come from this login.
    SeasonPassManager::ShowSeasonPass = false;
    LogIn();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return SeasonPassManager::ID() != 0; }, 15.0));
    // The id is the year followed by the month, 2026 and 12. December is chosen so that the end of
    // the season also has to roll over into the next year.
    EXPECT_EQ(SeasonPassManager::ID(), 202612);
    EXPECT_EQ(SeasonPassManager::TimeStart(), "2026/12/01 00:00:00");
    EXPECT_EQ(SeasonPassManager::Time(), "2027/01/01 00:00:00");
    EXPECT_EQ(SeasonPassManager::IDSeasonPass(), 1) << "the art built into the game";
    EXPECT_TRUE(SeasonPassManager::ShowSeasonPass);
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
}

// Mail, through the commands the mail screens will send.
class ServerMail : public ServerSync {
protected:
    // `arrived` tells a missing reply from one with an empty status. A status of "0" means the
    // command was carried out.
    struct Answer {
        bool arrived = false;
        std::string status;
        std::vector<EmailData> mails;
    };
    Answer Send(const APIBase& request) {
        Answer answer;
        APIServerManager::SendPostAPI(request, [&answer](const APIResultBase& r) {
            answer.arrived = true;
            answer.status = r.status;
            // Only the reply to a list request has mails to copy; after reading or claiming, the
            // list stays empty and the status is what counts.
            if (const auto* list = dynamic_cast<const APIGetListEmailResult*>(&r)) answer.mails = list->datas;
        });
        EXPECT_TRUE(testsupport::PumpUntil(*driver, [&answer] { return answer.arrived; }, 15.0)) << request.protocol();
        return answer;
    }
    // The pointer leads into the given answer, so it is valid only until that answer is replaced
    // or destroyed. Where a temporary answer is passed in, the result may only be compared with
    // null.
    const EmailData* Find(const Answer& box, int id) {
        for (const EmailData& m : box.mails)
            if (m.id == id) return &m;
        return nullptr;
    }
    // Takes the request by value, so the mail id is added to a copy.
    Answer Act(APIPlayerRequest request, int mailId) {
        request.AddField("email_id", mailId);
        return Send(request);
    }
};

// Follows one mail through its states: unread, read but still in the box, refused claim with the
// mail kept, claimed and gone. The box is fetched again after each step because an earlier answer
// is only a snapshot.
TEST_F(ServerMail, AGiftIsReadAndClaimedOnceAndOnlyASuccessfulClaimCounts) {
    LogIn();
    json sentMail = json::parse(server.SendMail(json{{"user_id", DataLoginUtils::SyncUserId()}, {"title", "Sorry"},
                                                     {"email_type", 1}, {"gift", json::array({{{"type", 15}, {"quantity", 5}}})}}
                                                    .dump()));
    const int id = sentMail["email_id"].get<int>();

    Answer box = Send(APIGetListEmail());
    EXPECT_EQ(box.status, "0");
    ASSERT_NE(Find(box, id), nullptr);
    EXPECT_EQ(Find(box, id)->is_read, 0);
    EXPECT_EQ(json::parse(Find(box, id)->gift), json::parse(R"([{"type":15,"quantity":5}])"));

    EXPECT_EQ(Act(APIEmailRead(), id).status, "0");
    box = Send(APIGetListEmail());
    ASSERT_NE(Find(box, id), nullptr);
    EXPECT_EQ(Find(box, id)->is_read, 1);

    // A claim the server does not carry out leaves the gift to claim.
    Rule({{"command", "email_user_claim_gift"}, {"mode", "refuse"}});
    EXPECT_EQ(Act(APIUserClaimGift(), id).status, "1");
    EXPECT_NE(Find(Send(APIGetListEmail()), id), nullptr);

    // The refusal was used up by the claim before, so the same request now goes through; this
    // shows that a failed claim did not spend the gift.
    EXPECT_EQ(Act(APIUserClaimGift(), id).status, "0");
    EXPECT_NE(Act(APIUserClaimGift(), id).status, "0") << "a gift is claimed once";
    EXPECT_EQ(Find(Send(APIGetListEmail()), id), nullptr) << "a claimed mail leaves the box";
    EXPECT_NE(Act(APIUserClaimGift(), id + 100).status, "0") << "nor can someone else's or no mail be claimed";
}

TEST_F(ServerSync, ASocialSignInMovesTheDeviceOntoItsSocialAccountWithItsFriendsAndProfile) {
    // A friend who already plays under their social account.
    ASSERT_TRUE(SocialLoginFrom("dev-friend", "f2", "Cy", TokenOf("f2", "Cy")).has_value());

    data->m_DataCurrency().SetGems(70);
    LogIn();
    ASSERT_TRUE(SettlePushes());
    // Kept to be compared after linking: the first link of a social id must not change the account
    // number.
    const int deviceAccount = DataLoginUtils::SyncUserId();

    engine::SocialPlatform::SetAccount("777", "Ana Cook");
    engine::SocialPlatform::SetFriends({{"f1", "Bo"}, {"f2", "Cy"}}, 25);
    Make<SocialPlatformManager>("SocialPlatformManager");
    Frame();
    Frame();
    // Marks where the sign-in begins, so that the whole push of the first login is left out of the
    // checks below.
    const size_t before = sent.size();
    SocialPlatformManager::LoginByFacebook();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DataLoginUtils::SyncLoginType() == 1; }));
    ASSERT_TRUE(SettlePushes());
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return GameSetting::_lstInfoFriends.has_value(); }));

    std::vector<Sent> social = Of("user_login_by_cloud_username");
    // The first entry is the friend's login sent by the test itself, so the device's own is the
    // second.
    ASSERT_EQ(social.size(), 2u);
    const APIPost& login = social[1].post;
    EXPECT_EQ(Field(login, "username"), "777");
    EXPECT_EQ(Field(login, "fullname"), "Ana Cook");
    EXPECT_EQ(Field(login, "token"), engine::SocialPlatform::AccessToken());
    EXPECT_EQ(Field(login, "user_id"), std::to_string(deviceAccount)) << "the link names the account the device plays";
    // A first link takes the device's own account: the same account, now the social one, with
    // its progress already on the server, so no choice is asked and nothing is sent whole again.
    EXPECT_EQ(DataLoginUtils::SyncUserId(), deviceAccount);
    EXPECT_FALSE(api->IsChooseData);
    for (size_t i = before; i < sent.size(); ++i)
        if (sent[i].post.command == "user_sync_data") EXPECT_FALSE(IsWhole(sent[i])) << "push " << i;

    // A change after the link goes up as the social account's.
    data->m_DataCurrency().SetGems(71);
    RunFor(3);
    ASSERT_TRUE(SettlePushes());
    std::vector<Sent> pushes;
    for (size_t i = before; i < sent.size(); ++i)
        if (sent[i].post.command == "user_sync_data") pushes.push_back(sent[i]);
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(Field(pushes.back().post, "user_id"), std::to_string(deviceAccount));
    EXPECT_EQ(Field(pushes.back().post, "login_type"), "1");
    EXPECT_EQ(Field(pushes.back().post, "username"), "777");

    // On another device the social id brings that account with the device's progress.
    const std::optional<json> away = SocialLoginFrom("dev-away", "777", "Ana Cook", engine::SocialPlatform::AccessToken());
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ(away->value("user_id", 0), deviceAccount);
    // The reply nests JSON text in JSON text: all_data parses to an object whose cr_i is again
    // text to parse. If cr_i is missing, the -1 default below makes the comparison fail with the
    // whole data shown.
    const json all = json::parse(away->value("all_data", std::string()), nullptr, false);
    ASSERT_TRUE(all.is_object()) << away->dump();
    const json carried = json::parse(all.value("cr_i", std::string("{}")), nullptr, false);
    EXPECT_EQ(carried.value("pg", -1), 71) << all.dump();

    // The friends went up, and the one who plays came back.
    ASSERT_EQ(Of("friend_add_facebook_friends").size(), 1u);
    EXPECT_EQ(json::parse(Field(Of("friend_add_facebook_friends")[0].post, "friend_fb_ids")), json::parse(R"(["f1","f2"])"));
    // Both friends were sent, but only f2 has an account on the server, so one comes back. This
    // table is keyed by social id, while the score table below is keyed by the account number
    // written as text.
    ASSERT_EQ(GameSetting::_lstInfoFriends->size(), 1u);
    const InfoFriends& cy = GameSetting::_lstInfoFriends->at("f2");
    EXPECT_EQ(cy.name, "Cy");
    EXPECT_EQ(cy.login_type, 1);
    ASSERT_TRUE(GameSetting::infoHeightscore.has_value());
    EXPECT_EQ(GameSetting::infoHeightscore->count(std::to_string(cy.id)), 1u);
    EXPECT_EQ(DataLoginUtils::FBFriendData(), "") << "nothing left to send";

    // The server's account took the social name and picture.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [this] { return !Of("user_change_profile").empty(); }));
    json profile = json::parse(Field(Of("user_change_profile").back().post, "new_profile"));
    EXPECT_EQ(profile["fullname"], "Ana Cook");
    EXPECT_NE(profile["avatar_url"].get<std::string>().find("/777/picture"), std::string::npos);

    const std::string token = engine::SocialPlatform::AccessToken();
    // An empty token would be found in any output, and the searches below would then say nothing
    // about the real one.
    ASSERT_FALSE(token.empty());
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        EXPECT_FALSE(Logged(token, level)) << "the token stays out of the log";
    EXPECT_EQ(server.Output().find(token), std::string::npos);
}

// The owner of a team links a social account that already plays elsewhere, so the server keeps it
// apart: once linked, the team data is asked for the linked account, so no screen goes on showing
// a team that account is not in.
TEST_F(ServerSync, AfterLinkingTheTeamIsTheLinkedAccountsNeverTheOneLeft) {
    ASSERT_TRUE(SocialLoginFrom("dev-elsewhere", "779", "Di Cook", TokenOf("779", "Di Cook")).has_value());

    auto* social = Make<SocialDataManager>("SocialDataManager");
    LogIn();
    ASSERT_TRUE(SettlePushes());
    const int deviceAccount = DataLoginUtils::SyncUserId();
    APICreateTeam create;
    // The first pair spells out the type for the whole list; the braces after it could not be
    // deduced on their own.
    for (auto [k, v] : {std::pair{"team_name", "Grillers"}, {"team_avatar_id", "10101"}, {"team_avatar_url", ""},
                        {"team_type", "0"}, {"team_description", "hot"}, {"require_star", "0"}})
        create.AddField(k, v);
    // Set from the reply's success and not merely from its arrival, so a refused team creation
    // ends in a failed wait here instead of a confusing failure later.
    bool made = false;
    APIServerManager::SendPostAPI(create, [&](const APIResultBase& r) { made = r.IsSucessRequest(); });
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return made; }));
    bool loaded = false;
    social->LoadTeamDatas([&] { loaded = true; }, true);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return loaded; }));
    ASSERT_TRUE(social->IsJoinTeam());
    ASSERT_GT(DataLoginUtils::SyncTeamId(), 0);

    engine::SocialPlatform::SetAccount("779", "Di Cook");
    Make<SocialPlatformManager>("SocialPlatformManager");
    Frame();
    Frame();
    const size_t before = sent.size();
    SocialPlatformManager::LoginByFacebook();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DataLoginUtils::SyncLoginType() == 1; }));
    ASSERT_TRUE(SettlePushes());
    const int linked = DataLoginUtils::SyncUserId();
    // The rest of the test has meaning only if the device really changed accounts, unlike a first
    // link, which keeps the number.
    ASSERT_NE(linked, deviceAccount);
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] {
        for (size_t i = before; i < sent.size(); ++i)
            if (sent[i].post.command == "team_me") return true;
        return false;
    }));
    // Looks at every team request since the sign-in began, because a single one for the old
    // account could bring the left team back onto the screen.
    for (size_t i = before; i < sent.size(); ++i) {
        if (sent[i].post.command != "team_me") continue;
        EXPECT_EQ(Field(sent[i].post, "user_id"), std::to_string(linked)) << "asked for the account the device left";
    }
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return !social->IsJoinTeam(); }))
        << "the linked account is in no team here";
    EXPECT_EQ(DataLoginUtils::SyncTeamId(), 0);
}

// A token the server cannot check (the network signs with another key than the server knows) is
// refused there: the device stays on its own account and its sync goes on.
TEST_F(ServerSync, ASocialTokenTheServerCannotVerifyIsRefusedAndTheDeviceKeepsItsAccount) {
    LogIn();
    ASSERT_TRUE(SettlePushes());
    const int deviceAccount = DataLoginUtils::SyncUserId();
    // Changed before the sign-in, so the platform signs the coming token with a key the server
    // does not hold. The device itself sees a normal sign-in and only the server can refuse it.
    engine::Prefs::SetString(engine::SocialPlatform::TokenKeySetting, "a key the server does not share");
    engine::SocialPlatform::SetAccount("777", "Ana Cook");
    Make<SocialPlatformManager>("SocialPlatformManager");
    Frame();
    Frame();
    SocialPlatformManager::LoginByFacebook();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [this] { return !Of("user_login_by_cloud_username").empty(); }));
    // The server's line comes with its turn's other lines, so it is waited for, not looked for once.
    EXPECT_TRUE(testsupport::PumpUntil(*driver, [this] { return server.Output().find("social login refused") != std::string::npos; }))
        << server.Output();
    // One more beat, in which a late or mistaken switch of accounts would have time to show.
    RunFor(3);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), deviceAccount);
    EXPECT_EQ(server.Output().find(engine::SocialPlatform::AccessToken()), std::string::npos);
}

TEST_F(ServerSync, ARefusedSocialSignInKeepsTheDeviceAccountAndItsSync) {
    LogIn();
    ASSERT_TRUE(SettlePushes());
    const int deviceAccount = DataLoginUtils::SyncUserId();
    // Here the network itself says no, so there is no token and the game server must not be asked
    // at all, in contrast to the test before.
    engine::SocialPlatform::SetLoginBehaviour(engine::SocialLoginBehaviour::Refuse);
    Make<SocialPlatformManager>("SocialPlatformManager");
    Frame();
    Frame();
    SocialPlatformManager::LoginByFacebook();
    RunFor(1);
    EXPECT_TRUE(Of("user_login_by_cloud_username").empty());
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), deviceAccount);
    EXPECT_TRUE(api->IsSyncRunning());
    data->m_DataCurrency().SetGems(44);
    RunFor(3);
    ASSERT_TRUE(SettlePushes());
    EXPECT_EQ(Stored()["progress"]["cr_i"]["pg"], 44);
}

TEST_F(ServerSync, TheCountryIsAskedOnceAndKept) {
    // Nothing is called first: the API manager made in SetUp looks the country up by itself, even
    // without a login.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return DataLoginUtils::PlayerCountryCode() == "US"; }));
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "United States");
    EXPECT_EQ(GameSetting::COUNTRY_NAME, "United States");
    EXPECT_EQ(DataManager::GetDataModel()->common.GetString("country_code"), "US");

    // The next start reads the stored country and asks nothing.
    engine::DestroyImmediate(api->gameObject());
    // Emptied so that the code seen afterwards can only have come from the saved data and not from
    // the earlier lookup still in memory.
    DataLoginUtils::SetPlayerCountryCode("");
    api = Make<APIServerManager>("APIServerManager");
    Frame();
    EXPECT_EQ(api->uwr, nullptr);
    EXPECT_EQ(DataLoginUtils::PlayerCountryCode(), "US");
}

#if GRILLMOOR_QA_TOOLS
TEST_F(ServerSync, TheStudiosCountryOpensTheQaToolsWhetherStoredOrLookedUp) {
    // The manager from SetUp has already started with no stored country. It is replaced only after
    // the tool object exists and the country is stored, because the new manager consults both when
    // it starts.
    engine::DestroyImmediate(api->gameObject());
    auto* qa = Make<CheatForQA>("CheatForQA");
    DataManager::GetDataModel()->common.SetString("country_code", "VN");
    api = Make<APIServerManager>("APIServerManager");
    Frame();
    EXPECT_TRUE(qa->isQA);
    EXPECT_EQ(api->uwr, nullptr) << "a stored country is not asked again";

    // Looked up: the test server answers the country it was started with.
    testsupport::LocalGameServer vietnam({"--country", "VN:Vietnam"});
    ASSERT_TRUE(vietnam.Running()) << vietnam.Error();
    GameSetting::SERVER_API_BASE_URL = vietnam.BaseUrl();
    // Lowered again, since the first half of the test raised it; otherwise the final check would
    // pass without the lookup having done anything.
    qa->isQA = false;
    api->GetCountry();
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return GameSetting::COUNTRY_NAME == "Vietnam"; }));
    EXPECT_TRUE(qa->isQA);
}
#endif

}  // namespace

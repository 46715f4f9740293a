// The reachability watcher: what a verified or lost connection starts, and what HasInternet answers.
#include <gtest/gtest.h>

#include "map/DownloadBundleRestaurant.h"
#include "core/util/ListUrl.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/CheckInternet.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "map/SkeletonIRVExample.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace {

using engine::NetStatus;
using engine::ProbeOutcome;

// Runs the watcher and its verifier frame by frame with a stubbed probe and checks what follows: a
// login call, a failed download or the reply of HasInternet. The login and download tests enter a
// scene, place the server, then place the watcher and settle the probe, since the result acts on
// what exists when it arrives. Later tests use real HTTP requests to a small loopback server
// instead of the stub. The base address is static, so the tests that change it save it and put it
// back.
class ReachabilityWatcher : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and outlives a test, so it is cleared here to keep the login counts
        // independent of the tests that ran before.
        APIServerManager::isCallLogin = false;
        WriteAsset("scenes/Empty.json", R"({ "roots": [] })");
        // Both build indexes load the same empty asset, so the login tests differ by which scene
        // is active and not by its content.
        engine::SceneManager::RegisterScene(0, "Startup", "Empty");
        engine::SceneManager::RegisterScene(1, "SceneMap1", "Empty");
        // The stub reads `answer` when a probe runs, not when it is installed, so a test sets the
        // reply before it starts the next check.
        engine::Reachability::SetProbe([this](const engine::ProbeRequest&) { return answer.load(); });
    }

    void EnterScene(int buildIndex) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(buildIndex));
        Frame();
    }

    // The watcher and its verifier on one object, as the start-up scene places them.
    void PlaceWatcher() {
        engine::GameObject* go = Object("Reachability");
        // The verifier goes on first because the watcher sets the verifier's `url` while it is
        // being added; a test can read that address without running a frame.
        verifier = go->AddComponent<engine::ReachabilityVerifier>();
        watcher = go->AddComponent<SkeletonIRVExample>();
    }

    // Lets the running probe answer and the answer reach the main thread.
    void SettleProbe() {
        // The first frame lets a newly placed verifier start its probe, the wait blocks until the
        // probe has replied, and the second frame hands the reply to the main thread. Without that
        // last frame the status could still be pending.
        Frame();
        verifier->WaitForProbe();
        Frame();
    }

    // Atomic because the probe may read it off the main thread while a test writes it.
    std::atomic<ProbeOutcome> answer{ProbeOutcome::Verified};
    engine::ReachabilityVerifier* verifier = nullptr;
    SkeletonIRVExample* watcher = nullptr;
};

TEST_F(ReachabilityWatcher, VerifiedInternetOnTheMapLogsInExactlyOnce) {
    EnterScene(1);
    auto* server = Make<APIServerManager>("Server");
    PlaceWatcher();
    SettleProbe();
    ASSERT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_EQ(server->loginCallCount(), 1);
    EXPECT_TRUE(GameConstan::HasInternet());

    // A second verification while the login call runs starts no other one.
    SkeletonIRVExample::forceReverification();
    // The status falls back to pending at once, with no frame in between, so the NetVerified below
    // comes from the second check and is not left over from the first.
    EXPECT_EQ(verifier->status(), NetStatus::PendingVerification);
    SettleProbe();
    ASSERT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_EQ(server->loginCallCount(), 1);
}

TEST_F(ReachabilityWatcher, VerifiedInternetInTheStartupSceneStartsNoLogin) {
    EnterScene(0);
    auto* server = Make<APIServerManager>("Server");
    PlaceWatcher();
    SettleProbe();
    ASSERT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_EQ(server->loginCallCount(), 0);
}

TEST_F(ReachabilityWatcher, LoggedInPlayerIsNotLoggedInAgain) {
    EnterScene(1);
    auto* server = Make<APIServerManager>("Server");
    // Set before the watcher is placed, so the first verification already finds the player logged
    // in.
    server->isLogin = true;
    PlaceWatcher();
    SettleProbe();
    EXPECT_EQ(server->loginCallCount(), 0);
}

TEST_F(ReachabilityWatcher, LostConnectionFailsAnOpenRestaurantDownloadOnly) {
    EnterScene(1);
    auto* server = Make<APIServerManager>("Server");
    answer = ProbeOutcome::Unreachable;
    PlaceWatcher();
    SettleProbe();  // offline without a download open: nothing to tell
    ASSERT_EQ(verifier->status(), NetStatus::Offline);
    EXPECT_EQ(server->loginCallCount(), 0);

    auto* download = Make<DownloadBundleRestaurant>("Download");
    // Going online first makes the next Unreachable a real loss of a connection, with the download
    // already open when it happens.
    answer = ProbeOutcome::Verified;
    SkeletonIRVExample::forceReverification();
    SettleProbe();
    answer = ProbeOutcome::Unreachable;
    SkeletonIRVExample::forceReverification();
    SettleProbe();
    EXPECT_EQ(verifier->status(), NetStatus::Offline);
    EXPECT_TRUE(download->isFailed());
}

TEST_F(ReachabilityWatcher, ItAsksTheKnownAddressOnceThereIsAServerAndNeverTheCommandBase) {
    const std::string savedBase = GameSetting::SERVER_API_BASE_URL, savedKnown = SkeletonIRVExample::reachabilityUrl;
    struct Case {
        const char* base;
        const char* setting;
        std::string asked;
    };
    // A setting of its own wins over the version address, and an empty base gives nothing to ask.
    // The first row's address is worked out here, before the loop changes the base, so it matches
    // only while it does not depend on that base.
    const Case cases[] = {
        {"http://127.0.0.1:8420/apix/", "", ListUrl::UrlVersionDB()},
        {"https://games.example/apix/", "https://files.example/ping.txt", "https://files.example/ping.txt"},
        {"", "", ""},  // no server: nothing to ask, the game runs offline
    };
    for (const Case& c : cases) {
        GameSetting::SERVER_API_BASE_URL = c.base;
        SkeletonIRVExample::reachabilityUrl = c.setting;
        PlaceWatcher();
        EXPECT_EQ(verifier->url, c.asked) << c.base;
        // The probe must finish before its verifier is destroyed, and the object must be gone at
        // once so that the next case starts with a single watcher.
        verifier->WaitForProbe();
        engine::DestroyImmediate(verifier->gameObject());
    }
    GameSetting::SERVER_API_BASE_URL = savedBase;
    SkeletonIRVExample::reachabilityUrl = savedKnown;
}

TEST_F(ReachabilityWatcher, HasInternetFallsBackToTheNetworkLinkWhenTheCheckFails) {
    struct Case {
        ProbeOutcome outcome;
        bool link;
        bool settle;
        bool expected;
    };
    const Case cases[] = {
        {ProbeOutcome::Verified, true, false, true},      // pending, Wi-Fi up
        {ProbeOutcome::Verified, false, false, false},    // pending, no link
        {ProbeOutcome::Verified, false, true, true},      // verified
        {ProbeOutcome::Unreachable, true, true, true},    // the page did not answer, the link still counts
        {ProbeOutcome::Mismatch, true, true, true},       // someone else's page, the link still counts
        {ProbeOutcome::Unreachable, false, true, false},  // nothing at all
    };
    for (const Case& c : cases) {
        answer = c.outcome;
        engine::Reachability::SetNetworkLinkOverride(c.link);
        PlaceWatcher();
        // Gives the verifier something to ask whatever the base address is, as an empty address
        // alone would mean offline. The stub replies, so no request goes out.
        verifier->url = "http://127.0.0.1:9/ping";
        // Unsettled rows ask while the check is pending, so the link decides: the second row
        // expects false although its probe would reply Verified.
        if (c.settle) SettleProbe();
        EXPECT_EQ(SkeletonIRVExample::HasInternet(), c.expected) << static_cast<int>(c.outcome) << c.link << c.settle;
        verifier->WaitForProbe();
        engine::DestroyImmediate(verifier->gameObject());
    }
    // Set up with nothing to ask, the game stays offline whatever the link.
    answer = ProbeOutcome::Unreachable;
    engine::Reachability::SetNetworkLinkOverride(true);
    PlaceWatcher();
    // Cleared after placing, because the watcher fills the address in as it is added. The link is
    // up, so the false below shows that an empty address outweighs it.
    verifier->url.clear();
    SettleProbe();
    EXPECT_FALSE(SkeletonIRVExample::HasInternet());
    verifier->WaitForProbe();
}

TEST_F(ReachabilityWatcher, NoWatcherMeansOffline) {
    // With the link up, the false can only come from there being no watcher.
    engine::Reachability::SetNetworkLinkOverride(true);
    EXPECT_FALSE(GameConstan::HasInternet());
}

// A page server on the loopback interface.
class LocalPages {
public:
    LocalPages() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("grillmoor", "text/plain"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/files/Grillmoor/Android/ver280/gmoor.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"db":"1"})", "application/json");
        });
        // The system picks a free port, and binding before the thread starts means `port` is known
        // once the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping before the accept loop runs would leave it waiting for ever.
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LocalPages() {
        // Stopping makes the accept loop return; joining first would block for ever, and
        // destroying a thread that was not joined ends the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// A server that answers only its commands, nothing at its base address: the game still counts as
// online, because it asks the content host, and logs in.
TEST_F(ReachabilityWatcher, AServerThatAnswersNothingAtItsBaseStillCountsAsOnlineThroughTheContentHost) {
    LocalPages pages;
    const std::string savedBase = GameSetting::SERVER_API_BASE_URL;
    GameSetting::SERVER_API_BASE_URL = pages.Url("/apix/");  // 404 there
    ListUrl::SetHost(pages.Url(""));
    // Removes the stub, so the verifier sends a real request to the local pages.
    engine::Reachability::SetProbe(nullptr);
    // With the link off, HasInternet can be true only through the verified reply.
    engine::Reachability::SetNetworkLinkOverride(false);
    EnterScene(1);
    auto* server = Make<APIServerManager>("Server");
    PlaceWatcher();
    EXPECT_EQ(verifier->url, pages.Url("/files/Grillmoor/Android/ver280/gmoor.json"));
    SettleProbe();
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_TRUE(GameConstan::HasInternet());
    EXPECT_EQ(server->loginCallCount(), 1);
    verifier->WaitForProbe();
    ListUrl::SetHost("");
    GameSetting::SERVER_API_BASE_URL = savedBase;
}

TEST(CheckInternetPage, ReplyCodeDecides) {
    LocalPages pages;
    const std::string page = CheckInternet::GetHtmlFromUri(pages.Url("/ok"));
    ASSERT_EQ(page.size(), 80u);  // a fixed buffer, the rest zero characters
    // The text fills indexes 0 to 8 of the 80 characters, so index 9 is the first zero.
    EXPECT_EQ(page.substr(0, 9), "grillmoor");
    EXPECT_EQ(page[9], '\0');
    EXPECT_TRUE(CheckInternet::IsConnected(pages.Url("/ok")));
    // The server does reply here, but a 404 does not count as connected.
    EXPECT_FALSE(CheckInternet::IsConnected(pages.Url("/missing")));
}

TEST(CheckInternetPage, AbsentServerAnswersFalse) {
    int port = 0;
    {
        LocalPages gone;
        // The port number outlives the server, which stops at the end of this block, so the
        // request below goes to a port that was just given up.
        port = gone.port;
    }
    EXPECT_FALSE(CheckInternet::IsConnected("http://127.0.0.1:" + std::to_string(port) + "/ok"));
    // Text that is no address at all must give false too, not an exception.
    EXPECT_FALSE(CheckInternet::IsConnected("not an address"));
}

}  // namespace

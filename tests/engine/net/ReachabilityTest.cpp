// The reachability verifier against a page server on the loopback interface, and without one.
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/net/Reachability.h"
#include "support/EngineTest.h"

namespace {

using engine::NetStatus;

// Serves one page with the expected text and one, also answered with success, with other text, as
// a sign-in page would be. The port is bound before the thread starts, so Url is valid as soon as
// the constructor returns.
class LoopbackPages {
public:
    LoopbackPages() {
        server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("grillmoor-online", "text/plain"); });
        server.Get("/portal", [](const httplib::Request&, httplib::Response& res) { res.set_content("sign in to the wifi", "text/html"); });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping before the accept loop runs would leave it waiting for ever.
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackPages() { Stop(); }
    // Can be called again: once joined, the thread is no longer joinable, so the destructor does
    // nothing after an explicit Stop. The server has to stop before the join, since the thread
    // returns only when listening ends.
    void Stop() {
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class Reachability : public testsupport::EngineTest {
protected:
    // Sets everything before the first frame, so the first probe already uses these values. The
    // expected text must match what /ping answers.
    engine::ReachabilityVerifier* Verifier(const std::string& url) {
        auto* verifier = Make<engine::ReachabilityVerifier>("Verifier");
        verifier->url = url;
        verifier->expectedText = "grillmoor-online";
        verifier->timeoutSeconds = 2.f;
        verifier->statusChangedDelegate = [this](NetStatus status) { changes.push_back(status); };
        return verifier;
    }
    // The first frame lets the probe start, the wait blocks until its thread has finished, and the
    // second frame lets the main thread take up the outcome and report the change.
    void Settle(engine::ReachabilityVerifier* verifier) {
        Frame();
        verifier->WaitForProbe();
        Frame();
    }
    std::vector<NetStatus> changes;
};

TEST_F(Reachability, TheExpectedPageVerifiesAndIsKept) {
    LoopbackPages pages;
    auto* verifier = Verifier(pages.Url("/ping"));
    EXPECT_EQ(verifier->status(), NetStatus::PendingVerification);
    Settle(verifier);
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_EQ(changes, std::vector<NetStatus>{NetStatus::NetVerified});

    // Until the re-check is due nothing is asked again, so the answer stands.
    pages.Stop();
    RunFor(1.0);
    EXPECT_FALSE(verifier->probeRunning());
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
}

TEST_F(Reachability, SomeoneElsesPageIsAMismatch) {
    LoopbackPages pages;
    auto* verifier = Verifier(pages.Url("/portal"));
    Settle(verifier);
    EXPECT_EQ(verifier->status(), NetStatus::Mismatch);
}

TEST_F(Reachability, AbsentServerIsOfflineAndRetried) {
    int port = 0;
    {
        LoopbackPages gone;
        // The port is noted while the server is up; the end of the scope then closes it, so the
        // address refuses connections.
        port = gone.port;
    }
    auto* verifier = Verifier("http://127.0.0.1:" + std::to_string(port) + "/ping");
    verifier->retrySeconds = 5.f;
    Settle(verifier);
    EXPECT_EQ(verifier->status(), NetStatus::Offline);

    // The retry finds the server back.
    LoopbackPages back;
    // The new server has a port of its own, so the address is changed too, and the retry must read
    // it afresh.
    verifier->url = back.Url("/ping");
    // 4.5 s is still short of the 5 s retry; the 0.6 s below bring it to 5.1 s, past the moment
    // the next probe is due.
    RunFor(4.5);
    EXPECT_EQ(verifier->status(), NetStatus::Offline);
    RunFor(0.6);
    Settle(verifier);
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
    EXPECT_EQ(changes, (std::vector<NetStatus>{NetStatus::Offline, NetStatus::NetVerified}));
}

TEST_F(Reachability, NoAddressCountsAsOffline) {
    auto* verifier = Verifier("");
    Frame();
    Frame();
    EXPECT_EQ(verifier->status(), NetStatus::Offline);
    EXPECT_TRUE(Logged("no address to check", engine::LogLevel::Warning));
}

TEST_F(Reachability, TheProbeNeverRunsOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Starts as the main thread's id, so the test also fails if the probe is never called.
    std::thread::id probedOn = main;
    // Stands in for the network, so the address below is never contacted. Writing a plain variable
    // from the probe's thread works because Settle waits for the probe before the test reads it.
    engine::Reachability::SetProbe([&](const engine::ProbeRequest& request) {
        probedOn = std::this_thread::get_id();
        EXPECT_EQ(request.timeoutSeconds, 2.f);
        return engine::ProbeOutcome::Verified;
    });
    auto* verifier = Verifier("http://127.0.0.1:9/ping");
    Settle(verifier);
    EXPECT_NE(probedOn, main);
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
}

// A port that takes one connection and keeps the first byte the caller sends; no HTTP, no TLS.
class FirstByteListener {
public:
    FirstByteListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 1);
        socklen_t size = sizeof addr;
        // The address was bound with port 0, which lets the system pick a free one; this reads
        // back the one chosen.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size);
        port = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            pollfd p{fd_, POLLIN, 0};
            // The waits are bounded at 5 s each, so the join in the destructor cannot hang when
            // nobody connects or nothing is sent.
            if (poll(&p, 1, 5000) != 1) return;
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            pollfd c{client, POLLIN, 0};
            unsigned char byte = 0;
            if (poll(&c, 1, 5000) == 1 && recv(client, &byte, 1, 0) == 1) first = byte;
            close(client);
        });
    }
    ~FirstByteListener() {
        // The thread still uses the listening socket, so it has to finish before the socket is
        // closed.
        thread_.join();
        close(fd_);
    }
    int port = 0;
    // Stays -1 when no byte came, a value that no received byte (0 to 255) can take.
    std::atomic<int> first{-1};

private:
    int fd_ = -1;
    std::thread thread_;
};

TEST_F(Reachability, AnHttpsAddressIsAskedOverTls) {
    FirstByteListener listener;
    // Nothing here speaks TLS, so the page is not received; what matters is that it was asked for.
    const engine::PageReply reply =
        engine::Reachability::FetchPage("https://127.0.0.1:" + std::to_string(listener.port) + "/ping", 2.f);
    EXPECT_FALSE(reply.received);
    // 0x16 is the record type of a TLS handshake; a plain HTTP request would begin with the G of
    // GET, 0x47.
    EXPECT_EQ(listener.first.load(), 0x16) << "the probe opens a TLS handshake";
}

TEST_F(Reachability, OnlyWebAddressesAndFilesOfThisMachineAreAsked) {
    for (const char* url : {"ftp://127.0.0.1/ping", "https://", "127.0.0.1/ping", "file://", "file:///", "file:///no/such/file"})
        EXPECT_FALSE(engine::Reachability::FetchPage(url, 0.5f).received) << url;
}

// A file host on this machine answers its files as a web server would, so a game whose content host
// is a folder is verified by its own version file.
TEST_F(Reachability, AFileOfALocalHostVerifies) {
    const std::string file = dataDir + "/gmoor.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is fetched.
    std::ofstream(file) << R"({"db":"1","note":"grillmoor-online"})";
    const engine::PageReply reply = engine::Reachability::FetchPage("file://" + file, 0.5f);
    ASSERT_TRUE(reply.received);
    // A file that was read reports 200 like a web page, so callers can treat both replies alike.
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("grillmoor-online"), std::string::npos);
    auto* verifier = Verifier("file://" + file);
    Settle(verifier);
    EXPECT_EQ(verifier->status(), NetStatus::NetVerified);
}

}  // namespace

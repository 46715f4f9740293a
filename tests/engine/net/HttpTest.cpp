// The web client against a server on the loopback interface and against local files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::PumpUntil;

// With no toFile the tests read the body from the request's text; with one it goes to that path.
// Tests that hold a reply or fetch megabytes pass a time-out of 0 and expect the request to go on,
// so 0 must not mean an instant time-out.
engine::HttpOptions Options(const std::string& url, const std::string& toFile = {}, float timeout = 0.f,
                            engine::HttpMethod method = engine::HttpMethod::Get) {
    engine::HttpOptions o;
    o.url = url;
    o.toFile = toFile;
    o.timeoutSeconds = timeout;
    o.method = method;
    return o;
}

// Inside the tests the plain name Http means this fixture, which is why the client is written
// engine::Http throughout.
class Http : public testsupport::EngineTest {
protected:
    // Keeps the engine's frames running while it waits, and gives up after a span of real time.
    // Callers assert the result, because the checks that follow would otherwise read a request
    // still under way.
    bool Wait(const engine::HttpRequest& r, double realSeconds = 10.0) {
        return PumpUntil(*driver, [&] { return r.isDone; }, realSeconds);
    }
    testsupport::LoopbackServer host;
};

TEST_F(Http, GetKeepsTheBodyStatusAndHeadersOnSuccess) {
    host.server.Get("/menu", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Dish", "donut");
        res.set_content("{\"db\":\"7\"}", "application/json");
    });
    host.Start();
    int calls = 0;
    auto r = engine::Http::Get(host.Url("/menu"), 5.f, [&](engine::HttpRequest&) { ++calls; });
    ASSERT_TRUE(Wait(*r));
    EXPECT_TRUE(r->Succeeded());
    EXPECT_EQ(r->responseCode, 200);
    EXPECT_EQ(r->text, "{\"db\":\"7\"}");
    // Header names are case-insensitive in HTTP, so the lookup must find X-Dish under another
    // spelling.
    EXPECT_EQ(r->Header("x-DISH"), "donut");
    EXPECT_FLOAT_EQ(r->downloadProgress, 1.f);
    // One more frame after completion would expose a callback that is delivered twice.
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(Http, NotFoundIsAnHttpErrorAndLeavesNoFile) {
    host.server.Get("/gone.zip", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("<html>not here</html>", "text/html");
    });
    host.Start();
    std::string target = dataDir + "/gone.zip";
    auto r = engine::Http::Send(Options(host.Url("/gone.zip"), target, 5.f));
    ASSERT_TRUE(Wait(*r));
    EXPECT_FALSE(r->Succeeded());
    // The server did answer, so this is an HTTP error with a status; networkError is for requests
    // that got no complete, acceptable reply. The 404 page itself must not be saved as if it were
    // the archive.
    EXPECT_TRUE(r->httpError);
    EXPECT_FALSE(r->networkError);
    EXPECT_EQ(r->responseCode, 404);
    EXPECT_FALSE(r->error.empty());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

TEST_F(Http, SlowReplyPastTheTimeOutIsANetworkError) {
    host.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        host.Hold();
        res.set_content("late", "text/plain");
    });
    host.Start();
    // The handler is held, so the 0.3 s time-out ends the request long before the 10 s that Wait
    // allows.
    auto r = engine::Http::Get(host.Url("/slow"), 0.3f);
    ASSERT_TRUE(Wait(*r));
    EXPECT_TRUE(r->networkError);
    EXPECT_FALSE(r->error.empty());
    EXPECT_TRUE(r->text.empty());
}

TEST_F(Http, RefusedConnectionIsANetworkError) {
    host.Start();
    std::string url = host.Url("/anything");
    // Starting and then stopping the server yields a well-formed address on which nothing listens
    // any more. No status line ever arrives, so the response code stays 0.
    host.Stop();
    auto r = engine::Http::Get(url, 5.f);
    ASSERT_TRUE(Wait(*r));
    EXPECT_TRUE(r->networkError);
    EXPECT_EQ(r->responseCode, 0);
    EXPECT_FALSE(r->Succeeded());
}

TEST_F(Http, LargeDownloadReportsRisingProgressOnTheMainThread) {
    const std::string payload(6 << 20, 'x');
    host.server.Get("/big.zip", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(payload.size(), "application/zip",
                                 [&](size_t offset, size_t length, httplib::DataSink& sink) {
                                     // Hands out at most 64 KiB a call, and the server asks again
                                     // from the new offset. The 6 MiB body thus takes at least 96
                                     // calls, which gives progress a chance to be seen part-way.
                                     sink.write(payload.data() + offset, std::min<size_t>(length, 64 << 10));
                                     return true;
                                 });
    });
    host.Start();
    const auto mainThread = std::this_thread::get_id();
    std::vector<float> seen;
    bool offMain = false;
    std::string target = dataDir + "/big.zip";
    auto r = engine::Http::Send(Options(host.Url("/big.zip"), target), {},
                                [&](engine::HttpRequest& req) {
                                    if (std::this_thread::get_id() != mainThread) offMain = true;
                                    seen.push_back(req.downloadProgress);
                                });
    ASSERT_TRUE(Wait(*r, 30.0));
    ASSERT_TRUE(r->Succeeded()) << r->error;
    EXPECT_FALSE(offMain);
    ASSERT_FALSE(seen.empty());
    // Sorted allows equal neighbours: a frame may report the same progress again, but it may never
    // fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(r->downloadedBytes, payload.size());
    EXPECT_EQ(std::filesystem::file_size(target), payload.size());
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

// A body past the limit fails while it streams, whether or not the server announced its length:
// the part on disk never grows past the limit and nothing stays behind.
TEST_F(Http, BodiesPastTheLimitFailAsTheyArriveAndLeaveNoFile) {
    // The body is sixteen times the limit: 16 chunks of 64 KiB reach 1 MiB, while the whole would
    // take 256. A client that checked only at the end would be caught with a far larger part file.
    constexpr size_t Body = 16u << 20, Limit = 1u << 20;
    // Static: the server's thread may still be writing an abandoned reply when this body returns.
    static const std::string chunk(64 << 10, 'j');
    host.server.Get("/announced", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(Body, "application/zip", [&](size_t, size_t, httplib::DataSink& sink) {
            // Passing on the result of the write ends the reply once the client has hung up. The
            // offset can be ignored because every byte is the same.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    host.server.Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
        // A chunked reply carries no Content-Length, so the client can find out that it is too
        // large only by counting what arrives.
        res.set_chunked_content_provider("application/zip", [&](size_t offset, httplib::DataSink& sink) {
            if (offset >= Body) sink.done();
            else sink.write(chunk.data(), chunk.size());
            return true;
        });
    });
    host.Start();
    for (const char* path : { "/announced", "/chunked" }) {
        const std::string target = dataDir + "/junk.zip";
        std::uintmax_t largestPart = 0;
        engine::HttpOptions o = Options(host.Url(path), target, 30.f);
        o.maxBytes = Limit;
        auto r = engine::Http::Send(o, {}, [&](engine::HttpRequest&) {
            // The part may not exist yet, or be gone already, when progress is reported; the error
            // code form skips that sample instead of throwing.
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(target + ".part", ec);
            if (!ec) largestPart = std::max(largestPart, size);
        });
        ASSERT_TRUE(Wait(*r, 30.0)) << path;
        EXPECT_TRUE(r->networkError) << path;
        EXPECT_NE(r->error.find("larger than"), std::string::npos) << path << ": " << r->error;
        EXPECT_LE(largestPart, Limit) << path;
        EXPECT_FALSE(std::filesystem::exists(target)) << path;
        EXPECT_FALSE(std::filesystem::exists(target + ".part")) << path;
    }
}

// The program's exit aborts what is still arriving; each download takes its part file with it.
TEST_F(Http, AbortAllEndsEveryDownloadAndRemovesItsPart) {
    const std::string start(256 << 10, 's');
    host.server.Get("/slow.zip", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(8u << 20, "application/zip", [&](size_t offset, size_t, httplib::DataSink& sink) {
            // Sends 256 KiB of the announced 8 MiB and then stalls, so the download is certain to
            // be unfinished when it is aborted.
            if (offset == 0) return sink.write(start.data(), start.size());
            host.Hold();
            return false;
        });
    });
    host.Start();
    const std::string target = dataDir + "/slow.zip";
    auto r = engine::Http::Send(Options(host.Url("/slow.zip"), target));
    // Without bytes on disk first, the later check that the part is gone could pass with no part
    // ever made.
    ASSERT_TRUE(PumpUntil(*driver, [&] { return r->downloadedBytes > 0; }, 30.0));
    ASSERT_TRUE(std::filesystem::exists(target + ".part"));
    engine::Http::AbortAll();
    // No frame runs between the abort and these checks, so the requests must have ended and their
    // files must be removed by the time AbortAll returns.
    EXPECT_EQ(engine::Http::Running(), 0);
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(Http, CancelledOrDestroyedRequestsDeliverNothing) {
    host.server.Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
        host.Hold();
        res.set_content("late", "text/plain");
    });
    host.Start();
    int delivered = 0;
    auto aborted = engine::Http::Get(host.Url("/hold"), 0.f, [&](engine::HttpRequest&) { ++delivered; });
    auto dropped = engine::Http::Get(host.Url("/hold"), 0.f, [&](engine::HttpRequest&) { ++delivered; });
    PumpUntil(*driver, [] { return engine::Http::Running() == 2; }, 5.0);
    aborted->Abort();
    // Letting go of the handle has to cancel the request just as Abort does; the count of running
    // requests must fall to 0 for both.
    dropped.reset();
    EXPECT_TRUE(PumpUntil(*driver, [] { return engine::Http::Running() == 0; }, 5.0));
    host.Release();
    // The server is free to answer only now, and these frames give a callback queued by mistake
    // the time to run.
    RunFor(0.2);
    EXPECT_EQ(delivered, 0);
    // An aborted request never becomes done, so code that waits on isDone alone would wait for
    // ever.
    EXPECT_FALSE(aborted->isDone);
}

TEST_F(Http, FormPostSendsEncodedFields) {
    host.server.Post("/api", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("cmd") + "|" + req.get_param_value("name"), "text/plain");
    });
    host.Start();
    auto post = Options(host.Url("/api"), {}, 5.f, engine::HttpMethod::Post);
    // The name holds both form separators and a space. Sent without encoding, it would arrive as
    // name "a" and a second field b.
    post.form = { { "cmd", "login" }, { "name", "a&b=c d" } };
    auto r = engine::Http::Send(post);
    ASSERT_TRUE(Wait(*r));
    EXPECT_EQ(r->text, "login|a&b=c d");
}

TEST_F(Http, FileAddressesGoThroughTheSameClient) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(dataDir + "/host.json", "{\"db\":\"3\"}"));
    auto found = engine::Http::Get("file://" + dataDir + "/host.json", 5.f);
    auto head = engine::Http::Send(Options("file://" + dataDir + "/host.json", {}, 5.f, engine::HttpMethod::Head));
    auto missing = engine::Http::Get("file://" + dataDir + "/absent.json", 5.f);
    ASSERT_TRUE(Wait(*found) && Wait(*head) && Wait(*missing));
    EXPECT_TRUE(found->Succeeded());
    EXPECT_EQ(found->text, "{\"db\":\"3\"}");
    // The text {"db":"3"} is 10 bytes long, and a Head request reports that length for a file too.
    EXPECT_EQ(head->contentLength, 10);
    EXPECT_TRUE(missing->networkError);
}

}  // namespace

namespace {

// A headless run limited in time waits for a reply that never ends no longer than its limit, however
// long that request's own time-out.
TEST_F(Http, ARunsLimitBoundsItsWaitForAHeldRequest) {
    host.server.Get("/drip", [&](const httplib::Request&, httplib::Response& res) {
        host.Hold();
        res.set_content("late", "text/plain");
    });
    host.Start();
    engine::HttpOptions o = Options(host.Url("/drip"), {}, 20.f);
    // Makes the headless run wait for this request, which is the wait that the 0.3 s limit must
    // cut short.
    o.holdsHeadlessClock = true;
    auto r = engine::Http::Send(o);
    driver->LimitHeldWaits(0.3);
    const auto started = std::chrono::steady_clock::now();
    driver->RunFor(1.0);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 10 s lies well above the 0.3 s limit, to allow for a slow machine, and well below the 20 s
    // time-out, so it tells which of the two ended the wait.
    EXPECT_LT(waited, 10.0) << "the request's 20 s time-out held the run";
    EXPECT_FALSE(r->isDone);
    host.Release();
}

}  // namespace

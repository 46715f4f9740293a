#pragma once
// Web requests: GET, HEAD and form POST over http(s) and file:// on one worker thread, with
// per-request time-outs, a stall limit and cancel. Results and progress reach the request on the
// main thread through the main-thread queue; a request that was destroyed hears nothing more.
// TLS peers and host names are always verified.
#include <cstdint>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post };

struct HttpOptions {
    std::string url;  // http://, https:// or file://
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> form;  // POST fields, sent url-encoded
    // Empty: the body stays in memory. Else it is written to toFile + ".part" as it arrives and renamed
    // to toFile once complete; a failed or aborted request removes the part.
    std::string toFile;
    float timeoutSeconds = 0.f;   // the whole request; 0: none
    float stallSeconds = 30.f;    // gives up when no byte arrives for this long; 0: never
    std::uint64_t maxBytes = 0;   // 0: 32 MB in memory, 1 GB to a file; a longer body fails as it arrives
    std::vector<std::pair<std::string, std::string>> headers;  // request headers, sent as given
    // In a headless run the game clock waits for this request (up to its time-out, or the stall
    // limit when it has none), so what the game sees of it does not depend on the machine's speed.
    bool holdsHeadlessClock = false;
};

class HttpRequest {
public:
    using Callback = std::function<void(HttpRequest&)>;
    ~HttpRequest();  // cancels a running request
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Stops the request; it ends as a network error "aborted" and delivers nothing more.
    void Abort();

    const std::string& url() const { return url_; }
    bool isDone = false;
    bool networkError = false;       // no connection, time-out, stall, refused file, abort
    bool httpError = false;          // an http(s) status of 400 or more
    int responseCode = 0;            // 0 for file:// and when nothing was received
    std::string error;               // empty on success
    std::string text;                // the body, when kept in memory
    std::map<std::string, std::string> headers;  // names in lower case
    float downloadProgress = 0.f;    // 0..1; stays 0 while the size is unknown, 1 once done
    std::uint64_t downloadedBytes = 0;
    std::int64_t contentLength = -1;  // from the reply, -1 when unknown

    bool Succeeded() const { return isDone && !networkError && !httpError && error.empty(); }
    // A response header by name, any case; empty when absent.
    std::string Header(const std::string& name) const;

    // Set by Http::Send; replaceable while the request runs.
    Callback onDone, onProgress;

    struct Shared;

private:
    friend struct Http;
    HttpRequest() = default;
    std::string url_;
    std::shared_ptr<Shared> shared_;
};

struct Http {
    // Starts a request. The caller keeps the request alive for as long as it wants the answer:
    // destroying it cancels. `onDone` runs once, on the main thread; `onProgress` at most once a frame.
    static std::unique_ptr<HttpRequest> Send(HttpOptions options, HttpRequest::Callback onDone = {},
                                             HttpRequest::Callback onProgress = {});
    static std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds = 0.f,
                                            HttpRequest::Callback onDone = {});
    // Forgets every cookie the client holds.
    static void ClearCookies();
    // Blocks until the worker has posted something for the main thread, or `seconds` passed.
    // For tests and shutdown, which must wait on the network without spinning.
    static bool WaitForDelivery(double seconds);
    // Requests handed to the worker and not finished yet.
    static int Running();
    // Blocks while a request that holds the headless clock is in flight, until each has delivered
    // its answer to the main-thread queue or its own time-out passed, and never past `limit`.
    static void WaitForHeldRequests(std::chrono::steady_clock::time_point limit = std::chrono::steady_clock::time_point::max());
    static int HeldRequests();
    // For other network clients: the headless clock waits, as for a request, until the key is released
    // or `seconds` of real time passed; NoteDelivery wakes WaitForDelivery after a post.
    static void HoldHeadlessClock(const void* key, double seconds);
    static void ReleaseHeadlessClock(const void* key);
    static void NoteDelivery();
    // On by default. Off lets a test watch a request in flight as the window would, in real time.
    static void SetHoldHeadlessClock(bool on);
    // Aborts every request and waits up to `seconds` until their partial files are gone. For the
    // program's exit, which skips the destructors that would otherwise do it.
    static void AbortAll(double seconds = 2.0);
};

}  // namespace engine

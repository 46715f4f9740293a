/*
 * Decides whether the program can really reach the network by fetching a known page and judging
 * the answer. A component starts a probe on its own worker thread, and the outcome comes back
 * through the main-thread queue, where it sets the status and the time of the next check. One
 * probe at a time runs per component, and a generation number ties each answer to the probe that
 * asked. The probe function and the link override are shared by all components under one lock, and
 * an engine reset clears both.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {

REGISTER_COMPONENT(ReachabilityVerifier);

namespace {

struct State {
    std::mutex lock;  // verifiers copy the probe on the main thread; tests may set it from anywhere
    // Empty means the built-in HttpProbe.
    ReachabilityProbe probe;
    // Without a value, HasNetworkLink asks the system's interfaces.
    std::optional<bool> linkOverride;
    bool resetHooked = false;
};

State& S() {
    static State s;
    return s;
}

// Both setters call this, and the flag keeps them from adding a second listener. After a reset the
// built-in probe and the real interfaces count again.
void HookReset() {
    if (S().resetHooked) return;
    S().resetHooked = true;
    Engine::AddResetListener([] {
        std::lock_guard<std::mutex> guard(S().lock);
        S().probe = nullptr;
        S().linkOverride.reset();
    });
}

bool SplitHttpUrl(const std::string& url, std::string& base, std::string& path) {
    size_t schemeSize = 0;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (url.rfind(scheme, 0) == 0) schemeSize = scheme.size();
    if (schemeSize == 0) return false;
    const size_t slash = url.find('/', schemeSize);
    base = url.substr(0, slash);
    path = slash == std::string::npos ? "/" : url.substr(slash);
    return base.size() > schemeSize;
}

// A file host on this machine answers as a web server would: 200 with the file's start, or nothing.
PageReply ReadLocalPage(const std::string& path) {
    PageReply reply;
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on POSIX systems, so it is ruled out separately.
    if (path.empty() || !file || std::filesystem::is_directory(path)) return reply;
    // Only the first 64 KB are read, so an expected text further into the file is not found.
    std::string body(64 * 1024, '\0');
    file.read(body.data(), static_cast<std::streamsize>(body.size()));
    // Trims to what was read: a 10-byte file leaves a 10-byte body, and an empty file still counts
    // as received.
    body.resize(static_cast<size_t>(file.gcount()));
    reply.received = true;
    reply.status = 200;
    reply.body = std::move(body);
    return reply;
}

// libcurl treats any return value other than the bytes it passed as a write error and ends the
// transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

const char* NetStatusName(NetStatus status) {
    switch (status) {
        case NetStatus::Offline: return "Offline";
        case NetStatus::PendingVerification: return "PendingVerification";
        case NetStatus::Mismatch: return "Mismatch";
        case NetStatus::NetVerified: return "NetVerified";
    }
    return "Offline";
}

PageReply Reachability::FetchPage(const std::string& url, float timeoutSeconds) {
    PageReply reply;
    if (url.rfind("file://", 0) == 0) return ReadLocalPage(url.substr(7));
    std::string base, path;
    if (!SplitHttpUrl(url, base, path)) return reply;
    // Through libcurl, opened on the first probe, so a start-up never loads an HTTP library.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return reply;
    // At least 1 ms, because libcurl reads 0 as no limit of ours: 0.0004 s would otherwise be cut
    // to 0.
    const long millis = std::max(1L, static_cast<long>(timeoutSeconds * 1000.f));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, millis);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, millis);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");     // the probe asks the network, not a proxy
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    // CURLE_OK means a reply arrived, whatever its status. Redirects are not followed by default,
    // so a 302 is reported as 302 and HttpProbe calls it a mismatch.
    if (curl_easy_perform(curl) == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        reply.received = true;
        reply.status = static_cast<int>(status);
    } else {
        // A transfer that broke off may have left part of a body.
        reply.body.clear();
    }
    curl_easy_cleanup(curl);
    return reply;
}

ProbeOutcome Reachability::HttpProbe(const ProbeRequest& request) {
    const PageReply reply = FetchPage(request.url, request.timeoutSeconds);
    if (!reply.received) return ProbeOutcome::Unreachable;
    // A captive portal answers too, but not with our page.
    if (reply.status < 200 || reply.status >= 300) return ProbeOutcome::Mismatch;
    // With no expected text, a 2xx status is enough, so an empty 204 reply verifies.
    if (!request.expectedText.empty() && reply.body.find(request.expectedText) == std::string::npos)
        return ProbeOutcome::Mismatch;
    return ProbeOutcome::Verified;
}

void Reachability::SetProbe(ReachabilityProbe probe) {
    HookReset();
    std::lock_guard<std::mutex> guard(S().lock);
    S().probe = std::move(probe);
}

// Returns a copy, so the caller runs the probe without holding the lock, and a later SetProbe does
// not touch a probe under way.
ReachabilityProbe Reachability::CurrentProbe() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().probe ? S().probe : ReachabilityProbe(&Reachability::HttpProbe);
}

bool Reachability::HasNetworkLink() {
    {
        std::lock_guard<std::mutex> guard(S().lock);
        if (S().linkOverride) return *S().linkOverride;
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // getifaddrs may list interfaces that have no address.
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        const bool running = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
        up = running && !(it->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

void Reachability::SetNetworkLinkOverride(std::optional<bool> up) {
    HookReset();
    std::lock_guard<std::mutex> guard(S().lock);
    S().linkOverride = up;
}

// Destroying a thread that is still joinable ends the program, so the worker is joined first. This
// can block until the probe returns.
ReachabilityVerifier::~ReachabilityVerifier() { WaitForProbe(); }

// Asking for PendingVerification probes at once instead of waiting for Update. A probe already
// running is left to answer, and its outcome replaces whatever status was set meanwhile.
void ReachabilityVerifier::SetStatus(NetStatus status) {
    ChangeStatus(status);
    if (status == NetStatus::PendingVerification && !probeRunning_) StartProbe();
}

void ReachabilityVerifier::WaitForProbe() {
    if (worker_.joinable()) worker_.join();
}

void ReachabilityVerifier::Update() {
    if (probeRunning_) return;
    // A pending status ignores the timer; the other states wait for nextCheckAt_.
    if (status_ == NetStatus::PendingVerification || Time::realtimeSinceStartup >= nextCheckAt_) StartProbe();
}

void ReachabilityVerifier::OnDestroy() { WaitForProbe(); }

void ReachabilityVerifier::StartProbe() {
    WaitForProbe();  // the previous probe has already answered
    probeRunning_ = true;
    // OnProbeResult accepts only the answer that carries the latest number.
    const int generation = ++generation_;
    Handle<ReachabilityVerifier> self(this);
    bool custom = false;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        custom = static_cast<bool>(S().probe);
    }
    // A custom probe may do without an address; the built-in one can't. The answer is posted like
    // a real one, so the retry delay applies here too.
    if (!custom && url.empty()) {
        Log::WarningOnce("reachability:no-url", "Reachability has no address to check; the game counts as offline");
        MainThread::Post([self, generation] {
            if (ReachabilityVerifier* v = self.get()) v->OnProbeResult(generation, ProbeOutcome::Unreachable);
        });
        return;
    }
    // The worker gets copies of the settings and never reads the component's fields. The handle is
    // resolved only in the posted call, which drops the answer if the component is gone.
    ProbeRequest request{url, expectedText, timeoutSeconds};
    worker_ = std::thread([self, generation, request, probe = Reachability::CurrentProbe()] {
        ProbeOutcome outcome = ProbeOutcome::Unreachable;
        try {
            outcome = probe(request);
        } catch (...) {
            outcome = ProbeOutcome::Unreachable;  // a throwing probe must not end the program from a worker
        }
        MainThread::Post([self, generation, outcome] {
            if (ReachabilityVerifier* v = self.get()) v->OnProbeResult(generation, outcome);
        });
    });
}

void ReachabilityVerifier::OnProbeResult(int generation, ProbeOutcome outcome) {
    if (generation != generation_) return;
    // The worker posts its answer as its last step, so this join is short.
    WaitForProbe();
    // Cleared before the status changes, so a handler that sets PendingVerification can start a
    // new probe right away.
    probeRunning_ = false;
    const bool verified = outcome == ProbeOutcome::Verified;
    // Counted from the answer, not the start: a failure at 100 s with retrySeconds 5 is tried
    // again from 105 s.
    nextCheckAt_ = Time::realtimeSinceStartup + (verified ? recheckSeconds : retrySeconds);
    switch (outcome) {
        case ProbeOutcome::Verified: ChangeStatus(NetStatus::NetVerified); break;
        case ProbeOutcome::Mismatch: ChangeStatus(NetStatus::Mismatch); break;
        case ProbeOutcome::Unreachable: ChangeStatus(NetStatus::Offline); break;
    }
}

void ReachabilityVerifier::ChangeStatus(NetStatus status) {
    if (status == status_) return;
    // Stored before the handler runs, so setting the same status from inside it returns early
    // instead of recursing.
    status_ = status;
    if (statusChangedDelegate) {
        auto callback = statusChangedDelegate;  // the handler may replace itself
        callback(status);
    }
}

// Absent keys keep their current values. Values are stored as they are checked, so those before a
// rejected one have already been applied when this returns false.
bool ReachabilityVerifier::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"url", "expectedText", "timeoutSeconds", "recheckSeconds", "retrySeconds"}, error))
        return false;
    for (const char* key : {"url", "expectedText"}) {
        if (!props.contains(key)) continue;
        if (!props[key].is_string()) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
        (std::string_view(key) == "url" ? url : expectedText) = props[key].get<std::string>();
    }
    const std::pair<const char*, float*> numbers[] = {
        {"timeoutSeconds", &timeoutSeconds}, {"recheckSeconds", &recheckSeconds}, {"retrySeconds", &retrySeconds}};
    for (auto [key, field] : numbers) {
        if (!props.contains(key)) continue;
        // Zero is refused too: with a wait of 0 the next check would be due as soon as the last
        // one answered.
        if (!props[key].is_number() || props[key].get<float>() <= 0.f) {
            error = std::string("\"") + key + "\" must be a positive number";
            return false;
        }
        *field = props[key].get<float>();
    }
    return true;
}

// Copies the settings only. The worker, status, timer and handler belong to the running instance,
// so the clone does its own probing.
std::unique_ptr<Component> ReachabilityVerifier::Clone() const {
    auto c = std::make_unique<ReachabilityVerifier>();
    CopyIdentityTo(*c);
    c->url = url;
    c->expectedText = expectedText;
    c->timeoutSeconds = timeoutSeconds;
    c->recheckSeconds = recheckSeconds;
    c->retrySeconds = retrySeconds;
    return c;
}

}  // namespace engine

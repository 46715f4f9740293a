#pragma once
// Whether the internet can really be reached: a verifier component that fetches a known address on a
// worker thread (never on the main thread), keeps the last answer, re-checks on a period and tells its
// listener of every change on the main thread. The probe itself is replaceable, so tests need no network.
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Component.h"

namespace engine {

// Numbered as the game's reachability statuses are stored and compared.
enum class NetStatus { Offline = 0, PendingVerification = 1, Mismatch = 3, NetVerified = 4 };
const char* NetStatusName(NetStatus status);

enum class ProbeOutcome { Unreachable, Mismatch, Verified };

struct ProbeRequest {
    std::string url;           // http:// or https://host[:port]/path, or file:// for a host on this machine
    std::string expectedText;  // the reply must contain it; empty accepts any 2xx reply
    float timeoutSeconds = 3.f;
};

// Runs on a worker thread and may block up to the request's time-out.
using ReachabilityProbe = std::function<ProbeOutcome(const ProbeRequest&)>;

struct PageReply {
    bool received = false;  // false: no connection, time-out or a malformed address
    int status = 0;
    std::string body;
};

struct Reachability {
    // Blocking HTTP GET with connection and read time-outs (a file:// address reads the file); for
    // worker threads only.
    static PageReply FetchPage(const std::string& url, float timeoutSeconds);
    // The default probe: FetchPage, then a 2xx reply holding the expected text.
    static ProbeOutcome HttpProbe(const ProbeRequest& request);

    // Replaces the probe every verifier uses; an empty function restores HttpProbe. An engine reset
    // restores it too.
    static void SetProbe(ReachabilityProbe probe);
    static ReachabilityProbe CurrentProbe();

    // The machine's own network link (any interface other than loopback is up), without asking the
    // internet; can be forced for tests.
    static bool HasNetworkLink();
    static void SetNetworkLinkOverride(std::optional<bool> up);
};

class ReachabilityVerifier : public Behaviour {
public:
    ~ReachabilityVerifier() override;

    std::string url;  // empty: nothing to ask, so the verifier reports Offline
    std::string expectedText;
    float timeoutSeconds = 3.f;
    float recheckSeconds = 30.f;  // after a verified answer
    float retrySeconds = 5.f;     // after a failed one

    NetStatus status() const { return status_; }
    // Setting PendingVerification starts a new check at once.
    void SetStatus(NetStatus status);
    // Told of every change of status, on the main thread.
    std::function<void(NetStatus)> statusChangedDelegate;

    bool probeRunning() const { return probeRunning_; }
    // Waits for a running probe's thread to finish; its answer still arrives through the main-thread
    // queue. For tests and shutdown.
    void WaitForProbe();

    void Update() override;
    void OnDestroy() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void StartProbe();
    void OnProbeResult(int generation, ProbeOutcome outcome);
    void ChangeStatus(NetStatus status);

    NetStatus status_ = NetStatus::PendingVerification;
    bool probeRunning_ = false;
    int generation_ = 0;
    float nextCheckAt_ = 0.f;
    std::thread worker_;
};

}  // namespace engine

#pragma once
// The app-wide reachability watcher: sits beside the engine's reachability verifier, answers whether
// the internet can be reached, and reacts to changes: a lost connection fails a running restaurant
// download, a verified one starts the server login that never succeeded and sends a push that waits
// for its retry.
#include <string>

#include "core/events/SingletonPersistent.h"
#include "engine/loop/Routine.h"
#include "engine/net/Reachability.h"

class SkeletonIRVExample : public SingletonPersistent<SkeletonIRVExample> {
public:
    static inline engine::Handle<engine::ReachabilityVerifier> internetReachabilityVerifier;
    // The known address the verifier fetches, a setting (`--reachability-url`); empty: the content
    // host's version file, which the game's own file host always answers.
    static inline std::string reachabilityUrl;

    // Verified: true. Otherwise the machine's own network link, unless the verifier has nothing to
    // ask (a game with no server set up runs offline).
    static bool HasInternet();
    // What the verifier fetches: the reachability setting, else the content host's version file.
    static std::string KnownAddress();
    static bool isNetVerified();
    static void forceReverification();

    void OnEnable() override;
    void netStatusChanged(engine::NetStatus newStatus);

private:
    engine::Routine WaitForVerification();
};

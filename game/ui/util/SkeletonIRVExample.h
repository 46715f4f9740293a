#pragma once
// The app-wide reachability watcher: sits beside the engine's reachability verifier, answers whether
// the internet can be reached, and reacts to changes: a lost connection fails a running restaurant
// download, a verified one starts the server login that never succeeded.
#include "core/events/SingletonPersistent.h"
#include "engine/loop/Routine.h"
#include "engine/net/Reachability.h"

class SkeletonIRVExample : public SingletonPersistent<SkeletonIRVExample> {
public:
    static inline engine::Handle<engine::ReachabilityVerifier> internetReachabilityVerifier;

    // Verified: true. No answer yet: the machine's own network link. A failed check: false, so a
    // network link without a server behind it counts as offline.
    static bool HasInternet();
    static bool isNetVerified();
    static void forceReverification();

    void OnEnable() override;
    void netStatusChanged(engine::NetStatus newStatus);

private:
    engine::Routine WaitForVerification();
};

/*
 * Switches the game's connectivity by changing the probe's answer and the link override together,
 * then running frames until the verifier has caught up.
 */
#include "support/InternetSwitch.h"

#include "engine/core/GameObject.h"
#include "map/SkeletonIRVExample.h"

namespace testsupport {

void InternetSwitch::Place(engine::HeadlessDriver& driver) {
    driver_ = &driver;
    // The probe shares ownership of the flag, so the flag stays valid even if the probe outlives
    // this switch.
    std::shared_ptr<std::atomic<bool>> online = online_;
    engine::Reachability::SetProbe([online](const engine::ProbeRequest&) {
        return online->load() ? engine::ProbeOutcome::Verified : engine::ProbeOutcome::Unreachable;
    });
    // Offline means no network link either, or the game would still count the link as online.
    engine::Reachability::SetNetworkLinkOverride(online->load());
    engine::GameObject* go = engine::GameObject::Create("Reachability");
    auto* verifier = go->AddComponent<engine::ReachabilityVerifier>();
    verifier->url = "http://127.0.0.1:9/ping";
    go->AddComponent<SkeletonIRVExample>();
    verifier_ = engine::Handle<engine::ReachabilityVerifier>(verifier);
    Settle();
}

void InternetSwitch::Set(bool online) {
    online_->store(online);
    engine::Reachability::SetNetworkLinkOverride(online);
    if (engine::ReachabilityVerifier* verifier = verifier_.get()) {
        // A probe begun under the old answer finishes first; otherwise its late result could
        // replace the pending status.
        verifier->WaitForProbe();
        verifier->SetStatus(engine::NetStatus::PendingVerification);
    }
    Settle();
}

void InternetSwitch::Settle() {
    engine::ReachabilityVerifier* verifier = verifier_.get();
    if (!verifier || !driver_) return;
    // The first frame lets a pending check start its probe, the second lets the finished result be
    // taken up.
    driver_->Frame();
    verifier->WaitForProbe();
    driver_->Frame();
}

}  // namespace testsupport

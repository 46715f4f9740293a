/*
 * Turns the reachability verifier's status into answers for the rest of the game and into
 * reactions to a change. OnEnable stores the verifier in a static handle, which the static queries
 * read, and hooks its status delegate. From then on each change arrives in netStatusChanged, which
 * either checks a running download or starts a login.
 */
#include "ui/util/SkeletonIRVExample.h"

#include <string_view>

#include "boot/DownloadBundleRestaurant.h"
#include "core/state/GameSetting.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(SkeletonIRVExample);

bool SkeletonIRVExample::HasInternet() {
    engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.get();
    if (!verifier) return false;
    switch (verifier->status()) {
        case engine::NetStatus::NetVerified: return true;
        case engine::NetStatus::PendingVerification: return engine::Reachability::HasNetworkLink();
        default: return false;
    }
}

// Stricter than HasInternet: a check still pending counts as no here, even with a network link up.
bool SkeletonIRVExample::isNetVerified() {
    engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.get();
    return verifier && verifier->status() == engine::NetStatus::NetVerified;
}

// Puts the status back to pending, so until a new result arrives HasInternet answers from the
// network link alone.
void SkeletonIRVExample::forceReverification() {
    if (engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.get())
        verifier->SetStatus(engine::NetStatus::PendingVerification);
}

void SkeletonIRVExample::OnEnable() {
    engine::ReachabilityVerifier* verifier = GetComponent<engine::ReachabilityVerifier>();
    internetReachabilityVerifier = engine::Handle<engine::ReachabilityVerifier>(verifier);
    if (!verifier) {
        engine::Log::Error("SkeletonIRVExample on '" + name() + "' has no ReachabilityVerifier; the game counts as offline");
        return;
    }
    // With no address of its own to ask, the game server's tells whether the game is online.
    const std::string& base = GameSetting::SERVER_API_BASE_URL;
    // A position of 0 from rfind means the text starts with that prefix. A base address without a
    // scheme is not used, and the verifier's url then stays empty.
    if (verifier->url.empty() && (base.rfind("http://", 0) == 0 || base.rfind("https://", 0) == 0))
        verifier->url = base;
    engine::Handle<SkeletonIRVExample> self(this);
    verifier->statusChangedDelegate = [self](engine::NetStatus status) {
        if (SkeletonIRVExample* watcher = self.get()) watcher->netStatusChanged(status);
    };
    StartRoutine(WaitForVerification());
}

engine::Routine SkeletonIRVExample::WaitForVerification() {
    co_await engine::EndOfFrame();
    co_await engine::WaitUntil([] { return isNetVerified(); });
}

void SkeletonIRVExample::netStatusChanged(engine::NetStatus newStatus) {
    const std::string_view status = engine::NetStatusName(newStatus);
    // Matches by name, so any status whose name contains Offline counts as a lost connection.
    if (status.find("Offline") != std::string_view::npos) {
        if (DownloadBundleRestaurant* download = DownloadBundleRestaurant::Instance()) download->CheckDisconnect();
        return;
    }
    if (status != "NetVerified") return;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->buildIndex() == 0) return;  // the start-up scene logs in by itself
    APIServerManager* server = APIServerManager::Instance();
    // A login that has succeeded or is already under way is not started again.
    if (server && !server->isLogin && !APIServerManager::isCallLogin) server->DoLogin();
}

#include "map/SkeletonIRVExample.h"

#include <string_view>

#include "map/DownloadBundleRestaurant.h"
#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(SkeletonIRVExample);

bool SkeletonIRVExample::HasInternet() {
    engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.get();
    if (!verifier) return false;
    if (verifier->status() == engine::NetStatus::NetVerified) return true;
    // Set up with nothing to ask, the game runs offline; otherwise a failed or pending check still
    // leaves the machine's own network link, so one unanswered page never takes the game offline.
    if (verifier->url.empty()) return false;
    return engine::Reachability::HasNetworkLink();
}

std::string SkeletonIRVExample::KnownAddress() {
    return reachabilityUrl.empty() ? ListUrl::UrlVersionDB() : reachabilityUrl;
}

bool SkeletonIRVExample::isNetVerified() {
    engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.get();
    return verifier && verifier->status() == engine::NetStatus::NetVerified;
}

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
    // With no address of its own, it asks the known one, once the game has a server to reach. Never
    // the server's command base: a server need answer nothing there.
    if (verifier->url.empty() && (APIServerManager::HasServer() || !reachabilityUrl.empty()))
        verifier->url = KnownAddress();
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
    if (status.find("Offline") != std::string_view::npos) {
        if (DownloadBundleRestaurant* download = DownloadBundleRestaurant::Instance()) download->CheckDisconnect();
        return;
    }
    if (status != "NetVerified") return;
    APIServerManager* server = APIServerManager::Instance();
    if (server) server->OnInternetVerified();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->buildIndex() == 0) return;  // the start-up scene logs in by itself
    if (server && !server->isLogin && !APIServerManager::isCallLogin) server->DoLogin();
}

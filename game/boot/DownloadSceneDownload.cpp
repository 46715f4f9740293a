/*
 * Takes the start-up bundle from a world number to an installed, loaded map. OnEnable and Reload
 * both end in Fetch, which turns IndexDownload into an address and an archive name for
 * MeasureThenFetch; the transfer comes back through ShowFill, OnStalled, OnDownloadError and
 * OnSavedToDisk. A saved archive is installed before its version is recorded, and the game starts
 * after that. A stall, a failed install or no connection in Fetch goes to
 * DataController::CheckDisconnect.
 */
#include "boot/DownloadSceneDownload.h"

#include "boot/DataController.h"
#include "core/util/DownloadBindings.h"
#include "map/DownloadBundleMap.h"
#include "map/DownloadHandle.h"
#include "core/util/ListUrl.h"
#include "map/PrefsKeyDownload.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/database/MapData.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(DownloadSceneDownload);

void DownloadSceneDownload::Awake() {
    DownloadBindings views(this);
    txtProgress = views.Get<engine::Text>("TxtProgress");
    imgProgress = views.Get<engine::Image>("Bar/Fill");
    progressBar = views.Get<engine::ProgressBar>("Bar");
}

void DownloadSceneDownload::OnEnable() {
    SceneSingleton::OnEnable();
    // The start-up controller's no-internet panel retries through this screen.
    DataController::ReloadDownload = [] {
        // The screen is looked up at call time, so a retry that arrives after it has gone does
        // nothing.
        if (DownloadSceneDownload* screen = Instance()) screen->Reload();
    };
    ShowText(DownloadHandle::WaitingText());
    Fetch(false);
}

void DownloadSceneDownload::OnDestroy() {
    DropRequests();
    DataController::ReloadDownload = nullptr;
    SceneSingleton::OnDestroy();
}

void DownloadSceneDownload::ShowText(const std::string& text) {
    if (txtProgress) txtProgress->SetText(text);
}

void DownloadSceneDownload::Reload() {
    if (IndexDownload == 0) return;
    ShowText(DownloadHandle::WaitingText());
    Fetch(true);
}

void DownloadSceneDownload::Fetch(bool resetFill) {
    if (IndexDownload == 1) engine::Log::Info("Case 2: Start downloadmap2");
    // A local host needs no internet, so either one is enough to go on. Being offline leaves the
    // bar and the measured size untouched.
    if (!GameConstan::HasInternet() && !ListUrl::IsLocalHost()) {
        DataController::CheckDisconnect();
        return;
    }
    TotalsizeDownload = 0.f;
    std::string url, file;
    // Index 1 must be tested before the table, since it stands for world 2 and would otherwise be
    // looked up as world 1. Index 3, if listed, gives map3.zip.
    if (IndexDownload == 1) {
        url = DownloadBundleMap::MapUrl(2);
        file = "map2.zip";
    } else if (MapData::map.contains(IndexDownload)) {
        url = DownloadBundleMap::MapUrl(IndexDownload);
        file = "map" + std::to_string(IndexDownload) + ".zip";
    } else {
        engine::Log::Warning("Start-up download: world " + std::to_string(IndexDownload) + " is not in the map table");
        DataController::CheckDisconnect();
        return;
    }
    if (resetFill && imgProgress) imgProgress->SetFillAmount(0.f);
    MeasureThenFetch(
        url, file, "SceneDownload", [] { return GameConstan::HasInternet() || ListUrl::IsLocalHost(); },
        [] { DataController::CheckDisconnect(); });
}

bool DownloadSceneDownload::CheckInterNet() {
    if (GameConstan::HasInternet()) return true;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

void DownloadSceneDownload::ShowFill(float progress) {
    if (imgProgress) imgProgress->SetFillAmount(progress);
    if (progressBar) progressBar->SetValue(progress);
}

void DownloadSceneDownload::OnStalled() { DataController::CheckDisconnect(); }

void DownloadSceneDownload::CheckDisconnect() {
    if (isError) return;
    isError = true;
    CorotineDownload = {};
}

void DownloadSceneDownload::OnDownloadError() {
    CheckDisconnect();
    DataController::CheckDisconnect();
}

void DownloadSceneDownload::OnSavedToDisk() {
    // Index 1 becomes world 2 here as it did in Fetch, so the archive is installed as the world it
    // was fetched for.
    const int world = IndexDownload == 1 ? 2 : IndexDownload;
    // Recorded only once the bundles opened, so a broken archive is fetched again next start.
    if (!InstallMapArchive(world)) {
        OnDownloadError();
        return;
    }
    int firstRestaurant = 5;
    if (IndexDownload == 1) {
        engine::Prefs::SetString(PrefsKeyDownload::BundleMap2, GameSetting::versionBundleMap2);
        engine::Prefs::SetString(PrefsKeyDownload::QD_BundleRes5, GameSetting::versionBundleRes5);
    } else {
        engine::Prefs::SetString(PrefsKeyDownload::BundleMap3, GameSetting::versionBundleMap3);
        firstRestaurant = RecordMapRowVersions(world);
    }
    // World and restaurant are captured by value because the call runs a second later, when this
    // method's locals are gone. A firstRestaurant of 0 or less skips the restaurant bundle, and
    // StartGame comes after both loads.
    Invoke("LoadFreshBundles", [world, firstRestaurant] {
        GameSettingBundles::LoadBundleMap(world);
        if (firstRestaurant > 0) GameSettingBundles::CheckLoadBundleRes(firstRestaurant);
        DataController::StartGame();
    }, 1.f);
}

#include "boot/DownloadSceneDownload.h"

#include "boot/DataController.h"
#include "boot/DownloadBindings.h"
#include "boot/DownloadBundleMap.h"
#include "boot/DownloadHandle.h"
#include "boot/ListUrl.h"
#include "boot/PrefsKeyDownload.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "map/MapData.h"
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
        if (DownloadSceneDownload* screen = Instance()) screen->Reload();
    };
    ShowText(DownloadHandle::WaitingText());
    Fetch(false);
}

void DownloadSceneDownload::OnDestroy() {
    uwr.reset();
    sizeRequest_.reset();
    DataController::ReloadDownload = nullptr;
    SceneSingleton::OnDestroy();
}

void DownloadSceneDownload::ShowText(const std::string& text) {
    if (txtProgress) txtProgress->text = text;
}

void DownloadSceneDownload::Reload() {
    if (IndexDownload == 0) return;
    ShowText(DownloadHandle::WaitingText());
    Fetch(true);
}

void DownloadSceneDownload::Fetch(bool resetFill) {
    if (IndexDownload == 1) engine::Log::Error("Case 2: Start downloadmap2");
    if (!GameConstan::HasInternet() && !ListUrl::IsLocalHost()) {
        DataController::CheckDisconnect();
        return;
    }
    TotalsizeDownload = 0.f;
    std::string url, file;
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
    engine::Handle<DownloadSceneDownload> self(this);
    sizeRequest_ = DownloadHandle::GetFileSize(url, [self, url, file, resetFill](long long size) {
        DownloadSceneDownload* me = self.get();
        if (!me) return;
        me->TotalsizeDownload = static_cast<float>(size);
        me->ShowText(DownloadHandle::SizeKnownText(static_cast<double>(size)));
        if (resetFill && me->imgProgress) me->imgProgress->fillAmount = 0.f;
        if (GameConstan::HasInternet() || ListUrl::IsLocalHost()) {
            me->DownloadFile(url, file, "SceneDownload", true);
        } else {
            me->ShowText(DownloadHandle::WaitingText());
            DataController::CheckDisconnect();
        }
    });
}

bool DownloadSceneDownload::CheckInterNet() {
    if (GameConstan::HasInternet()) return true;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

void DownloadSceneDownload::DownloadFile(const std::string& url, const std::string& pathName,
                                         const std::string& location, bool isLoadNewMap) {
    (void)isLoadNewMap;
    if (!stallCheckPending_) {
        stallCheckPending_ = true;
        Invoke("TrackTreoDown", [this] { TrackTreoDown(); }, DownloadHandle::StallCheckSeconds);
    }
    isError = false;
    isTrackDownloading = false;
    _currentLocation = location;
    isStartDownload = true;
    isDownloadComplete = false;
    if (CorotineDownload) return;
    CorotineDownload = StartRoutine(DownloadRoutine(url, DownloadHandle::PersistentPath(pathName)));
}

engine::Routine DownloadSceneDownload::DownloadRoutine(std::string url, std::string path) {
    bool ok = false;
    co_await DownloadHandle::FetchToFile(uwr, url, std::move(path), "Start-up download", [this](float progress) { OnProgress(progress); },
                                         ok);
    if (!ok) {
        OnDownloadError();
        co_return;
    }
    isStartDownload = false;
    isDownloadComplete = true;
    OnSavedToDisk();
}

void DownloadSceneDownload::OnProgress(float progress) {
    if (progress > 0.f && !isTrackDownloading) {
        CancelInvoke("TrackTreoDown");
        stallCheckPending_ = false;
        isTrackDownloading = true;
    }
    percentage = progress * 100.f;
    const double total = TotalsizeDownload;
    ShowText(DownloadHandle::DownloadingText(total * progress, total));
    if (imgProgress) imgProgress->fillAmount = progress;
    if (progressBar) progressBar->SetValue(progress);
}

void DownloadSceneDownload::TrackTreoDown() {
    stallCheckPending_ = false;
    if (percentage != 0.f) return;
    engine::Log::Warning("Start-up download sent nothing; abandoned");
    DataController::CheckDisconnect();
    uwr.reset();
    if (CorotineDownload) StopRoutine(CorotineDownload);
    CorotineDownload = {};
}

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
    engine::Log::Error("vao OnSavedToDisk");
    const int world = IndexDownload == 1 ? 2 : IndexDownload;
    // Recorded only once the bundles opened, so a broken archive is fetched again next start.
    if (!DownloadHandle::InstallBundleArchive(DownloadHandle::PersistentPath("map" + std::to_string(world) + ".zip"))) {
        OnDownloadError();
        return;
    }
    int firstRestaurant = 5;
    if (IndexDownload == 1) {
        engine::Prefs::SetString(PrefsKeyDownload::BundleMap2, GameSetting::versionBundleMap2);
        engine::Prefs::SetString(PrefsKeyDownload::QD_BundleRes5, GameSetting::versionBundleRes5);
    } else {
        engine::Prefs::SetString(PrefsKeyDownload::BundleMap3, GameSetting::versionBundleMap3);
        firstRestaurant = 0;
        auto row = MapData::map.find(world);
        if (row != MapData::map.end()) {
            engine::Prefs::SetString(row->second.keyDown, engine::Prefs::GetString("versionDownMap" + std::to_string(world)));
            firstRestaurant = row->second.ResStart;
            if (firstRestaurant > 0)
                engine::Prefs::SetString(DownloadHandle::RestaurantKey(firstRestaurant),
                                         engine::Prefs::GetString("versionDownRes" + std::to_string(firstRestaurant)));
        }
    }
    Invoke("LoadFreshBundles", [world, firstRestaurant] {
        GameSettingBundles::LoadBundleMap(world);
        if (firstRestaurant > 0) GameSettingBundles::CheckLoadBundleRes(firstRestaurant);
        DataController::StartGame();
    }, 1.f);
}

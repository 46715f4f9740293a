/*
 * Runs the popup that fetches one restaurant's bundle. StartDownloadRes stores the id and address
 * and starts the base download, which ends in OnSavedToDisk or OnDownloadError. Reload repeats the
 * start from those two stored values, so they must outlast a failure.
 */
#include "map/DownloadBundleRestaurant.h"

#include "core/util/DownloadBindings.h"
#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "map/ObjectMap.h"

REGISTER_COMPONENT(DownloadBundleRestaurant);

void DownloadBundleRestaurant::Awake() { BindViews(); }

void DownloadBundleRestaurant::StartDownloadRes(int idRes, const std::string& urlDownload) {
    if (!CheckInterNet()) return;
    ResetProgress();
    IndexDownload = idRes;
    UrlDownload = urlDownload;
    failed_ = false;
    DownloadFile(urlDownload, "res" + std::to_string(idRes) + ".zip", "res" + std::to_string(idRes), txtProgress.get(),
                 imgProgress.get(), progressBar.get(), false);
}

void DownloadBundleRestaurant::ResetProgress() {
    DownloadHandle::ResetProgress();
    ShowDownloadViews();
}

void DownloadBundleRestaurant::ShowError() {
    failed_ = true;
    // Hides the whole download panel, where ShowErrorViews alone would hide just its loading part.
    SetActive(UIDowload, false);
    ShowErrorViews();
}

void DownloadBundleRestaurant::CheckDisconnect() {
    // The base call only marks the failure; the error view has to be shown here.
    DownloadHandle::CheckDisconnect();
    ShowError();
}

void DownloadBundleRestaurant::OnDownloadError() {
    DownloadHandle::OnDownloadError();
    ShowError();
}

void DownloadBundleRestaurant::Reload() {
    DownloadHandle::Reload();
    if (!CheckInterNet()) return;
    ShowDownloadViews();
    StartDownloadRes(IndexDownload, UrlDownload);
}

void DownloadBundleRestaurant::CloseDownload() {
    DownloadHandle::CloseDownload();
    Destroy(gameObject());
}

void DownloadBundleRestaurant::OnSavedToDisk() {
    // Cleared before installing, so that a retry after a broken archive is not refused as already
    // running.
    CorotineDownload = {};
    const std::string name = "res" + std::to_string(IndexDownload);
    // Recorded only once the bundle opened, so a broken archive is fetched again next time.
    if (!InstallBundleArchive(PersistentPath(name + ".zip"))) {
        OnDownloadError();
        return;
    }
    engine::Prefs::SetString(RestaurantKey(IndexDownload),
                             engine::Prefs::GetString("versionDownRes" + std::to_string(IndexDownload)));
    // Sent after the version is written, so a listener that reads the entry finds the new value.
    EventDispatcher::Instance().Dispatch<EventName::DisableButonDownload>(IndexDownload);
    if (ObjectMap* objects = ObjectMap::Instance()) objects->CheckShowUpgrade();
}

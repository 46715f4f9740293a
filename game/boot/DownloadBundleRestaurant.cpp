/*
 * Downloads one restaurant's archive and installs it, switching its panel between a progress view
 * and an error view. StartDownloadRes remembers the request so that Reload can repeat it, and
 * DownloadHandle does the transfer. OnSavedToDisk opens the archive, records its version and only
 * then announces the restaurant; a lost connection, a failed download and a broken archive all end
 * in ShowError.
 */
#include "boot/DownloadBundleRestaurant.h"

#include "boot/DownloadBindings.h"
#include "core/events/EventDispatcher.h"
#include "core/rows/ResMap.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

REGISTER_COMPONENT(DownloadBundleRestaurant);

void DownloadBundleRestaurant::Awake() {
    DownloadBindings views(this);
    UIDowload = views.Object("UIDowload");
    LoadingDownload = views.Object("UIDowload/LoadingDownload");
    ConnectError = views.Object("ConnectError");
    Blen = views.Object("Blen");
    txtProgress = views.Get<engine::Text>("UIDowload/LoadingDownload/TxtProgress");
    imgProgress = views.Get<engine::Image>("UIDowload/LoadingDownload/Bar/Fill");
    progressBar = views.Get<engine::ProgressBar>("UIDowload/LoadingDownload/Bar");
    // The listeners hold a handle and test it on each click, so one that outlives the panel does
    // nothing.
    engine::Handle<DownloadBundleRestaurant> self(this);
    views.OnClick("ConnectError/BtnReload", [self] { if (auto* p = self.get()) p->Reload(); });
    views.OnClick("BtnClose", [self] { if (auto* p = self.get()) p->CloseDownload(); });
}

void DownloadBundleRestaurant::StartDownloadRes(int idRes, const std::string& urlDownload) {
    // Offline, nothing is changed and the previous request stays remembered.
    if (!CheckInterNet()) return;
    ResetProgress();
    IndexDownload = idRes;
    UrlDownload = urlDownload;
    failed_ = false;
    // For restaurant 3 this saves "res3.zip" and uses the name "res3"; OnSavedToDisk builds the
    // same file name, so the two must agree.
    DownloadFile(urlDownload, "res" + std::to_string(idRes) + ".zip", "res" + std::to_string(idRes), txtProgress.get(),
                 imgProgress.get(), progressBar.get(), false);
}

void DownloadBundleRestaurant::ResetProgress() {
    DownloadHandle::ResetProgress();
    SetActive(LoadingDownload, true);
    SetActive(ConnectError, false);
    SetActive(Blen, false);
    SetActive(UIDowload, true);
}

void DownloadBundleRestaurant::ShowError() {
    failed_ = true;
    SetActive(UIDowload, false);
    SetActive(LoadingDownload, false);
    SetActive(ConnectError, true);
    SetActive(Blen, true);
}

void DownloadBundleRestaurant::CheckDisconnect() {
    DownloadHandle::CheckDisconnect();
    ShowError();
}

void DownloadBundleRestaurant::OnDownloadError() {
    DownloadHandle::OnDownloadError();
    ShowError();
}

void DownloadBundleRestaurant::Reload() {
    DownloadHandle::Reload();
    // While still offline the error view stays up for another try.
    if (!CheckInterNet()) return;
    SetActive(UIDowload, true);
    SetActive(LoadingDownload, true);
    SetActive(ConnectError, false);
    SetActive(Blen, false);
    StartDownloadRes(IndexDownload, UrlDownload);
}

void DownloadBundleRestaurant::CloseDownload() {
    DownloadHandle::CloseDownload();
    Destroy(gameObject());
}

void DownloadBundleRestaurant::OnSavedToDisk() {
    CorotineDownload = {};
    const std::string name = "res" + std::to_string(IndexDownload);
    // Recorded only once the bundle opened, so a broken archive is fetched again next time.
    if (!InstallBundleArchive(PersistentPath(name + ".zip"))) {
        // Leaves both the version record and the event below undone.
        OnDownloadError();
        return;
    }
    // Copies the version expected for this restaurant into the key that marks it as installed.
    engine::Prefs::SetString(RestaurantKey(IndexDownload),
                             engine::Prefs::GetString("versionDownRes" + std::to_string(IndexDownload)));
    // Sent after the record is written, so a listener that reads the key finds the new version.
    EventDispatcher::Instance().Dispatch(EventName::DisableButonDownload, IndexDownload);
}

/*
 * Finds the popup's views by path and switches between the download and error views. BindViews has
 * to run before the two Show methods have anything to switch.
 */
#include "map/DownloadBundlePopup.h"

#include "core/util/DownloadBindings.h"

void DownloadBundlePopup::BindViews() {
    DownloadBindings views(this);
    UIDowload = views.Object("UIDowload");
    LoadingDownload = views.Object("UIDowload/LoadingDownload");
    ConnectError = views.Object("ConnectError");
    Blen = views.Object("Blen");
    txtProgress = views.Get<engine::Text>("UIDowload/LoadingDownload/TxtProgress");
    imgProgress = views.Get<engine::Image>("UIDowload/LoadingDownload/Bar/Fill");
    progressBar = views.Get<engine::ProgressBar>("UIDowload/LoadingDownload/Bar");
    // The click handlers hold a handle, not this, so a click after the popup is gone does nothing.
    engine::Handle<DownloadBundlePopup> self(this);
    views.OnClick("ConnectError/BtnReload", [self] { if (auto* p = self.get()) p->Reload(); });
    views.OnClick("BtnClose", [self] { if (auto* p = self.get()) p->CloseDownload(); });
}

void DownloadBundlePopup::ShowDownloadViews() {
    SetActive(UIDowload, true);
    SetActive(LoadingDownload, true);
    SetActive(ConnectError, false);
    SetActive(Blen, false);
}

// UIDowload is left as it is; derived popups switch it themselves.
void DownloadBundlePopup::ShowErrorViews() {
    SetActive(LoadingDownload, false);
    SetActive(ConnectError, true);
    SetActive(Blen, true);
}

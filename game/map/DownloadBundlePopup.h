#pragma once
// Base of the map and restaurant bundle popups: the download view with its progress, and the error
// view with retry and close, bound by path in the popup's template.
#include "map/DownloadHandle.h"
#include "engine/core/Object.h"

class DownloadBundlePopup : public DownloadHandle {
protected:
    // Binds the views, the retry button to Reload and the close button to CloseDownload.
    void BindViews();
    // The download view with its progress, no error view.
    void ShowDownloadViews();
    // The error view with retry and close, no progress.
    void ShowErrorViews();

    engine::Handle<engine::GameObject> UIDowload, LoadingDownload, ConnectError, Blen;
};

#pragma once
// The restaurant-bundle download popup: fetches "res" + N + ".zip", installs it once its bundle opens,
// records the installed version and lets the map hide the restaurant's download button. On failure it
// shows its error view with retry and close.
#include <string>

#include "map/DownloadBundlePopup.h"
#include "core/events/SceneSingleton.h"

class DownloadBundleRestaurant : public SceneSingleton<DownloadBundleRestaurant, DownloadBundlePopup> {
public:
    static constexpr bool KeepFirst = true;  // the first live popup answers for its kind
    static DownloadBundleRestaurant* Instance() { return Current(); }

    static inline int IndexDownload = 0;
    std::string UrlDownload;

    void StartDownloadRes(int idRes, const std::string& urlDownload);

    void ResetProgress() override;
    void CloseDownload() override;
    void CheckDisconnect() override;
    void OnDownloadError() override;
    void Reload() override;
    void OnSavedToDisk() override;
    NamePopups GetNamePopup() override { return NamePopups::DownloadBundleRestaurant; }

    // Whether the popup shows its error view.
    bool isFailed() const { return failed_; }

    void Awake() override;

private:
    void ShowError();
    bool failed_ = false;
};

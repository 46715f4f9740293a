#pragma once
// The map-bundle download popup: fetches a world's map archive (world 2 from its fixed address),
// installs it once its bundles open and records the installed versions; on failure it shows its
// error view with retry and close, and tells the start-up controller when there is one.
#include <string>

#include "map/DownloadBundlePopup.h"
#include "core/events/SceneSingleton.h"

class DownloadBundleMap : public SceneSingleton<DownloadBundleMap, DownloadBundlePopup> {
public:
    static constexpr bool KeepFirst = true;  // the first live popup answers for its kind
    static DownloadBundleMap* Instance() { return Current(); }

    // 1: world 2 from ListUrl::UrlBundleMap2; any other value: that world's number.
    int IndexDownload = 0;

    void SetIndexDowload(int index) { IndexDownload = index; }
    void StartDownloadMap2(const std::string& location, bool isLoadNewMap);
    void StartDownloadMap(const std::string& location, int IDMap);
    // The address of world `world`'s map archive on the file host.
    static std::string MapUrl(int world);

    void ResetProgress() override;
    void CloseDownload() override;
    void CheckDisconnect() override;
    void OnDownloadError() override;
    void Reload() override;
    void OnSavedToDisk() override;
    NamePopups GetNamePopup() override { return NamePopups::DownLoadBundleMap; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowError();
    static void HideNewWorldHand();
};

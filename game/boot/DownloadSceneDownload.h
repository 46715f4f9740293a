#pragma once
// The start-up bundle screen: when the first scene is a world whose map bundle is missing or outdated,
// it measures, downloads and installs that bundle with a megabyte count, records its version, loads
// the fresh bundles and hands back to the start-up controller. Every no-connection case goes to the
// start-up controller, whose panel retries this screen.
#include <string>

#include "boot/MapBundleTransfer.h"
#include "core/events/SceneSingleton.h"

namespace engine {
class Text;
class Image;
class ProgressBar;
}  // namespace engine

class DownloadSceneDownload : public SceneSingleton<DownloadSceneDownload, MapBundleTransfer> {
public:
    static DownloadSceneDownload* Instance() { return Current(); }

    // 1: world 2 from its fixed address; any other value: that world's number; 0: nothing to fetch.
    static inline int IndexDownload = 0;
    static inline bool isError = false, isTrackDownloading = false, isStartDownload = false, isDownloadComplete = false;

    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::ProgressBar> progressBar;

    void Reload();
    virtual void CheckDisconnect();
    virtual bool CheckInterNet();
    void OnDownloadError() override;
    void OnSavedToDisk() override;
    static bool CheckStateDownload() { return !isStartDownload || isDownloadComplete; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    Flags TransferFlags() override { return {isError, isTrackDownloading, isStartDownload, isDownloadComplete}; }
    std::string TransferName() const override { return "Start-up download"; }
    void ShowText(const std::string& text) override;
    void ShowFill(float progress) override;
    void OnStalled() override;

private:
    void Fetch(bool resetFill);
};

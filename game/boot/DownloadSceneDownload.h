#pragma once
// The start-up bundle screen: when the first scene is a world whose map bundle is missing or outdated,
// it measures, downloads and installs that bundle with a megabyte count, records its version, loads
// the fresh bundles and hands back to the start-up controller. Every no-connection case goes to the
// start-up controller, whose panel retries this screen.
#include <memory>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/net/Http.h"

namespace engine {
class Text;
class Image;
class ProgressBar;
}  // namespace engine

class DownloadSceneDownload : public SceneSingleton<DownloadSceneDownload> {
public:
    static DownloadSceneDownload* Instance() { return Current(); }

    // 1: world 2 from its fixed address; any other value: that world's number; 0: nothing to fetch.
    static inline int IndexDownload = 0;
    static inline bool isError = false, isTrackDownloading = false, isStartDownload = false, isDownloadComplete = false;

    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::Image> imgProgress;
    float percentage = 0.f;
    engine::Handle<engine::ProgressBar> progressBar;
    std::string _currentLocation;
    float TotalsizeDownload = 0.f;
    engine::RoutineHandle CorotineDownload;
    std::unique_ptr<engine::HttpRequest> uwr;

    void Reload();
    virtual void DownloadFile(const std::string& url, const std::string& pathName, const std::string& location,
                              bool isLoadNewMap);
    virtual void CheckDisconnect();
    virtual bool CheckInterNet();
    virtual void OnDownloadError();
    virtual void OnProgress(float progress);
    void OnSavedToDisk();
    static bool CheckStateDownload() { return !isStartDownload || isDownloadComplete; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Fetch(bool resetFill);
    void ShowText(const std::string& text);
    void TrackTreoDown();
    engine::Routine DownloadRoutine(std::string url, std::string path);

    std::unique_ptr<engine::HttpRequest> sizeRequest_;
    bool stallCheckPending_ = false;
};

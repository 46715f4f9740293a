#pragma once
// Base of the bundle download popups: fetches one archive into the persistent-data folder with its
// progress on a label, an image fill and a bar, checks 10 s after the start that bytes are coming,
// and hands success and failure to the popup's hooks. One download at a time per popup.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/net/Http.h"

namespace engine {
class Text;
class Image;
class ProgressBar;
}  // namespace engine

class DownloadHandle : public PopupBase {
public:
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::Image> imgProgress;
    float percentage = 0.f;
    engine::Handle<engine::ProgressBar> progressBar;  // may be none
    std::string _currentLocation;
    engine::RoutineHandle CorotineDownload;
    std::unique_ptr<engine::HttpRequest> uwr;

    static inline bool isError = false, isTrackDownloading = false, isStartDownload = false, isDownloadComplete = false;
    static constexpr float StallCheckSeconds = 10.f;
    // A request that receives nothing for this long fails, so no screen waits for ever.
    static constexpr float NoDataSeconds = 30.f;

    virtual void DownloadFile(const std::string& url, const std::string& pathName, const std::string& location,
                              engine::Text* txt, engine::Image* img, engine::ProgressBar* bar, bool isLoadNewMap);
    virtual void CheckDisconnect();
    virtual void CloseDownload();
    virtual bool CheckInterNet();
    virtual void Reload();
    virtual void OnDownloadError();
    virtual void ResetProgress();
    virtual void OnSavedToDisk();
    virtual void OnProgress(float progress, engine::Text* txt, engine::Image* img, engine::ProgressBar* bar);

    static bool CheckStateDownload() { return !isStartDownload || isDownloadComplete; }
    // "45%" for 0.456: the whole percent, never rounded up.
    static std::string PercentText(float progress);
    // Unpacks `archive` (in the persistent-data folder) through a staging folder and moves its files
    // into that folder only once every one of them opens as a bundle, so a bad download never replaces
    // an installed bundle. False, with one log line naming the archive, leaves everything as it was.
    // Only the archive's own bundles are installed: "<name>.zip" holds the bundle file <name>, and a
    // world's map archive also its restaurants' bundles. Any other entry refuses the whole archive.
    static bool InstallBundleArchive(const std::string& archive);
    // Whether `name` has the form of a bundle file name.
    static bool IsBundleName(std::string_view name);
    // The bundle files that `archive` may install; empty when its name is not "<bundle>.zip".
    static std::vector<std::string> BundlesOfArchive(const std::string& archive);
    // The archive's size from an HTTP HEAD request's "Content-Length" (0 when absent), or -1 with the
    // log line "Error While Getting Length: " on failure. The caller keeps the request; dropping it cancels.
    static std::unique_ptr<engine::HttpRequest> GetFileSize(const std::string& url, std::function<void(long long)> continuation);
    // The download texts of the start-up bundle screen and the world switch.
    static std::string WaitingText();
    static std::string SizeKnownText(double totalBytes);
    static std::string DownloadingText(double doneBytes, double totalBytes);
    static std::string PersistentPath(const std::string& fileName);
    // Fetches `url` into `path` through `request`, which the caller keeps so that dropping it cancels;
    // `onProgress` hears the share done each frame. A failure is logged naming `what`; `ok` tells.
    static engine::Routine FetchToFile(std::unique_ptr<engine::HttpRequest>& request, std::string url,
                                       std::string path, std::string what, std::function<void(float)> onProgress,
                                       bool& ok);
    // The key that records restaurant `id`'s installed bundle version.
    static std::string RestaurantKey(int id);

    void OnDestroy() override;

protected:
    engine::Routine DownloadRoutine(std::string url, std::string path, engine::Handle<engine::Text> txt,
                                    engine::Handle<engine::Image> img, engine::Handle<engine::ProgressBar> bar);
    void TrackTreoDown();
    // Hides the open map and restaurant bundle popups after a successful download.
    static void HideBundlePopups();

    bool stallCheckPending_ = false;
};

#pragma once
// The map scene's world-switch overlay: opens the map scene of a world at once when the world is built
// in or its bundle is present and current, else downloads and installs the world's map bundle first.
// It shows a tip, a progress text, a fill and a bar, and owns this path's no-internet check.
#include <memory>
#include <string>

#include "boot/MapBundleTransfer.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Image;
class ProgressBar;
class AsyncOperation;
}  // namespace engine

class LoadingController : public SceneSingleton<LoadingController, MapBundleTransfer> {
public:
    // The live overlay of the scene; null when absent.
    static LoadingController* Instance() { return Current(); }

    static inline bool isError = false, isTrackDownloading = false, isStartDownload = false, isDownloadComplete = false;

    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::Text> txtDownload;
    std::shared_ptr<engine::AsyncOperation> loadingScene;
    bool isLoadDone = false;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Text> tip;
    bool isClickLoadScene = false;
    int IndexDownload = 0;

    // The bar's fill, 0 to 1, also without an image.
    float fillAmount = 0.f;
    // The last world asked for, 0 before any.
    int requestedMap = 0;

    // Whether a new switch may start: not while this overlay fetches a world's bundle, is about to
    // switch to the world it installed, or loads a map scene. A failed fetch leaves it free again.
    bool CheckLoading() const { return !fetching_ && !isClickLoadScene; }
    void Download(int idMap);
    void LoadScene(const std::string& idScene);
    void Reload();
    void CheckDisconnect();

    // The first retry of a failed fetch while online comes at once; each further failure in a row
    // doubles the wait from 1 s up to this, so a host that answers but fails is not asked in a loop.
    static constexpr float RetryWaitMaxSeconds = 30.f;
    // The extra wait before the retry after `failures` failures in a row.
    static float RetryWait(int failures);

    void OnDownloadError() override;
    void OnSavedToDisk() override;
    static bool CheckStateDownload() { return !isStartDownload || isDownloadComplete; }
    // Whether world `idMap`'s map bundle is installed at the version the version file expects.
    static bool IsBundleCurrent(int idMap);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    Flags TransferFlags() override { return {isError, isTrackDownloading, isStartDownload, isDownloadComplete}; }
    std::string TransferName() const override { return "World-switch download"; }
    void ShowText(const std::string& text) override;
    void ShowFill(float progress) override { SetFill(progress); }
    void OnStalled() override {
        ++failuresInARow_;
        ShowNoInternet(0.3f);
    }

private:
    void ResetDisplay();
    void SetFill(float fill);
    void FetchBundle(int idMap);
    void ShowNoInternet(float delay);
    engine::Routine LoadSceneRoutine(std::string idScene);
    engine::Routine FillTo(float target, float seconds);
    bool NoteLoadDone();
    bool fetching_ = false;
    int failuresInARow_ = 0;
};

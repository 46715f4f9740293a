#pragma once
// What the start-up bundle screen and the world-switch overlay share: measuring a world's map archive,
// fetching it into the data folder with the 10 s stall check, and installing it with the map row's
// versions recorded. The screen supplies its flags, its texts and what a failure or a stall does.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "engine/net/Http.h"

class MapBundleTransfer : public engine::Behaviour {
public:
    float percentage = 0.f;
    std::string _currentLocation;
    float TotalsizeDownload = 0.f;
    engine::RoutineHandle CorotineDownload;
    std::unique_ptr<engine::HttpRequest> uwr;

    virtual void DownloadFile(const std::string& url, const std::string& pathName, const std::string& location,
                              bool isLoadNewMap);
    virtual void OnDownloadError() = 0;
    virtual void OnProgress(float progress);

    // Opens world `world`'s downloaded archive; false (and a log line) leaves the installed bundle.
    static bool InstallMapArchive(int world);
    // Records the map row's bundle version and its first restaurant's; that restaurant, 0 without a row.
    static int RecordMapRowVersions(int world);

protected:
    struct Flags {
        bool& isError;
        bool& isTrackDownloading;
        bool& isStartDownload;
        bool& isDownloadComplete;
    };
    virtual Flags TransferFlags() = 0;
    // Names the download in log lines.
    virtual std::string TransferName() const = 0;
    virtual void ShowText(const std::string& text) = 0;
    virtual void ShowFill(float progress) = 0;
    // Nothing arrived within the stall check; the request is already dropped.
    virtual void OnStalled() = 0;
    virtual void OnSavedToDisk() = 0;

    // Asks the archive's size, shows it, then fetches it to `file` when `online()` still holds, else
    // runs `offline`.
    void MeasureThenFetch(const std::string& url, const std::string& file, const std::string& location,
                          std::function<bool()> online, std::function<void()> offline);
    void DropRequests();

private:
    void TrackTreoDown();
    engine::Routine DownloadRoutine(std::string url, std::string path);

    std::unique_ptr<engine::HttpRequest> sizeRequest_;
    bool stallCheckPending_ = false;
};

/*
 * Carries one map archive for a screen derived from this class: MeasureThenFetch learns the size,
 * DownloadFile starts the routine that writes the archive to disk, and the screen's hooks hear of
 * progress, failure, a stall or completion. The state flags live in the derived screen and are
 * written through the references that TransferFlags returns. Installing the archive and recording
 * its versions are separate static steps, which the transfer itself does not call.
 */
#include "boot/MapBundleTransfer.h"

#include "map/DownloadHandle.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/database/MapData.h"

bool MapBundleTransfer::InstallMapArchive(int world) {
    return DownloadHandle::InstallBundleArchive(DownloadHandle::PersistentPath("map" + std::to_string(world) + ".zip"));
}

// For world 3 the text under "versionDownMap3" is copied to the row's own keyDown. A ResStart of 0
// or less skips the restaurant's copy but is still returned.
int MapBundleTransfer::RecordMapRowVersions(int world) {
    auto row = MapData::map.find(world);
    if (row == MapData::map.end()) return 0;
    engine::Prefs::SetString(row->second.keyDown, engine::Prefs::GetString("versionDownMap" + std::to_string(world)));
    const int firstRestaurant = row->second.ResStart;
    if (firstRestaurant > 0)
        engine::Prefs::SetString(DownloadHandle::RestaurantKey(firstRestaurant),
                                 engine::Prefs::GetString("versionDownRes" + std::to_string(firstRestaurant)));
    return firstRestaurant;
}

void MapBundleTransfer::MeasureThenFetch(const std::string& url, const std::string& file, const std::string& location,
                                         std::function<bool()> online, std::function<void()> offline) {
    engine::Handle<MapBundleTransfer> self(this);
    // The callback holds a handle because the answer may come after this component is gone.
    // online() is asked at that moment, not when the request goes out, so a connection lost in
    // between ends in offline().
    sizeRequest_ = DownloadHandle::GetFileSize(url, [self, url, file, location, online, offline](long long size) {
        MapBundleTransfer* me = self.get();
        if (!me) return;
        me->TotalsizeDownload = static_cast<float>(size);
        me->ShowText(DownloadHandle::SizeKnownText(static_cast<double>(size)));
        if (online()) {
            me->DownloadFile(url, file, location, true);
        } else {
            me->ShowText(DownloadHandle::WaitingText());
            offline();
        }
    });
}

void MapBundleTransfer::DropRequests() {
    uwr.reset();
    sizeRequest_.reset();
}

void MapBundleTransfer::DownloadFile(const std::string& url, const std::string& pathName, const std::string& location,
                                     bool /*isLoadNewMap*/) {
    if (!stallCheckPending_) {
        stallCheckPending_ = true;
        Invoke("TrackTreoDown", [this] { TrackTreoDown(); }, DownloadHandle::StallCheckSeconds);
    }
    Flags flags = TransferFlags();
    flags.isError = false;
    flags.isTrackDownloading = false;
    _currentLocation = location;
    flags.isStartDownload = true;
    flags.isDownloadComplete = false;
    if (CorotineDownload) return;
    CorotineDownload = StartRoutine(DownloadRoutine(url, DownloadHandle::PersistentPath(pathName)));
}

// The strings are taken by value because the coroutine outlives the call that started it.
engine::Routine MapBundleTransfer::DownloadRoutine(std::string url, std::string path) {
    bool ok = false;
    co_await DownloadHandle::FetchToFile(uwr, url, std::move(path), TransferName(),
                                         [this](float progress) { OnProgress(progress); }, ok);
    if (!ok) {
        OnDownloadError();
        co_return;
    }
    Flags flags = TransferFlags();
    flags.isStartDownload = false;
    flags.isDownloadComplete = true;
    OnSavedToDisk();
}

void MapBundleTransfer::OnProgress(float progress) {
    Flags flags = TransferFlags();
    // The first progress above zero calls off the stall check. With 0.25 of 8,000,000 bytes,
    // percentage becomes 25 and the text is built from 2,000,000 and 8,000,000.
    if (progress > 0.f && !flags.isTrackDownloading) {
        CancelInvoke("TrackTreoDown");
        stallCheckPending_ = false;
        flags.isTrackDownloading = true;
    }
    percentage = progress * 100.f;
    const double total = TotalsizeDownload;
    ShowText(DownloadHandle::DownloadingText(total * progress, total));
    ShowFill(progress);
}

void MapBundleTransfer::TrackTreoDown() {
    stallCheckPending_ = false;
    if (percentage != 0.f) return;
    engine::Log::Warning(TransferName() + " sent nothing; abandoned");
    // The request, the routine and its handle are all let go before OnStalled, so a retry started
    // from that hook gets past DownloadFile's running-transfer guard.
    uwr.reset();
    if (CorotineDownload) StopRoutine(CorotineDownload);
    CorotineDownload = {};
    OnStalled();
}

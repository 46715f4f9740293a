/*
 * Carries a bundle from the content host to the data folder. DownloadFile starts one
 * DownloadRoutine, which streams the archive to disk through FetchToFile and then calls the
 * virtual OnSavedToDisk or OnDownloadError, where the popups add their own views and install
 * through InstallBundleArchive. CorotineDownload marks a running download and must be cleared
 * before another can start. isError carries a failed install back to the routine, and a delayed
 * check gives up on a download that has received nothing.
 */
#include "map/DownloadHandle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/util/Required.h"
#include "online/StartupControl.h"
#include "map/DownloadBundleMap.h"
#include "map/DownloadBundleRestaurant.h"
#include "core/util/ListUrl.h"
#include "map/PrefsKeyDownload.h"
#include "core/constants/GameConstan.h"
#include "data/database/ResMap.h"
#include "core/ui/AudioManage.h"
#include "engine/core/JsonParse.h"
#include "engine/l10n/Localization.h"
#include "engine/net/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "data/database/MapData.h"
#include "map/UIMapHandle.h"

namespace fs = std::filesystem;

namespace {

// Checked without opening it as a bundle: the game may hold the installed copy of that name open.
bool OpensAsBundle(const std::string& path) {
    // Passes a zip whose "bundle.json" parses to a JSON object. A missing manifest, or one holding
    // an array or a number, fails; the other entries are not looked at.
    auto zip = engine::Zip::OpenFile(path);
    std::string manifest;
    if (!zip || !zip->Contains("bundle.json") || !zip->Read("bundle.json", manifest)) return false;
    auto parsed = engine::ParseJson(manifest);
    return parsed.is_object();
}

}  // namespace

std::string DownloadHandle::PersistentPath(const std::string& fileName) {
    return (fs::path(engine::Application::persistentDataPath()) / fileName).string();
}

std::unique_ptr<engine::HttpRequest> DownloadHandle::GetFileSize(const std::string& url,
                                                                 std::function<void(long long)> continuation) {
    engine::HttpOptions options;
    options.url = url;
    options.holdsHeadlessClock = true;  // the content host
    options.method = engine::HttpMethod::Head;
    options.stallSeconds = NoDataSeconds;
    return engine::Http::Send(options, [continuation](engine::HttpRequest& r) {
        // The continuation gets -1 for a failed request, 0 when the length is unknown, otherwise
        // the size in bytes.
        long long size = -1;
        if (!r.Succeeded()) {
            engine::Log::Warning("Error While Getting Length: " + r.error);
        } else {
            size = r.contentLength > 0 ? r.contentLength : 0;
            std::string header = r.Header("Content-Length");
            if (!header.empty()) {
                long long parsed = 0;
                auto [ptr, ec] = std::from_chars(header.data(), header.data() + header.size(), parsed);
                // The header replaces contentLength when its whole text is a non-negative number:
                // "1048576" counts, "12abc" does not.
                if (ec == std::errc() && ptr == header.data() + header.size() && parsed >= 0) size = parsed;
            }
        }
        if (continuation) continuation(size);
    });
}

namespace {

// Writes the shortest exact form: 1572864 bytes give "1.5" here and "1.50" from TwoDecimals.
std::string Megabytes(double bytes) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, bytes / 1048576.0);
    return ec == std::errc() ? std::string(buffer, ptr) : "0";
}

std::string TwoDecimals(double bytes) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", bytes / 1048576.0);
    return buffer;
}

}  // namespace

std::string DownloadHandle::WaitingText() { return engine::Localization::Translate("Downloading") + "..."; }

std::string DownloadHandle::SizeKnownText(double totalBytes) {
    return engine::Localization::Translate("Downloading") + "... 0/" + Megabytes(totalBytes) + "MB";
}

std::string DownloadHandle::DownloadingText(double doneBytes, double totalBytes) {
    return engine::Localization::Translate("Downloading") + "... " + TwoDecimals(doneBytes) + "/" + TwoDecimals(totalBytes) + "MB";
}

std::string DownloadHandle::RestaurantKey(int id) {
    // The entry the content check reads is the one the restaurant table names.
    if (auto row = ResMap::dicRestaurant.find(id); row != ResMap::dicRestaurant.end() && !row->second.keyDown.empty())
        return row->second.keyDown;
    static constexpr std::string_view keys[] = { PrefsKeyDownload::QD_BundleRes2, PrefsKeyDownload::QD_BundleRes3,
                                                 PrefsKeyDownload::QD_BundleRes4, PrefsKeyDownload::QD_BundleRes5,
                                                 PrefsKeyDownload::QD_BundleRes6, PrefsKeyDownload::QD_BundleRes7,
                                                 PrefsKeyDownload::QD_BundleRes8, PrefsKeyDownload::QD_BundleRes9 };
    // The array starts at restaurant 2, hence the offset: id 5 reads keys[3]. Ids outside 2 to 9
    // get a built name, such as "QD_BundleRes10".
    if (id >= 2 && id <= 9) return std::string(keys[id - 2]);
    return "QD_BundleRes" + std::to_string(id);
}

std::string DownloadHandle::PercentText(float progress) {
    float percent = std::clamp(progress, 0.f, 1.f) * 100.f;
    // Rounds down, so 0.999 shows "99%" and not "100%". The small addend lifts a product that
    // float rounding left just under a whole number.
    return std::to_string(static_cast<int>(std::floor(percent + 1e-4f))) + "%";
}

void DownloadHandle::DownloadFile(const std::string& url, const std::string& pathName, const std::string& location,
                                  engine::Text* txt, engine::Image* img, engine::ProgressBar* bar, bool isLoadNewMap) {
    (void)isLoadNewMap;
    // The flag keeps a second call from arming the check twice while one is still waiting.
    if (!stallCheckPending_) {
        stallCheckPending_ = true;
        Invoke("TrackTreoDown", [this] { TrackTreoDown(); }, StallCheckSeconds);
    }
    // Lets OnDownloadError act again and keeps an earlier failure from being read as this
    // attempt's.
    isError = false;
    // A call that is refused below has still armed the check; with this back to false, the running
    // download's next progress above zero cancels it.
    isTrackDownloading = false;
    _currentLocation = location;
    isStartDownload = true;
    isDownloadComplete = false;
    if (CorotineDownload) {
        engine::Log::Info("Download of " + url + " refused: one is already running");
        return;
    }
    // The name is joined to the data folder, so a slash or ".." could lead out of it. "map2.zip"
    // passes; "../map2.zip" ends in the error path.
    if (pathName.empty() || pathName.find('/') != std::string::npos || pathName.find("..") != std::string::npos) {
        engine::Log::Error("Download of " + url + ": \"" + pathName + "\" is not a plain file name");
        OnDownloadError();
        return;
    }
    // The views travel as handles because the routine runs over many frames and they may be
    // destroyed meanwhile.
    CorotineDownload = StartRoutine(DownloadRoutine(url, PersistentPath(pathName), engine::Handle<engine::Text>(txt),
                                                    engine::Handle<engine::Image>(img),
                                                    engine::Handle<engine::ProgressBar>(bar)));
}

// The texts come by value because they are needed after the coroutine has been suspended. request
// and ok are references, so the caller must keep both alive until this ends; DownloadRoutine does
// so by awaiting it.
engine::Routine DownloadHandle::FetchToFile(std::unique_ptr<engine::HttpRequest>& request, std::string url,
                                            std::string path, std::string what,
                                            std::function<void(float)> onProgress, bool& ok) {
    engine::HttpOptions options;
    options.url = url;
    options.holdsHeadlessClock = true;  // the content host
    options.toFile = std::move(path);
    options.stallSeconds = NoDataSeconds;
    request = engine::Http::Send(options);
    // request is tested on each pass because its owner can reset it between frames, as OnDestroy
    // does with uwr. The loop then ends with ok false and "cancelled" in the log.
    while (request && !request->isDone) {
        onProgress(request->downloadProgress);
        co_await engine::NextFrame();
    }
    ok = request && request->Succeeded();
    if (!ok) engine::Log::Warning(what + " of " + url + " failed: " + (request ? request->error : "cancelled"));
    // Released after its error text has been logged, so uwr is empty again before the archive is
    // opened.
    request.reset();
}

engine::Routine DownloadHandle::DownloadRoutine(std::string url, std::string path, engine::Handle<engine::Text> txt,
                                                engine::Handle<engine::Image> img,
                                                engine::Handle<engine::ProgressBar> bar) {
    bool ok = false;
    // Capturing by reference holds because this routine stays suspended, locals included, until
    // the fetch ends.
    co_await FetchToFile(uwr, url, std::move(path), "Download",
                         [&](float progress) { OnProgress(progress, txt.get(), img.get(), bar.get()); }, ok);
    if (!ok) {
        OnDownloadError();
        co_return;
    }
    isStartDownload = false;
    isDownloadComplete = true;
    engine::Log::Info("Content bundle downloaded; saving it");
    OnSavedToDisk();
    // An archive that would not install turned the success into the error view, which stays.
    if (isError) co_return;
    HideBundlePopups();
}

void DownloadHandle::HideBundlePopups() {
    if (auto* map = DownloadBundleMap::Instance()) map->Hide();
    if (auto* res = DownloadBundleRestaurant::Instance()) res->Hide();
}

void DownloadHandle::OnProgress(float progress, engine::Text* txt, engine::Image* img, engine::ProgressBar* bar) {
    // The first progress above zero proves that data arrives, so the stall check is called off
    // once.
    if (progress > 0.f && !isTrackDownloading) {
        CancelInvoke("TrackTreoDown");
        stallCheckPending_ = false;
        isTrackDownloading = true;
    }
    // Without a text neither the percentage nor the bars are updated.
    if (!txt) return;
    // percentage runs from 0 to 100 while the image and bar take 0 to 1: progress 0.25 stores 25
    // and shows "25%".
    percentage = progress * 100.f;
    txt->SetText(PercentText(progress));
    if (img) img->SetFillAmount(progress);
    if (bar) bar->SetValue(progress);
}

void DownloadHandle::TrackTreoDown() {
    // Cleared before the early return, so the next DownloadFile can arm the check again whatever
    // is decided here.
    stallCheckPending_ = false;
    // Without a start-up controller to tell, the download is left running.
    if (percentage != 0.f || !Required<StartupControl>::Get().IsPresent()) return;
    engine::Log::Warning("Download sent nothing for " + std::to_string(static_cast<int>(StallCheckSeconds)) +
                         " s; abandoned");
    Required<StartupControl>::Get().CheckDisconnect();
    uwr.reset();
    // A stopped routine never reaches its own OnDownloadError; the controller call above is the
    // report of this failure.
    if (CorotineDownload) StopRoutine(CorotineDownload);
    CorotineDownload = {};
}

void DownloadHandle::OnSavedToDisk() { CorotineDownload = {}; }

// Acts once per attempt, until DownloadFile clears isError. Clearing the handle is what allows a
// retry.
void DownloadHandle::OnDownloadError() {
    if (isError) return;
    isError = true;
    CorotineDownload = {};
}

// The qualified name bypasses the popups' overrides, so this marks the failure and shows nothing.
void DownloadHandle::CheckDisconnect() { DownloadHandle::OnDownloadError(); }

void DownloadHandle::CloseDownload() {
    isStartDownload = false;
    isDownloadComplete = false;
}

// A local host counts as connected even when the device is offline. A false result has already
// brought up the map's no-internet view, so callers simply return.
bool DownloadHandle::CheckInterNet() {
    if (ListUrl::IsLocalHost() || GameConstan::HasInternet()) return true;
    if (auto* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

void DownloadHandle::Reload() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void DownloadHandle::ResetProgress() {
    // Zeroed even when there is no text, because TrackTreoDown reads 0 as nothing received.
    percentage = 0.f;
    if (!txtProgress) return;
    txtProgress->SetText("0%");
    if (imgProgress) imgProgress->SetFillAmount(0.f);
    if (progressBar) progressBar->SetValue(0.f);
}

void DownloadHandle::OnDestroy() {
    uwr.reset();
    PopupBase::OnDestroy();
}

bool DownloadHandle::IsBundleName(std::string_view name) {
    // Lower-case letters then digits ("map2", "res5", "decorate2", "seasonpass3"): no player file
    // ("prefs.db", "credentials.bin", "Database") has that form, and no path can.
    size_t letters = 0;
    while (letters < name.size() && name[letters] >= 'a' && name[letters] <= 'z') ++letters;
    if (letters == 0 || name.size() > 32) return false;
    // The digits may be missing, since an empty rest passes: "map2" and "map" are accepted,
    // "map2a" is not.
    return std::all_of(name.begin() + letters, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> DownloadHandle::BundlesOfArchive(const std::string& archive) {
    std::string stem = fs::path(archive).filename().string();
    // The length test rejects a bare ".zip" and keeps the subtraction from going below zero.
    if (stem.size() <= 4 || stem.compare(stem.size() - 4, 4, ".zip") != 0) return {};
    stem.resize(stem.size() - 4);
    if (!IsBundleName(stem)) return {};
    std::vector<std::string> names{ stem };
    // A world's archive also carries the bundles of its restaurants; world 2's always brings restaurant 5.
    int world = 0;
    if (stem.rfind("map", 0) == 0 && stem.size() > 3) {
        auto [ptr, ec] = std::from_chars(stem.data() + 3, stem.data() + stem.size(), world);
        // A number too large for int also ends as world 0, leaving the archive with just its own
        // name.
        if (ec != std::errc() || ptr != stem.data() + stem.size()) world = 0;
    }
    if (world == 2) names.push_back("res5");
    // The search avoids listing a restaurant twice, such as res5 when world 2's table holds it
    // too. "res5.zip" has world 0 and yields res5 alone.
    for (int id : world > 0 ? MapData::RestaurantsOfWorld(world) : std::vector<int>{})
        if (std::find(names.begin(), names.end(), "res" + std::to_string(id)) == names.end())
            names.push_back("res" + std::to_string(id));
    return names;
}

// Works in stages: check the name, check the entries, unpack to a staging folder, test each file,
// then move them into place. The tests come before the moves so that a broken bundle does not
// replace an installed one.
bool DownloadHandle::InstallBundleArchive(const std::string& archive) {
    const std::vector<std::string> own = BundlesOfArchive(archive);
    if (own.empty()) {
        engine::Log::Error("Bundle archive " + archive + " is not named as a bundle; nothing installed");
        return false;
    }
    auto zip = engine::Zip::OpenFile(archive);
    if (!zip) return false;  // OpenFile named the archive
    // Only the archive's own bundles may land in the data folder, beside the player's progress.
    for (const engine::ZipEntry& entry : zip->Entries()) {
        // One foreign entry or a directory refuses the whole archive before anything is unpacked.
        // Names must match exactly, so an entry inside a subfolder is refused too.
        if (!entry.isDirectory && std::find(own.begin(), own.end(), entry.name) != own.end()) continue;
        engine::Log::Error("Bundle archive " + archive + " holds \"" + entry.name + "\", which is not one of its bundles; nothing installed");
        return false;
    }
    // Staging sits inside the data folder, so the later rename need not cross file systems. Its
    // leading dot means it can never match a bundle name.
    const fs::path staging = PersistentPath(".bundle-staging");
    std::error_code ec;
    // Clears what an interrupted install may have left, which would otherwise be tested and moved
    // along with the new files.
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    bool ok = !ec && zip->ExtractTo(staging.string());
    std::vector<fs::path> files;
    if (ok) {
        for (const auto& entry : fs::directory_iterator(staging, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // An archive without entries passes the name loop above and is turned down here.
        ok = !files.empty();
    }
    for (const fs::path& file : files) {
        if (!ok) break;
        if (!OpensAsBundle(file.string())) ok = false;
    }
    if (ok) {
        for (const fs::path& file : files) {
            // The move replaces a copy already installed under the same name.
            fs::rename(file, PersistentPath(file.filename().string()), ec);
            if (ec) ok = false;
        }
    }
    if (!ok) engine::Log::Error("Bundle archive " + archive + " holds no bundle that opens; nothing installed");
    // Runs after success and failure alike; ok is already settled, so a failed cleanup does not
    // change the result.
    fs::remove_all(staging, ec);
    return ok;
}

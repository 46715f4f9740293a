/*
 * Switches worlds from the map scene: Download either goes straight to LoadScene or hands the
 * world to FetchBundle, whose outcome comes back through OnSavedToDisk, OnDownloadError or
 * OnStalled. A saved archive is installed, recorded and followed by LoadScene one second later.
 * Failures meet in ShowNoInternet, which retries through Reload while online and otherwise asks
 * for a popup. IndexDownload carries the fetched world across those callbacks, and fetching_ and
 * isClickLoadScene together tell CheckLoading that a switch is running. LoadSceneRoutine fills the
 * bar in stages and holds the new scene back until it is full.
 */
#include "boot/LoadingController.h"

#include "core/util/ListUrl.h"

#include <algorithm>

#include "core/util/DownloadBindings.h"
#include "map/DownloadBundleMap.h"
#include "map/DownloadHandle.h"
#include "boot/UINoInternetHandle.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSettingBundles.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "data/database/MapData.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(LoadingController);

namespace {

std::string MapScene(int world) { return "SceneMap" + std::to_string(world); }

// A fresh engine has no world switch under way, failed or not.
const bool forgetOnReset = (engine::Engine::AddResetListener([] {
                                LoadingController::isError = LoadingController::isTrackDownloading = false;
                                LoadingController::isStartDownload = LoadingController::isDownloadComplete = false;
                            }),
                            true);

}  // namespace

// The value stored under the row's keyDown has to equal the one under versionDownMap plus the id,
// so versionDownMap3 for world 3. The HasKey test makes a world with nothing recorded count as not
// current, whatever the other value reads as.
bool LoadingController::IsBundleCurrent(int idMap) {
    auto row = MapData::map.find(idMap);
    if (row == MapData::map.end() || row->second.keyDown.empty()) return false;
    return engine::Prefs::HasKey(row->second.keyDown) &&
           engine::Prefs::GetString(row->second.keyDown) == engine::Prefs::GetString("versionDownMap" + std::to_string(idMap));
}

void LoadingController::Awake() {
    DownloadBindings views(this);
    imgProgress = views.Get<engine::Image>("Bar/Fill");
    progressBar = views.Get<engine::ProgressBar>("Bar");
    txtDownload = views.Get<engine::Text>("TxtDownload");
    tip = views.Get<engine::Text>("Tip");
}

void LoadingController::OnEnable() {
    SceneSingleton::OnEnable();
    if (tip) tip->SetText(engine::Localization::Translate("Tips_LoadMap"));
}

void LoadingController::OnDestroy() {
    // Comes before the base teardown, because the callback given to MeasureThenFetch captures this
    // overlay.
    DropRequests();
    SceneSingleton::OnDestroy();
}

// The value is kept even when no view shows it, since FillTo starts its next stage from
// fillAmount.
void LoadingController::SetFill(float fill) {
    fillAmount = fill;
    if (imgProgress) imgProgress->SetFillAmount(fill);
    if (progressBar) progressBar->SetValue(fill);
}

void LoadingController::ShowText(const std::string& text) {
    if (txtDownload) txtDownload->SetText(text);
}

void LoadingController::ResetDisplay() {
    // LoadSceneRoutine reuses an operation it finds here, so the old one has to go before another
    // scene is loaded.
    loadingScene.reset();
    SetFill(0.f);
    if (txtDownload) txtDownload->gameObject()->SetActive(true);
    ShowText(engine::Localization::Translate("Loading") + " 0%");
}

void LoadingController::Download(int idMap) {
    requestedMap = idMap;
    // World 1 passes without a look at the map table or a recorded version.
    if (idMap == 1 || IsBundleCurrent(idMap)) {
        ResetDisplay();
        LoadScene(MapScene(idMap));
        return;
    }
    if (!MapData::map.contains(idMap)) {
        engine::Log::Warning("World switch: world " + std::to_string(idMap) + " is not in the map table");
        ShowText(DownloadHandle::WaitingText());
        ShowNoInternet(0.3f);
        return;
    }
    FetchBundle(idMap);
}

// Waits for 1, 2, 3, 4, 5 and 6 failures are 0, 1, 2, 4, 8 and 16 s; the seventh gives 32, cut to
// 30. Capping the shift at 10 keeps it in range however long the run of failures gets.
float LoadingController::RetryWait(int failures) {
    if (failures <= 1) return 0.f;
    return std::min(RetryWaitMaxSeconds, static_cast<float>(1 << std::min(failures - 2, 10)));
}

void LoadingController::FetchBundle(int idMap) {
    // A retry still waiting would otherwise start a second fetch on top of this one.
    CancelInvoke("RetryFetch");
    fetching_ = true;
    // Set before the transfer starts, because OnSavedToDisk and Reload take the world from here
    // and not from an argument.
    IndexDownload = idMap;
    ShowText(DownloadHandle::WaitingText());
    const std::string url = DownloadBundleMap::MapUrl(idMap);
    engine::Log::Info("Case 2: Start downloadmap2");
    MeasureThenFetch(
        url, "map" + std::to_string(idMap) + ".zip", "LoadingControl", [] { return ListUrl::IsLocalHost() || GameConstan::HasInternet(); },
        [this] { ShowNoInternet(0.3f); });
}

void LoadingController::Reload() {
    const int world = IndexDownload;
    if (!MapData::map.contains(world)) {
        ShowText(DownloadHandle::WaitingText());
        ShowNoInternet(0.3f);
        return;
    }
    // A bundle that has become current since the failure is opened without another download.
    if (IsBundleCurrent(world)) {
        ResetDisplay();
        LoadScene(MapScene(world));
        return;
    }
    FetchBundle(world);
}

void LoadingController::CheckDisconnect() { ShowNoInternet(0.3f); }

void LoadingController::ShowNoInternet(float delay) {
    // Every way here ends the running fetch: a failure, a stall, no connection, no such world.
    fetching_ = false;
    // The connection is judged when the delay has passed, not at the moment of failure. With a
    // no-internet notice already up, neither a retry nor a second popup follows.
    Invoke("ShowNoInternet", [this] {
        if (UINoInternetHandle::Instance()) {
            engine::Log::Info("return");
            return;
        }
        if (GameConstan::HasInternet()) {
            const float wait = RetryWait(failuresInARow_);
            if (wait <= 0.f) {
                Reload();
                return;
            }
            engine::Log::Warning("World switch: world " + std::to_string(IndexDownload) + "'s bundle failed " +
                                 std::to_string(failuresInARow_) + " times in a row; trying again in " +
                                 std::to_string(static_cast<int>(wait)) + " s");
            Invoke("RetryFetch", [this] { Reload(); }, wait);
            return;
        }
        engine::Log::Info("show no internet");
        if (UIController* ui = UIController::Instance()) PopupRegistry::Open("UINoInternetDownload", *ui);
    }, delay);
}

void LoadingController::OnDownloadError() {
    // Counted on each error, even when isError is already set, because RetryWait depends on the
    // length of the run. A successful install sets it back to 0.
    ++failuresInARow_;
    if (!isError) {
        isError = true;
        CorotineDownload = {};
    }
    ShowNoInternet(0.3f);
}

void LoadingController::OnSavedToDisk() {
    const int world = IndexDownload;
    // Recorded only once the bundle opened, so a broken archive is fetched again next time.
    if (!InstallMapArchive(world)) {
        OnDownloadError();
        return;
    }
    RecordMapRowVersions(world);
    failuresInARow_ = 0;
    // The world is captured by value, so the delayed switch opens the one just installed even if
    // IndexDownload changes meanwhile.
    Invoke("SwitchToDownloadedWorld", [this, world] {
        GameSettingBundles::LoadBundleMap(world);
        ResetDisplay();
        if (UIMapHandle* map = UIMapHandle::Instance()) map->LoadingMap(world);
        LoadScene(MapScene(world));
        // Cleared only after LoadScene has set isClickLoadScene, which leaves no gap in which
        // CheckLoading would allow another switch.
        fetching_ = false;
        if (UIController* ui = UIController::Instance()) ui->isLoadMapDone = false;
    }, 1.f);
}

void LoadingController::LoadScene(const std::string& idScene) {
    // A second request is dropped. The flag stays set through a successful load and is released
    // here only when the scene turns out to be missing.
    if (isClickLoadScene) return;
    isClickLoadScene = true;
    isLoadDone = false;
    StartRoutine(LoadSceneRoutine(idScene));
}

// Latches: once the load has reached 0.9 the answer stays true until LoadScene clears it. Without
// an operation the flag is left as it was.
bool LoadingController::NoteLoadDone() {
    if (loadingScene && loadingScene->progress() >= 0.9f) isLoadDone = true;
    return isLoadDone;
}

engine::Routine LoadingController::FillTo(float target, float seconds) {
    const float from = fillAmount;
    float elapsed = 0.f;
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime;
        SetFill(from + (target - from) * std::min(1.f, elapsed / seconds));
        NoteLoadDone();
        ShowText(engine::Localization::Translate("Loading") + std::to_string(static_cast<int>(fillAmount * 100.f)) + "%");
    }
}

engine::Routine LoadingController::LoadSceneRoutine(std::string idScene) {
    co_await FillTo(0.6f, 1.5f);
    // With no UIController there is nothing to wait for, so the load goes on.
    co_await engine::WaitUntil([] {
        UIController* ui = UIController::Instance();
        return !ui || !ui->isLoadMapDone;
    });
    if (!loadingScene) {
        co_await engine::EndOfFrame();
        loadingScene = engine::SceneManager::LoadSceneAsync(idScene);
        if (!loadingScene) {
            // A missing scene must not leave the overlay over a dead screen.
            engine::Log::Error("World switch: there is no scene " + idScene + "; staying here");
            isClickLoadScene = false;
            gameObject()->SetActive(false);
            co_return;
        }
        // Without this the scene could replace the overlay before the bar has run its last two
        // stages.
        loadingScene->allowSceneActivation = false;
    }
    co_await FillTo(0.85f, 1.f);
    // The held load stops at 0.9, which is why NoteLoadDone does not wait for 1. The bar rests at
    // 85% for as long as a slow load needs.
    co_await engine::WaitUntil([this] { return NoteLoadDone(); });
    co_await FillTo(1.f, 0.5f);
    loadingScene->allowSceneActivation = true;
}

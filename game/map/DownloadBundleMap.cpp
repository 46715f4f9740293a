/*
 * Drives the popup that fetches and installs a world's map archive. A start call hides the
 * new-world hand, resets the views, stores IndexDownload and passes address and file name to
 * DownloadFile in the base. The base routine later calls OnSavedToDisk on success or
 * OnDownloadError on failure. IndexDownload ties these steps together: Reload and OnSavedToDisk
 * read it to learn which world is meant, so it is set before the download starts.
 */
#include "map/DownloadBundleMap.h"

#include "core/util/DownloadBindings.h"
#include "core/util/Required.h"
#include "online/StartupControl.h"
#include "core/util/ListUrl.h"
#include "map/PrefsKeyDownload.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/database/MapData.h"
#include "map/ObjectMap.h"
#include "map/WorldMap.h"

REGISTER_COMPONENT(DownloadBundleMap);

void DownloadBundleMap::Awake() { BindViews(); }

// The map asks again whether the next world still needs its hand; the world selection is free again.
void DownloadBundleMap::OnDestroy() {
    // Both lookups are checked for null because either object may be absent when the popup goes.
    if (ObjectMap* objects = ObjectMap::Instance()) objects->SetActiveAnimhandNewWord();
    if (WorldMap* worlds = WorldMap::Instance()) {
        worlds->SetLockDownLoad(false);
        worlds->SetTextDownload();
    }
    SceneSingleton::OnDestroy();
}

void DownloadBundleMap::HideNewWorldHand() {
    if (ObjectMap* objects = ObjectMap::Instance())
        if (engine::GameObject* hand = objects->animHandNewWord.get()) hand->SetActive(false);
}

// Worlds 2 and 3 take the configured address and fall back to the server's when it is empty. Other
// numbers are built into the path without a table check, so world 4 ends in "map4.zip";
// StartDownloadMap checks the table before asking.
std::string DownloadBundleMap::MapUrl(int world) {
    if (world == 2) return ListUrl::UrlBundleMap2.empty() ? ListUrl::UrlServer_Map2() : ListUrl::UrlBundleMap2;
    if (world == 3) return ListUrl::UrlBundleMap3.empty() ? ListUrl::UrlServer_Map3() : ListUrl::UrlBundleMap3;
    return ListUrl::Host() + "/files/Grillmoor/Android/Bundle/New2022/map" + std::to_string(world) + ".zip";
}

void DownloadBundleMap::StartDownloadMap2(const std::string& location, bool isLoadNewMap) {
    HideNewWorldHand();
    // Leaving before IndexDownload is touched keeps the number that OnSavedToDisk will read for
    // the running download.
    if (CorotineDownload) {
        engine::Log::Info("Case 1: Start downloadmap2");
        return;
    }
    ResetProgress();
    IndexDownload = 1;
    engine::Log::Info("Case 2: Start downloadmap2");
    DownloadFile(MapUrl(2), "map2.zip", location, txtProgress.get(), imgProgress.get(), progressBar.get(), isLoadNewMap);
}

void DownloadBundleMap::StartDownloadMap(const std::string& location, int IDMap) {
    HideNewWorldHand();
    ResetProgress();
    IndexDownload = IDMap;
    // IndexDownload is already stored here, so a retry from the error view asks for the same
    // world.
    if (!MapData::map.contains(IDMap)) {
        engine::Log::Error("Map bundle of world " + std::to_string(IDMap) + ": the world is not in the map table");
        OnDownloadError();
        return;
    }
    DownloadFile(MapUrl(IDMap), "map" + std::to_string(IDMap) + ".zip", location, txtProgress.get(),
                 imgProgress.get(), progressBar.get(), true);
}

void DownloadBundleMap::ResetProgress() {
    engine::Log::Info("Case 2: ResetProgress");
    // A running download keeps its percentage and views; a repeated start must not put its bar
    // back to zero.
    if (CorotineDownload) return;
    DownloadHandle::ResetProgress();
    ShowDownloadViews();
}

void DownloadBundleMap::ShowError() { ShowErrorViews(); }

// Goes through the base's qualified call, so the override of OnDownloadError below, which itself
// calls the start-up controller, is not entered from here.
void DownloadBundleMap::CheckDisconnect() { DownloadHandle::CheckDisconnect(); }

void DownloadBundleMap::OnDownloadError() {
    // The base returns early on a repeated error, but the steps below still run on each call.
    DownloadHandle::OnDownloadError();
    ShowError();
    if (StartupControl& startup = Required<StartupControl>::Get(); startup.IsPresent()) startup.CheckDisconnect();
    if (ObjectMap* objects = ObjectMap::Instance()) objects->ResetClickNextWorld();
    if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
}

void DownloadBundleMap::Reload() {
    DownloadHandle::Reload();
    if (UIController* ui = UIController::Instance()) ui->isLoadMapDone = true;
    // Without a connection the error view stays up, ready for another try.
    if (!CheckInterNet()) return;
    ShowDownloadViews();
    engine::Log::Info("IndexDownload " + std::to_string(IndexDownload));
    if (IndexDownload == 1) StartDownloadMap2("Reload", true);
    else StartDownloadMap("Reload", IndexDownload);
}

void DownloadBundleMap::CloseDownload() {
    DownloadHandle::CloseDownload();
    ShowErrorViews();
    SetActive(UIDowload, false);
    // A claimed world whose own map is still missing keeps no hand pointing on.
    DataManager* data = DataManager::GetInstance();
    const int world = GameSetting::IDWorldMap;
    // The table check comes before GetDataWorld, so a world outside the table is skipped.
    if (data && MapData::map.contains(world) && data->GetDataWorld(world).RewardWorld() != 0 && !MapData::IsMapContentPresent(world))
        HideNewWorldHand();
    Hide();
}

void DownloadBundleMap::OnSavedToDisk() {
    // Clears the routine handle first; otherwise a retry after a failed install would be refused
    // as already running.
    DownloadHandle::OnSavedToDisk();
    // Rebuilds the file name the start call used: 1 gives world 2 and "map2.zip", 3 gives
    // "map3.zip".
    const int world = IndexDownload == 1 ? 2 : IndexDownload;
    // Recorded only once the bundles opened, so a broken archive is fetched again next time.
    if (!InstallBundleArchive(PersistentPath("map" + std::to_string(world) + ".zip"))) {
        // Sets isError, which DownloadRoutine tests on return; that keeps the popup open on its
        // error view.
        OnDownloadError();
        return;
    }
    if (IndexDownload == 1) {
        // World 2's archive also brings restaurant 5, so both versions are recorded.
        engine::Prefs::SetString(PrefsKeyDownload::BundleMap2, GameSetting::versionBundleMap2);
        engine::Prefs::SetString(PrefsKeyDownload::QD_BundleRes5, GameSetting::versionBundleRes5);
        return;
    }
    auto row = MapData::map.find(world);
    if (row == MapData::map.end()) return;
    engine::Prefs::SetString(row->second.keyDown, engine::Prefs::GetString("versionDownMap" + std::to_string(world)));
    // With ResStart 8, "versionDownRes8" is copied to the entry RestaurantKey(8) names; at 0 or
    // below just the map's entry is written.
    if (row->second.ResStart > 0)
        engine::Prefs::SetString(RestaurantKey(row->second.ResStart),
                                 engine::Prefs::GetString("versionDownRes" + std::to_string(row->second.ResStart)));
}

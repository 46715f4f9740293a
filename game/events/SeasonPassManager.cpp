/*
 * Keeps the season's identity and dates in the season store, applies a configuration reply to them
 * and decides whether the season may be shown. GetDataSSP passes the reply to ApplyConfig, which
 * checks it, writes the store and then either raises ShowSeasonPass or queues the art bundle for
 * download. CanShowButton joins that flag with the player's level and the stored dates. LoadObject
 * opens the bundle on first need and keeps it in LoadedBundle until ForgetBundle drops it.
 */
#include "events/SeasonPassManager.h"

#include <memory>

#include "events/DownloadBundle.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingDay.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/AssetBundle.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

namespace {

// Returned by reference so that LoadObject can fill the slot, while ForgetBundle and the reset
// listener can empty it.
std::shared_ptr<engine::AssetBundle>& LoadedBundle() {
    static std::shared_ptr<engine::AssetBundle> bundle;
    return bundle;
}

DataSeasonPass* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->dataSeasonPass : nullptr;
}

// A missing data model or key reads as 0, so ID() is 0 before a first season is stored.
int ReadInt(const char* key) {
    DataSeasonPass* store = Store();
    return store && store->HasKey(key) ? store->GetInt(key) : 0;
}

std::string ReadText(const char* key) {
    DataSeasonPass* store = Store();
    return store && store->HasKey(key) ? store->GetString(key) : std::string();
}

// Without a data model the write is dropped silently.
void WriteInt(const char* key, int value) {
    if (DataSeasonPass* store = Store()) store->SetInt(key, value);
}

void WriteText(const char* key, const std::string& value) {
    if (DataSeasonPass* store = Store()) store->SetString(key, value);
}

// Seconds from the server-stable time to `text`; false when the text is empty or does not parse.
bool SecondsUntil(const std::string& text, double& seconds) {
    engine::DateTime at;
    if (text.empty() || !GameSettingDay::TryParseExactFormat(text, at)) return false;
    seconds = (at - TimeUtils::GetStableServerTime()).TotalSeconds();
    return true;
}

// Compares whole comma-separated entries: "1.2,1.3" lists "1.3" but not "1". Spaces are not
// trimmed, so "1.2, 1.3" does not list "1.3".
bool ListsVersion(const std::string& list, const std::string& version) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, version) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The season of one engine's start-up: a fresh engine shows none until its own configuration says so.
const bool forgetOnReset = (engine::Engine::AddResetListener([] {
                                // These statics outlive an engine, so the listener clears them;
                                // the values in the season store stay.
                                SeasonPassManager::ShowSeasonPass = false;
                                SeasonPassManager::nameBundle.clear();
                                LoadedBundle().reset();
                            }),
                            true);

}  // namespace

int SeasonPassManager::ID() { return ReadInt("IDSSP"); }
void SeasonPassManager::SetID(int value) { WriteInt("IDSSP", value); }
int SeasonPassManager::IDBundle() { return ReadInt("IDBundle"); }
void SeasonPassManager::SetIDBundle(int value) { WriteInt("IDBundle", value); }
int SeasonPassManager::IDSeasonPass() { return ReadInt("IDSeasonPass"); }
void SeasonPassManager::SetIDSeasonPass(int value) { WriteInt("IDSeasonPass", value); }
std::string SeasonPassManager::Time() { return ReadText("SSP_time"); }
void SeasonPassManager::SetTime(const std::string& value) { WriteText("SSP_time", value); }
std::string SeasonPassManager::TimeStart() { return ReadText("SSP_timeStart"); }
void SeasonPassManager::SetTimeStart(const std::string& value) { WriteText("SSP_timeStart", value); }

void SeasonPassManager::GetDataSSP() {
    // A failed request still raises the flag, so a season stored by an earlier run can show;
    // CanShowButton goes on checking its dates.
    APIServerManager::SendPostAPI(
        APIGetSeasonPass(),
        [](const APIResultBase& result) {
            const auto* reply = dynamic_cast<const APIGetSeasonPassResult*>(&result);
            if (!reply || !reply->hasConfig) return;
            ApplyConfig(reply->sspConfig);
        },
        [](long, const std::string&) { ShowSeasonPass = true; });
}

void SeasonPassManager::ApplyConfig(const SeasonPassConfig& config) {
    if (config.id_ssp == -1) return;
    // An empty version list admits every app version.
    if (!config.version.empty() && !ListsVersion(config.version, engine::Application::version())) return;
    engine::DateTime from;
    if (!GameSettingDay::TryParseExactFormat(config.time_from, from) || from > TimeUtils::GetStableLocalTime()) return;
    // A new season starts with no points, claims or pass, and its lesson is shown again.
    if (config.id != ID()) {
        // Must run before the setters below, or the new season's values would be wiped with the
        // old ones. A reply with the stored id skips this, so progress stays while dates and
        // bundle are refreshed.
        if (DataSeasonPass* store = Store()) store->DeleteAll();
        if (DataManager* data = DataManager::GetInstance()) data->SetTutorial(GameSupport::PlayerPrefKey::TUTORIAL_SSP, 0);
    }
    SetID(config.id);
    SetTime(config.time_to);
    SetTimeStart(config.time_from);
    SetIDBundle(config.id_bundle);
    SetIDSeasonPass(config.id_ssp);
    nameBundle = "seasonpass" + std::to_string(config.id_bundle);
    // Otherwise LoadObject would go on serving the bundle already open, whatever name was just
    // set.
    ForgetBundle();
    const std::string key = "SeasonPassDownload" + std::to_string(config.id_bundle);
    // Bundle id 0 needs no download. For another id the saved text must equal flag_download, so a
    // changed flag fetches the same bundle id again.
    if (config.id_bundle == 0 || (engine::Prefs::HasKey(key) && engine::Prefs::GetString(key, "") == config.flag_download)) {
        ShowSeasonPass = true;
        return;
    }
    // Its screen waits for its art, even if an earlier season's was showing.
    ShowSeasonPass = false;
    // With the key gone DownDoneSSP answers false, and changeUISSP uses the built-in icon until
    // the key is written again.
    engine::Prefs::DeleteKey(key);
    DownLoadItem item;
    item.ID = config.id_bundle;
    item.Name = nameBundle;
    item.IDBundle = config.flag_download;
    item.PreferenceKey = key;
    item.Link1 = config.link_download_old_ver;
    item.Link2 = config.link_download;
    // Keyed by bundle id, so a repeated reply replaces its entry. It is queued before the
    // downloader is called, and a download already running is not interrupted.
    DownloadBundle::dicNeedDown[item.ID] = item;
    if (DownloadBundle* downloader = DownloadBundle::Instance())
        if (!DownloadBundle::itemDownloading) downloader->CanAutoDownloadBundle();
}

bool SeasonPassManager::CanShowButton() {
    if (!ShowSeasonPass) return false;
    if (GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_SSP) return false;
    double toStart = 0, toEnd = 0;
    // A start exactly now counts as begun, while an end exactly now counts as over. A date that
    // cannot be read hides the season.
    if (!SecondsUntil(TimeStart(), toStart) || toStart > 0) return false;
    return SecondsUntil(Time(), toEnd) && toEnd > 0;
}

int SeasonPassManager::GetTimeCountDown() {
    double seconds = 0;
    if (!SecondsUntil(Time(), seconds)) return -1;
    // The cast cuts toward zero: 59.9 seconds gives 59. The count turns negative once a full
    // second has passed since the end.
    return static_cast<int>(seconds);
}

bool SeasonPassManager::DownDoneSSP() { return engine::Prefs::HasKey("SeasonPassDownload" + std::to_string(IDBundle())); }

void SeasonPassManager::ForgetBundle() { LoadedBundle().reset(); }

bool SeasonPassManager::LoadObject(const std::string& name, TypeFileAsset kind, std::string& asset) {
    asset.clear();
    std::shared_ptr<engine::AssetBundle>& bundle = LoadedBundle();
    // nameBundle is empty until ApplyConfig accepts a reply in this run, so the name is rebuilt
    // from the store: bundle id 4 gives "seasonpass4". A failed load leaves the slot empty, and
    // the next call tries again.
    if (!bundle) bundle = DownloadBundle::LoadBundle(nameBundle.empty() ? "seasonpass" + std::to_string(IDBundle()) : nameBundle);
    return bundle && DownloadBundle::LoadFile(*bundle, nullptr, kind, asset, name);
}

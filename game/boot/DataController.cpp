/*
 * Chooses the first scene after start-up and makes sure the choice runs once. Static entry points
 * find the scene's controller and forward to it, and StartGameOnce guards PlayGame with
 * isStartGame. PlayGame loads the tables and then picks a world by GameSetting::IDWorldMap;
 * PlayWorld2 and PlayLaterWorld return false when the recorded bundle does not match, and
 * DownloadHandOver then shows the download screen and reopens the guard. Adopting a server copy
 * only sets the world and the unlock marks before it enters through the same guard.
 */
#include "boot/DataController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <cctype>
#include <charconv>

#include "boot/BootController.h"
#include "boot/CheckNewVersion.h"
#include "boot/DownloadSceneDownload.h"
#include "boot/ProcessLoading.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "data/database/MapData.h"
#include "online/QaSwitches.h"
#include "online/StartupControl.h"
#include "shop/IAPControler.h"
#if GRILLMOOR_QA_TOOLS
#endif

REGISTER_COMPONENT(DataController);

namespace {
// Ties the name to the member function at load time. OnEnable and OnDisable add and remove the
// instance under the same text, so the three strings must stay equal.
const bool observes = NotificationCenter::RegisterHandler("OnChoiceAProgressDevice", &DataController::OnChoiceAProgressDevice);
}  // namespace

namespace {

// How often the start was handed over and a download reported a lost connection this run.
struct Calls {
    int startGame = 0;
    int disconnect = 0;
};

Calls& Counted() {
    static Calls calls;
    // A static local is initialised once, so one reset listener is added however often the
    // counters are read. The listener zeroes both counts when the engine resets.
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Counted() = Calls{}; });
        return true;
    }();
    (void)hooked;
    return calls;
}

// Logs which call found no controller and returns null, so each caller needs just one test.
DataController* Controller(const char* call) {
    DataController* controller = DataController::Instance();
    if (!controller) engine::Log::Warning(std::string("DataController: ") + call + " with no controller in the scene");
    return controller;
}

}  // namespace

void DataController::StartGame() {
    ++Counted().startGame;
    if (DataController* controller = Controller("StartGame")) controller->StartGameOnce();
}

bool DataController::IsPresent() { return Instance() != nullptr || BootController::Instance() != nullptr; }

int DataController::startGameCalls() { return Counted().startGame; }
int DataController::disconnectCalls() { return Counted().disconnect; }

void DataController::doLoginAndLoadScene() { StartGame(); }

void DataController::CheckUpdateVersion() {
    if (DataController* controller = Controller("CheckUpdateVersion")) controller->CheckUpdateVersionOnce();
}

void DataController::CheckDisconnect() {
    ++Counted().disconnect;
    // The routine belongs to the controller, and every report starts its own. The panel lookup
    // inside the routine keeps repeated reports from stacking panels.
    if (DataController* controller = Controller("CheckDisconnect")) controller->StartRoutine(controller->DisconnectRoutine());
}

engine::Routine DataController::DisconnectRoutine() {
    co_await engine::Wait(0.3f);
    // The lookup goes by object name, and the panel opened below is given this same name so that a
    // later report can find it.
    if (engine::GameObject::Find("Canvas/UINoInternetDownload")) {
        engine::Log::Info("return");
        co_return;
    }
    if (!GameConstan::HasInternet()) {
        engine::Log::Info("show no internet");
        UIController* ui = UIController::Instance();
        if (engine::GameObject* panel = ui ? PopupRegistry::OpenTemplate("UINoInternetDownload", *ui) : nullptr)
            panel->SetName("UINoInternetDownload");
        co_return;
    }
    // Calling an empty std::function throws, so with no download screen registered the report ends
    // here.
    if (ReloadDownload) {
        engine::Log::Info("reload");
        ReloadDownload();
    }
}

// The bounds are inclusive. In world 1, level 10 gives restaurant 1, 11 gives 2, 31 gives 3 and 61
// gives 4; in world 2, level 30 gives 5, 31 gives 6 and 91 gives 8. Without player data the level
// counts as 0, which gives the world's first restaurant, and any other world gives 1.
int DataController::GetIDRes(int world) {
    DataManager* manager = DataManager::GetInstance();
    const int level = manager ? manager->GetDataWorld(world).UnlockState() : 0;
    if (world == 1) return level <= 10 ? 1 : level <= 30 ? 2 : level <= 60 ? 3 : 4;
    if (world == 2) return level <= 30 ? 5 : level <= 60 ? 6 : level <= 90 ? 7 : 8;
    return 1;
}

void DataController::Awake() {
    if (!_loadingNomal && !loadingPath_.empty())
        _loadingNomal = engine::Handle<ProcessLoading>(Require<ProcessLoading>(loadingPath_));
    if (!objDownload && !downloadPath_.empty()) objDownload = engine::Handle<engine::GameObject>(RequireChild(downloadPath_));
    if (!ObjUpdate && !updatePath_.empty()) ObjUpdate = engine::Handle<CheckNewVersion>(Require<CheckNewVersion>(updatePath_));
    if (!txtVersion && !versionPath_.empty()) txtVersion = engine::Handle<engine::Text>(Require<engine::Text>(versionPath_));
}

void DataController::OnEnable() {
    SceneSingleton::OnEnable();
    // Copies the handle Awake resolved. Scenes are loaded through `_loading`, while
    // DownloadHandOver hides the screen through `_loadingNomal`.
    _loading = _loadingNomal;
    if (NotificationCenter* center = NotificationCenter::Instance()) center->AddObserver(this, "OnChoiceAProgressDevice");
    // A mark left by an earlier run is dropped each time the controller is enabled.
    if (engine::Prefs::HasKey("isUpdateAvailable")) engine::Prefs::DeleteKey("isUpdateAvailable");
}

void DataController::OnDisable() {
    SceneSingleton::OnDisable();
    if (NotificationCenter* center = NotificationCenter::Instance()) center->RemoveObserver(this, "OnChoiceAProgressDevice");
}

// Builds the model from the copy stored in the preferences. A missing key reads as "{}", which is
// adopted with no MAX_LEVEL to go by, while a stored value of nothing but white space means there
// is no copy and the game simply starts.
void DataController::UpdateUISync() {
    APIUserDataModel model;
    model.ForceSyncDeleteOldKey = engine::Prefs::GetInt("SYNC_DATA_CLOUD_DELKEY", 0);
    model.ForceSyncServerData = engine::Prefs::GetString("SYNC_DATA_CLOUD", "{}");
    if (model.ForceSyncServerData.find_first_not_of(" \t\r\n") == std::string::npos) {
        StartGameOnce();
        return;
    }
    const nlohmann::json copy = engine::ParseJson(model.ForceSyncServerData);
    if (!copy.is_object()) {
        engine::Log::Error("DataController: the stored server copy SYNC_DATA_CLOUD is not a JSON object");
        return;
    }
    if (auto level = copy.find("MAX_LEVEL"); level != copy.end())
        model.max_level = level->is_string() ? level->get<std::string>() : level->dump();
    // Must be set before the notification is posted: the handler reads this member and ignores the
    // notification's own data.
    cloudDataModel = model;
    clickChoiceProgress();
}

void DataController::clickChoiceProgress() {
    NotificationCenter* center = NotificationCenter::Instance();
    if (!center) {
        engine::Log::Error("DataController: no notification centre; the server copy is not adopted");
        return;
    }
    center->PostNotification(this, "OnChoiceAProgressDevice", {{"type", std::any(std::string("CLOUD"))}});
}

void DataController::OnChoiceAProgressDevice(const NotificationCenter::Notification&) {
    if (!cloudDataModel) {
        engine::Log::Error("DataController: OnChoiceAProgressDevice without a server copy");
        return;
    }
    // The model already holds what is needed, so the stored copy and its marks are removed before
    // the level is read, whichever way that check ends.
    for (const char* key : {"IS_NEED_CHOICE_SYNC", "SYNC_DATA_CLOUD", "SYNC_DATA_CLOUD_DELKEY", "SYNC_LAST_TIME_CLOUD"})
        engine::Prefs::DeleteKey(key);
    const std::string& maxLevel = cloudDataModel->max_level;
    if (!maxLevel.empty()) {
        const size_t dash = maxLevel.find('-');
        int level = 0;
        // Reads the digits before the dash. For "95-2" the dash is at 2, parsing stops exactly
        // there and a digit follows, so level is 95. Without a dash the range is empty and
        // from_chars reports an error; "9x-1" stops short of the dash and fails the `end` test.
        const auto [end, ec] = std::from_chars(maxLevel.data(), maxLevel.data() + (dash == std::string::npos ? 0 : dash), level);
        const bool readable = dash != std::string::npos && dash > 0 && ec == std::errc() && end == maxLevel.data() + dash &&
                              dash + 1 < maxLevel.size() && std::isdigit(static_cast<unsigned char>(maxLevel[dash + 1]));
        if (!readable) {
            engine::Log::Error("DataController: the server copy's MAX_LEVEL '" + maxLevel + "' is not level-stage; not adopted");
            return;
        }
        // Levels count on across worlds: up to 90 is world 1, 91 to 210 is world 2 and anything
        // above is world 3. Level 95 marks world 1 as complete at 90 and unlocks world 2; level
        // 230 also records 120 for world 2 and unlocks world 3.
        if (level > 90) {
            const int world = level > 210 ? 3 : 2;
            engine::Prefs::SetInt("CurentKey1", 90);
            engine::Prefs::SetString("UnlockWorld2", "ok");
            if (world == 3) {
                engine::Prefs::SetInt("CurentKey2", 120);
                engine::Prefs::SetString("UnlockWorld3", "ok");
            }
            // Set before either call below, because PlayGame picks the scene from it.
            GameSetting::IDWorldMap = world;
            if (DownloadMap) DownloadMap("SyncData", world);
            else StartGameOnce();
            ConnectDB::InitStar();
            return;
        }
    }
    // Reached when the copy carries no level or one of 90 or less.
    GameSetting::IDWorldMap = 1;
    StartGameOnce();
    ConnectDB::InitStar();
}

void DataController::Start() {
    GameSetting::isShowEvent = true;
    // The first start finds no key and stores 1; every later start stores 2.
    engine::Prefs::SetInt("OpenOffer", engine::Prefs::HasKey("OpenOffer") ? 2 : 1);
    if (engine::Text* version = txtVersion.get()) {
        version->SetText(engine::Application::version());
        if (GameSetting::isIphoneX)
            if (auto* rect = version->gameObject()->rectTransform()) rect->SetAnchoredPosition({-200.f, 25.f});
    }
    ConnectDB::InitStar();
    SetMaxKeyWorldMap();
    // Without the key, the user type already held in the currency data is left alone.
    if (engine::Prefs::HasKey("VipUser"))
        if (DataManager* manager = DataManager::GetInstance())
            manager->m_DataCurrency().SetTypeUser(engine::Prefs::GetString("VipUser"));
    GameSetting::win_by_ads_amount = engine::Prefs::GetInt("win_by_ads_amount", 0);
}

void DataController::StartGameOnce() {
    if (isStartGame) return;
    // Set before PlayGame, since DownloadHandOver may clear it from inside that call. Setting it
    // afterwards would undo the clearing, and the start after the download would be ignored.
    isStartGame = true;
    PlayGame();
}

void DataController::CheckUpdateVersionOnce() {
    ConnectDB::LoadInfoVersion();
    const bool newer = GameSetting::strState == "ON" &&
                       GameConstan::compareString(engine::Application::version(), GameSetting::strVersion);
    // Without a bound prompt a newer version cannot be announced, and the game starts at once.
    if (newer && ObjUpdate) {
        CheckNewVersion* prompt = ObjUpdate.get();
        // ShowInfo writes through handles that the prompt's Awake fills, so the object is
        // activated first.
        prompt->gameObject()->SetActive(true);
        prompt->ShowInfo(GameSetting::strTitle, GameSetting::strContent, GameSetting::strForce);
        return;  // the player's choice there starts the game
    }
    StartGameOnce();
}

void DataController::PlayGame() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) {
        engine::Log::Error("DataController: no player data; the first scene is not chosen");
        return;
    }
    ByteBrewTracking::TrackCompleteScene(0.f);
    // Written on every start, so restaurant 1 is open whatever the stored data says.
    manager->GetDataRes(1).SetUnlockRes("ok");
    GameSetting::isPlayGame = true;
    GameSetting::OpenGame = true;
    ConnectDB::LoadDataGame();
    IAPControler::LoadPrices();
    IAPControler::DeliverPendingPurchases();
    DataCurrency& currency = manager->m_DataCurrency();
    // Filled only while empty, so it keeps the time of the first start.
    if (currency.GetString("TimeActiveGame1", "").empty())
        currency.SetString("TimeActiveGame1", GameSetting::ConvertTimeToString(engine::Clock::Now()));
    // Holds for every start except that of a new player, for whom PlayWorld1 turns it back to
    // false.
    GameSetting::isFirstTimeLoginGame = true;
    GameSetting::LoadJsonTutorials();
    // An unset world of 0 becomes 1 before the restaurant and the scene are derived from it.
    if (GameSetting::IDWorldMap < 1) GameSetting::IDWorldMap = 1;
    GameSetting::IDRestaurant = GetIDRes(GameSetting::IDWorldMap);

    const int world = GameSetting::IDWorldMap;
    if (world == 2) {
        if (!PlayWorld2()) DownloadHandOver(2);
        return;
    }
    if (world != 1) {
        if (MapData::map.contains(world)) {
            if (!PlayLaterWorld(world)) DownloadHandOver(world);
            return;
        }
        engine::Log::Warning("DataController: world " + std::to_string(world) + " has no map row; world 1 opens");
        GameSetting::IDWorldMap = 1;
        // The restaurant was worked out for the world that has no map row, so it is derived again
        // for world 1. Passing false below opens the map without the new-player test.
        GameSetting::IDRestaurant = GetIDRes(1);
        PlayWorld1(false);
        return;
    }
    PlayWorld1(true);
}

bool DataController::PlayWorld2() {
    SetMaxKeyWorldMap();
    GameSetting::SetlevelKey();
    // Presence is tested on its own, so a missing record cannot pass by comparing equal to an
    // empty expected version. A stored version that differs from the expected one also returns
    // false, before any loading screen is shown.
    if (!engine::Prefs::HasKey("GM_BundleMap2") ||
        engine::Prefs::GetString("GM_BundleMap2") != GameSetting::versionBundleMap2)
        return false;
    ShowLoading();
    LoadScene(GameConstan::id_map2);
    RecordFirstVisit(2);
    engine::Analytics::LogEvent("OpenGameToMap2");
    return true;
}

bool DataController::PlayLaterWorld(int world) {
    SetMaxKeyWorldMap();
    GameSetting::SetlevelKey();
    // at() throws for a world without a row, so the caller must check first, as PlayGame does with
    // contains().
    const std::string& keyDown = MapData::map.at(world).keyDown;
    // For world 3 the version recorded under the row's keyDown is compared with the one stored
    // under "versionDownMap3".
    const std::string expected = "versionDownMap" + std::to_string(world);
    // An expected version never written reads as empty, as the one recorded with the bundle may be.
    const bool installed = !keyDown.empty() && engine::Prefs::HasKey(keyDown) &&
                           engine::Prefs::GetString(keyDown) == engine::Prefs::GetString(expected, "") &&
                           engine::Prefs::HasKey("GM_BundleMap3");
    if (!installed) return false;
    // The map's art comes from its bundle, which nothing else opens on a start straight into this world.
    GameSetting::LoadBundleMap(world);
    ShowLoading();
    LoadSceneByName("SceneMap" + std::to_string(world));
    RecordFirstVisit(world);
    return true;
}

// Opens world 1's map, or level 1 directly for a new player. The manager is used without a null
// test, because PlayGame, the one caller, has already returned when there is none.
void DataController::PlayWorld1(bool tutorialTest) {
    DataManager* manager = DataManager::GetInstance();
    // The first tutorial's mark alone would send a player whose tutorial record is missing back to
    // level 1 and lock the levels already won, so progress past level 1 also counts.
    const bool newPlayer = tutorialTest && manager->GetTutorial("Tutorial11") == 0 && GameData::OnGetLevel(1) <= 1;
    if (!newPlayer) {
        GameSetting::SetlevelKey();
        ShowLoading();
        LoadScene(GameConstan::id_map1);
        engine::Analytics::LogEvent("OpenGameToMap1");
        return;
    }
    // A new player skips the map, so the state and tables for restaurant 1, level 1 are put in
    // place here, before the gameplay scene is loaded.
    GameSetting::isFirstTimeLoginGame = false;
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 1;
    GameSetting::Tier_Level = 0;
    GameSetting::STATUSGAME = STATUSGAME::SceneGamePlay;
    ConnectDB::LoadIndexRankKey(1);
    ConnectDB::LoadInfoGameplay(1, 1);
    ConnectDB::LoadCusNum("Cus_Order11", 1);
    ConnectDB::LoadUnlockFood(1);
    ConnectDB::LoadPriceFood();
    GameData::OnSetLevelUnlock(1, 1);
    GameConstan::SetHeart(5);
    SetMaxKeyWorldMap();
    GameSetting::SetlevelKey();
    ShowLoading();
    LoadScene(GameConstan::id_MainScene);
    engine::Analytics::LogEvent("OpenGameToLevel1");
    ByteBrewTracking::TrackLevelStart();
    MyFirebaseTracking::TrackLevelEnd(1, 1, 0, 0);
}

void DataController::DownloadHandOver(int world) {
    isStartGame = false;  // the download screen starts the game again when it is done
    // World 2 is sent as 1, while world 3 stays 3. The static copy on the next line carries the
    // same number to the download screen.
    IndexDownload = world == 2 ? 1 : world;
    DownloadSceneDownload::IndexDownload = IndexDownload;
    if (engine::GameObject* download = objDownload.get()) download->SetActive(true);
    // Hidden so that only the download screen shows; ShowLoading reverses both steps when the
    // start comes round again.
    if (ProcessLoading* loading = _loadingNomal.get()) loading->gameObject()->SetActive(false);
    engine::Log::Info("DataController: world " + std::to_string(world) + "'s map is downloaded first");
}

void DataController::ShowLoading() {
    ProcessLoading* loading = _loading.get();
    // With no loading screen the method leaves before hiding the download screen.
    if (!loading) return;
    loading->gameObject()->SetActive(true);
    if (engine::GameObject* download = objDownload.get()) download->SetActive(false);
}

void DataController::LoadScene(int buildIndex) {
    if (ProcessLoading* loading = _loading.get()) loading->StartLoading(buildIndex, 1);
    else engine::Log::Error("DataController: the scene has no loading screen; build index " + std::to_string(buildIndex) + " is not loaded");
}

void DataController::LoadSceneByName(const std::string& name) {
    if (ProcessLoading* loading = _loading.get()) loading->StartLoadingByName(name, 1);
    else engine::Log::Error("DataController: the scene has no loading screen; '" + name + "' is not loaded");
}

// Worlds other than 2 and 3 get world 1's total. The result follows IDWorldMap, so call this again
// after the world changes.
void DataController::SetMaxKeyWorldMap() {
    const int world = GameSetting::IDWorldMap;
    GameSetting::maxLevelWorld = world == 2   ? GameData::TOTAL_LEVEL_WORLD2
                                 : world == 3 ? GameData::TOTAL_LEVEL_WORLD3
                                              : GameData::TOTAL_LEVEL_WORLD1;
}

// Keeps the first visit: a time already stored is not overwritten. World 2 has its own field, and
// other worlds use the common one of their own store. The time is UTC.
void DataController::RecordFirstVisit(int world) {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    DataWorldmap& store = manager->GetDataWorld(world);
    const std::string now = GameSetting::ConvertTimeToString(engine::Clock::UtcNow());
    if (world == 2) {
        if (store.FIRSTPLAYMAP2().empty()) store.SetFIRSTPLAYMAP2(now);
    } else if (store.FIRSTPLAYMAP().empty()) {
        store.SetFIRSTPLAYMAP(now);
    }
}

void DataController::UnlockAllLevels() {
    // The cap is written back to the setting, so a chosen 120 becomes 90 there as well as in the
    // unlock below.
    GameSetting::levelUlockTestbutton = std::min(GameSetting::levelUlockTestbutton, GameData::TOTAL_LEVEL_WORLD1);
    GameData::OnSetLevelUnlock(GameSetting::IDWorldMap, GameSetting::levelUlockTestbutton);
    GameSetting::isUnlockAll = true;
}

void DataController::CheckOpenTestButton() {
    ConnectDB::LoadInfoTestButton();
#if GRILLMOOR_QA_TOOLS
    // Compiled only with the testers' tools; builds without them still load the setting above and
    // report the user property below.
    Required<QaSwitches>::Get().SetTestButtonsOfScene(GameSetting::StateTestButton == 1);
#endif
    engine::Analytics::SetUserProperty("IS_DEBUB_USER", "0");
}

// Goes straight to the current world's map. It does not pass through PlayGame, so the start-up
// tables are not loaded again, the bundle is not compared and isStartGame keeps its value.
void DataController::ReStartGame() {
    const int world = GameSetting::IDWorldMap;
    ShowLoading();
    if (world == 2) LoadScene(GameConstan::id_map2);
    else LoadSceneByName("SceneMap" + std::to_string(world));
    RecordFirstVisit(world);
}

// A key left out keeps its path empty, so Awake leaves that handle none. Reading stops at the
// first bad value, with the reason in `error`.
bool DataController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"loading", "download", "update", "version"}, error)) return false;
    const std::pair<const char*, std::string*> paths[] = {
        {"loading", &loadingPath_}, {"download", &downloadPath_}, {"update", &updatePath_}, {"version", &versionPath_}};
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be an object path";
            return false;
        }
    }
    return true;
}

// What the lower tiers ask of the start-up scene's controller.
namespace {
struct StartupControlOfBoot final : StartupControl {
    // Stricter than IsPresent, which is also true while only the start-up chain's BootController
    // is there.
    bool ControllerUp() override { return DataController::Instance() != nullptr; }
    bool IsPresent() override { return DataController::IsPresent(); }
    void CheckDisconnect() override { DataController::CheckDisconnect(); }
    void StartGame() override { DataController::StartGame(); }
};
StartupControlOfBoot startupControl;
// Static objects in one file are built in order, so startupControl exists before its address is
// handed over.
const bool installed = (Required<StartupControl>::Install(&startupControl), true);
}  // namespace

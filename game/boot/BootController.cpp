/*
 * Runs the start-up as a chain of routines and callbacks: remote configuration, version file,
 * optional database download, hand-over. Each step starts the next, and a failed step jumps to
 * OnNextScene. Three flags keep late or repeated answers from running a step twice:
 * remoteSettled_, versionRequested_ and isNextScene. Results travel through GameSetting and Prefs
 * rather than return values, so the stored settings must be loaded before the version file is laid
 * over them, and both before the download is decided.
 */
#include "boot/BootController.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "boot/DataController.h"
#include "events/DownloadBundle.h"
#include "core/util/ListUrl.h"
#include "boot/StartupScreen.h"
#include "core/constants/GameConstan.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/database/DatabaseUpdate.h"
#include "data/store/GameData.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/Analytics.h"
#include "engine/services/Consent.h"
#include "engine/services/RemoteConfig.h"
#include "data/database/MapData.h"
#include "online/AIHelpServiceManager.h"
#include "online/APIServerManager.h"
#include "social/GameSocketManager.h"
#include "social/SocialResouces.h"
#include "social/SocialDataManager.h"

REGISTER_COMPONENT(BootController);

namespace {

using engine::Prefs;

// The dotted version is part of several pref keys, such as "VersionDB1.4.2", so a new app version
// finds no record of the old one's download and begins with the built-in database.
const std::string& AppVersion() {
    static const std::string version = engine::Application::version();
    return version;
}

std::string VersionFileSource() { return "Version file " + ListUrl::UrlVersionDB(); }

// A field of the version file as text: texts as they are, numbers as written; anything else is
// reported once and read as absent.
std::optional<std::string> Text(const nlohmann::json& file, const std::string& key) {
    auto it = file.find(key);
    // An explicit null counts as absent and gives no warning.
    if (it == file.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    engine::Log::Warning(VersionFileSource() + ": \"" + key + "\" is not a text; ignored");
    return std::nullopt;
}

// Reads through Text, so 7 and "7" both give 7. The whole text must be used up: 7.5 stops at the
// dot and "7px" at the p, and both are refused, as is a number too large for int.
std::optional<int> Int(const nlohmann::json& file, const std::string& key) {
    auto text = Text(file, key);
    if (!text) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) {
        engine::Log::Warning(VersionFileSource() + ": \"" + key + "\" is not a whole number; ignored");
        return std::nullopt;
    }
    return value;
}

// Takes numbers and texts alike, as Int does, but refuses negative values. The parsing ignores the
// locale, so "1.5" is read the same on every device and "1,5" is refused.
std::optional<float> Decimal(const nlohmann::json& file, const std::string& key) {
    auto text = Text(file, key);
    if (!text) return std::nullopt;
    float value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0.f) {
        engine::Log::Warning(VersionFileSource() + ": \"" + key + "\" is not a decimal number; ignored");
        return std::nullopt;
    }
    return value;
}

// The fallback is written too, so a field missing from the file resets the pref instead of keeping
// its last value: without "modeExtra", ModeExtra becomes 2.
void PrefIntFrom(const nlohmann::json& file, const std::string& key, const std::string& pref, int fallback) {
    Prefs::SetInt(pref, Int(file, key).value_or(fallback));
}

// The archive's file name comes from the store; a name that would leave the data folder is not used.
std::string SafeArchiveName(const std::string& name) {
    // DownloadDB joins this name to the data path, then deletes and writes there. An empty name or
    // "." would mean the folder itself, and ".." its parent.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == "..") {
        engine::Log::Warning("Database archive name \"" + name + "\" is not a plain file name; using Database.zip");
        return "Database.zip";
    }
    return name;
}

// Ties a version-file field to the setting it fills and to the pref that stands in for it. The
// setting pointer aims at a static member of GameSetting and owns nothing.
struct BundleKey {
    const char* field;
    std::string* setting;
    std::string_view pref;
};

}  // namespace

// "1.4.2" becomes "142". The remote keys use this form, while the installed database is recorded
// under the dotted version, so the two must not be swapped.
std::string BootController::CurrentVersion() {
    std::string v = AppVersion();
    v.erase(std::remove(v.begin(), v.end(), '.'), v.end());
    return v;
}

std::string BootController::InstalledDatabaseVersion() {
    const std::string key = "VersionDB" + AppVersion();
    if (Prefs::HasKey(key)) return Prefs::GetString(key);
    std::string text;
    engine::Files::ReadText(engine::Application::dataPath() + "/db/VERSION", text);
    // White space is removed everywhere, because DecideDownload compares this text exactly and a
    // trailing line break would look like another version. The lambda takes unsigned char since
    // isspace is undefined for negative values.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

// A local host counts as reachable without an internet connection.
bool BootController::HostReachable() { return ListUrl::IsLocalHost() || GameConstan::HasInternet(); }

void BootController::OnEnable() {
    SceneSingleton::OnEnable();
    Prefs::SetInt("MaxAdsEndgameTemp", 0);
    // OnSavedToDisk stores this name after an install. It is restored here, before DownloadDB
    // builds its target path from it.
    GameConstan::dataName = SafeArchiveName(Prefs::GetString("dataName" + AppVersion(), GameConstan::dataName));
    GameSetting::IDWorldMap = Prefs::GetInt("WorldMap", 1);
    // Written once and then kept, so it holds the first app version that ran with this key
    // missing.
    if (!Prefs::HasKey("ThanksVersion")) Prefs::SetString("ThanksVersion", AppVersion());
    if (Prefs::HasKey("CheckUpdatAvailable")) Prefs::DeleteKey("CheckUpdatAvailable");
}

void BootController::Start() {
    // The season-pass queue outlives this scene, so it lives on a root object of its own.
    if (!DownloadBundle::Instance()) engine::GameObject::Create("DownloadBundle")->AddComponent<DownloadBundle>();
    // The team data owner listens for the login, so it is there before the server client logs in.
    if (!SocialDataManager::Instance()) engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
    if (!GameSocketManager::Instance()) engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
    if (!SocialResouces::Instance()) engine::GameObject::Create("SocialResouces")->AddComponent<SocialResouces>();
    // The server client outlives every scene too; it logs in only when a game server is configured.
    if (!APIServerManager::Instance()) {
        auto* api = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        api->ENABLE = APIServerManager::HasServer();
    }
    // The starting choice of addresses; the version file can replace it later through "flagurl".
    ListUrl::SetUrl(0);
    int memory = engine::SystemInfo::systemMemorySize();
    // The limits are inclusive: 2048 gives 30 frames per second, 3000 gives 45 and 4096 gives 60.
    engine::Application::SetTargetFrameRate(memory <= 2048 ? 30 : memory <= 3072 ? 45 : 60);
    OnCheckIPADDevice();
    if (HostReachable()) {
        if (auto* api = APIServerManager::Instance()) api->DoLogin();
        LoadDefaultVersionBundle();
        engine::Analytics::LogEvent("StartLoadVersionDB");
    } else {
        // The stored prefs are loaded second, so where one exists it wins over what the database
        // supplied.
        ConnectDB::LoadVersionBundle();
        LoadDefaultVersionBundle();
    }
    // Asked again rather than joined to the branch above, so a connection lost in between also
    // leads straight to the hand-over.
    if (!HostReachable()) {
        engine::Log::Info("OnNextScene 5");
        OnNextScene();
        return;
    }
    engine::RemoteConfig::Initialize();
    StartRoutine(GetRemoteConfig());
}

void BootController::OnCheckIPADDevice() {
    float w = static_cast<float>(engine::SystemInfo::screenWidth());
    float h = static_cast<float>(engine::SystemInfo::screenHeight());
    // Without a real size the division below would be meaningless, and the two layout flags keep
    // their values.
    if (w <= 0 || h <= 0) return;
    // Long side over short side, so orientation does not matter. 2048x1536 gives 1.33 and sets
    // isSceneIPAD; 1920x1080 gives 1.78 and sets neither flag by ratio; 2436x1125 gives 2.17 and
    // sets isIphoneX. A safe area smaller than the screen also sets isIphoneX.
    float ratio = std::max(w, h) / std::min(w, h);
    GameSetting::isSceneIPAD = ratio <= 1.55f;
    auto safe = engine::SystemInfo::safeArea();
    GameSetting::isIphoneX = ratio > 2.f || safe.width != w || safe.height != h;
}

engine::Routine BootController::GetRemoteConfig() {
    timeOutRemote = 0.f;
    // Started before the wait for initialization, so an initialization that never finishes is also
    // given up.
    InvokeRepeating("CheckTimeOut", [this] { CheckTimeOut(); }, 1.f, 1.f);
    co_await engine::WaitUntil([] { return engine::RemoteConfig::IsInitialized(); });
    co_await engine::NextFrame();
    // The timer may have given up during the waits; the chain is then already running from
    // FirstStartGame.
    if (remoteSettled_) co_return;
    if (!HostReachable()) {
        CancelInvoke("CheckTimeOut");
        remoteSettled_ = true;
        engine::Log::Info("OnNextScene 6");
        OnNextScene();
        co_return;
    }
    engine::Analytics::LogEvent("StartGetRemoteConfig");
    // The answer can arrive after this component is gone. The handle then yields null and the
    // callback does nothing, where a captured this would dangle.
    engine::Handle<BootController> self(this);
    engine::RemoteConfig::FetchAndActivate([self](bool ok) {
        if (auto* boot = self.get()) boot->OnRemoteConfig(ok);
    });
}

void BootController::CheckTimeOut() {
    if (remoteSettled_) return;
    // Called once a second from the first second on, so the count reaches 15 on the fifteenth call
    // and the chain goes on without the answer.
    timeOutRemote += 1.f;
    if (timeOutRemote < static_cast<float>(RemoteGiveUpSeconds)) return;
    remoteSettled_ = true;
    CancelInvoke("CheckTimeOut");
    engine::Log::Info("FirstStartGame timeout");
    FirstStartGame();
}

void BootController::OnRemoteConfig(bool ok) {
    if (remoteSettled_) {
        // The chain already went on without it; a second version read could start a second download.
        engine::Log::Warning("Remote configuration answered after its give-up; ignored");
        return;
    }
    remoteSettled_ = true;
    CancelInvoke("CheckTimeOut");
    const std::string ver = CurrentVersion();
    // The remote database version recorded at the last install. Used as versionDBRemove when no
    // test is on or the fetch failed, it makes the comparison in DecideDownload come out equal,
    // and a later install writes the same value back.
    const std::string storedRemote = Prefs::GetString("VersionDBRemote" + ver);
    if (ok) {
        // The keys end in the dotless version, such as "StateABTest142", so each app version is
        // steered separately.
        GameSetting::AB_Test = engine::RemoteConfig::GetString("StateABTest" + ver, "OFF");
        if (GameSetting::AB_Test == "ON") {
            GameSetting::DB_URL = engine::RemoteConfig::GetString("DB_URL_" + ver, ListUrl::fileUrlForDownload());
            GameSetting::versionDBRemove = engine::RemoteConfig::GetString("VersionDB" + ver, "");
        } else {
            GameSetting::versionDBRemove = storedRemote;
        }
        FirstStartGame();
        engine::Analytics::LogEvent("RemoteConfigComplete", std::map<std::string, std::string>{ { "DeviceName", engine::SystemInfo::deviceName() },
                                                              { "DeviceID", engine::SystemInfo::deviceUniqueIdentifier() },
                                                              { "URL", GameSetting::DB_URL } });
    } else {
        engine::Log::Warning("Remote configuration could not be read; going on with the stored values");
        GameSetting::versionDBRemove = storedRemote;
        FirstStartGame();
    }
    engine::Analytics::LogEvent("EndGetRemoteConfig");
}

void BootController::FirstStartGame() {
    // Both the timer and the configuration answer lead here, and the method is public; the flag
    // keeps the version file to one request.
    if (versionRequested_) return;
    versionRequested_ = true;
    StartRoutine(LoadVersionDB());
}

engine::Routine BootController::LoadVersionDB() {
    engine::Http::ClearCookies();
    engine::HttpOptions versionFile;
    versionFile.url = ListUrl::UrlVersionDB();
    versionFile.timeoutSeconds = VersionFileTimeOut;
    versionFile.holdsHeadlessClock = true;  // the content host
    // The request is held in a member, not a local, because the wait below polls it through this.
    uwr = engine::Http::Send(std::move(versionFile));
    co_await engine::WaitUntil([this] { return uwr->isDone; });
    if (!uwr->Succeeded()) {
        engine::Log::Warning(VersionFileSource() + " could not be read (" + uwr->error +
                             "); starting on the database we have");
        uwr.reset();
        OnNextScene();
        co_return;
    }
    // The text is moved out first, since reset destroys the request that holds it.
    std::string text = std::move(uwr->text);
    uwr.reset();
    engine::Files::WriteTextAtomic(engine::Application::persistentDataPath() + "/VersionDB", text);
    SetVersionInfo(text);
}

// Fills the settings from what earlier runs stored. A setting without a pref keeps its present
// value, so this can run both at start and again before the version file is applied.
void BootController::LoadDefaultVersionBundle() {
    GameSetting::versionBundleDeco2 = Prefs::GetString("BundleDecorate20", "0");
    const BundleKey stored[] = {
        { "bundleres2", &GameSetting::versionBundleRes2, "QD_BundleRes2_123" },
        { "bundleres3", &GameSetting::versionBundleRes3, "QD_BundleRes3_123" },
        { "bundleres4", &GameSetting::versionBundleRes4, "QD_BundleRes4_123" },
        { "bundleres5", &GameSetting::versionBundleRes5, "QD_BundleRes5_133" },
        { "bundleres6", &GameSetting::versionBundleRes6, "QD_BundleRes6_140N" },
        { "bundleres7", &GameSetting::versionBundleRes7, "QD_BundleRes7_142" },
        { "bundleres8", &GameSetting::versionBundleRes8, "QD_BundleRes8_140" },
        { "bundlemap2", &GameSetting::versionBundleMap2, "GM_BundleMap2" },
    };
    for (const auto& key : stored)
        if (Prefs::HasKey(key.pref)) *key.setting = Prefs::GetString(key.pref);
    GameSetting::OpenNoel = Prefs::GetInt("OpenNoel", 0);
    // The first run stores the current OpenFoodFest; later runs read the stored number back over
    // it.
    if (!Prefs::HasKey("OPEN_EVENT")) Prefs::SetInt("OPEN_EVENT", GameSetting::OpenFoodFest);
    else GameSetting::OpenFoodFest = Prefs::GetInt("OPEN_EVENT");
}

// Each bundle version comes from the file, or from its pref if the file lacks the field. Unlike
// LoadDefaultVersionBundle, this assigns every listed setting, even when neither source has a
// value.
void BootController::LoadVersionBundle(const nlohmann::json& file) {
    GameSetting::versionBundleDeco2 = Text(file, "bundleresort2").value_or(Prefs::GetString("BundleDecorate20", "0"));
    const BundleKey fixed[] = {
        { "bundleres4", &GameSetting::versionBundleRes4, "QD_BundleRes4_123" },
        { "bundleres5", &GameSetting::versionBundleRes5, "QD_BundleRes5_133" },
        { "bundleres6", &GameSetting::versionBundleRes6, "QD_BundleRes6_140N" },
        { "bundleres7", &GameSetting::versionBundleRes7, "QD_BundleRes7_142" },
        { "bundleres8", &GameSetting::versionBundleRes8, "QD_BundleRes8_140" },
        { "bundleres3", &GameSetting::versionBundleRes3, "QD_BundleRes3_123" },
        { "bundleres2", &GameSetting::versionBundleRes2, "QD_BundleRes2_123" },
        { "bundlemap2", &GameSetting::versionBundleMap2, "GM_BundleMap2" },
    };
    for (const auto& key : fixed) *key.setting = Text(file, key.field).value_or(Prefs::GetString(key.pref));
    const int worlds = static_cast<int>(MapData::map.size());
    // Starts at world 2 and goes up to the number of rows, so three rows numbered 1 to 3 read
    // "bundlemap2" and "bundlemap3". Numbers without a row are skipped.
    for (int n = 2; n <= worlds; ++n) {
        auto row = MapData::map.find(n);
        if (row == MapData::map.end()) continue;
        Prefs::SetString("versionDownMap" + std::to_string(n),
                         Text(file, "bundlemap" + std::to_string(n)).value_or(Prefs::GetString(row->second.keyDown)));
    }
    for (int res : { 9, 10 }) {
        if (!ResMap::dicRestaurant.contains(res)) continue;
        auto value = Text(file, "bundleres" + std::to_string(res));
        // A missing field stores an empty text here, which clears the earlier value instead of
        // keeping it.
        Prefs::SetString("versionDownRes" + std::to_string(res), value.value_or(""));
    }
}

// A missing "Polycy_remote" keeps its stored value, which OnNextScene uses to decide on the policy
// popup. The other fields go back to fixed defaults when absent.
void BootController::CheckVersionDataFunctions(const nlohmann::json& file) {
    GameSetting::OpenLoginFb = Int(file, "login_facbook").value_or(0);
    Prefs::SetInt("Polycy_remote", Int(file, "Polycy_remote").value_or(Prefs::GetInt("Polycy_remote", 0)));
    GameSetting::_timeDelayInitCus = Decimal(file, "TimeDelayCus").value_or(1.5f);
    GameSetting::OpenNoel = Int(file, "OpenXmas").value_or(0);
    Prefs::SetInt("OpenNoel", GameSetting::OpenNoel);
}

void BootController::SetVersionInfo(const std::string& text) {
    engine::Analytics::LogEvent("EndLoadVersionDB");
    nlohmann::json file = engine::ParseJson(text);
    if (file.is_discarded() || !file.is_object()) {
        engine::Log::Error(VersionFileSource() + " is not a JSON object; starting on the database we have");
        OnNextScene();
        return;
    }
    LoadDefaultVersionBundle();
    // Going on with an empty object would let the calls below overwrite stored prefs with their
    // fallbacks.
    if (file.empty()) {
        OnNextScene();
        return;
    }
    // Without a "db" field the installed version stands in, so the version comparison in
    // DecideDownload finds no difference and starts no download.
    strDBVersion = Text(file, "db").value_or(InstalledDatabaseVersion());
    LoadVersionBundle(file);
    CheckVersionDataFunctions(file);
    PrefIntFrom(file, "modeExtra", "ModeExtra", 2);
    if (auto mail = Text(file, "mailsupport")) Prefs::SetString("MailSupport", *mail);
    PrefIntFrom(file, "Lv_UnlockAdsInter", "Lv_UnlockAdsInter", 6);
    PrefIntFrom(file, "Lv_UnlockAdsGamewin", "Lv_UnlockAdsGamewin", 7);
    GameSetting::OpenFoodFest = Prefs::GetInt("OPEN_EVENT", GameSetting::OpenFoodFest);
    PrefIntFrom(file, "OpenPiggy", "OpenPiggy", 0);
    PrefIntFrom(file, "UiDecoGame", "UIDecoGame", 0);
    GameSetting::StateOnOffGDPR = Int(file, "gdpr").value_or(1);
    GameSetting::isShowThanksFor = Int(file, "isThanksFor").value_or(1);
    // Set before DecideDownload, which may start the download that asks ListUrl for its address.
    ListUrl::SetUrl(Int(file, "flagurl").value_or(0));
    AskConsent();
    DecideDownload();
}

void BootController::AskConsent() {
    // Asks only while the host is reachable, the file leaves consent on (a missing "gdpr" counts
    // as 1) and no earlier consent was recorded.
    if (!HostReachable() || GameSetting::StateOnOffGDPR != 1 || Prefs::HasKey("ShowGDPR")) return;
    // The chain does not wait for the form.
    engine::Consent::SetStatusChangedHandler([](engine::ConsentStatus status) {
        engine::Consent::ShowFormIfRequired();
        if (status == engine::ConsentStatus::Obtained) Prefs::SetInt("ShowGDPR", 1);
    });
    engine::Consent::Initialize();
}

void BootController::DecideDownload() {
    const std::string ver = CurrentVersion();
    // In a running test, a remote version other than the one last installed forces a download even
    // when the "db" versions match.
    if (GameSetting::AB_Test == "ON" && Prefs::GetString("VersionDBRemote" + ver) != GameSetting::versionDBRemove) {
        StartDownload();
        return;
    }
    // A plain text comparison with no notion of newer: with "12" installed, a file that says "11"
    // also starts a download.
    if (InstalledDatabaseVersion() == strDBVersion) {
        OnNextScene();
        return;
    }
    StartDownload();
}

void BootController::StartDownload() {
    engine::Analytics::LogEvent("StartDownloadDB");
    StartRoutine(DownloadDB());
}

engine::Routine BootController::DownloadDB() {
    engine::HttpOptions options;
    // The test's own address is used when one is set; otherwise the normal one.
    options.url = GameSetting::AB_Test == "ON" && !GameSetting::DB_URL.empty() ? GameSetting::DB_URL
                                                                                : ListUrl::fileUrlForDownload();
    options.toFile = engine::Application::persistentDataPath() + "/" + GameConstan::dataName;
    options.timeoutSeconds = DatabaseTimeOut;
    options.stallSeconds = DatabaseTimeOut;
    options.maxBytes = DatabaseArchiveMaxBytes;
    options.holdsHeadlessClock = true;  // the content host
    // What an earlier run left (a part cut off by a kill, an archive that was refused) goes first.
    std::error_code ec;
    // The overloads taking ec do not throw, so a file that cannot be removed does not end the
    // routine.
    std::filesystem::remove(options.toFile + ".part", ec);
    std::filesystem::remove(options.toFile, ec);
    // Passed as a copy, because the address and the target path are still needed after the
    // request.
    uwr = engine::Http::Send(options);
    co_await engine::WaitUntil([this] { return uwr->isDone; });
    if (!uwr->Succeeded()) {
        engine::Log::Warning("Database archive " + options.url + " could not be downloaded (" + uwr->error +
                             "); keeping the current database");
        uwr.reset();
        OnNextScene();
        co_return;
    }
    uwr.reset();
    co_await OnSavedToDisk(options.toFile);
}

// The path is taken by value so that the routine's own frame holds it across the wait.
engine::Routine BootController::OnSavedToDisk(std::string path) {
    co_await engine::WaitRealtime(0.5f);
    engine::Analytics::LogEvent("EndDownloadDB");
    // Recorded only once the new tables are the live ones, so a failed or killed unpack is retried
    // on the next start and the old tables stay in use until then.
    if (DatabaseUpdate::Install(path)) {
        const std::string ver = CurrentVersion();
        // These records steer the next start: DecideDownload reads the first,
        // InstalledDatabaseVersion the second and OnEnable the third. The remote one uses the
        // dotless version, the others the dotted one.
        Prefs::SetString("VersionDBRemote" + ver, GameSetting::versionDBRemove);
        Prefs::SetString("VersionDB" + AppVersion(), strDBVersion);
        Prefs::SetString("dataName" + AppVersion(), GameConstan::dataName);
        Prefs::SetString("PATH_DATABASE" + AppVersion(), path);
        engine::Log::Info("Database " + strDBVersion + " installed from " + path);
    } else {
        // A refused archive is no use to anything; it would only hold its space until the next try.
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    OnNextScene();
}

void BootController::OnNextScene() {
    // Many branches of the chain end here, and the flag lets the first one through. It is set
    // before anything else runs, so a nested call returns at once.
    if (isNextScene) return;
    isNextScene = true;
    AIHelpServiceManager::DoInit();
    // The popup is needed only when "Polycy_remote" is 1 and no "FirstInteraction" is recorded.
    // Once it opens, this method starts nothing further itself.
    if (Prefs::HasKey("FirstInteraction") || Prefs::GetInt("Polycy_remote", 0) != 1) {
        StartRoutine(PlesseNextScene());
        return;
    }
    UIController* ui = UIController::Instance();
    if (!ui || !PopupRegistry::Open("PolycyControl", *ui)) {
        // Without the policy popup the player could never leave the start-up scene.
        engine::Log::Error("BootController: the policy popup could not open; starting the game");
        StartRoutine(PlesseNextScene());
    }
}

engine::Routine BootController::PlesseNextScene() {
    co_await engine::Wait(1.f);
    // Captures nothing, so the start-up screen can keep it and call it later without depending on
    // this component. A nonzero result for level 1 goes through the update check; zero starts the
    // game directly.
    auto next = [] {
        if (GameData::OnGetLevel(1) != 0) DataController::CheckUpdateVersion();
        else DataController::StartGame();
    };
    // With no start-up screen in the scene, the step runs at once.
    if (StartupScreen* screen = engine::FindObjectOfType<StartupScreen>()) screen->ContinueIntoGame(next);
    else next();
}

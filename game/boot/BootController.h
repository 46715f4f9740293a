#pragma once
// The start-up chain of the start-up scene: remote configuration (given up after 15 s), the remote
// version file, the database download when the version differs, then the hand-over to the first
// scene exactly once. Every remote step that fails goes on to the hand-over, so the game also starts
// offline, on the database it already has.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/net/Http.h"

class BootController : public SceneSingleton<BootController> {
public:
    static BootController* Instance() { return Current(); }

    std::string strDBVersion;
    bool isNextScene = false;
    // Seconds counted by the remote-configuration give-up timer.
    float timeOutRemote = 0.f;

    static constexpr int RemoteGiveUpSeconds = 15;
    // Seconds of real time; tests shorten them.
    static inline float VersionFileTimeOut = 30.f;
    static inline float DatabaseTimeOut = 15.f;
    // The database archive is about 180 KB; a body longer than this is not one and is cut off as it arrives.
    static constexpr std::uint64_t DatabaseArchiveMaxBytes = 16ull << 20;

    void OnEnable() override;
    void Start() override;

    void FirstStartGame();
    void StartDownload();
    void OnNextScene();
    void OnCheckIPADDevice();

    // The app version with its dots removed: the remote keys' suffix.
    static std::string CurrentVersion();
    // The version of the database the game reads now: the recorded download, else the built-in one.
    static std::string InstalledDatabaseVersion();

private:
    engine::Routine GetRemoteConfig();
    void CheckTimeOut();
    void OnRemoteConfig(bool ok);
    engine::Routine LoadVersionDB();
    void SetVersionInfo(const std::string& text);
    void LoadDefaultVersionBundle();
    void LoadVersionBundle(const nlohmann::json& file);
    void CheckVersionDataFunctions(const nlohmann::json& file);
    void AskConsent();
    void DecideDownload();
    engine::Routine DownloadDB();
    engine::Routine OnSavedToDisk(std::string path);
    engine::Routine PlesseNextScene();
    static bool HostReachable();

    std::unique_ptr<engine::HttpRequest> uwr;
    bool remoteSettled_ = false;    // the answer or the give-up came; whichever is second is ignored
    bool versionRequested_ = false;
};

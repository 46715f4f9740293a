#pragma once
// The start-up scene's way out: when the start-up chain hands over, it loads the game database's
// start-up tables and chooses the first scene: level 1 of restaurant 1 for a new player, else the
// current world's map, whose bundle is downloaded first when it is missing or of another version.
#include <functional>
#include <optional>
#include <string>

#include "core/events/NotificationCenter.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "social/APIUserDataModel.h"

namespace engine {
class Text;
}
class ProcessLoading;
class CheckNewVersion;

class DataController : public SceneSingleton<DataController> {
public:
    static DataController* Instance() { return Current(); }

    // The callers of the start-up chain, the prompts and the download screen reach the scene's
    // controller through these; with no controller in the scene they log and do nothing.
    static void StartGame();
    static void doLoginAndLoadScene();
    static void CheckUpdateVersion();
    // A start-up download lost its connection or stalled: after a moment, the no-internet panel when
    // offline, else the download screen tries again through `ReloadDownload`.
    static void CheckDisconnect();
    // Whether this is the start-up scene: its controller or its start-up chain is there.
    static bool IsPresent();
    // Calls of StartGame and CheckDisconnect this run, with or without a controller in the scene.
    static int startGameCalls();
    static int disconnectCalls();
    // Set by the start-up download screen: starts its download again.
    static inline std::function<void()> ReloadDownload;

    // The restaurant the player is at in `world`, from the world's highest unlocked level.
    static int GetIDRes(int world);

    engine::Handle<ProcessLoading> _loadingNomal;
    engine::Handle<ProcessLoading> _loading;
    engine::Handle<engine::GameObject> objDownload;
    engine::Handle<CheckNewVersion> ObjUpdate;
    engine::Handle<engine::Text> txtVersion;
    bool isStartGame = false;
    // The world the start-up bundle screen is asked to download (1 stands for world 2's map).
    int IndexDownload = 0;

    // Adopting a progress copy from the server.
    std::optional<APIUserDataModel> cloudDataModel;
    // Set by the map bundle download: fetches world `world`'s map for `location`. Without it the
    // start goes on, and the first-scene choice hands a missing map to the download screen.
    static inline std::function<void(const std::string& location, int world)> DownloadMap;
    void UpdateUISync();
    void clickChoiceProgress();
    void OnChoiceAProgressDevice(const NotificationCenter::Notification& notification);

    // Testers' controls: open the current world up to the chosen level (90 at most), and read
    // whether this device gets the test buttons.
    void UnlockAllLevels();
    void CheckOpenTestButton();

    void StartGameOnce();
    void CheckUpdateVersionOnce();
    void ReStartGame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void PlayGame();
    bool PlayWorld2();
    bool PlayLaterWorld(int world);
    void PlayWorld1(bool tutorialTest);
    void DownloadHandOver(int world);
    void ShowLoading();
    void LoadScene(int buildIndex);
    void LoadSceneByName(const std::string& name);
    static void SetMaxKeyWorldMap();
    static void RecordFirstVisit(int world);
    engine::Routine DisconnectRoutine();

    std::string loadingPath_, downloadPath_, updatePath_, versionPath_;
};

/*
 * Runs scene changes one at a time, guarded by the static isStartLoading. ChangeScene and
 * ChangeSceneByName use the current overlay when there is one and otherwise load directly. On the
 * overlay path BeginChange records the scene being left and starts the fade, ChangeRoutine loads
 * and activates the target, and LoadingSceneCompleted frees the guard and clears cached map data
 * after leaving certain maps. That path also sets arrivingThroughChange, which LoadingOut reads in
 * the next scene. The adapter at the end offers the same calls through the SceneLoading interface.
 */
#include "boot/LoadingNew.h"

#include <nlohmann/json.hpp>

#include <string>

#include "boot/GameController.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/ControlCanvas.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/loop/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "events/SeasonPassControl.h"
#include "online/SceneLoading.h"

REGISTER_COMPONENT(LoadingNew);

namespace {

constexpr float FadeInSeconds = 0.5f;
// As long as the fade-in, so the load is asked for about when the overlay has become opaque.
constexpr float HoldSeconds = 0.5f;
// An operation whose activation is held does not pass this value; waiting for 1 would never end.
constexpr float ActivationProgress = 0.9f;

// The upper bound is included: level 3 reads the records 0 to 3, four in all. A record that reads
// empty counts as unclaimed, and a negative bound gives false.
bool AnyUnclaimed(DataSeasonPass& pass, const std::string& prefix, int upTo) {
    for (int n = 0; n <= upTo; ++n)
        if (pass.GetString(prefix + std::to_string(n), "").empty()) return true;
    return false;
}

void DirectChange(const std::string& target, bool loaded) {
    if (!loaded) {
        // Nothing will arrive to end this change, so the guard is freed here or later requests
        // would be refused.
        LoadingNew::isStartLoading = false;
        engine::Log::Error("LoadingNew: scene '" + target + "' is not in the build list");
    }
}

// A change left under way by the last engine never completes in a fresh one: it would refuse every
// change asked for there.
const bool forgetOnReset = (engine::Engine::AddResetListener([] {
                                LoadingNew::isStartLoading = LoadingNew::arrivingThroughChange = false;
                                LoadingNew::indexLastScene = -1;
                                LoadingNew::nameLastScene.clear();
                            }),
                            true);

}  // namespace

// Only ever raises the notice; it does not take it down when everything is claimed. Free claims
// are looked at first, and the bought ones count only once the pass reads as purchased.
void LoadStatusRewardSSP() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    DataSeasonPass& pass = manager->dataModel->dataSeasonPass;
    const int level = PointSeasonPass::GetCurrentLevel();
    if (AnyUnclaimed(pass, "SSP_CLAIM_FREE_", level)) {
        SeasonPassControl::isShownotice = true;
        return;
    }
    if (pass.SSP_PURCHASE() == "OK" && AnyUnclaimed(pass, "SSP_CLAIM_BUY_", level)) SeasonPassControl::isShownotice = true;
}

void LoadingNew::ChangeScene(int buildIndex) {
    // The overlay makes the isStartLoading test itself in BeginChange, so the test below serves
    // only scenes without one.
    if (LoadingNew* overlay = Instance()) {
        overlay->LoadingData(buildIndex);
        return;
    }
    const std::string target = "build index " + std::to_string(buildIndex);
    if (isStartLoading) {
        engine::Log::Warning("LoadingNew: a change to " + target + " was asked for while another runs; ignored");
        return;
    }
    isStartLoading = true;
    DirectChange(target, engine::SceneManager::LoadScene(buildIndex));
}

void LoadingNew::ChangeSceneByName(const std::string& nameScene) {
    if (LoadingNew* overlay = Instance()) {
        overlay->LoadingDataByName(nameScene);
        return;
    }
    if (isStartLoading) {
        engine::Log::Warning("LoadingNew: a change to scene '" + nameScene + "' was asked for while another runs; ignored");
        return;
    }
    isStartLoading = true;
    DirectChange("'" + nameScene + "'", engine::SceneManager::LoadScene(nameScene));
}

void LoadingNew::Awake() {
    // An image that is already assigned wins over the configured path. Configure has to run before
    // this for its path to count.
    if (!imgLoading && !imagePath_.empty()) imgLoading = engine::Handle<engine::Image>(Require<engine::Image>(imagePath_));
    if (engine::Image* image = imgLoading.get()) image->gameObject()->SetActive(false);
}

void LoadingNew::OnEnable() {
    SceneSingleton::OnEnable();
    // The flag skips the canvas scaling only here; the end of ChangeRoutine scales regardless of
    // it.
    if (!isSceneDownload)
        if (ControlCanvas* scaler = ControlCanvas::Instance()) scaler->SetScaleCanvas(1);
}

void LoadingNew::LoadingData(int idScene) {
    if (!BeginChange("build index " + std::to_string(idScene))) return;
    StartRoutine(ChangeRoutine(idScene, {}));
}

void LoadingNew::LoadingDataByName(const std::string& nameScene) {
    if (!BeginChange("scene '" + nameScene + "'")) return;
    // An index of -1 tells ChangeRoutine to load by name.
    StartRoutine(ChangeRoutine(-1, nameScene));
}

// A second change would load two scenes over each other and send SwitchScene twice.
bool LoadingNew::BeginChange(const std::string& target) {
    if (isStartLoading) {
        engine::Log::Warning("LoadingNew: a change to " + target + " was asked for while another runs; ignored");
        return false;
    }
    isStartLoading = true;
    arrivingThroughChange = true;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Taken before the load starts, because by the time LoadingSceneCompleted compares them
    // another scene is active. With no active scene they become -1 and an empty name.
    indexLastScene = active ? active->buildIndex() : -1;
    nameLastScene = active ? active->name() : std::string();
    FadeInOverlay();
    return true;
}

void LoadingNew::FadeInOverlay() {
    engine::Image* image = imgLoading.get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    engine::Tweens::Fade(image, 1.f, FadeInSeconds).SetUpdate(true).SetTarget(image);
}

// The name is taken by value so that it lives in the coroutine across its waits; a reference could
// dangle after the caller returns. A change by name leaves _idScene at its earlier value.
engine::Routine LoadingNew::ChangeRoutine(int idScene, std::string nameScene) {
    if (idScene >= 0) _idScene = idScene;
    // Real time, so a paused game does not stall the change.
    co_await engine::WaitRealtime(HoldSeconds);
    loadingScene = idScene >= 0 ? engine::SceneManager::LoadSceneAsync(idScene)
                                : engine::SceneManager::LoadSceneAsync(nameScene);
    // Runs before the result is checked, so a change that is then dropped has refreshed the notice
    // too.
    LoadStatusRewardSSP();
    if (!loadingScene) {
        engine::Log::Error("LoadingNew: " +
                           (idScene >= 0 ? "build index " + std::to_string(idScene) : "scene '" + nameScene + "'") +
                           " is not in the build list; the change is dropped");
        // Both flags go back: the first would block later changes, and the second would make a
        // later LoadingOut believe its scene came through this one.
        isStartLoading = arrivingThroughChange = false;
        if (engine::Image* image = imgLoading.get()) {
            // The fade is stopped before the alpha is set, or a running tween could raise it
            // again.
            engine::Tweens::Kill(image);
            image->SetColorAlpha(0.f);
            image->gameObject()->SetActive(false);
        }
        co_return;
    }
    loadingScene->allowSceneActivation = false;
    // Set before activation is allowed, so the completion cannot come first. The function is
    // static because the overlay may be gone with its scene by then.
    loadingScene->completed = &LoadingNew::LoadingSceneCompleted;
    while (loadingScene->progress() < ActivationProgress) co_await engine::NextFrame();
    loadingScene->allowSceneActivation = true;
    if (GameController* controller = GameController::Instance()) controller->ReLoadCameraCanvas();
    if (ControlCanvas* scaler = ControlCanvas::Instance()) scaler->SetScaleCanvas(1);
}

void LoadingNew::LoadingSceneCompleted() {
    // Freed ahead of the early return, so a missing active scene does not leave changes blocked.
    isStartLoading = false;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active) return;
    // Leaving means the recorded scene was the map and the active one is not. Going from SceneMap3
    // to SceneMap3 keeps the cache; going from it to another scene clears it. Map 2 is told by
    // build index, map 3 by name.
    const bool leftMap2 = indexLastScene == GameConstan::id_map2 && active->buildIndex() != GameConstan::id_map2;
    const bool leftMap3 = nameLastScene == "SceneMap3" && active->name() != "SceneMap3";
    if (leftMap2 || leftMap3) GameSetting::ClearCacheMap2();
}

// Takes 2 s: 0.5 s in, 1 s held, 0.5 s out. The hold is a fade to the alpha already reached. No
// scene is loaded and isStartLoading is not touched.
void LoadingNew::LoadingMap() {
    engine::Image* image = imgLoading.get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    // The last callback runs long after this method returns, so it asks the handle whether the
    // image still exists.
    engine::Handle<engine::Image> held(image);
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Fade(image, 1.f, FadeInSeconds))
        .AppendCallback([] {
            if (ControlCanvas* scaler = ControlCanvas::Instance()) scaler->SetScaleCanvas(1);
        })
        .Append(engine::Tweens::Fade(image, 1.f, 1.f))
        .Append(engine::Tweens::Fade(image, 0.f, FadeInSeconds))
        .AppendCallback([held] {
            if (engine::Image* img = held.get()) img->gameObject()->SetActive(false);
        });
    pulse.SetUpdate(true).SetTarget(image);
}

// Unknown keys and wrong types are refused with a message in error; absent keys keep their
// defaults. The image path is only stored here and looked up in Awake.
bool LoadingNew::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"image", "isSceneDownload"}, error)) return false;
    if (props.contains("image") && !engine::ReadString(props["image"], imagePath_)) {
        error = "image must be the path of an object with an Image";
        return false;
    }
    if (props.contains("isSceneDownload") && !engine::ReadBool(props["isSceneDownload"], isSceneDownload)) {
        error = "isSceneDownload must be true or false";
        return false;
    }
    return true;
}

// Scene changes asked for by the tiers below.
namespace {
struct SceneLoadingOfOverlay final : SceneLoading {
    void ChangeScene(int buildIndex) override { LoadingNew::ChangeScene(buildIndex); }
    void ChangeSceneByName(const std::string& name) override { LoadingNew::ChangeSceneByName(name); }
    // Unlike ChangeScene, this does not load directly when there is no overlay but returns false.
    // True means the request reached an overlay, even if BeginChange ignored it because a change
    // was running.
    bool LoadThroughOverlay(int buildIndex) override {
        LoadingNew* loading = LoadingNew::Instance();
        if (!loading) return false;
        loading->LoadingData(buildIndex);
        return true;
    }
    bool LoadThroughOverlayByName(const std::string& name) override {
        LoadingNew* loading = LoadingNew::Instance();
        if (!loading) return false;
        loading->LoadingDataByName(name);
        return true;
    }
};
SceneLoadingOfOverlay sceneLoading;
// Installs during static initialization, after sceneLoading, which is defined above it in the same
// file. The object is static because its address is what gets installed.
const bool installed = (Required<SceneLoading>::Install(&sceneLoading), true);
}  // namespace

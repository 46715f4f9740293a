/*
 * Shows loading progress in two phases while the next scene loads behind it. Start runs
 * FirstPhase, a timed run that takes no notice of the real load; StartLoading and
 * StartLoadingByName pass BeginLoad's guard and run LoadRoutine, which holds the scene's
 * activation back until the fill image is full. `rand`, the percentage the first phase ended on,
 * links the two: OnFinalUpdate leaves the bar and the text alone until the fill has reached it.
 * LoadingNew's static flags mark the change as under way.
 */
#include "boot/ProcessLoading.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "boot/LoadingNew.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ProcessLoading);

namespace {

constexpr float ActivationProgress = 0.9f;
constexpr const char* ScreenWithoutSound = "LoadingDownloadData";

}  // namespace

void ProcessLoading::Awake() {
    // A reference that is already set wins over its path, and an empty path leaves it null, so the
    // other methods test each handle before using it.
    if (!ImgLoading && !fillPath_.empty()) ImgLoading = engine::Handle<engine::Image>(Require<engine::Image>(fillPath_));
    if (!txtProgress && !textPath_.empty()) txtProgress = engine::Handle<engine::Text>(Require<engine::Text>(textPath_));
    if (!progressBar && !barPath_.empty())
        progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>(barPath_));
    if (!imgLoading && !imagePath_.empty()) imgLoading = engine::Handle<engine::GameObject>(RequireChild(imagePath_));
    if (!blur && !blurPath_.empty()) blur = engine::Handle<engine::GameObject>(RequireChild(blurPath_));
}

void ProcessLoading::OnEnable() {
    SceneSingleton::OnEnable();
    if (engine::GameObject* backdrop = blur.get()) GameSetting::setAlphaBlack(backdrop, 0.f);
    // The choice rests on the object's name, so renaming that object would give it the loading
    // sound.
    if (gameObject()->name() != ScreenWithoutSound)
        engine::Tweens::DelayedCall(0.5f, [] {
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLoadingSound();
        }, true).SetTarget(gameObject());
}

void ProcessLoading::Start() {
    rand = 0;
    if (engine::Image* fill = ImgLoading.get()) fill->SetFillAmount(0.f);
    ShowText(0, false);
    if (engine::ProgressBar* bar = progressBar.get()) bar->SetValue(0.f);
    // Uniform over both ends: 15 to 25 inclusive.
    yourCoroutine = StartRoutine(FirstPhase(FirstPhaseSeconds, engine::Random::Range(FirstTargetMin, FirstTargetMax + 1)));
    if (engine::GameObject* image = imgLoading.get()) image->SetActive(true);
}

void ProcessLoading::ShowText(int percent, bool spaced) {
    if (engine::Text* text = txtProgress.get())
        text->SetText(engine::Localization::GetTranslation("Loading") + (spaced ? " " : "") + std::to_string(percent) + "%");
}

// Elapsed time alone drives this phase. With target 20 and duration 3, 1.5 s gives progress 10, a
// bar value of 0.1 and the text 10%; the clamp keeps a long last frame from passing the target.
engine::Routine ProcessLoading::FirstPhase(float duration, int target) {
    float elapsed = 0.f;
    while (true) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
        const float progress = target * std::clamp(elapsed / duration, 0.f, 1.f);
        if (engine::ProgressBar* bar = progressBar.get()) bar->SetValue(progress / 100.f);
        ShowText(static_cast<int>(progress), false);
        if (elapsed >= duration) break;
    }
    if (engine::ProgressBar* bar = progressBar.get()) bar->SetValue(target / 100.f);
    // Written after the loop, so it stays 0 while the phase is still running.
    rand = target;
}

bool ProcessLoading::BeginLoad() {
    // The guard covers the short wait before the load exists, so two quick calls load one scene.
    if (started_) {
        engine::Log::Warning("ProcessLoading: a load was asked for while one runs; ignored");
        return false;
    }
    started_ = true;
    LoadingNew::isStartLoading = true;
    LoadingNew::arrivingThroughChange = true;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // The name is taken now because the active scene will be another one after the switch; it is
    // empty when no scene is active.
    sceneLeft_ = active ? active->name() : std::string();
    return true;
}

void ProcessLoading::StartLoading(int nextScene, float) {
    if (BeginLoad()) StartRoutine(LoadRoutine(nextScene, {}));
}

// Index -1 tells LoadRoutine to go by the name; StartLoading passes an empty name instead.
void ProcessLoading::StartLoadingByName(const std::string& nextScene, float) {
    if (BeginLoad()) StartRoutine(LoadRoutine(-1, nextScene));
}

engine::Routine ProcessLoading::LoadRoutine(int nextScene, std::string nextName) {
    // A load by name leaves _idScene at its former value.
    if (nextScene >= 0) _idScene = nextScene;
    co_await engine::WaitRealtime(0.1f);
    LoadStatusRewardSSP();
    loadingScene = nextScene >= 0 ? engine::SceneManager::LoadSceneAsync(nextScene)
                                  : engine::SceneManager::LoadSceneAsync(nextName);
    if (!loadingScene) {
        engine::Log::Error("ProcessLoading: " +
                           (nextScene >= 0 ? "build index " + std::to_string(nextScene) : "scene '" + nextName + "'") +
                           " is not in the build list; staying here");
        // A scene that cannot be loaded undoes what BeginLoad set, so a later request is accepted
        // again.
        started_ = false;
        LoadingNew::isStartLoading = LoadingNew::arrivingThroughChange = false;
        co_return;
    }
    // Activation is held back so that the scene cannot appear before the bar is full. Every path
    // from here on has to set it to true again, or the screen would stay up for good.
    loadingScene->allowSceneActivation = false;
    // The callback captures nothing, so it does not depend on this screen still existing when the
    // load completes.
    loadingScene->completed = [] { LoadingNew::isStartLoading = false; };
    while (loadingScene->progress() < ActivationProgress) co_await engine::NextFrame();
    if (nextScene < 0) engine::Log::Info("Loading screen: switching to the next scene");

    co_await engine::EndOfFrame();
    // The first phase may still be running if the load was quick; left alone, it would write to
    // the same bar and text as the final phase.
    if (yourCoroutine) StopRoutine(yourCoroutine);
    engine::Image* fill = ImgLoading.get();
    // With no fill image there is nothing to animate or wait for, so the scene is released at
    // once.
    if (!fill) {
        if (loadingScene) loadingScene->allowSceneActivation = true;
        co_return;
    }
    engine::Handle<ProcessLoading> self(this);
    engine::Tweens::FillAmount(fill, 1.f, FinalPhaseSeconds).SetUpdate(true).SetTarget(fill).OnUpdate([self] {
        if (ProcessLoading* screen = self.get()) screen->OnFinalUpdate();
    });
    // A fill image destroyed during the wait also ends it; otherwise the scene would never be
    // activated.
    co_await engine::WaitUntil([this] {
        engine::Image* image = ImgLoading.get();
        return !image || image->fillAmount() >= 1.f;
    });
    if (loadingScene) loadingScene->allowSceneActivation = true;
}

void ProcessLoading::OnFinalUpdate() {
    engine::Image* fill = ImgLoading.get();
    if (!fill) return;
    // With rand 20, fills below 0.2 change nothing on screen, so the display does not drop back to
    // 0 while the fill catches up.
    if (fill->fillAmount() >= rand / 100.f) {
        if (engine::ProgressBar* bar = progressBar.get()) bar->SetValue(fill->fillAmount());
        // The small addition keeps float rounding from costing a percent: 56.99999 is shown as 57,
        // not 56.
        ShowText(static_cast<int>(std::floor(fill->fillAmount() * 100.f + 1e-4f)), true);
    }
    if (fill->fillAmount() >= 1.f)
        if (engine::GameObject* image = imgLoading.get()) image->SetActive(true);
}

// Takes a fraction, not a percentage: 0.5 half fills the image and shows 50%. The progressBar is
// not touched.
void ProcessLoading::SetProcess(float progress) {
    SetLoadingProcessbar(progress);
    ShowText(static_cast<int>(progress * 100.f), true);
}

void ProcessLoading::SetLoadingProcessbar(float process) {
    if (engine::Image* fill = ImgLoading.get()) fill->SetFillAmount(process);
}

bool ProcessLoading::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"fill", "text", "bar", "image", "blur"}, error)) return false;
    const std::pair<const char*, std::string*> paths[] = {
        {"fill", &fillPath_}, {"text", &textPath_}, {"bar", &barPath_}, {"image", &imagePath_}, {"blur", &blurPath_}};
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be an object path";
            return false;
        }
    }
    return true;
}

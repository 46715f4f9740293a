#pragma once
// The start-up scene's loading screen: a progress bar that runs to a random 15 to 25 % in 3 s while
// the next scene loads in the background, then fills to 100 % in 1 s once the load has reached
// 90 %, and lets the scene appear when the bar is full.
#include <memory>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
class ProgressBar;
class Text;
}  // namespace engine

class ProcessLoading : public SceneSingleton<ProcessLoading, PopupBase> {
public:
    static constexpr float FirstPhaseSeconds = 3.f;
    static constexpr float FinalPhaseSeconds = 1.f;
    static constexpr int FirstTargetMin = 15, FirstTargetMax = 25;

    // The enabled loading screen; null when none is.
    static ProcessLoading* Instance() { return Current(); }

    engine::Handle<engine::Image> ImgLoading;  // its fill drives the final phase
    engine::Handle<engine::Text> txtProgress;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::GameObject> imgLoading;
    engine::Handle<engine::GameObject> blur;  // may be none
    std::shared_ptr<engine::AsyncOperation> loadingScene;
    engine::RoutineHandle yourCoroutine;
    int rand = 0;
    int _idScene = -1;

    NamePopups GetNamePopup() override { return NamePopups::ProcessLoading; }

    // Ignored while a load of this screen runs; `times` is not used.
    void StartLoading(int nextScene, float times);
    void StartLoadingByName(const std::string& nextScene, float times);
    void SetProcess(float progress);
    void SetLoadingProcessbar(float process);
    bool isLoading() const { return started_; }
    const std::string& sceneLeft() const { return sceneLeft_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    bool BeginLoad();
    engine::Routine FirstPhase(float duration, int target);
    engine::Routine LoadRoutine(int nextScene, std::string nextName);
    void OnFinalUpdate();
    void ShowText(int percent, bool spaced);

    std::string fillPath_, textPath_, barPath_, imagePath_, blurPath_;
    bool started_ = false;
    std::string sceneLeft_;
};

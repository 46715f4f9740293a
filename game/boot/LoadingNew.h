#pragma once
// The scene-change overlay of every scene after start-up: it fades in over the current scene, loads
// the next one in the background with its activation held at 90 %, lets the persistent controllers
// prepare, and then activates it; the arriving scene's LoadingOut fades it out again.
#include <memory>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
}  // namespace engine

class LoadingNew : public SceneSingleton<LoadingNew> {
public:
    // The overlay of the current scene; null between scenes and in scenes without one.
    static LoadingNew* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;

    // The one call for changing scene from anywhere: through the scene's overlay when it has one,
    // else straight away. Ignored (with a log line) while a change runs.
    static void ChangeScene(int buildIndex);
    static void ChangeSceneByName(const std::string& nameScene);

    // True from the start of a change until the next scene's load has completed. Kept beside the
    // class, not in the overlay, because the overlay goes with the scene it belongs to.
    static inline bool isStartLoading = false;
    // Build index of the scene active when the last change began.
    static inline int indexLastScene = -1;
    static inline std::string nameLastScene;
    // Set while a change is under way and until the arriving scene's LoadingOut has read it, so
    // only a level brought in by a change is started by the fade-out.
    static inline bool arrivingThroughChange = false;

    engine::Handle<engine::Image> imgLoading;
    bool isSceneDownload = false;
    int _idScene = -1;
    std::shared_ptr<engine::AsyncOperation> loadingScene;

    void LoadingData(int idScene);
    void LoadingDataByName(const std::string& nameScene);
    // The map's overlay pulse: in, a short hold, out, then the map re-binds its canvas.
    void LoadingMap();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    bool BeginChange(const std::string& target);
    void FadeInOverlay();
    engine::Routine ChangeRoutine(int idScene, std::string nameScene);
    static void LoadingSceneCompleted();

    std::string imagePath_;
};

// Runs the season-pass notice check that every scene change makes: a claimable tier without a
// recorded claim marks the season-pass button's notice.
void LoadStatusRewardSSP();

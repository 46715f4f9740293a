#pragma once
// Scenes by build index and name: load now, or in the background with progress and held activation.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Progress of a background scene load: 0 to 0.9 while loading; it holds at 0.9 until activation is
// allowed, then reaches 1 and isDone at the end of that frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
    int buildIndex_ = -1;
    int stepsLeft_ = 0;
};

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    std::string templatePath;  // under assets/scenes/, without ".json"
};

class SceneManager {
public:
    // The build list: assets/scenes/build.json, [{ "index": 0, "name": "DownloadData", "template": "DownloadData" }].
    static bool LoadBuildSettings();
    static void RegisterScene(int buildIndex, std::string name, std::string templatePath);
    static const std::vector<SceneInfo>& BuildScenes();
    static int sceneCountInBuildSettings();
    static const SceneInfo* FindScene(int buildIndex);
    static const SceneInfo* FindScene(std::string_view name);

    // Replaces the loaded scenes at the end of this frame; returns false for an unknown scene.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();  // the active scene, then the persistent one
    // Whether `scenes` is what LoadedScenes() would return, without making the list.
    static bool AreLoadedScenes(const std::vector<Scene*>& scenes);

    // Called after a new scene's objects have run Awake and OnEnable. Like engine systems,
    // listeners outlive an engine reset.
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // Frame hooks: background loading steps, then pending activation at the end of the frame.
    static void StepLoading();
    static void ProcessPendingLoad();

    static void Reset();  // drops every scene and the build list; a fresh empty active scene remains

private:
    static void Activate(int buildIndex);
};

}  // namespace engine

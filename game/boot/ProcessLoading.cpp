#include "boot/ProcessLoading.h"

#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(ProcessLoading);

void ProcessLoading::StartLoading(int idScene, float) {
    if (loading_) return;
    loading_ = true;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    sceneLeft_ = scene ? scene->name() : std::string();
    StartRoutine(LoadRoutine(idScene));
}

engine::Routine ProcessLoading::LoadRoutine(int idScene) {
    co_await engine::WaitRealtime(0.1f);
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(idScene);
    if (!load) {
        loading_ = false;
        co_return;
    }
    load->allowSceneActivation = false;
    while (load->progress() < 0.9f) co_await engine::NextFrame();
    load->allowSceneActivation = true;
}

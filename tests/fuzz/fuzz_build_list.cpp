// The scene build list, read as the game reads it at start.
#include "FuzzSupport.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    fuzzsupport::WriteAsset("scenes/build.json", fuzzsupport::Text(data, size));
    engine::Prefabs::ClearCache();
    engine::SceneManager::Reset();
    engine::SceneManager::LoadBuildSettings();
    engine::SceneManager::sceneCountInBuildSettings();
    fuzzsupport::EndInput();
    return 0;
}

#pragma once
// Points a test at the game's own assets (templates, art catalogue, scenes) in place of its scratch folder.
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"

namespace testsupport {

// False when the scene list cannot be read.
inline bool UseGameAssets() {
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::ArtCatalog::Load();
    return engine::SceneManager::LoadBuildSettings();
}

}  // namespace testsupport

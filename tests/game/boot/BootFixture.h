#pragma once
// Start-up tests: a scratch assets folder that shares the shipped database, languages, art and
// templates, with small stand-in scenes under any build index, so a scene change can be watched
// without the real scenes' content.
#include <filesystem>
#include <string>

#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace bootsupport {

class BootTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* folder : {"db", "l10n", "art", "prefabs"})
            std::filesystem::create_directory_symlink(std::filesystem::path(GRILLMOOR_SOURCE_ASSETS) / folder,
                                                      std::filesystem::path(assetsDir) / folder);
        engine::ArtCatalog::Load();
        WriteAsset("scenes/Plain.json", R"({ "roots": [ { "name": "Canvas", "rect": { "size": [1920, 1080] },
            "components": [ { "type": "Canvas" } ] } ] })");
    }

    // A scene of nothing but a canvas, or of the given template.
    void AddScene(int buildIndex, const std::string& name, const std::string& templateName = "Plain") {
        engine::SceneManager::RegisterScene(buildIndex, name, templateName);
    }

    static int ActiveBuildIndex() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->buildIndex() : -1;
    }
    static std::string ActiveName() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }
};

}  // namespace bootsupport

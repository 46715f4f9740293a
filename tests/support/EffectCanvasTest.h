#pragma once
// Test fixture of the effects: the source assets and art catalogue, and a scene canvas named
// "Canvas" to put effects on.
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace testsupport {

class EffectCanvasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    engine::GameObject* canvas = nullptr;
};

}  // namespace testsupport

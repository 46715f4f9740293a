#pragma once
// A popup test without a scene: the built-in assets and art, the player's stores, a UI canvas with
// the popup factory, and a network that starts online.
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"

namespace testsupport {

class PopupCanvasFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        data = Make<DataManager>("DataManager");
        engine::GameObject* canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        ui = canvas->AddComponent<UIController>();
        internet.Place(*driver);
    }

    DataManager* data = nullptr;
    UIController* ui = nullptr;
    InternetSwitch internet;
};

}  // namespace testsupport

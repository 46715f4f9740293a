/*
 * Builds the layout for the player's current progress when the component is enabled, and keeps it
 * in level so that a later enable doesn't build a second one. GameSetting links the steps: the pin
 * values are loaded for the progress first, and PinMode and PinLevel then name the template.
 * OnEnable takes the shared instance and OnDisable gives it up.
 */
#include "events/MiniGameController.h"

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/database/ConnectDBEvents.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(MiniGameController);

bool MiniGameController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"parent", "canvasScaler", "scaleRes"}, error) &&
           engine::ReadProp(props, "parent", parent, error) && engine::ReadProp(props, "canvasScaler", canvasScaler, error) &&
           engine::ReadProp(props, "scaleRes", scaleRes, error);
}

void MiniGameController::OnEnable() {
    TakeInstance();
    engine::GameObject* under = RequireChild(parent);
    if (!under) return;
    DataManager* data = DataManager::GetInstance();
    const int progress = data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
    if (!level) {
        // The layouts live once, by mode and level, for the puzzle scene and this host alike.
        ConnectDBEvents::LoadGPMiniGamePullPin(progress);
        const std::string path = "MiniGame/Mode" + std::to_string(GameSetting::PinMode) + "/Level" + std::to_string(GameSetting::PinLevel);
        engine::GameObject* go = engine::Prefabs::Instantiate(path, under->transform());
        if (go) go->SetActive(true);
        level = engine::Handle<engine::GameObject>(go);
    }
    // The scale goes on the parent, not on the template, and is set at each enable even when the
    // level already exists; 0.5 shows what hangs under the parent at half size.
    under->transform()->SetLocalScale({scaleRes, scaleRes, scaleRes});
}

void MiniGameController::OnDisable() {
    GiveUpInstance();
}

void MiniGameController::initPopupWin() {
    // A panel already held in objWin ends the call, so repeated calls don't stack panels.
    if (objWin) return;
    engine::GameObject* under = RequireChild(canvasScaler);
    if (!under) return;
    objWin = engine::Handle<engine::GameObject>(PopupRegistry::Build("UIGameWinMiniGamePullPin", under->transform()));
}

void MiniGameController::QuitGameplay() {
    engine::SceneManager::LoadScene("SceneMap" + std::to_string(GameSetting::IDWorldMap));
    engine::Destroy(gameObject());
}

/*
 * Turns an OK click into a load of build index 2, through a ProcessLoading screen if one is set
 * and directly otherwise. Configure stores only the screen's path and Awake resolves it, so the
 * path has to be set before Awake runs.
 */
#include "boot/WarningSynData.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/util/UiButtonSound.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(WarningSynData);
REGISTER_COMPONENT(UISyncData);

void WarningSynData::Awake() {
    // A handle that is already set wins over the configured path.
    if (!loading && !loadingPath_.empty()) loading = engine::Handle<ProcessLoading>(Require<ProcessLoading>(loadingPath_));
}

void WarningSynData::btnOKClick() {
    UiButtonSound::PlayButtonNormalClick();
    GameSetting::isOnPause = false;
    if (ProcessLoading* screen = loading.get()) {
        screen->gameObject()->SetActive(true);
        screen->StartLoading(MapBuildIndex, 1.0f);
        // Leaving here keeps the direct load below from requesting the same scene a second time.
        return;
    }
    engine::SceneManager::LoadScene(MapBuildIndex);
}

bool WarningSynData::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"loading"}, error)) return false;
    if (props.contains("loading") && !engine::ReadString(props["loading"], loadingPath_)) {
        error = "loading must be the path of an object with a ProcessLoading";
        return false;
    }
    return true;
}

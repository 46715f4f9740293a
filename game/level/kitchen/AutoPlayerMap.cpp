/*
 * Gets the bot from the world map into a level: the play button is looked up by its scene path and
 * tapped, then frames run until the active scene's build index is the level's.
 */
#include "level/kitchen/AutoPlayerMap.h"

#include "core/constants/GameConstan.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr const char* PlayButton = "Canvas/BtnPlay";

bool InLevel() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->buildIndex() == GameConstan::id_MainScene;
}
}  // namespace

bool AutoPlayerMap::TapPlay(engine::HeadlessDriver& driver) {
    engine::GameObject* button = engine::GameObject::Find(PlayButton);
    return button && button->activeInHierarchy() && driver.Tap(button);
}

bool AutoPlayerMap::EnterLevel(engine::HeadlessDriver& driver, double timeoutSeconds) {
    // A failed tap returns at once, without spending the time-out.
    if (!TapPlay(driver)) return false;
    return driver.RunUntil(InLevel, timeoutSeconds);
}

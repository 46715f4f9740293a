/*
 * Finds a level's button by its path in the scene and leaves the scrolling to the level list. A
 * jump looks the button up first, presses it, then scrolls without an animation.
 */
#include "map/MapLevelJump.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "map/ManageLevel.h"

namespace {

constexpr const char* MapViewPath = "Canvas/MapView";

}  // namespace

engine::GameObject* MapLevelJump::LevelButton(int level) {
    return engine::GameObject::Find(std::string(MapViewPath) + "/Content/Levels/Level" + std::to_string(level));
}

bool MapLevelJump::ScrollTo(int level, float seconds) {
    // The level list owns the map's scrolling; a second way to scroll would fight it.
    ManageLevel* levels = ManageLevel::Instance();
    if (!levels || !LevelButton(level)) {
        engine::Log::Warning("Map: cannot scroll to level " + std::to_string(level));
        return false;
    }
    // The list takes the level less one: level 5 is passed as 4.
    if (seconds <= 0.f) levels->Scrollmap1(level - 1);
    else levels->ScrollMap(level - 1, seconds);
    return true;
}

bool MapLevelJump::GoToLevel(int level) {
    engine::GameObject* button = LevelButton(level);
    if (!button) {
        engine::Log::Warning("Map: no button for level " + std::to_string(level));
        return false;
    }
    if (auto* press = button->GetComponent<engine::Button>()) press->onClick.Invoke();
    // The scroll's result is dropped: once the button exists, the jump counts as done even on a
    // map without a level list.
    ScrollTo(level, 0.f);
    return true;
}

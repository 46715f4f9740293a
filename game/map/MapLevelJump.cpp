#include "map/MapLevelJump.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace {

constexpr const char* MapViewPath = "Canvas/MapView";
// Where in the view, from its bottom, the level comes to rest: room above it for what it opens.
constexpr float RestingShare = 0.35f;

}  // namespace

engine::GameObject* MapLevelJump::LevelButton(int level) {
    return engine::GameObject::Find(std::string(MapViewPath) + "/Content/Levels/Level" + std::to_string(level));
}

bool MapLevelJump::ScrollTo(int level, float seconds) {
    engine::GameObject* button = LevelButton(level);
    engine::GameObject* view = engine::GameObject::Find(MapViewPath);
    auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* content = scroll ? scroll->contentRect() : nullptr;
    engine::RectTransform* viewport = view ? view->transform()->AsRect() : nullptr;
    engine::RectTransform* target = button ? button->transform()->AsRect() : nullptr;
    if (!content || !viewport || !target) {
        engine::Log::Warning("Map: cannot scroll to level " + std::to_string(level));
        return false;
    }
    const float viewHeight = viewport->size().y;
    const float lowest = -std::max(0.f, content->size().y - viewHeight);
    const float y = std::clamp(-(target->anchoredPosition.y - viewHeight * RestingShare), lowest, 0.f);
    if (seconds <= 0.f) content->anchoredPosition.y = y;
    else engine::Tweens::AnchorPosY(content, y, seconds).SetEase(engine::Ease::OutQuad).SetTarget(content);
    return true;
}

bool MapLevelJump::GoToLevel(int level) {
    engine::GameObject* button = LevelButton(level);
    if (!button) {
        engine::Log::Warning("Map: no button for level " + std::to_string(level));
        return false;
    }
    if (auto* press = button->GetComponent<engine::Button>()) press->onClick.Invoke();
    ScrollTo(level, 0.f);
    return true;
}

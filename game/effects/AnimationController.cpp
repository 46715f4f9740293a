#include "effects/AnimationController.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// The front-most canvas, so the icon passes over the popup it leaves.
engine::Canvas* FrontCanvas() {
    const std::vector<engine::Canvas*> sorted = engine::Canvas::SortedCanvases();
    return sorted.empty() ? nullptr : sorted.back();
}

// A point off the straight line for the curve to bend through; Linear keeps the line.
engine::Vec3 BendPoint(engine::Vec3 a, engine::Vec3 b, AnimationController::GiftMoveType type) {
    const engine::Vec3 mid{(a.x + b.x) / 2.f, (a.y + b.y) / 2.f, (a.z + b.z) / 2.f};
    if (type == AnimationController::GiftMoveType::Linear) return mid;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float bend = type == AnimationController::GiftMoveType::Multi_Bezier_Double ? 0.35f : 0.25f;
    return {mid.x - dy * bend, mid.y + dx * bend, mid.z};
}

}  // namespace

engine::GameObject* AnimationController::Move(const std::string& sprite, engine::Vec2 size,
                                              GameSetting::FlyColors colors, engine::Vec3 start, engine::Vec3 target,
                                              GiftMoveType moveType, std::function<void()> onComplete, int) {
    auto arrive = std::make_shared<std::function<void()>>(std::move(onComplete));
    auto once = [arrive] {
        if (!*arrive) return;
        auto fn = std::move(*arrive);
        *arrive = nullptr;
        fn();
    };
    engine::Canvas* canvas = FrontCanvas();
    if (!canvas) {
        once();
        return nullptr;
    }
    engine::GameObject* icon = engine::GameObject::Create("FlyIcon", canvas->transform(), true);
    if (engine::RectTransform* rect = icon->rectTransform()) rect->SetSize(size);
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = colors.light;
    image->raycastTarget = false;
    icon->transform()->SetPosition(start);
    engine::Handle<engine::GameObject> flying(icon);
    engine::Tweens::Path(icon->transform(), {start, BendPoint(start, target, moveType), target}, FlightSeconds,
                         engine::PathType::CatmullRom)
        .SetUpdate(true)
        .SetEase(engine::Ease::InOutSine)
        .OnKill([once, flying] {
            if (flying && !flying->IsDestroyed()) engine::Destroy(flying.get());
            once();
        });
    return icon;
}

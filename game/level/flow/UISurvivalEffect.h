#pragma once
// The survival pack's booster entrance: the booster's icon pops up over a dimmed level, then flies
// onto its icon in the top bar, which appears when it lands.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UISurvivalEffect : public engine::Behaviour {
public:
    engine::Handle<engine::Image> icon, bg, light;
    engine::Handle<engine::CanvasGroup> canvas_group;
    float default_bg_fade = 190.f / 255.f;
    float wait_hide = 1.f;
    engine::Vec3 current_target;
    std::function<void()> onTargetAction;

    // Plays the entrance with `sprite` and runs `action` when the icon reaches `target` (a world position).
    void ShowBoostEffect(const std::string& sprite, engine::Vec3 target, std::function<void()> action);

    // The point halfway round from `a` to `b`, both taken as directions from the origin.
    static engine::Vec3 SlerpHalf(engine::Vec3 a, engine::Vec3 b);

    void Awake() override;

private:
    void Fly();
};

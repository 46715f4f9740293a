#include "effects/EffectController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

REGISTER_COMPONENT(EffectController);

void EffectController::MoveFood(engine::GameObject* obj, float startX, float startY, float endX, float endY,
                                float radius, float duration, std::function<void()> arrived, bool destroy) {
    (void)radius;  // the arc's radius is always the start-end distance
    if (!obj) return;
    Flight f;
    f.obj = engine::Handle<engine::GameObject>(obj);
    f.start = {startX, startY};
    f.end = {endX, endY};
    // The centre sits on the chord's perpendicular so that the chord spans 60 degrees.
    const engine::Vec2 mid{(startX + endX) / 2.f, (startY + endY) / 2.f};
    const engine::Vec2 chord{endX - startX, endY - startY};
    const float halfHeight = std::sqrt(3.f) / 2.f;
    f.centre = {mid.x + chord.y * halfHeight, mid.y - chord.x * halfHeight};
    f.duration = duration > 0.f ? duration : 0.01f;
    f.arrived = std::move(arrived);
    f.destroy = destroy;
    obj->transform()->SetPosition({startX, startY, obj->transform()->position().z});
    flights_.push_back(std::move(f));
}

void EffectController::RunEffectRectTransForm(float posShowX, float posShowY, const std::string& name,
                                              std::function<void()> action, bool isDestroy) {
    (void)posShowX;
    (void)posShowY;
    (void)isDestroy;
    effectsRun_.push_back(name);
    if (action) action();
}

void EffectController::Update() {
    for (size_t i = 0; i < flights_.size();) {
        Flight& f = flights_[i];
        engine::GameObject* obj = f.obj.get();
        if (!obj) {
            flights_.erase(flights_.begin() + static_cast<long>(i));
            continue;
        }
        const float dt = engine::Time::deltaTime;
        f.progress += f.progress < 0.4f ? dt / (1.5f * f.duration) : dt / f.duration;
        if (f.progress >= 1.f) {
            obj->transform()->SetPosition({f.end.x, f.end.y, 0.f});
            auto arrived = std::move(f.arrived);
            const bool destroy = f.destroy;
            flights_.erase(flights_.begin() + static_cast<long>(i));
            if (arrived) arrived();
            if (destroy) engine::Destroy(obj);
            continue;
        }
        const float a0 = std::atan2(f.start.y - f.centre.y, f.start.x - f.centre.x);
        float a1 = std::atan2(f.end.y - f.centre.y, f.end.x - f.centre.x);
        const float pi = 3.14159265f;
        while (a1 - a0 > pi) a1 -= 2 * pi;
        while (a1 - a0 < -pi) a1 += 2 * pi;
        const float a = a0 + (a1 - a0) * f.progress;
        const float r = std::hypot(f.start.x - f.centre.x, f.start.y - f.centre.y);
        obj->transform()->SetPosition({f.centre.x + r * std::cos(a), f.centre.y + r * std::sin(a), 0.f});
        ++i;
    }
}

/*
 * Reads waypoints from the children of a named scene object, and makes counters pulse by scaling
 * them up and back.
 */
#include "effects/EffectPaths.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

// An empty name is treated like a missing path: the list comes back empty, with one warning per
// caller and name.
std::vector<engine::Vec3> EffectPaths::Points(const std::string& name, const std::string& who) {
    std::vector<engine::Vec3> points;
    engine::GameObject* path = name.empty() ? nullptr : engine::GameObject::Find(name);
    if (!path) {
        engine::Log::WarningOnce(who + "-path:" + name, who + ": the scene has no path '" + name + "'");
        return points;
    }
    for (const auto& child : path->children()) points.push_back(child->transform()->position());
    return points;
}

void EffectPaths::Bump(engine::GameObject* counter) {
    if (!counter || counter->IsDestroyed()) return;
    engine::Transform* t = counter->transform();
    engine::Tweens::Scale(t, 1.5f, 0.3f).SetEase(engine::Ease::OutExpo).SetTarget(t);
    // Growth ends at 0.3 seconds and this waits until 0.5, so the counter is back to scale 1 after
    // 0.8.
    engine::Tweens::Scale(t, 1.f, 0.3f).SetEase(engine::Ease::OutExpo).SetDelay(0.5f).SetTarget(t);
}

void EffectPaths::BumpTopBarCoins() {
    Bump(Required<LevelGate>::Get().TopBarPart(LevelGate::TopBarPiece::GoalIcon));
}

#include "engine/anim/AnimationSystem.h"

#include <map>
#include <vector>

#include "engine/anim/Callbacks.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

struct Registry {
    // Ordered by id so components advance in creation order, which keeps runs reproducible.
    std::map<int, Animated*> live;
    int nextId = 0;
    bool hooked = false;
};

Registry& R() {
    static Registry r;
    return r;
}

void AdvanceAll() {
    auto& r = R();
    std::vector<int> ids;
    ids.reserve(r.live.size());
    for (auto& [id, a] : r.live) ids.push_back(id);
    // A callback may destroy or create components: look each one up again before advancing it.
    for (int id : ids) {
        auto it = r.live.find(id);
        if (it != r.live.end()) it->second->AdvanceAnimation();
    }
}

}  // namespace

void GuardCallback(const std::string& origin, const std::function<void()>& fn) { Lifecycle::Guard(origin, fn); }

Animated::Animated() {
    AnimationSystem::EnsureRegistered();
    animatedId_ = ++R().nextId;
    R().live[animatedId_] = this;
}

Animated::~Animated() { R().live.erase(animatedId_); }

void AnimationSystem::EnsureRegistered() {
    auto& r = R();
    if (r.hooked) return;
    r.hooked = true;
    Engine::AddSystem(Phase::Animation, "animation", AdvanceAll);
}

int AnimationSystem::LiveCount() { return static_cast<int>(R().live.size()); }

float AnimationDelta(bool unscaled) { return unscaled ? Time::unscaledDeltaTime : Time::deltaTime; }

}  // namespace engine

#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Callbacks.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

struct Entry {
    int id;
    Animated* a;  // null once destroyed; the slot is dropped after the next advance
};

struct Registry {
    // Ids only grow, so appending keeps the list in creation order, which keeps runs reproducible.
    std::vector<Entry> live;
    int count = 0;
    int nextId = 0;
    bool advancing = false;
    size_t holes = 0;
    bool hooked = false;
};

Registry& R() {
    static Registry r;
    return r;
}

void Compact(Registry& r) {
    std::erase_if(r.live, [](const Entry& e) { return !e.a; });
    r.holes = 0;
}

void AdvanceAll() {
    auto& r = R();
    // A callback may destroy components (their slots empty) or create them (appended after `end`,
    // advanced from the next frame on); indices stay valid either way.
    r.advancing = true;
    const size_t end = r.live.size();
    for (size_t i = 0; i < end; ++i)
        if (Animated* a = r.live[i].a) a->AdvanceAnimation();
    r.advancing = false;
    if (r.holes) Compact(r);
}

}  // namespace

void GuardCallback(const std::string& origin, const std::function<void()>& fn) { Lifecycle::Guard(origin, fn); }

Animated::Animated() {
    AnimationSystem::EnsureRegistered();
    auto& r = R();
    animatedId_ = ++r.nextId;
    r.live.push_back({animatedId_, this});
    ++r.count;
}

Animated::~Animated() {
    auto& r = R();
    auto it = std::lower_bound(r.live.begin(), r.live.end(), animatedId_, [](const Entry& e, int id) { return e.id < id; });
    if (it == r.live.end() || it->id != animatedId_) return;
    --r.count;
    it->a = nullptr;
    ++r.holes;
    // A scene torn down between frames leaves many holes at once; one sweep clears them.
    if (!r.advancing && r.holes > 64 && r.holes * 2 > r.live.size()) Compact(r);
}

void AnimationSystem::EnsureRegistered() {
    auto& r = R();
    if (r.hooked) return;
    r.hooked = true;
    Engine::AddSystem(Phase::Animation, "animation", AdvanceAll);
}

int AnimationSystem::LiveCount() { return R().count; }

float AnimationDelta(bool unscaled) { return unscaled ? Time::unscaledDeltaTime : Time::deltaTime; }

}  // namespace engine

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
    Animated* a;  // null once destroyed or idle; the slot is dropped after the next advance
};

// Read every frame: one line, constant-initialised, so no guard is read.
struct alignas(64) Registry {
    // By id, and ids only grow, so the list keeps creation order, which keeps runs reproducible.
    // Idle ones are left out, so they cost a frame nothing.
    std::vector<Entry> live;
    size_t cursor = 0;     // the slot being advanced
    size_t end = 0;        // slots from here on wait for the next frame
    size_t holes = 0;
    int count = 0;
    int nextId = 0;
    int lastIdAtStart = 0;  // ids above were made during this frame's advances
    bool advancing = false;
    bool hooked = false;
};
static_assert(sizeof(Registry) == 64);

constinit Registry registry;

inline Registry& R() { return registry; }

void Compact(Registry& r) {
    std::erase_if(r.live, [](const Entry& e) { return !e.a; });
    r.holes = 0;
}

std::vector<Entry>::iterator Slot(Registry& r, int id) {
    return std::lower_bound(r.live.begin(), r.live.end(), id, [](const Entry& e, int key) { return e.id < key; });
}

void Unlist(Registry& r, int id) {
    auto it = Slot(r, id);
    if (it == r.live.end() || it->id != id || !it->a) return;
    it->a = nullptr;
    ++r.holes;
}

void List(Registry& r, int id, Animated* a) {
    auto it = Slot(r, id);
    if (it != r.live.end() && it->id == id) {
        if (!it->a) --r.holes;
        it->a = a;
        return;
    }
    const size_t at = static_cast<size_t>(it - r.live.begin());
    r.live.insert(it, {id, a});
    if (!r.advancing) return;
    // Keep the walk on the slot it was on; one that existed when the frame began and whose turn is
    // still to come is advanced this frame, as it would have been had it never been idle.
    if (at <= r.cursor) {
        ++r.cursor;
        ++r.end;
    } else if (id <= r.lastIdAtStart) {
        ++r.end;
    }
}

void AdvanceAll() {
    auto& r = R();
    // A callback may destroy components (their slots empty) or create them (listed after `end`,
    // advanced from the next frame on); the walk stays on its slot either way.
    r.advancing = true;
    r.end = r.live.size();
    r.lastIdAtStart = r.nextId;
    for (r.cursor = 0; r.cursor < r.end; ++r.cursor)
        if (Animated* a = r.live[r.cursor].a) a->AdvanceAnimation();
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
    --r.count;
    if (!idle_) Unlist(r, animatedId_);
    // A scene torn down between frames leaves many holes at once; one sweep clears them.
    if (!r.advancing && r.holes > 64 && r.holes * 2 > r.live.size()) Compact(r);
}

void Animated::SetIdle(bool idle) {
    if (idle == idle_) return;
    idle_ = idle;
    if (idle) Unlist(R(), animatedId_);
    else List(R(), animatedId_, this);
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

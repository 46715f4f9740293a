#include "engine/loop/Lifecycle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct PendingDestroy {
    Handle<Object> target;
    double at;
};

struct LifecycleState {
    std::vector<Behaviour*> frameList;
    std::vector<Handle<Behaviour>> pendingStart;
    std::vector<PendingDestroy> destroyQueue;
    bool needsCompact = false;
};

LifecycleState& L() {
    static LifecycleState s;
    return s;
}

std::string Describe(const Behaviour* b) {
    std::string type = b->typeName().empty() ? std::string("behaviour") : b->typeName();
    return type + " on '" + (b->gameObject() ? b->gameObject()->PathInScene() : std::string("?")) + "'";
}

void Register(Behaviour* b, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(L().frameList.size());
    L().frameList.push_back(b);
}

}  // namespace

void Lifecycle::Guard(std::string_view origin, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(origin) + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + std::string(origin));
    }
}

void Lifecycle::Call(Behaviour* b, std::string_view hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(hook) + " of " + Describe(b) + ": " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + std::string(hook) + " of " + Describe(b));
    }
}

void Lifecycle::Activate(Behaviour* b) {
    if (b->destroyCalled_ || b->IsDestroyed()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        Call(b, "Awake", [b] { b->Awake(); });
        if (b->IsDestroyed() || b->destroyCalled_) return;
    }
    if (b->enabled_ && b->gameObject() && b->gameObject()->activeInHierarchy()) Enable(b);
}

void Lifecycle::Enable(Behaviour* b) {
    if (b->onEnableCalled_ || b->destroyCalled_) return;
    b->onEnableCalled_ = true;
    if (b->receivesFrameCalls_) Register(b, b->frameSlot_);
    if (!b->started_) L().pendingStart.emplace_back(b);
    Call(b, "OnEnable", [b] { b->OnEnable(); });
}

void Lifecycle::Disable(Behaviour* b) {
    if (!b->onEnableCalled_) return;
    b->onEnableCalled_ = false;
    Unregister(b);
    Call(b, "OnDisable", [b] { b->OnDisable(); });
}

void Lifecycle::Deactivate(Behaviour* b) {
    Disable(b);
    Routines::StopAll(b);
}

void Lifecycle::ActivateTree(GameObject* root) {
    if (!root || root->IsDestroyed() || !root->activeInHierarchy()) return;
    std::vector<Handle<Component>> comps;
    for (auto& c : root->components()) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (auto* b = dynamic_cast<Behaviour*>(h.get()); b && root->activeInHierarchy()) Activate(b);
    std::vector<Handle<GameObject>> kids;
    for (auto& c : root->children()) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) ActivateTree(k.get());
}

void Lifecycle::TearDown(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && !b->destroyCalled_) {
        Disable(b);
        b->destroyCalled_ = true;
        if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        Routines::StopAll(b);
        Unregister(b);
    }
    c->MarkDead();
}

void Lifecycle::TearDown(GameObject* root) {
    std::vector<GameObject*> all;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        all.push_back(g);
        for (auto& c : g->children()) collect(c.get());
    };
    collect(root);
    // Everything is disabled first, then destroyed, so OnDestroy sees a quiet tree.
    for (GameObject* g : all)
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Disable(b);
    for (GameObject* g : all)
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyCalled_) {
                b->destroyCalled_ = true;
                if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
                Routines::StopAll(b);
                Unregister(b);
            }
    for (GameObject* g : all) {
        for (auto& c : g->components()) c->MarkDead();
        g->MarkDead();
    }
}

void Lifecycle::Unregister(Behaviour* b) {
    if (b->frameSlot_ < 0) return;
    auto& list = L().frameList;
    if (b->frameSlot_ < static_cast<int>(list.size()) && list[b->frameSlot_] == b) list[b->frameSlot_] = nullptr;
    b->frameSlot_ = -1;
    L().needsCompact = true;
}

void Lifecycle::RunStart() {
    auto pending = std::move(L().pendingStart);
    L().pendingStart.clear();
    for (auto& h : pending) {
        Behaviour* b = h.get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        Call(b, "Start", [b] { b->Start(); });
    }
}

#define ENGINE_RUN_FRAME_HOOK(hookName)                                              \
    auto& list = L().frameList;                                                      \
    const size_t count = list.size();                                                \
    for (size_t i = 0; i < count; ++i) {                                             \
        Behaviour* b = list[i];                                                      \
        if (!b || !b->started_ || !b->enabled_) continue;                            \
        Call(b, #hookName, [b] { b->hookName(); });                                  \
    }

void Lifecycle::RunUpdate() { ENGINE_RUN_FRAME_HOOK(Update) }
void Lifecycle::RunLateUpdate() { ENGINE_RUN_FRAME_HOOK(LateUpdate) }
void Lifecycle::RunFixedUpdate() { ENGINE_RUN_FRAME_HOOK(FixedUpdate) }

#undef ENGINE_RUN_FRAME_HOOK

void Lifecycle::Compact() {
    auto& s = L();
    if (!s.needsCompact) return;
    s.needsCompact = false;
    std::erase(s.frameList, nullptr);
    for (size_t i = 0; i < s.frameList.size(); ++i) s.frameList[i]->frameSlot_ = static_cast<int>(i);
}

void Lifecycle::Clear() {
    auto& s = L();
    for (Behaviour* b : s.frameList)
        if (b) b->frameSlot_ = -1;
    s.frameList.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.needsCompact = false;
}

int Lifecycle::RegisteredCount() {
    int n = 0;
    for (Behaviour* b : L().frameList) n += b != nullptr;
    return n;
}

void Lifecycle::QueueDestroy(Object* object, double at) { L().destroyQueue.push_back({Handle<Object>(object), at}); }

void Lifecycle::ProcessDestroyQueue() {
    auto& q = L().destroyQueue;
    if (q.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : q) (p.at <= Time::timeAsDouble + 1e-9 ? due : later).push_back(p);
    q = std::move(later);
    for (auto& p : due)
        if (Object* o = p.target.get()) DestroyImmediate(o);
}

}  // namespace engine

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

constexpr int HookCount = 3;

struct LifecycleState {
    std::vector<Behaviour*> frameLists[HookCount];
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

using Hook = void (Behaviour::*)();
constexpr Hook Hooks[HookCount] = {&Behaviour::Update, &Behaviour::LateUpdate, &Behaviour::FixedUpdate};
constexpr const char* HookNames[HookCount] = {"Update", "LateUpdate", "FixedUpdate"};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual call of `hook` on `b` lands in (a GCC extension on bound member pointers).
using HookTarget = void (*)(Behaviour*);
HookTarget Target(Behaviour* b, Hook hook) { return (HookTarget)(b->*hook); }
#pragma GCC diagnostic pop

// A behaviour that overrides nothing, to learn where the empty default hooks live.
struct HookProbe final : Behaviour {};

bool Overrides(Behaviour* b, int hook) {
    static HookTarget defaults[HookCount] = {};
    static bool learnt = false;
    if (!learnt) {
        static HookProbe* probe = new HookProbe();  // kept for the program's life; only its vtable is read
        for (int i = 0; i < HookCount; ++i) defaults[i] = Target(probe, Hooks[i]);
        learnt = true;
    }
    return Target(b, Hooks[hook]) != defaults[hook];
}
#else
bool Overrides(Behaviour*, int) { return true; }
#endif

}  // namespace

void Lifecycle::Register(Behaviour* b) {
    for (int i = 0; i < HookCount; ++i) {
        int& slot = b->frameSlots_[i];
        if (slot >= 0 || !Overrides(b, i)) continue;
        auto& list = L().frameLists[i];
        slot = static_cast<int>(list.size());
        list.push_back(b);
    }
}

void Lifecycle::RunHook(int hook) {
    auto& list = L().frameLists[hook];
    const Hook fn = Hooks[hook];
    const size_t count = list.size();  // behaviours enabled during the pass start next frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->started_ || !b->enabled_) continue;
        try {
            (b->*fn)();
        } catch (const std::exception& e) {
            Log::Error("Exception in " + std::string(HookNames[hook]) + " of " + Describe(b) + ": " + e.what());
        } catch (...) {
            Log::Error("Unknown exception in " + std::string(HookNames[hook]) + " of " + Describe(b));
        }
    }
}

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
    if (b->receivesFrameCalls_) Register(b);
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
        if (auto* b = (h ? h->As<Behaviour>() : nullptr); b && root->activeInHierarchy()) Activate(b);
    std::vector<Handle<GameObject>> kids;
    for (auto& c : root->children()) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) ActivateTree(k.get());
}

void Lifecycle::TearDown(Component* c) {
    auto* b = c->As<Behaviour>();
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
            if (auto* b = c->As<Behaviour>()) Disable(b);
    for (GameObject* g : all)
        for (auto& c : g->components())
            if (auto* b = c->As<Behaviour>(); b && !b->destroyCalled_) {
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
    for (int i = 0; i < HookCount; ++i) {
        int& slot = b->frameSlots_[i];
        if (slot < 0) continue;
        auto& list = L().frameLists[i];
        if (slot < static_cast<int>(list.size()) && list[slot] == b) list[slot] = nullptr;
        slot = -1;
        L().needsCompact = true;
    }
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

void Lifecycle::RunUpdate() { RunHook(0); }
void Lifecycle::RunLateUpdate() { RunHook(1); }
void Lifecycle::RunFixedUpdate() { RunHook(2); }

void Lifecycle::Compact() {
    auto& s = L();
    if (!s.needsCompact) return;
    s.needsCompact = false;
    for (int hook = 0; hook < HookCount; ++hook) {
        auto& list = s.frameLists[hook];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->frameSlots_[hook] = static_cast<int>(i);
    }
}

void Lifecycle::Clear() {
    auto& s = L();
    for (int hook = 0; hook < HookCount; ++hook) {
        for (Behaviour* b : s.frameLists[hook])
            if (b) b->frameSlots_[hook] = -1;
        s.frameLists[hook].clear();
    }
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.needsCompact = false;
}

int Lifecycle::RegisteredCount() {
    int n = 0;
    for (int hook = 0; hook < HookCount; ++hook)
        for (Behaviour* b : L().frameLists[hook]) {
            if (!b) continue;
            bool counted = false;  // a behaviour in several lists counts once, in its first
            for (int earlier = 0; earlier < hook; ++earlier) counted = counted || b->frameSlots_[earlier] >= 0;
            n += !counted;
        }
    return n;
}

int Lifecycle::RegisteredCount(FrameHook hook) {
    int n = 0;
    for (Behaviour* b : L().frameLists[static_cast<int>(hook)]) n += b != nullptr;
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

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

using Hook = void (Behaviour::*)();
constexpr Hook Hooks[HookCount] = {&Behaviour::Update, &Behaviour::LateUpdate, &Behaviour::FixedUpdate};
constexpr const char* HookNames[HookCount] = {"Update", "LateUpdate", "FixedUpdate"};

// The function a hook call lands in, looked up once when the behaviour is registered rather than
// through its vtable on every frame.
using HookTarget = void (*)(Behaviour*);

// The frame loop calls `fn(b)` and nothing else: what it would check on every call is settled in
// `fn` when it changes (see Lifecycle::RefreshGates).
struct FrameCall {
    Behaviour* b;  // null once unregistered, until the list is compacted; `fn` is then Skip
    HookTarget fn;  // the overrider, or the gate of a behaviour not started yet or disabled
};

void Skip(Behaviour*) {}

// What a frame reads (the flag, whether anything waits to start or be destroyed, the three lists)
// fills two lines exactly. Constant-initialised, so the look-up is an address: no guard, no pointer.
struct alignas(64) LifecycleState {
    bool needsCompact = false;
    std::vector<Handle<Behaviour>> pendingStart;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<FrameCall> frameLists[HookCount];
};
static_assert(sizeof(LifecycleState) == 128);

constinit LifecycleState lifecycleState;
inline LifecycleState& L() { return lifecycleState; }

std::string Describe(const Behaviour* b) {
    std::string type = b->typeName().empty() ? std::string("behaviour") : b->typeName();
    return type + " on '" + (b->gameObject() ? b->gameObject()->PathInScene() : std::string("?")) + "'";
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual call of `hook` on `b` lands in (a GCC extension on bound member pointers).
HookTarget Target(Behaviour* b, Hook hook) { return (HookTarget)(b->*hook); }
#pragma GCC diagnostic pop

// A behaviour that overrides nothing, to learn where the empty default hooks live.
struct HookProbe final : Behaviour {};

// Null when `b` keeps the empty default of the hook.
HookTarget Overrider(Behaviour* b, int hook) {
    static HookTarget defaults[HookCount] = {};
    static bool learnt = false;
    if (!learnt) {
        static HookProbe* probe = new HookProbe();  // kept for the program's life; only its vtable is read
        for (int i = 0; i < HookCount; ++i) defaults[i] = Target(probe, Hooks[i]);
        learnt = true;
    }
    const HookTarget target = Target(b, Hooks[hook]);
    return target != defaults[hook] ? target : nullptr;
}
#else
template <int H>
void CallHook(Behaviour* b) {
    (b->*Hooks[H])();
}
constexpr HookTarget Thunks[HookCount] = {&CallHook<0>, &CallHook<1>, &CallHook<2>};
HookTarget Overrider(Behaviour*, int hook) { return Thunks[hook]; }
#endif

// In the list of a behaviour that has not started or is disabled: calls the hook only once both
// are past, as a check in the loop would. Opened when the behaviour starts or is enabled again.
template <int H>
void Gate(Behaviour* b) {
    if (b->hasStarted() && b->enabled()) Overrider(b, H)(b);
}
constexpr HookTarget Gates[HookCount] = {&Gate<0>, &Gate<1>, &Gate<2>};

}  // namespace

void Lifecycle::Register(Behaviour* b) {
    for (int i = 0; i < HookCount; ++i) {
        int& slot = b->frameSlots_[i];
        if (slot >= 0) continue;
        const HookTarget fn = Overrider(b, i);
        if (!fn) continue;
        auto& list = L().frameLists[i];
        slot = static_cast<int>(list.size());
        list.push_back({b, b->started_ && b->enabled_ ? fn : Gates[i]});
    }
}

void Lifecycle::RefreshGates(Behaviour* b) {
    const bool open = b->started_ && b->enabled_;
    for (int i = 0; i < HookCount; ++i) {
        const int slot = b->frameSlots_[i];
        if (slot < 0) continue;
        auto& list = L().frameLists[i];
        if (slot < static_cast<int>(list.size()) && list[slot].b == b) list[slot].fn = open ? Overrider(b, i) : Gates[i];
    }
}

void Lifecycle::RunHook(int hook) {
    auto& list = L().frameLists[hook];
    const size_t count = list.size();  // behaviours enabled during the pass start next frame
    for (size_t i = 0; i < count; ++i) {
        const FrameCall call = list[i];  // a copy: the call may grow the list
        try {
            call.fn(call.b);
        } catch (const std::exception& e) {
            CallFailed(call.b, HookNames[hook], e.what());
        } catch (...) {
            CallFailed(call.b, HookNames[hook], nullptr);
        }
    }
}

void Lifecycle::GuardFailed(std::string_view origin, const char* what) {
    if (what) Log::Error("Exception in " + std::string(origin) + ": " + what);
    else Log::Error("Unknown exception in " + std::string(origin));
}

void Lifecycle::CallFailed(Behaviour* b, std::string_view hook, const char* what) {
    if (what) Log::Error("Exception in " + std::string(hook) + " of " + Describe(b) + ": " + what);
    else Log::Error("Unknown exception in " + std::string(hook) + " of " + Describe(b));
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
        if (slot < static_cast<int>(list.size()) && list[slot].b == b) list[slot] = {nullptr, &Skip};
        slot = -1;
        L().needsCompact = true;
    }
}

void Lifecycle::RunStart() {
    if (L().pendingStart.empty()) return;
    auto pending = std::move(L().pendingStart);
    L().pendingStart.clear();
    for (auto& h : pending) {
        Behaviour* b = h.get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        RefreshGates(b);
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
        std::erase_if(list, [](const FrameCall& c) { return !c.b; });
        for (size_t i = 0; i < list.size(); ++i) list[i].b->frameSlots_[hook] = static_cast<int>(i);
    }
}

void Lifecycle::Clear() {
    auto& s = L();
    for (int hook = 0; hook < HookCount; ++hook) {
        for (const FrameCall& c : s.frameLists[hook])
            if (c.b) c.b->frameSlots_[hook] = -1;
        s.frameLists[hook].clear();
    }
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.needsCompact = false;
}

int Lifecycle::RegisteredCount() {
    int n = 0;
    for (int hook = 0; hook < HookCount; ++hook)
        for (const FrameCall& c : L().frameLists[hook]) {
            Behaviour* b = c.b;
            if (!b) continue;
            bool counted = false;  // a behaviour in several lists counts once, in its first
            for (int earlier = 0; earlier < hook; ++earlier) counted = counted || b->frameSlots_[earlier] >= 0;
            n += !counted;
        }
    return n;
}

int Lifecycle::RegisteredCount(FrameHook hook) {
    int n = 0;
    for (const FrameCall& c : L().frameLists[static_cast<int>(hook)]) n += c.b != nullptr;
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

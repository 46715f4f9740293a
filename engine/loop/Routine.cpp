#include "engine/loop/Routine.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr double TimeEpsilon = 1e-6;

struct Entry {
    uint64_t id = 0;
    Handle<Behaviour> owner;
    Routine::CoHandle co;
    std::string invokeName;
    uint64_t parent = 0;
    int suspendFrame = 0;
    bool dead = false;
    bool running = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<uint64_t, Entry*> byId;
    uint64_t nextId = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

Entry* Find(uint64_t id) {
    auto& s = S();
    auto it = s.byId.find(id);
    return it == s.byId.end() ? nullptr : it->second;
}

void Kill(Entry& e);

void KillChildren(uint64_t id) {
    for (auto& child : S().entries)
        if (!child->dead && child->parent == id) Kill(*child);
}

void Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    S().byId.erase(e.id);
    KillChildren(e.id);
}

std::string Origin(const Entry& e) {
    if (auto* b = e.owner.get()) {
        std::string type = b->typeName().empty() ? "behaviour" : b->typeName();
        return type + " on '" + b->name() + "'";
    }
    return "a destroyed behaviour";
}

void Resume(Entry& e);

void Finish(Entry& e) {
    uint64_t parent = e.parent;
    Kill(e);
    if (!parent) return;
    Entry* p = Find(parent);
    if (p && !p->running && p->co.promise().wait.kind == WaitKind::Routine &&
        p->co.promise().wait.routine == e.id)
        Resume(*p);
}

void Resume(Entry& e) {
    if (e.dead || !e.co || e.co.done()) return;
    if (!e.owner) { Kill(e); return; }
    e.co.promise().wait = {};
    e.running = true;
    e.co.resume();
    e.running = false;
    if (auto error = e.co.promise().error) {
        e.co.promise().error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Log::Error("Routine of " + Origin(e) + " failed: " + ex.what());
        } catch (...) {
            Log::Error("Routine of " + Origin(e) + " failed with an unknown exception");
        }
        Finish(e);
        return;
    }
    if (e.co.done()) Finish(e);
    else e.suspendFrame = Time::frameCount;
}

bool Ready(const Entry& e, WaitKind phase) {
    const WaitState& w = e.co.promise().wait;
    if (phase == WaitKind::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (phase == WaitKind::FixedStep) return w.kind == WaitKind::FixedStep;
    if (Time::frameCount <= e.suspendFrame) return false;  // every wait lasts at least until the next frame
    switch (w.kind) {
        case WaitKind::Scaled:
        case WaitKind::ScaledAt: return Time::timeAsDouble + TimeEpsilon >= w.until;
        case WaitKind::Realtime: return Time::realtimeAsDouble + TimeEpsilon >= w.until;
        case WaitKind::NextFrame: return true;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::Routine: return Find(w.routine) == nullptr;
        default: return false;
    }
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
    Entry* p = Find(parent.promise().entryId);
    if (!p) return false;
    auto* owner = p->owner.get();
    RoutineHandle h = Routines::Start(owner, Routine(child), p->invokeName);
    child = nullptr;
    Entry* c = Find(h.id);
    if (!c) return false;  // finished synchronously: carry on at once
    c->parent = p->id;
    childId = h.id;
    parent.promise().wait = {WaitKind::Routine, 0, 0, h.id, {}};
    return true;
}

void WaitAwaiter::await_suspend(Routine::CoHandle h) { h.promise().wait = std::move(state); }

WaitAwaiter Wait(float seconds) { return {{WaitKind::Scaled, Time::timeAsDouble + seconds, 0, 0, {}}}; }
WaitAwaiter WaitRealtime(float seconds) { return {{WaitKind::Realtime, Time::realtimeAsDouble + seconds, 0, 0, {}}}; }
WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, Time::frameCount, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, 0, 0, {}}}; }
WaitAwaiter NextFixedStep() { return {{WaitKind::FixedStep, 0, 0, 0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {{WaitKind::Until, 0, 0, 0, std::move(predicate)}}; }
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter WaitFor(RoutineHandle other) { return {{WaitKind::Routine, 0, 0, other.id, {}}}; }
WaitAwaiter WaitUntilTime(double scaledTime) { return {{WaitKind::ScaledAt, scaledTime, 0, 0, {}}}; }

RoutineHandle Routines::Start(Behaviour* owner, Routine routine, std::string invokeName) {
    if (!routine.valid()) return {};
    if (!owner || owner->IsDestroyed()) {
        Log::Warning("A routine was started on a destroyed behaviour and will not run");
        return {};
    }
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" + owner->name() + "' is inactive");
        return {};
    }
    auto& s = S();
    auto entry = std::make_unique<Entry>();
    entry->id = ++s.nextId;
    entry->owner = owner;
    entry->co = routine.Release();
    entry->co.promise().entryId = entry->id;
    entry->invokeName = std::move(invokeName);
    Entry* e = entry.get();
    s.byId[e->id] = e;
    s.entries.push_back(std::move(entry));
    RoutineHandle handle{e->id};
    Resume(*e);
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) Kill(*e);
}

void Routines::StopAll(const Behaviour* owner) {
    for (auto& e : S().entries)
        if (!e->dead && e->owner.get() == owner) Kill(*e);
}

void Routines::StopInvokes(const Behaviour* owner, const std::string* name) {
    for (auto& e : S().entries)
        if (!e->dead && !e->invokeName.empty() && e->owner.get() == owner && (!name || e->invokeName == *name) &&
            e->parent == 0)
            Kill(*e);
}

bool Routines::IsInvoking(const Behaviour* owner, const std::string* name) {
    for (auto& e : S().entries)
        if (!e->dead && !e->invokeName.empty() && e->owner.get() == owner && (!name || e->invokeName == *name))
            return true;
    return false;
}

bool Routines::IsRunning(RoutineHandle handle) { return Find(handle.id) != nullptr; }

int Routines::Count() { return static_cast<int>(S().byId.size()); }

void Routines::RunPhase(WaitKind phase) {
    auto& s = S();
    const size_t count = s.entries.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.dead || e.running) continue;
        if (!e.owner) { Kill(e); continue; }
        if (Ready(e, phase)) Resume(e);
    }
}

void Routines::Reap() {
    auto& s = S();
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) {
        if (!e->dead || e->running) return false;
        if (e->co) e->co.destroy();
        return true;
    });
}

void Routines::Clear() {
    auto& s = S();
    for (auto& e : s.entries) e->dead = true;
    s.byId.clear();
    Reap();
    s.entries.clear();
}

}  // namespace engine

#include "engine/loop/Routine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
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
    const Behaviour* ownerKey = nullptr;  // the owner's address, for the per-owner count
    Routine::CoHandle co;
    std::string invokeName;
    uint64_t parent = 0;
    uint64_t child = 0;  // the routine this one awaits, if any: a routine awaits one at a time
    uint32_t generation = 0;  // bumped on every resume, so queue items of an older wait are ignored
    int suspendFrame = 0;
    bool dead = false;
    bool running = false;
};

// A routine waiting in a queue; stale once the routine has been resumed or has ended since. The
// entry is held by address: entries are pooled rather than freed, so the address stays readable,
// and the id and generation tell whether it is still the same wait.
struct Waiting {
    uint64_t id;
    Entry* entry;
    uint32_t generation;
};

struct Timed {
    double until;
    uint64_t id;
    Entry* entry;
    uint32_t generation;
};

// Heap order: the earliest deadline on top.
bool Later(const Timed& a, const Timed& b) { return a.until != b.until ? a.until > b.until : a.id > b.id; }

// The waits on one clock. Waits of one length begun on a clock that never goes back fall due in
// the order they began, and the game waits for a handful of lengths: so each wait joins a lane, a
// queue in deadline order, rather than a heap. A wait goes behind the lane whose last deadline is
// the latest one not after its own; one that fits no lane, with every lane taken, goes to a heap.
// What is due is what it was with one heap: every wait whose deadline the clock has reached.
class TimedQueue {
public:
    static constexpr size_t MaxLanes = 16;

    bool AnyDue(double now) const { return now + TimeEpsilon >= earliest_; }

    void Push(const Timed& t) {
        if (std::isnan(t.until)) {  // never due; kept only until it is pruned
            never_.push_back(t);
            return;
        }
        Lane* best = nullptr;
        Lane* spare = nullptr;
        for (Lane& lane : lanes_) {
            if (lane.empty()) {
                if (!spare) spare = &lane;
                continue;
            }
            const double tail = lane.items.back().until;
            if (tail <= t.until && (!best || tail > best->items.back().until)) best = &lane;
        }
        if (!best) best = spare;
        if (!best && lanes_.size() < MaxLanes) best = &lanes_.emplace_back();
        if (best) {
            best->items.push_back(t);
        } else {
            heap_.push_back(t);
            std::push_heap(heap_.begin(), heap_.end(), Later);
        }
        if (t.until < earliest_) earliest_ = t.until;
    }

    void TakeDue(double now, std::vector<Waiting>& out) {
        const double limit = now + TimeEpsilon;
        for (Lane& lane : lanes_) {
            size_t head = lane.head;
            const size_t end = lane.items.size();
            while (head < end && limit >= lane.items[head].until) {
                const Timed& t = lane.items[head++];
                out.push_back({t.id, t.entry, t.generation});
            }
            lane.head = head;
            lane.Settle();
        }
        while (!heap_.empty() && limit >= heap_.front().until) {
            std::pop_heap(heap_.begin(), heap_.end(), Later);
            out.push_back({heap_.back().id, heap_.back().entry, heap_.back().generation});
            heap_.pop_back();
        }
        Recompute();
    }

    size_t size() const {
        size_t n = heap_.size() + never_.size();
        for (const Lane& lane : lanes_) n += lane.items.size() - lane.head;
        return n;
    }

    template <class Pred>
    void Prune(Pred stale) {
        for (Lane& lane : lanes_) {
            lane.items.erase(lane.items.begin(), lane.items.begin() + static_cast<std::ptrdiff_t>(lane.head));
            lane.head = 0;
            std::erase_if(lane.items, stale);  // keeps the order
        }
        std::erase_if(heap_, stale);
        std::make_heap(heap_.begin(), heap_.end(), Later);
        std::erase_if(never_, stale);
        Recompute();
    }

    void Clear() {
        lanes_.clear();
        heap_.clear();
        never_.clear();
        earliest_ = std::numeric_limits<double>::infinity();
    }

private:
    struct Lane {
        std::vector<Timed> items;  // deadlines never decrease from `head` on
        size_t head = 0;           // items before it have been taken
        bool empty() const { return head == items.size(); }
        // Drops taken items once they are all taken or outnumber the rest.
        void Settle() {
            if (head == items.size()) {
                items.clear();
                head = 0;
            } else if (head >= 64 && head * 2 >= items.size()) {
                items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
                head = 0;
            }
        }
    };

    void Recompute() {
        double e = std::numeric_limits<double>::infinity();
        for (const Lane& lane : lanes_)
            if (!lane.empty() && lane.items[lane.head].until < e) e = lane.items[lane.head].until;
        if (!heap_.empty() && heap_.front().until < e) e = heap_.front().until;
        earliest_ = e;
    }

    std::vector<Lane> lanes_;
    std::vector<Timed> heap_;
    std::vector<Timed> never_;
    double earliest_ = std::numeric_limits<double>::infinity();  // the first deadline of all
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> entries;  // in start order, which is id order
    std::vector<std::unique_ptr<Entry>> pool;     // reaped entries, for the next starts
    std::unordered_map<uint64_t, Entry*> byId;
    std::unordered_map<const Behaviour*, int> liveByOwner;
    TimedQueue scaled;    // scaled-time waits
    TimedQueue realtime;  // real-time waits
    std::vector<Waiting> nextFrame;
    std::vector<Waiting> endOfFrame;
    std::vector<Waiting> fixedStep;
    std::vector<Waiting> polled;  // WaitUntil predicates and waits for another routine
    std::vector<Waiting> pass;    // scratch: the candidates of the current pass
    uint64_t nextId = 0;
    int deadCount = 0;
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

void Kill(Entry& e) {
    if (e.dead) return;
    auto& s = S();
    e.dead = true;
    ++s.deadCount;
    s.byId.erase(e.id);
    if (auto it = s.liveByOwner.find(e.ownerKey); it != s.liveByOwner.end() && --it->second <= 0)
        s.liveByOwner.erase(it);
    if (e.child)
        if (Entry* c = Find(e.child); c && c->parent == e.id) Kill(*c);
}

bool OwnerHasRoutines(const Behaviour* owner) { return S().liveByOwner.count(owner) != 0; }

void Enqueue(Entry& e) {
    auto& s = S();
    const WaitState& w = e.co.promise().wait;
    const Waiting item{e.id, &e, e.generation};
    switch (w.kind) {
        case WaitKind::Scaled:
        case WaitKind::ScaledAt: s.scaled.Push({w.until, e.id, &e, e.generation}); break;
        case WaitKind::Realtime: s.realtime.Push({w.until, e.id, &e, e.generation}); break;
        case WaitKind::NextFrame: s.nextFrame.push_back(item); break;
        case WaitKind::EndOfFrame: s.endOfFrame.push_back(item); break;
        case WaitKind::FixedStep: s.fixedStep.push_back(item); break;
        case WaitKind::Until:
        case WaitKind::Routine: s.polled.push_back(item); break;
        default: break;  // an unknown wait is never resumed
    }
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
    ++e.generation;
    e.child = 0;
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
    if (e.co.done()) {
        Finish(e);
        return;
    }
    e.suspendFrame = Time::frameCount;
    Enqueue(e);
}

bool Ready(const Entry& e) {
    const WaitState& w = e.co.promise().wait;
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

// Whether a queue item still stands for the wait it was queued for.
bool Current(const Waiting& w) {
    const Entry* e = w.entry;
    return !e->dead && e->id == w.id && e->generation == w.generation;
}

void TakeAll(std::vector<Waiting>& list, std::vector<Waiting>& out) {
    out.insert(out.end(), list.begin(), list.end());
    list.clear();
}

// Resumes the candidates in start order, as one pass over every routine would.
void RunPass(bool checkWait) {
    auto& s = S();
    std::vector<Waiting> pass;
    pass.swap(s.pass);
    auto byStart = [](const Waiting& a, const Waiting& b) { return a.id < b.id; };
    // Often already in order: the waits of one lane that began together.
    if (!std::is_sorted(pass.begin(), pass.end(), byStart)) std::sort(pass.begin(), pass.end(), byStart);
    for (const Waiting& w : pass) {
        if (!Current(w)) continue;
        Entry* e = w.entry;
        if (e->running) { Enqueue(*e); continue; }
        if (!e->owner) { Kill(*e); continue; }
        if (!checkWait || Ready(*e)) Resume(*e);
        else Enqueue(*e);
    }
    pass.clear();
    if (s.pass.empty()) pass.swap(s.pass);  // keep the buffer for the next pass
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
    p->child = h.id;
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
    std::unique_ptr<Entry> entry;
    if (s.pool.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(s.pool.back());
        s.pool.pop_back();
        entry->dead = false;
    }
    entry->id = ++s.nextId;
    entry->owner = owner;
    entry->ownerKey = owner;
    ++s.liveByOwner[owner];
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
    if (!OwnerHasRoutines(owner)) return;
    for (auto& e : S().entries)
        if (!e->dead && e->owner.get() == owner) Kill(*e);
}

void Routines::StopInvokes(const Behaviour* owner, const std::string* name) {
    if (!OwnerHasRoutines(owner)) return;
    for (auto& e : S().entries)
        if (!e->dead && !e->invokeName.empty() && e->owner.get() == owner && (!name || e->invokeName == *name) &&
            e->parent == 0)
            Kill(*e);
}

bool Routines::IsInvoking(const Behaviour* owner, const std::string* name) {
    if (!OwnerHasRoutines(owner)) return false;
    for (auto& e : S().entries)
        if (!e->dead && !e->invokeName.empty() && e->owner.get() == owner && (!name || e->invokeName == *name))
            return true;
    return false;
}

bool Routines::IsRunning(RoutineHandle handle) { return Find(handle.id) != nullptr; }

int Routines::Count() { return static_cast<int>(S().byId.size()); }

void Routines::RunPhase(WaitKind phase) {
    auto& s = S();
    // Most frames nothing waits in a queue or is due: the pass is skipped rather than run empty.
    if (phase == WaitKind::EndOfFrame) {
        if (s.endOfFrame.empty()) return;
        s.pass.clear();
        TakeAll(s.endOfFrame, s.pass);
        RunPass(false);
    } else if (phase == WaitKind::FixedStep) {
        if (s.fixedStep.empty()) return;
        s.pass.clear();
        TakeAll(s.fixedStep, s.pass);
        RunPass(false);
    } else {
        const bool scaledDue = s.scaled.AnyDue(Time::timeAsDouble);
        const bool realtimeDue = s.realtime.AnyDue(Time::realtimeAsDouble);
        if (s.nextFrame.empty() && s.polled.empty() && !scaledDue && !realtimeDue) return;
        s.pass.clear();
        if (scaledDue) s.scaled.TakeDue(Time::timeAsDouble, s.pass);
        if (realtimeDue) s.realtime.TakeDue(Time::realtimeAsDouble, s.pass);
        TakeAll(s.nextFrame, s.pass);
        TakeAll(s.polled, s.pass);
        RunPass(true);
    }
}

namespace {

// Items of stopped routines wait in their queue until their deadline; drop them once they outnumber the rest.
void PruneStale(TimedQueue& queue) {
    const size_t size = queue.size();
    if (size < 64 || size < 2 * S().byId.size()) return;
    queue.Prune([](const Timed& t) { return !Current({t.id, t.entry, t.generation}); });
}

// An entry back in the pool: its routine destroyed, nothing of its owner kept. The generation goes
// on counting, so queue items of its last life stay stale.
void Recycle(std::unique_ptr<Entry> e) {
    if (e->co) e->co.destroy();
    const uint32_t generation = e->generation + 1;
    *e = Entry{};
    e->generation = generation;
    e->dead = true;
    S().pool.push_back(std::move(e));
}

}  // namespace

void Routines::Reap() {
    auto& s = S();
    if (s.deadCount == 0) return;
    PruneStale(s.scaled);
    PruneStale(s.realtime);
    // In start order, as routines were always destroyed; a destroyed routine's locals may start
    // others, which join the end of the list.
    size_t kept = 0;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        if (!s.entries[i]->dead || s.entries[i]->running) {
            if (kept != i) s.entries[kept] = std::move(s.entries[i]);
            ++kept;
            continue;
        }
        std::unique_ptr<Entry> e = std::move(s.entries[i]);
        Recycle(std::move(e));
    }
    s.entries.resize(kept);
    s.deadCount = 0;
    for (auto& e : s.entries) s.deadCount += e->dead;
}

void Routines::Clear() {
    auto& s = S();
    for (auto& e : s.entries) e->dead = true;
    s.byId.clear();
    s.deadCount = static_cast<int>(s.entries.size());
    Reap();
    s.entries.clear();
    s.liveByOwner.clear();
    // The pool stays: a pass under way may still hold items that point into it.
    s.scaled.Clear();
    s.realtime.Clear();
    s.nextFrame.clear();
    s.endOfFrame.clear();
    s.fixedStep.clear();
    s.polled.clear();
    s.deadCount = 0;
}

}  // namespace engine

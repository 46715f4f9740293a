#include "engine/loop/Routine.h"

#include <algorithm>
#include <bit>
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

// The waits on one clock, in a wheel of slots a 64th of a second wide: a wait joins the slot its
// deadline falls in, and a pass takes every slot the clock has passed whole, then looks one by one
// only at the waits of the slot the clock is in. Pushing and taking cost the same whatever the
// lengths. A wait beyond the wheel's reach sits in a heap until the wheel comes near it. What is due
// is what it was with one heap: every wait whose deadline the clock has reached; the pass puts them
// in start order.
class TimedQueue {
public:
    static constexpr double SlotsPerSecond = 64;  // a power of two: slot numbers are exact
    static constexpr int64_t SlotCount = 1024;    // 16 s ahead
    static constexpr double FarAway = 1e12;       // deadlines past it all share one far slot number

    // `earliest` is where the queue keeps its first deadline: beside what the scheduler reads every
    // frame, so a frame with nothing due reads nothing of the queue itself.
    explicit TimedQueue(double& earliest) : earliest_(earliest), slots_(SlotCount) {
        earliest_ = std::numeric_limits<double>::infinity();
    }

    static bool AnyDue(double earliest, double now) { return now + TimeEpsilon >= earliest; }

    void Push(const Timed& t) {
        if (std::isnan(t.until)) {  // never due; kept only until it is pruned
            never_.push_back(t);
            return;
        }
        ++count_;
        if (t.until < earliest_) earliest_ = t.until;
        const int64_t slot = SlotOf(t.until);
        if (slot - cursor_ >= SlotCount) {
            far_.push_back(t);
            std::push_heap(far_.begin(), far_.end(), Later);
            return;
        }
        Place(t, std::max(slot, cursor_));  // a deadline already past waits in the current slot
    }

    void TakeDue(double now, std::vector<Waiting>& out) {
        const double limit = now + TimeEpsilon;
        const int64_t reached = SlotOf(limit);
        if (reached > cursor_) {
            // Every slot before the one the clock is in is due whole.
            const int64_t whole = std::min(reached - cursor_, SlotCount);
            for (int64_t k = 0; k < whole; ++k) {
                const size_t index = Index(cursor_ + k);
                if (!Busy(index)) continue;
                Slot& slot = slots_[index];
                for (const Timed& t : slot.items) out.push_back({t.id, t.entry, t.generation});
                count_ -= slot.items.size();
                Empty(index);
            }
            cursor_ = reached;
            // Waits from the heap that the wheel now reaches.
            while (!far_.empty() && SlotOf(far_.front().until) - cursor_ < SlotCount) {
                std::pop_heap(far_.begin(), far_.end(), Later);
                const Timed t = far_.back();
                far_.pop_back();
                Place(t, std::max(SlotOf(t.until), cursor_));
            }
        }
        // The slot the clock is in: only those it has reached.
        const size_t index = Index(cursor_);
        if (Busy(index) && limit >= slots_[index].earliest) {
            Slot& slot = slots_[index];
            size_t kept = 0;
            double earliest = std::numeric_limits<double>::infinity();
            for (const Timed& t : slot.items) {
                if (limit >= t.until) {
                    out.push_back({t.id, t.entry, t.generation});
                } else {
                    slot.items[kept++] = t;
                    earliest = std::min(earliest, t.until);
                }
            }
            count_ -= slot.items.size() - kept;
            slot.items.resize(kept);
            slot.earliest = earliest;
            if (kept == 0) Empty(index);
        }
        Recompute();
    }

    size_t size() const { return count_ + never_.size(); }

    template <class Pred>
    void Prune(Pred stale) {
        count_ = 0;
        for (size_t index = 0; index < slots_.size(); ++index) {
            if (!Busy(index)) continue;
            Slot& slot = slots_[index];
            std::erase_if(slot.items, stale);
            slot.earliest = std::numeric_limits<double>::infinity();
            for (const Timed& t : slot.items) slot.earliest = std::min(slot.earliest, t.until);
            count_ += slot.items.size();
            if (slot.items.empty()) Empty(index);
        }
        std::erase_if(far_, stale);
        std::make_heap(far_.begin(), far_.end(), Later);
        count_ += far_.size();
        std::erase_if(never_, stale);
        Recompute();
    }

    void Clear() {
        for (size_t index = 0; index < slots_.size(); ++index)
            if (Busy(index)) Empty(index);
        far_.clear();
        never_.clear();
        cursor_ = 0;
        count_ = 0;
        earliest_ = std::numeric_limits<double>::infinity();
    }

private:
    struct Slot {
        std::vector<Timed> items;  // in the order they were pushed
        double earliest = std::numeric_limits<double>::infinity();
    };

    static int64_t SlotOf(double until) {
        if (!(until < FarAway)) return static_cast<int64_t>(FarAway * SlotsPerSecond);
        if (until < -FarAway) return -static_cast<int64_t>(FarAway * SlotsPerSecond);
        // Flooring by hand: std::floor is a library call here, on every push.
        const double x = until * SlotsPerSecond;
        const int64_t slot = static_cast<int64_t>(x);
        return static_cast<double>(slot) > x ? slot - 1 : slot;
    }
    static size_t Index(int64_t slot) { return static_cast<size_t>(slot & (SlotCount - 1)); }
    bool Busy(size_t index) const { return (busy_[index / 64] >> (index % 64)) & 1u; }

    void Place(const Timed& t, int64_t slotNumber) {
        const size_t index = Index(slotNumber);
        Slot& slot = slots_[index];
        if (slot.items.capacity() == 0 && !spare_.empty()) {
            slot.items = std::move(spare_.back());
            spare_.pop_back();
        }
        slot.items.push_back(t);
        if (t.until < slot.earliest) slot.earliest = t.until;
        busy_[index / 64] |= uint64_t{1} << (index % 64);
    }

    void Empty(size_t index) {
        // The buffer goes to the next slot to fill, while it is still in the cache: a slot's own
        // turn comes again only once the wheel has gone round.
        std::vector<Timed>& items = slots_[index].items;
        items.clear();
        if (items.capacity() > 0) spare_.push_back(std::move(items));
        items = {};
        slots_[index].earliest = std::numeric_limits<double>::infinity();
        busy_[index / 64] &= ~(uint64_t{1} << (index % 64));
    }

    // The first busy slot from the cursor on holds the earliest deadline of the wheel: the slots
    // after it hold later slot numbers, and waits already past sit in the cursor's slot.
    void Recompute() {
        double e = far_.empty() ? std::numeric_limits<double>::infinity() : far_.front().until;
        const size_t start = Index(cursor_);
        constexpr size_t Words = SlotCount / 64;
        for (size_t step = 0; step <= Words; ++step) {
            const size_t word = (start / 64 + step) % Words;
            uint64_t bits = busy_[word];
            if (step == 0) bits &= ~uint64_t{0} << (start % 64);  // from the cursor on
            else if (step == Words) bits &= (uint64_t{1} << (start % 64)) - 1;  // wrapped round to it
            if (!bits) continue;
            const size_t index = word * 64 + static_cast<size_t>(std::countr_zero(bits));
            e = std::min(e, slots_[index].earliest);
            break;
        }
        earliest_ = e;
    }

    double& earliest_;  // the first deadline of all, kept in the scheduler (see the constructor)
    std::vector<Slot> slots_;
    uint64_t busy_[SlotCount / 64] = {};  // which slots hold waits
    int64_t cursor_ = 0;   // the slot the clock was in at the last pass; those before it are empty
    size_t count_ = 0;     // waits in the wheel and the heap
    std::vector<std::vector<Timed>> spare_;  // emptied slots' buffers, the last emptied at the back
    std::vector<Timed> far_;    // heap of the waits beyond the wheel
    std::vector<Timed> never_;
};

// What a frame with nothing due reads (whether each queue is empty, the first deadlines, the count
// of the dead) sits in the first two lines.
struct alignas(64) SchedulerState {
    std::vector<Waiting> nextFrame;
    std::vector<Waiting> polled;  // WaitUntil predicates and waits for another routine
    std::vector<Waiting> endOfFrame;
    std::vector<Waiting> fixedStep;
    int deadCount = 0;
    double scaledEarliest = std::numeric_limits<double>::infinity();  // their first deadlines, kept by the queues
    double realtimeEarliest = std::numeric_limits<double>::infinity();
    TimedQueue scaled{scaledEarliest};      // scaled-time waits
    TimedQueue realtime{realtimeEarliest};  // real-time waits
    std::vector<std::unique_ptr<Entry>> entries;  // in start order, which is id order
    std::vector<std::unique_ptr<Entry>> pool;     // reaped entries, for the next starts
    std::unordered_map<uint64_t, Entry*> byId;
    std::unordered_map<const Behaviour*, int> liveByOwner;
    std::vector<Waiting> pass;    // scratch: the candidates of the current pass
    std::vector<Waiting> merged;  // scratch of InStartOrder
    std::vector<size_t> runs, nextRuns;
    uint64_t nextId = 0;
};

// Built on first use (main thread only); the pointer spares the many calls of a frame the guard
// of a function-local static, so the look-up inlines.
SchedulerState& MakeSchedulerState() {
    static SchedulerState s;
    return s;
}
SchedulerState* SState = nullptr;
inline SchedulerState& S() { return SState ? *SState : *(SState = &MakeSchedulerState()); }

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
    // Only a WaitUntil leaves a predicate behind: the others need not touch it, here or when they
    // next wait (see WaitAwaiter::await_suspend).
    WaitState& wait = e.co.promise().wait;
    if (wait.kind == WaitKind::Until) wait.predicate = nullptr;
    wait.kind = WaitKind::None;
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

// Puts the candidates in start order. They come as a few runs already in it (the waits of one slot
// or queue, pushed as their routines ran, in start order): merging the runs costs less than a sort.
void InStartOrder(std::vector<Waiting>& pass) {
    auto byStart = [](const Waiting& a, const Waiting& b) { return a.id < b.id; };
    auto& runs = S().runs;
    runs.clear();
    runs.push_back(0);
    for (size_t i = 1; i < pass.size(); ++i)
        if (pass[i].id < pass[i - 1].id) runs.push_back(i);
    runs.push_back(pass.size());
    if (runs.size() <= 2) return;
    if (runs.size() > 33) {
        std::sort(pass.begin(), pass.end(), byStart);
        return;
    }
    auto& merged = S().merged;
    auto& next = S().nextRuns;
    while (runs.size() > 2) {
        merged.resize(pass.size());
        next.clear();
        next.push_back(0);
        for (size_t r = 0; r + 1 < runs.size(); r += 2) {
            const auto a = pass.begin() + static_cast<std::ptrdiff_t>(runs[r]);
            const auto b = pass.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]);
            const auto c = r + 2 < runs.size() ? pass.begin() + static_cast<std::ptrdiff_t>(runs[r + 2]) : b;
            std::merge(a, b, b, c, merged.begin() + static_cast<std::ptrdiff_t>(runs[r]), byStart);
            next.push_back(r + 2 < runs.size() ? runs[r + 2] : runs[r + 1]);
        }
        pass.swap(merged);
        runs.swap(next);
    }
}

// Resumes the candidates in start order, as one pass over every routine would.
void RunPass(bool checkWait) {
    auto& s = S();
    std::vector<Waiting> pass;
    pass.swap(s.pass);
    InStartOrder(pass);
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

// A routine only waits while it runs, and Resume left its predicate empty.
void WaitAwaiter::await_suspend(Routine::CoHandle h) {
    WaitState& w = h.promise().wait;
    w.kind = state.kind;
    w.frame = state.frame;
    w.until = state.until;
    w.routine = state.routine;
    if (state.kind == WaitKind::Until) w.predicate = std::move(state.predicate);
}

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
        const bool scaledDue = TimedQueue::AnyDue(s.scaledEarliest, Time::timeAsDouble);
        const bool realtimeDue = TimedQueue::AnyDue(s.realtimeEarliest, Time::realtimeAsDouble);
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

// The tween runner: moves every running tween and sequence along its timeline.
//
// Timing: a tween made before the frame's tween phase (in Update, LateUpdate or between frames)
// is first advanced in that same phase, by the whole frame's delta; one made inside a tween
// callback waits for the next frame. Start values are read when the delay is over.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/loop/Engine.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// The tweens being run. Tweens::Update walks roots by index and holds references into it, so while
// updating is set new tweens collect in pending and join roots after the pass.
struct Runner {
    std::vector<std::shared_ptr<TweenCore>> roots;
    std::vector<std::shared_ptr<TweenCore>> pending;  // made while the runner was busy
    bool updating = false;
    bool hooked = false;
    // A tween was killed since the last clear-out. One nested in a sequence since leaves with the
    // next; until then the pass skips it.
    bool leavers = false;
};

Runner& R() {
    static Runner r;
    return r;
}

// Silent moves (rewinds and restarts) pass through the same code as normal ones and are muted
// here. Kill callbacks are fired with silent off, so they are heard in either case.
void Fire(const std::function<void()>& fn, bool silent) {
    if (fn && !silent) Lifecycle::Guard("tween callback", fn);
}

// A loop count of -1 is only honoured when a loop takes time; otherwise it would never end.
int EffectiveLoops(const TweenCore& c) {
    if (c.loops < 0) return c.duration > 0 ? -1 : 1;
    // A loop count of 0 plays once.
    return std::max(1, c.loops);
}

// Length on the tween's own clock, delay included: a delay of 0.5 and three loops of 2 seconds
// give 6.5. Endless tweens give infinity, so no position reaches their end.
double FullDuration(const TweenCore& c) {
    int loops = EffectiveLoops(c);
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return c.delay + static_cast<double>(c.duration) * loops;
}

// Whole loops finished at a position: with a delay of 1 and a duration of 2, position 5.5 gives
// floor(4.5 / 2) = 2. At the end the loop count is returned directly, which avoids rounding
// trouble and covers a duration of zero.
int LoopsDone(const TweenCore& c, double pos) {
    if (pos < c.delay) return 0;
    if (pos >= FullDuration(c)) return EffectiveLoops(c);
    if (c.duration <= 0) return 0;
    return static_cast<int>(std::floor((pos - c.delay) / c.duration));
}

// A tween depends on the object it moves and on its target, if one was set. The target is looked
// up separately only when it differs from the bound object.
bool Alive(const TweenCore& c) {
    if (c.bound.WasSet() && !c.bound.get()) return false;
    return c.targetIsBound || !c.target.WasSet() || c.target.get();
}

// Alive, read off the activity generation while no object can have died since it last held.
bool StillAlive(TweenCore& c) {
    const uint64_t now = ActivityGeneration();
    if (c.aliveAt == now) return true;
    if (!Alive(c)) return false;
    // Only a positive answer is remembered, so a dead object is noticed on every check.
    c.aliveAt = now;
    return true;
}

// Flags the tween and everything nested in it but fires no callback and removes nothing, because
// the runner may be in the middle of its list. The next clear-out in Tweens::Update drops the
// entries.
void MarkKilled(TweenCore& c) {
    c.killed = true;
    R().leavers = true;
    for (auto& item : c.items)
        if (item.tween) MarkKilled(*item.tween);
}

void Goto(TweenCore& c, double to, bool silent);

// After a change to what PlainStep relies on: the next step looks again.
void Replan(TweenCore& c) { c.plainUntil = 0; }

// An item the playhead has not reached yet must not read its start values early.
bool HasBegun(const TweenCore& c) { return c.started || c.position > 0; }

// Rewinds a sequence's items to their start, last first, without callbacks.
void SequenceRewind(TweenCore& c) {
    // Going last to first matters when several items move the same property: the earliest item
    // writes last, so its start value is what remains.
    for (auto it = c.items.rbegin(); it != c.items.rend(); ++it)
        if (it->tween && !it->tween->killed && HasBegun(*it->tween)) Goto(*it->tween, 0, true);
    // A playhead of -1 lies before every item, so a callback placed at 0 counts as crossed again
    // on the next move.
    c.playhead = -1;
    c.renderLoop = -1;
}

// Moves the playhead and brings each item to its matching local time. Items are visited in list
// order going forwards and in reverse going back; the list follows the order of adding, not the
// start times. An item whose end has been passed is held at its end by the clamp in Goto.
void SequenceMove(TweenCore& c, float ph, bool silent) {
    const float prev = c.playhead;
    c.playhead = ph;
    auto visit = [&](SequenceItem& item) {
        if (item.tween) {
            TweenCore& child = *item.tween;
            if (child.killed) return;
            if (!Alive(child)) {
                MarkKilled(child);  // its object is gone; the rest of the sequence goes on
                return;
            }
            float local = ph - item.at;
            if (local < 0) {
                if (!HasBegun(child)) return;
                // The playhead moved back past an item that had begun, so the item returns to its
                // own start.
                local = 0;
            }
            Goto(child, local, silent);
        } else {
            // The interval leaves out the old position and includes the new one, so a callback
            // fires once per crossing. One placed at 1.0 fires on the step from 0.9 to 1.0 and not
            // on the step from 1.0 to 1.1.
            bool crossed = ph >= prev ? (prev < item.at && item.at <= ph) : (ph < item.at && item.at <= prev);
            if (crossed) Fire(item.callback, silent);
        }
    };
    // The killed flag is tested before each item because a callback may kill this sequence halfway
    // through.
    if (ph >= prev) {
        for (size_t i = 0; i < c.items.size() && !c.killed; ++i) visit(c.items[i]);
    } else {
        for (size_t i = c.items.size(); i-- > 0 && !c.killed;) visit(c.items[i]);
    }
}

// Turns loop progress into seconds on the sequence's timeline. Odd yoyo loops run backwards: with
// a duration of 4 and linear ease, loop 1 at 0.25 is mirrored to 0.75 and gives 3.0.
float Playhead(const TweenCore& c, int loop, float t) {
    if (c.loopType == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    return Evaluate(c.ease, t) * c.duration;
}

// Renders one point of a sequence after closing the loops between the last rendered one and this
// one. A step from loop 0 into loop 2 plays loops 0 and 1 to their ends first. An earlier loop
// than the last rendered one starts over from a full rewind.
void SequenceRender(TweenCore& c, int loop, float t, bool silent) {
    if (loop < c.renderLoop) SequenceRewind(c);
    // Finish each loop passed through, so every item and callback sees its end.
    int k = c.renderLoop;
    // After a jump of more than 1000 loops only the last one passed is played out, which bounds
    // the work of a single step.
    if (loop - k > 1000) k = loop - 1;
    for (; k < loop && !c.killed; ++k) {
        if (k >= 0) {
            SequenceMove(c, Playhead(c, k, 1.f), silent);
            // A yoyo loop begins where the one before it ended, so only the other loop types go
            // back to the start.
            if (c.loopType != LoopType::Yoyo) SequenceRewind(c);
        }
    }
    if (c.killed) return;
    c.renderLoop = loop;
    SequenceMove(c, Playhead(c, loop, t), silent);
}

void Render(TweenCore& c, int loop, float t, bool silent) {
    if (c.isSequence) {
        SequenceRender(c, loop, t, silent);
        return;
    }
    // A delayed call has no plugin: there is nothing to draw, and its callbacks do the work.
    if (!c.plugin) return;
    if (c.loopType == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    c.plugin->Apply(t, Evaluate(c.ease, t), loop, c.loopType == LoopType::Incremental);
}

// Reads the start values once, when the delay is over or when From asks for them. Returns false if
// the object has gone, having killed the tween without callbacks.
bool Capture(TweenCore& c) {
    if (c.captured) return true;
    if (!Alive(c)) {
        MarkKilled(c);
        return false;
    }
    c.captured = true;
    Replan(c);
    if (!c.plugin) return true;
    c.plugin->Capture(c.relative);
    // Until this point the duration of a speed-based tween holds its speed: a length of 300 at 100
    // per second becomes 3 seconds. Nested tweens are left out because their sequence was laid out
    // with the duration read as seconds.
    if (c.speedBased && !c.parent) {
        float length = c.plugin->Length();
        if (length < 0) {
            Log::Warning("Tween: this kind of tween cannot be speed-based; its duration stays in seconds");
        } else if (c.duration > 0) {
            c.duration = length / c.duration;
        } else {
            Log::Warning("Tween: a speed-based tween needs a speed above zero; it ends at once");
            c.duration = 0;
        }
    }
    return true;
}

// The general move to any position, forwards or back: it clamps, captures, renders and then fires
// callbacks in the order start, update, step, complete, kill. Rewinds, completion and the steps
// PlainStep declines all come through here.
void Goto(TweenCore& c, double to, bool silent) {
    if (c.killed) return;
    double full = FullDuration(c);
    to = std::clamp(to, 0.0, full);
    const double from = c.position;
    // A tween that has not started goes on even when the position stays the same; otherwise one
    // with neither delay nor duration would not run.
    if (to == from && c.started) return;
    c.position = to;
    if (to < full) c.complete = false;

    // Back inside the delay, the tween shows its start values, without callbacks, provided it had
    // got past the delay before.
    if (to < c.delay) {
        if (c.captured && from >= c.delay) {
            if (c.isSequence) SequenceRewind(c);
            else Render(c, 0, 0.f, true);
        }
        return;
    }
    if (!Capture(c)) return;
    // Capture may have turned a speed into a duration, so the end is worked out again and the
    // position held to it.
    full = FullDuration(c);
    if (to > full) c.position = to = full;
    if (!c.started) {
        c.started = true;
        Fire(c.onStart, silent);
        // The callback may have killed the tween or moved it with a nested Goto. That inner move
        // has done its own rendering, so this one stops. The same test follows each later
        // callback.
        if (c.killed || c.position != to) return;
    }

    const int loops = EffectiveLoops(c);
    int loop;
    float t;
    // The end belongs to the last loop at full progress: three loops of 2 seconds at position 6
    // give loop 2 with t = 1, where the division below would give loop 3 with t = 0. A duration of
    // zero also lands here and so is not divided by.
    if (to >= full) {
        loop = std::max(0, loops - 1);
        t = 1.f;
    } else {
        const double local = to - c.delay;
        loop = static_cast<int>(std::floor(local / c.duration));
        t = static_cast<float>((local - loop * static_cast<double>(c.duration)) / c.duration);
    }
    Render(c, loop, t, silent);
    if (c.killed || c.position != to) return;
    Fire(c.onUpdate, silent);
    if (c.killed || c.position != to) return;

    // Only forward moves count steps, one call for each loop boundary passed: going from 0.5 to
    // 2.3 loops fires twice. A huge jump fires for the last 1000 at most.
    if (c.onStepComplete && !silent && from < to) {
        const int stepsTo = LoopsDone(c, to);
        for (int s = std::max(LoopsDone(c, from), stepsTo - 1000); s < stepsTo; ++s) {
            Fire(c.onStepComplete, silent);
            if (c.killed || c.position != to) return;
        }
    }
    if (to >= full && !c.complete) {
        c.complete = true;
        Fire(c.onComplete, silent);
        if (c.killed || c.position != to) return;
        // Nested tweens stay alive after completing, because their sequence may rewind and replay
        // them. A root is marked killed before onKill runs, so a Kill from inside that callback
        // does nothing.
        if (!c.parent && c.autoKill) {
            MarkKilled(c);
            Fire(c.onKill, false);
        }
    }
}

// Most steps of most tweens: one still waiting out its delay, or a started tween past its delay,
// inside a loop, with no callback to run; the same moves as Goto's without its bookkeeping. False
// where Goto has more to do. The caller has seen the tween alive, playing and not complete.
bool PlainStep(TweenCore& c, double to) {
    if (to < c.delay) {
        // Nothing is read, written or called before the delay is over.
        if (c.position >= c.delay || to < 0) return false;
        c.position = to;
        return true;
    }
    // plainUntil caches the end of a tween already found to qualify. Replan sets it to 0, which
    // fails this test for any position past the delay and forces a fresh look.
    if (!(to < c.plainUntil)) {
        if (c.isSequence || !c.plugin || !c.started || !c.captured || c.onUpdate || c.onStepComplete ||
            c.duration <= 0)
            return false;
        c.plainUntil = FullDuration(c);
        // A step that reaches the end is left to Goto, the one place where completion is handled.
        if (!(to < c.plainUntil)) return false;
    }
    // The step that leaves the delay needs capture and onStart, and a step backwards or on the
    // spot has its own rules, so Goto takes these.
    if (c.position < c.delay || to <= c.position) return false;
    c.position = to;
    c.complete = false;
    const double local = to - c.delay;
    // local > 0 here, so truncating is flooring. In the first loop the progress is the quotient
    // itself (local - 0 is local): the second division is only needed in later loops.
    const double loops = local / c.duration;
    const int loop = static_cast<int>(loops);
    // With a duration of 2 and local time 5, loops is 2.5, loop is 2 and t is (5 - 4) / 2 = 0.5.
    float t = static_cast<float>(loop == 0 ? loops : (local - loop * static_cast<double>(c.duration)) / c.duration);
    if (c.loopType == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    // Inside the loop a linear ease is the progress itself, without the call.
    const float eased = c.ease == Ease::Linear && t > 0.f && t < 1.f ? t : Evaluate(c.ease, t);
    c.plugin->Apply(t, eased, loop, c.loopType == LoopType::Incremental);
    return true;
}

// Jumps to the end with callbacks. An endless tween first gets a finite count: at position 5 with
// loops of 2 seconds and no delay, two loops are done, so the count becomes 3 and the tween ends
// at 6.
void CompleteCore(TweenCore& c) {
    if (c.killed || c.complete) return;
    // Completing an endless tween ends it with the loop it is in.
    if (EffectiveLoops(c) < 0) c.loops = LoopsDone(c, c.position) + 1;
    Replan(c);
    Goto(c, FullDuration(c), false);
}

void KillCore(TweenCore& c, bool complete) {
    if (c.killed) return;
    if (complete) CompleteCore(c);
    // Completing an auto-kill tween has already killed it and fired onKill; this second test keeps
    // the callback from running twice.
    if (c.killed) return;
    MarkKilled(c);
    Fire(c.onKill, false);
}

// Reset listener: ends everything without callbacks. During an update the roots must stay in
// place, since the pass is still indexing them; being marked, they go in its clear-out.
void DropAll() {
    auto& r = R();
    for (auto& c : r.roots) MarkKilled(*c);
    for (auto& c : r.pending) MarkKilled(*c);
    r.pending.clear();
    if (!r.updating) r.roots.clear();
}

void Hook() {
    auto& r = R();
    if (r.hooked) return;
    r.hooked = true;
    // Systems and listeners outlive Engine::Init/Shutdown, so hooking once is enough.
    Engine::AddSystem(Phase::Tweens, "tweens", [] { Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime); });
    Engine::AddResetListener(DropAll);
}

template <class Fn>
int ForMatching(Fn&& matches, bool complete) {
    // Copy: callbacks may make or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto* list : {&R().roots, &R().pending})
        for (auto& c : *list)
            if (!c->killed && !c->parent && matches(*c)) hits.push_back(c);
    // The count returned is of tweens that matched, including any that an earlier callback in this
    // loop has already killed. Nested tweens are not matched, as their sequence decides over them.
    for (auto& c : hits) KillCore(*c, complete);
    return static_cast<int>(hits.size());
}

template <class Fn>
int CompleteMatching(Fn&& matches) {
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (auto* list : {&R().roots, &R().pending})
        for (auto& c : *list)
            if (!c->killed && !c->parent && !c->complete && matches(*c)) hits.push_back(c);
    for (auto& c : hits) CompleteCore(*c);
    return static_cast<int>(hits.size());
}

template <class Fn>
bool AnyMatching(Fn&& matches) {
    // Alive is asked directly because an object may have died since the last update, before its
    // tween was marked.
    for (auto* list : {&R().roots, &R().pending})
        for (auto& c : *list)
            if (!c->killed && !c->parent && !c->complete && Alive(*c) && matches(*c)) return true;
    return false;
}

}  // namespace

namespace tweenimpl {

// Puts a new tween under the runner's control. Anything made during an update waits in pending, so
// it cannot move in the pass that created it.
std::shared_ptr<TweenCore> Register(std::shared_ptr<TweenCore> core) {
    Hook();
    (R().updating ? R().pending : R().roots).push_back(core);
    return core;
}

// Common start for tweens that move an object. The object also becomes the target, so Tweens::Kill
// and IsTweening find the tween by it until SetTarget names another. Without a usable object the
// result is null, which the Tween methods accept as a handle that does nothing.
std::shared_ptr<TweenCore> NewBoundCore(const Object* bound, const char* what, std::unique_ptr<TweenPlugin> plugin,
                                        float duration) {
    if (!bound || bound->IsDestroyed()) {
        Log::Error(std::string("Tweens::") + what + ": the target is missing or destroyed; no tween made");
        return nullptr;
    }
    auto core = std::make_shared<TweenCore>();
    core->bound = Handle<Object>(const_cast<Object*>(bound));
    core->target = core->bound;
    core->targetIsBound = true;
    core->plugin = std::move(plugin);
    core->duration = std::max(0.f, duration);
    return Register(std::move(core));
}

}  // namespace tweenimpl

// ---- Tween handle ----

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
// Ignored once the tween has started, as a new delay would shift the progress it has already made.
Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) {
        core_->delay = std::max(0.f, seconds);
        Replan(*core_);
    }
    return *this;
}
// Any negative count means endless and is stored as -1; 0 becomes 1.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
        Replan(*core_);
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core_) {
        core_->target = Handle<Object>(target);
        core_->targetIsBound = target && core_->bound.get() == target;
        // Discards the remembered check, which was made for the old target.
        core_->aliveAt = UINT64_MAX;
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
// Takes effect only if set before the start values are captured, because that is where speed
// becomes duration.
Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core_) core_->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->captured) core_->relative = relative;
    return *this;
}
// Swaps the direction so that the tween starts from the given value. It captures at once instead
// of after the delay, so SetRelative and SetSpeedBased must be called before it.
Tween& Tween::From() {
    if (!core_ || core_->killed || core_->captured || !core_->plugin) return *this;
    if (!core_->plugin->SupportsFrom()) {
        Log::Warning("Tween::From: this kind of tween has no start to swap; it plays forwards");
        return *this;
    }
    if (!Capture(*core_)) return *this;
    core_->plugin->MakeFrom();
    // The target shows the from-value at once, as if the tween had begun.
    core_->plugin->Apply(0.f, 0.f, 0, false);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) {
        core_->onUpdate = std::move(fn);
        // PlainStep runs no callbacks, so a tween it has already accepted must be looked at again
        // or the new one would be skipped.
        Replan(*core_);
    }
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) {
        core_->onStepComplete = std::move(fn);
        Replan(*core_);
    }
    return *this;
}
// No Replan is needed: completion goes through Goto, which reads the callback at that moment.
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) KillCore(*core_, complete);
}
void Tween::Complete() {
    if (core_) CompleteCore(*core_);
}
// The flag is read by the update pass, which steps roots only; a tween nested in a sequence keeps
// following its parent.
void Tween::Pause() {
    if (core_) core_->playing = false;
}
void Tween::Play() {
    if (core_) core_->playing = true;
}
// Goes back to position 0 silently and plays again, delay included. It has no effect on a killed
// tween, so one meant to be replayed after its end needs SetAutoKill(false). The started flag is
// kept, so onStart does not fire a second time.
void Tween::Restart() {
    if (!core_ || core_->killed) return;
    Goto(*core_, 0, true);
    core_->complete = false;
    core_->playing = true;
    // The silent move may have left the playhead at 0; setting it back to -1 lets callbacks at
    // time 0 fire again.
    if (core_->isSequence) {
        core_->playhead = -1;
        core_->renderLoop = -1;
    }
}
bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
// Stays true after an auto-kill, when IsActive is already false.
bool Tween::IsComplete() const { return core_ && core_->complete; }
// Leaves the delay out. Before capture, a speed-based tween still returns its speed here.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    int loops = EffectiveLoops(*core_);
    return loops < 0 ? std::numeric_limits<float>::infinity() : core_->duration * loops;
}
// Time since the delay ended, for all loops or for the current one: with a delay of 1 and a
// duration of 2, position 5.5 gives 4.5 or 0.5. A completed tween reports one full duration, where
// subtracting the finished loops would leave 0.
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    double e = std::max(0.0, core_->position - core_->delay);
    if (!includeLoops && core_->duration > 0 && !core_->complete)
        e -= LoopsDone(*core_, core_->position) * static_cast<double>(core_->duration);
    else if (!includeLoops && core_->complete)
        e = core_->duration;
    return static_cast<float>(e);
}

// ---- Sequence ----

namespace {

// Gate for every change to a sequence. A null child is accepted for callbacks and intervals, so
// the methods that take a tween test for a null one themselves.
bool CanAdd(const std::shared_ptr<TweenCore>& seq, const std::shared_ptr<TweenCore>& child) {
    if (!seq || !seq->isSequence || seq->killed) return false;
    if (seq->started) {
        Log::Warning("Sequence: items cannot be added once it has started; ignored");
        return false;
    }
    if (!child) return true;  // callbacks and intervals
    if (child == seq || child->killed || child->parent || child->started) {
        Log::Warning("Sequence: a tween that is dead, started or already nested cannot be added; ignored");
        return false;
    }
    return true;
}

// The room a child takes up, with its delay and loops: a delay of 0.5 and two loops of 1 second
// take 2.5. Endless children are cut to one loop here, since an infinite span would leave the
// sequence without an end.
float Span(TweenCore& child) {
    if (child.loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        child.loops = 1;
        Replan(child);
    }
    if (child.speedBased) Log::Warning("Sequence: a speed-based tween inside a sequence reads its duration as seconds");
    return static_cast<float>(FullDuration(child));
}

void Adopt(TweenCore& seq, const std::shared_ptr<TweenCore>& child, float at) {
    child->parent = &seq;
    // A child that killed itself on completing could not be rewound for the sequence's next loop.
    child->autoKill = false;
    seq.items.push_back({at, child, {}});
    // An item that ends inside the present length leaves the duration as it is.
    seq.duration = std::max(seq.duration, at + Span(*child));
}

// Moves lastAppendAt along with the items, so a later Join still lines up with the tween appended
// last.
void ShiftAll(TweenCore& seq, float by) {
    for (auto& item : seq.items) item.at += by;
    seq.lastAppendAt += by;
    seq.duration += by;
}

}  // namespace

Sequence& Sequence::Append(Tween t) {
    if (!CanAdd(core(), t.core()) || !t.core()) return *this;
    auto& seq = *core();
    // Noted before Adopt lengthens the sequence, so that Join can find this start. Appending 2
    // seconds and then 1 second places them at 0 and 2; joining 3 seconds then starts at 2 and
    // makes the total 5.
    seq.lastAppendAt = seq.duration;
    Adopt(seq, t.core(), seq.duration);
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (!CanAdd(core(), t.core()) || !t.core()) return *this;
    Adopt(*core(), t.core(), core()->lastAppendAt);
    return *this;
}
Sequence& Sequence::Insert(float atPosition, Tween t) {
    if (!CanAdd(core(), t.core()) || !t.core()) return *this;
    Adopt(*core(), t.core(), std::max(0.f, atPosition));
    return *this;
}
// Makes room first, then places the tween at 0: prepending 1 second to a 3 second sequence moves
// every item by 1 and gives 4. It goes to the front of the list so that it is also visited first,
// and a following Join starts beside it at 0.
Sequence& Sequence::Prepend(Tween t) {
    if (!CanAdd(core(), t.core()) || !t.core()) return *this;
    auto& seq = *core();
    float span = Span(*t.core());
    ShiftAll(seq, span);
    t.core()->parent = &seq;
    t.core()->autoKill = false;
    seq.items.insert(seq.items.begin(), {0.f, t.core(), {}});
    seq.lastAppendAt = 0;
    return *this;
}
// Adds no item, only length. lastAppendAt stays, so a Join after the interval still starts with
// the last appended tween.
Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd(core(), nullptr)) core()->duration += std::max(0.f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (CanAdd(core(), nullptr)) ShiftAll(*core(), std::max(0.f, seconds));
    return *this;
}
// Sits at the present end without lengthening the sequence; a tween appended next starts at the
// same time.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (CanAdd(core(), nullptr)) core()->items.push_back({core()->duration, nullptr, std::move(fn)});
    return *this;
}
Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    if (!CanAdd(core(), nullptr)) return *this;
    atPosition = std::max(0.f, atPosition);
    core()->items.push_back({atPosition, nullptr, std::move(fn)});
    // The sequence must reach at least this far, or the playhead would stop before the callback.
    core()->duration = std::max(core()->duration, atPosition);
    return *this;
}

// ---- Tweens ----

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
    // A tween with nothing to animate: the function is its onComplete, run when the delay is over.
    // Killing it with complete set runs the function early; a plain kill drops it.
    auto core = std::make_shared<TweenCore>();
    core->delay = std::max(0.f, delay);
    core->ease = Ease::Linear;
    core->unscaled = unscaledTime;
    core->onComplete = std::move(fn);
    return Tween(tweenimpl::Register(std::move(core)));
}

// The sequence is registered while still empty and items are refused once it has started, so fill
// it right away, before the next tween phase.
Sequence Tweens::NewSequence() {
    auto core = std::make_shared<TweenCore>();
    core->isSequence = true;
    core->ease = Ease::Linear;  // a sequence keeps its items' own timing unless told otherwise
    return Sequence(tweenimpl::Register(std::move(core)));
}

int Tweens::Kill(const std::string& id, bool complete) {
    return ForMatching([&](const TweenCore& c) { return c.id == id; }, complete);
}
// Compares ids with the target, not with the object being moved; the two differ once SetTarget has
// named another object.
int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const int tid = target->GetInstanceID();
    return ForMatching([&](const TweenCore& c) { return c.target.id() == tid; }, complete);
}
int Tweens::Complete(const std::string& id) {
    return CompleteMatching([&](const TweenCore& c) { return c.id == id; });
}
int Tweens::Complete(const Object* target) {
    if (!target) return 0;
    const int tid = target->GetInstanceID();
    return CompleteMatching([&](const TweenCore& c) { return c.target.id() == tid; });
}
// A paused tween counts as tweening; a completed one that was kept alive does not.
bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    const int tid = target->GetInstanceID();
    return AnyMatching([&](const TweenCore& c) { return c.target.id() == tid; });
}
bool Tweens::IsTweening(const std::string& id) {
    return AnyMatching([&](const TweenCore& c) { return c.id == id; });
}
// Tweens that callbacks create along the way are not in the copied list and survive.
void Tweens::KillAll(bool complete) {
    ForMatching([](const TweenCore&) { return true; }, complete);
}
// Includes paused tweens and completed ones that were kept; a sequence counts as one, whatever it
// holds.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto* list : {&R().roots, &R().pending})
        for (auto& c : *list)
            if (!c->killed && !c->parent) ++n;
    return n;
}

// One pass over the roots: skip the dead and nested, kill those whose object has gone, and step
// the rest by the scaled or unscaled delta. Clearing out and taking in new tweens wait until the
// pass is over, so indices and references stay valid while callbacks run.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& r = R();
    if (r.updating) return;  // a callback asking for an update inside one
    r.updating = true;
    for (size_t i = 0; i < r.roots.size(); ++i) {
        TweenCore& c = *r.roots[i];
        if (c.killed || c.parent) continue;
        if (!StillAlive(c)) {
            MarkKilled(c);  // its object is gone: no callback may touch it
            continue;
        }
        if (!c.playing || c.complete) continue;
        try {
            const double to = c.position + (c.unscaled ? unscaledDeltaTime : deltaTime);
            // The cheap step goes first; when it returns false it has changed nothing the full
            // move depends on.
            if (!PlainStep(c, to)) Goto(c, to, false);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in tween") + (c.id.empty() ? "" : " '" + c.id + "'") + ": " + e.what() +
                       "; tween killed");
            // A tween that throws is dropped without its onKill, and the pass continues with the
            // next one.
            MarkKilled(c);
        } catch (...) {
            Log::Error("Unknown exception in tween; tween killed");
            MarkKilled(c);
        }
    }
    r.updating = false;
    if (r.leavers) {
        r.leavers = false;
        // Runs only after a kill, which spares the scan on quiet frames. Tweens adopted by a
        // sequence leave too; the sequence's items keep them alive.
        std::erase_if(r.roots, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
    }
    // Tweens killed or nested while they waited are left behind. The others get their first step
    // in the next update.
    for (auto& c : r.pending)
        if (!c->killed && !c->parent) r.roots.push_back(std::move(c));
    r.pending.clear();
}

}  // namespace engine

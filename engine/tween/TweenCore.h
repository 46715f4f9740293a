#pragma once
// Engine-internal: the state behind a Tween handle, the writers that put a tween's value into
// its target, and the registry of running tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Puts a tween's value into whatever it animates. Start values are read when the tween first
// starts (after its delay), so a tween queued behind others begins where they left off.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual void Capture(bool relative) = 0;
    // `linear` is the loop's raw progress, `eased` the eased one; `loop` counts finished loops.
    virtual void Apply(float linear, float eased, int loop, bool incremental) = 0;
    // Distance covered, for speed-based tweens; negative when the idea does not apply.
    virtual float Length() const { return -1.f; }
    virtual bool SupportsFrom() const { return false; }
    virtual void MakeFrom() {}
};

struct SequenceItem {
    float at = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
};

// Aligned to a cache line, which holds all that a plain step reads: a frame of many tweens reads
// one line of each.
struct alignas(64) TweenCore {
    // Read by every update, so kept together at the front.
    double position = 0;  // time since the tween began, delay included
    // Below this position a step only moves the plugin (see PlainStep); 0 until the runner has
    // looked, and set back to 0 by every change to the callbacks or the timing it relies on.
    double plainUntil = 0;
    // The activity generation at which the tween's objects were last seen alive: they still are
    // while it holds (an object's death moves it). Reset when the target changes.
    uint64_t aliveAt = UINT64_MAX;
    std::unique_ptr<TweenPlugin> plugin;
    TweenCore* parent = nullptr;  // the sequence that owns it
    float delay = 0;
    float duration = 0;  // one loop; for a sequence, the span of its items
    int loops = 1;       // -1: forever
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    bool killed = false;
    bool playing = true;
    bool complete = false;
    bool unscaled = false;
    // The second line: what a step that is not plain reads every frame (a tween calling back on
    // each update takes that road every frame).
    bool started = false;
    bool captured = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    bool isSequence = false;
    bool targetIsBound = false;  // target and bound hold the same object, so one check covers both
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    // The rest is read when a tween starts, ends or changes.
    Handle<Object> bound;   // what the plugin writes into; the tween dies with it
    Handle<Object> target;  // what Kill(target) and IsTweening(target) match

    std::function<void()> onStart, onComplete, onKill;
    std::string id;

    // Sequences.
    std::vector<SequenceItem> items;
    float lastAppendAt = 0;
    float playhead = -1;  // last rendered position in the current pass; negative before it starts
    int renderLoop = -1;  // loop the playhead is in; -1 before the first one
};

namespace tweenimpl {

// Adds a new tween to the running ones (and hooks the runner into the frame loop once).
std::shared_ptr<TweenCore> Register(std::shared_ptr<TweenCore> core);
// A tween writing into `bound` (which is also its target); null with one log line when `bound`
// is missing or destroyed.
std::shared_ptr<TweenCore> NewBoundCore(const Object* bound, const char* what, std::unique_ptr<TweenPlugin> plugin,
                                        float duration);

}  // namespace tweenimpl
}  // namespace engine

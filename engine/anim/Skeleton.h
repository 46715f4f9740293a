#pragma once
// The skeletal-animation stand-in: catalogue skeletons play named animations on tracks, with
// durations, events and completion, and draw as a box labelled with the current animation.
// SkeletonAnimation lives in the world, SkeletonGraphic on a canvas; both share SkeletonCore.
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace engine {

class AnimationState;
class SkeletonCore;

namespace detail {
// The first track time at which a looping entry of `duration` counts (time / duration, truncated)
// past `cycle`; negative infinity where the count cannot be trusted (no positive finite
// duration, a cycle past float's whole numbers).
float NextCycleStart(int cycle, float duration);
}  // namespace detail

// One animation playing, or queued, on a track. Handed out as a shared pointer, so holding one is
// always safe: once the entry is replaced or its track cleared it reads isEnded() and none of its
// callbacks fire again (End, fired as it leaves, is the last).
// Aligned to a cache line, which holds all that a frame's step reads while nothing fires.
class alignas(64) TrackEntry {
public:
    float timeScale = 1.f;  // multiplies the skeleton's time scale; 0 holds this entry still
    bool loop = false;
    float trackTime = 0.f;  // seconds this entry has played, in its own scaled time
    float delay = 0.f;      // for a queued entry: seconds after the previous one starts; <= 0 waits for its end

private:
    friend class AnimationState;
    float duration_ = 0.f;
    float delayLeft_ = 0.f;  // an entry queued on an empty track waits this long before it plays
    int completions_ = 0;
    bool started_ = false;
    bool ended_ = false;
    // What the last step learnt about the next ones: from `quietFrom_` (the track time it left)
    // on, steps that stay below `quietUntil_` (which, looping, is no later than the next cycle's
    // start) pass no event and no completion. Read only while the track time and the loop flag
    // are as it left them.
    bool quietLoop_ = false;
    float quietFrom_ = std::numeric_limits<float>::quiet_NaN();
    float quietUntil_ = 0.f;

public:
    int trackIndex() const { return trackIndex_; }
    const std::string& animationName() const { return animationName_; }
    float animationDuration() const { return duration_; }
    // Where the pose is within the animation (wraps for looping entries, holds at the end otherwise).
    float AnimationTime() const;
    bool isComplete() const { return completions_ > 0; }
    int completions() const { return completions_; }
    bool hasStarted() const { return started_; }
    bool isEnded() const { return ended_; }

    CallbackList<TrackEntry&> Start;     // on the first frame it plays
    CallbackList<TrackEntry&> Complete;  // at the end of each loop cycle, or once at the end
    CallbackList<TrackEntry&> End;       // when it leaves the track (replaced or cleared)
    CallbackList<TrackEntry&, const AnimationEvent&> Event;  // catalogue events as their times pass

private:
    std::string animationName_;
    std::vector<AnimationEvent> events_;  // by time
    int trackIndex_ = 0;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// The tracks of one skeleton. Track 0 is the main animation; higher tracks play over it.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    // The catalogue skeleton animations are looked up in, and the name logs use for the owner.
    void Bind(std::string skeletonName, std::string ownerName);

    // Replaces the track's animation and drops what was queued; null (and a log line) when the
    // skeleton has no such animation.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track; on an empty track it plays after `delay`.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds (the skeleton's time scale already applied).
    void Update(float delta);

    // Ends every entry without calling anyone: the owner is going away.
    void Detach();

    // Fired for every entry of every track, after the entry's own listeners.
    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;
    CallbackList<TrackEntry&, const AnimationEvent&> Event;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop, const char* caller);
    Track& TrackAt(int track);
    void Replace(int track, TrackEntryPtr next);
    void EndEntry(const TrackEntryPtr& e);
    void DiscardQueue(Track& t);
    void AdvanceEntry(int track, TrackEntry& e, float delta);
    bool FireEventsAndCompletes(TrackEntry& e, float from, float to, bool first);
    // Advances every track at once when no step passes anything: nothing fires, no entry hands
    // over, so no listener can run. False, with nothing moved, when a track needs its full step.
    bool QuietStep(float delta);
    // Whether a step of the entry passes nothing: held where it is, or moving on to `to`.
    static bool HeldQuietly(const TrackEntry& e);
    bool QuietTo(const Track& t, const TrackEntry& e, float to) const;
    // The full step of every track, for when something may fire or hand over.
    [[gnu::noinline]] void StepTracks(float delta);
    static void NoteQuiet(TrackEntry& e);
    bool Alive(const TrackEntry& e) const { return !detached_ && !e.ended_; }
    std::string Origin(const TrackEntry& e, const char* what) const;

    std::string skeletonName_;
    std::string ownerName_;
    std::vector<Track> tracks_;
    bool detached_ = false;
    int queued_ = 0;  // entries in the tracks' queues: while none, a quiet step reads no queue
    SkeletonCore* owner_ = nullptr;  // idle while no track plays; null once detached
    friend class SkeletonCore;
};

// What the world and UI skeletons share: the catalogue skeleton, skin, time scale, starting
// animation and the AnimationState that plays it.
// Aligned to a cache line, which holds all that a frame's advance reads here (the vtable pointer,
// the time scale, whether it advances, the state).
class alignas(64) SkeletonCore : public Animated {
public:
    SkeletonCore();
    ~SkeletonCore() override;

    float timeScale = 1.f;          // 0 freezes every track
    bool unscaledTime = false;      // advance on real time, e.g. in a paused game's popup

private:
    bool initialized_ = false;
    bool advances_ = false;                  // ShouldAdvance's answer...
    uint64_t advancesAt_ = UINT64_MAX;       // ...at this activity generation
    // Shared so a listener that destroys the owner cannot pull the state out from under Update.
    std::shared_ptr<AnimationState> state_;

public:
    std::string startingAnimation;  // played on track 0 by Initialize
    bool startingLoop = false;

    const std::string& skeletonDataName() const { return skeletonDataName_; }
    // Takes effect at the next Initialize(true).
    void SetSkeletonData(const std::string& name) { skeletonDataName_ = name; }
    // Binds the skeleton and plays the starting animation; with `overwrite` it re-initialises a
    // skeleton that already was, clearing its tracks (their End listeners fire).
    void Initialize(bool overwrite);
    bool isInitialized() const { return initialized_; }
    bool valid() const;  // the catalogue has this skeleton

    AnimationState& animationState();
    bool HasAnimation(const std::string& name) const;
    float AnimationDuration(const std::string& name) const;  // 0 and a log line when missing
    // Track 0's animation, empty when nothing plays.
    const std::string& animationName() const;

    const std::string& skin() const { return skin_; }
    bool SetSkin(const std::string& name);  // unknown skin: a log line, the old skin stays

    virtual Color& skeletonColor() = 0;  // fades go through this colour

protected:
    bool ConfigureSkeleton(const Json& props, std::string& error);
    void CopySkeletonTo(SkeletonCore& other) const;
    void FillDraw(PlaceholderDraw& out, Color tint) const;
    Vec2 CatalogueSize() const;
    // No listener of a destroyed skeleton may run, even for entries someone still holds.
    void DetachState() { state_->Detach(); }
    // Whether the tracks advance this frame; reads only what moves the activity generation, so
    // its answer is kept while that holds.
    virtual bool ShouldAdvance() const = 0;
    virtual std::string OwnerName() const = 0;

private:
    friend class AnimationState;
    void AdvanceAnimation() override;
    [[gnu::noinline]] void AskWhetherToAdvance();
    void SetTracksIdle(bool idle) { SetIdle(idle && initialized_); }

    std::string skeletonDataName_;
    std::string initialSkin_;
    std::string skin_ = "default";
};

// A skeleton in the world, drawn with the sprites by sorting layer and order.
class SkeletonAnimation : public Behaviour, public SkeletonCore, public WorldDrawable {
public:
    SkeletonAnimation() { receivesFrameCalls_ = false; }

    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Color& skeletonColor() override { return color; }

    void Awake() override { Initialize(false); }
    void Start() override { Initialize(false); }
    void OnDestroy() override;

    bool GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    bool ShouldAdvance() const override { return isActiveAndEnabled(); }
    std::string OwnerName() const override { return name(); }
};

// A skeleton on a canvas, drawn in the canvas's order filling its rect; its colour is the Graphic's.
class SkeletonGraphic : public Graphic, public SkeletonCore, public UIDrawable {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    Color& skeletonColor() override { return PolledColor(); }

    void Awake() override { Initialize(false); }
    void Start() override { Initialize(false); }
    void OnDestroy() override;

    bool GetUIDraw(PlaceholderDraw& out) const override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    bool ShouldAdvance() const override { return isActiveAndEnabled(); }
    std::string OwnerName() const override { return name(); }
};

}  // namespace engine

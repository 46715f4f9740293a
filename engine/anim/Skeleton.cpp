#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A long hitch on a short looping animation must not turn into thousands of callbacks.
constexpr int MaxCyclesPerFrame = 64;

bool SkinExists(const SkeletonInfo& info, const std::string& skin) {
    return std::find(info.skins.begin(), info.skins.end(), skin) != info.skins.end();
}

}  // namespace

// The first time that the loop's count of cycles (time / duration, truncated, as the full step
// counts them) puts past `cycle`: a step ending below it stays in the cycle. Division rounds
// monotonically, so the times past it are one run, and the walk finds its first exactly.
// Negative infinity, so no step is taken as quiet, where the count cannot be trusted.
float detail::NextCycleStart(int cycle, float duration) {
    constexpr float none = -std::numeric_limits<float>::infinity();
    if (!(duration > 0.f) || !std::isfinite(duration) || cycle < 0 || cycle >= (1 << 24) - 1) return none;
    const float next = static_cast<float>(cycle + 1);
    float t = next * duration;
    if (!std::isfinite(t)) return none;
    while (t > 0.f && t / duration >= next) t = std::nextafter(t, 0.f);
    while (t / duration < next) t = std::nextafter(t, std::numeric_limits<float>::infinity());
    return t;
}

// ---- TrackEntry ----

float TrackEntry::AnimationTime() const {
    if (duration_ <= 0.f) return 0.f;
    if (loop) return std::fmod(std::max(0.f, trackTime), duration_);
    return std::clamp(trackTime, 0.f, duration_);
}

// ---- AnimationState ----

void AnimationState::Bind(std::string skeletonName, std::string ownerName) {
    skeletonName_ = std::move(skeletonName);
    ownerName_ = std::move(ownerName);
    detached_ = false;
}

// Only made for a list that has listeners: every skeleton crosses these points every few frames.
std::string AnimationState::Origin(const TrackEntry& e, const char* what) const {
    return std::string("skeleton '") + skeletonName_ + "' on '" + ownerName_ + "' " + what + " of '" +
           e.animationName_ + "'";
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& name, bool loop, const char* caller) {
    if (track < 0) {
        Log::Error(std::string(caller) + " on '" + ownerName_ + "': track " + std::to_string(track) + " is negative");
        return nullptr;
    }
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonName_);
    const SkeletonAnimationInfo* anim = info ? info->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Error(std::string(caller) + ": skeleton '" + skeletonName_ + "' on '" + ownerName_ +
                   "' has no animation '" + name + "'");
        return nullptr;
    }
    // Copied rather than pointed at: a catalogue merge may move the entries.
    auto e = std::make_shared<TrackEntry>();
    e->animationName_ = anim->name;
    e->duration_ = anim->duration;
    e->events_ = anim->events;
    std::stable_sort(e->events_.begin(), e->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    e->loop = loop;
    e->trackIndex_ = track;
    return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto keep = weak_from_this().lock();  // an End listener may destroy our owner
    TrackEntryPtr e = MakeEntry(track, name, loop, "SetAnimation");
    if (!e) return nullptr;
    DiscardQueue(TrackAt(track));
    Replace(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto keep = weak_from_this().lock();
    TrackEntryPtr e = MakeEntry(track, name, loop, "AddAnimation");
    if (!e) return nullptr;
    e->delay = delay;
    Track& t = TrackAt(track);
    if (!t.current) {
        e->delayLeft_ = std::max(0.f, delay);
        Replace(track, e);
    } else {
        t.queue.push_back(e);
        ++queued_;
    }
    return e;
}

void AnimationState::ClearTrack(int track) {
    auto keep = weak_from_this().lock();
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    DiscardQueue(tracks_[track]);
    Replace(track, nullptr);
}

void AnimationState::ClearTracks() {
    auto keep = weak_from_this().lock();
    // Tracks stay (empty): an End listener may already have set a new animation on one.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void AnimationState::Detach() {
    detached_ = true;
    owner_ = nullptr;
    for (auto& t : tracks_) {
        if (t.current) t.current->ended_ = true;
        for (auto& q : t.queue) q->ended_ = true;
    }
    tracks_.clear();
    queued_ = 0;
}

void AnimationState::DiscardQueue(Track& t) {
    // Queued entries never played, so they end without an End call.
    queued_ -= static_cast<int>(t.queue.size());
    auto queue = std::move(t.queue);
    t.queue.clear();
    for (auto& q : queue) q->ended_ = true;
}

void AnimationState::Replace(int track, TrackEntryPtr next) {
    Track& t = TrackAt(track);
    TrackEntryPtr old = std::move(t.current);
    t.current = std::move(next);
    if (t.current && owner_) owner_->SetTracksIdle(false);
    // Installed first, so an End listener that sets a new animation wins over the one we set.
    if (old) EndEntry(old);
}

void AnimationState::EndEntry(const TrackEntryPtr& e) {
    if (e->ended_) return;
    e->ended_ = true;
    auto attached = [this] { return !detached_; };
    if (!e->End.empty()) e->End.InvokeWhile(Origin(*e, "End"), attached, *e);
    if (!End.empty()) End.InvokeWhile(Origin(*e, "End"), attached, *e);
}

void AnimationState::Update(float delta) {
    if (detached_ || delta < 0.f) return;
    if (QuietStep(delta)) return;
    StepTracks(delta);
}

void AnimationState::StepTracks(float delta) {
    auto heard = [](const TrackEntry& e) {
        return !e.Start.empty() || !e.Complete.empty() || !e.End.empty() || !e.Event.empty();
    };
    bool listened = !Start.empty() || !Complete.empty() || !End.empty() || !Event.empty();
    for (size_t i = 0; i < tracks_.size() && !listened; ++i) {
        listened = tracks_[i].current && heard(*tracks_[i].current);
        for (const TrackEntryPtr& q : tracks_[i].queue) listened = listened || heard(*q);
    }
    if (!listened) {
        // No one else can run meanwhile, so the entries stay put and nothing needs holding: every
        // skeleton passes here every frame, and most have no listeners.
        bool playing = false;
        for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
            if (TrackEntry* e = tracks_[i].current.get()) {
                playing = true;
                AdvanceEntry(i, *e, delta);
            }
        // Every track empty: nothing to advance until an animation is set, which wakes the owner.
        if (!playing && owner_) owner_->SetTracksIdle(true);
        return;
    }
    // A listener may destroy our owner or replace entries: hold the state and each entry we advance.
    std::shared_ptr<AnimationState> keep = weak_from_this().lock();
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        if (detached_) return;
        if (TrackEntryPtr e = tracks_[i].current) AdvanceEntry(i, *e, delta);
    }
}

// `e` must outlive the call unless no listener can run; it may leave the track (and die) only in the
// hand-over at the end, after its last use.
void AnimationState::AdvanceEntry(int track, TrackEntry& e, float delta) {
    if (e.delayLeft_ > 0.f) {
        float used = std::min(delta, e.delayLeft_);
        e.delayLeft_ -= used;
        delta -= used;
        if (e.delayLeft_ > 0.f) return;
    }
    const float step = delta * std::max(0.f, e.timeScale);
    const bool first = !e.started_;
    if (first) {
        e.started_ = true;
        auto alive = [&] { return Alive(e); };
        if (!e.Start.empty()) e.Start.InvokeWhile(Origin(e, "Start"), alive, e);
        if (!Start.empty()) Start.InvokeWhile(Origin(e, "Start"), alive, e);
        if (!Alive(e)) return;
    } else if (step <= 0.f) {
        return;
    }
    const float from = e.trackTime;
    e.trackTime += step;
    if (!FireEventsAndCompletes(e, from, e.trackTime, first)) return;
    NoteQuiet(e);

    // Hand over to the queued entry once this one reaches the point the next one waits for.
    Track& t = tracks_[track];
    if (t.current.get() != &e || t.queue.empty()) return;
    TrackEntryPtr next = t.queue.front();
    const float handover = next->delay > 0.f ? next->delay : e.duration_;
    if (e.trackTime < handover) return;
    // The time past the handover, in unscaled-by-entry seconds, goes to the next entry.
    const float left = e.timeScale > 0.f ? (e.trackTime - handover) / e.timeScale : 0.f;
    t.queue.pop_front();
    --queued_;
    Replace(track, next);
    if (Alive(*next) && tracks_.size() > static_cast<size_t>(track) && tracks_[track].current == next)
        AdvanceEntry(track, *next, left);
}

// The steps from the entry's track time on that FireEventsAndCompletes would pass without firing:
// those ending before the next event or completion it would reach, worked out as it works them.
void AnimationState::NoteQuiet(TrackEntry& e) {
    const float from = e.trackTime;
    const float d = e.duration_;
    e.quietFrom_ = from;
    e.quietLoop_ = e.loop;
    float until = std::numeric_limits<float>::infinity();
    if (!e.loop || d <= 0.f) {
        const float cycleEnd = std::max(d, 0.f);
        for (const AnimationEvent& ev : e.events_) {
            const float at = 0.f + ev.time;
            if (at > cycleEnd + 1e-6f) break;
            if (at > from) {
                until = at;  // events are in time order
                break;
            }
        }
        if (e.completions_ == 0) until = std::min(until, d);
    } else {
        if (!(from >= 0.f)) {
            e.quietUntil_ = -std::numeric_limits<float>::infinity();
            return;
        }
        int cycle = static_cast<int>(std::floor(std::max(0.f, from) / d));
        // As in the full step: a time a hair under a cycle's end is still in that cycle.
        if (cycle > 0 && (cycle - 1) * d + d > from) {
            e.quietUntil_ = -std::numeric_limits<float>::infinity();
            return;
        }
        const float start = cycle * d;
        const float end = start + d;
        for (const AnimationEvent& ev : e.events_) {
            const float at = start + ev.time;
            if (at > end + 1e-6f) break;
            if (at > from) {
                until = at;
                break;
            }
        }
        // A completion already passed means rounding put the time past the cycle's end: no shortcut.
        until = end > from ? std::min(until, end) : -std::numeric_limits<float>::infinity();
        until = std::min(until, detail::NextCycleStart(cycle, d));
    }
    e.quietUntil_ = until;
}

// A held entry (its step zero or less) does not move, but one not yet started or still waiting
// needs its full step.
bool AnimationState::HeldQuietly(const TrackEntry& e) { return e.started_ && !(e.delayLeft_ > 0.f); }

bool AnimationState::QuietTo(const Track& t, const TrackEntry& e, float to) const {
    // Only a step that played the entry notes where it is quiet (its quietFrom_ is NaN until
    // then), so a time the note holds for is one the entry has started at, its delay behind it.
    if (!(e.trackTime == e.quietFrom_ && e.loop == e.quietLoop_ && to < e.quietUntil_)) return false;
    if (queued_ == 0 || t.queue.empty()) return true;
    const TrackEntry& next = *t.queue.front();
    const float handover = next.delay > 0.f ? next.delay : e.duration_;
    return to < handover;
}

bool AnimationState::QuietStep(float delta) {
    // Most skeletons play one track: checked and moved in one go.
    if (tracks_.size() == 1) {
        const Track& t = tracks_.front();
        TrackEntry* e = t.current.get();
        if (!e) return false;
        const float step = delta * std::max(0.f, e->timeScale);
        if (step <= 0.f) return HeldQuietly(*e);
        const float to = e->trackTime + step;
        if (!QuietTo(t, *e, to)) return false;
        e->trackTime = to;
        e->quietFrom_ = to;
        return true;
    }
    bool playing = false;
    for (const Track& t : tracks_) {
        const TrackEntry* e = t.current.get();
        if (!e) continue;
        playing = true;
        const float step = delta * std::max(0.f, e->timeScale);
        if (step <= 0.f ? !HeldQuietly(*e) : !QuietTo(t, *e, e->trackTime + step)) return false;
    }
    if (!playing) return false;
    for (const Track& t : tracks_)
        if (TrackEntry* e = t.current.get()) {
            const float step = delta * std::max(0.f, e->timeScale);
            if (step <= 0.f) continue;
            e->trackTime += step;
            e->quietFrom_ = e->trackTime;
        }
    return true;
}

bool AnimationState::FireEventsAndCompletes(TrackEntry& e, float from, float to, bool first) {
    const float d = e.duration_;
    auto alive = [&] { return Alive(e); };
    auto crossed = [&](float at) { return (first ? at >= from : at > from) && at <= to; };
    auto fireEvents = [&](float cycleStart, float cycleEnd) {
        for (const AnimationEvent& ev : e.events_) {
            float at = cycleStart + ev.time;
            if (at > cycleEnd + 1e-6f) break;
            if (!crossed(at)) continue;
            if (!e.Event.empty()) e.Event.InvokeWhile(Origin(e, "event"), alive, e, ev);
            if (!Event.empty()) Event.InvokeWhile(Origin(e, "event"), alive, e, ev);
            if (!Alive(e)) return false;
        }
        return true;
    };
    auto fireComplete = [&] {
        ++e.completions_;
        if (!e.Complete.empty()) e.Complete.InvokeWhile(Origin(e, "Complete"), alive, e);
        if (!Complete.empty()) Complete.InvokeWhile(Origin(e, "Complete"), alive, e);
        return Alive(e);
    };

    if (!e.loop || d <= 0.f) {
        if (!fireEvents(0.f, std::max(d, 0.f))) return false;
        if (e.completions_ == 0 && to >= d) return fireComplete();
        return true;
    }
    int cycle = static_cast<int>(std::floor(std::max(0.f, from) / d));
    // A time a hair under a cycle's end can divide to the next count: that end is still ahead.
    if (cycle > 0 && (cycle - 1) * d + d > from) --cycle;
    const int lastCycle = static_cast<int>(std::floor(to / d));
    for (int n = 0; cycle <= lastCycle && n < MaxCyclesPerFrame; ++cycle, ++n) {
        const float start = cycle * d;
        if (!fireEvents(start, start + d)) return false;
        const float end = start + d;
        if (end > from && end <= to && !fireComplete()) return false;
    }
    return true;
}

// ---- SkeletonCore ----

// Idle until Initialize: a skeleton that never initialises has nothing to advance.
SkeletonCore::SkeletonCore() : state_(std::make_shared<AnimationState>()) { SetIdle(true); }

SkeletonCore::~SkeletonCore() { state_->Detach(); }

void SkeletonCore::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    SetIdle(false);
    state_->owner_ = this;
    state_->ClearTracks();
    state_->Bind(skeletonDataName_, OwnerName());
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    if (!info) {
        if (!skeletonDataName_.empty())
            Log::WarningOnce("skeleton:" + skeletonDataName_, "Skeleton '" + skeletonDataName_ + "' (on '" +
                                                                  OwnerName() +
                                                                  "') is not in the art catalogue; it has no animations");
        skin_ = initialSkin_.empty() ? "default" : initialSkin_;
    } else {
        skin_ = info->skins.empty() ? "default" : info->skins.front();
        if (!initialSkin_.empty()) SetSkin(initialSkin_);
    }
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

bool SkeletonCore::valid() const { return ArtCatalog::FindSkeleton(skeletonDataName_) != nullptr; }

AnimationState& SkeletonCore::animationState() {
    Initialize(false);
    return *state_;
}

bool SkeletonCore::HasAnimation(const std::string& name) const {
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    return info && info->FindAnimation(name);
}

float SkeletonCore::AnimationDuration(const std::string& name) const {
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    const SkeletonAnimationInfo* anim = info ? info->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Error("AnimationDuration: skeleton '" + skeletonDataName_ + "' on '" + OwnerName() +
                   "' has no animation '" + name + "'");
        return 0.f;
    }
    return anim->duration;
}

const std::string& SkeletonCore::animationName() const {
    static const std::string none;
    TrackEntryPtr e = state_->GetCurrent(0);
    return e ? e->animationName() : none;
}

bool SkeletonCore::SetSkin(const std::string& name) {
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    if (!info || !SkinExists(*info, name)) {
        Log::Error("SetSkin: skeleton '" + skeletonDataName_ + "' on '" + OwnerName() + "' has no skin '" + name +
                   "'; it keeps '" + skin_ + "'");
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonCore::AskWhetherToAdvance() {
    advances_ = ShouldAdvance();
    advancesAt_ = ActivityGeneration();
}

// Every skeleton passes here every frame; the asking and the full step are kept out of line, so
// a quiet frame touches no more than it reads.
void SkeletonCore::AdvanceAnimation() {
    if (!initialized_) return;
    if (advancesAt_ != ActivityGeneration()) AskWhetherToAdvance();
    if (!advances_) return;
    state_->Update(AnimationDelta(unscaledTime) * std::max(0.f, timeScale));
}

bool SkeletonCore::ConfigureSkeleton(const Json& props, std::string& error) {
    if (!ReadProp(props, "skeleton", skeletonDataName_, error)) return false;
    if (!ReadProp(props, "animation", startingAnimation, error)) return false;
    if (!ReadProp(props, "loop", startingLoop, error)) return false;
    if (!ReadProp(props, "skin", initialSkin_, error)) return false;
    if (!ReadProp(props, "timeScale", timeScale, error)) return false;
    if (!ReadProp(props, "unscaledTime", unscaledTime, error)) return false;
    return true;
}

void SkeletonCore::CopySkeletonTo(SkeletonCore& other) const {
    // Configuration only: the copy starts its own tracks from the starting animation.
    other.timeScale = timeScale;
    other.unscaledTime = unscaledTime;
    other.startingAnimation = startingAnimation;
    other.startingLoop = startingLoop;
    other.skeletonDataName_ = skeletonDataName_;
    other.initialSkin_ = initialized_ ? skin_ : initialSkin_;
}

Vec2 SkeletonCore::CatalogueSize() const {
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    return info ? info->size : Vec2{200, 200};
}

void SkeletonCore::FillDraw(PlaceholderDraw& out, Color tint) const {
    const SkeletonInfo* info = ArtCatalog::FindSkeleton(skeletonDataName_);
    const std::string& anim = animationName();
    out.label = anim.empty() ? skeletonDataName_ : anim;
    out.colorKey = skeletonDataName_;
    out.hasColor = info && info->color.has_value();
    if (out.hasColor) out.color = *info->color;
    out.tint = tint;
    out.pivot = {0.5f, 0.5f};
}

// ---- SkeletonAnimation ----

void SkeletonAnimation::OnDestroy() { DetachState(); }

bool SkeletonAnimation::GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const {
    if (!isActiveAndEnabled()) return false;
    FillDraw(out, color);
    // Catalogue sizes are in pixels at the sprites' usual 100 pixels per unit.
    out.size = CatalogueSize() / 100.f;
    sortingLayer = sortingLayerName;
    order = sortingOrder;
    return true;
}

bool SkeletonAnimation::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"skeleton", "animation", "loop", "skin", "timeScale", "unscaledTime", "color",
                                "sortingLayer", "sortingLayerName", "order", "sortingOrder"},
                        error))
        return false;
    if (!ConfigureSkeleton(props, error)) return false;
    if (!ReadProp(props, "color", color, error)) return false;
    for (const char* key : {"sortingLayer", "sortingLayerName"})
        if (props.contains(key) && !ReadString(props[key], sortingLayerName)) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
    for (const char* key : {"order", "sortingOrder"})
        if (props.contains(key) && !ReadInt(props[key], sortingOrder)) {
            error = std::string("\"") + key + "\" must be a whole number";
            return false;
        }
    return true;
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
    auto c = std::make_unique<SkeletonAnimation>();
    CopyIdentityTo(*c);
    CopySkeletonTo(*c);
    c->color = color;
    c->sortingLayerName = sortingLayerName;
    c->sortingOrder = sortingOrder;
    return c;
}

// ---- SkeletonGraphic ----

void SkeletonGraphic::OnDestroy() { DetachState(); }

bool SkeletonGraphic::GetUIDraw(PlaceholderDraw& out) const {
    if (!isActiveAndEnabled()) return false;
    FillDraw(out, color());
    RectTransform* rt = rectTransform();
    out.size = rt ? rt->size() : CatalogueSize();
    return true;
}

bool SkeletonGraphic::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"skeleton", "animation", "loop", "skin", "timeScale", "unscaledTime", "color",
                                "raycastTarget"},
                        error))
        return false;
    return ConfigureSkeleton(props, error) && ConfigureGraphic(props, error);
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    auto c = std::make_unique<SkeletonGraphic>();
    CopyGraphicTo(*c);
    CopySkeletonTo(*c);
    return c;
}

REGISTER_COMPONENT(SkeletonAnimation);
REGISTER_COMPONENT(SkeletonGraphic);

}  // namespace engine

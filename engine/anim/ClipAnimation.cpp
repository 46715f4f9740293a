/*
 * Plays timed clips without moving anything: a clip's clock advances, its events go out to
 * listeners, and a one-shot reports its end. Both components resolve a name through ArtCatalog,
 * hand the clip to their own ClipPlayer, and feed it a scaled delta each frame from
 * AdvanceAnimation. Listeners run in the middle of that advance and may start or stop playback, so
 * the player rechecks its state after each event. Enabling a component starts its default clip, if
 * it has one.
 */
#include "engine/anim/ClipAnimation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

namespace engine {

// ---- ClipPlayer ----

void ClipPlayer::Play(const ClipInfo& clip) {
    name_ = clip.name;
    length_ = std::max(0.f, clip.length);
    loop_ = clip.loop;
    events_ = clip.events;
    // The walk in Advance stops at the first event past the frame, so it needs time order. The
    // stable sort keeps events with equal times in catalogue order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    time_ = 0.f;
    playing_ = true;
    fresh_ = true;
    // Tells an Advance still on the stack that its playback was replaced, even when the same clip
    // is played again.
    ++generation_;
}

void ClipPlayer::Advance(float delta, const std::string& owner, const CallbackList<const AnimationEvent&>& events,
                         const CallbackList<const std::string&>& finished) {
    // A zero delta normally does nothing, but a fresh clip still gets one pass so that its events
    // at time 0 fire while time stands still.
    if (!playing_ || (delta <= 0.f && !fresh_)) return;
    const int generation = generation_;
    const std::string origin = "clip '" + name_ + "' on '" + owner + "'";
    const bool first = fresh_;
    fresh_ = false;
    const float from = time_;
    const float to = time_ + std::max(0.f, delta);
    // Fires the events of one cycle that fall in (from, upTo], so an event exactly on a frame
    // boundary fires once. The first pass also includes `from` itself, which lets time 0 through.
    // Returns false when the playback was stopped or replaced.
    auto fire = [&](float cycleStart, float upTo) {
        for (const AnimationEvent& ev : events_) {
            float at = cycleStart + ev.time;
            if (at > upTo) break;
            if (first ? at < from : at <= from) continue;
            events.Invoke(origin, ev);
            // Play called by a listener replaces events_, so the loop must end before it steps to
            // the next element.
            if (generation != generation_ || !playing_) return false;
        }
        return true;
    };

    // A clip without length is treated as a one-shot even if it is marked as looping, because the
    // cycle arithmetic below divides by length_. It finishes on its first advance.
    if (!loop_ || length_ <= 0.f) {
        // With length 1, from 0.9 and delta 0.3, the end is clamped to 1: events in (0.9, 1] fire,
        // then `finished`. Events placed beyond the length don't fire.
        const float end = std::min(to, length_);
        time_ = end;
        if (!fire(0.f, end)) return;
        if (to >= length_) {
            // Cleared before the listeners run, so one that starts another clip from `finished`
            // leaves it playing. The name is copied because that Play overwrites name_.
            playing_ = false;
            std::string name = name_;
            finished.Invoke(origin, name);
        }
        return;
    }
    // A looping clip: walk the cycles this frame spans (bounded, so a hitch stays cheap).
    float cycleStart = std::floor(from / length_) * length_;
    // With length 1, from 0.8 and delta 0.5, the frame reaches 1.3: an event at 0.2 is skipped in
    // the first cycle, fires at 1.2 in the second, and time_ wraps to 0.3. Past 64 cycles events
    // are dropped, but the wrapped time stays right. An early return leaves time_ to the new
    // playback.
    for (int n = 0; cycleStart <= to && n < 64; cycleStart += length_, ++n)
        if (!fire(cycleStart, to)) return;
    time_ = std::fmod(to, length_);
}

// ---- Animation ----

bool Animation::Play() {
    if (clip.empty()) {
        Log::Error("Animation on '" + name() + "' has no default clip to play");
        return false;
    }
    return Play(clip);
}

bool Animation::Play(const std::string& clipName) {
    const ClipInfo* info = ArtCatalog::FindClip(clipName);
    if (!info) {
        Log::Error("Animation on '" + name() + "': clip '" + clipName + "' is not in the art catalogue");
        return false;
    }
    player_.Play(*info);
    return true;
}

float Animation::ClipLength(const std::string& clipName) const {
    const ClipInfo* info = ArtCatalog::FindClip(clipName);
    if (!info) {
        Log::Error("Animation on '" + name() + "': clip '" + clipName + "' is not in the art catalogue");
        return 0.f;
    }
    return info->length;
}

// Runs at each enable, so the default clip restarts from 0. With playAutomatically off, a clip
// interrupted by disabling resumes where it was.
void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::AdvanceAnimation() {
    if (!isActiveAndEnabled()) return;
    // A negative speed counts as 0: clips hold still and don't run backwards.
    player_.Advance(AnimationDelta(unscaledTime) * std::max(0.f, speed), name(), Event, Finished);
}

bool Animation::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"clip", "playAutomatically", "speed", "unscaledTime"}, error)) return false;
    if (!ReadProp(props, "clip", clip, error)) return false;
    if (!ReadProp(props, "playAutomatically", playAutomatically, error)) return false;
    if (!ReadProp(props, "speed", speed, error)) return false;
    if (!ReadProp(props, "unscaledTime", unscaledTime, error)) return false;
    return true;
}

// Copies settings only. Listeners and the playback position stay behind, so a new setting must be
// added here as well as in Configure.
std::unique_ptr<Component> Animation::Clone() const {
    auto c = std::make_unique<Animation>();
    CopyIdentityTo(*c);
    c->clip = clip;
    c->playAutomatically = playAutomatically;
    c->speed = speed;
    c->unscaledTime = unscaledTime;
    return c;
}

// ---- Animator ----

const ClipInfo* Animator::FindStateClip(const std::string& stateName) const {
    if (!controller.empty())
        if (const ClipInfo* c = ArtCatalog::FindClip(controller + "/" + stateName)) return c;
    return ArtCatalog::FindClip(stateName);
}

// The trigger is recorded before the lookup, so WasTriggered sees it with or without a clip.
// Without one, the current state and its playback carry on.
void Animator::SetTrigger(const std::string& triggerName) {
    triggers_.push_back(triggerName);
    if (const ClipInfo* c = FindStateClip(triggerName)) {
        state_ = triggerName;
        player_.Play(*c);
        return;
    }
    // Many triggers only steer a state machine we do not have; one line per name is enough.
    Log::WarningOnce("animator:" + controller + "/" + triggerName,
                     "Animator on '" + name() + "': no clip for trigger '" + triggerName + "'; it is only recorded");
}

// After Jump then Run, resetting Jump changes nothing. After Jump twice, one entry goes and
// WasTriggered still finds the other. A clip that was started keeps playing.
void Animator::ResetTrigger(const std::string& triggerName) {
    // Triggers fire at once here, so resetting one only forgets that it was the latest.
    if (!triggers_.empty() && triggers_.back() == triggerName) triggers_.pop_back();
}

bool Animator::WasTriggered(const std::string& triggerName) const {
    return std::find(triggers_.begin(), triggers_.end(), triggerName) != triggers_.end();
}

bool Animator::Play(const std::string& stateName) {
    const ClipInfo* c = FindStateClip(stateName);
    if (!c) {
        Log::Error("Animator on '" + name() + "': no clip for state '" + stateName + "'");
        return false;
    }
    // Set only once a clip is found, so a failed Play keeps the old state. This is the state's
    // name, while Finished reports the clip's own name.
    state_ = stateName;
    player_.Play(*c);
    return true;
}

bool Animator::GetBool(const std::string& key) const {
    auto it = bools_.find(key);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& key) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? 0.f : it->second;
}

int Animator::GetInteger(const std::string& key) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::AdvanceAnimation() {
    if (!isActiveAndEnabled()) return;
    player_.Advance(AnimationDelta(unscaledTime) * std::max(0.f, speed), name(), Event, Finished);
}

bool Animator::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"controller", "state", "speed", "unscaledTime"}, error)) return false;
    if (!ReadProp(props, "controller", controller, error)) return false;
    if (!ReadProp(props, "state", defaultState, error)) return false;
    if (!ReadProp(props, "speed", speed, error)) return false;
    if (!ReadProp(props, "unscaledTime", unscaledTime, error)) return false;
    return true;
}

std::unique_ptr<Component> Animator::Clone() const {
    auto c = std::make_unique<Animator>();
    CopyIdentityTo(*c);
    c->controller = controller;
    c->defaultState = defaultState;
    c->speed = speed;
    c->unscaledTime = unscaledTime;
    return c;
}

REGISTER_COMPONENT(Animation);
REGISTER_COMPONENT(Animator);

}  // namespace engine

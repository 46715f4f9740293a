#pragma once
// Clip-animation stand-ins. Clips come from the art catalogue with a length, looping and events;
// nothing is moved, but who plays what and when it ends is exact. `Animation` plays a default or
// named clip; `Animator` plays the clip named by a state or trigger and remembers the triggers.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/render/ArtCatalog.h"

namespace engine {

// One clip's playback: time, looping, events as they pass, the end.
class ClipPlayer {
public:
    void Play(const ClipInfo& clip);
    void Stop() { playing_ = false; }
    // Advances by `delta` seconds, firing events as they pass and `finished` at the end of a
    // clip that does not loop.
    void Advance(float delta, const std::string& owner, const CallbackList<const AnimationEvent&>& events,
                 const CallbackList<const std::string&>& finished);

    bool isPlaying() const { return playing_; }
    const std::string& clipName() const { return name_; }
    float time() const { return time_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

private:
    std::string name_;
    float length_ = 0.f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
    float time_ = 0.f;
    bool playing_ = false;
    bool fresh_ = false;  // events at time 0 fire on the first frame
    int generation_ = 0;  // a listener that restarts the clip ends the old playback's walk
};

class Animation : public Behaviour, public Animated {
public:
    Animation() { receivesFrameCalls_ = false; }

    std::string clip;  // the default clip
    bool playAutomatically = true;
    float speed = 1.f;
    bool unscaledTime = false;

    bool Play();  // the default clip
    // Restarts with the named catalogue clip; false (and a log line) when there is no such clip.
    bool Play(const std::string& name);
    void Stop() { player_.Stop(); }
    bool isPlaying() const { return player_.isPlaying(); }
    bool IsPlaying(const std::string& name) const { return player_.isPlaying() && player_.clipName() == name; }
    const std::string& playingClip() const { return player_.clipName(); }
    float time() const { return player_.time(); }
    float ClipLength(const std::string& name) const;  // 0 and a log line when missing

    CallbackList<const AnimationEvent&> Event;
    CallbackList<const std::string&> Finished;  // with the clip name

    void OnEnable() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void AdvanceAnimation() override;
    ClipPlayer player_;
};

class Animator : public Behaviour, public Animated {
public:
    Animator() { receivesFrameCalls_ = false; }

    // Clips are looked up as "<controller>/<state>" first, then as "<state>".
    std::string controller;
    std::string defaultState;  // played when enabled
    float speed = 1.f;
    bool unscaledTime = false;

    // Records the trigger and plays the clip of that name when there is one.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool Play(const std::string& stateName);
    const std::vector<std::string>& triggers() const { return triggers_; }  // every trigger set, in order
    bool WasTriggered(const std::string& name) const;

    const std::string& currentState() const { return state_; }
    bool isPlaying() const { return player_.isPlaying(); }
    bool IsPlaying(const std::string& stateName) const { return player_.isPlaying() && state_ == stateName; }

    // Parameters are only remembered: there is no state machine to read them.
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    CallbackList<const AnimationEvent&> Event;
    CallbackList<const std::string&> Finished;  // with the clip name

    void OnEnable() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void AdvanceAnimation() override;
    const ClipInfo* FindStateClip(const std::string& stateName) const;
    ClipPlayer player_;
    std::string state_;
    std::vector<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace engine

#pragma once
// A particle-system stand-in: counts particles over time (emitted at `emissionRate` a second, each
// living `startLifetime`) without simulating them one by one, and draws one box with the preset
// name and the live count.
#include <deque>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem : public Behaviour, public Animated, public WorldDrawable {
public:
    ParticleSystem() { receivesFrameCalls_ = false; }

    bool loop = false;
    float duration = 1.f;       // seconds of emission per cycle
    float startLifetime = 1.f;
    float emissionRate = 10.f;  // particles a second
    Color startColor{1, 1, 1, 1};
    bool playOnAwake = true;
    bool unscaledTime = false;
    int maxParticles = 1000;
    Vec2 size{64, 64};          // of the placeholder, in pixels at 100 per unit
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Takes duration, lifetime, rate, looping, colour and size from a catalogue preset; false (and
    // a log line) when there is none.
    bool SetPreset(const std::string& name);
    const std::string& preset() const { return preset_; }

    void Play();
    // Stops emitting; live particles die out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { deaths_.clear(); }
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && deaths_.empty(); }
    bool IsAlive() const { return playing_ || !deaths_.empty(); }
    int particleCount() const { return static_cast<int>(deaths_.size()); }
    float time() const { return cycleTime_; }  // seconds into the current cycle

    void OnEnable() override;
    bool GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void AdvanceAnimation() override;
    void EmitBetween(float from, float to, double clockAtTo);

    std::string preset_;
    std::deque<double> deaths_;  // when each live particle dies
    double now_ = 0.0;           // simulation clock
    float cycleTime_ = 0.f;
    double emitCarry_ = 0.0;     // fractional particle owed to the next frame
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine

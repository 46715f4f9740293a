#pragma once
// Small sprites born at `emissionRate` a second (and `burst` at each cycle's start) inside the
// emitter's box, flying out at `startSpeed` under `gravity`, growing or shrinking from `startSize`
// to `endSize` and fading from their birth colour to `endColor` over `startLifetime`. Particles
// move in the object's own space, in pixels at 100 per world unit (canvas units under a canvas).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem : public Behaviour, public Animated, public WorldDrawable {
public:
    ParticleSystem() {
        receivesFrameCalls_ = false;
        SetIdle(true);  // until it plays
    }

    bool loop = false;
    float duration = 1.f;       // seconds of emission per cycle
    float startLifetime = 1.f;
    float emissionRate = 10.f;  // particles a second
    int burst = 0;              // particles at the start of each cycle
    Color startColor{1, 1, 1, 1};
    std::vector<Color> colors;  // when set, each particle is born in one of these instead
    std::optional<Color> endColor;  // unset: the birth colour faded out
    float startSpeed = 120.f;   // pixels a second
    float speedSpread = 0.5f;   // share of the speed drawn at random, 0..1
    float direction = 90.f;     // degrees, 90 is up
    float spread = 360.f;       // degrees of the cone around `direction`
    float gravity = 0.f;        // pixels a second squared, downwards
    float startSize = 14.f;     // pixels
    float endSize = 6.f;
    float spin = 0.f;           // most degrees a second a particle turns, either way
    std::string sprite;         // drawn for each particle; empty draws rounded squares
    bool playOnAwake = true;
    bool unscaledTime = false;
    int maxParticles = 1000;
    Vec2 size{64, 64};          // the box particles are born in, in pixels
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    struct Particle {
        Vec2 pos, vel;
        float age, life, rotation, spin, sizeScale;
        Color color;
    };

    // Takes duration, lifetime, rate, looping, colour and size from a catalogue preset; false (and
    // a log line) when there is none.
    bool SetPreset(const std::string& name);
    const std::string& preset() const { return preset_; }

    void Play();
    // Stops emitting; live particles die out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return cycleTime_; }  // seconds into the current cycle
    std::span<const Particle> particles() const { return particles_; }

    void OnEnable() override;
    bool GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const override;
    std::span<const DrawQuad> Quads() const override { return quads_; }
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void AdvanceAnimation() override;
    // Emission owed over [from, to] of the cycle, which ends `afterTo` seconds before the frame does.
    void EmitBetween(float from, float to, double afterTo);
    // One particle born `age` seconds ago, moved on to now.
    void Spawn(float age);
    void Reserve();
    void BuildQuads();
    float NextUnit();  // [0, 1)

    std::string preset_;
    std::vector<Particle> particles_;
    std::vector<DrawQuad> quads_;
    uint64_t rng_ = 0;
    uint64_t plays_ = 0;
    uint64_t stamp_ = 0;        // moves whenever what is drawn moves
    float cycleTime_ = 0.f;
    double emitCarry_ = 0.0;    // fractional particle owed to the next frame
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine

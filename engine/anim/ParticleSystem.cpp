/*
 * Simulates and draws small sprites emitted in timed cycles. Play seeds a private generator, emits
 * the first burst and wakes the system; AdvanceAnimation then moves live particles, removes dead
 * ones, emits what the elapsed time owes and rebuilds the quads that drawing reads. Particles born
 * partway through a frame are given their age and moved on to the frame's end, so emission doesn't
 * clump at frame boundaries. Once nothing plays or lives, the system goes idle until Play or Emit.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ArtCatalog.h"

namespace engine {
namespace {

// A SplitMix64 step: the state moves by a fixed odd constant and the output is a mix of it, so any
// seed works, zero included.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Each byte is xored in before the multiply, so the order of letters matters. Reading bytes as
// unsigned keeps non-ASCII names from sign-extending. Changing the hash changes what seeded runs
// draw.
uint64_t HashName(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The position must be updated before the velocity, as it uses the speed at the start of the step.
// With vel.y 100 and gravity 200, one step of 0.5 rises 50 - 25 = 25, and two steps of 0.25 rise
// 18.75 + 6.25, the same.
void Move(ParticleSystem::Particle& p, float dt, float gravity) {
    // Exact under constant gravity, so a particle lands where it would at any frame rate.
    p.pos.x += p.vel.x * dt;
    p.pos.y += p.vel.y * dt - 0.5f * gravity * dt * dt;
    p.vel.y -= gravity * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
}

}  // namespace

// An unknown name changes nothing. Settings outside the preset, such as burst, colors and gravity,
// keep their values, and live particles keep the lifetime and colour they were born with.
bool ParticleSystem::SetPreset(const std::string& presetName) {
    const ParticleInfo* info = ArtCatalog::FindParticle(presetName);
    if (!info) {
        Log::Error("ParticleSystem on '" + name() + "': particle preset '" + presetName +
                   "' is not in the art catalogue");
        return false;
    }
    preset_ = info->name;
    duration = info->duration;
    startLifetime = info->startLifetime;
    emissionRate = info->rate;
    loop = info->loop;
    startColor = info->startColor;
    size = info->size;
    return true;
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result can't round up to 1.
float ParticleSystem::NextUnit() { return static_cast<float>(SplitMix(rng_) >> 40) / static_cast<float>(1 << 24); }

// Room for the most particles the settings can keep alive, taken once, so steady play allocates nothing.
void ParticleSystem::Reserve() {
    // A floor on the cycle length avoids dividing by zero here; AdvanceAnimation uses the same
    // floor.
    const float cycle = std::max(1e-3f, duration);
    const float alive = loop ? startLifetime : std::min(startLifetime, cycle);
    // Counts the bursts that can overlap: a lifetime of 1.5 over a cycle of 1 gives ceil(2.5) = 3.
    // With burst 5, rate 10 and both times 1, a looping system asks for 10 + 10 + 2 = 22 places.
    const double bursts = burst * std::ceil(startLifetime / cycle + 1);
    const double most = bursts + std::ceil(std::max(0.f, emissionRate) * alive) + 2;
    // Clamped while still a double, so a huge rate is cut to maxParticles before the conversion to
    // size_t.
    const size_t want = static_cast<size_t>(std::clamp(most, 0.0, static_cast<double>(std::max(0, maxParticles))));
    if (particles_.capacity() < want) particles_.reserve(want);
    if (quads_.capacity() < want) quads_.reserve(want);
}

void ParticleSystem::Play() {
    // Playing a system that already plays carries on, as players of the classic API expect.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.f;
    emitCarry_ = 0.0;
    // Its own generator, seeded from the game's seed, the object's name and its play count: a seeded
    // run draws the same particles every time and takes nothing from the game's random sequence.
    rng_ = Random::SeedValue() ^ HashName(name()) ^ (++plays_ * 0x2545F4914F6CDD1Dull);
    Reserve();
    Emit(burst);  // wakes it
}

// Without `clear` the system stays awake, and AdvanceAnimation keeps moving the remaining
// particles until they die.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

// Leaves the play state and cycle clock alone, so a playing system goes on emitting. The quads go
// too, and the stamp moves because the picture changed.
void ParticleSystem::Clear() {
    particles_.clear();
    quads_.clear();
    ++stamp_;
}

// Also works on a stopped system: the particles live out their time without starting a cycle. The
// quads are rebuilt once, after the last spawn.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0.f);
    BuildQuads();
    if (IsAlive()) SetIdle(false);  // playing, or holding what was just emitted
}

void ParticleSystem::Spawn(float age) {
    // A particle whose whole life fits inside the rest of the frame is skipped. Skipped ones draw
    // no random numbers.
    if (particleCount() >= maxParticles || age >= startLifetime) return;
    Particle p{};
    // Braced initialisers run left to right, so x is drawn before y. Adding or reordering draws in
    // this method changes what every seeded run shows.
    p.pos = {(NextUnit() - 0.5f) * size.x, (NextUnit() - 0.5f) * size.y};
    // The spread is the full width of the cone: 90 with a spread of 360 and a draw of 0.75 gives
    // 180 degrees, to the left.
    const float angle = (direction + (NextUnit() - 0.5f) * spread) * Mathf::Deg2Rad;
    // speedSpread only slows particles down: 120 with 0.5 gives speeds above 60 and up to 120.
    const float speed = startSpeed * (1.f - Mathf::Clamp01(speedSpread) * NextUnit());
    p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = startLifetime;
    p.rotation = NextUnit() * 360.f;
    p.spin = (NextUnit() * 2.f - 1.f) * spin;
    p.sizeScale = 0.75f + 0.5f * NextUnit();
    p.color = startColor;
    if (!colors.empty())
        p.color = colors[std::min(colors.size() - 1, static_cast<size_t>(NextUnit() * colors.size()))];
    Move(p, age, gravity);
    particles_.push_back(p);
}

// At rate 10 over [0, 0.25] with nothing carried, 2.5 are owed: two are born, at 0.1 and 0.2, and
// 0.5 is carried over. The next quarter second then owes 3, the first born at 0.3.
void ParticleSystem::EmitBetween(float from, float to, double afterTo) {
    if (to <= from || emissionRate <= 0.f) return;
    const double rate = emissionRate;
    const double owedBefore = emitCarry_;
    emitCarry_ += rate * (to - from);
    // The small tolerance releases a particle when rounding leaves the sum just short of a whole
    // number. The carry can then dip below zero, hence the clamp on the next line.
    const int due = static_cast<int>(std::floor(emitCarry_ + 1e-9));
    emitCarry_ = std::max(0.0, emitCarry_ - due);
    for (int j = 1; j <= due; ++j) {
        // The j-th particle is born when the owed amount reaches j, so ages are spread like births.
        const double bornAt = from + (j - owedBefore) / rate;
        Spawn(static_cast<float>(std::max(0.0, afterTo + (to - bornAt))));
    }
}

void ParticleSystem::AdvanceAnimation() {
    // Nothing to move or emit until Play or Emit, which wake it.
    if (!IsAlive()) return SetIdle(true);
    // A disabled system is frozen but not idle, so it carries on from the same point when enabled
    // again.
    if (!isActiveAndEnabled()) return;
    const float delta = AnimationDelta(unscaledTime);
    if (delta <= 0.f) return;
    // Taken before the dead are removed, so the frame in which the last particle dies still
    // rebuilds the quads and clears it from the picture.
    const size_t before = particles_.size();
    // Live particles first: those born below are already moved on to the frame's end.
    for (Particle& p : particles_) Move(p, delta, gravity);
    // Not just the front: a lifetime changed mid-play leaves the deaths out of order.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life - 1e-6f; });
    if (playing_ && emitting_) {
        double remaining = delta;
        const float cycle = std::max(1e-3f, duration);
        // Cycle by cycle, so a looping system restarts its cycle clock and a one-shot stops on time.
        for (int n = 0; remaining > 1e-9 && emitting_ && n < 1000; ++n) {
            // With a cycle of 1, the clock at 0.9 and a delta of 0.3, the first pass emits over
            // [0.9, 1] with 0.2 left. A looping system then restarts at 0 and emits over [0, 0.2].
            const bool endsCycle = cycleTime_ + remaining >= cycle;
            const float end = endsCycle ? cycle : static_cast<float>(cycleTime_ + remaining);
            // Must be reduced before EmitBetween, which takes it as the time from the end of this
            // stretch to the end of the frame.
            remaining = endsCycle ? remaining - (cycle - cycleTime_) : 0.0;
            EmitBetween(cycleTime_, end, remaining);
            cycleTime_ = end;
            if (endsCycle) {
                if (loop) {
                    cycleTime_ = 0.f;
                    // The burst belongs to the moment the cycle turned over, so its particles are
                    // already `remaining` seconds old. The first cycle's burst comes from Play.
                    for (int i = 0; i < burst; ++i) Spawn(static_cast<float>(remaining));
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    // A one-shot counts as playing until its last particle is gone, not just until emission ends.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (before > 0 || !particles_.empty()) BuildQuads();
    if (!IsAlive()) SetIdle(true);
}

void ParticleSystem::BuildQuads() {
    quads_.clear();
    for (const Particle& p : particles_) {
        // A particle without a positive life is drawn at its end state, which avoids the division
        // by zero.
        const float t = p.life > 0 ? Mathf::Clamp01(p.age / p.life) : 1.f;
        // Without an endColor each particle fades to its own birth colour at zero alpha, so
        // systems with several colours keep their hues.
        Color end = endColor.value_or(Color{p.color.r, p.color.g, p.color.b, 0.f});
        quads_.push_back({p.pos, Mathf::Lerp(startSize, endSize, t) * p.sizeScale, p.rotation, Color::Lerp(p.color, end, t)});
    }
    ++stamp_;
}

// Runs at each enable, but Play returns early while the system is still emitting, so a looping one
// continues its cycle.
void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

bool ParticleSystem::GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const {
    if (!isActiveAndEnabled() || quads_.empty()) return false;
    out.label = sprite;
    out.hasColor = true;
    out.color = startColor;
    // Converts pixels to world units: a box of 64 becomes 0.64.
    out.size = size / 100.f;
    out.stamp = stamp_;
    sortingLayer = sortingLayerName;
    order = sortingOrder;
    return true;
}

bool ParticleSystem::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"preset", "loop", "duration", "startLifetime", "emissionRate", "burst", "startColor",
                                "colors", "endColor", "startSpeed", "speedSpread", "direction", "spread", "gravity",
                                "startSize", "endSize", "spin", "sprite", "playOnAwake", "unscaledTime",
                                "maxParticles", "size", "sortingLayer", "order"},
                        error))
        return false;
    // The preset first, so explicit values override it.
    if (props.contains("preset")) {
        std::string presetName;
        if (!ReadString(props["preset"], presetName)) {
            error = "\"preset\" must be a text";
            return false;
        }
        // An unknown preset is not a configuration error: its name is kept for preset() and the
        // other keys are still read over the current values.
        if (!SetPreset(presetName)) preset_ = presetName;  // logged
    }
    for (auto [key, field] : {std::pair{"duration", &duration}, std::pair{"startLifetime", &startLifetime},
                              std::pair{"emissionRate", &emissionRate}, std::pair{"startSpeed", &startSpeed},
                              std::pair{"speedSpread", &speedSpread}, std::pair{"direction", &direction},
                              std::pair{"spread", &spread}, std::pair{"gravity", &gravity},
                              std::pair{"startSize", &startSize}, std::pair{"endSize", &endSize},
                              std::pair{"spin", &spin}})
        if (props.contains(key) && !ReadFloat(props[key], *field)) {
            error = std::string("\"") + key + "\" must be a number";
            return false;
        }
    for (auto [key, field] : {std::pair{"loop", &loop}, std::pair{"playOnAwake", &playOnAwake},
                              std::pair{"unscaledTime", &unscaledTime}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    for (auto [key, field] : {std::pair{"maxParticles", &maxParticles}, std::pair{"order", &sortingOrder},
                              std::pair{"burst", &burst}})
        if (props.contains(key) && !ReadInt(props[key], *field)) {
            error = std::string("\"") + key + "\" must be a whole number";
            return false;
        }
    if (props.contains("colors")) {
        const Json& list = props["colors"];
        std::vector<Color> read;
        for (size_t i = 0; list.is_array() && i < list.size(); ++i)
            if (Color c; ReadColor(list[i], c)) read.push_back(c);
        // Unreadable entries were left out above, so a shorter result reveals them. `colors` is
        // replaced only when the whole list is good; an empty list brings back startColor.
        if (!list.is_array() || read.size() != list.size()) {
            error = "\"colors\" must be a list of colours";
            return false;
        }
        colors = std::move(read);
    }
    if (props.contains("endColor")) {
        Color c;
        if (!ReadColor(props["endColor"], c)) {
            error = "\"endColor\" must be a colour";
            return false;
        }
        endColor = c;
    }
    // Zero is allowed: no burst, or no particles at all.
    if (burst < 0 || maxParticles < 0) {
        error = "\"burst\" and \"maxParticles\" cannot be negative";
        return false;
    }
    if (!ReadProp(props, "startColor", startColor, error)) return false;
    if (!ReadProp(props, "size", size, error)) return false;
    if (!ReadProp(props, "sprite", sprite, error)) return false;
    if (!ReadProp(props, "sortingLayer", sortingLayerName, error)) return false;
    return true;
}

// Settings are copied one by one and not through SetPreset, which would undo values set over the
// preset. Particles, clock and play count are left out, so the copy starts idle.
std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto c = std::make_unique<ParticleSystem>();
    CopyIdentityTo(*c);
    c->preset_ = preset_;
    c->loop = loop;
    c->duration = duration;
    c->startLifetime = startLifetime;
    c->emissionRate = emissionRate;
    c->burst = burst;
    c->startColor = startColor;
    c->colors = colors;
    c->endColor = endColor;
    c->startSpeed = startSpeed;
    c->speedSpread = speedSpread;
    c->direction = direction;
    c->spread = spread;
    c->gravity = gravity;
    c->startSize = startSize;
    c->endSize = endSize;
    c->spin = spin;
    c->sprite = sprite;
    c->playOnAwake = playOnAwake;
    c->unscaledTime = unscaledTime;
    c->maxParticles = maxParticles;
    c->size = size;
    c->sortingLayerName = sortingLayerName;
    c->sortingOrder = sortingOrder;
    return c;
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine

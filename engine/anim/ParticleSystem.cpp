#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"

namespace engine {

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

void ParticleSystem::Play() {
    // Playing a system that already plays carries on, as players of the classic API expect.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.f;
    emitCarry_ = 0.0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) deaths_.push_back(now_ + startLifetime);
}

void ParticleSystem::EmitBetween(float from, float to, double clockAtTo) {
    if (to <= from || emissionRate <= 0.f) return;
    const double rate = emissionRate;
    const double owedBefore = emitCarry_;
    emitCarry_ += rate * (to - from);
    const int due = static_cast<int>(std::floor(emitCarry_ + 1e-9));
    emitCarry_ = std::max(0.0, emitCarry_ - due);
    for (int j = 1; j <= due && particleCount() < maxParticles; ++j) {
        // The j-th particle is born when the owed amount reaches j, so deaths are spread like births.
        const double bornAt = from + (j - owedBefore) / rate;
        const double born = clockAtTo - (to - bornAt);
        deaths_.push_back(born + startLifetime);
    }
}

void ParticleSystem::AdvanceAnimation() {
    if (!isActiveAndEnabled()) return;
    const float delta = AnimationDelta(unscaledTime);
    if (delta <= 0.f) return;
    const double frameEnd = now_ + delta;
    if (playing_ && emitting_) {
        double remaining = delta;
        const float cycle = std::max(1e-3f, duration);
        // Cycle by cycle, so a looping system restarts its cycle clock and a one-shot stops on time.
        for (int n = 0; remaining > 1e-9 && emitting_ && n < 1000; ++n) {
            const bool endsCycle = cycleTime_ + remaining >= cycle;
            const float end = endsCycle ? cycle : static_cast<float>(cycleTime_ + remaining);
            remaining = endsCycle ? remaining - (cycle - cycleTime_) : 0.0;
            EmitBetween(cycleTime_, end, frameEnd - remaining);
            cycleTime_ = end;
            if (endsCycle) {
                if (loop) cycleTime_ = 0.f;
                else emitting_ = false;
            }
        }
    }
    now_ = frameEnd;
    // Not just the front: a lifetime changed mid-play leaves the deaths out of order.
    std::erase_if(deaths_, [this](double death) { return death <= now_ + 1e-9; });
    if (playing_ && !emitting_ && deaths_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

bool ParticleSystem::GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& order) const {
    if (!isActiveAndEnabled() || deaths_.empty()) return false;
    const std::string& key = preset_.empty() ? name() : preset_;
    out.label = key + " x" + std::to_string(particleCount());
    out.colorKey = key;
    out.hasColor = true;
    out.color = startColor;
    out.size = size / 100.f;
    sortingLayer = sortingLayerName;
    order = sortingOrder;
    return true;
}

bool ParticleSystem::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"preset", "loop", "duration", "startLifetime", "emissionRate", "startColor",
                                "playOnAwake", "unscaledTime", "maxParticles", "size", "sortingLayer", "order"},
                        error))
        return false;
    // The preset first, so explicit values override it.
    if (props.contains("preset")) {
        std::string presetName;
        if (!ReadString(props["preset"], presetName)) {
            error = "\"preset\" must be a text";
            return false;
        }
        if (!SetPreset(presetName)) preset_ = presetName;  // logged; keeps the name for the box
    }
    for (auto [key, field] : {std::pair{"duration", &duration}, std::pair{"startLifetime", &startLifetime},
                              std::pair{"emissionRate", &emissionRate}})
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
    for (auto [key, field] : {std::pair{"maxParticles", &maxParticles}, std::pair{"order", &sortingOrder}})
        if (props.contains(key) && !ReadInt(props[key], *field)) {
            error = std::string("\"") + key + "\" must be a whole number";
            return false;
        }
    if (!ReadProp(props, "startColor", startColor, error)) return false;
    if (!ReadProp(props, "size", size, error)) return false;
    if (!ReadProp(props, "sortingLayer", sortingLayerName, error)) return false;
    return true;
}

std::unique_ptr<Component> ParticleSystem::Clone() const {
    auto c = std::make_unique<ParticleSystem>();
    CopyIdentityTo(*c);
    c->preset_ = preset_;
    c->loop = loop;
    c->duration = duration;
    c->startLifetime = startLifetime;
    c->emissionRate = emissionRate;
    c->startColor = startColor;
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

/*
 * Turns a group name into a linear gain by multiplying the levels met on the way up its parents,
 * and bends summed samples so they stay below full scale. Groups store only the name of their
 * parameter; the dB values sit in a separate map, so groups naming the same parameter share one
 * level. Each successful edit clears the cached gains and raises the generation together, because
 * callers may hold a gain until that number changes.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer() { Reset(); }

void AudioMixer::Reset() {
    ++generation_;
    gains_.clear();
    groups_.clear();
    parameters_.clear();
    AddGroup("Master", "MasterVol", "");
    AddGroup("Music", "MusicVol");
    AddGroup("Sound", "SoundVol");
}

void AudioMixer::AddGroup(const std::string& group, const std::string& volumeParameter, const std::string& parent) {
    ++generation_;
    gains_.clear();
    // Master never gets a parent: the default argument would make it its own, and the walk would
    // apply its gain 16 times.
    groups_[group] = Group{group == "Master" ? "" : parent, volumeParameter};
    // emplace leaves an existing value alone, so adding a group again keeps the level already set
    // for its parameter.
    if (!volumeParameter.empty()) parameters_.emplace(volumeParameter, 0.f);
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        Log::WarningOnce("mixer:" + parameter, "Audio mixer has no exposed parameter '" + parameter + "'");
        return false;
    }
    // clamp would let NaN through, as comparisons with it are false; it becomes silence instead.
    if (std::isnan(decibels)) decibels = MinDecibels;
    it->second = std::clamp(decibels, MinDecibels, MaxDecibels);
    ++generation_;
    gains_.clear();
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second = 0.f;
    ++generation_;
    gains_.clear();
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    for (const auto& [name, gain] : gains_)
        if (name == group) return gain;
    const float gain = WalkGain(group);
    gains_.emplace_back(group, gain);
    return gain;
}

float AudioMixer::WalkGain(const std::string& group) const {
    // The walk follows the map's own names, copying none.
    static const std::string master = "Master";
    const std::string& name = group.empty() ? master : group;
    auto it = groups_.find(name);
    if (it == groups_.end()) {
        Log::WarningOnce("mixer-group:" + name, "Audio mixer has no group '" + name + "'; it plays through Master");
        it = groups_.find(master);
    }
    float gain = 1.f;
    // Bounded walk: a group added under itself must not hang the mixer.
    for (int depth = 0; it != groups_.end() && depth < 16; ++depth) {
        // With Music at -6 dB and Master at -20 dB the product is about 0.501 * 0.1 = 0.05. A
        // group without an exposed parameter counts as 1.
        if (auto p = parameters_.find(it->second.volumeParameter); p != parameters_.end())
            gain *= p->second == 0.f ? 1.f : DecibelsToGain(p->second);
        if (it->second.parent.empty()) break;
        it = groups_.find(it->second.parent);
    }
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula would give 0.0001 at -80 dB, so the floor is cut to a true zero.
    if (std::isnan(decibels) || decibels <= MinDecibels) return 0.f;
    return std::pow(10.f, std::min(decibels, MaxDecibels) / 20.f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (!(gain > 0.f)) return MinDecibels;
    return std::clamp(20.f * std::log10(gain), MinDecibels, MaxDecibels);
}

float AudioMixer::SoftLimit(float sample) {
    if (std::isnan(sample)) return 0.f;
    const float magnitude = std::fabs(sample);
    if (magnitude <= LimitKnee) return sample;
    // tanh meets the straight line at the knee with the same slope, so the bend has no corner.
    constexpr float room = LimitCeiling - LimitKnee;
    // A sample of 1.0 gives 0.6 + 0.37 * tanh(0.4 / 0.37), about 0.894.
    const float bent = LimitKnee + room * std::tanh((magnitude - LimitKnee) / room);
    return std::copysign(std::min(bent, LimitCeiling), sample);
}

void AudioMixer::SoftLimit(float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) samples[i] = SoftLimit(samples[i]);
}

}  // namespace engine

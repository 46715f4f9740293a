#pragma once
// The game's mixer: named groups, each under a parent, whose volumes are exposed parameters in dB
// ("MusicVol", "SoundVol"). Gain is 10^(dB/20); -80 dB and below is silence.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr float MinDecibels = -80.f;
    static constexpr float MaxDecibels = 20.f;

    // The one mixer the game routes through: "Master" (MasterVol), and under it "Music" (MusicVol)
    // and "Sound" (SoundVol).
    static AudioMixer& Main();

    AudioMixer();
    // Adds or replaces a group; its volume is exposed as `volumeParameter` (empty: not exposed).
    void AddGroup(const std::string& group, const std::string& volumeParameter, const std::string& parent = "Master");
    bool HasGroup(const std::string& group) const { return groups_.count(group) > 0; }

    // Sets an exposed parameter, clamped to [-80, 20] dB; an unknown name logs once and returns false.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Back to 0 dB.
    bool ClearFloat(const std::string& parameter);

    // The product of the group's gain and its parents'; an empty name is "Master", an unknown one
    // logs once and plays at the master gain.
    float GroupGain(const std::string& group) const;
    // Moves on every change to a group or parameter, so a gain asked for once can be kept until then.
    uint64_t generation() const { return generation_; }

    // Drops every group and parameter change and builds the defaults again.
    void Reset();

    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

    // The sum of every voice goes through this on its way out. Samples up to LimitKnee pass as they
    // are, so a quiet mix keeps its level; above it they bend smoothly towards LimitCeiling, which
    // they never pass, so a crowd of loud sounds is squeezed rather than clipped at full scale.
    static constexpr float LimitKnee = 0.6f;
    static constexpr float LimitCeiling = 0.97f;
    static float SoftLimit(float sample);
    static void SoftLimit(float* samples, size_t count);

private:
    struct Group {
        std::string parent;
        std::string volumeParameter;
    };
    float WalkGain(const std::string& group) const;
    std::map<std::string, Group> groups_;
    std::map<std::string, float> parameters_;  // dB
    // Every voice asks every frame and a game has a few groups: their gains are kept until a group
    // or a parameter changes.
    mutable std::vector<std::pair<std::string, float>> gains_;
    uint64_t generation_ = 1;
};

}  // namespace engine

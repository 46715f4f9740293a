#pragma once
// Where sound goes: SDL2_mixer for play, or a recorder (headless runs and tests) that keeps every
// play and stop with its clip, effective volume and time, so tests can assert what was heard.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // Seconds of sound in a file, or a negative number when this backend cannot tell.
    virtual float ProbeLength(const std::string& file) = 0;
    // `voice` ids are unique for the run; a silent clip is still played (and recorded).
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // The voice's clip ran to its end on its own.
    virtual void Finished(int voice) = 0;
};

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume, Volume, Finished };
    Kind kind = Kind::Play;
    int voice = 0;
    std::string clip;     // resource path
    float volume = 0.f;   // effective: source, one-shot scale, mute, mixer group and listener
    bool loop = false;
    bool silent = false;  // no sound file
    double time = 0.0;    // real seconds since start-up
};

class RecordingAudioBackend : public AudioBackend {
public:
    std::string name() const override { return "recording"; }
    float ProbeLength(const std::string& file) override;
    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void Finished(int voice) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // What the voices now playing would sound like together for the next `frames` frames, mono at
    // RenderRate, each at its last volume and summed through the mixer's limiter as the device's mix
    // is; the voices move on by as much. Only WAV files are read; other clips sound silent here.
    static constexpr int RenderRate = 44100;
    std::vector<float> Render(int frames);
    // The plays, optionally of one clip path only.
    std::vector<AudioEvent> Plays(const std::string& clip = "") const;
    void Clear() { events_.clear(); }

private:
    void Record(AudioEvent::Kind kind, int voice, float volume);
    struct Live {
        int voice;
        std::string clip;
        bool loop;
        bool silent;
        std::string file;
        float volume = 0.f;
        bool paused = false;
        size_t position = 0;  // frames rendered so far
    };
    const std::vector<float>& Samples(const std::string& file);
    std::map<std::string, std::vector<float>> samples_;  // by file, mono at RenderRate
    std::vector<Live> live_;
    std::vector<AudioEvent> events_;
};

// SDL2_mixer on the default device; null with a reason when the device cannot open, `retry` false
// when SDL2_mixer itself is missing.
std::unique_ptr<AudioBackend> MakeSdlMixerBackend(std::string& error, bool& retry);

}  // namespace engine

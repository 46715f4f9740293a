#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Seconds of PCM in a WAV file, read with SDL alone (no audio device needed); negative on failure.
float WavLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return -1.f;
    SDL_FreeWAV(buffer);
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return -1.f;
    return static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(spec.freq);
}

class SdlMixerBackend : public AudioBackend {
public:
    ~SdlMixerBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string name() const override { return "SDL2_mixer"; }

    float ProbeLength(const std::string& file) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return -1.f;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&freq, &format, &channels)) return -1.f;
        const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        if (frameBytes <= 0 || freq <= 0) return -1.f;
        return static_cast<float>(chunk->alen) / static_cast<float>(frameBytes) / static_cast<float>(freq);
    }

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override {
        if (clip.isSilent()) return;
        Mix_Chunk* chunk = Chunk(clip.file());
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            Log::WarningOnce("audio:channels", std::string("Every sound channel is busy; a sound was dropped (") +
                                                   Mix_GetError() + ")");
            return;
        }
        // A channel freed by a finished sound is reused; forget whoever had it before.
        std::erase_if(channels_, [channel](const auto& kv) { return kv.second == channel; });
        channels_[voice] = channel;
        Mix_Volume(channel, ToMixVolume(volume));
    }

    void Stop(int voice) override {
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
        channels_.erase(voice);
    }

    void SetPaused(int voice, bool paused) override {
        if (int ch = Channel(voice); ch >= 0) {
            if (paused) Mix_Pause(ch);
            else Mix_Resume(ch);
        }
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    }

    void Finished(int voice) override { channels_.erase(voice); }

private:
    static int ToMixVolume(float volume) {
        return std::clamp(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
    }

    int Channel(int voice) const {
        auto it = channels_.find(voice);
        return it == channels_.end() ? -1 : it->second;
    }

    Mix_Chunk* Chunk(const std::string& file) {
        if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log::WarningOnce("audio-load:" + file, "Sound file " + file + " cannot be read: " + Mix_GetError());
        chunks_[file] = chunk;  // a failed file is remembered as null so it is not read again
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channels_;  // voice -> mixer channel
};

}  // namespace

// ---- recording ----

float RecordingAudioBackend::ProbeLength(const std::string& file) {
    if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".wav") == 0) return WavLength(file);
    return -1.f;
}

void RecordingAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    live_.push_back({voice, clip.path(), loop, clip.isSilent()});
    Record(AudioEvent::Kind::Play, voice, volume);
}

void RecordingAudioBackend::Stop(int voice) {
    Record(AudioEvent::Kind::Stop, voice, 0.f);
    std::erase_if(live_, [voice](const Live& l) { return l.voice == voice; });
}

void RecordingAudioBackend::SetPaused(int voice, bool paused) {
    Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, voice, 0.f);
}

void RecordingAudioBackend::SetVolume(int voice, float volume) { Record(AudioEvent::Kind::Volume, voice, volume); }

void RecordingAudioBackend::Finished(int voice) {
    Record(AudioEvent::Kind::Finished, voice, 0.f);
    std::erase_if(live_, [voice](const Live& l) { return l.voice == voice; });
}

void RecordingAudioBackend::Record(AudioEvent::Kind kind, int voice, float volume) {
    AudioEvent e;
    e.kind = kind;
    e.voice = voice;
    e.volume = volume;
    e.time = Time::realtimeAsDouble;
    for (const Live& l : live_)
        if (l.voice == voice) {
            e.clip = l.clip;
            e.loop = l.loop;
            e.silent = l.silent;
        }
    events_.push_back(std::move(e));
}

std::vector<AudioEvent> RecordingAudioBackend::Plays(const std::string& clip) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEvent::Kind::Play && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

// ---- SDL2_mixer ----

std::unique_ptr<AudioBackend> MakeSdlMixerBackend(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("SDL2_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(32);
    return std::make_unique<SdlMixerBackend>();
}

}  // namespace engine

/*
 * Carries the voices that Audio numbers either to SDL2_mixer or to a recorder that logs events and
 * can render the mix into memory. MakeSdlMixerBackend gets the library's functions from Mixer(),
 * opens the device and hands it to an SdlMixerBackend, whose destructor closes it again. Both
 * backends find a sound by its voice id, from Play until Stop or Finished. Neither decides when a
 * sound is over: Audio's clock does, and then calls Finished. Both paths end in
 * AudioMixer::SoftLimit, as a hook after the mix on a device that mixes in float and as the last
 * step of Render.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <type_traits>

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// SDL2_mixer and the codec libraries behind it are loaded the first time a run opens the sound
// device, so a run without sound (headless, tests) never pays for them at start-up.
struct MixerApi {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_SetPostMix) SetPostMix = nullptr;
};

// Loads the library and fills the table on the first call only; later calls return the same table,
// or the same failure text with null. A failed load is therefore final for the run, which is why
// MakeSdlMixerBackend leaves `retry` false when this returns null.
const MixerApi* Mixer(std::string& error) {
    static MixerApi api;
    static std::string failure;
    static const bool loaded = [] {
        void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!lib) {
            failure = std::string("SDL2_mixer cannot be loaded: ") + SDL_GetError();
            return false;
        }
        bool ok = true;
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
            // Only the first missing function is named: `ok` turns false just below and stays so.
            // One missing name makes the whole load fail, so callers never see a half-filled
            // table.
            if (!fn && ok) failure = std::string("SDL2_mixer has no ") + name;
            ok = ok && fn;
        };
        bind(api.OpenAudio, "Mix_OpenAudio");
        bind(api.Init, "Mix_Init");
        bind(api.AllocateChannels, "Mix_AllocateChannels");
        bind(api.QuerySpec, "Mix_QuerySpec");
        bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
        bind(api.Volume, "Mix_Volume");
        bind(api.HaltChannel, "Mix_HaltChannel");
        bind(api.Pause, "Mix_Pause");
        bind(api.Resume, "Mix_Resume");
        bind(api.FreeChunk, "Mix_FreeChunk");
        bind(api.CloseAudio, "Mix_CloseAudio");
        bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(api.SetPostMix, "Mix_SetPostMix");
        return ok;  // the library stays loaded for the rest of the run
    }();
    if (!loaded) error = failure;
    return loaded ? &api : nullptr;
}

// Starts at the highest byte so each shift makes room for the next lower one: 44 AC 00 00 gives
// 0x0000AC44, which is 44100. `bytes` may be at most 4, the width of the result.
uint32_t LittleEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Seconds of a plain PCM or float WAV file from its header alone, so a run that only times its
// sounds never loads SDL2 nor reads whole files. Frames cut short at the end of a truncated file
// do not count, as SDL counts them. NaN for a format only SDL can decode, negative for a file that
// is not a readable WAV.
float HeaderWavLength(const std::string& file) {
    constexpr float Unreadable = -1.f;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Unreadable;
    // The file was opened at its end, so the read position is its size.
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    unsigned char head[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return Unreadable;
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    uint64_t pos = 12;
    // Goes on only while a whole 8-byte chunk header fits. Positions are 64-bit, so adding a
    // 32-bit chunk size cannot wrap round and send the loop backwards.
    while (pos + 8 <= fileSize) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return Unreadable;
        const uint64_t size = LittleEndian(chunk + 4, 4);
        pos += 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // Only the first 16 bytes matter here. A longer format chunk needs no extra reading,
            // as each round seeks afresh from `pos`.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return Unreadable;
            format = LittleEndian(fmt, 2);
            channels = LittleEndian(fmt + 2, 2);
            rate = LittleEndian(fmt + 4, 4);
            bits = LittleEndian(fmt + 14, 2);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Unreadable;
            constexpr uint32_t Pcm = 1, Float = 3;
            // Tested before the channel and rate checks, so a compressed format that states 0 bits
            // goes to SDL rather than counting as unreadable.
            if ((format != Pcm && format != Float) || bits == 0 || bits % 8 != 0) return std::nanf("");
            if (channels == 0 || rate == 0) return Unreadable;
            // The subtraction cannot go below zero, since the loop condition made sure the chunk
            // header fits. If the header claims 1000 bytes but 403 remain, 16-bit stereo gives 403
            // / 4 = 100 whole frames.
            const uint64_t frames = std::min(size, fileSize - pos) / (bits / 8 * channels);
            return static_cast<float>(frames) / static_cast<float>(rate);
        }
        // A chunk of 5 bytes moves on by 6; without the padding byte the next header would be read
        // one byte too early.
        pos += size + (size & 1);  // chunks are padded to an even size
    }
    return Unreadable;
}

// Seconds of sound in a WAV file, read with SDL alone (no audio device needed); negative on failure.
float WavLength(const std::string& file) {
    // Both a real length and -1 are returned at once; only NaN falls through to the full decode by
    // SDL.
    if (const float length = HeaderWavLength(file); !std::isnan(length)) return length;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return -1.f;
    SDL_FreeWAV(buffer);
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return -1.f;
    return static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(spec.freq);
}

// Runs on the audio thread after every channel has been added in; it touches nothing but the buffer.
void SDLCALL LimitMix(void*, Uint8* stream, int len) {
    // `len` is in bytes. Reading them as floats holds because the hook is installed only when the
    // device reports AUDIO_F32SYS.
    AudioMixer::SoftLimit(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float));
}

// Owns the opened device and the decoded chunks. A voice without an entry in `channels_` (silent,
// unreadable, dropped, or its channel since reused) makes Stop, SetPaused and SetVolume do
// nothing.
class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(const MixerApi& mix) : mix_(mix) {}
    ~SdlMixerBackend() override {
        // The order matters: the hook goes first, then all channels are halted (-1) so none still
        // reads a chunk when it is freed, and the device closes last. Files that failed to load
        // are null here, which Mix_FreeChunk accepts.
        mix_.SetPostMix(nullptr, nullptr);
        mix_.HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) mix_.FreeChunk(chunk);
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string name() const override { return "SDL2_mixer"; }

    float ProbeLength(const std::string& file) override {
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk) return -1.f;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // SDL2_mixer converts a chunk to the device's format as it loads, so `alen` must be
        // divided by the device's frame size and rate, not the file's. At 44100 Hz in float stereo
        // a frame is 8 bytes, so 352800 bytes last one second.
        if (!mix_.QuerySpec(&freq, &format, &channels)) return -1.f;
        const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        if (frameBytes <= 0 || freq <= 0) return -1.f;
        return static_cast<float>(chunk->alen) / static_cast<float>(frameBytes) / static_cast<float>(freq);
    }

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override {
        if (clip.isSilent()) return;
        Mix_Chunk* chunk = Chunk(clip.file());
        if (!chunk) return;
        // The first -1 takes any free channel, the last sets no time limit. The loop count is the
        // number of repeats: -1 for endless, 0 to play once.
        const int channel = mix_.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
        if (channel < 0) {
            Log::WarningOnce("audio:channels", std::string("Every sound channel is busy; a sound was dropped (") +
                                                   Mix_GetError() + ")");
            return;
        }
        // A channel freed by a finished sound is reused; forget whoever had it before.
        std::erase_if(channels_, [channel](const auto& kv) { return kv.second == channel; });
        channels_[voice] = channel;
        // A channel keeps the volume of the sound it played before, so it is set for each new one.
        mix_.Volume(channel, ToMixVolume(volume));
    }

    void Stop(int voice) override {
        if (int ch = Channel(voice); ch >= 0) mix_.HaltChannel(ch);
        channels_.erase(voice);
    }

    void SetPaused(int voice, bool paused) override {
        if (int ch = Channel(voice); ch >= 0) {
            if (paused) mix_.Pause(ch);
            else mix_.Resume(ch);
        }
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) mix_.Volume(ch, ToMixVolume(volume));
    }

    // Forgets the channel without halting it, unlike Stop.
    void Finished(int voice) override { channels_.erase(voice); }

private:
    static int ToMixVolume(float volume) {
        // Rounds to the nearest step of 0 to 128: 0.3 gives 38.4 + 0.5, cut to 38. Volumes above 1
        // stay at 128.
        return std::clamp(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
    }

    int Channel(int voice) const {
        auto it = channels_.find(voice);
        return it == channels_.end() ? -1 : it->second;
    }

    Mix_Chunk* Chunk(const std::string& file) {
        if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
        // The final 1 makes the loader close the stream itself. The chunk is shared by every voice
        // that plays the file and lives until the backend is destroyed.
        Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) Log::WarningOnce("audio-load:" + file, "Sound file " + file + " cannot be read: " + Mix_GetError());
        chunks_[file] = chunk;  // a failed file is remembered as null so it is not read again
        return chunk;
    }

    const MixerApi& mix_;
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
    // Added before the event is recorded, because Record copies the clip's name, loop and silent
    // flags from `live_`. Stop and Finished record before they erase for the same reason.
    live_.push_back({voice, clip.path(), loop, clip.isSilent(), clip.file(), volume});
    Record(AudioEvent::Kind::Play, voice, volume);
}

void RecordingAudioBackend::Stop(int voice) {
    Record(AudioEvent::Kind::Stop, voice, 0.f);
    std::erase_if(live_, [voice](const Live& l) { return l.voice == voice; });
}

void RecordingAudioBackend::SetPaused(int voice, bool paused) {
    for (Live& l : live_)
        if (l.voice == voice) l.paused = paused;
    // Recorded even for a voice that is not live; such an event carries no clip name.
    Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, voice, 0.f);
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    for (Live& l : live_)
        if (l.voice == voice) l.volume = volume;
    Record(AudioEvent::Kind::Volume, voice, volume);
}

// Decodes a file once into mono floats at RenderRate and keeps the result, failures included, so
// Render can ask for it on each call.
const std::vector<float>& RecordingAudioBackend::Samples(const std::string& file) {
    if (auto it = samples_.find(file); it != samples_.end()) return it->second;
    std::vector<float>& out = samples_[file];  // a file that cannot be read stays empty: silent
    const bool wav = file.size() >= 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!wav || !SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return out;
    SDL_AudioCVT cvt;
    // Zero means no conversion is needed and a positive result that one is; SDL_ConvertAudio
    // handles both, so only negative values are refused.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, RenderRate) >= 0) {
        // The conversion works in place and its result may outgrow the input, so the buffer is
        // made `len_mult` times as large.
        std::vector<Uint8> work(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
        std::memcpy(work.data(), buffer, bytes);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) == 0) {
            out.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
            std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
        }
    }
    SDL_FreeWAV(buffer);
    return out;
}

std::vector<float> RecordingAudioBackend::Render(int frames) {
    // Each sound keeps its position between calls, so successive renders join up; a paused one
    // holds its place. A negative `frames` gives an empty mix.
    std::vector<float> mix(static_cast<size_t>(std::max(0, frames)), 0.f);
    for (Live& l : live_) {
        if (l.silent || l.paused) continue;
        const std::vector<float>& clip = Samples(l.file);
        // Also guards the loop below: an endless sound with no samples would wrap to 0 and read
        // past the end.
        if (clip.empty()) continue;
        for (float& out : mix) {
            if (l.position >= clip.size()) {
                // Ends this sound's share only; the rest of the buffer keeps what other voices
                // added. A looping clip of 3 samples over 5 frames plays 0, 1, 2, 0, 1 and resumes
                // at 2.
                if (!l.loop) break;
                l.position = 0;
            }
            out += clip[l.position++] * l.volume;
        }
    }
    AudioMixer::SoftLimit(mix.data(), mix.size());
    return mix;
}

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
    // An empty name matches every clip. Events come back as copies in the order they were
    // recorded.
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEvent::Kind::Play && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

// ---- SDL2_mixer ----

std::unique_ptr<AudioBackend> MakeSdlMixerBackend(std::string& error, bool& retry) {
    // Stays false only if the library cannot be used; from there on a failure lies with the
    // device, which may open later.
    retry = false;
    const MixerApi* mix = Mixer(error);
    if (!mix) return nullptr;
    retry = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    // Float samples: SDL sums the channels in float without clamping, so the limiter after the mix
    // sees the true sum of a busy kitchen and bends it under full scale instead of clipping it.
    if (mix->OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        error = std::string("SDL2_mixer: ") + Mix_GetError();
        // Undoes the SDL_InitSubSystem above, since no backend exists yet whose destructor would
        // do it. Without this each retry would leave one more reference on the audio subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Sets how many sounds can play at once: with 32 busy, the next Play gets no channel and its
    // sound is dropped with a warning.
    mix->AllocateChannels(32);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (mix->QuerySpec(&freq, &format, &channels) && format == AUDIO_F32SYS)
        mix->SetPostMix(LimitMix, nullptr);
    else
        Log::Warning("The sound device mixes in a format other than float; loud moments may clip");
    return std::make_unique<SdlMixerBackend>(*mix);
}

}  // namespace engine

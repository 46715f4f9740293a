#include "engine/audio/Audio.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Voice {
    int id = 0;
    Handle<AudioSource> source;
    bool hadSource = false;
    AudioClipPtr clip;
    float volumeScale = 1.f;
    bool loop = false;
    float delayLeft = 0.f;
    float time = 0.f;
    bool paused = false;         // by its source
    bool appliedPause = false;   // what the backend was last told
    bool started = false;        // the backend has been asked to play it
    float lastVolume = -1.f;
    float length = 0.f;  // the clip's, which never changes
    // What the volume was last worked out from; while all of it reads the same, so would the
    // volume, so a frame compares these instead of working it out again.
    std::string gainGroup;
    uint64_t gainGeneration = 0;  // the mixer's
    uint32_t seenSourceVolume = 0;
    uint32_t seenListenerVolume = 0;
    bool seenMute = false;
    float gain = 1.f;  // the mixer gain of `gainGroup`
};

// What every frame reads comes first, on one line.
struct alignas(64) AudioState {
    bool waitingForDevice = false;  // the recorder stands in and the device is tried again
    double retryAt = 0.0;           // real seconds
    std::unique_ptr<AudioBackend> backend;
    std::vector<Voice> voices;
    const AudioMixer* mixer = &AudioMixer::Main();  // asked for once, not every frame
    int nextVoice = 0;
    bool registered = false;
    int failedOpens = 0;
    Audio::DeviceOpener opener;
};

[[gnu::noinline]] AudioState& MakeState() {
    static AudioState s;
    return s;
}

// Asked for every frame; the making is kept out of line so the asking is a load and a test.
AudioState& S() {
    static AudioState& s = MakeState();
    return s;
}

template <class Word>
Word Load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// At namespace scope, made before any frame runs: asked for per voice, with no guard to read.
const std::string masterGroup;

const std::string& GroupOf(const AudioSource* src) { return src ? src->outputMixerGroup : masterGroup; }

[[gnu::noinline]] bool SameLongText(const char* p, const char* q, size_t n) { return std::memcmp(p, q, n) == 0; }

// Equal texts, compared in place: a group name is a few letters and every voice reads its own
// every frame, where a library compare costs more than the rest of the step. The two words
// compared overlap rather than run past the end.
inline bool SameText(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n > 16) return SameLongText(p, q, n);
    if (n >= 8) return Load<uint64_t>(p) == Load<uint64_t>(q) && Load<uint64_t>(p + n - 8) == Load<uint64_t>(q + n - 8);
    if (n >= 4) return Load<uint32_t>(p) == Load<uint32_t>(q) && Load<uint32_t>(p + n - 4) == Load<uint32_t>(q + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// By their bits: the volume is a function of them, so equal bits give the same volume, whatever
// they hold (a NaN included).
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// True when the volume would come out as it did last time it was worked out.
bool VolumeInputsHold(const Voice& v, const AudioSource* src, uint64_t mixerGeneration) {
    if (v.gainGeneration != mixerGeneration || v.seenListenerVolume != Bits(AudioListener::volume)) return false;
    if (!src) return v.gainGroup.empty();
    return v.seenMute == src->mute && v.seenSourceVolume == Bits(src->volume) &&
           SameText(v.gainGroup, src->outputMixerGroup);
}

// The gain is looked up by name only when the source's group or the mixer changed.
float GroupGain(Voice& v, const AudioSource* src, const AudioMixer& mixer) {
    const std::string& group = GroupOf(src);
    if (v.gainGeneration != mixer.generation() || !SameText(v.gainGroup, group)) {
        v.gain = mixer.GroupGain(group);
        v.gainGroup = group;
        v.gainGeneration = mixer.generation();
    }
    return v.gain;
}

float EffectiveVolume(Voice& v, const AudioSource* src, const AudioMixer& mixer) {
    float volume = v.volumeScale;
    if (src) {
        v.seenMute = src->mute;
        v.seenSourceVolume = Bits(src->volume);
        volume *= src->mute ? 0.f : std::clamp(src->volume, 0.f, 1.f);
    }
    v.seenListenerVolume = Bits(AudioListener::volume);
    return std::max(0.f, volume * GroupGain(v, src, mixer) * std::max(0.f, AudioListener::volume));
}

float EffectiveVolume(Voice& v) { return EffectiveVolume(v, v.source.get(), AudioMixer::Main()); }

// Off the steady path: only when something the volume reads has changed.
[[gnu::noinline]] void FollowVolume(Voice& v, const AudioSource* src) {
    const float volume = EffectiveVolume(v, src, AudioMixer::Main());
    if (std::fabs(volume - v.lastVolume) > 1e-4f) {
        v.lastVolume = volume;
        S().backend->SetVolume(v.id, volume);
    }
}

float Pitch(const AudioSource* src) { return src ? std::max(0.f, src->pitch) : 1.f; }

void Begin(Voice& v) {
    v.started = true;
    v.lastVolume = EffectiveVolume(v);
    S().backend->Play(v.id, *v.clip, v.lastVolume, v.loop);
}

[[gnu::noinline]] void Finish(const Voice& v) { S().backend->Finished(v.id); }

// Runs a playing voice on by `run` real seconds; false once it is over.
inline bool PlayOn(Voice& v, float run, const AudioSource* src, uint64_t mixerGeneration) {
    v.time += run * Pitch(src);
    if (!VolumeInputsHold(v, src, mixerGeneration)) FollowVolume(v, src);
    const float length = v.length;
    if (v.loop) {
        // Inside the loop the remainder is the time itself; the library call is kept for the wrap.
        if (length > 0.f && v.time >= length) v.time = std::fmod(v.time, length);
        return true;
    }
    if (v.time >= length) {
        Finish(v);
        return false;
    }
    return true;
}

// A voice whose source went away, that is paused or was, or that waits on its delay.
[[gnu::noinline]] bool AdvanceUnsteady(Voice& v, float delta, const AudioSource* src, uint64_t mixerGeneration) {
    if (v.hadSource && !src) {
        if (v.started) S().backend->Stop(v.id);
        return false;
    }
    const bool paused = v.paused || AudioListener::pause;
    if (v.started && paused != v.appliedPause) {
        S().backend->SetPaused(v.id, paused);
        v.appliedPause = paused;
    }
    if (paused) return true;
    float run = delta;
    if (v.delayLeft > 0.f) {
        v.delayLeft -= delta;
        if (v.delayLeft > 0.f) return true;
        run = -v.delayLeft;
        v.delayLeft = 0.f;
        Begin(v);
    }
    return PlayOn(v, run, src, mixerGeneration);
}

// Advances one voice by `delta` real seconds; false once it is over. Most frames a voice just
// plays on (no delay left, so it has begun), and that takes the short way.
inline bool Advance(Voice& v, float delta, uint64_t mixerGeneration) {
    const AudioSource* src = v.source.get();
    if ((v.hadSource && !src) || v.paused || v.appliedPause || AudioListener::pause || v.delayLeft > 0.f)
        return AdvanceUnsteady(v, delta, src, mixerGeneration);
    return PlayOn(v, delta, src, mixerGeneration);
}

bool TryOpenDevice();

void UpdateVoices() {
    auto& s = S();
    if (s.waitingForDevice && Time::realtimeAsDouble >= s.retryAt) TryOpenDevice();
    if (!s.backend) return;
    const float delta = Time::unscaledDeltaTime;
    const uint64_t mixerGeneration = s.mixer->generation();
    // As erase_if, in one loop the step is written into: a voice that is over leaves, the rest
    // close up in their order.
    std::vector<Voice>& voices = s.voices;
    const size_t count = voices.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!Advance(voices[i], delta, mixerGeneration)) continue;
        if (kept != i) voices[kept] = std::move(voices[i]);
        ++kept;
    }
    if (kept != count) voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(kept), voices.end());
}

void ResetAudio() {
    auto& s = S();
    if (s.backend)
        for (auto& v : s.voices)
            if (v.started) s.backend->Stop(v.id);
    s.voices.clear();
    // Not through Backend(): a reset must not be what opens the sound device.
    if (auto* rec = dynamic_cast<RecordingAudioBackend*>(s.backend.get())) rec->Clear();
    AudioMixer::Main().Reset();
    AudioClip::ClearCache();
    AudioListener::volume = 1.f;
    AudioListener::pause = false;
}

// The voices already under way carry on on the device: the looping ones (music, kitchen loops)
// start again there, the short ones are left to end on the recorder's clock.
void MoveToDevice(std::unique_ptr<AudioBackend> device) {
    auto& s = S();
    s.backend = std::move(device);
    for (Voice& v : s.voices) {
        if (!v.started || !v.loop) continue;
        Begin(v);
        if (v.appliedPause) s.backend->SetPaused(v.id, true);
    }
}

bool TryOpenDevice() {
    auto& s = S();
    std::string error;
    bool retry = false;
    std::unique_ptr<AudioBackend> device = s.opener ? s.opener(error, retry) : MakeSdlMixerBackend(error, retry);
    if (device) {
        if (s.failedOpens > 0)
            Log::Info("Sound device opened (" + device->name() + ") after " + std::to_string(s.failedOpens) +
                      " failed tries; sounds play again");
        s.waitingForDevice = false;
        s.failedOpens = 0;
        MoveToDevice(std::move(device));
        return true;
    }
    ++s.failedOpens;
    s.waitingForDevice = retry;
    s.retryAt = Time::realtimeAsDouble + Audio::RetrySeconds;
    if (s.failedOpens == 1) {
        std::string text = "Sound cannot open (" + error + "); sounds are recorded, not played";
        if (retry) text += ", and the sound device is tried again every " + std::to_string(static_cast<int>(Audio::RetrySeconds)) + " s";
        Log::Warning(text);
    }
    if (!s.backend) s.backend = std::make_unique<RecordingAudioBackend>();
    return false;
}

Voice* Find(int id) {
    for (auto& v : S().voices)
        if (v.id == id) return &v;
    return nullptr;
}

}  // namespace

void Audio::EnsureRegistered() {
    auto& s = S();
    if (s.registered) return;
    s.registered = true;
    // At the start of the frame, so behaviours see the time that passed before they run.
    Engine::AddSystem(Phase::Input, "audio", UpdateVoices);
    Engine::AddResetListener(ResetAudio);
}

AudioBackend& Audio::Backend() {
    EnsureRegistered();
    auto& s = S();
    if (!s.backend) {
        if (Application::isHeadless()) s.backend = std::make_unique<RecordingAudioBackend>();
        else TryOpenDevice();
    }
    return *s.backend;
}

RecordingAudioBackend* Audio::Recording() { return dynamic_cast<RecordingAudioBackend*>(&Backend()); }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    EnsureRegistered();
    auto& s = S();
    if (s.backend)
        for (auto& v : s.voices)
            if (v.started) s.backend->Stop(v.id);
    s.voices.clear();
    s.backend = std::move(backend);
    s.waitingForDevice = false;
    s.failedOpens = 0;
}

void Audio::SetDeviceOpener(DeviceOpener opener) { S().opener = std::move(opener); }

bool Audio::isWaitingForDevice() { return S().waitingForDevice; }

int Audio::StartVoice(AudioSource* source, AudioClipPtr clip, float volumeScale, bool loop, float delay) {
    Backend();
    if (!clip) return 0;
    auto& s = S();
    Voice v;
    v.id = ++s.nextVoice;
    v.source = Handle<AudioSource>(source);
    v.hadSource = source != nullptr;
    v.clip = std::move(clip);
    v.length = v.clip->length();
    v.volumeScale = std::max(0.f, volumeScale);
    v.loop = loop;
    v.delayLeft = std::max(0.f, delay);
    if (v.delayLeft <= 0.f) Begin(v);
    s.voices.push_back(std::move(v));
    return s.voices.back().id;
}

void Audio::StopVoice(int voice) {
    auto& s = S();
    std::erase_if(s.voices, [&](Voice& v) {
        if (v.id != voice) return false;
        if (v.started) s.backend->Stop(v.id);
        return true;
    });
}

// By identity, not by pointer: a source being destroyed already reads null through its handles.
static bool BelongsTo(const Voice& v, const AudioSource* source) {
    return v.hadSource && source && v.source.id() == source->GetInstanceID();
}

void Audio::StopVoicesOf(const AudioSource* source) {
    auto& s = S();
    std::erase_if(s.voices, [&](Voice& v) {
        if (!BelongsTo(v, source)) return false;
        if (v.started) s.backend->Stop(v.id);
        return true;
    });
}

void Audio::PauseVoicesOf(const AudioSource* source, bool paused) {
    for (auto& v : S().voices)
        if (BelongsTo(v, source)) v.paused = paused;
    // Applied now rather than next frame, so a pause in the same frame as a stop reads right.
    for (auto& v : S().voices)
        if (BelongsTo(v, source) && v.started && v.appliedPause != (paused || AudioListener::pause)) {
            v.appliedPause = paused || AudioListener::pause;
            S().backend->SetPaused(v.id, v.appliedPause);
        }
}

bool Audio::IsVoiceAlive(int voice) { return voice != 0 && Find(voice) != nullptr; }

float Audio::VoiceTime(int voice) {
    const Voice* v = Find(voice);
    return v ? v->time : 0.f;
}

int Audio::LiveVoiceCount() { return static_cast<int>(S().voices.size()); }

}  // namespace engine

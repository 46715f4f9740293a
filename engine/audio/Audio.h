#pragma once
// The audio system: picks the backend, keeps the playing voices and their effective volumes, and
// ends each voice when its clip's time has run out.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

struct Audio {
    // Chosen on first use: the recorder when headless or when SDL audio cannot open (logged once).
    static AudioBackend& Backend();
    // The recorder, or null when sound goes to SDL2_mixer.
    static RecordingAudioBackend* Recording();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);

    // Voices. A voice plays `clip` for `source` (which may go away: its voices stop with it).
    static int StartVoice(AudioSource* source, AudioClipPtr clip, float volumeScale, bool loop, float delay);
    static void StopVoice(int voice);
    static void StopVoicesOf(const AudioSource* source);
    static void PauseVoicesOf(const AudioSource* source, bool paused);
    // Playing, waiting on its delay, or paused, but not yet over.
    static bool IsVoiceAlive(int voice);
    static float VoiceTime(int voice);
    static int LiveVoiceCount();

    // Hooks the per-frame update and the engine reset once per run.
    static void EnsureRegistered();
};

}  // namespace engine

#pragma once
// The audio system: picks the backend, keeps the playing voices and their effective volumes, and
// ends each voice when its clip's time has run out.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

struct Audio {
    // Chosen on first use: the recorder when headless. In a window the sound device is opened; when
    // it cannot open, the failure is logged once, sounds are recorded meanwhile and the device is tried
    // again every RetrySeconds of real time, the looping sounds moving over once it opens.
    static AudioBackend& Backend();
    // The recorder, or null when sound goes to SDL2_mixer.
    static RecordingAudioBackend* Recording();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);

    static constexpr double RetrySeconds = 5.0;
    // What opens the sound device: null with a reason when it cannot, `retry` false when trying again
    // cannot help (the library is missing). SDL2_mixer unless replaced; an empty function restores it.
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>(std::string& error, bool& retry)>;
    static void SetDeviceOpener(DeviceOpener opener);
    // True while the recorder stands in for a device that would not open and is tried again.
    static bool isWaitingForDevice();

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

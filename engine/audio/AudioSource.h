#pragma once
// A sound emitter on an object: a clip with volume, pitch, looping and mute, routed to a mixer
// group. AudioListener holds the global volume and pause.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1.f;
    bool loop = false;
    float pitch = 1.f;  // also how fast the clip's time runs; the SDL backend does not shift pitch
    bool mute = false;
    bool playOnAwake = true;
    std::string outputMixerGroup;  // empty: "Master"

    void SetClip(std::string_view path) { clip = AudioClip::Load(path); }

    // Restarts `clip` from the beginning; a source without a clip logs and stays silent.
    void Play();
    void PlayDelayed(float seconds);  // in real time
    // Fires `shot` over whatever plays, at `volumeScale` of this source's volume; Stop ends it too.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    // True from Play until the clip's length has passed (forever when looping, paused excepted);
    // a delayed play counts as playing while it waits.
    bool isPlaying() const;
    float time() const;  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void StartMain(float delay);
    int voice_ = 0;  // the clip played by Play; one-shots are tracked by the audio system alone
    bool paused_ = false;
};

struct AudioListener {
    static inline float volume = 1.f;  // multiplies everything
    static inline bool pause = false;  // holds every sound where it is
};

}  // namespace engine

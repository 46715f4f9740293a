/*
 * Plays clips by asking Audio for voices and keeps the id of just one, the main clip's. One-shots
 * leave no id here, so they are reached through the calls that name this source, which Stop,
 * Pause, UnPause and the destructor use. Play replaces the main voice alone, and isPlaying and
 * time report on that voice alone.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

namespace engine {

AudioSource::AudioSource() {
    receivesFrameCalls_ = false;
    Audio::EnsureRegistered();
}

AudioSource::~AudioSource() { Audio::StopVoicesOf(this); }

void AudioSource::StartMain(float delay) {
    // The old voice ends before the clip is checked, so Play with no clip still silences the
    // previous one.
    if (voice_) Audio::StopVoice(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip) {
        Log::Error("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    voice_ = Audio::StartVoice(this, clip, 1.f, loop, delay);
}

void AudioSource::Play() { StartMain(0.f); }

void AudioSource::PlayDelayed(float seconds) { StartMain(seconds); }

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot) {
        Log::Error("PlayOneShot on '" + name() + "' was given no clip");
        return;
    }
    Audio::StartVoice(this, shot, volumeScale, false, 0.f);
}

void AudioSource::Stop() {
    Audio::StopVoicesOf(this);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    Audio::PauseVoicesOf(this, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    Audio::PauseVoicesOf(this, false);
}

// voice_ keeps its id after the clip runs out, so Audio is asked whether it still lives.
bool AudioSource::isPlaying() const { return !paused_ && Audio::IsVoiceAlive(voice_); }

float AudioSource::time() const { return Audio::IsVoiceAlive(voice_) ? Audio::VoiceTime(voice_) : 0.f; }

void AudioSource::OnEnable() {
    // Runs at each enable, not just the first; since disabling stops the voice, the clip starts
    // again from its beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Absent keys leave their fields as they are. Unknown keys are refused before anything changes,
// but a bad value found later leaves the fields read before it already set.
bool AudioSource::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"clip", "volume", "loop", "pitch", "mute", "playOnAwake", "outputMixerGroup", "output"},
                        error))
        return false;
    if (props.contains("clip")) {
        std::string path;
        if (!ReadString(props["clip"], path)) {
            error = "\"clip\" must be a sound path such as \"Sounds/coin\"";
            return false;
        }
        clip = path.empty() ? nullptr : AudioClip::Load(path);
    }
    for (auto [key, field] : {std::pair{"volume", &volume}, std::pair{"pitch", &pitch}})
        if (props.contains(key) && !ReadFloat(props[key], *field)) {
            error = std::string("\"") + key + "\" must be a number";
            return false;
        }
    for (auto [key, field] : {std::pair{"loop", &loop}, std::pair{"mute", &mute}, std::pair{"playOnAwake", &playOnAwake}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    // "output" is read second, so it wins when both are given.
    for (const char* key : {"outputMixerGroup", "output"})
        if (props.contains(key) && !ReadString(props[key], outputMixerGroup)) {
            error = std::string("\"") + key + "\" must be a mixer group name";
            return false;
        }
    return true;
}

std::unique_ptr<Component> AudioSource::Clone() const {
    // Settings are copied but not voice_ or paused_, so the copy starts with no sound of its own.
    // A new setting has to be added here as well as in Configure.
    auto c = std::make_unique<AudioSource>();
    CopyIdentityTo(*c);
    c->clip = clip;
    c->volume = volume;
    c->loop = loop;
    c->pitch = pitch;
    c->mute = mute;
    c->playOnAwake = playOnAwake;
    c->outputMixerGroup = outputMixerGroup;
    return c;
}

REGISTER_COMPONENT(AudioSource);

}  // namespace engine

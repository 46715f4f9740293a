/*
 * Checks how loud sounds play, when they start and stop, and which backend carries them, without
 * needing a sound card. Tests start sounds through an AudioSource, advance time with RunFor or
 * Frame, then read the events or the mixed samples kept by a RecordingAudioBackend. Loudness is a
 * product of the one-shot scale, the source's volume, the gains of its mixer group and that
 * group's parents, and the listener's volume. The mixer, the listener volume and the backend are
 * shared by the whole program, so the fixtures set them up around each test. A gain changed while
 * a voice plays is looked for only after at least one frame has run.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Appends a little-endian number of `size` bytes.
void Put(std::string& out, uint32_t v, int size) {
    // Lowest byte first: 8000 is 0x1F40, so with a size of 4 it is written as 40 1F 00 00. Bytes
    // of the value above `size` are dropped.
    for (int i = 0; i < size; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// The header of a mono PCM WAV whose data is `bytes` long.
std::string MonoWavHeader(uint32_t rate, uint16_t bits, uint32_t bytes) {
    std::string out = "RIFF";
    // A RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk with its
    // header and 8 for the data chunk's header make 36, plus the samples.
    Put(out, 36 + bytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    // For 16 bits at 44100 Hz this is 88200, and the block align after it is 2.
    Put(out, rate * (bits / 8), 4);  // bytes a second
    Put(out, bits / 8, 2);           // block align
    Put(out, bits, 2);
    out += "data";
    Put(out, bytes, 4);
    return out;
}

// A mono 8-bit WAV of `seconds` of silence at 8 kHz.
std::string Wav(float seconds) {
    const uint32_t rate = 8000, bytes = static_cast<uint32_t>(rate * seconds);
    std::string out = MonoWavHeader(rate, 8, bytes);
    // 8-bit PCM is unsigned, so silence is the midpoint 128; zero bytes would be a constant full
    // negative level. A quarter of a second takes 2000 of them.
    out.append(bytes, static_cast<char>(128));
    return out;
}

// A mono 16-bit WAV at 44.1 kHz of a 441 Hz sine peaking at `peak` of full scale.
std::string ToneWav(float seconds, float peak) {
    const uint32_t rate = 44100, frames = static_cast<uint32_t>(rate * seconds);
    std::string out = MonoWavHeader(rate, 16, frames * 2);
    // One period is exactly 44100 / 441 = 100 frames, so frame 25 lands on the crest and the
    // measured peak is the asked one. With a peak of 0.9 that sample is 29490. The value goes
    // through int16_t first so that negative samples keep their two's complement bits.
    for (uint32_t i = 0; i < frames; ++i)
        Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767.0 * peak * std::sin(2 * M_PI * 441.0 * i / rate)))), 2);
    return out;
}

// The largest distance from zero on either side, so a negative crest counts as much as a positive
// one. An empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Gives each test a catalogue entry with a length of 0.4 seconds but no sound file, so timing and
// volume can be tested without writing a WAV. Tests that need real samples write their own asset
// before loading it.
class AudioFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue is emptied before the merge, so that the entry below is the only clip
        // length a test can depend on.
        ArtCatalog::Clear();
        ArtCatalog::Merge(Json::parse(R"({ "clips": { "Sounds/missing": 0.4 } })"), "test");
        recorder = Audio::Recording();
        ASSERT_NE(recorder, nullptr) << "headless runs record sound";
    }

    // Play on awake is turned off so that a voice starts only when the test asks for it, which
    // keeps the counts of recorded plays exact. An empty group plays at the Master gain.
    AudioSource* MakeSource(const std::string& group = "") {
        auto* src = Make<AudioSource>("Speaker");
        src->playOnAwake = false;
        src->outputMixerGroup = group;
        return src;
    }

    // Borrowed from Audio, which owns the backend, and fetched once in SetUp. DeviceOpen replaces
    // the backend after that, so its tests go through Audio::Recording() or `device` instead.
    RecordingAudioBackend* recorder = nullptr;
};

struct GainCase {
    float decibels;
    float gain;
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

// Gain is 10 to the power of dB / 20, so -20 gives 0.1 and 6.0206 gives 2. From -80 down the
// result is a true zero. The -79.9 case expects 1.0116e-4, just more than the tolerance away from
// 0, so a cut to silence that began too early would fail.
TEST_P(MixerGain, DecibelsBecomeGain) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(GetParam().decibels), GetParam().gain, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, MixerGain,
                         ::testing::Values(GainCase{0.f, 1.f}, GainCase{-6.0206f, 0.5f}, GainCase{-20.f, 0.1f},
                                           GainCase{-40.f, 0.01f}, GainCase{-79.9f, 1.0116e-4f},
                                           GainCase{-80.f, 0.f}, GainCase{-120.f, 0.f}, GainCase{6.0206f, 2.f}));

TEST_F(AudioFixture, ExposedParametersClampAndChainThroughParentGroups) {
    AudioMixer& mixer = AudioMixer::Main();
    // Setting -200 succeeds but is stored as -80, the floor at which the gain is exactly 0.
    ASSERT_TRUE(mixer.SetFloat("MusicVol", -200.f));
    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("MusicVol", db));
    EXPECT_FLOAT_EQ(db, -80.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Music"), 0.f);

    mixer.SetFloat("SoundVol", -6.0206f);
    mixer.SetFloat("MasterVol", -6.0206f);
    // Sound hangs under Master, so the two halvings multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(mixer.GroupGain("Sound"), 0.25f, 1e-4f);

    EXPECT_FALSE(mixer.SetFloat("VoiceVol", 0.f));
    EXPECT_TRUE(Logged("no exposed parameter 'VoiceVol'", LogLevel::Warning));
}

// Gains are kept between frames; each change to a parameter or a group must show at once.
TEST_F(AudioFixture, GroupGainFollowsEveryChangeAfterBeingAsked) {
    AudioMixer& mixer = AudioMixer::Main();
    // Asking before any change matters: it gives the mixer a gain to keep, so the checks below
    // would catch a stale one.
    EXPECT_FLOAT_EQ(mixer.GroupGain("Sound"), 1.f);
    mixer.SetFloat("SoundVol", -6.0206f);
    EXPECT_NEAR(mixer.GroupGain("Sound"), 0.5f, 1e-4f);
    // Adding a group under a name already in use redefines that group. Sound keeps its own 0.5 and
    // now also takes the gain of Music, which makes 0.25 once MusicVol is halved.
    mixer.AddGroup("Sound", "SoundVol", "Music");  // moved under Music
    mixer.SetFloat("MusicVol", -6.0206f);
    EXPECT_NEAR(mixer.GroupGain("Sound"), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.5f, 1e-4f);
    mixer.ClearFloat("MusicVol");
    EXPECT_NEAR(mixer.GroupGain("Sound"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Nowhere"), 1.f);  // plays through Master
    mixer.SetFloat("MasterVol", -80.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Nowhere"), 0.f);
    mixer.Reset();
    EXPECT_FLOAT_EQ(mixer.GroupGain("Sound"), 1.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(""), 1.f);
}

TEST_F(AudioFixture, OneShotIsRecordedAtItsEffectiveVolume) {
    WriteAsset("audio/Sounds/coin.wav", Wav(0.25f));
    AudioSource* src = MakeSource("Sound");
    src->volume = 0.5f;
    AudioMixer::Main().SetFloat("SoundVol", -6.0206f);
    AudioListener::volume = 0.8f;
    // Time passes before the play so that its recorded time differs from zero; it may be off by
    // one frame of 1/60 second.
    RunFor(0.5);

    AudioClipPtr coin = AudioClip::Load("Sounds/coin");
    EXPECT_FALSE(coin->isSilent());
    EXPECT_NEAR(coin->length(), 0.25f, 1e-3f);
    src->PlayOneShot(coin, 0.5f);

    auto plays = recorder->Plays("Sounds/coin");
    ASSERT_EQ(plays.size(), 1u);
    // One-shot scale 0.5, source volume 0.5, Sound group 0.5 and listener 0.8 multiply to 0.1.
    EXPECT_NEAR(plays[0].volume, 0.5f * 0.5f * 0.5f * 0.8f, 1e-4f);
    EXPECT_NEAR(plays[0].time, 0.5, 1.0 / 60 + 1e-6);
    // Silent here means that the clip has no file. This one has a file, though its samples are all
    // silence.
    EXPECT_FALSE(plays[0].silent);
    EXPECT_FALSE(src->isPlaying());  // a one-shot is not the source's clip
}

// Up to LimitKnee a sample passes unchanged; above it the curve keeps rising but never passes
// LimitCeiling. It is the same on both sides of zero, so a wave is bent evenly.
TEST(AudioLimiter, QuietSamplesPassAndLoudOnesBendUnderFullScale) {
    for (float s : {0.f, 0.1f, 0.45f, AudioMixer::LimitKnee}) {
        EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(s), s);
        EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(-s), -s);
    }
    float last = AudioMixer::LimitKnee;
    for (float s : {0.65f, 0.8f, 1.f, 1.5f, 3.f, 12.f, 1e6f}) {
        const float out = AudioMixer::SoftLimit(s);
        // A strict rise is asked for only up to 1.5. Far above that the curve is so flat that
        // neighbouring inputs may round to the same float, so there it must only not fall.
        if (s <= 1.5f) EXPECT_GT(out, last) << s << " is louder than the sample before it and must stay so";
        EXPECT_GE(out, last) << s;
        EXPECT_LE(out, AudioMixer::LimitCeiling) << s;
        EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(-s), -out);
        last = out;
    }
    // A NaN sample becomes 0, so that one bad value does not reach the output.
    EXPECT_EQ(AudioMixer::SoftLimit(std::nanf("")), 0.f);
}

// A busy kitchen: sixteen loud sounds at once sum to many times full scale, yet what comes out of the
// mix stays under it; a quiet sound alone, before and after the crowd, keeps its own level.
TEST_F(AudioFixture, ACrowdOfLoudSoundsNeverReachesFullScaleAndAQuietOneKeepsItsLevel) {
    WriteAsset("audio/Sounds/pan.wav", ToneWav(0.5f, 0.9f));
    WriteAsset("audio/Sounds/tick.wav", ToneWav(0.5f, 0.8f));
    constexpr int Frames = 4400;  // whole periods of the tone, so a sound started later is in step
    AudioSource* quiet = MakeSource();
    quiet->PlayOneShot(AudioClip::Load("Sounds/tick"), 0.5f);
    // The tone peaks at 0.8 and is played at a scale of 0.5, so 0.4 is expected.
    EXPECT_NEAR(Peak(recorder->Render(Frames)), 0.4f, 2e-3f) << "a quiet sound alone plays as loud as it is";
    // The tick lasts 22050 frames and only 4400 have been rendered, so it would otherwise sound on
    // into the crowd.
    Audio::StopVoicesOf(quiet);

    // Sixteen tones in step, each peaking at 0.9, add up to 14.4 times full scale before limiting.
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 16; ++i) {
        crowd.push_back(MakeSource());
        crowd.back()->PlayOneShot(AudioClip::Load("Sounds/pan"), 1.f);
    }
    const std::vector<float> busy = recorder->Render(Frames);
    EXPECT_GT(Peak(busy), AudioMixer::LimitKnee) << "the crowd is loud";
    EXPECT_LT(Peak(busy), 1.f) << "but never at full scale";
    for (AudioSource* src : crowd) Audio::StopVoicesOf(src);

    quiet->PlayOneShot(AudioClip::Load("Sounds/tick"), 0.5f);
    EXPECT_NEAR(Peak(recorder->Render(Frames)), 0.4f, 2e-3f) << "and after the crowd it is not turned down";
    // The first tick is still sounding, so this adds 0.8 * 0.2 = 0.16 to its 0.4. The sum of 0.56
    // must come out unbent.
    quiet->PlayOneShot(AudioClip::Load("Sounds/tick"), 0.2f);
    EXPECT_NEAR(Peak(recorder->Render(Frames)), 0.56f, 2e-3f) << "two quiet sounds add up as they are";
}

TEST_F(AudioFixture, MissingClipPlaysSilentlyForItsCatalogueLengthAndLogsOnce) {
    AudioSource* src = MakeSource();
    src->SetClip("Sounds/missing");
    src->Play();
    // The clip lasts 0.4 seconds: it is still playing at 0.3 and over by 0.5, although there are
    // no samples to run out.
    RunFor(0.3);
    EXPECT_TRUE(src->isPlaying());
    RunFor(0.2);
    EXPECT_FALSE(src->isPlaying());

    src->PlayOneShot(AudioClip::Load("Sounds/missing"));
    auto plays = recorder->Plays("Sounds/missing");
    // The recorder keeps plays that have ended, so both the clip and the one-shot are counted.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].silent);
    int lines = 0;
    // Each matching line adds one. The clip is asked for twice but may be reported only once.
    for (const LogLine& l : Log::Captured()) lines += l.text.find("'Sounds/missing' has no file") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioFixture, MixerChangeReachesASoundAlreadyPlaying) {
    AudioSource* music = MakeSource("Music");
    music->SetClip("Sounds/missing");
    music->loop = true;
    music->Play();
    RunFor(1.0);
    EXPECT_TRUE(music->isPlaying());  // looping outlives the clip length

    AudioMixer::Main().SetFloat("MusicVol", -80.f);
    RunFor(0.1);

    const auto& events = recorder->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(events.back().volume, 0.f);
}

// A playing voice keeps its volume between frames; every change to the mixer, the listener or to
// the source's volume, mute or group must reach it on the next frame.
struct VolumeChange {
    // Also serves as the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    // Runs while the voice is already playing at 0.5.
    std::function<void(AudioSource&, AudioMixer&)> change;
    float volume;  // the voice's volume after it
};

// Lets a failing case print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const VolumeChange& c) { return out << c.what; }

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class VoiceGain : public AudioFixture, public ::testing::WithParamInterface<VolumeChange> {};

TEST_P(VoiceGain, FollowsTheChange) {
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetFloat("MusicVol", -6.0206f);  // 0.5
    mixer.SetFloat("SoundVol", -20.f);     // 0.1
    AudioSource* src = MakeSource("Music");
    src->SetClip("Sounds/missing");
    src->loop = true;
    src->Play();
    RunFor(0.1);
    // Fixes the starting volume, so that the value checked later can only come from the change.
    ASSERT_NEAR(recorder->Plays("Sounds/missing").at(0).volume, 0.5f, 1e-4f);

    GetParam().change(*src, mixer);
    RunFor(0.05);
    const auto& events = recorder->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Volume);
    EXPECT_NEAR(events.back().volume, GetParam().volume, 1e-4f);
}

// Each case starts from Music at 0.5 with source and listener at 1. Setting Master to -20 dB gives
// 0.5 * 0.1 = 0.05, and so does moving Music under Sound. Clearing MusicVol or resetting the mixer
// gives 1, and halving the source or listener volume gives 0.25.
INSTANTIATE_TEST_SUITE_P(
    Changes, VoiceGain,
    ::testing::Values(
        VolumeChange{"SourceMovesToSound", [](AudioSource& s, AudioMixer&) { s.outputMixerGroup = "Sound"; }, 0.1f},
        VolumeChange{"SourceMovesToMaster", [](AudioSource& s, AudioMixer&) { s.outputMixerGroup.clear(); }, 1.f},
        VolumeChange{"ParameterSet", [](AudioSource&, AudioMixer& m) { m.SetFloat("MasterVol", -20.f); }, 0.05f},
        VolumeChange{"ParameterCleared", [](AudioSource&, AudioMixer& m) { m.ClearFloat("MusicVol"); }, 1.f},
        VolumeChange{"GroupMoved", [](AudioSource&, AudioMixer& m) { m.AddGroup("Music", "MusicVol", "Sound"); }, 0.05f},
        VolumeChange{"MixerReset", [](AudioSource&, AudioMixer& m) { m.Reset(); }, 1.f},
        VolumeChange{"SourceVolume", [](AudioSource& s, AudioMixer&) { s.volume = 0.5f; }, 0.25f},
        VolumeChange{"SourceMuted", [](AudioSource& s, AudioMixer&) { s.mute = true; }, 0.f},
        VolumeChange{"ListenerVolume", [](AudioSource&, AudioMixer&) { AudioListener::volume = 0.5f; }, 0.25f},
        VolumeChange{"ListenerSilenced", [](AudioSource&, AudioMixer&) { AudioListener::volume = 0.f; }, 0.f}),
    [](const ::testing::TestParamInfo<VolumeChange>& info) { return std::string(info.param.what); });

// A group renamed in place to another of the same length, differing in one letter (first, middle
// or last) of names short and long: the voice must move to the new group's gain.
struct Rename {
    const char* from;  // under Music, at 0.5
    const char* to;    // under Sound, at 0.1
};

std::ostream& operator<<(std::ostream& out, const Rename& r) { return out << r.from << " -> " << r.to; }

class VoiceGroupRename : public AudioFixture, public ::testing::WithParamInterface<Rename> {};

TEST_P(VoiceGroupRename, ReachesTheNewGroupsGain) {
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetFloat("MusicVol", -6.0206f);
    mixer.SetFloat("SoundVol", -20.f);
    // With no parameter of its own a group has just its parent's gain, so `from` plays at 0.5 and
    // `to` at 0.1.
    mixer.AddGroup(GetParam().from, "", "Music");
    mixer.AddGroup(GetParam().to, "", "Sound");
    AudioSource* src = MakeSource(GetParam().from);
    src->SetClip("Sounds/missing");
    src->loop = true;
    src->Play();
    RunFor(0.1);
    ASSERT_NEAR(recorder->Plays("Sounds/missing").at(0).volume, 0.5f, 1e-4f);

    const size_t eventsBefore = recorder->events().size();
    std::string& group = src->outputMixerGroup;
    // The copy below writes exactly group.size() characters and reads as many from `to`, so the
    // lengths must match.
    ASSERT_EQ(group.size(), std::string(GetParam().to).size());
    // Overwriting the characters keeps the string's object and length as they were. Only its
    // contents tell the two groups apart, so noticing the change takes a comparison of the whole
    // name.
    std::copy_n(GetParam().to, group.size(), group.begin());
    Frame();
    const auto& events = recorder->events();
    // One frame must be enough, and it must send the new volume once and nothing else.
    ASSERT_EQ(events.size(), eventsBefore + 1);
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Volume);
    EXPECT_NEAR(events.back().volume, 0.1f, 1e-4f);
}

// Lengths run from 1 to 19 characters, so a comparison that passed over the tail or middle of a
// name would leave a voice at 0.5.
INSTANTIATE_TEST_SUITE_P(Names, VoiceGroupRename,
                         ::testing::Values(Rename{"A", "B"}, Rename{"Mus", "Muz"}, Rename{"Fryer", "Fryes"},
                                           Rename{"Kitchen", "Kitchem"}, Rename{"Kitchen", "Litchen"},
                                           Rename{"Ambience", "Ambiencf"}, Rename{"Ambience", "Bmbience"},
                                           Rename{"KitchenLoops", "KitchfnLoops"},
                                           Rename{"KitchenLoopsLeft", "KitchenLoopsLefu"},
                                           Rename{"KitchenLoopsLeft", "KitchenLoppsLeft"},
                                           Rename{"KitchenLoopsFarLeft", "KitchenLoopsFarLefu"},
                                           Rename{"KitchenLoopsFarLeft", "KitchenLoopsGarLeft"}));

// Frames that change nothing the volume is made of, or change it by less than the backend is told
// about, send nothing; a real change is sent once.
TEST_F(AudioFixture, AVoiceIsToldItsVolumeOnlyWhenItMoves) {
    AudioMixer::Main().SetFloat("MusicVol", -6.0206f);
    AudioSource* src = MakeSource("Music");
    src->SetClip("Sounds/missing");
    src->loop = true;
    src->volume = 0.8f;
    src->Play();
    // Counts over the whole recording, so the result is a running total and not the number since
    // the last call.
    auto volumeEvents = [&] {
        return std::count_if(recorder->events().begin(), recorder->events().end(),
                             [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Volume; });
    };
    // Writing the same values again every frame must not count as a change. The voice started at
    // 0.8 * 0.5 = 0.4 and stays there.
    for (int i = 0; i < 30; ++i) {
        src->volume = 0.8f;
        src->mute = false;
        src->outputMixerGroup = "Music";
        AudioListener::volume = 1.f;
        Frame();
    }
    EXPECT_EQ(volumeEvents(), 0);

    src->volume = 0.80005f;  // 0.4 -> 0.400025: under the step the backend hears
    RunFor(0.2);
    EXPECT_EQ(volumeEvents(), 0);

    // 0.6 * 0.5 = 0.3 is a real step. It is sent on one frame and not repeated on the others in
    // these 0.2 seconds.
    src->volume = 0.6f;
    RunFor(0.2);
    ASSERT_EQ(volumeEvents(), 1);
    EXPECT_NEAR(recorder->events().back().volume, 0.3f, 1e-4f);
}

TEST_F(AudioFixture, DelayedPlayStartsAfterItsDelayAndStopEndsEverything) {
    AudioSource* src = MakeSource();
    src->SetClip("Sounds/missing");
    src->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though the backend has heard
    // nothing yet.
    EXPECT_TRUE(src->isPlaying());
    RunFor(0.4);
    EXPECT_TRUE(recorder->Plays().empty());
    RunFor(0.2);
    ASSERT_EQ(recorder->Plays().size(), 1u);
    EXPECT_NEAR(recorder->Plays()[0].time, 0.5, 1.0 / 60 + 1e-6);

    // The delayed clip began at 0.5 and lasts 0.4 seconds, so at 0.6 it still sounds. With this
    // one-shot there are two voices, and Stop must end both.
    src->PlayOneShot(AudioClip::Load("Sounds/missing"));
    src->Stop();
    int stops = 0;
    for (const AudioEvent& e : recorder->events()) stops += e.kind == AudioEvent::Kind::Stop;
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(Audio::LiveVoiceCount(), 0);
}

TEST_F(AudioFixture, DestroyedSourceFallsSilent) {
    AudioSource* src = MakeSource();
    src->SetClip("Sounds/missing");
    src->loop = true;
    src->Play();
    // No frame runs after this, so the voice must be stopped by the destruction itself. A looping
    // clip would otherwise never end.
    DestroyImmediate(src->gameObject());
    EXPECT_EQ(Audio::LiveVoiceCount(), 0);
    EXPECT_EQ(recorder->events().back().kind, AudioEvent::Kind::Stop);
}

// A window whose sound device will not open at first: the failure is logged once, the recorder
// stands in, the device is tried again every RetrySeconds, and the looping music moves to it
// once it opens while a finished one-shot does not.
class DeviceOpen : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The opener holds `this`, so TearDown must take it away before the fixture is gone.
        Audio::SetDeviceOpener([this](std::string& error, bool& retry) -> std::unique_ptr<AudioBackend> {
            ++tries;
            retry = retryable;
            // With `failures` at 2 the first two tries fail and the third opens.
            if (tries <= failures) {
                error = "no such device";
                return nullptr;
            }
            auto d = std::make_unique<RecordingAudioBackend>();
            // Ownership passes to the caller, so this plain pointer is good only while Audio keeps
            // that backend.
            device = d.get();
            return d;
        });
        Application::SetHeadless(false);
        // Drops the recorder so that a device has to be opened. The opener is in place by then,
        // and a test can still set `failures` and `retryable` before its first sound.
        Audio::UseBackend(nullptr);
    }
    // Undoes SetUp and leaves a recorder in place, before the base fixture cleans up.
    void TearDown() override {
        Audio::SetDeviceOpener({});
        Audio::UseBackend(std::make_unique<RecordingAudioBackend>());
        Application::SetHeadless(true);
        AudioFixture::TearDown();
    }
    int Warnings() const {
        int n = 0;
        for (const LogLine& l : Log::Captured()) n += l.level == LogLevel::Warning && l.text.find("Sound cannot open") != std::string::npos;
        return n;
    }

    int tries = 0;
    int failures = 2;
    bool retryable = true;
    RecordingAudioBackend* device = nullptr;
};

TEST_F(DeviceOpen, FailureIsLoggedOnceAndTheDeviceTriedAgainUntilItOpens) {
    AudioSource* music = MakeSource("Music");
    music->SetClip("Sounds/missing");
    music->loop = true;
    music->Play();
    // Play itself makes the first try; no frame has run yet.
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(Audio::isWaitingForDevice());
    EXPECT_TRUE(Logged("Sound cannot open (no such device)", LogLevel::Warning));
    ASSERT_NE(Audio::Recording(), nullptr) << "the recorder stands in meanwhile";

    // The checks fall half a second before the first retry, half a second after it, and then one
    // whole retry period later, so a frame's rounding cannot change the counts.
    RunFor(Audio::RetrySeconds - 0.5);
    EXPECT_EQ(tries, 1) << "no new try before the retry time";
    RunFor(1.0);
    EXPECT_EQ(tries, 2);
    RunFor(Audio::RetrySeconds);
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(Logged("after 2 failed tries", LogLevel::Info));
    EXPECT_FALSE(Audio::isWaitingForDevice());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(&Audio::Backend(), device);
    ASSERT_EQ(device->Plays().size(), 1u) << "the looping music carries on on the device";
    EXPECT_EQ(device->Plays()[0].clip, "Sounds/missing");
    EXPECT_TRUE(device->Plays()[0].loop);

    RunFor(Audio::RetrySeconds * 2);
    EXPECT_EQ(tries, 3) << "an open device is not opened again";
    music->PlayOneShot(AudioClip::Load("Sounds/missing"));
    EXPECT_EQ(device->Plays().size(), 2u);
}

TEST_F(DeviceOpen, MissingLibraryIsReportedOnceAndNotTriedAgain) {
    // The opener now reports that trying again is useless. `failures` is set high so that further
    // tries would raise the count and still not open a device.
    retryable = false;
    failures = 100;
    MakeSource()->PlayOneShot(AudioClip::Load("Sounds/missing"));
    RunFor(Audio::RetrySeconds * 3);
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(Audio::isWaitingForDevice());
    EXPECT_EQ(Warnings(), 1);
    // The recorder stays on as the backend, so sounds can still be played.
    EXPECT_NE(Audio::Recording(), nullptr);
}

}  // namespace

/*
 * Checks that the stored music and sound switches reach the cached flags, the mixer's levels and
 * the mute of the effect source. The tests write the switches through Prefs, call PlayAllAudio or
 * StopAllAudio, and read the outcome back from the mixer, where 0 dB is on and -80 dB is off.
 * AudioManage is made first in each test, because the effect source and the list of requested
 * sounds are read from it.
 */
#include "core/state/GameSettingSound.h"

#include <gtest/gtest.h>

#include "core/state/GameSettingCaches.h"
#include "core/ui/AudioManage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "level/kitchen/ManageSoundBase.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"

namespace {

// db starts at 1234, a level no test expects, so a parameter that GetFloat leaves unwritten fails
// the comparison instead of passing as 0 dB.
float Level(const char* parameter) {
    float db = 1234.f;
    engine::AudioMixer::Main().GetFloat(parameter, db);
    return db;
}

class GameSettingSoundTest : public testsupport::EngineTest {};

TEST_F(GameSettingSoundTest, PlayAllAudioAppliesTheStoredSwitchesToMixerAndEffects) {
    AudioManage* audio = Make<AudioManage>("AudioManage");
    engine::Prefs::SetInt("MusicVol", 1);
    engine::Prefs::SetInt("SoundVol", 0);
    GameSettingSound::PlayAllAudio();
    EXPECT_TRUE(GameSettingCaches::isEnableMusic);
    EXPECT_FALSE(GameSettingCaches::isEnableSound);
    EXPECT_EQ(Level("MusicVol"), 0.f);
    EXPECT_EQ(Level("SoundVol"), -80.f);
    EXPECT_TRUE(audio->_sound->mute);

    // The usual way back after a pause that left the levels silenced.
    engine::Prefs::SetInt("SoundVol", 1);
    // The sound switch was stored as 1 just before this stop, so the next PlayAllAudio must read
    // the switches again: SoundVol goes from -80 to 0 and the mute from the first call is lifted.
    GameSettingSound::StopAllAudio();
    EXPECT_EQ(Level("MusicVol"), -80.f);
    GameSettingSound::PlayAllAudio();
    EXPECT_EQ(Level("MusicVol"), 0.f);
    EXPECT_EQ(Level("SoundVol"), 0.f);
    EXPECT_FALSE(audio->_sound->mute);
}

// The pause, the rescue offers and a broken condition silence the music and the kitchen's working
// sounds; the clicks, the error sound and the result's jingle on the effect source stay audible.
TEST_F(GameSettingSoundTest, SilencingTheKitchenLeavesTheSoundEffectsAudible) {
    AudioManage* audio = Make<AudioManage>("AudioManage");
    engine::Prefs::SetInt("MusicVol", 1);
    engine::Prefs::SetInt("SoundVol", 1);
    engine::GameObject* station = Object("Pan1");
    station->AddComponent<engine::AudioSource>();
    ManageSoundPan1* pan = station->AddComponent<ManageSoundPan1>();
    ASSERT_TRUE(pan->audioSource);
    const engine::AudioMixer& mixer = engine::AudioMixer::Main();
    const std::string effects = audio->_sound->outputMixerGroup, kitchen = pan->audioSource->outputMixerGroup;
    // If both sources shared one group, the gains of 1 and 0 expected after StopAllAudio could not
    // both hold, so the test ends here.
    ASSERT_NE(effects, kitchen);

    GameSettingSound::StopAllAudio();
    EXPECT_EQ(Level("MusicVol"), -80.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(effects), 1.f) << "the effects stay on";
    EXPECT_FLOAT_EQ(mixer.GroupGain(kitchen), 0.f) << "the kitchen is silent";
    GameSettingSound::PlayAllAudio();
    EXPECT_FLOAT_EQ(mixer.GroupGain(effects), 1.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(kitchen), 1.f);

    // The player's sound switch still silences both.
    engine::Prefs::SetInt("SoundVol", 0);
    GameSettingSound::PlayAllAudio();
    EXPECT_FLOAT_EQ(mixer.GroupGain(effects), 0.f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(kitchen), 0.f);
}

TEST_F(GameSettingSoundTest, FlySoundFollowsTheRewardKind) {
    AudioManage* audio = Make<AudioManage>("AudioManage");
    GameSettingSound::PlaySoundRun(REWARD_TYPE::Coins);
    GameSettingSound::PlaySoundRun(REWARD_TYPE::DoubleCoins);
    EXPECT_EQ(audio->requestedSounds(), (std::vector<std::string>{"Sounds/snd_CoinRun", "Sounds/snd_DiamondGain"}));
}

}  // namespace

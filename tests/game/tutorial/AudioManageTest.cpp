/*
 * Checks how the audio manager turns stored switches into mixer levels, where 0 dB is on and -80
 * dB is off, and how it behaves when the application is left and resumed. Settings travel from the
 * preferences to the manager and on to the shared mixer, which the tests read back. Leaving is
 * simulated by pause messages to the engine, which also act on the global time scale. Playback is
 * checked through a recording backend that lists the clips played.
 */
#include "core/ui/AudioManage.h"

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"
#include "level/flow/UIGameplayManager.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialManage.h"

namespace {

// The start value 1234 matches no level expected here, so a parameter that the mixer doesn't fill
// in fails the comparison.
float Level(const char* parameter) {
    float db = 1234.f;
    engine::AudioMixer::Main().GetFloat(parameter, db);
    return db;
}

class AudioManageTest : public testsupport::EngineTest {
protected:
    AudioManage* Start() { return Make<AudioManage>("AudioManage"); }
};

TEST_F(AudioManageTest, SwitchesReadAsOnOnlyWhenStoredAsOne) {
    struct Case {
        int stored;  // -1: no entry
        float expected;
    };
    // A missing entry counts as on, while a stored 2 counts as off: the test is for exactly 1, not
    // for non-zero.
    const Case cases[] = {{-1, 0.f}, {1, 0.f}, {0, -80.f}, {2, -80.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::DeleteKey("MusicVol");
        if (c.stored >= 0) engine::Prefs::SetInt("MusicVol", c.stored);
        EXPECT_EQ(AudioManage::ReadSwitch("MusicVol"), c.expected == 0.f);
    }
    // The preferences are written before the manager is made, because it applies them to the mixer
    // as it starts.
    engine::Prefs::SetInt("MusicVol", 0);
    engine::Prefs::DeleteKey("SoundVol");
    AudioManage* audio = Start();
    EXPECT_FALSE(audio->isPlayMusic);
    EXPECT_EQ(Level("MusicVol"), -80.f);
    EXPECT_EQ(Level("SoundVol"), 0.f);
    ASSERT_TRUE(audio->_sound);
    EXPECT_FALSE(audio->_sound->mute);
}

TEST_F(AudioManageTest, SettingsPersistUnderTheirKeysAndDriveTheMixer) {
    AudioManage* audio = Start();
    audio->SettingMusic(false);
    audio->SettingSound(true);
    // The fallback 7 is neither 0 nor 1, so a key that was never written can't pass for a saved
    // setting.
    EXPECT_EQ(engine::Prefs::GetInt("MusicVol", 7), 0);
    EXPECT_EQ(engine::Prefs::GetInt("SoundVol", 7), 1);
    EXPECT_EQ(Level("MusicVol"), -80.f);
    EXPECT_EQ(Level("SoundVol"), 0.f);
    audio->SettingMusic(true);
    audio->SettingSound(false);
    EXPECT_EQ(engine::Prefs::GetInt("MusicVol", 7), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SoundVol", 7), 0);
    EXPECT_EQ(Level("MusicVol"), 0.f);
    EXPECT_EQ(Level("SoundVol"), -80.f);
}

TEST_F(AudioManageTest, LeaveSilencesAndStopsTimeReturnRestoresOnlyWhatWasOn) {
    struct Case {
        bool music;
        int leaves;  // a repeated leave report must not keep the game frozen
    };
    // In the cases with two leaves, the second arrives when the levels are already -80 and time
    // already stands at 0. If it recorded those as the state to restore, the return would leave
    // the game silent and frozen.
    const Case cases[] = {{true, 1}, {false, 1}, {true, 2}, {false, 2}};
    AudioManage* audio = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " leaves " << c.leaves);
        audio->SettingMusic(c.music);
        audio->SettingSound(true);
        engine::Time::timeScale = 1.f;
        for (int i = 0; i < c.leaves; ++i) engine::Engine::SendApplicationPause(true);
        EXPECT_EQ(Level("MusicVol"), -80.f);
        EXPECT_EQ(Level("SoundVol"), -80.f);
        EXPECT_EQ(engine::Time::timeScale, 0.f);
        engine::Engine::SendApplicationPause(false);
        EXPECT_EQ(Level("MusicVol"), c.music ? 0.f : -80.f);
        EXPECT_EQ(Level("SoundVol"), 0.f);
        EXPECT_EQ(engine::Time::timeScale, 1.f);
        // The three flags must be cleared on return, or a later leave would start from old marks.
        EXPECT_FALSE(audio->checkOpenMusic);
        EXPECT_FALSE(audio->checkOpenSound);
        EXPECT_FALSE(audio->checkTimeScale);
    }
}

TEST_F(AudioManageTest, GamePausedBeforeLeavingStaysPausedAfterReturn) {
    Start();
    // Time is stopped before the leave, so the return must not set it to 1. The music is expected
    // to stay at -80 as well.
    engine::Time::timeScale = 0.f;
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_EQ(Level("MusicVol"), -80.f);
}

TEST_F(AudioManageTest, ReturnMidLevelOpensThePausePopupUnlessATutorialRuns) {
    Start();
    auto* gameplay = Make<UIGameplayManager>("UIGameplayManager");
    auto* tutorial = Make<TutorialManage>("TutorialManage");
    GameSetting::isStartGame = true;
    GameSetting::isOnPause = false;
    // The same leave and return runs twice in mid-level, first with a tutorial active and then
    // without, so the tutorial flag is what decides about the popup.
    tutorial->isTutorial = true;
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    EXPECT_EQ(gameplay->popupsShown(), 0);
    tutorial->isTutorial = false;
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    EXPECT_EQ(gameplay->popupsShown(), 1);
    EXPECT_EQ(gameplay->lastPopup(), "GamePause");
}

TEST_F(AudioManageTest, MapMusicRunsOnButRestartsAfterAnotherTrack) {
    AudioManage* audio = Start();
    engine::RecordingAudioBackend* rec = engine::Audio::Recording();
    ASSERT_NE(rec, nullptr);
    // An unusual volume shows whether starting the map track overwrites it.
    audio->Music->volume = 0.4f;
    audio->PlayMusicMap();
    Frame();
    // Asking for the map track while it plays must not start it again, so one play is recorded.
    // Once another track has taken over, the next request does start it and the count becomes 2.
    audio->PlayMusicMap();
    EXPECT_EQ(rec->Plays("Sounds/QD_Map_50Volume").size(), 1u);
    EXPECT_TRUE(audio->Music->loop);
    EXPECT_FLOAT_EQ(audio->Music->volume, 0.4f);

    audio->PlayMusicRes1();
    EXPECT_EQ(rec->Plays("Sounds/QD_Res1_50Volume").size(), 1u);
    audio->PlayMusicMap();
    EXPECT_EQ(rec->Plays("Sounds/QD_Map_50Volume").size(), 2u);
}

TEST_F(AudioManageTest, OneShotsPlayOnTheEffectChannelAndComboOutOfRangeIsSilent) {
    AudioManage* audio = Start();
    engine::RecordingAudioBackend* rec = engine::Audio::Recording();
    ASSERT_NE(rec, nullptr);
    audio->PlayButtonClose();
    // Combo indexes start at 0 and the clip names at 1, so 7 plays Combo8, the last one. 8 and -1
    // fall outside and must not even request a sound, which the exact list below proves.
    audio->PlayComboSound(7);
    audio->PlayComboSound(8);
    audio->PlayComboSound(-1);
    EXPECT_EQ(rec->Plays("Sounds/snd_BtnClose").size(), 1u);
    EXPECT_EQ(rec->Plays("Sounds/AUDIOALTER_Combo8").size(), 1u);
    EXPECT_EQ(audio->requestedSounds(),
              (std::vector<std::string>{"Sounds/snd_BtnClose", "Sounds/AUDIOALTER_Combo8"}));
}

}  // namespace

// What a player hears, with the recorder standing in for the sound device: a level played by the
// bot through taps, the map after it, the kitchens of the first restaurants, and the sound and
// music switches of the pause popup.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "level/flow/PauseGameControll.h"
#include "support/LevelBot.h"
#include "ui/settings/SettingControler.h"

namespace {

using engine::AudioEvent;

class LevelSound : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        testsupport::PassTutorials();
        recorder = engine::Audio::Recording();
        ASSERT_NE(recorder, nullptr);
    }

    // Plays since `since` (real seconds) that could be heard, by clip.
    std::map<std::string, int> Heard(double since = -1.0) const {
        std::map<std::string, int> out;
        for (const AudioEvent& e : recorder->events())
            if (e.kind == AudioEvent::Kind::Play && e.volume > 0.f && e.time >= since) ++out[e.clip];
        return out;
    }
    int HeardEffects(double since) const {
        int n = 0;
        for (const auto& [clip, count] : Heard(since))
            if (clip != LevelMusic) n += count;
        return n;
    }

    // The looping voice of `clip` still going, and the volume it was last given; -1 when none plays.
    float LoopVolume(const std::string& clip) const {
        int voice = 0;
        float volume = -1.f;
        for (const AudioEvent& e : recorder->events()) {
            if (e.kind == AudioEvent::Kind::Play && e.clip == clip && e.loop) {
                voice = e.voice;
                volume = e.volume;
            } else if (voice && e.voice == voice) {
                if (e.kind == AudioEvent::Kind::Volume) volume = e.volume;
                if (e.kind == AudioEvent::Kind::Stop || e.kind == AudioEvent::Kind::Finished) voice = 0, volume = -1.f;
            }
        }
        return volume;
    }

    static inline const std::string LevelMusic = "Sounds/QD_Res1_50Volume";
    engine::RecordingAudioBackend* recorder = nullptr;
};

TEST_F(LevelSound, BotPlayedLevelHasItsMusicKitchenServeAndCoinSoundsThenTheMapHasItsMusic) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.finished && r.win) << AutoPlayer::ResultLine(r);
    EXPECT_GT(LoopVolume(LevelMusic), 0.f) << "the level music loops on to the level's end";
    EXPECT_EQ(recorder->Plays(LevelMusic).size(), 1u) << "and is not restarted";
    ASSERT_TRUE(bot->FinishWin());
    RunFor(3.0);

    const std::map<std::string, int> heard = Heard();
    for (const char* clip : {"Sounds/snd_qd_FoodClick",     // a tap on an ingredient
                             "Sounds/snd_qd_GetPlate",      // a cooked donut taken off its pan
                             "Sounds/snd_qd_OvenBegin",     // a pan starts
                             "Sounds/snd_qd_OvenWorking",   // and cooks
                             "Sounds/snd_qd_OvenEnd",       // and is done
                             "Sounds/snd_OrderFinish",      // an order served in full
                             "Sounds/level_start", "Sounds/Win-Game",
                             "Sounds/snd_CoinRun"})         // the win screen's coins reach the bar
        EXPECT_TRUE(heard.count(clip)) << clip << " was not heard";
    EXPECT_EQ(LoopVolume(LevelMusic), -1.f) << "the level music stops on the map";
    EXPECT_GT(LoopVolume("Sounds/QD_Map_50Volume"), 0.f) << "the map music plays";
}

// On the map after a level, the settings popup's switches silence the map music and the taps, and
// switching them back on makes both heard again.
TEST_F(LevelSound, TheSettingsSwitchesSilenceTheMapMusicAndTheTaps) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    ASSERT_TRUE(bot->Play().win);
    ASSERT_TRUE(bot->FinishWin());
    RunFor(3.0);
    const std::string MapMusic = "Sounds/QD_Map_50Volume";
    ASSERT_GT(LoopVolume(MapMusic), 0.f);

    UIController::Instance()->InitSetting();
    RunFor(0.5);
    SettingControler* settings = engine::FindObjectOfType<SettingControler>();
    ASSERT_NE(settings, nullptr);
    auto tap = [&](const engine::Handle<engine::Image>& view) {
        ASSERT_TRUE(view && driver->Tap(view->gameObject()));
        RunFor(0.3);
    };
    tap(settings->imgSettingMusic);
    EXPECT_EQ(LoopVolume(MapMusic), 0.f) << "music off silences the map music";
    tap(settings->imgSettingSound);
    double since = engine::Time::realtimeAsDouble;
    tap(settings->imgSettingNotifi);
    tap(settings->imgSettingNotifi);
    EXPECT_EQ(HeardEffects(since), 0) << "sound off silences the taps";

    tap(settings->imgSettingSound);
    since = engine::Time::realtimeAsDouble;
    tap(settings->imgSettingNotifi);
    EXPECT_GT(HeardEffects(since), 0) << "sound on, a tap is heard again";
    tap(settings->imgSettingMusic);
    EXPECT_GT(LoopVolume(MapMusic), 0.f) << "music on, the map music is heard again";
}

// The pause rests the music and the kitchen, but its own sounds are heard, and once play goes on the
// music plays again.
TEST_F(LevelSound, ThePauseRestsTheMusicYetItsOwnSoundsAreHeard) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    bot->Play(8);
    ASSERT_GT(LoopVolume(LevelMusic), 0.f);
    const double since = engine::Time::realtimeAsDouble;
    ASSERT_TRUE(driver->Tap("Canvas/TopBar/BtnPause"));
    RunFor(0.5);
    ASSERT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_EQ(LoopVolume(LevelMusic), 0.f) << "the pause rests the music";
    EXPECT_GT(HeardEffects(since), 0) << "the pause's click is silenced with the kitchen";
    engine::Transform* resume = PauseGameControll::Instance()->transform()->Find("BG/BtnContinue");
    ASSERT_NE(resume, nullptr);
    ASSERT_TRUE(driver->Tap(resume->gameObject()));
    RunFor(0.5);
    EXPECT_GT(LoopVolume(LevelMusic), 0.f) << "the music plays on after the pause";
}

// The kitchens of restaurants 2 to 4 voice their pans too.
TEST_F(LevelSound, LaterKitchensSoundTheirPans) {
    struct Case {
        int level, restaurant;
        const char* music;
        const char* panStart;
    };
    const Case cases[] = {{25, 2, "Sounds/QD_Res2_50Volume", "Sounds/snd_qd_FryingPanBegin"},
                          {48, 3, "Sounds/QD_Res3_50Volume", "Sounds/snd_qd_OvenBegin"},
                          {61, 4, "Sounds/baking-in-the-sun", "Sounds/snd_qd_FryingPanBegin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        recorder->Clear();
        ASSERT_TRUE(StartLevel(1, c.level, 1));
        ASSERT_EQ(GameSetting::IDRestaurant, c.restaurant);
        bot.emplace(*driver);
        bot->Play(40);
        EXPECT_GT(LoopVolume(c.music), 0.f);
        EXPECT_TRUE(Heard().count(c.panStart)) << c.panStart;
    }
}

struct Switches {
    bool sound, music;
};

class LevelSwitches : public LevelSound, public ::testing::WithParamInterface<Switches> {
protected:
    void Tap(const std::string& path) {
        ASSERT_NE(PauseGameControll::Instance(), nullptr);
        engine::Transform* t = PauseGameControll::Instance()->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(driver->Tap(t->gameObject())) << path;
        Frame();
    }
};

// The switches as stored apply from the level's start; flipped in the pause popup they are stored
// and apply once play goes on: off is silent, on plays again.
TEST_P(LevelSwitches, StoredSwitchesApplyAndThePausePopupFlipsThem) {
    const Switches s = GetParam();
    engine::Prefs::SetInt("SoundVol", s.sound ? 1 : 0);
    engine::Prefs::SetInt("MusicVol", s.music ? 1 : 0);
    ASSERT_TRUE(StartLevel(1, 1, 1));
    bot->Play(8);
    EXPECT_EQ(LoopVolume(LevelMusic) > 0.f, s.music);
    EXPECT_GE(LoopVolume(LevelMusic), 0.f) << "a switched-off music still runs, silently";
    EXPECT_EQ(HeardEffects(0.0) > 0, s.sound);

    ASSERT_TRUE(driver->Tap("Canvas/TopBar/BtnPause"));
    Frame();
    Tap("BG/BtnSound");
    Tap("BG/BtnMusic");
    Tap("BG/BtnContinue");
    ASSERT_EQ(PauseGameControll::Instance(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("SoundVol", 7), s.sound ? 0 : 1);
    EXPECT_EQ(engine::Prefs::GetInt("MusicVol", 7), s.music ? 0 : 1);

    const double resumed = engine::Time::realtimeAsDouble;
    const AutoPlayer::Result r = bot->Play(8);
    ASSERT_FALSE(r.finished) << "the level must still run to hear the switches";
    EXPECT_EQ(LoopVolume(LevelMusic) > 0.f, !s.music);
    EXPECT_EQ(HeardEffects(resumed) > 0, !s.sound);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSwitches,
                         ::testing::Values(Switches{true, true}, Switches{true, false}, Switches{false, true},
                                           Switches{false, false}),
                         [](const auto& info) {
                             return std::string(info.param.sound ? "SoundOn" : "SoundOff") +
                                    (info.param.music ? "MusicOn" : "MusicOff");
                         });

}  // namespace

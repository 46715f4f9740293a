// What a player hears in the kitchens of restaurants 5 to 11, whose kitchens come from their content
// bundles: the bot plays a level of the restaurant through taps with the recorder standing in for
// the sound device, and every station group that cooked voices its start, its work and its end.
// Plays during the muted goal intro count: what is checked is that the kitchen plays them.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "level/kitchen/ManageSoundBase.h"
#include "support/BuildHostLevelTest.h"

namespace {

using engine::AudioEvent;

struct KitchenSounds {
    int restaurant, world, level;
    // Clips the level's cooking must have played, by the group's rules for this restaurant.
    std::vector<const char*> cooking;
};

class LaterKitchenSound : public testsupport::BuildHostLevelTest,
                          public ::testing::WithParamInterface<KitchenSounds> {
protected:
    void SetUp() override {
        BuildHostLevelTest::SetUp();
        testsupport::PassTutorials();
        recorder = engine::Audio::Recording();
        ASSERT_NE(recorder, nullptr);
    }
    std::map<std::string, int> Played() const {
        std::map<std::string, int> out;
        for (const AudioEvent& e : recorder->events())
            if (e.kind == AudioEvent::Kind::Play) ++out[e.clip];
        return out;
    }
    engine::RecordingAudioBackend* recorder = nullptr;
};

TEST_P(LaterKitchenSound, StationsTapsServesAndCoinsArePlayed) {
    const KitchenSounds p = GetParam();
    ASSERT_TRUE(StartLevel(p.world, p.level, 1));
    ASSERT_EQ(GameSetting::IDRestaurant, p.restaurant);
    EXPECT_TRUE(ManageSoundJuice::Instance) << "the drink machine has its sound manager";
    EXPECT_TRUE(ManageSoundPan1::Instance) << "the first pans have their sound manager";
    const AutoPlayer::Result r = bot->Play();
    ASSERT_TRUE(r.finished && r.win) << AutoPlayer::ResultLine(r);
    ASSERT_TRUE(bot->FinishWin());
    RunFor(3.0);

    const std::map<std::string, int> heard = Played();
    std::string all;
    for (const auto& [clip, n] : heard) all += clip + " ";
    std::vector<const char*> expected = {"Sounds/snd_qd_FoodClick",     // a tap on a station
                                         "Sounds/snd_qd_GetPlate",      // cooked food taken
                                         "Sounds/snd_OrderFinish",      // an order served in full
                                         "Sounds/snd_CoinRun",          // the win screen's coins reach the bar
                                         "Sounds/snd_qd_DrinkBegin", "Sounds/snd_qd_DrinkEnd"};
    expected.insert(expected.end(), p.cooking.begin(), p.cooking.end());
    for (const char* clip : expected) EXPECT_TRUE(heard.count(clip)) << clip << " was not played; played: " << all;
}

INSTANTIATE_TEST_SUITE_P(
    Restaurants, LaterKitchenSound,
    ::testing::Values(
        KitchenSounds{5, 2, 1, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_OvenEnd"}},
        KitchenSounds{6, 2, 31, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking"}},
        KitchenSounds{7, 2, 61, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_OvenEnd"}},
        // The cannoli machine starts as an oven and cooks and ends as a pan; the meat machine cuts.
        KitchenSounds{8, 2, 110, {"Sounds/snd_qd_OvenBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_FryingPanEnd",
                                  "Sounds/CutMeat"}},
        KitchenSounds{9, 3, 1, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_OvenEnd"}},
        KitchenSounds{10, 3, 41, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_OvenEnd"}},
        KitchenSounds{11, 3, 81, {"Sounds/snd_qd_FryingPanBegin", "Sounds/snd_qd_FryingPanWorking", "Sounds/snd_qd_OvenEnd"}}),
    [](const auto& info) { return "Restaurant" + std::to_string(info.param.restaurant); });

}  // namespace

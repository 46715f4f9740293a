// The cooking sound of a group of pans: start clip, working sound, end clips and the burnt clip.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "level/kitchen/ClockRes1.h"
#include "level/kitchen/ManageSoundBase.h"
#include "support/EngineTest.h"

namespace {

class KitchenSound : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConnectDB::_dicUpgrade.reset();
        ConnectDB::_currentResUpgrade = 0;
        GameSetting::IDRestaurant = 1;
        GameSetting::isStartGame = true;
        GameSetting::isOnPause = false;
        GameSetting::isNeedTimer = false;
        GameSetting::isNofire = false;
        GameSetting::isUsingFaskcook = false;
        // Donuts cook for 2 s and burn 4 s later; the working clip lasts longer than any cooking here.
        WriteAsset("db/Upgrade1.json",
                   nlohmann::json({{"2", {{{"Rank", 1}, {"Time", 2}, {"TimeBurn", 4}, {"CostCoin", 0}}}}}).dump());
        engine::ArtCatalog::Merge(nlohmann::json::parse(R"({"clips": {"Sounds/snd_qd_OvenBegin": 0.5, "Sounds/snd_qd_OvenWorking": 60}})"),
                                  "test");
        audio = Make<AudioManage>("Audio");
        engine::GameObject* group = Object("Pan1Sound");
        group->AddComponent<engine::AudioSource>()->playOnAwake = false;
        sound = group->AddComponent<ManageSoundPan1>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = Object("Clock" + std::to_string(i));
            go->SetActive(false);
            pans[i] = go->AddComponent<ClockRes1>();
            pans[i]->_typeClock = i == 0 ? TypeClock::PAN1 : TypeClock::PAN2;
            sound->lstClockPan.emplace_back(pans[i]);
        }
    }

    bool Working() const { return sound->audioSource && sound->audioSource->isPlaying(); }
    long Count(const std::string& clip) const {
        const auto& played = audio->requestedSounds();
        return std::count(played.begin(), played.end(), clip);
    }

    AudioManage* audio = nullptr;
    ManageSoundPan1* sound = nullptr;
    ClockRes1* pans[2] = {};
};

TEST_F(KitchenSound, TwoPanGroupStopsAfterTheLastFinishes) {
    pans[0]->gameObject()->SetActive(true);
    EXPECT_EQ(Count("Sounds/snd_qd_OvenBegin"), 1);
    RunFor(0.25);
    EXPECT_FALSE(Working());  // the start clip plays first
    RunFor(0.5);
    EXPECT_TRUE(Working());
    pans[1]->gameObject()->SetActive(true);

    RunFor(1.4);  // the first pan is done at 2 s
    ASSERT_TRUE(pans[0]->isComplete);
    EXPECT_EQ(Count("Sounds/snd_qd_OvenEnd"), 1);
    EXPECT_TRUE(Working());

    RunFor(0.8);  // the second pan, started at 0.75 s, is done at 2.75 s
    ASSERT_TRUE(pans[1]->isComplete);
    EXPECT_EQ(Count("Sounds/snd_qd_OvenEnd"), 2);
    EXPECT_FALSE(Working());
}

// A burn plays its clip but does not stop the working sound.
TEST_F(KitchenSound, BurningDoesNotStopTheWorkingSound) {
    // This kitchen's donuts burn a second after they are done.
    WriteAsset("db/Upgrade1.json", nlohmann::json({{"2", {{{"Rank", 1}, {"Time", 2}, {"TimeBurn", 1}, {"CostCoin", 0}}}}}).dump());
    pans[0]->gameObject()->SetActive(true);
    RunFor(1.5);
    pans[1]->gameObject()->SetActive(true);
    RunFor(1.6);  // the first pan burnt at 3 s; the second cooks until 3.5 s
    ASSERT_TRUE(pans[0]->Burn);
    ASSERT_FALSE(pans[1]->isComplete);
    EXPECT_EQ(Count("Sounds/snd_qd_OvenBurnt"), 1);
    EXPECT_TRUE(Working());
    sound->StopAudio();
    EXPECT_FALSE(Working());
}

TEST_F(KitchenSound, FastCookingPlaysOnlyTheStartClip) {
    GameSetting::isUsingFaskcook = true;
    GameSetting::valueBoost_6 = 1.f;
    pans[0]->gameObject()->SetActive(true);
    RunFor(0.9);
    EXPECT_EQ(Count("Sounds/snd_qd_OvenBegin"), 1);
    EXPECT_FALSE(Working());
}

}  // namespace

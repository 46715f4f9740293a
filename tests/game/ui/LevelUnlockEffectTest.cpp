#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "map/LevelEffect.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

struct EffectCase {
    const char* name;
    int gate;          // the key gate when the effect starts
    int idLevel;       // what the gift says the gate is
    int count;         // levels the gift opened
    int lastLevel;     // the world's last level
    std::vector<std::string> labels;
};

class LevelUnlockEffect : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<EffectCase> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        OpenMap(1);
    }

    // The level numbers the effects showed, in the order they first appeared.
    std::vector<std::string> WatchLabels(double seconds) {
        std::vector<std::string> seen;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            Frame();
            for (LevelEffect* effect : engine::FindObjectsOfType<LevelEffect>()) {
                if (!effect->gameObject()->activeInHierarchy() || !effect->txtLevel) continue;
                const std::string& text = effect->txtLevel->text();
                if (seen.empty() || std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
            }
        }
        return seen;
    }
};

}  // namespace

// The newly reachable levels light up one after another, never past the world's last level, and
// only while the gate is still the one the gift set; level taps are held for the effect's 1.8 s.
TEST_P(LevelUnlockEffect, LightsTheOpenedLevelsInOrderThenRestartsTheChain) {
    const EffectCase c = GetParam();
    GameSetting::SetKeyUnlock(c.gate);
    GameSetting::maxLevelWorld = c.lastLevel;
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_NE(map, nullptr);
    int gifts = 0;
    const auto onGift = EventHandlerFor<EventName::InitGift>::Of(Object("GiftListener"), "gifts", [&gifts]() { ++gifts; });
    EventDispatcher::Instance().AddListener<EventName::InitGift>(onGift);
    const int runs = map->chainRunsDone();

    map->EffectNewLanding(c.idLevel, c.count);
    Frame();
    EXPECT_TRUE(map->is_delay_effect_unlock);
    EXPECT_EQ(WatchLabels(1.5), c.labels);
    EXPECT_TRUE(map->is_delay_effect_unlock);
    EXPECT_EQ(gifts, 0);

    RunFor(0.5);
    EXPECT_FALSE(map->is_delay_effect_unlock);
    EXPECT_EQ(gifts, 1);
    EXPECT_TRUE(RunUntil([map, runs] { return map->chainRunsDone() > runs; }, 10));
    EventDispatcher::Instance().RemoveListener<EventName::InitGift>(onGift);
    for (LevelEffect* effect : engine::FindObjectsOfType<LevelEffect>())
        EXPECT_FALSE(effect->gameObject()->activeInHierarchy()) << "an effect stayed on the map";
}

INSTANTIATE_TEST_SUITE_P(Gifts, LevelUnlockEffect, ::testing::Values(
    EffectCase{"TenLevels", 20, 20, 10, 90, {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}},
    EffectCase{"PastTheLastLevel", 20, 20, 10, 14, {"11", "12", "13", "14"}},
    EffectCase{"GateMovedOn", 30, 20, 10, 90, {}}),
    [](const auto& info) { return std::string(info.param.name); });

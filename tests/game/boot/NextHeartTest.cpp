// The campaign's "next heart" time: the heart timer runs on the headless game clock, which races
// ahead of the wall clock; a run started on the wall clock says the wall-clock time a heart comes.
#include <gtest/gtest.h>

#include <cmath>

#include "boot/bot/AutoPlayerMap.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

namespace {

class NextHeart : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
    }
    void TearDown() override {
        AutoPlayerMap::onWallClock = false;
        EngineTest::TearDown();
    }
    // Seconds from `from` to the time the line names.
    static double SecondsAfter(engine::DateTime from) {
        engine::DateTime said;
        EXPECT_TRUE(GameSetting::TryParseExactFormat(AutoPlayerMap::NextHeartAt(), said)) << AutoPlayerMap::NextHeartAt();
        return (said - from).TotalSeconds();
    }
    DataManager* data = nullptr;
};

// Two hours of play ahead of the wall clock, the last heart lost just now on the game's clock.
TEST_F(NextHeart, OnTheWallClockItIsHalfAnHourFromTheWallClocksNow) {
    const engine::DateTime wall = engine::Clock::SystemUtcNow();
    engine::Clock::SetUtcNow(wall.AddSeconds(7200));
    data->m_DataCurrency().SetTimeHeart(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    AutoPlayerMap::onWallClock = true;
    EXPECT_NEAR(SecondsAfter(wall), 1800, 5);
}

// With the clock set on the command line the game's clock is the one the player names.
TEST_F(NextHeart, OnASetClockItIsHalfAnHourFromTheGamesNow) {
    SetUtcNow("2026/12/28 12:00:00");
    data->m_DataCurrency().SetTimeHeart("2026/12/28 11:55:00");
    EXPECT_EQ(AutoPlayerMap::NextHeartAt(), "2026/12/28 12:25:00");
}

}  // namespace

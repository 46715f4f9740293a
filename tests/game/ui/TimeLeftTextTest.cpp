// Every countdown of the game reads a time left the same way: the festival, the race, the
// tournament, the piggy bank and the season pass ending at the same moment say the same thing.
#include <gtest/gtest.h>

#include <string>

#include "core/util/GameUtils.h"
#include "events/EventLeaderboard.h"
#include "events/FoodFestController.h"
#include "events/FoodTournament.h"
#include "events/SeasonPassControl.h"
#include "features/PiggyBankManage.h"
#include "map/ButtonMap.h"

namespace {

struct Left {
    long long seconds;
    const char* text;
};
class TimeLeft : public ::testing::TestWithParam<Left> {};

TEST_P(TimeLeft, ReadsTheSameOnEveryCountdown) {
    const long long s = GetParam().seconds;
    const std::string text = GetParam().text;
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(static_cast<double>(s));
    EXPECT_EQ(GameUtils::TimeLeftText(s), text);
    EXPECT_EQ(ButtonMap::GetTimeStringUIMap(static_cast<int>(s)), text) << "race, boosters";
    EXPECT_EQ(ButtonMap::DaysOrClockText(span), text) << "the map's festival and piggy buttons";
    EXPECT_EQ(FoodFestController::CountdownText(static_cast<double>(s)), text) << "festival";
    EXPECT_EQ(FoodTournament::CountdownText(span), text) << "tournament";
    EXPECT_EQ(EventLeaderboard::CountdownText(span), text) << "tournament board";
    EXPECT_EQ(PiggyBankManage::TimeText(span), text) << "piggy bank";
    EXPECT_EQ(SeasonPassControl::CountdownText(static_cast<int>(s)), text) << "season pass";
}

INSTANTIATE_TEST_SUITE_P(Countdowns, TimeLeft,
                         ::testing::Values(Left{4 * 86400, "4d 0h"}, Left{3 * 86400 + 13 * 3600 + 59, "3d 13h"},
                                           Left{129600, "1d 12h"}, Left{90000, "1d 1h"}, Left{89999, "24:59:59"},
                                           Left{86399, "23:59:59"}, Left{3661, "01:01:01"}, Left{5, "00:00:05"}));

}  // namespace

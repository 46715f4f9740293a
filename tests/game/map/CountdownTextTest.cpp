/*
 * Checks both forms of ButtonMap::GetTimeStringUIMap: the one that chooses a clock or day text
 * from the seconds, and the one that fills a given pattern.
 */
#include <gtest/gtest.h>

#include <string>

#include "map/ButtonMap.h"

namespace {

struct Countdown {
    int seconds;
    const char* text;
};
class CountdownText : public ::testing::TestWithParam<Countdown> {};

// The clock form up to 24:59:59, the day form from there on, nothing once the time is up.
TEST_P(CountdownText, SwitchesFromTheClockToDays) {
    EXPECT_EQ(ButtonMap::GetTimeStringUIMap(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// 90000 seconds are 25 hours, hence 1d 1h. The day form drops the rest, so the extra 59 seconds
// leave 3d 5h unchanged.
INSTANTIATE_TEST_SUITE_P(Map, CountdownText,
                         ::testing::Values(Countdown{5, "00:00:05"}, Countdown{3599, "00:59:59"},
                                           Countdown{3600, "01:00:00"}, Countdown{36000, "10:00:00"},
                                           Countdown{86400, "24:00:00"}, Countdown{89999, "24:59:59"},
                                           Countdown{90000, "1d 1h"}, Countdown{3 * 86400 + 5 * 3600 + 59, "3d 5h"},
                                           Countdown{0, ""}, Countdown{-30, ""}));

TEST(CountdownFormat, UnitsHoldWhatTheLargerUnitsLeave) {
    // Without hours in the pattern, the minutes take them over: 3725 is 62 times 60 plus 5.
    EXPECT_EQ(ButtonMap::GetTimeStringUIMap("%mm:%ss", 3725), "62:05");
    EXPECT_EQ(ButtonMap::GetTimeStringUIMap("%d/%h/%m/%s", 90061), "1/1/1/1");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "map/TopBarMap.h"
#include "support/MapSceneFixture.h"

namespace {

struct MarkerCase {
    const char* name;
    const char* now;       // the device's UTC time at the map
    int watched;           // free-coin videos rewarded today (the day's limit is 5)
    const char* lastWatch; // the stored time of the last one, "" for none
    bool shown;
};
class FreeCoinsMarker : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<MarkerCase> {};

// The top bar offers free coins while the day's limit is not reached and the 30-minute cool-down
// is over; an earlier day of the year ends the cool-down at once.
TEST_P(FreeCoinsMarker, FollowsTheLimitAndTheCoolDown) {
    const MarkerCase& c = GetParam();
    SetUtcNow(c.now);
    DataUtils::SetInt("ADS_FREECOINS", c.watched);
    if (*c.lastWatch) DataUtils::SetString("ADS_FREECOINS_TIME_1", c.lastWatch);
    OpenMap();
    TopBarMap* bar = TopBarMap::Instance();
    ASSERT_NE(bar, nullptr);
    engine::Transform* marker = bar->transform()->Find("Coins/WatchAds");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(DataUtils::HasKey("ADS_FREECOINS_TIME_1"), *c.lastWatch && !c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeCoinsMarker,
    ::testing::Values(MarkerCase{"NoneWatched", "2026/12/27 10:00:00", 0, "", true},
                      MarkerCase{"CoolDownRunning", "2026/12/27 10:00:00", 1, "2026/12/27 09:40:00", false},
                      MarkerCase{"CoolDownOver", "2026/12/27 10:00:00", 2, "2026/12/27 09:29:00", true},
                      MarkerCase{"EarlierDay", "2026/12/27 00:05:00", 1, "2026/12/26 23:55:00", true},
                      MarkerCase{"DayLimitReached", "2026/12/27 10:00:00", 5, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how the ad panel turns the stored time "WatchAds1" and the counter "CountWatchAdsMap"
 * into a locked or usable button. The tests set the clock and these values before opening the
 * panel, then read its label and button, and the stored values it leaves. A last test presses the
 * button offline and online and looks at the ads shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupRegistry.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/ads/MaxController.h"
#include "shop/WatchAd.h"
#include "support/PopupCanvasFixture.h"

namespace {

class WatchAdPanel : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        // With a zero offset, local time equals the UTC times the tests set, so the day ends at
        // the same moment in both.
        engine::Clock::SetTimeZone("+00:00");
    }
    WatchAd* Open() {
        if (!PopupRegistry::Open("WatchAd", *ui)) return nullptr;
        Frame();
        return WatchAd::intance.get();
    }
    static std::string Label(WatchAd* panel) { return panel->TimeWatchAds->text(); }
    static bool Tappable(WatchAd* panel) { return panel->btnWatch->gameObject()->GetComponent<engine::Button>()->interactable; }
};

// When the day's map videos were used up decides what the button shows.
struct DayCase {
    const char* name;
    const char* now;
    const char* watched;  // "WatchAds1"; empty for none
    bool tappable;
    const char* label;
    bool lockKept;
};

class WatchAdDays : public WatchAdPanel, public ::testing::WithParamInterface<DayCase> {};

TEST_P(WatchAdDays, LockOrUnlockTheButton) {
    const DayCase& c = GetParam();
    SetUtcNow(c.now);
    // With an empty string the key stays absent, which is not the same as a stored time that can't
    // be read.
    if (*c.watched) DataUtils::SetString("WatchAds1", c.watched);
    DataUtils::SetInt("CountWatchAdsMap", 5);
    WatchAd* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Tappable(panel), c.tappable);
    EXPECT_EQ(Label(panel), c.label);
    EXPECT_EQ(DataUtils::HasKey("WatchAds1"), c.lockKept);
    // The counter returns to 0 only when a stored time was there and got removed; with nothing
    // stored the 5 stays.
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap", 0), *c.watched && !c.lockKept ? 0 : 5);
}

// The day ends at 23:59:00 here, so 20:00:00 leaves 03:59:00. The calendar day decides, not 24
// elapsed hours: 22:00 yesterday unlocks after 22 hours. An unreadable time keeps the lock with an
// empty label.
INSTANTIATE_TEST_SUITE_P(Calendar, WatchAdDays, ::testing::Values(
    DayCase{"NothingWatched", "2026/12/27 20:00:00", "", true, "Watch", false},
    DayCase{"UsedUpToday", "2026/12/27 20:00:00", "2026/12/27 10:00:00", false, "03:59:00", true},
    DayCase{"UsedUpYesterday", "2026/12/27 20:00:00", "2026/12/26 22:00:00", true, "Watch", false},
    DayCase{"UsedUpLastYearsLastDay", "2027/01/01 08:00:00", "2026/12/31 23:00:00", true, "Watch", false},
    DayCase{"UnreadableTime", "2026/12/27 20:00:00", "late", false, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The countdown drops the hours in the last hour and gives the button back at the day's end.
TEST_F(WatchAdPanel, TheCountdownRunsToTheEndOfTheDay) {
    SetUtcNow("2026/12/27 22:58:58");
    DataUtils::SetString("WatchAds1", "2026/12/27 12:00:00");
    DataUtils::SetInt("CountWatchAdsMap", 5);
    WatchAd* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label(panel), "01:00:02");
    RunFor(3);
    // About 59:59 is left, five characters without the hours.
    EXPECT_EQ(Label(panel).size(), 5u) << Label(panel);
    EXPECT_FALSE(Tappable(panel));
    // 3603 seconds after 22:58:58 is 23:59:01, just past the end.
    RunFor(3600);
    EXPECT_TRUE(Tappable(panel));
    EXPECT_EQ(Label(panel), "Watch");
    EXPECT_FALSE(DataUtils::HasKey("WatchAds1"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap", -1), 0);
}

// The button asks for a map video, which the panel does not pay; offline it closes the panel.
TEST_F(WatchAdPanel, TheButtonAsksForAVideoOnlyOnline) {
    MaxController::Instance();
    Frame();
    WatchAd* panel = Open();
    ASSERT_NE(panel, nullptr);
    internet.Set(false);
    panel->WatchVideo();
    Frame();
    EXPECT_TRUE(engine::Ads::Shown().empty());
    EXPECT_FALSE(panel->_panel->activeSelf());

    internet.Set(true);
    // The offline press only hid the panel, so the same object is shown again.
    panel->ShowPanel();
    panel->WatchVideo();
    RunFor(0.5);
    ASSERT_EQ(engine::Ads::Shown().size(), 1u);
    EXPECT_EQ(engine::Ads::Shown()[0].kind, engine::AdKind::Rewarded);
    EXPECT_EQ(engine::Ads::Shown()[0].location, "WatchAd_WatchVideo");
}

}  // namespace

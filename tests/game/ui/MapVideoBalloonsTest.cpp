#include <gtest/gtest.h>

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/AdsButton.h"
#include "map/ManageAdsButtonMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "shop/PopupWatchVideo.h"
#include "support/MapSceneFixture.h"

namespace {

class MapVideos : public testsupport::MapSceneFixture {
protected:
    void OpenAt(int level, int watched) {
        data->GetDataWorldmapManager(1).SetUnlockState(level);
        MarkMapTutorialsDone();
        data->SetTutorial("TUTORIAL_POPUP_ADS", 1);
        DataUtils::SetInt("CountWatchAdsMap", watched);
        ManageAdsButtonMap::OpenAdsButton = 1;
        GameSetting::MaxWatchAds = 3;
        OpenMap(1);
        GameSetting::CoinADS = 40;
        GameSetting::GemADS = 4;
    }
    static ManageAdsButtonMap* Balloons() { return ManageAdsButtonMap::Instance(); }
    static AdsButton* Balloon(size_t i) {
        ManageAdsButtonMap* balloons = Balloons();
        return balloons && i < balloons->lstClonebtnAds.size() ? balloons->lstClonebtnAds[i].get() : nullptr;
    }
    // Taps a balloon and lets the video and its reward box run.
    void TapBalloon(AdsButton* balloon) {
        ASSERT_NE(balloon, nullptr);
        balloon->ClickBtnWatch();
        RunFor(1);
        if (BoxReward2020* box = BoxReward2020::Instance()) box->Hide();
        RunFor(1);
    }
};

// The map opens with a pair of balloons, the first paying gems; a watched video pays its kind,
// counts against the day and replaces the used balloon.
TEST_F(MapVideos, WatchedBalloonPaysAndIsReplaced) {
    OpenAt(10, 0);
    ASSERT_NE(Balloons(), nullptr);
    ASSERT_EQ(Balloons()->lstClonebtnAds.size(), 2u);
    EXPECT_EQ(Balloon(0)->typeReward, 1);
    const int gems = GameConstan::GetGem();
    engine::Handle<AdsButton> used(Balloon(0));
    TapBalloon(Balloon(0));
    EXPECT_EQ(GameConstan::GetGem(), gems + 4);
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap"), 1);
    EXPECT_FALSE(used) << "the used balloon goes";
    size_t live = 0;
    for (const auto& balloon : Balloons()->lstClonebtnAds) live += balloon ? 1 : 0;
    EXPECT_EQ(live, 2u) << "a new one takes its place";
}

// A skipped video pays nothing, counts nothing and leaves the balloon.
TEST_F(MapVideos, SkippedVideoPaysNothing) {
    OpenAt(10, 0);
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    const int gems = GameConstan::GetGem();
    engine::Handle<AdsButton> balloon(Balloon(0));
    TapBalloon(Balloon(0));
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap"), 0);
    EXPECT_TRUE(balloon);
}

// The day's last video removes every balloon and locks the map videos; a later tap asks for no
// video. The next calendar day lifts the lock.
TEST_F(MapVideos, DailyLimitLocksUntilTheNextDay) {
    OpenAt(10, 2);
    ASSERT_EQ(Balloons()->lstClonebtnAds.size(), 2u) << "the first pair still comes at the maximum less one";
    AdsButton* last = Balloon(1);
    TapBalloon(last);
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap"), 3);
    EXPECT_TRUE(Balloons()->lstClonebtnAds.empty());
    EXPECT_FALSE(DataUtils::GetString("WatchAds1").empty());
    const size_t shown = engine::Ads::Shown().size();
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnVideo>();
    RunFor(1);
    EXPECT_EQ(engine::Ads::Shown().size(), shown);

    SetUtcNow("2026/12/28 00:30:00");
    UIMapHandle::Instance()->CheckTimeWatchAds();
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap"), 0);
    EXPECT_FALSE(DataUtils::HasKey("WatchAds1"));
}

// A video that ends once the day's videos are used up pays nothing and counts nothing.
TEST_F(MapVideos, VideoPastTheLimitPaysNothing) {
    OpenAt(10, 3);
    const int gems = GameConstan::GetGem();
    GameSetting::typeRewardAds = 1;
    TopBarMap::Instance()->ProcessRewardADSMap();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(DataUtils::GetInt("CountWatchAdsMap"), 3);
}

// Below the unlock level of world 1 no balloon flies.
TEST_F(MapVideos, NoBalloonsBelowTheUnlockLevel) {
    OpenAt(3, 0);
    ASSERT_NE(Balloons(), nullptr);
    EXPECT_TRUE(Balloons()->lstClonebtnAds.empty());
}

// The rewarded-video popup offers the doubled amount after a doubling video and takes it by
// itself after 10 s; the doubling key is gone afterwards.
TEST_F(MapVideos, DoubledOfferClaimsItself) {
    OpenAt(10, 0);
    GameSetting::typeRewardAds = 1;
    DataUtils::SetInt("RewardVideoRandom", 25);
    const int gems = GameConstan::GetGem();
    UIController::Instance()->InitWatchVideo();
    Frame();
    PopupWatchVideo* popup = PopupWatchVideo::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtRewardNum->text(), "50");
    EXPECT_FALSE(popup->btnDoubleReward->activeSelf());
    RunFor(PopupWatchVideo::AutoClaimSeconds + 1);
    EXPECT_EQ(GameConstan::GetGem(), gems + 50);
    EXPECT_FALSE(DataUtils::HasKey("RewardVideoRandom"));
}

// With the day's videos used up the double button starts no video.
TEST_F(MapVideos, DoubleAtTheLimitStartsNoVideo) {
    OpenAt(10, 3);
    UIController::Instance()->InitWatchVideo();
    Frame();
    PopupWatchVideo* popup = PopupWatchVideo::Instance();
    ASSERT_NE(popup, nullptr);
    popup->Continue();
    RunFor(1);
    EXPECT_TRUE(engine::Ads::Shown().empty());
}

struct SpotCase {
    const char* name;
    int world, level;
    float x, y;
    bool accepted;
};
class BalloonSpot : public ::testing::TestWithParam<SpotCase> {};

// Balloons keep off the map's edges and gaps and off the level buttons around the reached level.
TEST_P(BalloonSpot, PositionCheck) {
    const SpotCase& c = GetParam();
    ManageAdsButtonMap::Placement place;
    place.world = c.world;
    place.level = c.level;
    place.a = {0.f, 0.f};
    place.b = {-800.f, 0.f};
    EXPECT_EQ(ManageAdsButtonMap::CheckPositionAdsButton({c.x, c.y}, place), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, BalloonSpot,
    ::testing::Values(SpotCase{"WorldOneEdge", 1, 1, -15700, 500, false}, SpotCase{"WorldOneGap", 1, 1, -15000, 500, false}, SpotCase{"WorldOneGapEdge", 1, 1, -15550, 500, true},
                      SpotCase{"WorldOneLaterGap", 1, 3, -13000, 500, false}, SpotCase{"WorldOneEarlyNoLaterGap", 1, 2, -13000, 500, true},
                      SpotCase{"WorldTwoEnd", 2, 3, 400, 500, false}, SpotCase{"OnButtonA", 1, 5, 50, 120, false},
                      SpotCase{"BelowButtonA", 1, 5, 50, 40, true}, SpotCase{"WorldTwoBelowButtonA", 2, 5, 50, 0, false},
                      SpotCase{"OnButtonB", 1, 5, -750, 150, false}, SpotCase{"Clear", 1, 5, 400, 150, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

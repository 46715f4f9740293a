#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/AdsTableRows.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/DataCurrency.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shop/ItemAds.h"
#include "shop/PopupWatchAds.h"
#include "support/PopupCanvasFixture.h"
#include "support/ScreenFit.h"

namespace {

// Seven steps: coins, gems, hearts, booster 2 (pays nothing), gems, coins, a 90 s timed booster.
ItemRewardAdsMap Ladder(int id) {
    ItemRewardAdsMap row;
    row.ID = id;
    row.NumStep = 7;
    row.LstIDReward = "[14,15,13,2,15,14,28]";
    row.LstNumReward = "[50,5,1,3,10,70,90]";
    row.TimeRest = 30;
    return row;
}

class WatchAdsLadder : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        SetUtcNow("2026/12/27 10:00:00");
        // Every ad segment gets the same ladder, so the segment rule does not matter here.
        PopupWatchAds::dicReward.clear();
        for (int id = 1; id <= 11; ++id) PopupWatchAds::dicReward[id] = Ladder(id);
        data->SetTutorial("TUTORIAL_POPUP_ADS", 1);
    }

    PopupWatchAds* Open() {
        ui->InitRewardAdsMap();
        Frame();
        return PopupWatchAds::instance();
    }

    // Taps watch and lets the video, the step and the reward box run their course.
    void WatchOne(PopupWatchAds* popup) {
        ASSERT_TRUE(driver->Tap(popup->btnWatch->gameObject()));
        RunFor(1);
        if (BoxReward2020* box = BoxReward2020::Instance()) box->Hide();
        RunFor(1);
    }

    DataCurrency& Currency() { return data->m_DataCurrency(); }

};

// Each watched video climbs one step and pays that step; booster 2 counts but pays nothing.
TEST_F(WatchAdsLadder, EachWatchedVideoPaysItsStep) {
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstItemAds.size(), 7u);
    EXPECT_EQ(popup->txtGem->text(), "0/15");
    const int coins = GameConstan::GetCoin(false, 0);
    const int gems = GameConstan::GetGem();
    WatchOne(popup);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 1);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 50);
    WatchOne(popup);
    EXPECT_EQ(GameConstan::GetGem(), gems + 5);
    EXPECT_EQ(popup->txtGem->text(), "5/15");
    WatchOne(popup);
    const int booster2 = Currency().GetBoost(BOOST_TYPE::BOOST2);
    WatchOne(popup);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 4);
    EXPECT_EQ(Currency().GetBoost(BOOST_TYPE::BOOST2), booster2);
    EXPECT_EQ(engine::Ads::Shown().size(), 4u);
}

struct RefusedCase {
    const char* name;
    engine::AdOutcome outcome;
};
class RefusedLadderVideo : public WatchAdsLadder, public ::testing::WithParamInterface<RefusedCase> {};

// A video skipped or not shown climbs nothing and pays nothing.
TEST_P(RefusedLadderVideo, ClimbsNothing) {
    engine::Ads::SetOutcome(GetParam().outcome);
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int coins = GameConstan::GetCoin(false, 0);
    WatchOne(popup);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 0);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedLadderVideo,
                         ::testing::Values(RefusedCase{"Skipped", engine::AdOutcome::Skipped},
                                           RefusedCase{"Failed", engine::AdOutcome::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fifth step starts the rest: the button greys out, presses are ignored, and it opens again
// once the rest's minutes have passed.
TEST_F(WatchAdsLadder, FifthStepRestsTheButton) {
    PopupWatchAds::SetCountWatchAdsReward(4);
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    WatchOne(popup);
    ASSERT_EQ(PopupWatchAds::CountWatchAdsReward(), 5);
    EXPECT_FALSE(popup->btnWatch->interactable);
    EXPECT_EQ(popup->txtContent->text(), engine::Localization::Translate("Popup/BtnAdsMap_4"));
    popup->Watch();
    RunFor(1);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 5);
    EXPECT_EQ(engine::Ads::Shown().size(), 1u);

    SetUtcNow("2026/12/27 10:31:00");
    RunFor(1.5);
    EXPECT_TRUE(popup->btnWatch->interactable);
    WatchOne(popup);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 6);
}

// A full ladder refuses more videos for the rest of its day; the first opening on the next server
// day starts it from step 1.
TEST_F(WatchAdsLadder, FullLadderWaitsForTheNextDay) {
    PopupWatchAds::SetCountWatchAdsReward(7);
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnWatch->interactable);
    popup->Watch();
    RunFor(1);
    EXPECT_TRUE(engine::Ads::Shown().empty());
    EXPECT_EQ(popup->txtTime->text(), "13h59m");
    popup->Hide();
    Frame();

    SetUtcNow("2026/12/28 00:00:05");
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupWatchAds::CountWatchAdsReward(), 0);
    EXPECT_TRUE(popup->btnWatch->interactable);
    EXPECT_TRUE(PopupWatchAds::DayLogin().empty()) << "the next day check stamps the new day";
}

// The ladder keeps the row it started the day with, even when the segment's row changes.
TEST_F(WatchAdsLadder, KeepsTheDaysRow) {
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    Frame();
    for (auto& [id, row] : PopupWatchAds::dicReward) row.NumStep = 2;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lstItemAds.size(), 7u);
}

struct DayCase {
    const char* stamp;
    const char* now;
    bool over;
};
class LadderDay : public ::testing::TestWithParam<DayCase> {};

// The year is compared first, then only the day of the year.
TEST_P(LadderDay, DayOver) {
    engine::DateTime stamp, now;
    ASSERT_TRUE(GameSetting::TryParseExactFormat(GetParam().stamp, stamp));
    ASSERT_TRUE(GameSetting::TryParseExactFormat(GetParam().now, now));
    EXPECT_EQ(PopupWatchAds::DayOver(stamp, now), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Calendar, LadderDay,
                         ::testing::Values(DayCase{"2026/12/27 23:59:59", "2026/12/27 00:00:00", false},
                                           DayCase{"2026/12/27 23:59:59", "2026/12/28 00:00:00", true},
                                           DayCase{"2026/12/31 12:00:00", "2027/01/01 00:00:01", true},
                                           DayCase{"2027/01/05 12:00:00", "2026/03/01 08:00:00", true},
                                           DayCase{"2026/12/30 12:00:00", "2026/12/20 08:00:00", false}));

struct LabelCase {
    int type, quantity;
    const char* text;
};
class LadderLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LadderLabel, RewardText) {
    EXPECT_EQ(ItemAds::RewardText(GetParam().type, GetParam().quantity), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LadderLabel,
                         ::testing::Values(LabelCase{28, 90, "1m30"}, LabelCase{30, 120, "2m"}, LabelCase{0, 30, "30m"},
                                           LabelCase{15, 5, "x5"}));

// A row that lists fewer rewards than its steps builds and counts only the listed ones.
TEST_F(WatchAdsLadder, ShortListsLimitTheSteps) {
    for (auto& [id, row] : PopupWatchAds::dicReward) row.LstNumReward = "[50,5,1]";
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->NumStep(), 3);
    EXPECT_EQ(popup->lstItemAds.size(), 3u);
    EXPECT_TRUE(Logged("lists fewer rewards", engine::LogLevel::Warning));
}

struct StripCase {
    int steps, count;
};
class LadderStrip : public WatchAdsLadder, public ::testing::WithParamInterface<StripCase> {};

// The strip's view shows whole cells only, as many as it holds or as the ladder has, with the
// step the next video climbs among them and no empty slot at either end.
TEST_P(LadderStrip, ShowsWholeCellsAroundTheNextStep) {
    const auto [steps, count] = GetParam();
    std::string types, amounts;
    for (int i = 0; i < steps; ++i) {
        types += (i ? "," : "") + std::string("14");
        amounts += (i ? "," : "") + std::to_string(10 * (i + 1));
    }
    for (auto& [id, row] : PopupWatchAds::dicReward) {
        row.NumStep = steps;
        row.LstIDReward = types;
        row.LstNumReward = amounts;
    }
    PopupWatchAds::SetCountWatchAdsReward(count);
    PopupWatchAds* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstItemAds.size(), static_cast<size_t>(steps));
    engine::Transform* rewards = popup->bg->transform()->Find("Rewards");
    ASSERT_NE(rewards, nullptr);
    const engine::Rect view = rewards->gameObject()->rectTransform()->WorldRect();
    int whole = 0;
    float left = view.x + view.width, right = view.x;
    for (int i = 0; i < steps; ++i) {
        const engine::Rect cell = popup->lstItemAds[static_cast<size_t>(i)]->gameObject()->rectTransform()->WorldRect();
        const bool inside = testsupport::Inside(cell, view);
        const bool outside = cell.x >= view.x + view.width - 1 || cell.x + cell.width <= view.x + 1;
        EXPECT_TRUE(inside || outside) << "step " << i + 1 << " is cut at the view's edge";
        if (!inside) continue;
        ++whole;
        left = std::min(left, cell.x);
        right = std::max(right, cell.x + cell.width);
        EXPECT_FALSE(popup->lstItemAds[static_cast<size_t>(i)]->objLevelPre->activeSelf()) << "one number per step";
    }
    EXPECT_EQ(whole, std::min(steps, PopupWatchAds::ShownSteps));
    // The cells in view sit in its middle: no empty slot on one side.
    EXPECT_NEAR((left - view.x), (view.x + view.width - right), 12.f);
    if (count < steps) {
        ASSERT_NE(popup->NextStepCell(), nullptr);
        EXPECT_TRUE(testsupport::Inside(popup->NextStepCell()->rectTransform()->WorldRect(), view)) << "the next step is in view";
    }
    popup->ScrollMax();
    const engine::Rect last = popup->GetPosItemAdsMax()->gameObject()->rectTransform()->WorldRect();
    EXPECT_TRUE(testsupport::Inside(last, view)) << "scrolled to its end, the last gift is in view";
}

INSTANTIATE_TEST_SUITE_P(Ladders, LadderStrip,
                         ::testing::Values(StripCase{3, 0}, StripCase{3, 2}, StripCase{7, 0}, StripCase{7, 1}, StripCase{7, 4},
                                           StripCase{7, 6}, StripCase{12, 6}, StripCase{12, 12}));

// The table's lists come with or without brackets; a value that is no number ends the list, and
// the ladder counts only the steps both lists give.
TEST(LadderLists, ParsesBothFormsAndStopsAtJunk) {
    EXPECT_EQ(PopupWatchAds::ParseList("14,14,15"), (std::vector<int>{14, 14, 15}));
    EXPECT_EQ(PopupWatchAds::ParseList("[1, 2]"), (std::vector<int>{1, 2}));
    EXPECT_EQ(PopupWatchAds::ParseList("3,x,5"), (std::vector<int>{3}));
    EXPECT_TRUE(PopupWatchAds::ParseList("").empty());
}

}  // namespace

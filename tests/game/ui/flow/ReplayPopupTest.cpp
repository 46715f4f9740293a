// The replay popup after a loss in the real level scene: its booster picks for the next try, the
// heart check and the heart warning of a replay without a heart, the food-festival points given up
// on leaving, and the level-failed popup's upgrade suggestion on the second loss in a row.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "level/flow/GameLost.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/PopupPause.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "map/ManageLevel.h"
#include "shop/ShopAI.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"

namespace {

class ReplayPopup : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        internet.Place(*driver);
    }
    // Restaurant 1's level 1 lost, its replay popup open, with boosters 1 to 26 unlocked.
    GameLost* LoseAndRetry() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        GameSetting::lvUnlockBoost_1 = GameSetting::lvUnlockBoost_3 = GameSetting::lvUnlockBoost_6 = 1;
        GameSetting::lvUnlockBoost_11 = GameSetting::lvUnlockBoost_26 = 1;
        GameConstan::SetHeart(3);
        DataManager::GetInstance()->GetDataWorld(1).SetUnlockState(5);
        currency().SetGems(30);  // no booster offer over the level-failed popup
        Lose();
        for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>()) Tap(f, "Panel/Buttons/BtnRetry");
        GameLost* replay = GameLost::Instance();
        return replay && replay->gameObject()->activeInHierarchy() ? replay : nullptr;
    }
    void Lose() {
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->InitGameLose(1);
        Frame();
        Frame();
    }
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    bool Tap(engine::Component* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        const bool tapped = t && driver->Tap(t->gameObject());
        Frame();
        Frame();
        return tapped;
    }
    static std::string Count(GameLost* replay, const char* slot) {
        engine::Transform* t = replay->transform()->Find(std::string("Panel/Boosters/") + slot + "/Badge/Count");
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text && t->gameObject()->activeInHierarchy() ? text->text() : "(hidden)";
    }
    static bool Open(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    testsupport::InternetSwitch internet;
};

// A pick with stock shows one less and selects; a second tap gives it back. The stock itself waits
// for the next level's start.
TEST_F(ReplayPopup, PickingABoosterShowsOneLessAndTakesNothingYet) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    GameSetting::SetTutorial("TUTORIAL_BOOST_6", 1);
    currency().SetBooster(BOOST_TYPE::BOOST6, 2);
    replay->gameObject()->SetActive(false);
    replay->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Count(replay, "Boost6"), "2");
    ASSERT_TRUE(Tap(replay, "Panel/Boosters/Boost6"));
    EXPECT_TRUE(GameSetting::isUsingFaskcook);
    EXPECT_EQ(replay->currentBoost6, 1);
    ASSERT_TRUE(Tap(replay, "Panel/Boosters/Boost6"));
    EXPECT_FALSE(GameSetting::isUsingFaskcook);
    EXPECT_EQ(Count(replay, "Boost6"), "2");
    EXPECT_EQ(currency().Boost6(), 2);
}

// An extra level has no stage bar: the popup shows the extra-level marker in its place.
TEST_F(ReplayPopup, AnExtraLevelShowsItsMarkerInsteadOfTheStageBar) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    engine::GameObject* extra = replay->transform()->Find("Panel/ExtraJob")->gameObject();
    engine::GameObject* stages = replay->transform()->Find("Panel/Rank")->gameObject();
    EXPECT_FALSE(extra->activeInHierarchy());
    EXPECT_TRUE(stages->activeInHierarchy());
    GameSetting::isPlayLevelExtra = true;
    replay->gameObject()->SetActive(false);
    replay->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(extra->activeInHierarchy());
    EXPECT_FALSE(stages->activeInHierarchy());
}

// The booster icons wobble 2 s after the popup opens and again 4 s later, resting in between.
TEST_F(ReplayPopup, TheBoosterIconsWobbleEveryFourSecondsAfterTwo) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    engine::Transform* icon = replay->transform()->Find("Panel/Boosters/Boost1/Icon");
    const auto wobbles = [&](double seconds) { return ScaleLeavesOne(icon, seconds); };
    EXPECT_FALSE(wobbles(1.8));
    EXPECT_TRUE(wobbles(1.2));
    EXPECT_FALSE(wobbles(2.7));
    EXPECT_TRUE(wobbles(1.2));
}

// The booster the level recommends gets a bubble by its slot that grows in and wobbles with the
// icons, leaving the booster's picture and count in view; booster 26 has no bubble on this screen,
// and hiding the popup takes the bubble away.
struct BubbleCase {
    const char* name;
    int recommended;
    const char* slot;  // where the bubble shows, or null for none
};
class RecommendBubble : public ReplayPopup, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(RecommendBubble, ShowsOverTheRecommendedSlotAndWobbles) {
    const BubbleCase& c = GetParam();
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    GameSetting::Recommend_Boost = c.recommended;
    GameSetting::LevelUnlockBoost.fill(1);
    replay->gameObject()->SetActive(false);
    replay->gameObject()->SetActive(true);
    Frame();
    Frame();
    engine::GameObject* bubble = replay->cloneRecommend.get();
    if (!c.slot) {
        EXPECT_EQ(bubble, nullptr);
        return;
    }
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform()->parent(), replay->transform()->Find(std::string("Panel/Boosters/") + c.slot));
    const float early = bubble->transform()->localScale().x;
    RunFor(0.4);
    const float grown = bubble->transform()->localScale().x;
    EXPECT_GT(grown, early) << "it grows in";
    EXPECT_LE(grown, 1.f);
    const engine::Rect ribbon = bubble->rectTransform()->WorldRect();
    for (const char* part : {"Icon", "Badge"}) {
        const engine::Rect r = bubble->transform()->parent()->Find(part)->gameObject()->rectTransform()->WorldRect();
        const float w = std::min(r.xMax(), ribbon.xMax()) - std::max(r.x, ribbon.x);
        const float h = std::min(r.yMax(), ribbon.yMax()) - std::max(r.y, ribbon.y);
        EXPECT_FALSE(w > 1 && h > 1) << "the bubble hides the booster's " << part;
    }
    bool turned = false;
    for (double t = 0; t < 2.0; t += 0.05) {
        RunFor(0.05);
        turned = turned || std::abs(bubble->transform()->localRotationZ()) > 0.5f;
    }
    EXPECT_TRUE(turned) << "the first wobble comes 2 s after the popup opens";
    RunFor(1.0);
    EXPECT_NEAR(bubble->transform()->localRotationZ(), 0.f, 0.01f) << "each wobble comes to rest";
    const engine::Handle<engine::GameObject> shown(bubble);
    replay->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(shown);
}

INSTANTIATE_TEST_SUITE_P(Boosters, RecommendBubble,
                         ::testing::Values(BubbleCase{"FastCooking", 6, "Boost6"}, BubbleCase{"EasyCombo", 11, "Boost11"},
                                           BubbleCase{"HelpingHandHasNone", 26, nullptr}, BubbleCase{"NoneRecommended", -1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Going back to the map records the way the level was left, and keeps a step already recorded.
TEST_F(ReplayPopup, BackToTheMapRecordsTheReturnTrailOnce) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    ManageLevel::UserinteractWinlose.clear();
    replay->BackMap();
    EXPECT_EQ(ManageLevel::UserinteractWinlose, std::vector<std::string>{"BackMap"});
}

TEST_F(ReplayPopup, BoosterNotReadyOrNotHeldIsNotPicked) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    currency().SetBooster(BOOST_TYPE::BOOST1, 3);
    // Booster 1 is ready only once its tutorial is done.
    ASSERT_TRUE(Tap(replay, "Panel/Boosters/Boost1"));
    EXPECT_FALSE(GameSetting::isNofire);
    // Booster 26 is ready by the level reached; with none held the shop opens on the booster tab.
    currency().SetBooster(BOOST_TYPE::BOOST26, 0);
    replay->gameObject()->SetActive(false);
    replay->gameObject()->SetActive(true);
    Frame();
    ASSERT_TRUE(Tap(replay, "Panel/Boosters/Boost26"));
    EXPECT_FALSE(GameSetting::useBoost26);
    EXPECT_TRUE(Open("Shop"));
    EXPECT_TRUE(replay->gameObject()->activeInHierarchy());
}

TEST_F(ReplayPopup, UnlimitedBoosterIsPickedAndHeldWhileItRuns) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    GameSetting::SetTutorial("TUTORIAL_BOOST_1", 1);
    currency().SetBoost1_Inf(TimeUtils::GetStableServerTime().AddSeconds(100000).ToString());
    RunFor(1.2);
    EXPECT_TRUE(GameSetting::isNofire);
    engine::Transform* timer = replay->transform()->Find("Panel/Boosters/Boost1/Time/Text");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->gameObject()->GetComponent<engine::Text>()->text().back(), 'h') << "days and hours";
    ASSERT_TRUE(Tap(replay, "Panel/Boosters/Boost1"));
    EXPECT_TRUE(GameSetting::isNofire) << "a running unlimited booster cannot be put back";
    currency().SetBoost1_Inf("");
    RunFor(1.2);
    EXPECT_FALSE(GameSetting::isNofire);
}

// The heart timer decides whether a heart comes back before the replay.
struct HeartCase {
    const char* name;
    int minutesAgo;
    bool replays;
};
class ReplayHeart : public ReplayPopup, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(ReplayHeart, ReplaysOrWarns) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    GameConstan::SetHeart(0);
    currency().SetTimeHeart(TimeUtils::GetStableServerTime().AddSeconds(-60.0 * GetParam().minutesAgo).ToString());
    ASSERT_TRUE(Tap(replay, "Panel/BtnPlay"));
    EXPECT_EQ(Open("WarningReply"), !GetParam().replays);
    EXPECT_EQ(GameConstan::GetHeart(), GetParam().replays ? 1 : 0);
    EXPECT_EQ(GameSetting::ReplayGame, GetParam().replays);
    // A replay loads the level anew, the popup with it.
    if (GetParam().replays) EXPECT_TRUE(RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30));
    else EXPECT_TRUE(replay->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Timers, ReplayHeart,
                         ::testing::Values(HeartCase{"FortyMinutesAgo", 40, true}, HeartCase{"TenMinutesAgo", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayPopup, HeartWarningSellsAHeartForGemsAndReplays) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    GameConstan::SetHeart(0);
    currency().SetTimeHeart("");
    GameSetting::priceBuyHeart = 12;
    currency().SetGems(11);
    ASSERT_TRUE(Tap(replay, "Panel/BtnPlay"));
    PopupPause* warning = PopupPause::Instance();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(Open("WarningReply"));
    EXPECT_EQ(warning->txt_heartPrice->text(), "12");
    ASSERT_TRUE(Tap(warning, "Main/BtnYesLost"));
    EXPECT_EQ(GameConstan::GetGem(), 11) << "short of gems nothing is bought";
    EXPECT_EQ(GameConstan::GetHeart(), 0);
    EXPECT_TRUE(Open("WarningReply"));
    // The small gem shop opened for the shortfall; the player closes it.
    auto shops = engine::FindObjectsOfType<ShopAI>();
    ASSERT_EQ(shops.size(), 1u);
    engine::Destroy(shops.front()->gameObject());
    Frame();

    currency().SetGems(12);
    ASSERT_TRUE(Tap(warning, "Main/BtnYesLost"));
    EXPECT_EQ(GameConstan::GetGem(), 0);
    EXPECT_FALSE(Open("WarningReply"));
    EXPECT_TRUE(RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30));
    EXPECT_EQ(GameConstan::GetHeart(), 1) << "the bought heart is the next loss's";
}

// Leaving the lost level gives up the points above the last food-festival step reached.
struct FestCase {
    const char* name;
    int points, expected;
};
class FoodFestOnLeaving : public ReplayPopup, public ::testing::WithParamInterface<FestCase> {};

TEST_P(FoodFestOnLeaving, PointsFallBackToTheLastStep) {
    GameLost* replay = LoseAndRetry();
    ASSERT_NE(replay, nullptr);
    ConnectDB::FoodFestData.Point1 = 10;
    ConnectDB::FoodFestData.Point2 = 20;
    ConnectDB::FoodFestData.Point3 = 30;
    DataCommon& common = DataManager::GetDataModel()->common;
    common.SetScoreFoodFest(GetParam().points);
    ASSERT_TRUE(Tap(replay, "Panel/BtnClose"));
    EXPECT_EQ(common.ScoreFoodFest(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, FoodFestOnLeaving,
                         ::testing::Values(FestCase{"BelowTheFirst", 9, 0}, FestCase{"OneBelowTheSecond", 19, 10},
                                           FestCase{"OnTheSecond", 20, 20}, FestCase{"PastTheThird", 35, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second loss in a row of one level and stage suggests the upgrades a second later; a loss of
// another level in between starts the pairing again.
TEST_F(ReplayPopup, SecondLossInARowSuggestsTheUpgrades) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    DataManager* data = DataManager::GetInstance();
    data->GetDataWorld(1).SetUnlockState(GameSetting::LEVEL_AUTOSHOW_UPGRADE);
    data->GetDataRes(2).SetUnlockRes("Ok");
    currency().SetGems(30);
    LevelFailed::LastLevelLose.clear();
    Lose();
    RunFor(1.5);
    EXPECT_FALSE(Open("UIUpgrade"));
    for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>()) f->Hide();
    Frame();
    GameSetting::Num_Levels = 2;
    UIGameplayManager::Instance()->onShowLevelFail();
    RunFor(1.5);
    EXPECT_FALSE(Open("UIUpgrade")) << "another level broke the pair";
    for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>()) f->Hide();
    Frame();
    UIGameplayManager::Instance()->onShowLevelFail();
    RunFor(0.5);
    EXPECT_FALSE(Open("UIUpgrade"));
    RunFor(0.7);
    EXPECT_TRUE(Open("UIUpgrade"));
}

}  // namespace

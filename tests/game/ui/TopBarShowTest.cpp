// What the level's top bar sets up as it is shown: the icons of the level's goal, mode and
// condition, the places that depend on the kitchen and the device, the seasonal decoration, the
// live event's badge, the goal's progress and the broken condition's effect.
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/TopBar.h"
#include "level/play/LevelScore.h"
#include "support/LevelBot.h"

namespace {

class TopBarShow : public testsupport::LevelTest {
protected:
    TopBar* Start() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        return TopBar::instance();
    }
    // Shows the bar again, as a level with the settings just made would.
    static void Reshow(TopBar* bar) {
        bar->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(true);
    }
    static std::string Sprite(const engine::Handle<engine::GameObject>& icon) {
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "";
    }
};

struct KindCase {
    const char* name;
    int type, condition, mode;
    const char* goalIcon;  // empty: the world's coin
    const char* conditionIcon;
    float conditionScale;
    bool timeIcon;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
class TopBarKinds : public TopBarShow, public ::testing::WithParamInterface<KindCase> {};

// Each goal kind, condition and mode shows its own icon, not the one the template starts with.
TEST_P(TopBarKinds, ShowTheLevelsOwnIcons) {
    const KindCase& c = GetParam();
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    GameSetting::Type_Level = c.type;
    GameSetting::Condition_Level = c.condition;
    GameSetting::Mode_Level = c.mode;
    Reshow(bar);
    if (*c.goalIcon) EXPECT_EQ(Sprite(bar->iconCoins), c.goalIcon);
    else EXPECT_NE(Sprite(bar->iconCoins).find("coin"), std::string::npos) << Sprite(bar->iconCoins);
    EXPECT_EQ(Sprite(bar->iconFinish), c.conditionIcon);
    EXPECT_FLOAT_EQ(bar->iconFinish->transform()->localScale().x, c.conditionScale);
    EXPECT_EQ(Sprite(bar->IconTypeLevel), c.timeIcon ? bar->sprTypeTime : bar->sprTypeCustomer);
    if (c.timeIcon) {
        // The clock's own 206 units, at 35 %, and at scale 1 for the clock's shake.
        EXPECT_NEAR(bar->IconTypeLevel->rectTransform()->sizeDelta().x, 206.f * TopBar::TimeIconScale, 0.5f);
        EXPECT_FLOAT_EQ(bar->IconTypeLevel->transform()->localScale().x, 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TopBarKinds,
    ::testing::Values(KindCase{"DishesNoTrash", 2, 1, 0, "LevelFlow/icon_goal_dish", "LevelFlow/icon_no_trash", 1.f, false},
                      KindCase{"LikesNoBurnTimed", 3, 2, 1, "LevelFlow/icon_goal_like", "LevelFlow/icon_no_burn", 1.f, true},
                      KindCase{"CoinsNoLeave", 1, 3, 0, "", "LevelFlow/icon_no_leave", 0.95f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The "Close" sign waits out of view at a place that suits the kitchen, or the tablet's.
TEST_F(TopBarShow, TheSignWaitsWhereTheKitchenLeavesRoom) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    engine::RectTransform* sign = bar->closeSign->gameObject()->rectTransform();
    const float templateX = sign->anchoredPosition().x;
    struct Case { int res; bool tablet; float x; };
    const Case cases[] = {{3, false, -700.f}, {8, false, -700.f}, {4, false, -650.f}, {9, false, -680.f},
                          {7, false, -640.f}, {10, false, -630.f}, {6, false, templateX}, {4, true, -620.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "restaurant " << c.res << (c.tablet ? " tablet" : " phone"));
        GameSetting::IDRestaurant = c.res;
        GameSetting::isSceneIPAD = c.tablet;
        sign->SetAnchoredPositionX(templateX);
        Reshow(bar);
        EXPECT_FLOAT_EQ(sign->anchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(sign->anchoredPosition().y, TopBar::SignHidden);
    }
}

// The seasonal decoration shows only with the season's switch on; on a phone its side pieces
// frame the kitchen's counter.
TEST_F(TopBarShow, TheSeasonalDecorationFollowsItsSwitch) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->decoNoel && bar->decoLeft && bar->decoRight);
    EXPECT_FALSE(bar->decoNoel->activeSelf());
    GameSetting::uiDecoGame = 1;
    GameSetting::IDRestaurant = 5;
    Reshow(bar);
    EXPECT_TRUE(bar->decoNoel->activeSelf());
    EXPECT_FLOAT_EQ(bar->decoLeft->sizeDelta().x, 371.57f);
    EXPECT_FLOAT_EQ(bar->decoLeft->anchoredPosition().x, -407.69f);
    EXPECT_FLOAT_EQ(bar->decoRight->anchoredPosition().x, 410.13f);
    EXPECT_FLOAT_EQ(bar->decoRight->anchoredPosition().y, 28.8f);
    EXPECT_FLOAT_EQ(bar->decoRight->sizeDelta().y, 68.f);
    GameSetting::uiDecoGame = 0;
    Reshow(bar);
    EXPECT_FALSE(bar->decoNoel->activeSelf());
}

// The event badge needs a running event the player has entered; it then counts this level's points.
TEST_F(TopBarShow, TheEventBadgeShowsARunningEnteredEvent) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->objEvents);
    GameSetting::IDWorldMap = 2;  // past the level the event opens at
    GameSetting::EventInfo.id = 7;
    GameSetting::EventInfo.time_to = GameSetting::ConvertTimeToString(engine::Clock::UtcNow() + engine::TimeSpan::FromMinutes(5 * 24 * 60));
    Reshow(bar);
    EXPECT_FALSE(bar->objEvents->activeSelf()) << "not entered yet";
    engine::Prefs::SetInt("ShowEvent7", 1);
    Reshow(bar);
    ASSERT_TRUE(bar->objEvents->activeSelf());
    EXPECT_EQ(bar->txtEvent->text(), "0");
    GameSetting::ScorePlus = 12;
    Frame();
    EXPECT_EQ(bar->txtEvent->text(), "12");
    // A new showing writes "0" into the badge; the next frame shows the level's points again.
    Reshow(bar);
    ASSERT_TRUE(bar->objEvents->activeSelf());
    Frame();
    EXPECT_EQ(bar->txtEvent->text(), "12");
    GameSetting::EventInfo.time_to = GameSetting::ConvertTimeToString(engine::Clock::UtcNow() - engine::TimeSpan::FromMinutes(5 * 24 * 60));
    Reshow(bar);
    EXPECT_FALSE(bar->objEvents->activeSelf()) << "the event has ended";
}

// The goal text shows the score; past 55 % of the goal brought by the landing labels it turns green.
TEST_F(TopBarShow, TheGoalTextTurnsGreenPastMoreThanHalfTheGoal) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    GameSetting::Type_Level = 3;
    GameSetting::GOAL = 10;
    Reshow(bar);
    ASSERT_TRUE(bar->ShadownTextcoin && bar->outlineTextcoin);
    const engine::Color behind = bar->ShadownTextcoin->effectColor();
    GameSetting::Current_Likes = 0;
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.likes = 3});
    EventDispatcher::Instance().Dispatch<EventName::CompCoinFoodGamePlay>(5);
    Frame();
    EXPECT_EQ(bar->txtScore->text(), "3 / 10");
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.3f);
    EXPECT_EQ(bar->ShadownTextcoin->effectColor(), behind) << "exactly half is not past 55 %";
    EventDispatcher::Instance().Dispatch<EventName::CompCoinFoodGamePlay>(1);
    EXPECT_NE(bar->ShadownTextcoin->effectColor(), behind);
    EXPECT_EQ(bar->outlineTextcoin->effectColor(), bar->ShadownTextcoin->effectColor());
    Reshow(bar);
    EXPECT_EQ(bar->ShadownTextcoin->effectColor(), behind) << "a new showing starts behind";
}

// A new showing empties the bar; the next frame fills it back to the score, which has not moved.
TEST_F(TopBarShow, AShowingEmptiesTheBarAndTheNextFrameRefillsIt) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->progressBar && bar->txtScore);
    GameSetting::Type_Level = 1;
    GameSetting::GOAL = 20;
    GameSetting::Current_Coins = 0;
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = 5});
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.25f);
    Reshow(bar);
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.f);
    EXPECT_EQ(bar->txtScore->text(), "0 / 20");
    Frame();
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.25f);
    EXPECT_EQ(bar->txtScore->text(), "5 / 20");
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = 10});
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.75f);
    GameSetting::GOAL = 30;
    Frame();
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.5f) << "a new goal alone moves the fill";
}

// The bar shows what the score's owner announces, in the frame it is earned, and never polls the
// global score: a write that bypasses the owner shows nothing.
TEST_F(TopBarShow, TheScoreShowsWhenEarnedAndIsNeverPolled) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->txtScore);
    GameSetting::Type_Level = 1;
    GameSetting::GOAL = 40;
    LevelScore::Reset();
    Frame();
    EXPECT_EQ(bar->txtScore->text(), "0 / 40");
    const int before = LevelScore::Instance().Writes();
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = 12});
    EXPECT_EQ(LevelScore::Instance().Writes(), before + 1);
    EXPECT_EQ(GameSetting::Current_Coins, 12);
    EXPECT_EQ(bar->txtScore->text(), "12 / 40") << "shown with the event, before any frame";
    GameSetting::Current_Coins = 30;
    Frame();
    Frame();
    EXPECT_EQ(bar->txtScore->text(), "12 / 40") << "the bar read the global score";
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{});
    EXPECT_EQ(LevelScore::Instance().Writes(), before + 1) << "nothing earned writes nothing";
}

// The broken condition's icon grows over the kitchen and comes back to its place and layer.
TEST_F(TopBarShow, TheBrokenConditionsIconComesBack) {
    TopBar* bar = Start();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->iconFinish);
    bar->iconFinish->SetActive(true);
    const engine::Vec3 home = bar->iconFinish->transform()->localPosition();
    bar->RotateIfinish();
    RunFor(0.8);
    EXPECT_NEAR(bar->iconFinish->transform()->localScale().x, 3.f, 0.05f);
    auto* layer = bar->iconFinish->GetComponent<engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sortingLayerName(), "Tutorial");
    RunFor(3.5);
    EXPECT_NEAR(bar->iconFinish->transform()->localScale().x, 1.f, 0.01f);
    EXPECT_NEAR(bar->iconFinish->transform()->localPosition().x, home.x, 0.5f);
    EXPECT_NEAR(bar->iconFinish->transform()->localPosition().y, home.y, 0.5f);
    EXPECT_EQ(layer->sortingLayerName(), "TableBottom");
    EXPECT_EQ(layer->sortingOrder(), 2);
}

}  // namespace

/*
 * Runs a built level up to its end and checks how it is decided. Level settings go into the static
 * GameSetting before Build() and Started(), and running state such as coins or broken conditions
 * after them. CountDownTimer(), InitGameLose() or SkipLevel() is then called directly, and the
 * result is read from GameManage::LevelOutcome and the popups that ui records. In these tests the
 * outcome is 0 while undecided, 1 for a win and 2 for a loss.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/loop/Time.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/LevelFixture.h"

namespace {

// A customer-count level with every customer done: the score decides between the win and the
// more-customers offer.
struct GoalCase {
    const char* name;
    // 1 counts coins, 2 dishes and 3 likes.
    int goalKind;
    int score;
    bool wins;
};
class GoalDecision : public testsupport::LevelFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalDecision, WinOrMoreCustomers) {
    const GoalCase& g = GetParam();
    GameSetting::Type_Level = g.goalKind;
    GameSetting::GOAL = 300;
    GameSetting::CUS_NUM = 3;
    Build();
    Started();
    gm->CusNum_Level = 0;
    // Just the counter that goalKind names gets the score and the others stay at 0, so a win
    // cannot come from the wrong counter.
    GameSetting::Current_Coins = g.goalKind == 1 ? g.score : 0;
    GameSetting::Current_Dishes = g.goalKind == 2 ? g.score : 0;
    GameSetting::Current_Likes = g.goalKind == 3 ? g.score : 0;
    gm->CountDownTimer();
    RunFor(0.7);
    EXPECT_TRUE(gm->_endGame);
    if (g.wins) {
        EXPECT_EQ(GameManage::LevelOutcome, 1);
        EXPECT_TRUE(GameSetting::isGamewin);
        EXPECT_EQ(ui->lastPopup(), "GameWin");
    } else {
        EXPECT_EQ(GameManage::LevelOutcome, 0);
        EXPECT_EQ(ui->lastPopup(), "NeedBuyCus");
    }
}

// The goal is 300, so 300 wins and 299 gets the offer: reaching the goal exactly is enough.
INSTANTIATE_TEST_SUITE_P(Goals, GoalDecision,
                         ::testing::Values(GoalCase{"CoinsReached", 1, 300, true}, GoalCase{"CoinsMissedByOne", 1, 299, false},
                                           GoalCase{"DishesReached", 2, 300, true}, GoalCase{"LikesMissed", 3, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelEnd : public testsupport::LevelFixture {};

TEST_F(LevelEnd, CustomersStillToComeKeepTheLevelRunning) {
    GameSetting::CUS_NUM = 3;
    Build();
    Started();
    gm->CusNum_Level = 1;
    gm->CountDownTimer();
    RunFor(0.7);
    EXPECT_FALSE(gm->_endGame);
    EXPECT_EQ(ui->popupsShown(), 0);
}

// A broken condition pauses the level and offers the second chance 3.5 s of real time later,
// even with game time stopped; every break does it again.
TEST_F(LevelEnd, BrokenConditionOffersTheSecondChanceAfterRealTime) {
    GameSetting::Condition_Level = 3;
    GameSetting::CUS_NUM = 5;
    Build();
    Started();
    GameSetting::isHungry = true;
    gm->CountDownTimer();
    EXPECT_TRUE(GameSetting::isOnPause);
    engine::Time::timeScale = 0.f;
    RunFor(3.4);
    EXPECT_EQ(ui->popupsShown(), 0);
    // 3.4 + 0.2 = 3.6 s, just past the 3.5 s delay, with timeScale still 0.
    RunFor(0.2);
    EXPECT_EQ(ui->lastPopup(), "UIChance");

    // The second chance clears the flags and resumes; the next break is offered again.
    engine::Time::timeScale = 1.f;
    GameSetting::isHungry = false;
    GameSetting::UnPauseGame();
    gm->UsingBoost(false);
    GameSetting::isHungry = true;
    gm->CountDownTimer();
    RunFor(3.6);
    EXPECT_EQ(ui->popupsShown(), 2);
}

TEST_F(LevelEnd, DecliningAnOfferLosesTheLevel) {
    Build();
    Started();
    ui->onShowNMC();
    gm->InitGameLose(0);
    EXPECT_EQ(GameManage::LevelOutcome, 2);
    EXPECT_EQ(ui->lastPopup(), "LevelFailed");
    EXPECT_FALSE(gm->IsInvoking("CountDownTimer"));
}

TEST_F(LevelEnd, LossIsIgnoredWhileThePausePopupIsOpen) {
    Build();
    Started();
    GameSetting::isPauseGame = true;
    gm->InitGameLose(0);
    EXPECT_EQ(GameManage::LevelOutcome, 0);
    EXPECT_TRUE(gm->IsInvoking("CountDownTimer"));
    // The flag is static and outlives this test, so it is put back. The checks above are EXPECTs,
    // which do not return early, so this line is reached even when one fails.
    GameSetting::isPauseGame = false;
}

TEST_F(LevelEnd, SkipWinsWithNoCoins) {
    Build();
    Started();
    GameSetting::Current_Coins = 120;
    gm->SkipLevel();
    RunFor(0.6);
    // The 120 coins are dropped, yet the outcome is still a win.
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(GameManage::LevelOutcome, 1);
    EXPECT_TRUE(GameSetting::is_skip_level);
}

}  // namespace

/*
 * Checks in a built level how unlimited boosters run out, how the more-time rescue restarts the
 * clock, and what a win pays into the season pass. The tests write end times and static flags,
 * then let Build or a frame act on them. The season tests drive GameManage directly:
 * CheckFirlPlayLevel begins another play, CheckLevelPoint tells what it is worth, and InitGameLose
 * or InitGameWin ends it. Much of this state is static and outlives a single play, so the order of
 * these calls matters, and SeasonPass resets what would otherwise reach later tests.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/GameObject.h"
#include "events/SeasonPassManager.h"
#include "support/SeasonPassFixture.h"
#include "level/flow/GameWin.h"
#include "level/flow/TopBar.h"
#include "level/play/GameManage.h"
#include "support/LevelFixture.h"

namespace {

class Boosters : public testsupport::LevelFixture {
protected:
    // The DataManager is made after the level fixture is up and before Build, so the level finds a
    // data store when it is built.
    void SetUp() override {
        LevelFixture::SetUp();
        data = Make<DataManager>("DataManager");
    }
    DataManager* data = nullptr;
};

// An unlimited double coin whose end has passed is switched off at the next frame, with its icon.
TEST_F(Boosters, ExpiredUnlimitedDoubleCoinSwitchesOff) {
    // Against this clock the double coin ended two seconds ago, while no fire still has 23 hours
    // to run. One frame must tell the two apart.
    SetUtcNow("2026/12/26 10:00:00");
    data->m_DataCurrency().SetBoost3_Inf("2026/12/26 09:59:58");
    data->m_DataCurrency().SetBoost1_Inf("2026/12/27 09:00:00");
    Build();
    engine::GameObject* icon = Object("x2Coin", nullptr, true);
    // The icon is attached by hand after Build, so the check can see that the bar's own icon goes
    // out together with the flags.
    bar->x2Coin = engine::Handle<engine::GameObject>(icon);
    GameSetting::isDoubleCoin = GameSetting::isBoost3INF = GameSetting::isUseBoost3 = true;
    GameSetting::isNofire = GameSetting::isBoost1INF = true;
    Frame();
    EXPECT_FALSE(GameSetting::isDoubleCoin);
    EXPECT_FALSE(GameSetting::isBoost3INF);
    EXPECT_FALSE(GameSetting::isUseBoost3);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(GameSetting::isNofire);  // still a day to run
    EXPECT_TRUE(GameSetting::isBoost1INF);
}

// Each unlimited booster alone, its end passed, is switched off at the next frame: none may be
// left out of the frame's check for a running one.
TEST_F(Boosters, EachExpiredUnlimitedBoosterAloneSwitchesOff) {
    // A row names the three flags of one booster and the setter of its end time, held as pointers
    // so that a single loop can drive them all.
    struct Case { const char* name; bool* inf; bool* on; bool* mark; void (DataCurrency::*setEnd)(std::string_view); };
    const Case cases[] = {
        {"no fire", &GameSetting::isBoost1INF, &GameSetting::isNofire, &GameSetting::isUseBoost1, &DataCurrency::SetBoost1_Inf},
        {"double coin", &GameSetting::isBoost3INF, &GameSetting::isDoubleCoin, &GameSetting::isUseBoost3, &DataCurrency::SetBoost3_Inf},
        {"fast cook", &GameSetting::isBoost6INF, &GameSetting::isUsingFaskcook, &GameSetting::isUseBoost6, &DataCurrency::SetBoost6_Inf},
        {"boost 11", &GameSetting::isBoost11INF, &GameSetting::useBoost11, &GameSetting::isUseBoost11, &DataCurrency::SetBoost11_Inf},
        {"boost 26", &GameSetting::isBoost26INF, &GameSetting::useBoost26, &GameSetting::isUseBoost26, &DataCurrency::SetBoost26_Inf},
    };
    SetUtcNow("2026/12/26 10:00:00");
    Build();
    // All rows share one level. Each row's frame must clear its own flags, so the next row again
    // starts with just one booster running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (data->m_DataCurrency().*c.setEnd)("2026/12/26 09:59:58");
        *c.inf = *c.on = *c.mark = true;
        Frame();
        EXPECT_FALSE(*c.inf);
        EXPECT_FALSE(*c.on);
        EXPECT_FALSE(*c.mark);
    }
}

// An end time that cannot be read counts as over; the booster must not become endless. The
// countdown likewise answers -1 for an empty time.
TEST_F(Boosters, UnreadableEndTimeSwitchesTheBoosterOff) {
    data->m_DataCurrency().SetBoost26_Inf("tomorrow");
    GameSetting::useBoost26 = GameSetting::isBoost26INF = true;
    Build();
    Frame();
    EXPECT_FALSE(GameSetting::useBoost26);
    EXPECT_EQ(GameManage::GetTimeCountDown(""), -1);
}

// The more-time rescue restarts the level clock.
TEST_F(Boosters, MoreTimeRescueRestartsTheClock) {
    GameSetting::Mode_Level = 1;
    // With one second on the clock, the 1.2 s run below takes the level past the end of its time,
    // which raises isNeedTimer.
    GameSetting::CUS_NUM = 1;
    Build();
    Started();
    RunFor(1.2);
    ASSERT_TRUE(GameSetting::isNeedTimer);
    // What the more-time popup does with an owned booster.
    GameSetting::UnPauseGame();
    GameSetting::CUS_NUM = 30;
    GameSetting::isNeedTimer = false;
    // The clock value and the flag are set before this call, since it is what starts
    // CountDownTimer again.
    gm->UsingBoost(true);
    EXPECT_TRUE(gm->IsInvoking("CountDownTimer"));
    // Two ticks fit into 2.05 s, so 30 becomes 28; the extra 0.05 s keeps the check off the edge
    // of a tick.
    RunFor(2.05);
    EXPECT_EQ(GameSetting::CUS_NUM, 28);
}

// Season pass: a lost first play makes the next play a second play worth PointGoc - 1; a third
// play earns nothing.
class SeasonPass : public Boosters {
protected:
    // Starts a season and makes level 12 of world 1 eligible for it. The unlock level is saved
    // before being lowered to 1, and InteractFirstPlay is cleared because it is static and could
    // still hold an earlier test's play.
    void SetUp() override {
        Boosters::SetUp();
        testsupport::StartSeason();
        unlockLevel = GameSetting::LEVEL_UNLOCK_SSP;
        GameSetting::LEVEL_UNLOCK_SSP = 1;
        data->GetDataWorld(1).SetUnlockState(20);
        GameSetting::Num_Levels = 12;
        GameManage::InteractFirstPlay.clear();
    }
    // The season's unlock level is a setting of the whole run.
    void TearDown() override {
        GameSetting::LEVEL_UNLOCK_SSP = unlockLevel;
        PointSeasonPass::isUnlockNextLevel = false;  // or the next map opens the season's screen
        Boosters::TearDown();
    }
    // Holds the unlock level found in SetUp until TearDown puts it back.
    int unlockLevel = 0;
    int Points() { return data->GetDataModel()->dataSeasonPass.SSP_POINT(); }
};

TEST_F(SeasonPass, FirstLostSecondWonThirdNothing) {
    // A level already at three stars keeps its stage, so all three plays share one key.
    data->SetLevelStage(1, 12, 3);
    Build();
    // The key is world, underscore, level and stage run together: world 1, level 12, stage 3. The
    // play state hangs on it, so a stage that changed between plays would make the replay look
    // like a new level.
    EXPECT_EQ(GameManage::LevelStageKey(), "1_123");
    EXPECT_EQ(GameManage::InteractFirstPlay, "SetKeyPlayFirstLevel");
    EXPECT_EQ(gm->CheckLevelPoint(), (std::pair<bool, int>{true, PointSeasonPass::PointGoc}));
    gm->InitGameLose(0);
    EXPECT_EQ(GameManage::UserinteractWinlose, "ResultLoseFirst");

    gm->CheckFirlPlayLevel();  // the replay
    EXPECT_EQ(gm->GetTyleLevelSSP(), SSP_Level_Type::SECOND);
    EXPECT_EQ(gm->CheckLevelPoint(), (std::pair<bool, int>{true, PointSeasonPass::PointGoc - 1}));
    gm->InitGameWin();
    // The total equals the second play's worth alone, which also shows that the lost first play
    // paid nothing.
    EXPECT_EQ(Points(), PointSeasonPass::PointGoc - 1);
    EXPECT_EQ(GameWin::PointSSPWin, PointSeasonPass::PointGoc - 1);
    EXPECT_EQ(GameManage::UserinteractWinlose, "ResultWinSecond");

    gm->CheckFirlPlayLevel();
    // The second play is used up, so this win is worth 0 and the total below stays as it was.
    EXPECT_EQ(gm->CheckLevelPoint(), (std::pair<bool, int>{false, 0}));
    gm->InitGameWin();
    EXPECT_EQ(Points(), PointSeasonPass::PointGoc - 1);
}

// The tag's 6 points are what is paid, whatever PointGoc is. The recorded key ends in 0 here
// because no stage was set for level 12, and a replay after a won first play must not be marked as
// a second play.
TEST_F(SeasonPass, FirstWinEarnsTheShownPointsAndNoSecondPlay) {
    GameSetting::PointPlusTag = 6;
    Build();
    gm->InitGameWin();
    EXPECT_EQ(Points(), 6);
    EXPECT_EQ(GameManage::UserinteractWinlose, "ResultWinFirst");
    EXPECT_EQ(GameSetting::KeyLevelLastFirstWin, "1_120");
    gm->CheckFirlPlayLevel();
    EXPECT_NE(data->GetDataModel()->dataSeasonPass.SSP_SECOND_PLAYER_LEVEL(), "OK");
}

TEST_F(SeasonPass, AWinThatReachesTheNextTierWaitsForTheSeasonScreen) {
    ConnectDB::SeasonPassData.clear();
    // Tiers 0, 1 and 2 begin at 0, 5 and 10 points. Starting from 4, a win of 2 gives 6, which
    // passes 5 but not 10, so the level becomes 1.
    for (int k : {0, 1, 2}) {
        SeasonPassItemData tier;
        tier.ID = k;
        tier.Point = k * 5;
        ConnectDB::SeasonPassData[k] = tier;
    }
    data->GetDataModel()->dataSeasonPass.SetSSP_POINT(4);
    // Cleared first, so that a true value afterwards can only come from this win.
    PointSeasonPass::isUnlockNextLevel = false;
    GameSetting::PointPlusTag = 2;
    Build();
    gm->InitGameWin();
    EXPECT_EQ(PointSeasonPass::GetCurrentLevel(), 1);
    EXPECT_TRUE(PointSeasonPass::isUnlockNextLevel);
}

TEST_F(SeasonPass, AWinOnceTheSeasonHasEndedEarnsNothing) {
    GameSetting::PointPlusTag = 6;
    Build();
    // The season's end is moved to the present moment after Build: it was still running when the
    // level was built and is over when the win arrives.
    SeasonPassManager::SetTime(GameSettingDay::ConvertTimeToString(TimeUtils::GetStableServerTime()));
    gm->InitGameWin();
    EXPECT_EQ(Points(), 0);
}

}  // namespace

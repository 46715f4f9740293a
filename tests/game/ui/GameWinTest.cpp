// What a won level records, and that a win is recorded once however often its screen runs.
#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataWorldmap.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Attribution.h"
#include "core/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/ui/PopupRegistry.h"
#include "level/flow/GameWin.h"
#include "level/flow/GoalController.h"
#include "level/flow/UIGameplayManager.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Clock.h"
#include "engine/services/Ads.h"
#include "data/store/DataUtils.h"
#include "data/stores/DataCommon.h"
#include "data/stores/DataEventRacing.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "events/EventRacingControl.h"
#include "map/ManageLevelExtras.h"
#include "support/InternetSwitch.h"
#include "support/LevelFixture.h"

namespace {

// Level 3 of world 1 gives its key with stage 1 and its card with stage 2 ("ControlKey_1").
constexpr int Level = 3;

class WinRecord : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::Num_Levels = Level;
        GameSetting::Current_Coins = 40;
        GameSetting::Coin_New_DW = 30;
        GameSetting::Coins_Combo = 10;
        GameSetting::Bonus3Star = 2;
        GameSetting::RewardHardLevel = 0;
        GameSetting::BurnDaily = false;
        Build();
    }
    DataWorldmap& World() { return data->GetDataWorldmapManager(1); }
    DataCurrency& Currency() { return data->GetDataCurrency(); }
    // Opens the win screen as the level driver does and runs until its show has ended.
    GameWin* OpenWin() {
        GameSetting::isGamewin = true;
        ui->onShowGamewin();
        GameWin* screen = ui->winScreen();
        if (!screen) return nullptr;
        driver->RunUntil([screen] { return screen->isShowEnded; }, 10);
        return screen;
    }
    void TapContinue(GameWin* screen) {
        ASSERT_TRUE(screen->btnTaptpContinue);
        EXPECT_TRUE(driver->Tap(screen->btnTaptpContinue->gameObject()));
    }
    DataManager* data = nullptr;
};

struct StageCase {
    int storedStage, unlockBefore;
    int stage, keys, cards, unlockAfter;
    bool threeStarTask;
};
class WinStages : public WinRecord, public ::testing::WithParamInterface<StageCase> {};

TEST_P(WinStages, RecordsStageKeyCardStarAndNextLevel) {
    const StageCase c = GetParam();
    data->SetLevelStage(1, Level, c.storedStage);
    World().SetUnlockState(c.unlockBefore);
    const int cardsBefore = Currency().TotalCard();
    const int starsBefore = Currency().TotalStars();
    const int coinsBefore = GameConstan::GetCoin(false, 1);
    const int gemsBefore = GameConstan::GetGem();
    const int winTaskBefore = GameSetting::GetScoreDailyTask(28);

    ASSERT_NE(OpenWin(), nullptr);

    EXPECT_EQ(data->GetLevelStage(1, Level), c.stage);
    EXPECT_EQ(World().TotalKeys(), c.keys);
    EXPECT_EQ(GameSetting::isShowKey, c.keys == 1);
    EXPECT_EQ(Currency().TotalCard(), cardsBefore + c.cards);
    EXPECT_EQ(GameSetting::isShowCard, c.cards == 1);
    EXPECT_EQ(Currency().TotalStars(), starsBefore + 1);
    EXPECT_EQ(World().UnlockState(), c.unlockAfter);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 40);
    EXPECT_EQ(GameConstan::GetGem(), gemsBefore + 2);
    EXPECT_EQ(GameSetting::GetScoreDailyTask(28), winTaskBefore + 1);
    EXPECT_EQ(GameSetting::GetScoreDailyTask(27), c.threeStarTask ? 1 : 0);
    EXPECT_EQ(GameSetting::isEffect3star, c.threeStarTask);
}

INSTANTIATE_TEST_SUITE_P(Stages, WinStages, ::testing::Values(
    StageCase{0, 3, 1, 1, 0, 4, false},   // first stage: the key and the next level
    StageCase{1, 4, 2, 0, 1, 4, false},   // second stage: the card
    StageCase{2, 4, 3, 0, 0, 4, true},    // third stage: the three-star task
    StageCase{3, 4, 3, 0, 0, 4, true}));  // replay of a three-star level: a star, nothing more

TEST_F(WinRecord, FirstStageWritesTheFurthestProgress) {
    World().SetUnlockState(Level);
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("MAX_LEVEL"), "4-1");
    // A replay of an earlier level leaves it.
    GameWin::ForgetRecordedWin();
    GameSetting::Num_Levels = 1;
    ui->winScreen()->gameObject()->SetActive(false);
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("MAX_LEVEL"), "4-1");
    EXPECT_EQ(World().UnlockState(), Level + 1);
}

// A double tap on continue and a second opening of the screen for the same win grant nothing more.
TEST_F(WinRecord, OneGrantPerWin) {
    const int coinsBefore = GameConstan::GetCoin(false, 1);
    const int gemsBefore = GameConstan::GetGem();
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    TapContinue(screen);
    screen->btnTaptpContinue->onClick.Invoke();  // a second press that lands before the button hides
    ui->onShowGamewin();                         // asked again while it is closing
    driver->RunUntil([] { return GameWin::Instance() == nullptr; }, 10);
    ASSERT_EQ(GameWin::Instance(), nullptr) << "the screen closes after continue";
    ASSERT_NE(OpenWin(), nullptr);  // reopened once closed
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 40);
    EXPECT_EQ(GameConstan::GetGem(), gemsBefore + 2);
    EXPECT_EQ(Currency().TotalStars(), 1);
    EXPECT_EQ(World().TotalKeys(), 1);
    EXPECT_EQ(GameSetting::GetScoreDailyTask(28), 1);
    EXPECT_EQ(GameSetting::CountWin, 1);
}

// The next level's win in the same scene is recorded again.
TEST_F(WinRecord, NextLevelInTheSameSceneIsRecordedAgain) {
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    TapContinue(screen);
    driver->RunUntil([] { return GameWin::Instance() == nullptr; }, 10);
    ui->CountTimePlayLevel();  // the next level's goal popup has ended
    GameSetting::Num_Levels = Level + 1;
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(Currency().TotalStars(), 2);
    EXPECT_EQ(data->GetLevelStage(1, Level + 1), 1);
}

// An extra play stores its stage but gives no key, card or star.
TEST_F(WinRecord, ExtraPlayGivesNoKeyCardOrStar) {
    GameSetting::isPlayLevelExtra = true;
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(World().TotalKeys(), 0);
    EXPECT_EQ(Currency().TotalStars(), 0);
    EXPECT_EQ(data->GetLevelStage(1, Level), 1);
}

// A hard level's goal promises its first win's gems; the win grants what the goal showed: on the first
// try, after a lost try, and never again once the stage is won or on an extra play.
struct HardGemsCase {
    const char* name;
    int storedStage, triesBefore;
    bool extra;
    int gems;       // granted by the win
    bool promised;  // the goal's line shows them
};
class WinHardLevelGems : public WinRecord, public ::testing::WithParamInterface<HardGemsCase> {};

TEST_P(WinHardLevelGems, TheWinGrantsWhatTheGoalPromised) {
    const HardGemsCase& c = GetParam();
    GameSetting::isHardLevel = true;
    GameSetting::Bonus3Star = 1;
    GameSetting::RewardHardLevel = 5;
    GameSetting::isPlayLevelExtra = c.extra;
    data->SetLevelStage(1, Level, c.storedStage);
    std::string promise;
    for (int attempt = 0; attempt <= c.triesBefore; ++attempt) {
        engine::GameObject* goal = PopupRegistry::Build("Goal", ui->transform());
        ASSERT_NE(goal, nullptr);
        goal->SetActive(true);
        Frame();
        auto* line = goal->GetComponent<GoalController>();
        ASSERT_NE(line, nullptr);
        promise = line->objText->activeSelf() ? line->txtGem->text() : "";
        engine::DestroyImmediate(goal);
    }
    EXPECT_EQ(promise, c.promised ? "x" + std::to_string(c.gems) : "");
    const int gemsBefore = GameConstan::GetGem();
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(GameConstan::GetGem(), gemsBefore + c.gems);
    GameSetting::isHardLevel = false;
    GameSetting::isPlayLevelExtra = false;
}

INSTANTIATE_TEST_SUITE_P(Tries, WinHardLevelGems, ::testing::Values(
    HardGemsCase{"FirstTry", 0, 0, false, 6, true},
    HardGemsCase{"AfterALostTry", 0, 1, false, 6, true},
    HardGemsCase{"SecondStageAfterTwoLostTries", 1, 2, false, 6, true},
    HardGemsCase{"WonStageReplayed", 3, 0, false, 1, false},
    HardGemsCase{"ExtraPlay", 0, 0, true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first world's milestone levels report to the attribution service on their win.
TEST_F(WinRecord, MilestoneLevelReportsItsToken) {
    engine::Attribution::Clear();
    GameSetting::Num_Levels = 5;
    ASSERT_NE(OpenWin(), nullptr);
    const auto sent = engine::Attribution::Recent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, "zh5bmc");
}

// The piggy bank's gems of a win, by the bank's level, cycle, countdown and fill.
struct PiggyCase {
    const char* name;
    int unlockedWorldOne, level, storedStage, gemsBefore;
    bool countdown, bought;
    int gemsAfter;
};
class WinPiggy : public WinRecord, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(WinPiggy, AddsTheWinsGemsToTheBank) {
    const PiggyCase& c = GetParam();
    GameSetting::GemPiggyMin = 20;
    GameSetting::GemPiggyMax = 50;
    GameSetting::GemColPiggy1 = 5;
    GameSetting::GemColPiggy2 = 3;
    World().SetUnlockState(c.unlockedWorldOne);
    GameSetting::Num_Levels = c.level;
    data->SetLevelStage(1, c.level, c.storedStage);
    data->GetDataModel()->common.SetPigyBankGem(c.gemsBefore);
    const engine::DateTime now = engine::Clock::UtcNow();
    if (c.countdown) DataUtils::SetString("COUNT_DOWN_TIMER_PIGGYBANK", GameSetting::ConvertTimeToString(now.AddHours(5)));
    else DataUtils::SetString("COUNT_DOWN_TIMER_PIGGYBANK", GameSetting::ConvertTimeToString(now.AddHours(-1)));
    if (c.bought) DataUtils::SetString("Buy_piggy_bank", "Ok");
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(data->GetDataModel()->common.PigyBankGem(), c.gemsAfter);
    EXPECT_EQ(DataUtils::HasKey("unlock_piggy"), c.unlockedWorldOne >= GameSetting::LEVEL_UNLOCK_PIGGY_BANK);
    EXPECT_EQ(GameSetting::CollectPiggy, c.gemsAfter > c.gemsBefore) << "the map flies only gems the win added";
}

INSTANTIATE_TEST_SUITE_P(
    Bank, WinPiggy,
    ::testing::Values(PiggyCase{"BelowItsLevel", 11, 3, 0, 10, true, false, 10},
                      PiggyCase{"BelowTheMinimum", 15, 14, 0, 10, true, false, 15},
                      PiggyCase{"AboveTheMinimum", 15, 14, 0, 20, true, false, 23},
                      PiggyCase{"NeverAboveTheMaximum", 15, 14, 0, 49, true, false, 50},
                      PiggyCase{"CountdownOver", 15, 14, 0, 10, false, false, 10},
                      PiggyCase{"BoughtOut", 15, 14, 0, 10, true, true, 10},
                      // A cycle-start level at its first stage empties the bank before this win's gems;
                      // the map starts its new countdown, so nothing is added yet.
                      PiggyCase{"CycleStartEmptiesTheBank", 40, 31, 0, 40, true, true, 0},
                      // A cycle that still runs keeps its gems through a cycle-start level.
                      PiggyCase{"CycleStartKeepsARunningCycle", 40, 31, 0, 40, true, false, 43},
                      PiggyCase{"CycleStartReplayedKeepsIt", 40, 31, 1, 40, true, false, 43}),
    [](const auto& info) { return std::string(info.param.name); });

// The win's food-festival point and tournament score, kept until the festival or the map uses them.
TEST_F(WinRecord, CountsTheFestivalPointAndTheTournamentScore) {
    World().SetUnlockState(40);
    GameSetting::OpenFoodFest = 1;
    ConnectDB::FoodFestData.Point3 = 2;
    DataUtils::SetString("TIME_END_FOODFEST", GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(2)));
    GameSetting::EventInfo.id = 7;
    GameSetting::EventInfo.status = 1;
    GameSetting::EventInfo.time_from = GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(-1));
    GameSetting::EventInfo.time_to = GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(1));
    DataUtils::SetString("ShowEvent7", "Ok");
    DataUtils::SetInt("Score_Event7", 4);
    GameSetting::ScorePlus = 3;
    DataCommon& common = data->GetDataModel()->common;
    common.SetScoreFoodFest(1);

    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(common.ScoreFoodFest(), 2);
    EXPECT_EQ(DataUtils::GetInt("Score_Event7", 0), 7);
    EXPECT_TRUE(screen->Items[GameWin::Tournament]->activeSelf());

    // The festival's last chest reached and the tournament over: the next win adds neither.
    screen->gameObject()->SetActive(false);
    GameWin::ForgetRecordedWin();
    GameSetting::EventInfo.time_to = GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(-1));
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(common.ScoreFoodFest(), 2);
    EXPECT_EQ(DataUtils::GetInt("Score_Event7", 0), 7);
    EXPECT_EQ(GameSetting::ScorePlus, 0);
    EXPECT_FALSE(screen->Items[GameWin::Tournament]->activeSelf());
}

// A festival week of the built-in table, played at four won levels a day, reaches its first chest on
// the second day and its last chest before the week is out: one point a win, chests a week can reach.
TEST_F(WinRecord, AFestivalWeekOfWinsReachesItsChests) {
    ConnectDB::LoadFoodFestData();
    const FoodFestData fest = ConnectDB::FoodFestData;
    ASSERT_GT(fest.Point1, 0);
    ASSERT_LT(fest.Point1, fest.Point2);
    ASSERT_LT(fest.Point2, fest.Point3);
    World().SetUnlockState(40);
    GameSetting::OpenFoodFest = 1;
    DataUtils::SetString("TIME_END_FOODFEST", GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(7 * 24)));
    DataCommon& common = data->GetDataModel()->common;
    common.SetScoreFoodFest(0);
    int firstChestDay = 0, lastChestDay = 0;
    for (int day = 1; day <= 7; ++day) {
        for (int win = 0; win < 4; ++win) {
            GameWin* screen = OpenWin();
            ASSERT_NE(screen, nullptr);
            screen->gameObject()->SetActive(false);
            GameWin::ForgetRecordedWin();
        }
        if (!firstChestDay && common.ScoreFoodFest() >= fest.Point1) firstChestDay = day;
        if (!lastChestDay && common.ScoreFoodFest() >= fest.Point3) lastChestDay = day;
        engine::Clock::Advance(24 * 3600 - 60);
    }
    EXPECT_EQ(firstChestDay, 2) << "first chest at " << fest.Point1 << " points";
    EXPECT_GT(lastChestDay, 0) << "last chest at " << fest.Point3 << " points, " << common.ScoreFoodFest() << " reached";
    EXPECT_EQ(common.ScoreFoodFest(), fest.Point3) << "the points stop at the last chest";
}

// No race is on show yet, so a win leaves the race store alone; the race is decided for the player
// only once their wins reach their rank's goal.
TEST_F(WinRecord, RaceCountsOnlyWhileOnShowAndIsWonAtTheRankGoal) {
    DataEventRacing& race = data->m_DataEventRacing();
    race.SetStart(1);
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(race.scoreUser(), 0);
    EXPECT_FALSE(GameSetting::isShowRacing);

    TableRewardRacing goal;
    goal.Rank = race.rank();
    goal.WinLevel = 2;
    ConnectDB::dicrewardRacing[goal.Rank] = goal;
    race.SetScoreUser(1);
    EventRacingControl::checkWin();
    EXPECT_EQ(race.isWinRacing(), 0);
    race.SetScoreUser(2);
    EventRacingControl::checkWin();
    EXPECT_EQ(race.isWinRacing(), 1);
    race.SetIsWinRacing(2);  // a bot won first: decided races stay as they are
    EventRacingControl::checkWin();
    EXPECT_EQ(race.isWinRacing(), 2);
}

// An extra level's first showing empties its season-pass records and frees the restaurant's extra level.
TEST_F(WinRecord, ExtraLevelClearsItsSeasonPassRecords) {
    GameSetting::isPlayLevelExtra = true;
    DataKey::DataSeasonPassKey::change_key = "1_" + std::to_string(Level) + "4";
    DataSeasonPass& pass = data->GetDataModel()->dataSeasonPass;
    pass.SetSSP_WIN_FIRST("x");
    pass.SetSSP_LOSE_SECOND("x");
    DataKey::DataSeasonPassKey::change_key = "1_" + std::to_string(Level) + "1";
    pass.SetSSP_WIN_FIRST("kept");
    ManageLevelExtras::_idlevelExtraRes[GameSetting::IDRestaurant] = Level;
    ManageLevelExtras::_idlevelExtraRes[GameSetting::IDRestaurant + 1] = 9;

    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(DataKey::DataSeasonPassKey::change_key, "1_" + std::to_string(Level) + "4");
    EXPECT_EQ(pass.SSP_WIN_FIRST(), "");
    EXPECT_EQ(pass.SSP_LOSE_SECOND(), "");
    DataKey::DataSeasonPassKey::change_key = "1_" + std::to_string(Level) + "1";
    EXPECT_EQ(pass.SSP_WIN_FIRST(), "kept");
    EXPECT_EQ(ManageLevelExtras::_idlevelExtraRes.count(GameSetting::IDRestaurant), 0u);
    EXPECT_EQ(ManageLevelExtras::_idlevelExtraRes.count(GameSetting::IDRestaurant + 1), 1u);
}

// With the double-coin booster the dish coins count to half, the x2 badge shows, then the count goes on.
TEST_F(WinRecord, DoubleCoinBoosterShowsTheBadgeBetweenTheHalves) {
    GameSetting::isDoubleCoin = true;
    GameSetting::isGamewin = true;
    ui->onShowGamewin();
    GameWin* screen = ui->winScreen();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* badge = screen->boostx2.get();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(driver->RunUntil([badge] { return badge->activeSelf(); }, 5));
    EXPECT_EQ(screen->txtCoinTotal->text(), "15") << "half of the 30 coins from dishes";
    EXPECT_FALSE(screen->CompleteCountPriceFood);
    EXPECT_FALSE(screen->txtCombo_Tips[0]->activeSelf()) << "the rows wait for the full count";
    ASSERT_TRUE(driver->RunUntil([screen] { return screen->CompleteCountPriceFood; }, 5));
    EXPECT_EQ(screen->txtCoinTotal->text(), "30");
    ASSERT_TRUE(driver->RunUntil([screen] { return screen->isShowEnded; }, 5));
    EXPECT_EQ(screen->txtCoinTotal->text(), "40");
    EXPECT_EQ(screen->txtCombo_tipTMP[0]->text(), "+10");
}

bool AllPlaying(const GameWin::Effects& effects) {
    return !effects.empty() && std::all_of(effects.begin(), effects.end(), [](const auto& e) { return e && e->isPlaying(); });
}

// The ribbon and the main animation play in, the stars and confetti follow a frame later, each shown
// item plays its own three effects as it pops in, and the main animation loops once its entrance ends.
TEST_F(WinRecord, ShowPlaysTheAnimationsAndEffectsInTurn) {
    GameSetting::isGamewin = true;
    ui->onShowGamewin();
    GameWin* screen = ui->winScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->AnimMC && screen->AnimStartRuybon && screen->ParStarRange);
    EXPECT_EQ(screen->AnimStartRuybon->animationName(), "popup win");
    EXPECT_EQ(screen->AnimMC->animationName(), "popup win");
    EXPECT_FLOAT_EQ(screen->timeAnimMC, 1.5f) << "the length of the main animation's entrance";
    EXPECT_TRUE(screen->ParStarRange->isPlaying());
    EXPECT_FALSE(AllPlaying(screen->EffectStar)) << "the stars wait a frame";
    EXPECT_FALSE(AllPlaying(screen->EffectCanonPaper));
    driver->RunFor(0.05);
    EXPECT_TRUE(AllPlaying(screen->EffectStar));
    EXPECT_TRUE(AllPlaying(screen->EffectCanonPaper));
    EXPECT_TRUE(screen->txtLevel->gameObject()->activeSelf());

    // Level 3 at its first stage shows coins, gems and the key; not the card.
    for (int item : {GameWin::Coins, GameWin::Gems, GameWin::Key}) {
        ASSERT_EQ(screen->EffectItems[item].size(), 3u) << "item " << item;
        EXPECT_FALSE(AllPlaying(screen->EffectItems[item])) << "item " << item << " plays only with its reveal";
        engine::GameObject* shown = screen->Items[item].get();
        ASSERT_TRUE(driver->RunUntil([shown] { return shown->activeSelf(); }, 3)) << "item " << item;
        EXPECT_TRUE(AllPlaying(screen->EffectItems[item])) << "item " << item;
    }
    EXPECT_EQ(screen->AnimMC->animationName(), "popup win") << "the key pops in before the entrance ends";
    for (const auto& e : screen->EffectItems[GameWin::Card]) EXPECT_TRUE(e->isStopped());
    EXPECT_TRUE(screen->EffectItems[GameWin::Tournament].empty());

    ASSERT_TRUE(driver->RunUntil([screen] { return screen->AnimMC->animationName() == "popup win_loop"; }, 1));
    EXPECT_TRUE(screen->AnimMC->animationState().GetCurrent(0)->loop);
    EXPECT_EQ(screen->AnimStartRuybon->animationName(), "popup win") << "the ribbon plays once and holds";
}

// Continue: the effects stop at once, the skeletons fade out, the groups fade half a second later;
// the next showing finds everything back, the flights' trails hidden.
TEST_F(WinRecord, ContinueFadesTheScreenOutAndTheNextShowingRestoresIt) {
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GroupobjHide.size(), 4u);
    for (const auto& group : screen->GroupobjHide) ASSERT_TRUE(group);
    ASSERT_FALSE(screen->lstLinecoinFly.empty());
    screen->lstLinecoinFly[0]->gameObject()->SetActive(true);  // a trail left showing
    engine::SkeletonGraphic* anims[] = {screen->AnimMC.get(), screen->AnimStartRuybon.get()};

    TapContinue(screen);
    driver->RunFor(0.35);
    EXPECT_FALSE(screen->GroupobjHide[3]->gameObject()->activeSelf()) << "entry 3 goes at once";
    for (const auto& e : screen->EffectStar) EXPECT_FALSE(e->gameObject()->activeSelf());
    for (const auto& effects : screen->EffectItems)
        for (const auto& e : effects) {
            EXPECT_TRUE(e->isStopped());
            EXPECT_FALSE(e->gameObject()->activeSelf());
        }
    driver->RunFor(0.25);
    for (engine::SkeletonGraphic* anim : anims) {
        EXPECT_FLOAT_EQ(anim->color().a, 0.f);
        EXPECT_FALSE(anim->gameObject()->activeSelf());
    }
    EXPECT_FLOAT_EQ(screen->GroupobjHide[0]->alpha(), 1.f) << "the groups wait half a second";
    driver->RunFor(0.5);
    for (const auto& group : screen->GroupobjHide) EXPECT_FLOAT_EQ(group->alpha(), 0.f);

    ASSERT_TRUE(driver->RunUntil([] { return GameWin::Instance() == nullptr; }, 10));
    ASSERT_EQ(OpenWin(), screen);
    for (engine::SkeletonGraphic* anim : anims) {
        EXPECT_FLOAT_EQ(anim->color().a, 1.f);
        EXPECT_TRUE(anim->gameObject()->activeInHierarchy());
    }
    for (const auto& group : screen->GroupobjHide) {
        EXPECT_FLOAT_EQ(group->alpha(), 1.f);
        EXPECT_TRUE(group->gameObject()->activeSelf());
    }
    for (const auto& e : screen->EffectStar) EXPECT_TRUE(e->gameObject()->activeSelf());
    for (const auto& e : screen->EffectItems[GameWin::Coins]) EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_FALSE(screen->lstLinecoinFly[0]->gameObject()->activeSelf());
}

// The backdrop dims in as the show starts. Continue shrinks the count labels and the card, key and
// season-pass items away and hides the coin icon as its coins fly; the next showing brings them back.
TEST_F(WinRecord, BackdropDimsInAndContinueShrinksTheCountsAway) {
    GameSetting::isGamewin = true;
    ui->onShowGamewin();
    GameWin* screen = ui->winScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->imgBlack);
    EXPECT_LT(screen->imgBlack->color().a, 0.05f) << "the backdrop starts clear";
    driver->RunFor(0.25);
    EXPECT_GT(screen->imgBlack->color().a, 0.1f);
    EXPECT_LT(screen->imgBlack->color().a, 0.7f) << "half way through its fade";
    driver->RunFor(0.35);
    EXPECT_NEAR(screen->imgBlack->color().a, 0.75f, 0.01f);
    ASSERT_TRUE(driver->RunUntil([screen] { return screen->isShowEnded; }, 10));

    engine::GameObject* key = screen->Items[GameWin::Key].get();
    engine::GameObject* coinCount = screen->txtCountItemTMP[GameWin::Coins]->gameObject();
    ASSERT_TRUE(key->activeSelf()) << "level 3 gives its key at the first stage";
    TapContinue(screen);
    driver->RunFor(0.9);
    EXPECT_TRUE(key->activeSelf()) << "still shrinking";
    EXPECT_LT(key->transform()->localScale().x, 1.f);
    EXPECT_GT(key->transform()->localScale().x, 0.f);
    driver->RunFor(0.2);
    EXPECT_FALSE(key->activeSelf());
    for (int i = GameWin::Coins; i <= GameWin::Key; ++i)
        EXPECT_FALSE(screen->txtCountItemTMP[i]->gameObject()->activeSelf()) << "count " << i;
    EXPECT_TRUE(screen->Items[GameWin::Coins]->activeSelf()) << "the coin item stays for its flight";
    EXPECT_FALSE(screen->imgCoinfly->activeSelf()) << "the coins left their icon";

    ASSERT_TRUE(driver->RunUntil([] { return GameWin::Instance() == nullptr; }, 10));
    GameWin::ForgetRecordedWin();
    ASSERT_EQ(OpenWin(), screen);
    EXPECT_TRUE(coinCount->activeSelf());
    EXPECT_FLOAT_EQ(coinCount->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(key->transform()->localScale().x, 1.f) << "grown back, shown or not";
    EXPECT_TRUE(screen->imgCoinfly->activeSelf());
}

// Doubling the coins by an advertisement: offered by the world-1 level, the double-coin booster,
// the cooldown and the daily quota; the doubling grants the level's coins once more, once.
class WinDoubling : public WinRecord {
protected:
    void SetUp() override {
        WinRecord::SetUp();
        internet.Place(*driver);
        engine::Ads::SetOutcome(engine::AdOutcome::Complete);
        ConnectDB::LoadFreeBoostAdsData();
        World().SetUnlockState(GameSetting::LEVEL_UNLOCK_X2COIN_GAMEWIN);
    }
    static int Quota() { return ConnectDB::_tableFreeBoostAds->at(6).Quantity; }
    static int CooldownMinutes() { return ConnectDB::_tableFreeBoostAds->at(6).Time; }
    static bool Offered(GameWin* screen) { return screen->btnAdsX2Coin->gameObject()->activeInHierarchy(); }
    testsupport::InternetSwitch internet;
};

struct DoublingCase {
    const char* name;
    int levelBelowUnlock, watchedToday;
    bool boosterUsed, cooling, offered;
};
class DoublingOffer : public WinDoubling, public ::testing::WithParamInterface<DoublingCase> {};

TEST_P(DoublingOffer, ShowsTheButtonWhenTheRulesAllow) {
    const DoublingCase& c = GetParam();
    ASSERT_GT(Quota(), 0);
    World().SetUnlockState(GameSetting::LEVEL_UNLOCK_X2COIN_GAMEWIN - c.levelBelowUnlock);
    engine::Prefs::SetInt("ADS_GAMEWIN", c.watchedToday < 0 ? Quota() : c.watchedToday);
    GameSetting::isDoubleCoin = c.boosterUsed;
    if (c.cooling) engine::Prefs::SetString("ADS_GAMEWIN_TIME_1", GameSetting::ConvertTimeToString(engine::Clock::Now()));
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Offered(screen), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Rules, DoublingOffer,
                         ::testing::Values(DoublingCase{"Offered", 0, 0, false, false, true},
                                           DoublingCase{"LevelTooLow", 1, 0, false, false, false},
                                           DoublingCase{"DoubleCoinBoosterUsed", 0, 0, true, false, false},
                                           DoublingCase{"CoolingDown", 0, 0, false, true, false},
                                           DoublingCase{"QuotaReached", 0, -1, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinDoubling, WatchedAdvertisementDoublesTheCoinsOnce) {
    const int coinsBefore = GameConstan::GetCoin(false, 1);
    GameSetting::CountWin = 3;
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Offered(screen));
    ASSERT_TRUE(driver->Tap(screen->btnAdsX2Coin->gameObject()));
    driver->RunFor(0.5);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 80);
    EXPECT_EQ(GameSetting::Current_Coins, 80);
    EXPECT_EQ(GameSetting::CountWin, 0);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_GAMEWIN", 0), 1);
    EXPECT_TRUE(engine::Prefs::HasKey("ADS_GAMEWIN_TIME_1"));
    EXPECT_FALSE(Offered(screen));
    // The coin counter flies onto the total, and its landing shows the doubled coins without paying again.
    engine::Transform* fly = screen->transform()->Find("CoinFlyX2");
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(fly->gameObject()->activeSelf());
    driver->RunFor(2.5);
    EXPECT_FALSE(fly->gameObject()->activeSelf());
    EXPECT_EQ(screen->txtCoinTotal->text(), "80");
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 80);
    screen->WatchAdsGamewin();  // a press that lands before the button hides
    driver->RunFor(0.5);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 80);
}

TEST_F(WinDoubling, UnfinishedAdvertisementOrNoConnectionDoublesNothing) {
    const int coinsBefore = GameConstan::GetCoin(false, 1);
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
    ASSERT_TRUE(driver->Tap(screen->btnAdsX2Coin->gameObject()));
    driver->RunFor(0.5);
    internet.Set(false);
    engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    ASSERT_TRUE(driver->Tap(screen->btnAdsX2Coin->gameObject()));
    driver->RunFor(0.5);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), coinsBefore + 40);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_GAMEWIN", 0), 0);
    EXPECT_TRUE(Offered(screen));
}

// The cooldown ends at the first win screen after its minutes; an unreadable time keeps it.
TEST_F(WinDoubling, CooldownEndsAfterItsMinutes) {
    const engine::DateTime over = engine::Clock::Now().AddSeconds(-60.0 * (CooldownMinutes() + 1));
    engine::Prefs::SetString("ADS_GAMEWIN_TIME_1", GameSetting::ConvertTimeToString(over));
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("ADS_GAMEWIN_TIME_1"));
    EXPECT_TRUE(Offered(screen));

    screen->gameObject()->SetActive(false);
    GameWin::ForgetRecordedWin();
    engine::Prefs::SetString("ADS_GAMEWIN_TIME_1", "soon");
    ASSERT_NE(OpenWin(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("ADS_GAMEWIN_TIME_1"), "soon");
    EXPECT_FALSE(Offered(screen));
}

// Continue tapped while the rows still count: they finish at once and the screen offers nothing more.
TEST_F(WinDoubling, EarlyContinueBringsNoButtonBack) {
    GameSetting::isGamewin = true;
    ui->onShowGamewin();
    GameWin* screen = ui->winScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->RunUntil([screen] { return screen->txtCombo_Tips[0]->activeSelf(); }, 5));
    ASSERT_FALSE(screen->isShowEnded);
    TapContinue(screen);
    ASSERT_TRUE(driver->RunUntil([screen] { return screen->isShowEnded; }, 3));
    EXPECT_EQ(screen->txtCoinTotal->text(), "40");
    EXPECT_FALSE(Offered(screen));
    EXPECT_FALSE(screen->btnTaptpContinue->gameObject()->activeSelf());
}

// The continue tap flies the coins to the mini top bar, which lands them.
TEST_F(WinDoubling, ContinueFliesTheCoinsToTheTopBar) {
    int landed = 0;
    engine::GameObject* owner = Object("CoinListener");
    EventDispatcher::Instance().AddListener<EventName::AnimCoinTopbar>(EventHandlerFor<EventName::AnimCoinTopbar>::Of(owner, "landed", [&]() { ++landed; }));
    GameWin* screen = OpenWin();
    ASSERT_NE(screen, nullptr);
    TapContinue(screen);
    driver->RunFor(1.0);
    EXPECT_EQ(landed, 0) << "the coins are still in the air";
    EXPECT_FALSE(engine::FindObjectsOfType<engine::Image>().empty());
    driver->RunUntil([] { return GameWin::Instance() == nullptr; }, 10);
    EXPECT_EQ(landed, 1);
}

}  // namespace

// What a won level records, and that a win is recorded once however often its screen runs.
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataWorldmap.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Attribution.h"
#include "engine/ui/Button.h"
#include "level/flow/GameWin.h"
#include "level/flow/UIGameplayManager.h"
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

// The first world's milestone levels report to the attribution service on their win.
TEST_F(WinRecord, MilestoneLevelReportsItsToken) {
    engine::Attribution::Clear();
    GameSetting::Num_Levels = 5;
    ASSERT_NE(OpenWin(), nullptr);
    const auto sent = engine::Attribution::Recent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, "zh5bmc");
}

}  // namespace

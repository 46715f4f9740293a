// GameManage: the end of a level (goal decision, time up, rescue offers, win, loss, skip) and the
// season-pass bookkeeping of each level stage.
#include "core/constants/GameConstan.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataAchievement.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "events/SeasonPassManager.h"
#include "level/flow/GameWin.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/LevelScore.h"

namespace {

// EndGame compares this counter with GOAL. Type_Level counts dishes as 2 and likes as 3, the
// reverse of the numbering that ShownLevelType returns for the top bar, so the two must not be
// mixed.
int ScoreOfGoalKind() {
    switch (GameSetting::Type_Level) {
        case 2: return GameSetting::Current_Dishes;
        case 3: return GameSetting::Current_Likes;
        default: return GameSetting::Current_Coins;  // kinds beyond 3 are decided on coins
    }
}

// Starts a feature tutorial on the level's tutorial holder; false when the scene has none.
bool StartFeatureTutorial(TypeMoreTutorial kind) {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    // A tutorial that may not start must say so, or the offer waiting on it never opens.
    if (!ui || !ui->ObjectTut || !Required<TutorialGate>::Get().CanStart(kind)) return false;
    // True tells the caller that the tutorial has taken the moment, and OnCheckInitBoostNM then
    // holds its own offer back.
    Required<TutorialGate>::Get().Start(kind, ui->ObjectTut.get());
    return true;
}

// Null while there is no data model, so callers test it before use. They also set
// DataSeasonPassKey::change_key before they touch a flag, because the flags are kept per level
// stage.
DataSeasonPass* SeasonPassStore() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->dataSeasonPass : nullptr;
}

// Flags are stored as text. Whatever differs from "OK", an empty text included, counts as not set.
bool IsOk(const std::string& text) { return text == "OK"; }

// The level's achievement and daily-task progress is on disk before its result shows.
void FlushAchievements() {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().FlushWrites();
    GameSettingTutorial::FlushDailyTaskWrites();
}

// Reaching the unlock level exactly is enough. Below it both point methods return before they add
// points or touch GameWin::PointSSPWin.
bool PassCounts() { return GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP; }

}  // namespace

// ---- the goal decision ----

engine::Routine GameManage::EndGame(float times) {
    // Covers the wait before the decision, while _endGame is still false. CheckEndGame refuses to
    // start a second EndGame as long as either flag is set.
    endGamePending_ = true;
    if (times > 0.f) co_await engine::Wait(times);
    else co_await engine::NextFrame();
    GameSetting::DestroyAllCus();
    GameSetting::OnPauseGame();
    // Meeting the goal exactly wins: with GOAL 500, a score of 500 goes to the win routine and 499
    // to the rescue offer.
    if (ScoreOfGoalKind() >= GameSetting::GOAL) {
        if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(true);
        StartRoutine(startAnimGameWin());
    } else {
        OnCheckInitBoostNM();
    }
    // Set on both branches, so an open offer also counts as an ended level until UsingBoost clears
    // the flag and lets play go on.
    _endGame = true;
    endGamePending_ = false;
}

// Time is up, and customers are split three ways. Those not heading for the bar are hidden and
// dropped at once, those with open dishes or a payment under way leave through ExitTimeLest, and
// the rest settle through PaymentEndTime. The level itself ends later, when CheckEndGame finds
// nobody left.
void GameManage::EndgameLevelTime() {
    std::vector<engine::Handle<CustomerObject>> setAside;
    // The loop walks a copy, so a change to the shared list during these calls cannot invalidate
    // the iteration.
    const auto customers = GameSetting::LstCustomerCreate;
    for (const auto& handle : customers) {
        CustomerObject* customer = handle.get();
        if (!customer) continue;
        if (customer->MoveTarget != Target::GOTOBAR) {
            customer->gameObject()->SetActive(false);
            setAside.push_back(handle);
        } else if (!customer->ProductID.empty() || customer->isPayment) {
            customer->ExitTimeLest(false);
        } else {
            customer->PaymentEndTime();
        }
    }
    auto& list = GameSetting::LstCustomerCreate;
    // Drops dead handles and the customers hidden above. Those at the bar stay listed, which is
    // what keeps CheckEndGame waiting for them.
    std::erase_if(list, [&](const engine::Handle<CustomerObject>& c) {
        if (!c) return true;
        for (const auto& aside : setAside)
            if (aside == c) return true;
        return false;
    });
    // Leaving and paying take time, so the end is polled ten times a second instead of being
    // decided here.
    InvokeRepeating("CheckEndGame", [this] { CheckEndGame(); }, 0.f, 0.1f);
}

// Works as a poll: each call stops the level countdown, cleans the list and either returns to wait
// for the next call or cancels the repeat and starts EndGame.
void GameManage::CheckEndGame() {
    StopCountTimes();
    // Customers that vanished without reaching the exit no longer count as in the restaurant.
    std::erase_if(GameSetting::LstCustomerCreate, [](const engine::Handle<CustomerObject>& c) { return !c; });
    // All of these must be clear: no customer still counted, none listed, no end decided or
    // pending, and CountCoinsTip back at zero. One customer still walking out is enough to
    // postpone the end to the next poll.
    if (CusNum_Level >= 1 || !GameSetting::LstCustomerCreate.empty() || _endGame || endGamePending_ ||
        CountCoinsTip != 0)
        return;
    CancelInvoke("CheckEndGame");
    StartRoutine(EndGame(0.f));
}

// Runs when the goal was missed. Mode_Level 1 offers more time, other modes offer more customers.
// The first time, a tutorial may take the place of the offer.
void GameManage::OnCheckInitBoostNM() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (GameSetting::Mode_Level == 1) {
        // The test stops early: once the tutorial is recorded as seen, no start is tried and the
        // offer opens directly. It also opens when the tutorial cannot start, so the player is not
        // left without a choice.
        if (GameSettingTutorial::HasTutorial("Tutorial_need_time") ||
            !StartFeatureTutorial(TypeMoreTutorial::TutorialNeedMoreTime))
            InitNeedBuyTimer();
        return;
    }
    if (GameSettingTutorial::HasTutorial("Tutorial_need_cus") || !StartFeatureTutorial(TypeMoreTutorial::TutorialNeedMoreCus))
        if (ui) ui->onShowNMC();
}

// Clears the customers and their counter before the offer for more time opens, whichever way this
// is reached.
void GameManage::InitNeedBuyTimer() {
    GameSetting::DestroyAllCus();
    CountCusInit = 0;
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowNMT();
}

engine::Routine GameManage::OnShowChancePopup(int levelType) {
    // From the break on the kitchen takes no taps; a second chance lifts the lock again.
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(true);
    // Waits in real time, so the delay does not depend on the game clock running.
    co_await engine::WaitRealtime(3.5f);
    co_await engine::WaitUntil([] { return !Required<TutorialGate>::Get().BurnStepHolds(); });
    if (TopBar* bar = TopBar::instance()) bar->tween.Kill(true);
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowChance(levelType);
    // Here the popup opens first and the tutorial comes on top of it, unlike OnCheckInitBoostNM,
    // where the tutorial replaces the offer.
    if (!GameSettingTutorial::HasTutorial("Tutorial_need_sc")) StartFeatureTutorial(TypeMoreTutorial::TutorialNSC);
}

engine::Routine GameManage::OnShowGameLost(int typelost) {
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(true);
    co_await engine::WaitRealtime(3.5f);
    InitGameLose(typelost);
    _endGame = true;
}

// ---- loss, win, skip ----

void GameManage::InitGameLose(int typelost) {
    (void)typelost;
    // While isPauseGame is set nothing below runs: no outcome, no season-pass flag and no panel.
    if (GameSetting::isPauseGame) return;
    // The mixer works in decibels, and -80 is practically silence.
    engine::AudioMixer::Main().SetFloat("MusicVol", -80.f);
    StopCountTimes();
    GameSetting::DestroyAllCus();
    CountCusInit = 0;
    // LevelOutcome is 2 for a loss and 1 for a win.
    LevelOutcome = 2;
    FlushAchievements();
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (ui) ui->onShowLevelFail();
    if (SeasonPassManager::CanShowButton()) {
        DataSeasonPass* pass = SeasonPassStore();
        // Must come before the flags below are read or written, so that they belong to the stage
        // just played.
        DataKey::DataSeasonPassKey::change_key = LevelStageKey();
        // InteractFirstPlay is a one-shot marker left by SetKeyPlayFirstLevel. It is read into
        // firstPlay and then cleared, so a retry is not taken for another first play.
        const bool firstPlay = InteractFirstPlay == "SetKeyPlayFirstLevel";
        if (!InteractFirstPlay.empty()) InteractFirstPlay.clear();
        if (firstPlay && pass) {
            pass->SetSSP_LOSE_FIRST("OK");
            ResultLoseFirst();
        } else if (pass && IsOk(pass->SSP_SECOND_PLAYER_LEVEL()) && !IsOk(pass->SSP_WIN_SECOND()) &&
                   !IsOk(pass->SSP_LOSE_SECOND())) {
            // The second try is recorded once. A stage lost on its first play gets SSP_LOSE_FIRST,
            // the next play marks it as second, a loss there lands here, and a third loss finds
            // SSP_LOSE_SECOND set and falls to the default result.
            pass->SetSSP_LOSE_SECOND("OK");
            ResultLoseSecond();
        } else {
            ResultLoseDefault();
        }
    }
    if (ui) ui->StopCountTimePlay();
}

// The shared way into a win for EndGame, SkipLevel and TestButton. They set _endGame themselves
// without waiting for this routine.
engine::Routine GameManage::startAnimGameWin() {
    co_await engine::Wait(0.5f);
    engine::AudioMixer::Main().SetFloat("MusicVol", -80.f);
    GameSetting::isGamewin = true;
    InitGameWin();
}

// Books the win in order: outcome, flushed achievements, season-pass flags and points, and last
// the win screen, so GameWin::PointSSPWin is already written when the screen opens.
void GameManage::InitGameWin() {
    DataKey::DataSeasonPassKey::change_key = LevelStageKey();
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (ui) ui->ShowLockClick(false);
    GameSetting::isNeedTimer = false;
    StopCountTimes();
    GameSetting::DestroyAllCus();
    CountCusInit = 0;
    LevelOutcome = 1;
    FlushAchievements();
    if (SeasonPassManager::CanShowButton()) {
        DataSeasonPass* pass = SeasonPassStore();
        // Takes the one-shot marker as InitGameLose does. The bonus for a first win is paid only
        // while the stage has no second play on record.
        if (!InteractFirstPlay.empty()) {
            const bool firstPlay = InteractFirstPlay == "SetKeyPlayFirstLevel";
            InteractFirstPlay.clear();
            if (firstPlay && pass) {
                engine::Log::Info("KEY: " + DataKey::DataSeasonPassKey::change_key);
                pass->SetSSP_WIN_FIRST("OK");
                ResultWinFirst();
                if (!IsOk(pass->SSP_SECOND_PLAYER_LEVEL()) && !IsOk(pass->SSP_WIN_SECOND())) PlusPointBonus();
            }
        }
        // Pays a won second try once. As soon as SSP_WIN_SECOND or SSP_LOSE_SECOND is set, later
        // wins of this stage bring no points here.
        if (pass && IsOk(pass->SSP_SECOND_PLAYER_LEVEL()) && !IsOk(pass->SSP_WIN_SECOND()) &&
            !IsOk(pass->SSP_LOSE_SECOND())) {
            pass->SetSSP_WIN_SECOND("OK");
            PlusNonBonusPoint();
            ResultWinSecond();
        }
    }
    if (ui) {
        ui->onShowGamewin();
        ui->StopCountTimePlay();
    }
}

// Goes through the win routine without looking at the goal. Combo and tip coins are zeroed before
// it, and one heart is added through AddHeart. Without a gameplay UI no win is started and
// _endGame keeps its value.
void GameManage::SkipLevel() {
    GameSetting::is_skip_level = true;
    GameSetting::Coins_Combo = GameSetting::Coins_Tip = 0;
    LevelScore::ResetCoins();
    GameConstan::AddHeart(1, false);
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) {
        GameSetting::OnPauseGame();
        ui->ShowLockClick(true);
        StartRoutine(startAnimGameWin());
        _endGame = true;
    }
}

// Can be called repeatedly, since nothing happens when no countdown is scheduled. UsingBoost
// starts the countdown again.
void GameManage::StopCountTimes() {
    if (IsInvoking("CountDownTimer")) CancelInvoke("CountDownTimer");
}

// ID 2 forces a loss and ID 1 a win, the win by having LevelScore reach the goal first. Other IDs
// do nothing.
void GameManage::TestButton(int ID) {
    if (ID == 2) {
        GameSetting::OnPauseGame();
        InitGameLose(0);
        _endGame = true;
        return;
    }
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (ID != 1 || !ui) return;
    LevelScore::ReachGoal(GameSetting::Type_Level, GameSetting::GOAL);
    GameSetting::DestroyAllCus();
    GameSetting::OnPauseGame();
    ui->ShowLockClick(true);
    StartRoutine(startAnimGameWin());
    _endGame = true;
}

// ---- season pass ----

std::string GameManage::LevelStageKey() {
    // Builds the key under which a stage's flags are kept: map 2, level 15, stage 1 gives "2_151".
    // Extra levels use 4 as their stage, and without a data manager the stage is 0. Changing this
    // form would detach flags stored earlier.
    const int stage = GameSetting::isPlayLevelExtra ? 4
                      : DataManager::GetInstance()
                          ? DataManager::GetInstance()->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels)
                          : 0;
    return std::to_string(GameSetting::IDWorldMap) + "_" + std::to_string(GameSetting::Num_Levels) +
           std::to_string(stage);
}

// The first start of a stage marks it as played, later starts go on to decide whether this is the
// second play.
void GameManage::CheckFirlPlayLevel() {
    DataKey::DataSeasonPassKey::change_key = LevelStageKey();
    DataSeasonPass* pass = SeasonPassStore();
    if (pass && IsOk(pass->SSP_FIRST_PLAY_LEVEL())) CheckSecondPlay();
    else SetKeyPlayFirstLevel();
}

void GameManage::CheckSecondPlay() {
    DataKey::DataSeasonPassKey::change_key = LevelStageKey();
    DataSeasonPass* pass = SeasonPassStore();
    if (!pass) return;
    // A stage won on its first try without a loss gets no second play. One that was lost, or left
    // without a result, does.
    if (IsOk(pass->SSP_WIN_FIRST()) && !IsOk(pass->SSP_LOSE_FIRST())) return;
    pass->SetSSP_SECOND_PLAYER_LEVEL("OK");
}

void GameManage::SetKeyPlayFirstLevel() {
    DataKey::DataSeasonPassKey::change_key = LevelStageKey();
    if (DataSeasonPass* pass = SeasonPassStore()) pass->SetSSP_FIRST_PLAY_LEVEL("OK");
    // InitGameWin and InitGameLose compare this exact text, so it must change in all three places
    // together.
    if (InteractFirstPlay.empty()) InteractFirstPlay = "SetKeyPlayFirstLevel";
}

// CheckResultX3 looks for this text to grant the triple points. The stored key relies on
// InitGameWin having set change_key before.
void GameManage::ResultWinFirst() {
    UserinteractWinlose = "ResultWinFirst";
    GameSetting::KeyLevelLastFirstWin = DataKey::DataSeasonPassKey::change_key;
}
void GameManage::ResultWinSecond() { UserinteractWinlose = "ResultWinSecond"; }
void GameManage::ResultLoseFirst() { UserinteractWinlose = "ResultLoseFirst"; }
void GameManage::ResultLoseSecond() { UserinteractWinlose = "ResultLoseSecond"; }
void GameManage::ResultLoseDefault() { UserinteractWinlose = "ResultLoseDefault"; }

void GameManage::PlusPointBonus() {
    if (!PassCounts()) return;
    PointSeasonPass::PlusPoint(GameSetting::PointPlusTag);
    GameWin::PointSSPWin = GameSetting::PointPlusTag;
}

void GameManage::PlusNonBonusPoint() {
    if (!PassCounts()) return;
    const int g = PointSeasonPass::PointGoc;
    // The second try pays one point less than the first. With PointGoc 10 it gives 12 on a super
    // hard level, 11 on a hard one and 9 otherwise. Super hard is tested first, so it wins when
    // both flags are set.
    const int n = GameSetting::isSuperHard ? g + 2 : GameSetting::isHardLevel ? g + 1 : g - 1;
    PointSeasonPass::PlusPoint(n);
    GameWin::PointSSPWin = n;
}

// Tells which try the stage is on, and sets change_key on the way. A stage won at the first try
// still reads FIRST, because SSP_WIN_FIRST is not consulted; SECOND needs a lost first try and no
// result yet for the second.
SSP_Level_Type GameManage::GetTyleLevelSSP() {
    DataKey::DataSeasonPassKey::change_key = LevelStageKey();
    DataSeasonPass* pass = SeasonPassStore();
    if (!pass) return SSP_Level_Type::NONE;
    const bool first = IsOk(pass->SSP_FIRST_PLAY_LEVEL());
    const bool lostFirst = IsOk(pass->SSP_LOSE_FIRST());
    const bool second = IsOk(pass->SSP_SECOND_PLAYER_LEVEL());
    if (first && !lostFirst && !second) return SSP_Level_Type::FIRST;
    if (first && lostFirst && second && !IsOk(pass->SSP_WIN_SECOND()) && !IsOk(pass->SSP_LOSE_SECOND()))
        return SSP_Level_Type::SECOND;
    return SSP_Level_Type::NONE;
}

bool GameManage::CheckResultX3() {
    // The empty check also protects the front() call below.
    if (UserinteractWinlose != "ResultWinFirst" || ConnectDB::LasGiftSSPData.empty()) return false;
    return PointSeasonPass::GetCurrentLevel() >= ConnectDB::LasGiftSSPData.front().levelx3Point;
}

// Only the base is tripled, the extra for difficulty is added once. With PointGoc 10 the results
// are 33, 32 and 30.
int GameManage::GetPointX3SSP() {
    const int g = PointSeasonPass::PointGoc;
    if (GameSetting::isSuperHard) return 3 * g + 3;
    if (GameSetting::isHardLevel) return 3 * g + 2;
    return 3 * g;
}

// With PointGoc 10 a first try gives 13, 12 or 10 by difficulty and a second try 12, 11 or 9, the
// same amounts that PlusNonBonusPoint pays.
int GameManage::GetPointNonX3SSP() {
    const int g = PointSeasonPass::PointGoc;
    const bool second = GetTyleLevelSSP() == SSP_Level_Type::SECOND;
    if (GameSetting::isSuperHard) return second ? g + 2 : g + 3;
    if (GameSetting::isHardLevel) return second ? g + 1 : g + 2;
    return second ? g - 1 : g;
}

// The bool says whether the stage still counts for the pass, the int how many points go with it.
// Triple points are possible for a first try only.
std::pair<bool, int> GameManage::CheckLevelPoint() {
    switch (GetTyleLevelSSP()) {
        case SSP_Level_Type::NONE: return {false, 0};
        case SSP_Level_Type::SECOND: return {true, GetPointNonX3SSP()};
        case SSP_Level_Type::FIRST: return {true, CheckResultX3() ? GetPointX3SSP() : GetPointNonX3SSP()};
    }
    return {false, 0};
}

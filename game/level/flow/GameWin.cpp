#include "level/flow/GameWin.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataAchievement.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataRestaurant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/ControlStar.h"
#include "level/flow/SetKeyPrefsGameWin.h"
#include "level/flow/StopSoundClock.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(GameWin);

namespace {
constexpr const char* ItemPaths[GameWin::ItemCount] = {"Items/Coins", "Items/Gems", "Items/Card", "Items/Key",
                                                       "Items/SeasonPass", "Items/Tournament", "Items/Race"};
constexpr float CountSeconds = 0.2f;
constexpr float RevealSeconds = 0.3f;

void DailyTask(int id) { GameSetting::AddScoreDailyTask(id, 1); }

void Achievement(int type) {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(type, 1);
}
}  // namespace

void GameWin::Awake() {
    btnTaptpContinue = Require<engine::Button>("BtnContinue");
    txtLevel = Require<engine::Text>("Title");
    txtCoinTotal = Require<engine::Text>("Items/Coins/Count");
    for (int i = 0; i < ItemCount; ++i) {
        Items[i] = engine::Handle<engine::GameObject>(RequireChild(ItemPaths[i]));
        txtCountItemTMP[i] = Require<engine::Text>(std::string(ItemPaths[i]) + "/Count");
    }
    txtCombo_Tips = {engine::Handle<engine::GameObject>(RequireChild("Rows/Combos")),
                     engine::Handle<engine::GameObject>(RequireChild("Rows/Tips"))};
    txtCombo_tipTMP = {Require<engine::Text>("Rows/Combos/Amount"), Require<engine::Text>("Rows/Tips/Amount")};
    if (bindingFailed()) return;
    if (engine::Transform* t = transform()->Find("BtnContinue/Label"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Continue");
    if (engine::Transform* t = transform()->Find("Rows/Combos/Title"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Combos");
    if (engine::Transform* t = transform()->Find("Rows/Tips/Title"))
        I18nExtension::SetTextI18n(t->gameObject()->GetComponent<engine::Text>(), "Tips");
    btnTaptpContinue->onClick.AddListener([this] { btnGameWin(); });
    FixRewardGem();
}

// The gem reward is fixed once, when the screen is first built for the level's win.
void GameWin::FixRewardGem() {
    if (rewardFixed_) return;
    rewardFixed_ = true;
    rewardGem = GameSetting::Bonus3Star + (GameSetting::isFirsttimePlayLevel ? GameSetting::RewardHardLevel : 0);
    if (GameSetting::is_skip_level) rewardGem = 0;
}

void GameWin::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::isOnPause = true;
    StopSoundClock::StopSound();
    if (isWinRecorded) {
        // Shown again for a win already recorded: the show runs, nothing is granted twice.
        engine::Log::Info("GameWin: the win of level " + std::to_string(GameSetting::Num_Levels) +
                          " is already recorded; showing it again");
    } else {
        RecordWin();
    }
    StepShowWin();
}

void GameWin::RecordWin() {
    isWinRecorded = true;
    SetData();
    SetKeyPrefsGameWin::SetKeyPrefs(_levelStage, _maxLevelWorld);
    AddScoreDailyTaskAndAchievement();
    GameConstan::AddCoin("GAME_WIN", TYPE_ECONOMY::EARN, "win level", GameSetting::Current_Coins, true, false, 1);
    if (rewardGem > 0) GameConstan::AddGem("GameWin", TYPE_ECONOMY::EARN, "Bonus_Level", rewardGem, true);
    if (DataManager* data = DataManager::GetInstance();
        data && data->GetDataRes(GameSetting::IDRestaurant).RewardFullStar().empty())
        RewardFullStarRes();
    AutoShowFirstLevelNextGroup();
    EventDispatcher::Instance().Dispatch(EventName::ShowGameWin);
    GameSetting::SetlevelKey();
    ++GameSetting::CountWin;
    CaculaterAdsInter();
    ConnectDB::LoadFreeBoostAdsData();
    ++GameSetting::countWinCharacter;
}

void GameWin::SetData() {
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    DataManager* data = DataManager::GetInstance();
    const int stored = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    _levelStage = stored > 2 ? 3 : stored + 1;
    GameSetting::isShowChane = false;
    GameSetting::isUsedChanceBoost = false;
    ++GameSetting::_showRate;
    ++GameSetting::_showSP;
    ++GameSetting::_NumberWinAds;
    engine::Prefs::SetInt("_NumberWinAds", GameSetting::_NumberWinAds);
}

void GameWin::AddScoreDailyTaskAndAchievement() {
    if (_levelStage == 3) {
        DailyTask(27);
        GameSetting::isEffect3star = true;
    }
    if (!GameSetting::BurnDaily) DailyTask(8);
    DailyTask(28);
    DailyTask(19);
    // The restaurant's own achievement first, then the world's shared one.
    static constexpr int own[] = {0, 10, 16, 13, 27, 30, 33, 36, 39, 42, 47, 50};
    const int r = GameSetting::IDRestaurant;
    if (r < 1 || r > 11) return;
    Achievement(own[r]);
    if (r >= 5 && r <= 8) Achievement(43);
    if (r >= 9) Achievement(44);
}

// The full-star popup belongs to the map, which is not built yet; the check is logged for it.
void GameWin::RewardFullStarRes() {
    if (GameSetting::CheckFullStarRes(GameSetting::IDRestaurant))
        engine::Log::Info("GameWin: restaurant " + std::to_string(GameSetting::IDRestaurant) + " has every star");
}

void GameWin::AutoShowFirstLevelNextGroup() {
    if (GameSetting::CheckFullStarGroup(GameSetting::IDWorldMap, GameSetting::Num_LevelsTmp))
        engine::Log::Info("GameWin: the group of level " + std::to_string(GameSetting::Num_LevelsTmp) + " has every star");
}

void GameWin::CaculaterAdsInter() {
    DataManager* data = DataManager::GetInstance();
    if (data && data->GetDataCurrency().NoAds().empty())
        engine::Prefs::SetInt("MaxAdsEndgameTemp", engine::Prefs::GetInt("MaxAdsEndgameTemp", 0) + 1);
}

void GameWin::StepShowWin() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGameWin();
    if (txtLevel) {
        const std::string level = std::to_string(GameSetting::Num_Levels);
        if (GameSetting::isPlayLevelExtra) I18nExtension::SetTextI18n(txtLevel.get(), "WinTitleExtra", {{"LEVEL", level}});
        else
            I18nExtension::SetTextI18n(txtLevel.get(), "WinTitle",
                                       {{"LEVEL", level}, {"STAGE", std::to_string(_levelStage)}});
        txtLevel->gameObject()->SetActive(true);
    }
    if (btnTaptpContinue) btnTaptpContinue->gameObject()->SetActive(true);
    // The ribbon lights as many stars as the stage won.
    if (engine::Transform* ribbon = transform()->Find("Ribbon"))
        if (auto* stars = ribbon->gameObject()->GetComponent<ControlStar>()) stars->numberStar = _levelStage;
    SetShowInfos();
    StartRoutine(ShowItems());
}

void GameWin::SetShowInfos() {
    isShowItem.fill(false);
    isShowItem[Coins] = true;
    isShowItem[Gems] = rewardGem >= 1;
    if (!GameSetting::isPlayLevelExtra) {
        isShowItem[Card] = ConnectDB::GetCardLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap) == _levelStage;
        isShowItem[Key] = ConnectDB::GetKeyLevel(GameSetting::Num_Levels, GameSetting::IDWorldMap) == _levelStage;
        if (isShowItem[Card] || isShowItem[Key]) GameSetting::isEffectKeyCard = true;
    }
    isShowItem[SeasonPass] = PointSSPWin >= 1;
    isShowItem[Tournament] = GameSetting::ScorePlus >= 1;
    for (int i = 0; i < ItemCount; ++i) {
        if (Items[i]) Items[i]->SetActive(false);
        if (txtCountItemTMP[i]) txtCountItemTMP[i]->SetText("0");
    }
    for (auto& row : txtCombo_Tips)
        if (row) row->SetActive(false);
}

engine::Routine GameWin::ShowItems() {
    const int targets[ItemCount] = {GameSetting::Coin_New_DW, rewardGem, 1, 1, PointSSPWin, GameSetting::ScorePlus, 1};
    for (int i = 0; i < ItemCount; ++i) {
        if (!isShowItem[i] || CancelShow) continue;
        co_await engine::WaitRealtime(RevealSeconds);
        if (Items[i]) Items[i]->SetActive(true);
        co_await CountLabel(txtCountItemTMP[i].get(), 0, targets[i], "");
    }
    CurrentCountCoin = GameSetting::Coin_New_DW;
    const int rows[2] = {GameSetting::Coins_Combo, GameSetting::Coins_Tip};
    for (int r = 0; r < 2 && !CancelShow; ++r) {
        co_await engine::WaitRealtime(RevealSeconds);
        if (txtCombo_Tips[r]) txtCombo_Tips[r]->SetActive(true);
        co_await CountLabel(txtCombo_tipTMP[r].get(), 0, rows[r], "+");
        co_await CountLabel(txtCoinTotal.get(), CurrentCountCoin, CurrentCountCoin + rows[r], "");
        CurrentCountCoin += rows[r];
    }
    if (txtCoinTotal) txtCoinTotal->SetText(std::to_string(GameSetting::Current_Coins));
    isShowEnded = true;
}

// Counts a label up on real time, so a paused game still shows its rewards.
engine::Routine GameWin::CountLabel(engine::Text* label, int from, int to, std::string prefix) {
    engine::Handle<engine::Text> shown(label);
    const float start = engine::Time::unscaledTime;
    for (;;) {
        const float t = CancelShow ? 1.f : std::min(1.f, (engine::Time::unscaledTime - start) / CountSeconds);
        if (shown) shown->SetText(prefix + std::to_string(from + static_cast<int>((to - from) * t)));
        if (t >= 1.f) co_return;
        co_await engine::NextFrame();
    }
}

void GameWin::btnGameWin() {
    if (isclick) return;
    if (GameSetting::isPlayLevelExtra) GameSetting::isShowKey = GameSetting::isShowCard = false;
    isclick = true;
    if (txtLevel) txtLevel->gameObject()->SetActive(false);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    GameSetting::isNofire = GameSetting::isDoubleCoin = GameSetting::isUsingFaskcook = false;
    GameSetting::useBoost11 = GameSetting::useBoost26 = false;
    if (btnTaptpContinue) btnTaptpContinue->gameObject()->SetActive(false);
    GameSetting::ResetAddScoreBoost();
    StartRoutine(FlyCoinGem());
}

void GameWin::HideGamewin() { StartRoutine(FlyCoinGem()); }

engine::Routine GameWin::FlyCoinGem() {
    CancelShow = true;
    co_await engine::WaitRealtime(0.3f);
    for (auto& item : Items)
        if (item) item->SetActive(false);
    co_await engine::WaitRealtime(0.5f);
    if (!GameSetting::is_skip_level) {
        EventDispatcher::Instance().Dispatch(EventName::AnimCoinTopbar);
        if (rewardGem > 0) EventDispatcher::Instance().Dispatch(EventName::AnimGemTopbar);
    }
    co_await engine::WaitRealtime(GameSetting::is_skip_level ? 0.5f : 1.f);
    co_await engine::WaitRealtime(0.5f);
    gameObject()->SetActive(false);
    checkShowPopUp();
}

void GameWin::checkShowPopUp() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui) return;
    const int unlocked = GameData::OnGetLevel(0);
    const bool rateDue = GameSetting::_showRate >= 1 && GameSetting::Rate_Num > 0 &&
                         GameSetting::_showRate % GameSetting::Rate_Num == 0 && GameConstan::HasInternet() &&
                         unlocked > GameSetting::LEVEL_UNLOCK_RATE;
    if (!rateDue && unlocked != GameSetting::LEVEL_UNLOCK_RATE) {
        ui->CheckShowWelcomePack();
        return;
    }
    if (engine::Prefs::HasKey("Rate")) ui->CheckBackMap();
    else ui->onShowRate();
    GameSetting::_showRate = 0;
}

void GameWin::OnDisable() {
    SceneSingleton::OnDisable();
    EventDispatcher::Instance().Dispatch(EventName::ChangeActiveCoomingSoon);
    GameSetting::isOnPause = false;
    SEtBackDefaul();
    GameSetting::is_skip_level = false;
}

void GameWin::OnDestroy() {
    SceneSingleton::OnDestroy();
    GameSetting::isOnPause = false;
}

void GameWin::SEtBackDefaul() {
    isclick = CancelShow = isShowEnded = false;
    CurrentCountCoin = 0;
    for (int i = 0; i < ItemCount; ++i) {
        if (Items[i]) Items[i]->SetActive(true);
        if (txtCountItemTMP[i]) txtCountItemTMP[i]->SetText("0");
    }
    for (int r = 0; r < 2; ++r) {
        if (txtCombo_Tips[r]) txtCombo_Tips[r]->SetActive(true);
        if (txtCombo_tipTMP[r]) txtCombo_tipTMP[r]->SetText("0");
    }
}

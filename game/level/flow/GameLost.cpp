#include "level/flow/GameLost.h"

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"

REGISTER_COMPONENT(GameLost);

namespace {
constexpr double HeartSeconds = 1800;
}

void GameLost::Awake() {
    if (!instance_) instance_ = engine::Handle<GameLost>(this);
    btnPlay = Require<engine::Button>("Panel/BtnPlay");
    btnClose = Require<engine::Button>("Panel/BtnClose");
    txtLevel = Require<engine::Text>("Panel/Level");
    txtGoal = Require<engine::Text>("Panel/Goal");
    if (bindingFailed()) return;
    engine::Handle<GameLost> self(this);
    btnPlay->onClick.AddListener([self] { if (self) self->Replay(); });
    btnClose->onClick.AddListener([self] { if (self) self->BackMap(); });
}

void GameLost::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void GameLost::OnEnable() {
    if (bindingFailed()) return;
    GameSetting::ScorePlus = 0;
    GameSetting::isCanShowAdsInter = true;
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    DataManager* data = DataManager::GetInstance();
    const int stage = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    const std::string label = GameSetting::isPlayLevelExtra
                                  ? std::to_string(GameSetting::Num_Levels)
                                  : std::to_string(GameSetting::Num_Levels) + "-" + std::to_string(stage + 1);
    I18nExtension::SetTextI18n(txtLevel.get(), "Level1", {{"LEVEL", label}});
    I18nExtension::SetTextI18n(txtGoal.get(), "GoalOfLevel", {{"GOAL", std::to_string(GameSetting::GOAL)}});
    engine::Analytics::LogEvent("ShowPopup", std::map<std::string, std::string>{{"Popup", "GameLose"}, {"State", "open"}});
    engine::Analytics::LogEvent("Level_End", std::map<std::string, std::string>{
                                                 {"Level", std::to_string(GameSetting::Num_Levels)},
                                                 {"Tier", std::to_string(GameSetting::Tier_Level + 1)},
                                                 {"Result", "2"},
                                                 {"Coins", std::to_string(GameSetting::Current_Coins)}});
}

void GameLost::OnDisable() {
    engine::Analytics::LogEvent("ShowPopup", std::map<std::string, std::string>{{"Popup", "GameLose"}, {"State", "close"}});
}

void GameLost::Hide() { gameObject()->SetActive(false); }

void GameLost::CheckHeart() {
    if (GameConstan::GetHeart() > 0) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    engine::DateTime last;
    if (currency.TimeHeart().empty() || !GameSetting::TryParseExactFormat(currency.TimeHeart(), last)) return;
    if ((TimeUtils::GetStableServerTime() - last).TotalSeconds() < HeartSeconds) return;
    GameConstan::AddHeart(1);
    currency.SetTimeHeart(last.AddSeconds(HeartSeconds).ToString());
}

void GameLost::Replay() {
    if (is_block_click) return;
    CheckHeart();
    if (GameConstan::GetHeart() < 1 && !GameSetting::CheckImmortalHeart()) {
        GameSetting::isShowChane = false;
        if (UIController* ui = UIController::Instance()) ui->InitPopupHeart();
        return;
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    GameSetting::UnPauseGame();
    GameSetting::isStartGame = false;
    GameSetting::ResetGP();
    engine::Prefs::DeleteKey("BurnCondition");
    Hide();
    if (GameManage* level = GameManage::Instance()) level->timeTenths = 0;
    GameSetting::isShowChane = false;
    // The level entry loads the tables and the scene again and starts the level when it arrives.
    if (!LevelEntry::Start(GameSetting::IDWorldMap, GameSetting::Num_Levels, GameSetting::Tier_Level + 1))
        engine::Log::Error("GameLost: the level cannot be loaded again");
}

void GameLost::BackMap() {
    if (is_block_click) return;
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    GameSetting::ResetGP();
    Hide();
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->CheckBackMap();
}

#include "events/MiniGameScreens.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/MiniGamePullPin.h"

REGISTER_COMPONENT(UIGameWinPullPin);
REGISTER_COMPONENT(UIGameLosePullPin);
REGISTER_COMPONENT(UIPullPinGamePlay);
REGISTER_COMPONENT(UIPullPinRestart);

namespace {

int Progress() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
}

ByteBrewTracking::Params TrackParams() {
    return {{"Level", std::to_string(GameSetting::LevelMiniGame)},
            {"LevelMinigame", std::to_string(Progress())},
            {"user_id", std::to_string(DataLoginUtils::SyncUserId())}};
}

int Reward(size_t index) { return index < GameSetting::RewardNum.size() ? GameSetting::RewardNum[index] : 0; }

void DestroyBar() {
    if (UIPullPinGamePlay* bar = UIPullPinGamePlay::Instance.get()) engine::Destroy(bar->gameObject());
}

// Back to a fresh attempt: counters and flags cleared, the layout built anew.
void Restart() {
    PullPinGameController* c = PullPinGameController::Instance.get();
    if (!c) return;
    c->countPin = 0;
    c->isWin = c->isLose = c->isPause = false;
    c->RetryGame();
}

template <class T>
bool TakeInstance(engine::Handle<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::Destroy(self->gameObject());
        return false;
    }
    instance = engine::Handle<T>(self);
    return true;
}

}  // namespace

// ---- win ----

void UIGameWinPullPin::Awake() {
    if (!TakeInstance(Instance, this)) return;
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClaim"));
    txtCoin = engine::Handle<engine::Text>(Require<engine::Text>("Main/Coin/Amount"));
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("Main/Gem/Amount"));
    if (bindingFailed()) return;
    btnClaim->onClick.AddListener([self = engine::Handle<UIGameWinPullPin>(this)] {
        if (self) self->OnClaim();
    });
    LoadGameWin();
}

void UIGameWinPullPin::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIGameWinPullPin::LoadGameWin() {
    AddCoin = Reward(0);
    AddGem = Reward(1);
    ByteBrewTracking::TrackCustom("WinMiniGame", TrackParams());
    if (PullPinGameController::Instance) {
        DataManager* data = DataManager::GetInstance();
        if (GameSetting::isRewardPullPin && data) data->m_DataCurrency().SetTotalLevelMiniGamePullPin(Progress() + 1);
        const std::string detail = "Reward_Winlevel" + std::to_string(GameSetting::LevelMiniGame);
        if (AddCoin != 0) GameConstan::AddCoin("MiniGamePullPin", TYPE_ECONOMY::EARN, detail, AddCoin, true);
        if (AddGem != 0) GameConstan::AddGem("MiniGamePullPin", TYPE_ECONOMY::EARN, detail, AddGem, true);
    }
    SetKeyWinMiniGame();
    txtCoin->SetText(std::to_string(AddCoin));
    txtGem->SetText(std::to_string(AddGem));
    txtGem->gameObject()->transform()->parent()->gameObject()->SetActive(AddGem != 0);
}

void UIGameWinPullPin::SetKeyWinMiniGame() { engine::Prefs::SetInt("SkipMiniLevel" + std::to_string(GameData::OnGetLevel(0)), 1); }

void UIGameWinPullPin::OnClaim() {
    if (claimed_) return;
    claimed_ = true;
    btnClaim->interactable = false;
    StartRoutine(IEDelayClaim());
}

engine::Routine UIGameWinPullPin::IEDelayClaim() {
    co_await engine::WaitRealtime(0.5f);
    btnClaim->gameObject()->SetActive(false);
    if (AddCoin != 0 && AudioManage::instance) AudioManage::instance->PlayRunCoin();
    co_await engine::WaitRealtime(1.f);
    DestroyBar();
    PullPinGameController* c = PullPinGameController::Instance.get();
    engine::Destroy(gameObject());
    if (c) c->QuitGameplay();
}

// ---- loss ----

void UIGameLosePullPin::Awake() {
    if (!TakeInstance(Instance, this)) return;
    btnRetry = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnRetry"));
    btnSkip = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnSkip"));
    if (bindingFailed()) return;
    btnRetry->onClick.AddListener([self = engine::Handle<UIGameLosePullPin>(this)] {
        if (self) self->ClickRetry();
    });
    btnSkip->onClick.AddListener([self = engine::Handle<UIGameLosePullPin>(this)] {
        if (self) self->ClickSkip();
    });
}

void UIGameLosePullPin::Start() { ByteBrewTracking::TrackCustom("LoseMiniGame", TrackParams()); }

void UIGameLosePullPin::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIGameLosePullPin::ClickRetry() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    Hide();
    Restart();
}

void UIGameLosePullPin::ClickSkip() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->QuitGameplay();
    DestroyBar();
    Hide();
}

// ---- in-game bar ----

void UIPullPinGamePlay::Awake() {
    if (!TakeInstance(Instance, this)) return;
    btnHome = engine::Handle<engine::Button>(Require<engine::Button>("BtnHome"));
    if (bindingFailed()) return;
    btnHome->onClick.AddListener([self = engine::Handle<UIPullPinGamePlay>(this)] {
        if (self) self->BtnRetry();
    });
}

void UIPullPinGamePlay::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIPullPinGamePlay::BtnRetry() {
    PullPinGameController* c = PullPinGameController::Instance.get();
    // No restart popup over an end sequence.
    if (!c || c->isWin || c->isLose) return;
    c->isPause = true;
    if (UIController* ui = UIController::Instance()) ui->InitUIRestartGameplayMiniGame();
}

// ---- restart popup ----

void UIPullPinRestart::Awake() {
    if (!TakeInstance(Instance, this)) return;
    btnCancel = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnBack"));
    btnRetry = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnRestart"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    if (bindingFailed()) return;
    engine::Handle<UIPullPinRestart> self(this);
    btnCancel->onClick.AddListener([self] { if (self) self->OnClickBtnBack(); });
    btnRetry->onClick.AddListener([self] { if (self) self->OnClickBtnRestart(); });
    btnClose->onClick.AddListener([self] { if (self) self->OnClickBtnClose(); });
}

void UIPullPinRestart::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIPullPinRestart::OnClickBtnBack() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    DestroyBar();
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->QuitGameplay();
    Hide();
}

void UIPullPinRestart::OnClickBtnRestart() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    Restart();
    Hide();
}

void UIPullPinRestart::OnClickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->isPause = false;
    Hide();
}

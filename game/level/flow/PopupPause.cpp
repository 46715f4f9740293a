/*
 * Asks for confirmation in two situations, told apart by the buttons its template carries:
 * quitting a paused level, or replaying a lost one for the price of a heart. Awake picks the pair
 * once and wires it. Quitting goes through PauseGameControll::BackWorldMap, while the lost pair
 * hands over to GameLost.
 */
#include "level/flow/PopupPause.h"

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/GameLost.h"
#include "level/flow/PauseGameControll.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(PopupPause);

namespace {

void PlayNormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

}  // namespace

void PopupPause::Awake() {
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    txtLevel = Require<engine::Text>("Main/TxtLevel");
    // Each template carries the pair of buttons of its situation.
    const bool replay = transform()->Find("Main/BtnYesLost") != nullptr;
    engine::Button* yes = Require<engine::Button>(replay ? "Main/BtnYesLost" : "Main/BtnYes");
    engine::Button* no = Require<engine::Button>(replay ? "Main/BtnNoLost" : "Main/BtnNo");
    if (replay) txt_heartPrice = Require<engine::Text>("Main/BtnYesLost/Price");
    // Stops before the buttons are used, since a missing one would be a null pointer below.
    if (bindingFailed()) return;
    engine::Handle<PopupPause> self(this);
    yes->onClick.AddListener([self, replay] {
        if (!self) return;
        if (replay) self->btnYesLost();
        else self->btnYes();
    });
    no->onClick.AddListener([self, replay] {
        if (!self) return;
        if (replay) self->btnNoLost();
        else self->btnNo();
    });
}

void PopupPause::OnEnable() {
    SceneSingleton::OnEnable();
    if (GameSetting::isSceneIPAD) {
        if (imgBlack) imgBlack->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
        transform()->SetLocalScale({0.85f, 0.85f, 1.f});
    }
    // The price label is bound only in the replay template and stays empty in the other.
    if (txt_heartPrice) txt_heartPrice->SetText(std::to_string(GameSetting::priceBuyHeart));
}

// Fills in the level name and centres the popup. Level 7 at stage 0 reads 7-1 because stages are
// stored from 0; an extra level shows just 7, and a bonus level has its own text.
void PopupPause::ShowWarning() {
    PlayNormalClick();
    if (txtLevel) {
        if (GameSetting::IsBonusLevel) {
            I18nExtension::SetTextI18n(txtLevel.get(), "Levsreen13");
        } else {
            std::string level = std::to_string(GameSetting::Num_Levels);
            if (!GameSetting::isPlayLevelExtra) {
                DataManager* data = DataManager::GetInstance();
                const int stage = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
                level += "-" + std::to_string(stage + 1);
            }
            I18nExtension::SetTextI18n(txtLevel.get(), "Level1", {{"LEVEL", level}});
        }
    }
    transform()->SetLocalPosition({0, 0, 0});
}

// Stops the level's timer and removes the customers before BackWorldMap takes the heart and resets
// the flags. The popup itself lingers half a second.
void PopupPause::btnYes() {
    PlayNormalClick();
    if (GameManage* level = GameManage::Instance()) level->StopCountTimes();
    GameSetting::DestroyAllCus();
    StartRoutine(WaitSefltDestroy());
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    PauseGameControll::BackWorldMap();
    if (UIBoostInfo::PauseTrail() == "PauseGame ") UIBoostInfo::userInteractBoostGamepause.clear();
}

// Returns to the pause popup, so the level stays paused.
void PopupPause::btnNo() {
    PlayNormalClick();
    gameObject()->SetActive(false);
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

// With a price of 50 and 30 gems, the shop opens for the missing 20, or the no-internet notice
// when offline. Nothing is spent then and the popup stays open, so the player can try again.
void PopupPause::btnYesLost() {
    const int gems = GameConstan::GetGem();
    if (gems < GameSetting::priceBuyHeart) {
        UIController* ui = UIController::Instance();
        if (!ui) return;
        if (!GameConstan::HasInternet()) ui->InitUINoInternetEvent();
        else ui->InitShopAI(GameSetting::priceBuyHeart - gems);
        return;
    }
    PlayNormalClick();
    GameConstan::AddHeart(1);
    GameConstan::MinusGems("BuyHeart", "Popup_Pause", GameSetting::priceBuyHeart, true);
    gameObject()->SetActive(false);
    if (GameLost* replay = GameLost::Instance()) replay->Replay();
}

void PopupPause::btnNoLost() {
    PlayNormalClick();
    if (GameLost* replay = GameLost::Instance()) replay->BackMap();
    StartRoutine(WaitSefltDestroy());
}

void PopupPause::HideWarning() { StartRoutine(WaitSefltDestroy()); }

// Waits in real time, so a paused game does not hold up the closing.
engine::Routine PopupPause::WaitSefltDestroy() {
    co_await engine::WaitRealtime(0.5f);
    gameObject()->SetActive(false);
}

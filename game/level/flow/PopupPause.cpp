#include "level/flow/PopupPause.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    engine::Button* yes = Require<engine::Button>("Main/BtnYes");
    engine::Button* no = Require<engine::Button>("Main/BtnNo");
    if (bindingFailed()) return;
    engine::Handle<PopupPause> self(this);
    yes->onClick.AddListener([self] {
        if (self) self->btnYes();
    });
    no->onClick.AddListener([self] {
        if (self) self->btnNo();
    });
}

void PopupPause::OnEnable() {
    SceneSingleton::OnEnable();
    if (GameSetting::isSceneIPAD) {
        if (imgBlack) imgBlack->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
        transform()->SetLocalScale({0.85f, 0.85f, 1.f});
    }
}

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

void PopupPause::btnYes() {
    PlayNormalClick();
    if (GameManage* level = GameManage::Instance()) level->StopCountTimes();
    GameSetting::DestroyAllCus();
    StartRoutine(WaitSefltDestroy());
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    PauseGameControll::BackWorldMap();
    if (UIBoostInfo::PauseTrail() == "PauseGame ") UIBoostInfo::userInteractBoostGamepause.clear();
}

void PopupPause::btnNo() {
    PlayNormalClick();
    gameObject()->SetActive(false);
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

void PopupPause::HideWarning() { StartRoutine(WaitSefltDestroy()); }

engine::Routine PopupPause::WaitSefltDestroy() {
    co_await engine::WaitRealtime(0.5f);
    gameObject()->SetActive(false);
}

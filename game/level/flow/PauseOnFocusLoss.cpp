#include "level/flow/PauseOnFocusLoss.h"

#include "core/state/GameSetting.h"
#include "engine/core/Registry.h"
#include "level/flow/UIGameplayManager.h"
#include "tutorial/TutorialManage.h"

REGISTER_COMPONENT(PauseOnFocusLoss);

void PauseOnFocusLoss::OnApplicationFocus(bool focused) {
    if (focused) return;
    UIGameplayManager* ui = UIGameplayManager::Instance();
    const TutorialManage* tutorial = TutorialManage::Instance();
    if (!ui || !GameSetting::isStartGame || GameSetting::isOnPause || GameSetting::isGamewin || GameSetting::isGameLose ||
        (tutorial && tutorial->isTutorial))
        return;
    ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

/*
 * Hands a loss of focus to UIGameplayManager, but skips levels not started, already paused or
 * finished, and tutorial steps, which the popup would interrupt.
 */
#include "level/flow/PauseOnFocusLoss.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include "core/state/GameSetting.h"
#include "engine/core/Registry.h"
#include "level/flow/UIGameplayManager.h"

REGISTER_COMPONENT(PauseOnFocusLoss);

void PauseOnFocusLoss::OnApplicationFocus(bool focused) {
    if (focused) return;
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui || !GameSetting::isStartGame || GameSetting::isOnPause || GameSetting::isGamewin || GameSetting::isGameLose ||
        Required<TutorialGate>::Get().StepShowing())
        return;
    // The flag is set after the popup call, as PopupPause does too.
    ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

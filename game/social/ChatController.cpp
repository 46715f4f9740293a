#include "social/ChatController.h"

#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "map/UIMapHandle.h"
#include "tutorial/MoreTutorialBase.h"

REGISTER_COMPONENT(ChatController);

void ChatController::Awake() {
    btnAskHeart = engine::Handle<engine::GameObject>(RequireChild("BtnAskHeart"));
    if (auto* button = btnAskHeart ? btnAskHeart->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([self = engine::Handle<ChatController>(this)] {
            if (self) self->OnClickAskHeart();
        });
}

void ChatController::OnEnable() {
    SceneSingleton::OnEnable();
    if (GameSettingTutorial::HasTutorial("TUTORIAL_ASKHEART")) return;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->StartRoutine(map->ShowTut(TypeMoreTutorial::TutorialAskHeartSocial));
}

void ChatController::OnClickAskHeart() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    engine::Log::Info("ChatController: asking the team for hearts needs the game server; no request sent");
}

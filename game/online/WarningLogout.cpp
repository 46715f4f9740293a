/*
 * Both buttons play the click sound and hide the popup; the yes path first asks the server client
 * to log out, and the popup closes even when there is no client. The listeners are attached in
 * Awake, and only when both buttons were found.
 */
#include "online/WarningLogout.h"

#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(WarningLogout);

void WarningLogout::Awake() {
    auto* btnYes = Require<engine::Button>("BG/BtnYes");
    auto* btnNo = Require<engine::Button>("BG/BtnNo");
    if (bindingFailed()) return;
    // The listeners hold a handle instead of a raw `this`, so a tap that comes after the popup is
    // gone is ignored.
    engine::Handle<WarningLogout> self(this);
    btnYes->onClick.AddListener([self] {
        if (self) self->ClickYes();
    });
    btnNo->onClick.AddListener([self] {
        if (self) self->ClickNo();
    });
}

void WarningLogout::ClickYes() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (APIServerManager* api = APIServerManager::Instance()) api->DoLogOut();
    else engine::Log::Error("WarningLogout: no server client; the account stays");
    Hide();
}

void WarningLogout::ClickNo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    Hide();
}

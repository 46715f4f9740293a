/*
 * Wires two buttons to one Hide, which plays the close sound and closes the popup.
 */
#include "shop/RewaredInterAdsError.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(RewaredInterAdsError);

void RewaredInterAdsError::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    engine::GameObject* panel = RequireChild("BG");
    auto* btnClose = Require<engine::Button>("BG/BtnClose");
    auto* btnOk = Require<engine::Button>("BG/BtnOk");
    // Nothing below may run with a missing child, because the panel, backdrop and buttons are used
    // without further checks.
    if (bindingFailed()) return;
    GameSetting::CheckScene(panel, imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    engine::Handle<RewaredInterAdsError> self(this);
    // Each button gets its own copy of the handle, so a late click on a destroyed popup is
    // ignored.
    for (engine::Button* button : {btnClose, btnOk})
        button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void RewaredInterAdsError::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

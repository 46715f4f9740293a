/*
 * Binds the dim layer and the close button on waking, plays the win sound on every enable, and
 * sends the close click through Hide, which plays the close sound before the base class hides the
 * popup.
 */
#include "upgrades/CongratDecorate.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(CongratDecorate);

void CongratDecorate::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<CongratDecorate> self(this);
    // The handle tests false once the popup is gone, so a late click does nothing.
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
}

void CongratDecorate::OnEnable() {
    PopupBase::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGameWin();
}

void CongratDecorate::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

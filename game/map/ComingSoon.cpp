/*
 * Sets up the coming-soon popup's OK button and darkened background in Awake, and plays the
 * closing sound in Hide before the base popup hides.
 */
#include "map/ComingSoon.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ComingSoon);

void ComingSoon::Awake() {
    imgBlack = RequireChild("ImgBlack");
    btnOk = RequireChild("Main/BtnOk");
    auto* ok = Require<engine::Button>("Main/BtnOk");
    // Leaves when a required child was not found, before ok and imgBlack are used below.
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack.get());
    engine::Handle<ComingSoon> self(this);
    ok->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
}

void ComingSoon::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

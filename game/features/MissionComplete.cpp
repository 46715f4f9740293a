/*
 * Binds the popup's children once in Awake and sets its texts and close button anew on each
 * enable. Opening it on the map hides the navigation, and OnClickCloseButton brings it back before
 * hiding the popup.
 */
#include "features/MissionComplete.h"

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(MissionComplete);

void MissionComplete::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    objContent = engine::Handle<engine::GameObject>(RequireChild("Main/Content"));
    btnOK = Require<engine::Button>("Main/BtnOK");
    txtCongratulation = Require<engine::Text>("Main/Title");
    txtContent = Require<engine::Text>("Main/Content");
    txtOK = Require<engine::Text>("Main/BtnOK/Label");
}

void MissionComplete::OnEnable() {
    SceneSingleton::OnEnable();
    // The handles are used below without null checks, so a popup with a missing child has to stop
    // here.
    if (bindingFailed()) return;
    txtCongratulation->SetText(engine::Localization::GetTranslation("Congrat") + "!");
    I18nExtension::SetTextI18n(txtContent.get(), "MoreCard2");
    objContent->SetActive(true);
    I18nExtension::SetTextI18n(txtOK.get(), "F10");
    // OnEnable can run more than once. Without this, each opening would add another listener and
    // one tap would close the popup several times over.
    btnOK->onClick.RemoveAllListeners();
    // The listener holds a handle, not a bare pointer, and checks it on each tap, so a popup that
    // is gone is not called.
    engine::Handle<MissionComplete> self(this);
    btnOK->onClick.AddListener([self] {
        if (self) self->OnClickCloseButton();
    });
    if (UIMapHandle::Instance() && TopBarMap::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void MissionComplete::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

/*
 * Runs the popup that tells the player a connection is needed. Awake binds the buttons and fills
 * in the translated text, OnEnable prepares the backdrop and panel, and both buttons lead to Hide,
 * which destroys the object.
 */
#include "events/UINoInternetEvent.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/ObjectMap.h"

REGISTER_COMPONENT(UINoInternetEvent);

void UINoInternetEvent::Awake() {
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    btnOK = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnOK"));
    if (engine::GameObject* black = RequireChild("ImgBlack")) imgBlack = engine::Handle<engine::GameObject>(black);
    if (engine::GameObject* panel = RequireChild("BG")) bg = engine::Handle<engine::GameObject>(panel);
    // The leaderboard's wait brings its own words; only the notice's content is filled here.
    if (engine::Transform* text = transform()->Find("BG/Content")) {
        // This text is looked up as optional, unlike the buttons, so a layout without it still
        // works.
        content = engine::Handle<engine::Text>(text->gameObject()->GetComponent<engine::Text>());
        if (content) content->SetText(engine::Localization::GetTranslation("EventNoInternet"));
    }
    engine::Handle<UINoInternetEvent> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->Hide(); });
    if (btnOK) btnOK->onClick.AddListener([self] { if (self) self->Hide(); });
}

void UINoInternetEvent::OnEnable() {
    SceneSingleton::OnEnable();
    // The backdrop is made fully clear before CheckScene receives it with the panel.
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    GameSetting::CheckScene(bg.get(), imgBlack.get());
}

void UINoInternetEvent::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (ObjectMap* objects = ObjectMap::Instance()) objects->ResetClickNextWorld();
    // The object is destroyed, not just hidden, so a later showing needs a new one.
    engine::Destroy(gameObject());
}

void UINoInternetEvent::OnDestroy() {
    // The buttons are tested because Awake may not have bound them.
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (btnOK) btnOK->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

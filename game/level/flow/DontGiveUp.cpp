#include "level/flow/DontGiveUp.h"

#include <utility>

#include "core/language/I18nExtension.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(DontGiveUp);

void DontGiveUp::Awake() {
    content_ = Require<engine::Text>("Panel/Content");
    auto* keep = Require<engine::Button>("Panel/BtnKeepPlaying");
    auto* give = Require<engine::Button>("Panel/BtnGiveUp");
    if (bindingFailed()) return;
    engine::Handle<DontGiveUp> self(this);
    keep->onClick.AddListener([self] { if (self) self->KeepPlaying(); });
    give->onClick.AddListener([self] { if (self) self->GiveUp(); });
}

void DontGiveUp::OnEnable() {
    SceneSingleton::OnEnable();
    if (content_) I18nExtension::SetTextI18n(content_.get(), "DontGiveUpPoints", {{"POINTS", std::to_string(ValueContent)}});
}

void DontGiveUp::KeepPlaying() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}

void DontGiveUp::GiveUp() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    std::function<void()> action = std::move(giveUp);
    Hide();
    if (action) action();
}

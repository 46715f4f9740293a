/*
 * Awake binds the panel, its title and its close button once; each OnEnable then restarts the
 * pop-in on that panel. A click runs Close, which plays the sound before hiding the popup.
 */
#include "core/ui/PopupStandIn.h"

#include <nlohmann/json.hpp>

#include "core/language/I18nExtension.h"
#include "core/ui/AudioManage.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PopupStandIn);

void PopupStandIn::Awake() {
    main_ = engine::Handle<engine::GameObject>(RequireChild("Main"));
    // Taken before OnEnable animates the panel, so a half-shrunk size is never stored as the
    // resting one.
    if (main_) restingScale_ = main_->transform()->localScale();
    if (auto* label = Require<engine::Text>("Main/Title")) I18nExtension::SetTextI18n(label, title);
    if (auto* close = Require<engine::Button>("Main/BtnClose")) {
        // The listener holds a handle, not a bare this, so a click after the popup is gone does
        // nothing.
        engine::Handle<PopupStandIn> self(this);
        close->onClick.AddListener([self] {
            if (PopupStandIn* popup = self.get()) popup->Close();
        });
    }
}

void PopupStandIn::OnEnable() {
    if (!main_) return;
    // Shown again before its pop-in ended, the panel starts from its resting size, not the shrunk one.
    engine::Tweens::Kill(main_.get());
    main_->transform()->SetLocalScale(restingScale_);
    AnimShowPopup(main_.get());
}

void PopupStandIn::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}

bool PopupStandIn::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"title"}, error)) return false;
    return engine::ReadProp(props, "title", title, error);
}

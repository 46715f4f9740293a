/*
 * Shows a short note filled with the level that opens decorations, and discards the popup as soon
 * as it is closed. Awake finds the parts by path, OnEnable fills the text and wires both buttons
 * to OnHide. OnHide only deactivates the object; that triggers OnDisable, which destroys it.
 */
#include "upgrades/OpenDecoInfo.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(OpenDecoInfo);

void OpenDecoInfo::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    BG = engine::Handle<engine::GameObject>(RequireChild("Main"));
    btnOK = engine::Handle<engine::GameObject>(RequireChild("Main/BtnOk"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    txtTitle = engine::Handle<engine::Text>(Require<engine::Text>("Main/Title"));
}

void OpenDecoInfo::OnEnable() {
    PopupBase::OnEnable();
    // The handles bound in Awake are dereferenced below, so nothing more runs after a failed
    // binding.
    if (bindingFailed()) return;
    GameSetting::CheckScene(BG.get(), imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
    txtTitle->SetText(engine::Localization::Translate("TusDecorate19", {GameSetting::LEVEL_UNLOCK_DECORATE}));
    engine::Handle<OpenDecoInfo> self(this);
    for (const auto* button : {&btnOK, &btnClose}) {
        auto* b = (*button)->GetComponent<engine::Button>();
        if (!b) continue;
        // Cleared first, so a repeated enable cannot leave two listeners calling OnHide for one
        // tap.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (self) self->OnHide();
        });
    }
}

void OpenDecoInfo::OnHide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    gameObject()->SetActive(false);
}

void OpenDecoInfo::OnDisable() {
    PopupBase::OnDisable();
    engine::Destroy(gameObject());
}

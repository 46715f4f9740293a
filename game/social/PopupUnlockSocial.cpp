/*
 * Wires the two buttons of the notice in Awake and writes its message on each enable. Both buttons
 * lead to Close, which destroys the popup instead of hiding it, so the next showing needs a new
 * one.
 */
#include "social/PopupUnlockSocial.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PopupUnlockSocial);

void PopupUnlockSocial::Awake() {
    for (const char* path : {"Main/BtnClose", "Main/BtnOk"}) {
        engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        // A missing button is passed over, so the other one still gets its listener.
        if (!button) continue;
        engine::Handle<PopupUnlockSocial> self(this);
        button->onClick.AddListener([self] { if (self) self->Close(); });
    }
}

void PopupUnlockSocial::OnEnable() {
    // The backdrop is optional and goes in as null when absent; without "Main" the call is
    // skipped.
    engine::Transform* backdrop = transform()->Find("ImgBlack");
    if (engine::Transform* main = transform()->Find("Main"))
        GameSetting::CheckScene(main->gameObject(), backdrop ? backdrop->gameObject() : nullptr);
    if (engine::Transform* t = transform()->Find("Main/Message"))
        if (auto* message = t->gameObject()->GetComponent<engine::Text>())
            message->SetText(engine::Localization::Translate("Social/unlock_at_level", {GameSetting::LEVEL_UNLOCK_SOCIAL}));
}

void PopupUnlockSocial::Close() {
    // The sound is skipped when there is no audio instance; the popup closes either way.
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    engine::Destroy(gameObject());
}

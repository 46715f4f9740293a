/*
 * Scales a panel in on enable and out on a tap, hiding it once the shrink ends. The two button
 * handlers skip the animation and hide at once, with the close sound.
 */
#include "core/ui/ClosePopup.h"

#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ClosePopup);

namespace {

void PlayCloseSound() {
    if (AudioManage::instance) AudioManage::instance->PlayButtonClose();
}

}  // namespace

void ClosePopup::OnEnable() {
    engine::Tweens::Scale(transform(), engine::Vec3{1, 1, 1}, 0.2f)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(gameObject());
}

void ClosePopup::OnPointerDown(engine::PointerEventData&) { closePopup(); }

void ClosePopup::closePopup() {
    engine::Handle<engine::GameObject> self(gameObject());
    // Runs on unscaled time, so the panel also closes while the game is paused. The handle guards
    // the callback against a panel destroyed within the 0.2 seconds.
    engine::Tweens::Scale(transform(), engine::Vec3{0, 0, 0}, 0.2f)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

void ClosePopup::ClosePopUpBtnClick() {
    PlayCloseSound();
    gameObject()->SetActive(false);
}

void ClosePopup::BtnClosePopUpBtnClick() {
    PlayCloseSound();
    // Hides the parent, not this object; without a parent only the sound and log remain.
    if (engine::GameObject* parent = gameObject()->parent()) parent->SetActive(false);
    engine::Log::Info("Popup closed!");
}

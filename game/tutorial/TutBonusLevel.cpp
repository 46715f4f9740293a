/*
 * Closes the bonus-level popup and hands the view back: the close listener plays a sound, hides
 * the popup, dispatches ShowNavi where a UIMapHandle exists, and restores the level screen's
 * content if that screen is active.
 */
#include "tutorial/TutBonusLevel.h"

#include "core/events/EventDispatcher.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "map/LevelScreen.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(TutBonusLevel);

void TutBonusLevel::Awake() {
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    // The listener captures a handle instead of a raw pointer, so a click that arrives once the
    // popup is gone does nothing.
    close->onClick.AddListener([self = engine::Handle<TutBonusLevel>(this)] {
        if (self) self->ClickBtnClose();
    });
}

void TutBonusLevel::ClickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (LevelScreen* screen = LevelScreen::instance.get(); screen && screen->gameObject()->activeInHierarchy()) {
        // The screen set its content aside while the explainer was up.
        if (engine::Transform* content = screen->transform()->Find("Main")) content->gameObject()->SetActive(true);
        screen->ShowContent();
    }
}

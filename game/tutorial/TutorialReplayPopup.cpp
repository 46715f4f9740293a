/*
 * Drives a popup that cycles through three reward pictures and, on closing, sends the player back
 * to the tapped level. Awake binds the children and saves the level number, and Start calls Show,
 * which records the tutorial as seen and starts the endless picture routine. Hide hands the saved
 * number to ManageLevel.
 */
#include "tutorial/TutorialReplayPopup.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(TutorialReplayPopup);

void TutorialReplayPopup::Awake() {
    BoxReward = engine::Handle<engine::Image>(Require<engine::Image>("Main/BoxReward"));
    txtTut = engine::Handle<engine::Text>(Require<engine::Text>("Main/Text"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    // Copied at opening, so Hide reopens this level even if NumLevelClick changes meanwhile.
    levelReShow = GameSetting::NumLevelClick;
    // The listener holds a handle and tests it on each click instead of relying on a raw pointer.
    close->onClick.AddListener([self = engine::Handle<TutorialReplayPopup>(this)] {
        if (self) self->Hide();
    });
}

void TutorialReplayPopup::Start() {
    if (!bindingFailed()) Show();
}

void TutorialReplayPopup::Show() {
    PopupBase::Show();
    // Shown once: from now on such a tap opens the start screen.
    GameSettingTutorial::SetTutorial("TUTORIAL_REPLAY", 1);
    RunAnimation();
}

void TutorialReplayPopup::RunAnimation() {
    if (txtTut) txtTut->SetText(engine::Localization::GetTranslation("Tus76"));
    StartRoutine(AnimStar(1.f));
}

engine::Routine TutorialReplayPopup::AnimStar(float timeDelay) {
    // With timeDelay 1, a cycle lasts 7: a wait of 1 with the picture hidden, then 2 for each of
    // the three rewards.
    for (;;) {
        co_await engine::Wait(timeDelay);
        for (int i = 0; i < 3; ++i) {
            shownReward = i;
            if (BoxReward) {
                BoxReward->SetSprite(lstReward[static_cast<size_t>(i)]);
                BoxReward->gameObject()->SetActive(true);
            }
            co_await engine::Wait(2 * timeDelay);
        }
        shownReward = -1;
        if (BoxReward) BoxReward->gameObject()->SetActive(false);
    }
}

void TutorialReplayPopup::Hide() {
    if (ManageLevel* levels = ManageLevel::Instance()) levels->ReShowLevel(levelReShow);
    PopupBase::Hide();
}

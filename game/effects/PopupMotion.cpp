/*
 * Drives a popup's scale, and on opening its background's alpha, with tweens tagged with the
 * popup, so each call can first kill whatever movement is still running on it. Close only shrinks;
 * hiding the popup or the background is left to the caller.
 */
#include "effects/PopupMotion.h"

#include "core/constants/GameSupportUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using GameSupport::GameSupportUI;

void PopupMotion::Open(engine::GameObject* popup, engine::Image* imgBlack) {
    engine::Transform* t = popup->transform();
    engine::Tweens::Kill(popup);
    t->SetLocalScale(engine::Vec3::Zero());
    engine::Handle<engine::Image> black(imgBlack);
    if (imgBlack) {
        imgBlack->gameObject()->SetActive(true);
        imgBlack->SetColorAlpha(0.f);
    }
    // Join ties the fade to the second scale step, so dimming starts once the first has ended. The
    // background may be null or vanish midway: the handle then reads as alpha 0 and writes
    // nothing.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, GameSupportUI::startScale, GameSupportUI::timeStart).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, GameSupportUI::realScale, GameSupportUI::timeStart2))
        .Join(engine::Tweens::To([black] { return black ? black->color().a : 0.f; },
                                 [black](float a) {
                                     if (black) black->SetColorAlpha(a);
                                 },
                                 GameSupportUI::fadeAmount, GameSupportUI::timeFade))
        .SetUpdate(true)
        .SetTarget(popup);
}

void PopupMotion::Close(engine::GameObject* popup, std::function<void()> then) {
    engine::Handle<engine::GameObject> self(popup);
    engine::Tweens::Kill(popup);
    engine::Tweens::Scale(popup->transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .SetTarget(popup)
        .OnComplete([self, then] {
            if (self && then) then();
        });
}

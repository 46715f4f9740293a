/*
 * Resolves the backdrop and panel from configured paths, then plays the popup's opening and
 * closing with tweens. Configure only stores the paths and Awake looks them up, so Configure has
 * to come first. Each animation ends in a completion callback that holds a handle to the popup,
 * since the object can be gone by then.
 */
#include "core/ui/UIPopup.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameSupportUI.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(UIPopup);

using GameSupport::GameSupportUI;

void UIPopup::Awake() {
    if (!imgBlack && !imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    if (!BG && !bgPath_.empty()) BG = engine::Handle<engine::GameObject>(RequireChild(bgPath_));
}

void UIPopup::OnEnable() {
    // Starts the panel at zero size so it does not show at full scale before ShowPopup animates
    // it.
    if (BG) BG->transform()->SetLocalScale(engine::Vec3{0, 0, 0});
}

void UIPopup::ShowPopup(std::function<void()> callBack) {
    if (imgBlack) {
        imgBlack->SetColorAlpha(0.f);
        imgBlack->gameObject()->SetActive(true);
    }
    // With no panel there is no tween to wait for, so the callback runs at once.
    if (!BG) {
        if (callBack) callBack();
        return;
    }
    BG->transform()->SetLocalScale(engine::Vec3{0, 0, 0});
    engine::Handle<UIPopup> self(this);
    engine::Tweens::Scale(BG->transform(), GameSupportUI::realScale, GameSupportUI::timeStart)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self, callBack] {
            // A popup destroyed during the tween ends here, and its callBack is not called.
            if (!self) return;
            if (self->imgBlack)
                engine::Tweens::Fade(self->imgBlack.get(), GameSupportUI::fadeAmount, GameSupportUI::timeFade)
                    .SetUpdate(true);
            // Runs as the backdrop fade starts, not when it ends.
            if (callBack) callBack();
        });
}

void UIPopup::HidePopup() {
    if (imgBlack)
        engine::Tweens::Fade(imgBlack.get(), GameSupportUI::fadeAmount0, GameSupportUI::timeFade).SetUpdate(true);
    if (!BG) {
        Hide();
        return;
    }
    engine::Handle<UIPopup> self(this);
    engine::Tweens::Scale(BG->transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .OnComplete([self] {
            // Hiding waits for the panel's tween; the fade started beside it is not waited for.
            if (self) self->Hide();
        });
}

bool UIPopup::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgBlack", "BG"}, error)) return false;
    for (auto [key, out] : {std::pair{"imgBlack", &imgBlackPath_}, std::pair{"BG", &bgPath_}}) {
        // An absent key keeps the path already stored.
        if (!props.contains(key)) continue;
        if (!props[key].is_string()) {
            error = std::string(key) + " must be the path of a child";
            return false;
        }
        *out = props[key].get<std::string>();
    }
    return true;
}

/*
 * Configure stores two paths, Awake turns them into handles, and OnEnable then starts two effects
 * at once: the dimming image fades from clear to 0.87 alpha, and the target object jumps to 0.85
 * scale, swells slightly past its end scale and settles.
 */
#include "effects/AnimShowPopup.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(AnimShowPopup);

bool AnimShowPopup::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"imgBlack", "obj"}, error) &&
           engine::ReadProp(props, "imgBlack", imgBlackPath_, error) && engine::ReadProp(props, "obj", objPath_, error);
}

void AnimShowPopup::Awake() {
    if (!imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    if (!objPath_.empty()) obj = engine::Handle<engine::GameObject>(RequireChild(objPath_));
    if (!obj) obj = engine::Handle<engine::GameObject>(gameObject());
}

void AnimShowPopup::OnEnable() { animShowPopup(); }

void AnimShowPopup::OnFadeBlurShow() {
    engine::Image* black = imgBlack.get();
    if (!black) return;
    black->SetColorAlpha(0);
    engine::Tweens::Fade(black, 0.87f, 0.5f).SetTarget(black->gameObject());
}

void AnimShowPopup::animShowPopup() {
    OnFadeBlurShow();
    engine::GameObject* target = obj.get();
    if (!target) return;
    // Read before the target is shrunk below: by default the target is this same object, and a
    // later read would give 0.85, so the popup would settle too small.
    const engine::Vec3 s = transform()->localScale();
    engine::Transform* t = target->transform();
    t->SetLocalScale({0.85f, 0.85f, 0});
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, s * 1.01f, 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, s * 0.995f, 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, s, 0.1f).SetEase(engine::Ease::Linear))
        .SetTarget(target);
}

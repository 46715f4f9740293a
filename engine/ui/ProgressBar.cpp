/*
 * Holds one value in 0..1 and pushes it to whichever fill the bar is bound to. SetValue jumps
 * there, while AnimateTo only records a start, an end and a duration that Update then plays frame
 * by frame. Both ways end in Show, the one place that touches the visuals.
 */
#include "engine/ui/ProgressBar.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float v) {
    animating_ = false;
    value_ = Mathf::Clamp01(v);
    Show();
}

void ProgressBar::AnimateTo(float target, float seconds, bool unscaledTime) {
    target = Mathf::Clamp01(target);
    // Also keeps duration_ above zero, since Update divides by it.
    if (seconds <= 0.f) {
        SetValue(target);
        return;
    }
    // Starting from the current value lets a new target take over mid-animation without a jump.
    from_ = value_;
    to_ = target;
    duration_ = seconds;
    elapsed_ = 0.f;
    unscaled_ = unscaledTime;
    animating_ = true;
}

void ProgressBar::Update() {
    if (!animating_) return;
    elapsed_ += unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    float t = Mathf::Clamp01(elapsed_ / duration_);
    // From 0.2 to 0.8 over 2 seconds, 0.5 seconds in, t is 0.25 and the value 0.35.
    value_ = Mathf::LerpUnclamped(from_, to_, t);
    if (t >= 1.f) {
        // Lands on the exact target, free of any rounding from the interpolation.
        value_ = to_;
        animating_ = false;
    }
    Show();
}

void ProgressBar::Show() {
    if (Image* img = fillImage.Get(this)) {
        img->SetFillAmount(value_);
        return;
    }
    if (RectTransform* fill = fillRect.Get(this)) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({value_, fill->anchorMax().y});
    }
}

bool ProgressBar::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"value", "fillImage", "fillRect"}, error)) return false;
    if (props.contains("value")) {
        if (!ReadFloat(props["value"], value_)) {
            error = "value must be a number";
            return false;
        }
        value_ = Mathf::Clamp01(value_);
    }
    if ((props.contains("fillImage") && !ReadString(props["fillImage"], fillImage.path)) ||
        (props.contains("fillRect") && !ReadString(props["fillRect"], fillRect.path))) {
        error = "fillImage and fillRect must be paths";
        return false;
    }
    return true;
}

std::unique_ptr<Component> ProgressBar::Clone() const {
    auto p = std::make_unique<ProgressBar>();
    CopyIdentityTo(*p);
    p->fillImage = fillImage.CloneFor(this);
    p->fillRect = fillRect.CloneFor(this);
    // A copy made mid-animation rests at the value reached so far; the animation itself is not
    // carried over.
    p->value_ = value_;
    return p;
}

}  // namespace engine

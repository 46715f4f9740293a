/*
 * Keeps a number within a range, shows it by moving the anchors of two rects, and turns pointer
 * positions back into numbers. Presses and drags go through UpdateFromPointer to
 * SetNormalizedValue and from there to Set, which clamps, stores, redraws and then notifies.
 * Configure and Clone write the fields without clamping or redrawing, so OnEnable brings the value
 * and the rects in line with the range.
 */
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(Slider);

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

// Accepts a range given backwards: with minValue 10 and maxValue 0 the bounds become 0 and 10.
// Whole numbers round halves away from zero, so 2.5 becomes 3.
float Slider::ClampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below, so it counts as the start of the slider.
    if (Mathf::Approximately(minValue, maxValue)) return 0.f;
    // A backwards range works here too, as both differences change sign: from 10 to 0, the value
    // 2.5 gives -7.5 / -10 = 0.75.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping and rounding, so a drag inside one whole step stays silent: on
    // 0..10, 4.2 and 4.4 both become 4 and only the first can notify.
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, since the range or direction may have been edited
    // meanwhile. It reads value_, so the store has to come first.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    // Configure stores the value as read, and it may lie outside the range: 5 with the default
    // range becomes 1 here. No event is sent for this correction.
    value_ = ClampValue(value_);
    UpdateVisuals();
    Selectable::OnEnable();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical(direction) ? 1 : 0;
    const float n = normalizedValue();
    auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    // The fill spans from the starting end to the value. At n = 0.25 its anchors run 0..0.25 along
    // the axis, or 0.75..1 when reversed; across the axis they stay 0..1.
    if (RectTransform* fill = fillRect.Get(this)) {
        Vec2 lo{0, 0}, hi{1, 1};
        if (Reversed(direction)) setAxis(lo, 1 - n);
        else setAxis(hi, n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    // Both handle anchors get the same position along the axis, so the handle sits at a point
    // there: 0.25 for n = 0.25, or 0.75 when reversed.
    if (RectTransform* handle = handleRect.Get(this)) {
        Vec2 lo{0, 0}, hi{1, 1};
        float at = Reversed(direction) ? 1 - n : n;
        setAxis(lo, at);
        setAxis(hi, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateFromPointer(Vec2 screen) {
    // Measured in the parent of the handle, else of the fill, because their anchors are fractions
    // of that parent; this keeps the handle under the pointer. The slider's own rect is the last
    // resort.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get(this); h && h->parent()) area = h->parent()->AsRect();
    if (!area)
        if (RectTransform* f = fillRect.Get(this); f && f->parent()) area = f->parent()->AsRect();
    if (!area) area = gameObject()->rectTransform();
    if (!area) return;
    Vec3 local = area->InverseTransformPoint({screen.x, screen.y, 0});
    Rect r = area->rect();
    const bool vertical = Vertical(direction);
    float size = vertical ? r.height : r.width;
    // A collapsed area has no usable fraction and would divide by zero, so the value stays as it
    // is.
    if (size <= 0) return;
    // With r.x = -100, a width of 200 and local.x = 50 this gives 150 / 200 = 0.75. A pointer past
    // either end gives a fraction outside 0..1, which SetNormalizedValue clamps.
    float n = vertical ? (local.y - r.y) / size : (local.x - r.x) / size;
    if (Reversed(direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable()) UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) UpdateFromPointer(e.position);
}

bool Slider::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"value", "minValue", "maxValue", "wholeNumbers", "direction", "fillRect", "handleRect", "interactable",
                                "transition", "targetGraphic", "normalColor", "highlightedColor", "pressedColor", "disabledColor"},
                        error) ||
        !ConfigureSelectable(props, error))
        return false;
    // Each key is tested with contains first, because operator[] on a const nlohmann object is
    // undefined for a missing key. Absent keys leave their fields alone.
    if ((props.contains("value") && !ReadFloat(props["value"], value_)) ||
        (props.contains("minValue") && !ReadFloat(props["minValue"], minValue)) ||
        (props.contains("maxValue") && !ReadFloat(props["maxValue"], maxValue))) {
        error = "value, minValue and maxValue must be numbers";
        return false;
    }
    if (!ReadProp(props, "wholeNumbers", wholeNumbers, error)) return false;
    if (props.contains("direction")) {
        std::string d;
        ReadString(props["direction"], d);
        if (d == "leftToRight") direction = SliderDirection::LeftToRight;
        else if (d == "rightToLeft") direction = SliderDirection::RightToLeft;
        else if (d == "bottomToTop") direction = SliderDirection::BottomToTop;
        else if (d == "topToBottom") direction = SliderDirection::TopToBottom;
        else {
            error = "direction must be leftToRight, rightToLeft, bottomToTop or topToBottom";
            return false;
        }
    }
    // Only the paths are stored here; the rects are fetched through Get each time they are needed.
    if ((props.contains("fillRect") && !ReadString(props["fillRect"], fillRect.path)) ||
        (props.contains("handleRect") && !ReadString(props["handleRect"], handleRect.path))) {
        error = "fillRect and handleRect must be paths";
        return false;
    }
    return true;
}

std::unique_ptr<Component> Slider::Clone() const {
    auto s = std::make_unique<Slider>();
    CopySelectableTo(*s);
    // onValueChanged is not copied, so the clone starts without this slider's listeners.
    s->fillRect = fillRect.CloneFor(this);
    s->handleRect = handleRect.CloneFor(this);
    s->direction = direction;
    s->minValue = minValue;
    s->maxValue = maxValue;
    s->wholeNumbers = wholeNumbers;
    s->value_ = value_;
    return s;
}

}  // namespace engine

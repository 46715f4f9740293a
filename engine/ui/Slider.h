/*
 * Declares a slider whose value changes through Set, while its range, direction and rects are
 * plain public fields. Editing those fields redraws nothing by itself; the next Set or OnEnable
 * applies them.
 */
#pragma once
// A value between min and max, shown by a fill rect and a handle, set by pressing or dragging.
#include "engine/ui/Selectable.h"

namespace engine {

// Each name runs from the minValue end to the maxValue end.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    UIRef<RectTransform> fillRect;
    UIRef<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    // Sent by SetValue and SetNormalizedValue, and only when the stored value changes.
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // With minValue 10 and maxValue 0, n = 0.25 sets 7.5.
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n)); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnEnable() override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vec2 screen);
    float ClampValue(float v) const;
    // Clamped by Set and OnEnable, but raw after Configure.
    float value_ = 0.f;
};

}  // namespace engine

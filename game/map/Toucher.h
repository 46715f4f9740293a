#pragma once
// The map's touch surface: two fingers that both land on it pinch the map's zoom, and in the window
// the mouse wheel with Ctrl held zooms too (the wheel alone scrolls). One finger's drag is the
// scrolling view's own, so it keeps its edges and its fling.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Toucher : public engine::Behaviour {
public:
    bool isSingleTouch = false;
    bool isMultiTouch = false;

    static constexpr float PinchSpeed = 0.01f;   // size per pixel of finger distance
    static constexpr float WheelSpeed = 0.5f;    // size per wheel notch

protected:
    void Update() override;

private:
    // Whether a touch at this screen point lands on this surface and not on something above it.
    bool HitsSurface(engine::Vec2 screen) const;
    void Pinch();
    void Wheel();

    float scrollSensitivity_ = -1.f;  // the view's own, while Ctrl borrows the wheel
};

/*
 * Finds the canvas on its own object when enabled and sets its width-or-height match; without one,
 * SetScaleCanvas does nothing.
 */
#include "core/util/ControlCanvas.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(ControlCanvas);

void ControlCanvas::OnEnable() {
    SceneSingleton::OnEnable();
    if (!_canvasScale) _canvasScale = engine::Handle<engine::Canvas>(GetComponent<engine::Canvas>());
}

void ControlCanvas::SetScaleCanvas(float scale) {
    if (engine::Canvas* canvas = _canvasScale.get()) canvas->matchWidthOrHeight = scale;
}

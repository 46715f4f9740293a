#pragma once
// Holds the scene's interface canvas so loading screens can switch its scaling to match the height.
#include "core/events/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class ControlCanvas : public SceneSingleton<ControlCanvas> {
public:
    // The last one enabled.
    static ControlCanvas* Instance() { return Current(); }
    engine::Handle<engine::Canvas> _canvasScale;

    // 0 matches the width, 1 the height.
    void SetScaleCanvas(float scale);

    void OnEnable() override;
};

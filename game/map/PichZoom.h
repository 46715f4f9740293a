#pragma once
// The pinch-zoom camera controller of the map and decoration scenes, so far its hold on the camera
// during effects and its move onto a point, which goes through the scene's CameraMapManager.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PichZoom : public SceneSingleton<PichZoom> {
public:
    static PichZoom* instance() { return Current(); }
    bool blockMove = false;  // the camera is held at a fixed size for an effect

    static constexpr float MoveSeconds = 0.5f;
    // Centres the view on a picture point of the scene's camera view.
    void MoveCamera(float x, float y);
};

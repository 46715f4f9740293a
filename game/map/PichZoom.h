#pragma once
// The camera controller of the decoration scenes: a drag pans the view, a pinch or the mouse wheel
// zooms it between 13 and 16, a tweened move centres an item, and while fireworks play the view is
// held wide (size 100) and drags are ignored. The view is the scene's CameraMapManager; this takes
// its drag from the scrolling view, so the point first touched stays under the finger.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class CameraMapManager;

class PichZoom : public SceneSingleton<PichZoom> {
public:
    static PichZoom* instance() { return Current(); }

    static constexpr float FreeZoomMin = 13.f, FreeZoomMax = 16.f;
    static constexpr float MoveSeconds = 0.5f;
    // A frame's drag of at least this many world units (40 picture pixels each) removes the hint arrow.
    static constexpr float ArrowDragUnits = 0.1f, PixelsPerUnit = 40.f;

    engine::Vec3 touchStart{};  // picture point under the pointer when it went down
    float zoomOutMin = FreeZoomMin, zoomOutMax = FreeZoomMax;
    bool blockMove = false;  // set by the fireworks view and while leaving the scene
    float TouchZoomSpeed = 0.05f;
    float MouseZoomSpeed = 8.f;
    engine::Tween tmove;

    bool Configure(const engine::Json& props, std::string& error) override;

    // Stops a running move and tweens the view's centre to (x, y) in picture units, linear.
    void MoveCamera(float x, float y);
    // True when nothing above the scene's picture (a popup, a button bar) is under the pointer.
    bool checkMove() const;
    void SetsizeCameraEffect(int size);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    CameraMapManager* Camera() const;
    engine::Vec3 PointerPoint(engine::Vec2 screen) const;
    void Drag();
    void Pinch();
    void Zoom(float increment, float speed);
};

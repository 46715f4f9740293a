#pragma once
// A free camera for looking around a scene: the middle button drags the ground plane, the wheel
// zooms, and dragging the object itself turns it about its vertical axis.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"

class ControCam : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vec3 touchStart{};
    engine::Handle<engine::Camera> cam;
    float groundZ = 0.f;
    float zoomOutMin = 0.f;
    float zoomOutMax = 80.f;
    engine::Vec3 _mouseReference{};

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    engine::Vec3 GetWorldPosition(float z) const;
    bool turning_ = false;
};

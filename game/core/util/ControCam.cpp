/*
 * Moves, zooms and turns a camera from pointer input, once a frame in Update. Drag and zoom need a
 * Camera on the same object; turning does not, and runs between the pointer-down and pointer-up
 * events.
 */
#include "core/util/ControCam.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(ControCam);

namespace {
constexpr int MiddleButton = 2;
}

void ControCam::Awake() { cam = engine::Handle<engine::Camera>(GetComponent<engine::Camera>()); }

// Uses cam unchecked, so callers test it first, as Update does.
engine::Vec3 ControCam::GetWorldPosition(float z) const {
    // The orthographic view looks straight along z, so the pointer's ray always meets the plane.
    const engine::Vec2 mouse = engine::Input::mousePosition();
    engine::Vec3 point = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0.f});
    point.z = z;
    return point;
}

void ControCam::Update() {
    if (engine::Camera* camera = cam.get()) {
        if (engine::Input::GetMouseButtonDown(MiddleButton)) touchStart = GetWorldPosition(groundZ);
        if (engine::Input::GetMouseButton(MiddleButton)) {
            const engine::Vec3 now = GetWorldPosition(groundZ);
            const engine::Vec3 p = transform()->position();
            // Shifts the camera so the grabbed point returns under the pointer: grabbed at x = 10
            // and now over 12, it moves by -2. That is why touchStart needs no update during the
            // drag.
            transform()->SetPosition({p.x + touchStart.x - now.x, p.y + touchStart.y - now.y, p.z});
        }
        // One wheel step up takes a size of 20 to 15.
        const float zoom = camera->orthographicSize - 5.f * engine::Input::mouseScrollDelta().y;
        camera->orthographicSize = std::clamp(zoom, zoomOutMin, zoomOutMax);
    }
    if (turning_) {
        engine::Vec3 euler = transform()->localEulerAngles();
        // Measured from the press point and added each frame, so a pointer held 100 pixels away
        // keeps turning by 0.5 degrees a frame.
        euler.y += (engine::Input::mousePosition().x - _mouseReference.x) * 0.005f;
        transform()->SetLocalEulerAngles(euler);
    }
}

void ControCam::OnPointerDown(engine::PointerEventData& e) {
    _mouseReference = {e.position.x, e.position.y, 0.f};
    turning_ = true;
}

void ControCam::OnPointerUp(engine::PointerEventData&) { turning_ = false; }

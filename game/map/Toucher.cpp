/*
 * Update polls the touches in Pinch and the mouse wheel in Wheel each frame, and both pass a
 * signed size step to CameraMapManager::ZoomByTouch. A pinch is accepted or refused when its
 * second finger lands, and isMultiTouch carries that decision into the frames that follow. The
 * ScrollRect on the same object is optional: it is stopped when a pinch begins, and its wheel
 * sensitivity is set to zero while Ctrl is down.
 */
#include "map/Toucher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "map/CameraMapManager.h"

REGISTER_COMPONENT(Toucher);

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Lifted(const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled; }

}  // namespace

// Walks from the hit object up through its parents. Reaching this object first means the surface
// was hit; meeting a click handler first means that control owns the point. This object is tested
// before the handler, so a click handler on the surface itself does not rule it out.
bool Toucher::HitsSurface(engine::Vec2 screen) const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::GameObject* hit = events->RaycastUI(screen);
    // The surface's own picture and everything on it that takes no taps count as the surface.
    for (engine::GameObject* go = hit; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (go == gameObject()) return true;
        if (engine::ExecuteEvents::CanHandle<engine::IPointerClickHandler>(go)) return false;
    }
    return false;
}

void Toucher::Update() {
    Pinch();
    Wheel();
}

void Toucher::Pinch() {
    const int count = engine::Input::touchCount();
    if (count == 1) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) isSingleTouch = HitsSurface(t.position);
        else if (Lifted(t)) isSingleTouch = false;
        return;
    }
    if (count != 2) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    auto* view = GetComponent<engine::ScrollRect>();
    // The landing frame only decides and returns. If either finger misses the surface,
    // isMultiTouch is not set here, so moving those fingers does not start a zoom.
    if (second.phase == engine::TouchPhase::Began) {
        if (HitsSurface(first.position) && HitsSurface(second.position)) {
            isMultiTouch = true;
            isSingleTouch = false;
            if (view) view->StopMovement();
        }
        return;
    }
    if (Lifted(second)) {
        if (isMultiTouch) {
            isMultiTouch = false;
            // The finger that stays down goes back to being a single touch without a new Began.
            if (!Lifted(first)) isSingleTouch = true;
        }
        return;
    }
    const bool moved = first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved;
    if (!isMultiTouch || !moved) return;
    const float now = Distance(first.position, second.position);
    // Taking away each finger's last movement gives the previous distance. Fingers going from 200
    // to 230 pixels apart send 30 * 0.01 = 0.3; closing by the same amount sends -0.3.
    const float before = Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    if (CameraMapManager* camera = CameraMapManager::instance()) camera->ZoomByTouch((now - before) * PinchSpeed);
}

void Toucher::Wheel() {
    auto* view = GetComponent<engine::ScrollRect>();
    const bool ctrl = engine::Input::GetKey(engine::KeyCode::LeftControl) || engine::Input::GetKey(engine::KeyCode::RightControl);
    if (view) {
        // While Ctrl is held the wheel zooms and must not scroll as well.
        if (scrollSensitivity_ < 0) scrollSensitivity_ = view->scrollSensitivity;
        // The negative start value makes the copy happen once, before the first zero is written,
        // so the zero is not mistaken for the view's own setting. This runs before the early
        // returns below, so letting go of Ctrl restores scrolling even when the wheel is still.
        view->scrollSensitivity = ctrl ? 0.f : scrollSensitivity_;
    }
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (!ctrl || wheel == 0) return;
    if (!HitsSurface(engine::Input::mousePosition())) return;
    if (CameraMapManager* camera = CameraMapManager::instance()) camera->ZoomByTouch(wheel * WheelSpeed);
}

/*
 * Turns pointer, touch and wheel input into pans and size changes of the CameraMapManager that
 * Camera() finds. Update notes the press point, then runs either Pinch or Drag, and hands the
 * wheel to Zoom, where both zoom sources meet. The limits zoomOutMin and zoomOutMax are shared
 * state: OnEnable resets them, the ChangeSizeMainCamera event rewrites them through
 * SetsizeCameraEffect, and the size calls here pass them on. MoveCamera works apart from input,
 * through a tween.
 */
#include "map/PichZoom.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "map/CameraMapManager.h"
#include "map/MapHooks.h"

REGISTER_COMPONENT(PichZoom);

namespace {

// A wheel notch moves the axis by a tenth, as a desktop wheel axis does.
constexpr float WheelAxisPerNotch = 0.1f;

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool PichZoom::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"TouchZoomSpeed", "MouseZoomSpeed"}, error) &&
           engine::ReadProp(props, "TouchZoomSpeed", TouchZoomSpeed, error) &&
           engine::ReadProp(props, "MouseZoomSpeed", MouseZoomSpeed, error);
}

void PichZoom::Awake() {
    SceneSingleton::Awake();
    // The drag is this controller's: the view's own would move the picture a second time.
    if (auto* view = GetComponent<engine::ScrollRect>()) view->horizontal = view->vertical = false;
    EventDispatcher::Instance().AddListener<EventName::ChangeSizeMainCamera>(EVENT_HANDLER(SetsizeCameraEffect));
}

void PichZoom::OnDestroy() {
    EventDispatcher::Instance().RemoveListener<EventName::ChangeSizeMainCamera>(EVENT_HANDLER(SetsizeCameraEffect));
    SceneSingleton::OnDestroy();
}

// The limits are reset at once, but the camera is sized only after the app controller is up. The
// routine tests its handle after the wait because this component may be gone by then, and it reads
// the limits at that moment, so a size event that came in between still counts.
void PichZoom::OnEnable() {
    SceneSingleton::OnEnable();
    zoomOutMin = FreeZoomMin;
    zoomOutMax = FreeZoomMax;
    StartRoutine([](engine::Handle<PichZoom> self) -> engine::Routine {
        co_await engine::WaitUntil([] { return Required<BootScreens>::Get().AppControllerUp(); });
        if (!self) co_return;
        if (CameraMapManager* camera = self->Camera()) camera->SetOrthographicSize(self->zoomOutMax, self->zoomOutMin, self->zoomOutMax);
    }(engine::Handle<PichZoom>(this)));
}

// A camera on the same object wins over the scene-wide one; null when neither exists, so callers
// test the result.
CameraMapManager* PichZoom::Camera() const {
    auto* own = GetComponent<CameraMapManager>();
    return own ? own : CameraMapManager::instance();
}

// Gives the point in the picture's own space, which moves with the picture. Without a picture the
// screen position comes back unchanged.
engine::Vec3 PichZoom::PointerPoint(engine::Vec2 screen) const {
    CameraMapManager* camera = Camera();
    engine::RectTransform* picture = camera ? camera->Picture() : nullptr;
    return picture ? picture->InverseTransformPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
}

bool PichZoom::checkMove() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return true;
    engine::GameObject* hit = events->RaycastUI(engine::Input::mousePosition());
    if (!hit) return true;
    // The scene's picture and its items are the world under the camera, not elements above it.
    for (engine::Transform* t = hit->transform(); t; t = t->parent())
        if (t->gameObject() == gameObject()) return true;
    return false;
}

// The press point is stored before Drag runs, so a press frame gives a zero direction. Two touches
// are tested first, which keeps a pinch from also panning.
void PichZoom::Update() {
    if (engine::Input::GetMouseButtonDown(0)) touchStart = PointerPoint(engine::Input::mousePosition());
    if (engine::Input::touchCount() == 2) Pinch();
    else if (engine::Input::GetMouseButton(0)) Drag();
    Zoom(engine::Input::mouseScrollDelta().y * WheelAxisPerNotch, MouseZoomSpeed);
}

// touchStart stays fixed during the drag: once the picture has followed the finger, the difference
// shrinks again, so each frame moves only what is left. The arrow limit is 0.1 * 40 = 4 picture
// units on either axis.
void PichZoom::Drag() {
    const engine::Vec3 now = PointerPoint(engine::Input::mousePosition());
    const engine::Vec3 direction = touchStart - now;
    if (blockMove || !checkMove()) return;
    CameraMapManager* camera = Camera();
    if (!camera) return;
    camera->MoveByTouch(direction);
    const float limit = ArrowDragUnits * PixelsPerUnit;
    if (std::abs(direction.x) >= limit || std::abs(direction.y) >= limit)
        Required<MapUpgradeHooks>::Get().RemoveDecorateArrow();
}

// Subtracting the deltas gives the previous finger positions. Fingers spreading from 200 to 220
// apart yield -20, and at speed 0.05 the size drops by 1, which zooms in.
void PichZoom::Pinch() {
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float before = Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float now = Distance(first.position, second.position);
    Zoom(before - now, TouchZoomSpeed);
}

void PichZoom::Zoom(float increment, float speed) {
    if (increment == 0 || Required<MapUpgradeHooks>::Get().MissionOpen()) return;
    CameraMapManager* camera = Camera();
    if (!camera) return;
    camera->SetOrthographicSize(camera->orthographicSize() + increment * speed, zoomOutMin, zoomOutMax);
}

// The old tween is killed first so that two never write the position together. The tween runs a
// fraction from 0 to 1 and blends from the starting centre: going from x 10 to 30, t 0.5 gives 20.
void PichZoom::MoveCamera(float x, float y) {
    tmove.Kill();
    CameraMapManager* camera = Camera();
    if (!camera) return;
    const engine::Vec3 from = camera->position();
    const engine::Vec2 to{x, y};
    engine::Handle<PichZoom> self(this);
    tmove = engine::Tweens::To(
        [] { return 0.f; },
        [self, from, to](float t) {
            if (CameraMapManager* c = self ? self->Camera() : nullptr)
                c->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        },
        1.f, MoveSeconds, gameObject()).SetEase(engine::Ease::Linear);
}

// Sizes other than the two constants change nothing. The limit is raised before the camera call
// because it serves as both the new size and its upper bound.
void PichZoom::SetsizeCameraEffect(int size) {
    CameraMapManager* camera = Camera();
    if (size == GameSetting::MaxSizeCamera) {
        blockMove = true;
        zoomOutMax = static_cast<float>(GameSetting::MaxSizeCamera);
        if (camera) camera->SetOrthographicSize(zoomOutMax, zoomOutMin, zoomOutMax);
    } else if (size == GameSetting::MinSizeCamera) {
        blockMove = false;
        zoomOutMin = FreeZoomMin;
        zoomOutMax = FreeZoomMax;
        if (camera) camera->SetOrthographicSize(zoomOutMax, zoomOutMin, zoomOutMax);
    }
}

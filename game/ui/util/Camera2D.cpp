/*
 * Holds an orthographic camera inside a rectangle given by Size and Offset. Awake finds the area
 * object, Start takes size and centre from the current decoration and moves the camera there, and
 * LateUpdate recomputes the limits and clamps the position.
 */
#include "ui/util/Camera2D.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "map/PichZoom.h"
#include "upgrades/DecorateController.h"

REGISTER_COMPONENT(Camera2D);

void Camera2D::Start() {
    if (DecorateController* decorate = DecorateController::Instance()) {
        // With a decorate controller present, the configured Size is replaced, and Offset too when
        // there is an area.
        Size = decorate->IDDecorate == 2 ? engine::Vec2{139.5f, 41.3f} : engine::Vec2{76.8f, 43.2f};
        if (Area) {
            const engine::Vec3 middle = Area->transform()->position();
            Offset = {middle.x, middle.y};
        }
    }
    engine::Log::Info("Camera2D area size " + std::to_string(Size.x) + " x " + std::to_string(Size.y) + ", centre " +
                      std::to_string(Offset.x) + ", " + std::to_string(Offset.y));
    CalculateLimits();
    if (Area) {
        const engine::Vec3 middle = Area->transform()->position();
        const engine::Vec3 own = transform()->position();
        // Only x and y move; the camera keeps its own depth.
        transform()->SetPosition({middle.x, middle.y, own.z});
    }
}

void Camera2D::CalculateLimits() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float halfHeight = camera->orthographicSize;
    const int screenHeight = engine::SystemInfo::screenHeight();
    // A screen height of 0 gives an aspect of 0 instead of a division by zero.
    const float aspect = screenHeight > 0 ? static_cast<float>(engine::SystemInfo::screenWidth()) / screenHeight : 0.f;
    const float halfWidth = halfHeight * aspect;
    Left = Offset.x + halfWidth - Size.x / 2.f;
    Right = Offset.x + Size.x / 2.f - halfWidth;
    Top = Offset.y + Size.y / 2.f - halfHeight;
    Bottom = Offset.y + halfHeight - Size.y / 2.f;
}

void Camera2D::LateUpdate() {
    PichZoom* zoom = PichZoom::instance();
    // While blockMove is set the last limits stay in force, but the position is still clamped.
    if (!zoom || !zoom->blockMove) CalculateLimits();
    Clamp();
}

void Camera2D::Clamp() {
    engine::Vec3 p = transform()->position();
    p.x = p.x < Left ? Left : (p.x > Right ? Right : p.x);
    p.y = p.y < Bottom ? Bottom : (p.y > Top ? Top : p.y);
    transform()->SetPosition(p);
}

void Camera2D::Awake() {
    if (Area || areaPath_.empty()) return;
    // The area is usually a sibling in the scene rather than a child of the camera.
    Area = engine::Handle<engine::GameObject>(engine::GameObject::Find(areaPath_));
    if (!Area) engine::Log::Error("Camera2D on '" + name() + "': no object '" + areaPath_ + "' to centre on");
}

bool Camera2D::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Area", "Size", "Offset"}, error)) return false;
    if (props.contains("Area") && !engine::ReadString(props["Area"], areaPath_)) {
        error = "Area must be the name or path of an object";
        return false;
    }
    if ((props.contains("Size") && !engine::ReadVec2(props["Size"], Size)) ||
        (props.contains("Offset") && !engine::ReadVec2(props["Offset"], Offset))) {
        error = "Size and Offset must be [x, y]";
        return false;
    }
    return true;
}

#include "engine/render/Camera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/SystemInfo.h"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {
Vec2 Screen() { return {static_cast<float>(SystemInfo::screenWidth()), static_cast<float>(SystemInfo::screenHeight())}; }
}  // namespace

Camera* Camera::main() {
    auto cams = FindObjectsOfType<Camera>();
    for (Camera* c : cams)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
    auto cams = FindObjectsOfType<Camera>();
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->GetInstanceID() < b->GetInstanceID();
    });
    return cams;
}

float Camera::PixelsPerUnit(float screenHeight) const {
    if (screenHeight <= 0) screenHeight = Screen().y;
    return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1.f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = Screen();
    const float ppu = PixelsPerUnit(screen.y);
    const Vec3 eye = transform()->position();
    return {(world.x - eye.x) * ppu + screen.x / 2, (world.y - eye.y) * ppu + screen.y / 2, world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    const Vec2 screen = Screen();
    const float ppu = PixelsPerUnit(screen.y);
    const Vec3 eye = transform()->position();
    return {(p.x - screen.x / 2) / ppu + eye.x, (p.y - screen.y / 2) / ppu + eye.y, p.z + eye.z};
}

bool Camera::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"orthographicSize", "backgroundColor", "depth", "cullingMask"}, error)) return false;
    if (props.contains("orthographicSize") && (!ReadFloat(props["orthographicSize"], orthographicSize) || orthographicSize <= 0)) {
        error = "\"orthographicSize\" must be a number above zero";
        return false;
    }
    if (!ReadProp(props, "backgroundColor", backgroundColor, error)) return false;
    if (!ReadProp(props, "depth", depth, error)) return false;
    if (props.contains("cullingMask")) {
        const Json& m = props["cullingMask"];
        if (!m.is_number_integer()) {
            error = "\"cullingMask\" must be a whole number (one bit per layer)";
            return false;
        }
        cullingMask = static_cast<uint32_t>(m.get<int64_t>());
    }
    return true;
}

std::unique_ptr<Component> Camera::Clone() const {
    auto c = std::make_unique<Camera>();
    CopyIdentityTo(*c);
    c->orthographicSize = orthographicSize;
    c->backgroundColor = backgroundColor;
    c->depth = depth;
    c->cullingMask = cullingMask;
    return c;
}

}  // namespace engine

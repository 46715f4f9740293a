/*
 * Keeps a list of live cameras and converts points between the world and the screen. Enabling adds
 * a camera to the list, while disabling or destroying removes it, so main and allCameras need no
 * search of the scenes. The conversions share PixelsPerUnit and use only the camera's position,
 * not its rotation or scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/SceneManager.h"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {
Vec2 Screen() { return {static_cast<float>(SystemInfo::screenWidth()), static_cast<float>(SystemInfo::screenHeight())}; }
}  // namespace

namespace {
// Enabled cameras on active objects, kept as they enable and disable rather than found each frame.
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool DrawsBefore(const Camera* a, const Camera* b) {
    // Equal depths fall back to the instance ID, so the order does not depend on when cameras were
    // enabled.
    return a->depth != b->depth ? a->depth < b->depth : a->GetInstanceID() < b->GetInstanceID();
}

// Where a camera stands in a walk of the loaded scenes, depth first: scene, then sibling indices.
std::vector<int> HierarchyKey(const Camera* camera) {
    // Built from the camera up to its scene and reversed at the end, so that comparing two keys
    // compares scenes first. A camera that is component 1 on child 2 of root 0 in scene 0 gets {0,
    // 0, 2, 1 - 2^30}; one on the root itself gets {0, 0, 1 - 2^30} and sorts ahead, because the
    // large negative offset is below any sibling index.
    std::vector<int> key;
    const auto& comps = camera->gameObject()->components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == camera) key.push_back(static_cast<int>(i) - (1 << 30));  // before any child
    const GameObject* go = camera->gameObject();
    for (; go->parent(); go = go->parent()) key.push_back(go->transform()->GetSiblingIndex());
    int rootIndex = 0, sceneIndex = 0;
    const auto scenes = SceneManager::LoadedScenes();
    for (size_t s = 0; s < scenes.size(); ++s) {
        const auto roots = scenes[s]->GetRootGameObjects();
        for (size_t r = 0; r < roots.size(); ++r)
            if (roots[r] == go) { rootIndex = static_cast<int>(r); sceneIndex = static_cast<int>(s); }
    }
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

Camera* FirstInHierarchy(const std::vector<Camera*>& cams) {
    // With one camera or none there is nothing to compare, so the keys are not built.
    if (cams.size() <= 1) return cams.empty() ? nullptr : cams.front();
    Camera* best = nullptr;
    std::vector<int> bestKey;
    for (Camera* c : cams) {
        std::vector<int> key = HierarchyKey(c);
        if (!best || key < bestKey) { best = c; bestKey = std::move(key); }
    }
    return best;
}
}  // namespace

// Covers a camera destroyed while still listed; erasing one that is not there does nothing.
Camera::~Camera() { std::erase(Live(), this); }

void Camera::OnEnable() {
    // The check keeps a camera from being listed twice if it is enabled again without a disable
    // between.
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Camera::OnDisable() { std::erase(Live(), this); }

Camera* Camera::main() {
    const auto& live = Live();
    // A lone live camera is returned whatever its tag, which gives the same answer as the fallback
    // below.
    if (live.size() == 1) return live.front();
    std::vector<Camera*> tagged;
    for (Camera* c : live)
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) tagged.push_back(c);
    return FirstInHierarchy(tagged.empty() ? live : tagged);
}

std::vector<Camera*> Camera::allCameras() {
    auto& live = Live();
    // Depth is a plain field, so the order is checked on each call and restored when it broke.
    if (!std::is_sorted(live.begin(), live.end(), DrawsBefore)) std::stable_sort(live.begin(), live.end(), DrawsBefore);
    // Returned as a copy, so callers can enable or disable cameras while they loop over it.
    return live;
}

float Camera::PixelsPerUnit(float screenHeight) const {
    if (screenHeight <= 0) screenHeight = Screen().y;
    // The size is half the view height, hence the factor of two: 1080 pixels at size 5 give 108
    // pixels per unit.
    return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1.f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = Screen();
    const float ppu = PixelsPerUnit(screen.y);
    const Vec3 eye = transform()->position();
    // On a 1920x1080 screen at size 5 with the eye at (0, 0, -10), the world point (2, 1, 0) lands
    // at (1176, 648, 10). ScreenToWorldPoint undoes these steps, so a change here needs its mirror
    // there.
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
        // The cast keeps the low 32 bits, so -1 in the JSON means every layer.
        cullingMask = static_cast<uint32_t>(m.get<int64_t>());
    }
    return true;
}

std::unique_ptr<Component> Camera::Clone() const {
    // A new field that Configure sets has to be copied here too. The copy is not put in the live
    // list; it joins through its own OnEnable.
    auto c = std::make_unique<Camera>();
    CopyIdentityTo(*c);
    c->orthographicSize = orthographicSize;
    c->backgroundColor = backgroundColor;
    c->depth = depth;
    c->cullingMask = cullingMask;
    return c;
}

}  // namespace engine

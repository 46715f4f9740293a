#pragma once
// An orthographic camera over the world: what part of the world fills the screen, in what order
// cameras draw, and the mapping between world and screen points.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() { receivesFrameCalls_ = false; }
    ~Camera() override;

    float orthographicSize = 5.f;  // half the view height, world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    float depth = 0;               // lower draws first
    uint32_t cullingMask = 0xFFFFFFFFu;  // one bit per object layer

    // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then creation).
    static std::vector<Camera*> allCameras();

    // Screen pixels per world unit on a screen of `screenHeight` pixels (the current one if 0).
    float PixelsPerUnit(float screenHeight = 0) const;
    // x, y in screen pixels (origin lower-left); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    bool Sees(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1u; }

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    TreeTouch treeTouch_;
};

}  // namespace engine

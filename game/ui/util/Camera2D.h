#pragma once
// Keeps the decoration scene's camera over the decorated area: its position stays within limits
// that follow the zoom, so the view never leaves the area.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Camera2D : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> Area;  // its position is the middle of the area
    engine::Vec2 Size{};                      // world units
    engine::Vec2 Offset{};                    // the area's centre
    float Left = 0, Right = 0, Top = 0, Bottom = 0;

    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void LateUpdate() override;
    void CalculateLimits();

private:
    void Clamp();
    std::string areaPath_;
};

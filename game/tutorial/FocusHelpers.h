#pragma once
// Focus components of single popups: a cover whose hole closes in on one image of the popup, and
// a focus group moved onto the button a popup's lesson points at.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Image;
class Transform;
}  // namespace engine

// The hole starts as large as the cover and closes onto `target`, smoothed over `SmoothTime`.
template <int Tag>
class UIFocusHelperOf : public engine::Behaviour {
public:
    engine::Handle<engine::Image> target;
    engine::Handle<engine::Image> _coverImage;  // child "Cover" when not set
    engine::Handle<engine::Canvas> _canvas;
    engine::Vec2 center{};
    float diameter = 0.f, offsetX = 0.f, offsetY = 0.f, currentX = 0.f, currentY = 0.f;
    float yVelocity = 0.f, xVelocity = 0.f;
    float coverAlpha = 0.75f;

    void Start() override;
    void Update() override;
    // Measures `rect` in the cover's space: its centre and half size, and a hole as large as the cover.
    void FocusOn(engine::Transform* rect);
    // The hole, in the cover's coordinates.
    engine::Rect Hole() const { return {center.x - currentX, center.y - currentY, 2 * currentX, 2 * currentY}; }

private:
    void Lay();
    std::array<engine::Handle<engine::Image>, 4> panels_;
};

// Snaps onto its target within a frame or two.
class UIFocusHelper : public UIFocusHelperOf<0> {
public:
    static constexpr float SmoothTime = 0.001f;
};
// Closes in visibly, over about a second.
class UIFocusHelper1 : public UIFocusHelperOf<1> {
public:
    static constexpr float SmoothTime = 0.3f;
};

// Moves GroupFocus onto btnFocus when shown, choosing the button from the flags when none is set.
class TransformTus : public engine::Behaviour {
public:
    TransformTus() { receivesFrameCalls_ = false; }
    int TypeMovePos = 0;
    engine::Handle<engine::Transform> GroupFocus, btnFocus;
    engine::Handle<engine::GameObject> grouptext;
    bool isNMC = false, cusLike = false, isClaimCupCake = false, isNMT = false, isClaimDailyBonus = false,
         isCupCake = false, isUpgrade = false;

    void Awake() override;
    void OnEnable() override;
    void setFocusButton();
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string groupPath_, buttonPath_;
};

// Moves GroupFocus onto btnFocus when shown; without a button nothing moves.
class TransformTus1 : public engine::Behaviour {
public:
    TransformTus1() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Transform> GroupFocus, btnFocus;
    bool isCupCake = false;

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string groupPath_, buttonPath_;
};

#pragma once
// Base of everything a canvas draws (Image, Text): colour, raycast target, the rectangle it fills.
#include "engine/core/Component.h"
#include "engine/core/DrawnValue.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() { receivesFrameCalls_ = false; }

    // Setters move the drawing counter only when the value really changes.
    Color color() const { return color_; }
    void SetColor(Color c) { SetDrawn(color_, c); }
    void SetColorAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { SetDrawn(raycastTarget_, on); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) this object
    // Alpha after every CanvasGroup above it.
    float EffectiveAlpha() const;
    // Whether a pointer at a screen point hits this graphic (inside its rect, raycastTarget,
    // active, and no CanvasGroup above it blocking raycasts off).
    bool RaycastHit(Vec2 screenPoint) const;

protected:
    // For a drawable whose output the window reads every frame anyway: it may tint itself in place.
    Color& PolledColor() { return color_; }
    bool ConfigureGraphic(const Json& props, std::string& error);  // "color", "raycastTarget"
    void CopyGraphicTo(Graphic& g) const;

private:
    TreeTouch treeTouch_;
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace engine

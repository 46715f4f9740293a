#pragma once
// Base of everything a canvas draws (Image, Text): colour, raycast target, the rectangle it fills.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() { receivesFrameCalls_ = false; }

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) this object
    // Alpha after every CanvasGroup above it.
    float EffectiveAlpha() const;
    // Whether a pointer at a screen point hits this graphic (inside its rect, raycastTarget,
    // active, and no CanvasGroup above it blocking raycasts off).
    bool RaycastHit(Vec2 screenPoint) const;

protected:
    bool ConfigureGraphic(const Json& props, std::string& error);  // "color", "raycastTarget"
    void CopyGraphicTo(Graphic& g) const;

private:
    TreeTouch treeTouch_;
};

}  // namespace engine

#pragma once
// Clipping of a subtree: Mask clips its children to its own Graphic's rectangle (optionally hiding
// that graphic), RectMask2D clips them to its rectangle. Drawing and raycasts both honour it.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/DrawnValue.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Mask : public Behaviour {
public:
    Mask() { receivesFrameCalls_ = false; }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { SetDrawn(showMaskGraphic_, on); }

    // The screen-space rectangle this mask lets through.
    Rect ClipRect() const;

    // Intersection of the clip rectangles of every enabled mask above `go` (not on it); none when
    // nothing clips it. An empty intersection has zero width or height.
    static std::optional<Rect> ClipRectFor(const GameObject* go);

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
    bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour {
public:
    RectMask2D() { receivesFrameCalls_ = false; }
    Rect ClipRect() const;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
};

}  // namespace engine

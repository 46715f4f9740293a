#pragma once
// A band of light across an interface image on the same object, drawn over it and clipped to it:
// `location` 0..1 moves the band across the image along `rotation` (degrees; 0 sweeps left to
// right with an upright band), `width` is the band's share of that sweep, `softness` 0..1 the
// share of each half that fades out; `brightness` scales its light and `highlight` lifts its peak.
#include "engine/core/Component.h"
#include "engine/core/DrawnValue.h"
#include "engine/core/Transform.h"

namespace engine {

class ShineEffect : public Component {
public:
    float location() const { return location_; }
    void SetLocation(float v) { SetDrawn(location_, v); }
    float width() const { return width_; }
    void SetWidth(float v) { SetDrawn(width_, v); }
    float softness() const { return softness_; }
    void SetSoftness(float v) { SetDrawn(softness_, v); }
    float brightness() const { return brightness_; }
    void SetBrightness(float v) { SetDrawn(brightness_, v); }
    float rotation() const { return rotation_; }
    void SetRotation(float v) { SetDrawn(rotation_, v); }
    float highlight() const { return highlight_; }
    void SetHighlight(float v) { SetDrawn(highlight_, v); }

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
    float location_ = 0;
    float width_ = 0.25f;
    float softness_ = 1;
    float brightness_ = 1;
    float rotation_ = 0;
    float highlight_ = 1;
};

}  // namespace engine

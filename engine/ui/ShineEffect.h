#pragma once
// A band of light across an interface image on the same object, drawn over it and clipped to it:
// `location` 0..1 moves the band across the image along `rotation` (degrees; 0 sweeps left to
// right with an upright band), `width` is the band's share of that sweep, `softness` 0..1 the
// share of each half that fades out; `brightness` scales its light and `highlight` lifts its peak.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class ShineEffect : public Component {
public:
    float location = 0;
    float width = 0.25f;
    float softness = 1;
    float brightness = 1;
    float rotation = 0;
    float highlight = 1;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
};

}  // namespace engine

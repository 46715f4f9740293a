#pragma once
// A band of light across an interface image: its place along the band's direction, width, edge
// softness, brightness, direction in degrees and highlight. The placeholder renderer does not draw
// it; the values are kept for the components that animate them.
#include "engine/core/Component.h"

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
};

}  // namespace engine

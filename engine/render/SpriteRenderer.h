#pragma once
// A sprite in the world (kitchens, customers), drawn as its placeholder by sorting layer and order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    std::string sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Vec2 size{0, 0};  // world size; zero takes the catalogue size / pixels per unit
    // A decoded picture drawn instead of the sprite's placeholder, at 100 pixels per unit about its
    // centre unless `size` is set.
    PicturePtr picture;

    Vec2 DrawSize() const;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

    // Every sprite renderer alive, drawn or not.
    static const std::vector<const SpriteRenderer*>& Live();
};

}  // namespace engine

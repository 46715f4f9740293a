#pragma once
// A sprite on a canvas, drawn as its placeholder; supports filled (progress) and sliced drawing.
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;          // catalogue name; empty draws a plain rectangle of `color`
    ImageType type = ImageType::Simple;  // "imageType" in templates: "type" names the component
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A decoded picture shown over the rect instead of the sprite's placeholder; the sprite stays
    // the image's own, so clearing the picture brings the placeholder back.
    PicturePtr picture;

    // A sprite chosen afterwards replaces the picture: it would otherwise stay on top of it.
    void SetSprite(std::string name) {
        sprite = std::move(name);
        picture.reset();
    }
    void SetSprite(std::string_view atlas, std::string_view name);
    void SetNativeSize();  // the rect takes the catalogue size of the sprite

    void Awake() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    bool nativeSizeOnAwake_ = false;  // "nativeSize" in a template
};

}  // namespace engine

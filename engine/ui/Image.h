#pragma once
// A sprite on a canvas, drawn as its placeholder; supports filled (progress) and sliced drawing.
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct SpriteInfo;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    // Catalogue name; empty draws a plain rectangle of `color`.
    const std::string& sprite() const { return sprite_; }
    // "imageType" in templates: "type" names the component.
    ImageType type() const { return type_; }
    void SetType(ImageType t) { SetDrawn(type_, t); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { SetDrawn(fillMethod_, m); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { SetDrawn(fillOrigin_, origin); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { SetDrawn(fillAmount_, amount); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { SetDrawn(fillClockwise_, on); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { SetDrawn(preserveAspect_, on); }
    // A decoded picture shown over the rect instead of the sprite's placeholder; the sprite stays
    // the image's own, so clearing the picture brings the placeholder back.
    const PicturePtr& picture() const { return picture_; }
    void SetPicture(PicturePtr p) { SetDrawn(picture_, std::move(p)); }

    // A sprite chosen afterwards replaces the picture: it would otherwise stay on top of it.
    void SetSprite(std::string name) {
        if (name == sprite_ && !picture_) return;
        sprite_ = std::move(name);
        info_ = nullptr;
        picture_.reset();
        TouchDraw();
    }
    void SetSprite(std::string_view atlas, std::string_view name);
    void SetNativeSize();  // the rect takes the catalogue size of the sprite

    // The sprite's catalogue entry (or default box) and its placeholder colour, as
    // ArtCatalog::SpriteOrDefault and ColorForName give them; kept until the name or the catalogue
    // changes, since every frame draws every image.
    const SpriteInfo& spriteInfo() const;
    Color spriteColor() const {
        spriteInfo();
        return spriteColor_;
    }

    void Awake() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    bool nativeSizeOnAwake_ = false;  // "nativeSize" in a template
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    PicturePtr picture_;
    mutable const SpriteInfo* info_ = nullptr;
    mutable long infoGeneration_ = 0;
    mutable Color spriteColor_;
};

}  // namespace engine

/*
 * An image component that takes its sprite name, fill and shape settings from template properties
 * and resolves the name through the art catalog. Configure writes the fields and drops the cached
 * catalog entry, Awake applies the sprite's own size if the template asked for it, and spriteInfo
 * looks the entry up again when needed. Clone carries the settings over to a new image.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/render/ArtCatalog.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

// A missing key succeeds and leaves `out` as it was. A value that is not a string and an unknown
// name end in the same error: "round" for "imageType" gives `"imageType" must be one of: simple
// sliced tiled filled`.
template <class E, size_t N>
bool ReadEnum(const Json& props, const char* key, const std::pair<const char*, E> (&names)[N], E& out,
              std::string& error) {
    if (!props.contains(key)) return true;
    std::string value;
    if (ReadString(props[key], value))
        for (auto& [name, e] : names)
            if (value == name) {
                out = e;
                return true;
            }
    error = std::string("\"") + key + "\" must be one of:";
    for (auto& [name, e] : names) error += std::string(" ") + name;
    return false;
}

constexpr std::pair<const char*, ImageType> TypeNames[] = {
    {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"tiled", ImageType::Tiled}, {"filled", ImageType::Filled}};
constexpr std::pair<const char*, FillMethod> FillNames[] = {{"horizontal", FillMethod::Horizontal},
                                                             {"vertical", FillMethod::Vertical},
                                                             {"radial90", FillMethod::Radial90},
                                                             {"radial180", FillMethod::Radial180},
                                                             {"radial360", FillMethod::Radial360}};

}  // namespace

// Joins the two parts with a slash: "ui" and "star" become "ui/star", while an empty atlas leaves
// just "star".
void Image::SetSprite(std::string_view atlas, std::string_view name) {
    SetSprite(atlas.empty() ? std::string(name) : std::string(atlas) + "/" + std::string(name));
}

void Image::SetNativeSize() {
    RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr;
    // Without a rect or a sprite name the current size is kept.
    if (!rt || sprite_.empty()) return;
    rt->SetSize(spriteInfo().size);
}

const SpriteInfo& Image::spriteInfo() const {
    const long generation = ArtCatalog::generation();
    // The cached pointer is used only while the catalog generation stands still. The colour is
    // refreshed in the same step, so it belongs to the same entry: the entry's own colour if it
    // has one, otherwise one worked out from the name.
    if (!info_ || infoGeneration_ != generation) {
        info_ = &ArtCatalog::SpriteOrDefault(sprite_);
        infoGeneration_ = generation;
        spriteColor_ = info_->color ? *info_->color : ArtCatalog::ColorForName(sprite_);
    }
    return *info_;
}

void Image::Awake() {
    // Deferred to here: while the template is configuring, the image has no rect yet.
    if (nativeSizeOnAwake_) SetNativeSize();
}

// Stops at the first bad property; those read before it stay written.
bool Image::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"sprite", "color", "imageType", "fillMethod", "fillOrigin", "fillAmount", "clockwise",
                                "preserveAspect", "raycastTarget", "nativeSize"},
                        error))
        return false;
    if (!ConfigureGraphic(props, error)) return false;
    if (!ReadProp(props, "sprite", sprite_, error)) return false;
    // The cached entry belongs to the previous name, and the generation check alone would not
    // notice a new one.
    info_ = nullptr;
    if (!ReadEnum(props, "imageType", TypeNames, type_, error)) return false;
    if (!ReadEnum(props, "fillMethod", FillNames, fillMethod_, error)) return false;
    if (props.contains("fillOrigin") && (!ReadInt(props["fillOrigin"], fillOrigin_) || fillOrigin_ < 0 || fillOrigin_ > 3)) {
        error = "\"fillOrigin\" must be 0, 1, 2 or 3";
        return false;
    }
    if (!ReadProp(props, "fillAmount", fillAmount_, error)) return false;
    // Out-of-range amounts are corrected, not refused: 1.4 becomes 1 and -0.2 becomes 0.
    fillAmount_ = Mathf::Clamp01(fillAmount_);
    for (auto [key, field] : {std::pair{"clockwise", &fillClockwise_}, std::pair{"preserveAspect", &preserveAspect_},
                              std::pair{"nativeSize", &nativeSizeOnAwake_}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    return true;
}

// A setting added to the class must be copied here too, or clones fall back to its default.
std::unique_ptr<Component> Image::Clone() const {
    auto i = std::make_unique<Image>();
    CopyGraphicTo(*i);
    i->sprite_ = sprite_;
    i->type_ = type_;
    i->fillMethod_ = fillMethod_;
    i->fillOrigin_ = fillOrigin_;
    i->fillAmount_ = fillAmount_;
    i->fillClockwise_ = fillClockwise_;
    i->preserveAspect_ = preserveAspect_;
    i->picture_ = picture_;
    return i;  // the copy keeps the rect it was cloned with, so no native resize
}

}  // namespace engine

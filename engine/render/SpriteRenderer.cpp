/*
 * A component that shows a sprite or a decoded picture. Each instance is in the live list from
 * construction to destruction and calls TouchTree at both ends, so Live() gives the existing
 * renderers without a search. Configure fills the fields from JSON, and DrawSize works out the
 * size from them.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtCatalog.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

namespace {
// Never destroyed, so renderers torn down at exit can still leave it.
std::vector<const SpriteRenderer*>& LiveList() {
    static auto* live = new std::vector<const SpriteRenderer*>;
    return *live;
}
}  // namespace

SpriteRenderer::SpriteRenderer() {
    receivesFrameCalls_ = false;
    LiveList().push_back(this);
    TouchTree();
}

SpriteRenderer::~SpriteRenderer() {
    std::erase(LiveList(), this);
    TouchTree();
}

const std::vector<const SpriteRenderer*>& SpriteRenderer::Live() { return LiveList(); }

Vec2 SpriteRenderer::DrawSize() const {
    // An explicit size counts only when both sides are positive. Next comes the picture at 100
    // pixels per unit, so 250x100 gives 2.5x1, and last the sprite's catalogue entry.
    if (size.x > 0 && size.y > 0) return size;
    if (picture) return Vec2{static_cast<float>(picture->width), static_cast<float>(picture->height)} / 100.f;
    const SpriteInfo& info = ArtCatalog::SpriteOrDefault(sprite);
    const float ppu = info.pixelsPerUnit > 0 ? info.pixelsPerUnit : 100.f;
    return info.size / ppu;
}

// Fields are written as they are read, so a false return can leave earlier ones already changed.
bool SpriteRenderer::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"sprite", "color", "flipX", "flipY", "sortingLayer", "sortingLayerName", "sortingOrder",
                                "size"},
                        error))
        return false;
    if (!ReadProp(props, "sprite", sprite, error)) return false;
    if (!ReadProp(props, "color", color, error)) return false;
    for (auto [key, field] : {std::pair{"flipX", &flipX}, std::pair{"flipY", &flipY}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    // Both keys set the same field; when both are given, sortingLayerName is read last and wins.
    for (const char* key : {"sortingLayer", "sortingLayerName"})
        if (props.contains(key) && !ReadString(props[key], sortingLayerName)) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
    if (!ReadProp(props, "sortingOrder", sortingOrder, error)) return false;
    if (!ReadProp(props, "size", size, error)) return false;
    return true;
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
    // The constructor also puts the copy in the live list. Fields are copied by hand, so a new one
    // must be added here; the picture itself is shared.
    auto s = std::make_unique<SpriteRenderer>();
    CopyIdentityTo(*s);
    s->sprite = sprite;
    s->color = color;
    s->flipX = flipX;
    s->flipY = flipY;
    s->sortingLayerName = sortingLayerName;
    s->sortingOrder = sortingOrder;
    s->size = size;
    s->picture = picture;
    return s;
}

}  // namespace engine

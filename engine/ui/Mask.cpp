/*
 * Supplies the clip rectangles of the two mask components and merges them for whatever sits
 * beneath. ClipRectFor climbs the parent chain, asks each live, enabled mask for its world rect
 * and narrows the result step by step. Nothing is cached, so each call sees the current transforms
 * and costs a walk to the root.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

namespace engine {

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(RectMask2D);

namespace {
// Without an object or a RectTransform this gives a default Rect, which ClipRectFor still counts
// as a clip rather than skipping the mask.
Rect WorldRectOf(const Component* c) {
    RectTransform* rt = c->gameObject() ? c->gameObject()->rectTransform() : nullptr;
    return rt ? rt->WorldRect() : Rect{};
}
}  // namespace

// The mask's graphic fills its rect, so the rect is the clip whether or not the graphic shows.
Rect Mask::ClipRect() const { return WorldRectOf(this); }
Rect RectMask2D::ClipRect() const { return WorldRectOf(this); }

std::optional<Rect> Mask::ClipRectFor(const GameObject* go) {
    std::optional<Rect> clip;
    if (!go) return clip;
    for (const GameObject* p = go->parent(); p; p = p->parent()) {
        for (const auto& c : p->components()) {
            if (c->IsDestroyed()) continue;
            std::optional<Rect> r;
            if (auto* m = c->As<Mask>(); m && m->enabled()) r = m->ClipRect();
            else if (auto* m2 = c->As<RectMask2D>(); m2 && m2->enabled()) r = m2->ClipRect();
            // An unset clip means "unclipped", so the first rect found is taken whole. Spans of 0
            // to 100 and 60 to 150 then leave 60 to 100.
            if (r) clip = clip ? IntersectRects(*clip, *r) : *r;
        }
    }
    return clip;
}

bool Mask::Configure(const Json& props, std::string& error) {
    TouchDraw();  // the fields below are written directly
    if (!CheckKnownKeys(props, {"showMaskGraphic"}, error)) return false;
    if (!ReadProp(props, "showMaskGraphic", showMaskGraphic_, error)) return false;
    return true;
}

std::unique_ptr<Component> Mask::Clone() const {
    auto m = std::make_unique<Mask>();
    CopyIdentityTo(*m);
    m->showMaskGraphic_ = showMaskGraphic_;
    return m;
}

bool RectMask2D::Configure(const Json& props, std::string& error) { return CheckKnownKeys(props, {}, error); }

std::unique_ptr<Component> RectMask2D::Clone() const {
    auto m = std::make_unique<RectMask2D>();
    CopyIdentityTo(*m);
    return m;
}

}  // namespace engine

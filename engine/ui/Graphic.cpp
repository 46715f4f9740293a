#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Canvas* Graphic::canvas() const {
    for (const GameObject* go = gameObject(); go; go = go->parent())
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::GroupAlpha(gameObject()); }

bool Graphic::RaycastHit(Vec2 screenPoint) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    // In local space, so rotated and scaled rects hit exactly where they are drawn. The rect goes
    // first: most graphics miss, and the group walk up the parents costs more.
    Vec3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    if (!rt->rect().Contains({local.x, local.y})) return false;
    if (!CanvasGroup::GroupBlocksRaycasts(gameObject())) return false;
    if (auto clip = Mask::ClipRectFor(gameObject()); clip && !clip->Contains(screenPoint)) return false;
    return true;
}

bool Graphic::ConfigureGraphic(const Json& props, std::string& error) {
    // A template may be applied to a component already drawn: its fields are written directly here.
    TouchDraw();
    if (!ReadProp(props, "color", color_, error)) return false;
    if (!ReadProp(props, "raycastTarget", raycastTarget_, error)) return false;
    return true;
}

void Graphic::CopyGraphicTo(Graphic& g) const {
    CopyIdentityTo(g);
    g.color_ = color_;
    g.raycastTarget_ = raycastTarget_;
}

}  // namespace engine

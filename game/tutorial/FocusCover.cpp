#include "tutorial/FocusCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

std::array<engine::Handle<engine::Image>, 4> FindFocusPanels(engine::RectTransform* cover) {
    static constexpr const char* Names[] = {"Top", "Bottom", "Left", "Right"};
    std::array<engine::Handle<engine::Image>, 4> panels;
    if (!cover) return panels;
    for (size_t i = 0; i < panels.size(); ++i)
        if (engine::Transform* part = cover->Find(Names[i]))
            panels[i] = engine::Handle<engine::Image>(part->gameObject()->GetComponent<engine::Image>());
    return panels;
}

void LayFocusCover(engine::RectTransform* cover, const std::array<engine::Handle<engine::Image>, 4>& panels,
                   const engine::Rect* hole, float alpha) {
    if (!cover) return;
    const engine::Rect all = cover->rect();
    engine::Rect parts[4];
    if (!hole) {
        parts[0] = all;
    } else {
        const float x0 = std::clamp(hole->x, all.x, all.xMax());
        const float x1 = std::clamp(hole->xMax(), all.x, all.xMax());
        const float y0 = std::clamp(hole->y, all.y, all.yMax());
        const float y1 = std::clamp(hole->yMax(), all.y, all.yMax());
        parts[0] = {all.x, y1, all.width, all.yMax() - y1};
        parts[1] = {all.x, all.y, all.width, y0 - all.y};
        parts[2] = {all.x, y0, x0 - all.x, y1 - y0};
        parts[3] = {x1, y0, all.xMax() - x1, y1 - y0};
    }
    for (size_t i = 0; i < panels.size(); ++i) {
        engine::Image* part = panels[i].get();
        if (!part) continue;
        auto* rt = part->transform()->As<engine::RectTransform>();
        if (!rt) continue;
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({parts[i].x - all.x, parts[i].y - all.y});
        rt->SetSizeDelta({std::max(0.f, parts[i].width), std::max(0.f, parts[i].height)});
        part->SetColor(engine::Color(0, 0, 0, alpha));
    }
}

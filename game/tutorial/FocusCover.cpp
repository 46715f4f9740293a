/*
 * Darkens a cover except for one hole, using plain rectangles only. LayFocusCover splits the area
 * around the hole among four panels, and LayRoundEdges fills the hole's corners with strips copied
 * from the first panel so that it looks round. Both work in the cover's own coordinates and set
 * each piece through Place, which expects the pieces to be direct children of the cover.
 */
#include "tutorial/FocusCover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// The order of Names is the order in which LayFocusCover fills its parts, so the two must change
// together. A part that is not found leaves its handle empty, and Place skips it.
std::array<engine::Handle<engine::Image>, 4> FindFocusPanels(engine::RectTransform* cover) {
    static constexpr const char* Names[] = {"Top", "Bottom", "Left", "Right"};
    std::array<engine::Handle<engine::Image>, 4> panels;
    if (!cover) return panels;
    for (size_t i = 0; i < panels.size(); ++i)
        if (engine::Transform* part = cover->Find(Names[i]))
            panels[i] = engine::Handle<engine::Image>(part->gameObject()->GetComponent<engine::Image>());
    return panels;
}

namespace {

// Each edge is clamped by itself, so a rectangle wholly outside collapses to zero size on the
// border: x from 120 to 150 against 0 to 100 gives x0 = x1 = 100.
engine::Rect Clamped(const engine::Rect& r, const engine::Rect& all) {
    const float x0 = std::clamp(r.x, all.x, all.xMax()), x1 = std::clamp(r.xMax(), all.x, all.xMax());
    const float y0 = std::clamp(r.y, all.y, all.yMax()), y1 = std::clamp(r.yMax(), all.y, all.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Anchors and pivot go to the lower left corner, so the position is an offset from the cover's
// corner, not from its origin: with all.x = -400, a rectangle at x = -100 is placed at 300.
void Place(engine::Image* part, const engine::Rect& r, const engine::Rect& all, float alpha) {
    if (!part) return;
    auto* rt = part->transform()->As<engine::RectTransform>();
    if (!rt) return;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x - all.x, r.y - all.y});
    rt->SetSizeDelta({std::max(0.f, r.width), std::max(0.f, r.height)});
    part->SetColor(engine::Color(0, 0, 0, alpha));
}

}  // namespace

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
        // Top and bottom take the full width and the sides only the hole's height, so no two
        // translucent panels overlap and darken twice. For a cover from -400 to 400 and a hole
        // from -50 to 50 across, each side panel is 350 wide.
        parts[0] = {all.x, y1, all.width, all.yMax() - y1};
        parts[1] = {all.x, all.y, all.width, y0 - all.y};
        parts[2] = {all.x, y0, x0 - all.x, y1 - y0};
        parts[3] = {x1, y0, all.xMax() - x1, y1 - y0};
    }
    for (size_t i = 0; i < panels.size(); ++i) Place(panels[i].get(), parts[i], all, alpha);
}

void LayRoundEdges(engine::RectTransform* cover, const std::array<engine::Handle<engine::Image>, 4>& panels,
                   std::vector<engine::Handle<engine::Image>>& edges, const engine::Rect* hole, float alpha) {
    // Enough strips that the steps of a pointer's circle do not show.
    constexpr int Strips = 32;
    if (!cover) return;
    // An empty hole must stop here, because its half height b divides below.
    if (!hole || hole->width <= 0 || hole->height <= 0) {
        for (auto& edge : edges)
            if (edge) edge->gameObject()->SetActive(false);
        return;
    }
    engine::Image* model = panels[0].get();
    // Tops the list up to 64 strips, two for each of 32 rows; later calls find them there and make
    // none.
    while (model && edges.size() < 2 * Strips) {
        engine::GameObject* copy = engine::Instantiate(model->gameObject(), cover);
        copy->SetName("Edge" + std::to_string(edges.size()));
        edges.emplace_back(copy->GetComponent<engine::Image>());
    }
    const engine::Rect all = cover->rect();
    const float a = hole->width / 2, b = hole->height / 2;
    const float cx = hole->x + a, cy = hole->y + b;
    const float step = hole->height / Strips;
    for (int i = 0; i < Strips && 2 * i + 1 < static_cast<int>(edges.size()); ++i) {
        const float y0 = hole->y + i * step, y1 = y0 + step;
        // The strip's edge nearer the centre, so that a strip never covers any of the ellipse.
        const float dy = (y0 <= cy && cy <= y1) ? 0.f : std::min(std::abs(y0 - cy), std::abs(y1 - cy));
        // For a 200 by 200 hole the lowest row has dy = 93.75, so half is about 34.8 and each side
        // strip about 65.2 wide. Rows touching the centre have dy = 0 and strips of no width.
        const float half = a * std::sqrt(std::max(0.f, 1.f - (dy / b) * (dy / b)));
        const engine::Rect sides[2] = {{hole->x, y0, cx - half - hole->x, step}, {cx + half, y0, hole->xMax() - cx - half, step}};
        for (int k = 0; k < 2; ++k) {
            engine::Image* edge = edges[2 * i + k].get();
            if (!edge) continue;
            edge->gameObject()->SetActive(true);
            // Clamping the strips instead of the hole keeps the ellipse's shape when the hole
            // hangs over the cover's edge.
            Place(edge, Clamped(sides[k], all), all, alpha);
        }
    }
}

/*
 * Holds the part of drawing that backends share: the clip stack and the breaking of rectangles and
 * rounded boxes into triangles. The shapes here end in FillConvex, which calls the backend's
 * FillTriangles, and each clip change ends in its ApplyClip.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that only touch count as apart: x 0..10 and x 10..20 give a zero-sized result at
    // x 10.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::PushClip(Rect r) {
    // Each entry is already cut by those below it, so the top one is the whole clip and PopClip
    // only has to apply the entry beneath.
    if (!clips_.empty()) r = IntersectRects(clips_.back(), r);
    clips_.push_back(r);
    ++stats_.clipPushes;
    ApplyClip(&clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

void Renderer::FillConvex(const std::vector<Vec2>& polygon, Color color) {
    if (polygon.size() < 3 || color.a <= 0.f) return;
    std::vector<Vec2> tris;
    tris.reserve((polygon.size() - 2) * 3);
    // A fan around the first point, which is right for convex outlines only. Four points give two
    // triangles: 0,1,2 and 0,2,3.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        tris.push_back(polygon[0]);
        tris.push_back(polygon[i]);
        tris.push_back(polygon[i + 1]);
    }
    FillTriangles(tris, color);
}

void Renderer::FillRect(Rect r, Color color) {
    FillConvex({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, color);
}

namespace {

constexpr int Steps = 4;  // per quarter circle; plenty at placeholder sizes

// At most half the shorter side, so corners never overlap: a 100x20 box asked for 30 gets 10.
float CornerRadius(Rect r, float radius) { return std::clamp(radius, 0.f, std::min(r.width, r.height) / 2); }

// The corners' directions are the same for every box.
struct CornerTurns {
    float cos[4][Steps + 1], sin[4][Steps + 1];
    CornerTurns() {
        for (int corner = 0; corner < 4; ++corner) {
            // With y up, corner 0 runs from -90 to 0 degrees, the lower right, and the others
            // follow counter-clockwise in steps of 22.5. The centres in RoundedRectPolygon must
            // keep this order.
            float start = -90.f + 90.f * corner;
            for (int i = 0; i <= Steps; ++i) {
                float a = (start + 90.f * i / Steps) * Mathf::Deg2Rad;
                cos[corner][i] = std::cos(a);
                sin[corner][i] = std::sin(a);
            }
        }
    }
};

}  // namespace

// The 0.5 threshold and the count of 4 * 5 = 20 must stay in step with RoundedRectPolygon.
size_t RoundedRectPointCount(Rect r, float radius) { return CornerRadius(r, radius) < 0.5f ? 4 : 4 * (Steps + 1); }

std::vector<Vec2> RoundedRectPolygon(Rect r, float radius) {
    radius = CornerRadius(r, radius);
    if (radius < 0.5f) return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    static const CornerTurns turns;
    const Vec2 centres[4] = {{r.xMax() - radius, r.y + radius}, {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius}, {r.x + radius, r.y + radius}};
    std::vector<Vec2> pts;
    pts.reserve(4 * (Steps + 1));
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= Steps; ++i)
            pts.push_back({centres[corner].x + radius * turns.cos[corner][i], centres[corner].y + radius * turns.sin[corner][i]});
    return pts;
}

void Renderer::FillRoundedRect(Rect r, float radius, Color color) { FillConvex(RoundedRectPolygon(r, radius), color); }

void Renderer::FillRoundedQuad(Rect local, float radius, const Affine& toScreen, Color color) {
    auto pts = RoundedRectPolygon(local, radius);
    // Corners are rounded in local space first, so scaling and rotation act on the curves too.
    for (auto& p : pts) p = toScreen.Apply({p.x, p.y, 0}).xy();
    FillConvex(pts, color);
}

void Renderer::DrawPicture(const Picture&, Rect, const Affine&, Color) { ++stats_.pictures; }

void Renderer::DrawPictureRegion(const Picture&, Rect, Rect, const Affine&, Color) { ++stats_.pictures; }

}  // namespace engine

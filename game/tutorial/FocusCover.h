#pragma once
// The dark cover of a focus: four panels laid inside the cover around one hole, so that what the
// hole shows stays lit and reachable.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The panels are found under `cover` by the names "Top", "Bottom", "Left" and "Right".
std::array<engine::Handle<engine::Image>, 4> FindFocusPanels(engine::RectTransform* cover);

// Lays the panels around `hole` (the cover's own coordinates, clamped to it) at `alpha`; with no
// hole the first panel covers everything.
void LayFocusCover(engine::RectTransform* cover, const std::array<engine::Handle<engine::Image>, 4>& panels,
                   const engine::Rect* hole, float alpha);

// Darkens the corners of `hole` (the cover's coordinates, not clamped) outside the ellipse it
// bounds, in thin strips, so that a round focus shows a round hole; with no hole the strips hide.
// The strips are made on first use from the cover's first panel and kept in `edges`.
void LayRoundEdges(engine::RectTransform* cover, const std::array<engine::Handle<engine::Image>, 4>& panels,
                   std::vector<engine::Handle<engine::Image>>& edges, const engine::Rect* hole, float alpha);

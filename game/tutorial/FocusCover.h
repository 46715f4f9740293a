#pragma once
// The dark cover of a focus: four panels laid inside the cover around one hole, so that what the
// hole shows stays lit and reachable.
#include <array>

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

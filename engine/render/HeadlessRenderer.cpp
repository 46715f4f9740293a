/*
 * Records shape, triangle and label counts in the inherited stats in place of drawing, starting
 * afresh at each BeginFrame.
 */
#include "engine/render/HeadlessRenderer.h"

#include "engine/platform/Log.h"

namespace engine {

void HeadlessRenderer::BeginFrame(Color) { stats_.Clear(); }

// Three points make a triangle, so six points count as one shape of two triangles.
void HeadlessRenderer::FillTriangles(const std::vector<Vec2>& triangles, Color) { CountShape(triangles.size() / 3); }

void HeadlessRenderer::CountShape(size_t triangles) {
    ++stats_.shapes;
    stats_.triangles += static_cast<int>(triangles);
}

void HeadlessRenderer::DrawTextRun(const std::string& utf8, Vec2, const TextStyle&) {
    ++stats_.textRuns;
    stats_.labels.push_back(utf8);
}

// As Renderer::FillConvex would hand the shape to FillTriangles.
void HeadlessRenderer::CountConvex(size_t corners, Color color) {
    // Too few corners or a fully transparent colour counts as nothing. Otherwise a convex shape of
    // n corners makes n - 2 triangles, so a rectangle makes two.
    if (corners < 3 || color.a <= 0.f) return;
    CountShape(corners - 2);
}

void HeadlessRenderer::FillRect(Rect, Color color) { CountConvex(4, color); }

void HeadlessRenderer::FillRoundedRect(Rect r, float radius, Color color) {
    CountConvex(RoundedRectPointCount(r, radius), color);
}

void HeadlessRenderer::FillRoundedQuad(Rect local, float radius, const Affine&, Color color) {
    // The transform is ignored because moving the corners does not change how many there are.
    CountConvex(RoundedRectPointCount(local, radius), color);
}

bool HeadlessRenderer::ReadPixels(std::vector<uint8_t>&, int&, int&) { return false; }

bool HeadlessRenderer::SavePng(const std::string& path) {
    Log::Error("No screenshot written to " + path + ": the headless renderer draws no pixels");
    return false;
}

}  // namespace engine

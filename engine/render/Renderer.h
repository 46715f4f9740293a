#pragma once
// What the engine draws with: filled shapes, text runs and clipping in screen pixels (origin at the
// lower-left corner, y up). Two backends: the SDL2 one and a headless one that only counts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Affine;
struct Picture;

struct TextStyle {
    std::string font;  // a registered font name (already resolved; never empty)
    int pixelSize = 16;
    bool bold = false;
    Color color{1, 1, 1, 1};
};

// What a frame asked for, so tests and benchmarks can see what would be drawn.
struct DrawStats {
    int shapes = 0;       // filled polygons and triangle lists
    int triangles = 0;
    int textRuns = 0;
    int clipPushes = 0;
    int pictures = 0;     // decoded pictures drawn
    std::vector<std::string> labels;  // every text run, in draw order
    // The labels keep their storage: a frame asks for about as many runs as the last.
    void Clear() {
        std::vector<std::string> kept = std::move(labels);
        kept.clear();
        *this = {};
        labels = std::move(kept);
    }
};

// Overlap of two rectangles; zero-sized (at a's corner) when they do not meet.
Rect IntersectRects(const Rect& a, const Rect& b);

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color background) = 0;
    // `triangles` holds three points per triangle.
    virtual void FillTriangles(const std::vector<Vec2>& triangles, Color color) = 0;
    // One run of text in one style; `topLeft` is the top-left corner of its line box.
    virtual void DrawTextRun(const std::string& utf8, Vec2 topLeft, const TextStyle& style) = 0;
    // Clips to the intersection with every rectangle already pushed.
    void PushClip(Rect r);
    void PopClip();
    virtual void Present() = 0;
    // The last frame as tightly packed RGBA rows, top row first; false when the backend has none.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    virtual bool SavePng(const std::string& path) = 0;

    // Shapes built from triangles; virtual so a backend that only compares frames can skip the
    // tessellation.
    void FillConvex(const std::vector<Vec2>& polygon, Color color);
    virtual void FillRect(Rect r, Color color);
    virtual void FillRoundedRect(Rect r, float radius, Color color);
    // A rounded box through an affine map (rotated or scaled placeholders): `local` is the box in
    // its own space, `toScreen` maps it to screen pixels.
    virtual void FillRoundedQuad(Rect local, float radius, const Affine& toScreen, Color color);
    // A decoded picture stretched over `local` (its top row along local's top edge) mapped to the
    // screen by `toScreen`, its colours multiplied by `tint`. The base only counts it.
    virtual void DrawPicture(const Picture& picture, Rect local, const Affine& toScreen, Color tint);
    // The part `uv` (0..1, top row at v 0) of a picture over `local`; how sliced pictures keep their corners.
    virtual void DrawPictureRegion(const Picture& picture, Rect uv, Rect local, const Affine& toScreen, Color tint);
    // Whether this backend puts pictures on screen; the sprites' drawn art is looked up only for one that does.
    virtual bool DrawsPictures() const { return false; }

    const DrawStats& stats() const { return stats_; }
    DrawStats& stats() { return stats_; }

protected:
    virtual void ApplyClip(const Rect* clip) = 0;  // null: no clipping
    DrawStats stats_;

private:
    std::vector<Rect> clips_;
};

// Corner points of a rounded rectangle, counter-clockwise, a few per corner.
std::vector<Vec2> RoundedRectPolygon(Rect r, float radius);
// How many corners RoundedRectPolygon gives the rect, without working them out.
size_t RoundedRectPointCount(Rect r, float radius);

}  // namespace engine

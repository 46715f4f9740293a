#pragma once
// What a component hands the renderer to be drawn as a placeholder box. Engine components other
// than Image, Text and SpriteRenderer (skeletons, clips, particles) draw through these.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PlaceholderDraw {
    std::string label;      // the text drawn on the box (sprite, skeleton or animation name)
    std::string colorKey;   // the name the colour is derived from when `color` is not set
    bool hasColor = false;
    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1}; // multiplied in, alpha included
    Vec2 size{100, 100};    // world units for world objects, canvas units for UI
    Vec2 pivot{0.5f, 0.5f};
    bool useSize = false;   // UI only: draw at `size` about the rect's pivot instead of filling the rect
    uint64_t stamp = 0;     // moves when the drawable's quads move, so an unchanged frame can tell
};

// One of many small sprites a drawable is made of (particles), in its object's own space.
struct DrawQuad {
    Vec2 pos;
    float size = 1.f;
    float rotation = 0.f;  // degrees
    Color color{1, 1, 1, 1};
};

// A world object drawn with the sprites, by sorting layer and order.
class WorldDrawable {
public:
    WorldDrawable();
    WorldDrawable(const WorldDrawable&);
    WorldDrawable& operator=(const WorldDrawable&) = default;
    virtual ~WorldDrawable();
    virtual bool GetWorldDraw(PlaceholderDraw& out, std::string& sortingLayer, int& sortingOrder) const = 0;
    // Drawn in place of the box when not empty, each as the draw's sprite (`label`, or a rounded
    // square without one); under a canvas they are drawn in the canvas's order.
    virtual std::span<const DrawQuad> Quads() const { return {}; }

    // Every world drawable alive, drawn or not, so a frame can tell one that starts to show
    // without walking every object.
    static const std::vector<const WorldDrawable*>& Live();
};

// A UI element (a Graphic) drawn in its canvas's order, filling its rect unless it sets a size.
class UIDrawable {
public:
    virtual ~UIDrawable() = default;
    virtual bool GetUIDraw(PlaceholderDraw& out) const = 0;
};

}  // namespace engine

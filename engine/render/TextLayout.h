#pragma once
// Lays a label out in a screen rectangle: rich-text styles, wrapping, best fit, truncation and
// alignment. Both backends draw from the same layout, so headless runs measure what players see.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Text;

struct TextRunLayout {
    std::string text;
    TextStyle style;
    Vec2 topLeft;  // of its line box, screen pixels
    float width = 0;
};

struct TextLayout {
    int fontSize = 0;          // in canvas units, after best fit
    std::vector<TextRunLayout> runs;
    int linesShown = 0;
    int linesTotal = 0;
    Vec2 extent;               // widest line and height of the shown lines, pixels
    bool fits = true;          // every line fits the rectangle's width and all of them its height
    bool brokeWord = false;    // a word wider than the rectangle was broken between characters
    long id = 0;               // which layout of the run this is, for LayoutTextInBox
};

// `rect` is in screen pixels; `pixelsPerUnit` is the canvas scale factor (font sizes are in
// canvas units).
TextLayout LayoutText(const Text& text, Rect rect, float pixelsPerUnit);
// The same into `out`, whose runs' buffers serve again: a label laid out anew every frame
// allocates nothing once its runs have grown.
void LayoutText(const Text& text, Rect rect, float pixelsPerUnit, TextLayout& out);
// Moves `layout`, the last one LayoutText made for this label, into another rectangle when the
// label's lines, size and truncation come out there as they are: what LayoutText would make,
// without laying out. The label may have changed since in nothing but digits of its text (a
// counter), which then take their places in the runs. False when it must be laid out again.
bool LayoutTextInBox(const Text& text, Rect rect, float pixelsPerUnit, TextLayout& layout);

}  // namespace engine

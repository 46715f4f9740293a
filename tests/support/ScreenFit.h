#pragma once
// A screen as a player sees it in a window of a given size. Two checkers share these rules: one of a
// screen whose panel a test names (every text and button on the screen and inside the panel, words
// held in their boxes, no unfilled "{0}", nothing over another, no picture or label cut by a clipping
// area but a scrolling list's rows), and one of whatever a popup opened (the same, with captions,
// backdrops and clipping as drawn, sprites without pictures and text too close in colour to what lies
// under it).
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/ArtPictures.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/WidgetLayout.h"

namespace testsupport {

// The window sizes a screen is checked at: the default one and the small one the testers use.
struct WindowSize {
    int width, height;
};
inline constexpr WindowSize CheckedWindows[] = {{1280, 720}, {960, 540}};

inline void SetWindow(WindowSize size) { engine::SystemInfo::SetScreen(size.width, size.height, 96); }

// The outermost canvas above the object, whose rectangle is the screen.
inline engine::GameObject* CanvasOf(engine::GameObject* go) {
    engine::GameObject* found = nullptr;
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) found = t->gameObject();
    return found;
}

inline bool Inside(const engine::Rect& r, const engine::Rect& box, float tolerance = 1.f) {
    return r.x >= box.x - tolerance && r.y >= box.y - tolerance && r.xMax() <= box.xMax() + tolerance &&
           r.yMax() <= box.yMax() + tolerance;
}

// Scrolling lists whose view holds fewer than `rows` of their items, as a chat board squeezed
// between its tabs and its buttons does.
inline std::vector<std::string> ShortLists(engine::GameObject* root, int rows = 3) {
    std::vector<std::string> faults;
    for (engine::RecyclingList* list : root->GetComponentsInChildren<engine::RecyclingList>()) {
        const engine::GameObject* go = list->gameObject();
        if (!list->enabled() || !go->activeInHierarchy() || !go->rectTransform()) continue;
        const engine::ScrollRect* scroll = list->scrollRect.Get(list);
        if (!scroll) scroll = go->GetComponent<engine::ScrollRect>();
        const engine::RectTransform* view = scroll ? scroll->viewport.Get(scroll) : nullptr;
        if (!view) view = go->rectTransform();
        float size = list->itemSize;
        if (size <= 0)
            if (const engine::GameObject* t = list->itemTemplate.Get(list); t && t->rectTransform())
                size = list->vertical ? t->rectTransform()->size().y : t->rectTransform()->size().x;
        const engine::Vec3 scale = view->lossyScale();
        const float stride = (size + std::max(0.f, list->spacing)) * std::fabs(list->vertical ? scale.y : scale.x);
        const engine::Rect seen = view->WorldRect();
        const float length = list->vertical ? seen.height : seen.width;
        if (stride <= 0 || length >= rows * stride - 1) continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.1f", length / stride);
        faults.push_back(PathBelow(root, go) + " " + Describe(seen) + " shows " + figure + " of its rows, fewer than " +
                         std::to_string(rows));
    }
    return faults;
}

inline std::vector<std::string> ClippedFaults(engine::GameObject* root, float tolerance = 2.f);

// The faults of what is shown below `root`: `screen` is the canvas's rectangle, `panel` the popup's
// box; widgets named in `corners` need only stay on the screen.
inline std::vector<std::string> ScreenFaults(engine::GameObject* root, engine::GameObject* canvas, engine::GameObject* panel,
                                             std::initializer_list<const char*> corners = {}) {
    std::vector<std::string> faults;
    const engine::Rect screen = canvas->rectTransform()->WorldRect();
    const engine::Rect box = panel->rectTransform()->WorldRect();
    auto* c = canvas->GetComponent<engine::Canvas>();
    const float scale = c ? c->scaleFactor() : 1.f;
    for (const Widget& w : ShownWidgets(root)) {
        if (w.rect.width <= 0 || w.rect.height <= 0) continue;  // scrolled out of its view
        if (Inside(screen, w.rect)) continue;                     // a backdrop over the whole screen
        const std::string where = PathBelow(root, w.object) + " " + Describe(w.rect);
        const bool corner = std::any_of(corners.begin(), corners.end(), [&](const char* n) { return w.object->name() == n; });
        if (!Inside(w.rect, screen)) faults.push_back(where + " leaves the screen " + Describe(screen));
        else if (!corner && !Inside(w.rect, box)) faults.push_back(where + " leaves the panel " + Describe(box));
        auto* text = w.object->GetComponent<engine::Text>();
        if (!text) continue;
        if (text->text().find("{0}") != std::string::npos) faults.push_back(where + " shows \"" + text->text() + "\"");
        const engine::Vec2 size = text->rectTransform()->size() * scale;
        const engine::TextLayout layout = engine::LayoutText(*text, {0, 0, size.x, size.y}, scale);
        if (!layout.fits || layout.brokeWord)
            faults.push_back(where + " cannot hold \"" + text->text() + "\"" + (layout.brokeWord ? " (breaks a word)" : ""));
    }
    // A backdrop that takes taps beside the panel lies under everything by design.
    std::vector<Widget> widgets = ShownWidgets(root);
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(), [&](const Widget& w) { return Inside(screen, w.rect); }),
                  widgets.end());
    auto related = [](const engine::GameObject* a, const engine::GameObject* b) {
        for (engine::Transform* t = b->transform(); t; t = t->parent())
            if (t->gameObject() == a) return true;
        for (engine::Transform* t = a->transform(); t; t = t->parent())
            if (t->gameObject() == b) return true;
        return false;
    };
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (!related(widgets[i].object, widgets[j].object) && Overlap(widgets[i].rect, widgets[j].rect))
                faults.push_back(PathBelow(root, widgets[i].object) + " " + Describe(widgets[i].rect) + " over " +
                                 PathBelow(root, widgets[j].object) + " " + Describe(widgets[j].rect));
    for (const std::string& fault : ShortLists(root)) faults.push_back(fault);
    for (const std::string& fault : ClippedFaults(root)) faults.push_back(fault);
    return faults;
}

inline std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// Why the label's text does not hold in `box` (screen pixels, `scale` pixels per canvas unit), or
// empty when it fits without a word broken between letters.
inline std::string TextMisfit(const engine::Text& t, engine::Rect box, float scale) {
    const engine::TextLayout layout = engine::LayoutText(t, box, scale);
    const bool wraps = t.horizontalOverflow() == engine::HorizontalWrap::Wrap;
    const bool truncates = t.verticalOverflow() == engine::VerticalWrap::Truncate;
    // A label that may overflow in both directions is drawn whole; where it then runs is the
    // overlap checks' business.
    if (layout.brokeWord) return "breaks a word at size " + std::to_string(layout.fontSize);
    if (!layout.fits && (wraps || truncates))
        return "too big at size " + std::to_string(layout.fontSize) + (t.resizeTextForBestFit() ? " (best fit)" : "");
    return {};
}

// Where the label's letters are laid out, in screen pixels: its lines placed in its box as its
// alignment says (beyond the box where it overflows), before any clipping area cuts them.
inline engine::Rect LetterRect(const engine::Text& t) {
    const engine::Rect box = t.rectTransform()->WorldRect();
    const engine::TextLayout layout = engine::LayoutText(t, box, std::fabs(t.rectTransform()->lossyScale().y));
    if (layout.runs.empty()) return {box.x + box.width / 2, box.y + box.height / 2, 0, 0};
    const engine::Vec2 ext = layout.extent;
    const int a = static_cast<int>(t.alignment());
    const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - ext.x) / 2 : box.xMax() - ext.x;
    const float y = row == 0 ? box.yMax() - ext.y : row == 1 ? box.y + (box.height - ext.y) / 2 : box.y;  // screen y runs up
    return {x, y, ext.x, ext.y};
}

// Where the label's letters are drawn: their laid-out place cut by the clipping areas above it.
inline engine::Rect InkRect(const engine::Text& t) {
    engine::Rect r = LetterRect(t);
    if (r.width <= 0 || r.height <= 0) return r;
    for (const engine::Transform* p = t.transform()->parent(); p; p = p->parent()) {
        const engine::GameObject* above = p->gameObject();
        if (!above->rectTransform() || (!above->GetComponent<engine::RectMask2D>() && !above->GetComponent<engine::Mask>())) continue;
        const engine::Rect clip = above->rectTransform()->WorldRect();
        const float cx = std::max(r.x, clip.x), cy = std::max(r.y, clip.y);
        r = {cx, cy, std::max(0.f, std::min(r.xMax(), clip.xMax()) - cx), std::max(0.f, std::min(r.yMax(), clip.yMax()) - cy)};
    }
    return r;
}

// A term's placeholder the code left unfilled: "{0}", "{name}", "{[count]}".
inline bool HasPlaceholder(const std::string& text) {
    static const std::regex placeholder(R"(\{\[?[A-Za-z0-9_]+\]?\})");
    return std::regex_search(text, placeholder);
}

// WCAG's contrast ratio of two colours, 1 (the same) to 21 (black on white).
inline float Luminance(engine::Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
inline float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Shown as a player sees it: active, enabled, not faded out by its colour or a canvas group.
inline bool Visible(const engine::Graphic& g) {
    const engine::GameObject* go = g.gameObject();
    if (const auto* img = dynamic_cast<const engine::Image*>(&g); img && img->type() == engine::ImageType::Filled && img->fillAmount() <= 0)
        return false;
    if (!g.enabled() || !go->activeInHierarchy() || !go->rectTransform() || g.color().a < 0.05f) return false;
    if (engine::CanvasGroup::GroupAlpha(go) < 0.05f) return false;
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<engine::Canvas>(); canvas && !canvas->enabled()) return false;
    const engine::Rect r = SeenRect(go);
    return r.width > 1 && r.height > 1;
}

// `r` narrowed to the image's sprite shape where it keeps its aspect (a round button in a wide box
// is round).
inline engine::Rect KeptAspect(const engine::Image& img, engine::Rect r) {
    if (!img.preserveAspect() || r.width <= 0 || r.height <= 0) return r;
    engine::Vec2 native = img.spriteInfo().size;
    if (img.picture()) native = {static_cast<float>(img.picture()->width), static_cast<float>(img.picture()->height)};
    if (native.x <= 0 || native.y <= 0) return r;
    const float scale = std::min(r.width / native.x, r.height / native.y);
    const engine::Vec2 size{native.x * scale, native.y * scale};
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

// Where an image's picture is drawn: its seen box in the sprite's shape.
inline engine::Rect DrawnRect(const engine::Image& img) { return KeptAspect(img, SeenRect(img.gameObject())); }

// Where the whole of an image's picture lies, before any clipping area cuts it.
inline engine::Rect PictureRect(const engine::Image& img) { return KeptAspect(img, img.rectTransform()->WorldRect()); }

// The average colour of the picture drawn over `box` within `area` (screen pixels); alpha is how much
// of the area it covers.
inline engine::Color PictureColor(const engine::Picture& picture, engine::Rect box, engine::Rect area) {
    auto column = [&](float x) { return std::clamp(static_cast<int>((x - box.x) / box.width * picture.width), 0, picture.width - 1); };
    // Picture rows run down from the top, screen y up.
    auto row = [&](float y) { return std::clamp(static_cast<int>((box.yMax() - y) / box.height * picture.height), 0, picture.height - 1); };
    const int x0 = column(area.x), x1 = column(area.xMax()), y0 = row(area.yMax()), y1 = row(area.y);
    double r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    const int step = std::max(1, std::max(x1 - x0, y1 - y0) / 24);
    for (int y = y0; y <= y1; y += step)
        for (int x = x0; x <= x1; x += step) {
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            const double w = p[3] / 255.0;
            r += p[0] / 255.0 * w, g += p[1] / 255.0 * w, b += p[2] / 255.0 * w, a += w, ++n;
        }
    return a > 0 ? engine::Color{float(r / a), float(g / a), float(b / a), float(a / n)} : engine::Color{0, 0, 0, 0};
}

// The colour an image shows over `area` (screen pixels): its picture's pixels there, or the
// placeholder's colour; alpha is how much of what lies beneath it covers.
inline engine::Color ShownColor(const engine::Image& img, engine::Rect area) {
    const engine::Picture* picture = img.picture() ? img.picture().get() : nullptr;
    if (!picture && !img.sprite().empty()) picture = engine::ArtPictures::Find(img.sprite());
    engine::Color base = img.sprite().empty() ? engine::Color{1, 1, 1, 1} : img.spriteColor();
    // The picture's pixels stay where they are when a clipping area cuts it.
    if (picture && picture->width > 0 && picture->height > 0) base = PictureColor(*picture, PictureRect(img), area);
    const engine::Color tint = img.color();
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * engine::CanvasGroup::GroupAlpha(img.gameObject())};
}


inline bool Below(const engine::GameObject* ancestor, const engine::GameObject* go) {
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Everything of the sort found below `root`, in drawing order.
struct Drawn {
    std::vector<const engine::Image*> images;
    std::vector<const engine::Text*> texts;
    std::vector<std::pair<const engine::Graphic*, int>> order;  // a graphic and its place in the drawing
};

inline void CollectDrawn(const engine::GameObject* go, Drawn& out) {
    if (!go->activeSelf()) return;
    for (const auto& c : go->components()) {
        if (c->IsDestroyed()) continue;
        if (const auto* img = dynamic_cast<const engine::Image*>(c.get()); img && Visible(*img)) {
            out.order.emplace_back(img, static_cast<int>(out.order.size()));
            out.images.push_back(img);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(c.get()); text && Visible(*text) && !text->text().empty()) {
            out.order.emplace_back(text, static_cast<int>(out.order.size()));
            out.texts.push_back(text);
        }
    }
    for (const auto& child : go->children()) CollectDrawn(child.get(), out);
}

inline int PlaceOf(const Drawn& d, const engine::Graphic* g) {
    for (const auto& [graphic, place] : d.order)
        if (graphic == g) return place;
    return -1;
}

inline bool HasTextEffect(const engine::GameObject* go) {
    const auto* outline = go->GetComponent<engine::Outline>();
    if (outline && outline->enabled() && outline->effectColor().a >= 0.5f) return true;
    const auto* shadow = go->GetComponent<engine::Shadow>();
    return shadow && shadow->enabled() && shadow->effectColor().a >= 0.5f;
}

// The contrast of a label against the topmost opaque picture drawn before it under its letters,
// outline or not; 0 when nothing opaque of `drawn` lies under it.
inline float ContrastUnder(const Drawn& drawn, const engine::Text& text) {
    const engine::Rect ink = InkRect(text);
    const engine::Rect core{ink.x + ink.width / 4, ink.y + ink.height / 4, ink.width / 2, ink.height / 2};
    const int place = PlaceOf(drawn, &text);
    for (auto it = drawn.order.rbegin(); it != drawn.order.rend(); ++it) {
        if (it->second >= place) continue;
        const auto* img = dynamic_cast<const engine::Image*>(it->first);
        if (!img || !Inside(core, DrawnRect(*img), 0)) continue;
        if (img->type() == engine::ImageType::Filled && img->fillAmount() < 0.99f) continue;
        const engine::Color back = ShownColor(*img, core);
        if (back.a < 0.6f) continue;
        return ContrastRatio(text.color(), back);
    }
    return 0;
}

// A clipping area drawn over what lies below `object`: the rectangle of its enabled mask.
struct ClipArea {
    const engine::GameObject* object;
    engine::Rect rect;
};

// The clipping areas above `go`, nearest first; a mask does not clip its own object.
inline std::vector<ClipArea> ClipAreasAbove(const engine::GameObject* go) {
    std::vector<ClipArea> areas;
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        const engine::GameObject* above = t->gameObject();
        const auto* mask = above->GetComponent<engine::Mask>();
        const auto* rect = above->GetComponent<engine::RectMask2D>();
        if (above->rectTransform() && ((mask && mask->enabled()) || (rect && rect->enabled())))
            areas.push_back({above, above->rectTransform()->WorldRect()});
    }
    return areas;
}

// Whether the part of `go` that `clipper` cuts off, `part`, is one the player scrolls to: `go` is
// (inside) the content of a scroll view within the clipper that scrolls along `axis` (0 across, 1 up
// and down), its content longer than its view there, and the part lies within that content (a row
// hanging out past the content's end never comes into view).
inline bool ScrollsTo(const engine::GameObject* go, const engine::GameObject* clipper, engine::Rect part, int axis,
                      float tolerance) {
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        const auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>();
        if (!scroll || !scroll->enabled() || !(axis == 0 ? scroll->horizontal : scroll->vertical)) continue;
        const engine::RectTransform* content = scroll->contentRect();
        const engine::RectTransform* view = scroll->viewRect();
        if (!content || !view) continue;
        const engine::GameObject* held = content->gameObject();
        if ((held != go && !Below(held, go)) || !Below(clipper, held)) continue;
        const engine::Rect c = content->WorldRect(), v = view->WorldRect();
        if ((axis == 0 ? c.width - v.width : c.height - v.height) <= 1) continue;
        if (axis == 0 ? part.x >= c.x - tolerance && part.xMax() <= c.xMax() + tolerance
                      : part.y >= c.y - tolerance && part.yMax() <= c.yMax() + tolerance)
            return true;
    }
    return false;
}

// Pictures and labels drawn cut by a clipping area: a reward icon half hidden by its panel's mask,
// a title cut by a viewport. A scrolling list's rows cut at its ends are not (the list scrolls), nor
// is what is cut off wholly (scrolled out of view) or where the part cut off is see-through.
inline std::vector<std::string> ClippedFaults(engine::GameObject* root, float tolerance) {
    std::vector<std::string> faults;
    Drawn drawn;
    CollectDrawn(root, drawn);
    auto check = [&](const engine::Graphic& g, engine::Rect whole, const std::function<bool(engine::Rect, int)>& shows) {
        if (whole.width <= 1 || whole.height <= 1) return;
        const engine::GameObject* go = g.gameObject();
        const std::vector<ClipArea> areas = ClipAreasAbove(go);
        engine::Rect seen = whole;
        for (const ClipArea& a : areas) {
            const float x = std::max(seen.x, a.rect.x), y = std::max(seen.y, a.rect.y);
            seen = {x, y, std::min(seen.xMax(), a.rect.xMax()) - x, std::min(seen.yMax(), a.rect.yMax()) - y};
        }
        if (seen.width <= 1 || seen.height <= 1) return;  // wholly out of view
        for (const ClipArea& a : areas) {
            const engine::Rect k = a.rect;
            // The parts of the whole that lie beyond the area, side by side.
            std::vector<std::pair<engine::Rect, int>> beyond;
            if (whole.x < k.x - tolerance) beyond.push_back({{whole.x, whole.y, k.x - whole.x, whole.height}, 0});
            if (whole.xMax() > k.xMax() + tolerance) beyond.push_back({{k.xMax(), whole.y, whole.xMax() - k.xMax(), whole.height}, 0});
            if (whole.y < k.y - tolerance) beyond.push_back({{whole.x, whole.y, whole.width, k.y - whole.y}, 1});
            if (whole.yMax() > k.yMax() + tolerance) beyond.push_back({{whole.x, k.yMax(), whole.width, whole.yMax() - k.yMax()}, 1});
            for (const auto& [part, axis] : beyond) {
                if (ScrollsTo(go, a.object, part, axis, tolerance) || !shows(part, axis)) continue;
                std::string what = PathBelow(root, go);
                if (const auto* text = dynamic_cast<const engine::Text*>(&g)) what += " \"" + text->text().substr(0, 40) + "\"";
                faults.push_back(what + " " + Describe(whole) + " is cut by " + PathBelow(root, a.object) + " " + Describe(k));
                return;  // one line an object
            }
        }
    };
    for (const engine::Text* text : drawn.texts) check(*text, LetterRect(*text), [](engine::Rect, int) { return true; });
    for (const engine::Image* img : drawn.images) {
        // A line or a thin bar cut across its length still reads as what it is: a track running on
        // to the tiers out of view.
        const engine::Vec2 size = img->rectTransform()->size();
        const bool line = std::min(size.x, size.y) <= 24 && std::max(size.x, size.y) >= 4 * std::min(size.x, size.y);
        const bool wide = size.x > size.y;
        check(*img, PictureRect(*img), [img, line, wide](engine::Rect part, int axis) {
            return !(line && (axis == 0) == wide) && ShownColor(*img, part).a >= 0.1f;
        });
    }
    // Animations: drawn over their box, or at their own size about their place, in the shape of
    // their picture; one without a picture is an opaque box.
    for (const engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>()) {
        const auto* animation = dynamic_cast<const engine::UIDrawable*>(g);
        engine::PlaceholderDraw d;
        if (!animation || !g->gameObject()->rectTransform() || !Visible(*g) || !animation->GetUIDraw(d)) continue;
        const engine::RectTransform* rt = g->gameObject()->rectTransform();
        engine::Rect box = rt->WorldRect();
        if (d.useSize) {
            const float k = std::fabs(rt->lossyScale().y);
            const engine::Vec3 at = rt->position();
            box = {at.x - d.pivot.x * d.size.x * k, at.y - d.pivot.y * d.size.y * k, d.size.x * k, d.size.y * k};
        }
        const engine::Picture* picture =
            d.colorKey.empty() ? engine::ArtPictures::Find(d.label)
                               : engine::ArtPictures::FindAnimation(d.colorKey, d.label == d.colorKey ? std::string_view{} : std::string_view{d.label});
        if (picture && picture->width > 0 && picture->height > 0 && box.width > 0 && box.height > 0) {
            const float fit = std::min(box.width / picture->width, box.height / picture->height);
            const float w = picture->width * fit, h = picture->height * fit;
            box = {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
        }
        check(*g, box, [picture, box](engine::Rect part, int) { return !picture || PictureColor(*picture, box, part).a >= 0.1f; });
    }
    return faults;
}

struct ScreenCheck {
    engine::Rect screen;           // the window, in pixels
    bool pictures = true;          // the art's pictures are at hand, so a sprite without one is a fault
    float minContrast = 2.f;       // text against what lies under it: white on beige is about 1.5
};

// Every fault of the screen below `root`, one line each.
inline std::vector<std::string> ScreenFaults(engine::GameObject* root, const ScreenCheck& check) {
    std::vector<std::string> faults;
    Drawn drawn;
    CollectDrawn(root, drawn);
    auto where = [root](const engine::GameObject* go) { return PathBelow(root, go); };

    // What a player reads and taps: the letters of each label, the seen box of each button.
    std::vector<Widget> widgets;
    for (const engine::Text* text : drawn.texts) widgets.push_back({text->gameObject(), InkRect(*text)});
    for (const engine::Selectable* button : root->GetComponentsInChildren<engine::Selectable>()) {
        const engine::GameObject* go = button->gameObject();
        if (!button->enabled() || !go->activeInHierarchy() || !go->rectTransform()) continue;
        if (engine::CanvasGroup::GroupAlpha(go) < 0.05f) continue;
        // One that takes no tap (a card whose download button stands on it) is no second widget.
        const bool taps = button->interactable && engine::CanvasGroup::GroupInteractable(go);
        const engine::Rect seen = SeenRect(go);
        if (seen.width <= 1 || seen.height <= 1) continue;
        // A backdrop that closes the popup when tapped beside it lies under everything.
        const bool backdrop = seen.width * seen.height >= 0.9f * check.screen.width * check.screen.height;
        if (!backdrop && taps) widgets.push_back({go, seen});
        if (!backdrop && !Inside(seen, check.screen, 2)) faults.push_back(where(go) + " " + Describe(seen) + " is a button off the screen");
    }

    for (const engine::Text* text : drawn.texts) {
        const engine::GameObject* go = text->gameObject();
        const engine::Rect box = go->rectTransform()->WorldRect();
        const engine::Rect ink = InkRect(*text);
        const std::string quoted = " \"" + text->text().substr(0, 40) + "\"";
        if (HasPlaceholder(text->text())) faults.push_back(where(go) + quoted + " shows an unfilled placeholder");
        const std::string misfit = TextMisfit(*text, box, std::fabs(go->rectTransform()->lossyScale().y));
        if (!misfit.empty()) faults.push_back(where(go) + quoted + " in " + Describe(box) + ": " + misfit);
        if (ink.width <= 0 || ink.height <= 0) continue;
        if (!Inside(ink, check.screen, 2)) faults.push_back(where(go) + quoted + " " + Describe(ink) + " leaves the screen");
        // The panel or button the text is written on: the nearest image above it that is larger
        // than the text (an icon with its caption below it is not the caption's panel).
        // A caption beside or under an icon is written on what holds the icon.
        const engine::Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
        const engine::Image* backing = nullptr;
        for (const engine::Image* img : drawn.images) {
            if (!Below(img->gameObject(), go)) continue;
            const engine::Rect r = SeenRect(img->gameObject());
            if (r.width * r.height < box.width * box.height || !Inside({centre.x, centre.y, 0, 0}, r, 0)) continue;
            if (!backing || Below(backing->gameObject(), img->gameObject())) backing = img;
        }
        if (backing && !Inside(ink, DrawnRect(*backing), 2))
            faults.push_back(where(go) + quoted + " " + Describe(ink) + " runs off " + where(backing->gameObject()) + " " +
                             Describe(DrawnRect(*backing)));
        // Contrast against the topmost opaque image drawn before it under its letters.
        if (HasTextEffect(go)) continue;
        const int place = PlaceOf(drawn, text);
        const engine::Rect core{ink.x + ink.width / 4, ink.y + ink.height / 4, ink.width / 2, ink.height / 2};
        for (auto it = drawn.order.rbegin(); it != drawn.order.rend(); ++it) {
            if (it->second >= place) continue;
            const auto* img = dynamic_cast<const engine::Image*>(it->first);
            if (!img || !Inside(core, DrawnRect(*img), 0)) continue;
            // A bar filled in part lies under the text only in part.
            if (img->type() == engine::ImageType::Filled && img->fillAmount() < 0.99f) continue;
            const engine::Color back = ShownColor(*img, core);
            if (back.a < 0.6f) continue;  // see-through: what shows is further down
            const float ratio = ContrastRatio(text->color(), back);
            if (ratio < check.minContrast) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.2f", ratio);
                faults.push_back(where(go) + quoted + " is hard to read on " + where(img->gameObject()) + " (contrast " + figure + ")");
            }
            break;
        }
    }

    if (check.pictures)
        for (const engine::Image* img : drawn.images)
            if (!img->sprite().empty() && !img->picture() && !engine::ArtPictures::Find(img->sprite()))
                faults.push_back(where(img->gameObject()) + " draws sprite '" + img->sprite() + "', which has no picture");

    // Widgets over one another; a widget and what lies inside it (a button and its label) are no pair.
    auto related = [](const engine::GameObject* a, const engine::GameObject* b) { return a == b || Below(a, b) || Below(b, a); };
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (!related(widgets[i].object, widgets[j].object) && Overlap(widgets[i].rect, widgets[j].rect, 2))
                faults.push_back(where(widgets[i].object) + " " + Describe(widgets[i].rect) + " over " + where(widgets[j].object) +
                                 " " + Describe(widgets[j].rect));
    // An icon of the label's own panel standing on its letters, drawn over or under them: an image
    // beside the label smaller than the label's letters (a larger one is the panel, glow or button
    // it is written on, a strip drawn first across its whole line the bar it is written on), over a
    // good part of the icon, and opaque where the two meet. A badge's dot on a label's corner is
    // no such icon.
    for (const engine::Text* text : drawn.texts) {
        const engine::Rect ink = InkRect(*text);
        if (ink.width <= 0 || ink.height <= 0) continue;
        const int place = PlaceOf(drawn, text);
        for (const engine::Image* img : drawn.images) {
            if (img->gameObject()->transform()->parent() != text->transform()->parent()) continue;
            const engine::Rect icon = DrawnRect(*img);
            if (icon.width * icon.height >= ink.width * ink.height) continue;
            if (PlaceOf(drawn, img) < place && icon.x <= ink.x + 2 && icon.xMax() >= ink.xMax() - 2) continue;
            const float x0 = std::max(ink.x, icon.x), y0 = std::max(ink.y, icon.y);
            const float x1 = std::min(ink.xMax(), icon.xMax()), y1 = std::min(ink.yMax(), icon.yMax());
            if (x1 - x0 < std::max(2.f, icon.width / 4) || y1 - y0 < std::max(2.f, icon.height / 4)) continue;
            if (ShownColor(*img, {x0, y0, x1 - x0, y1 - y0}).a < 0.5f) continue;  // see-through where they meet
            faults.push_back(where(img->gameObject()) + " " + Describe(icon) + " stands on the label " + where(text->gameObject()) +
                             " \"" + text->text().substr(0, 40) + "\" " + Describe(ink));
        }
    }
    for (const std::string& fault : ShortLists(root)) faults.push_back(fault);
    for (const std::string& fault : ClippedFaults(root)) faults.push_back(fault);
    return faults;
}

}  // namespace testsupport

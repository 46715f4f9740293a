#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameWatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int LabelPixels = 11;
constexpr Color NoCameraBackground{0.08f, 0.08f, 0.1f, 1.f};

// Layouts are reused while nothing that shapes them changes; most labels are static.
struct TextCacheEntry {
    std::string text, font;
    int fontSize, minSize, maxSize;
    bool bold, bestFit, rich;
    TextAnchor alignment;
    HorizontalWrap h;
    VerticalWrap v;
    float lineSpacing, ppu;
    Rect rect;
    Color color;
    TextLayout layout;
    long frame;
    bool Matches(const Text& t, const std::string& resolvedFont, Rect r, float scale) const {
        return ppu == scale && rect == r && SameLabel(t, resolvedFont);
    }
    bool SameLabel(const Text& t, const std::string& resolvedFont) const {
        return text == t.text() && SameSettings(t, resolvedFont);
    }
    // All but the box and the text.
    bool SameSettings(const Text& t, const std::string& resolvedFont) const {
        return font == resolvedFont && fontSize == t.fontSize() && minSize == t.resizeTextMinSize() &&
               maxSize == t.resizeTextMaxSize() && bold == t.bold() && bestFit == t.resizeTextForBestFit() &&
               rich == t.supportRichText() && alignment == t.alignment() && h == t.horizontalOverflow() &&
               v == t.verticalOverflow() && lineSpacing == t.lineSpacing() && color == t.color();
    }
};

// Takes a frame's draw calls down as bytes instead of drawing them. Two frames with the same bytes
// put the same pixels on screen, so the second one need not be drawn at all.
class FrameRecorder : public Renderer {
public:
    std::vector<unsigned char> bytes;

    Vec2 OutputSize() const override { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    void BeginFrame(Color background) override {
        bytes.clear();
        Put('B', background);
    }
    void FillTriangles(const std::vector<Vec2>& triangles, Color color) override {
        Put('T', color, triangles.size());
        PutBytes(triangles.data(), triangles.size() * sizeof(Vec2));
    }
    void FillRect(Rect r, Color color) override { Put('R', r, color); }
    void FillRoundedRect(Rect r, float radius, Color color) override { Put('O', r, radius, color); }
    void FillRoundedQuad(Rect local, float radius, const Affine& toScreen, Color color) override {
        Put('Q', local, radius, toScreen, color);
    }
    void DrawPicture(const Picture& picture, Rect local, const Affine& toScreen, Color tint) override {
        Put('P', picture.id, local, toScreen, tint);
    }
    void DrawTextRun(const std::string& utf8, Vec2 topLeft, const TextStyle& style) override {
        Put('X', topLeft, style.pixelSize, style.bold, style.color);
        PutText(utf8);
        PutText(style.font);
    }
    // A placeholder's label is fixed by its name, box and colour; no need to measure it here.
    void Label(std::string_view name, Rect box, Color boxColor) {
        Put('L', box, boxColor);
        PutText(name);
    }
    void Present() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::string&) override { return false; }
    // Plain values only: their bytes are compared.
    template <class... T> void Put(const T&... values) { (PutBytes(&values, sizeof values), ...); }
    void PutText(std::string_view t) {
        Put(t.size());
        PutBytes(t.data(), t.size());
    }

protected:
    void ApplyClip(const Rect* clip) override {
        if (clip) Put('C', *clip);
        else Put('N');
    }

private:
    void PutBytes(const void* p, size_t n) {
        if (n == 0) return;
        const size_t at = bytes.size();
        bytes.resize(at + n);
        std::memcpy(bytes.data() + at, p, n);
    }
    Vec2 size_;
};

struct RenderState {
    // What every frame reads, together.
    bool installed = false;
    bool layoutOnly = false;
    std::unique_ptr<Renderer> renderer;
    HeadlessRenderer* ownHeadless = nullptr;  // the renderer above when it is the headless one
    long frame = 0;
    long changedFrames = 0;
    DrawStats lastStats;
    std::unordered_map<int, TextCacheEntry> textCache;
    FrameRecorder recorder;
    std::vector<unsigned char> lastFrame;  // the recording of what the backend shows now
    FrameWatch watch;                       // what that recording was taken from
    const Renderer* lastTarget = nullptr;
};

// Final, so its exact type answers as a cast would, without the cast's walk.
HeadlessRenderer* AsHeadless(Renderer* r) {
    return r && typeid(*r) == typeid(HeadlessRenderer) ? static_cast<HeadlessRenderer*>(r) : nullptr;
}

RenderState& R() {
    static RenderState s;
    return s;
}


Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color LabelColorOn(Color box) {
    const float luminance = 0.299f * box.r + 0.587f * box.g + 0.114f * box.b;
    return luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, 0.85f * box.a} : Color{1, 1, 1, 0.9f * box.a};
}

Color PlaceholderColor(std::string_view name, const std::optional<Color>& own) {
    return own ? *own : ArtCatalog::ColorForName(name);
}

std::string_view ShortName(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// The sprite name in small text in the top-left corner, clipped to the box, so it reads as a tag
// and never competes with what is laid over the box.
void DrawLabel(Renderer& r, std::string_view name, Rect box, Color boxColor) {
    if (name.empty() || box.width < 24 || box.height < LabelPixels + 2) return;
    if (&r == &R().recorder) return R().recorder.Label(name, box, boxColor);
    // A screen a player sees carries no sprite names; testers can ask for them.
    if (r.DrawsPictures() && !ArtPictures::showNames) return;
    // Kept between calls, so a frame of boxes builds no strings for their tags.
    static std::string label;
    static TextStyle style{Fonts::DefaultFont, LabelPixels, false, {}};
    label.assign(ShortName(name));
    style.color = LabelColorOn(boxColor);
    r.PushClip(box);
    r.DrawTextRun(label, {box.x + 4, box.yMax() - 2}, style);
    r.PopClip();
}

// A button or panel with a text of its own (on the object or a direct child) shows that text; the
// sprite name under it would read as a second caption.
bool CarriesOwnLabel(const GameObject* go) {
    auto shows = [](const GameObject* o) {
        const Text* t = o->GetComponent<Text>();
        return t && t->enabled() && !t->text().empty();
    };
    if (shows(go)) return true;
    for (const auto& child : go->children())
        if (child->activeInHierarchy() && shows(child.get())) return true;
    return false;
}

// A sprite's picture goes by its name (the label); a skeleton's by its name (the colour key) and
// the animation it plays (the label, when that is not the skeleton's name).
const Picture* ArtPictureFor(const PlaceholderDraw& d) {
    if (d.colorKey.empty()) return ArtPictures::Find(d.label);
    return ArtPictures::FindAnimation(d.colorKey, d.label == d.colorKey ? std::string_view{} : std::string_view{d.label});
}

float CornerRadius(Vec2 size) { return std::min(12.f, std::min(std::fabs(size.x), std::fabs(size.y)) * 0.12f); }

// ---- world ----

struct WorldItem {
    int layerOrder, order;
    float z;
    int id;
    PlaceholderDraw draw;
    Affine toWorld;
    const Picture* picture = nullptr;  // drawn instead of the placeholder box
    std::span<const DrawQuad> quads;   // drawn instead of the box when not empty
};

// Each quad as the sprite's picture, or as a small rounded square where there is none (headless,
// or a sprite the art has no picture for).
void DrawQuads(Renderer& r, std::span<const DrawQuad> quads, const std::string& sprite, const Affine& toScreen,
               float alpha) {
    const Picture* art = r.DrawsPictures() && !sprite.empty() ? ArtPictures::Find(sprite) : nullptr;
    for (const DrawQuad& q : quads) {
        Color color = q.color;
        color.a *= alpha;
        if (color.a <= 0.f || q.size <= 0.f) continue;
        const Affine place = toScreen * Affine::TRS({q.pos.x, q.pos.y, 0}, q.rotation, {1, 1});
        const Rect local{-q.size / 2, -q.size / 2, q.size, q.size};
        if (art) r.DrawPicture(*art, local, place, color);
        else r.FillRoundedQuad(local, q.size * 0.25f, place, color);
    }
}

// Quads under a canvas are drawn in the canvas's order, not behind every canvas with the world.
bool UnderCanvas(const GameObject* go) { return go->GetComponentInParent<Canvas>() != nullptr; }

void CollectWorld(const Camera& cam, std::vector<WorldItem>& out) {
    for (GameObject* go : AllObjects(false)) {
        if (!cam.Sees(go->layer())) continue;
        for (const auto& c : go->components()) {
            if (c->IsDestroyed()) continue;
            auto* b = c->As<Behaviour>();
            if (!b || !b->enabled()) continue;
            WorldItem item;
            std::string layer;
            if (auto* sr = b->As<SpriteRenderer>()) {
                const SpriteInfo& info = ArtCatalog::SpriteOrDefault(sr->sprite);
                item.draw.label = sr->sprite;
                item.draw.hasColor = true;
                item.draw.color = PlaceholderColor(sr->sprite, info.color);
                item.draw.tint = sr->color;
                item.draw.size = sr->DrawSize();
                item.draw.pivot = info.pivot;
                if (sr->picture) {
                    item.picture = sr->picture.get();
                    item.draw.pivot = {0.5f, 0.5f};
                }
                layer = sr->sortingLayerName;
                item.order = sr->sortingOrder;
            } else if (auto* wd = b->As<WorldDrawable>()) {
                if (!wd->GetWorldDraw(item.draw, layer, item.order)) continue;
                item.quads = wd->Quads();
                if (!item.quads.empty() && UnderCanvas(go)) continue;
            } else {
                continue;
            }
            item.layerOrder = SortingLayerOrder(layer);
            item.toWorld = go->transform()->LocalToWorld();
            item.z = item.toWorld.tz;
            item.id = b->GetInstanceID();
            out.push_back(std::move(item));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
        return std::tuple(a.layerOrder, a.order, -a.z, a.id) < std::tuple(b.layerOrder, b.order, -b.z, b.id);
    });
}

void DrawCamera(Renderer& r, const Camera& cam, Vec2 screen) {
    std::vector<WorldItem> items;
    CollectWorld(cam, items);
    const float ppu = cam.PixelsPerUnit(screen.y);
    const Vec3 eye = cam.transform()->position();
    const Affine view{ppu, 0, 0, ppu, -eye.x * ppu + screen.x / 2, -eye.y * ppu + screen.y / 2, 0};
    // Quads are in pixels at the sprites' usual 100 a world unit.
    const Affine perPixel{0.01f, 0, 0, 0.01f, 0, 0, 0};
    for (WorldItem& it : items) {
        const PlaceholderDraw& d = it.draw;
        if (!it.quads.empty()) {
            DrawQuads(r, it.quads, d.label, view * it.toWorld * perPixel, d.tint.a);
            continue;
        }
        if (!it.picture && r.DrawsPictures())
            it.picture = ArtPictureFor(d);
        if (it.picture) {
            const Rect local{-d.pivot.x * d.size.x, -d.pivot.y * d.size.y, d.size.x, d.size.y};
            if (d.tint.a > 0) r.DrawPicture(*it.picture, local, view * it.toWorld, d.tint);
            continue;
        }
        Color color = Multiply(d.hasColor ? d.color : ArtCatalog::ColorForName(d.colorKey.empty() ? d.label : d.colorKey), d.tint);
        if (color.a <= 0) continue;
        Rect local{-d.pivot.x * d.size.x, -d.pivot.y * d.size.y, d.size.x, d.size.y};
        Affine toScreen = view * it.toWorld;
        r.FillRoundedQuad(local, CornerRadius(d.size), toScreen, color);
        // The label stays upright on the box's screen bounds.
        Vec2 a = toScreen.Apply({local.x, local.y, 0}).xy(), b = toScreen.Apply({local.xMax(), local.yMax(), 0}).xy();
        Vec2 c = toScreen.Apply({local.x, local.yMax(), 0}).xy(), e = toScreen.Apply({local.xMax(), local.y, 0}).xy();
        float x0 = std::min({a.x, b.x, c.x, e.x}), x1 = std::max({a.x, b.x, c.x, e.x});
        float y0 = std::min({a.y, b.y, c.y, e.y}), y1 = std::max({a.y, b.y, c.y, e.y});
        DrawLabel(r, d.label, {x0, y0, x1 - x0, y1 - y0}, color);
    }
}

// ---- UI ----

// Triangles from `centre` to the edge of `box` (or to `radius` from it, when given), sweeping
// `sweep` degrees from `start` (negative sweeps run clockwise).
void FillPie(Renderer& r, Rect box, Vec2 centre, float start, float sweep, Color color, float radius = 0) {
    if (std::fabs(sweep) < 1e-3f) return;
    auto edge = [&](float degrees) {
        float rad = degrees * Mathf::Deg2Rad;
        Vec2 d{std::cos(rad), std::sin(rad)};
        if (std::fabs(d.x) < 1e-6f) d.x = 0;
        if (std::fabs(d.y) < 1e-6f) d.y = 0;
        float t = 1e30f;
        if (d.x > 0) t = std::min(t, (box.xMax() - centre.x) / d.x);
        if (d.x < 0) t = std::min(t, (box.x - centre.x) / d.x);
        if (d.y > 0) t = std::min(t, (box.yMax() - centre.y) / d.y);
        if (d.y < 0) t = std::min(t, (box.y - centre.y) / d.y);
        if (radius > 0) t = radius;
        return centre + d * std::max(0.f, t);
    };
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 7.5f)));
    if (auto* headless = dynamic_cast<HeadlessRenderer*>(&r)) return headless->CountShape(steps);
    std::vector<Vec2> tris;
    tris.reserve(steps * 3);
    Vec2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        Vec2 next = edge(start + sweep * i / steps);
        tris.push_back(centre);
        tris.push_back(prev);
        tris.push_back(next);
        prev = next;
    }
    r.FillTriangles(tris, color);
}

// `round`: a full-turn fill sweeps a disc inside the box, as a timer over a round picture does.
void DrawFilled(Renderer& r, const Image& img, Rect box, Color color, bool round = false) {
    const float f = Mathf::Clamp01(img.fillAmount());
    if (f <= 0) return;
    const float dir = img.fillClockwise() ? -1.f : 1.f;  // y up: clockwise turns negative
    switch (img.fillMethod()) {
        case FillMethod::Horizontal: {
            Rect part = box;
            part.width = box.width * f;
            if (img.fillOrigin() == 1) part.x = box.xMax() - part.width;
            r.FillRect(part, color);
            return;
        }
        case FillMethod::Vertical: {
            Rect part = box;
            part.height = box.height * f;
            if (img.fillOrigin() == 1) part.y = box.yMax() - part.height;
            r.FillRect(part, color);
            return;
        }
        case FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right; each covers a quarter turn.
            const Vec2 corners[4] = {{box.x, box.y}, {box.x, box.yMax()}, {box.xMax(), box.yMax()}, {box.xMax(), box.y}};
            const float lowest[4] = {0, -90, 180, 90};
            int o = std::clamp(img.fillOrigin(), 0, 3);
            float start = img.fillClockwise() ? lowest[o] + 90 : lowest[o];
            FillPie(r, box, corners[o], start, dir * 90 * f, color);
            return;
        }
        case FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge centres; each covers a half turn.
            const Vec2 centres[4] = {{box.center().x, box.y}, {box.x, box.center().y}, {box.center().x, box.yMax()},
                                     {box.xMax(), box.center().y}};
            const float lowest[4] = {0, -90, 180, 90};
            int o = std::clamp(img.fillOrigin(), 0, 3);
            float start = img.fillClockwise() ? lowest[o] + 180 : lowest[o];
            FillPie(r, box, centres[o], start, dir * 180 * f, color);
            return;
        }
        case FillMethod::Radial360: {
            const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            FillPie(r, box, box.center(), starts[std::clamp(img.fillOrigin(), 0, 3)], dir * 360 * f, color,
                    round ? std::min(box.width, box.height) / 2 : 0.f);
            return;
        }
    }
}

// The box of a graphic: its rect's screen bounds, or a box fitted inside for preserveAspect.
Rect FitAspect(Rect box, Vec2 native) {
    if (native.x <= 0 || native.y <= 0 || Empty(box)) return box;
    float s = std::min(box.width / native.x, box.height / native.y);
    Vec2 size = native * s;
    return {box.center().x - size.x / 2, box.center().y - size.y / 2, size.x, size.y};
}

// A light band across the image's box at the effect's place, fading out over its soft edges and
// clipped to the box.
void DrawShine(Renderer& r, const ShineEffect& s, Rect box, float groupAlpha) {
    const float strength = Mathf::Clamp01(s.brightness()) * groupAlpha;
    const float share = Mathf::Clamp01(s.width());
    if (strength <= 0 || share <= 0 || Empty(box)) return;
    const float rad = s.rotation() * Mathf::Deg2Rad;
    const Vec2 dir{std::cos(rad), std::sin(rad)};
    const Vec2 across{-dir.y, dir.x};
    const float extent = std::fabs(box.width * dir.x) + std::fabs(box.height * dir.y);
    const float half = 0.5f * share * extent;
    // At 0 the band lies wholly before the box and at 1 wholly past it, so a sweep enters and leaves.
    const float offset = -0.5f * extent - half + Mathf::Clamp01(s.location()) * (extent + 2 * half);
    const Vec2 centre = box.center() + dir * offset;
    const Vec2 reach = across * (box.width + box.height);
    const float core = half * (1 - Mathf::Clamp01(s.softness()));
    const float peak = Mathf::Clamp01((0.35f + 0.35f * Mathf::Clamp01(s.highlight())) * strength);
    auto strip = [&](float from, float to, float alpha) {
        if (to - from <= 1e-3f || alpha <= 0) return;
        const Vec2 a = centre + dir * from, b = centre + dir * to;
        r.FillConvex({a - reach, b - reach, b + reach, a + reach}, Color{1, 1, 1, alpha});
    };
    r.PushClip(box);
    strip(-core, core, peak);
    constexpr int SoftSteps = 6;
    for (int i = 0; i < SoftSteps && half > core; ++i) {
        const float from = core + (half - core) * i / SoftSteps, to = core + (half - core) * (i + 1) / SoftSteps;
        const float alpha = peak * (1 - (i + 0.5f) / SoftSteps);
        strip(from, to, alpha);
        strip(-to, -from, alpha);
    }
    r.PopClip();
}

// A sliced picture keeps its corners at their size and stretches its edges and middle, as a sliced
// sprite does; the catalogue's border is in sprite pixels, the picture may be drawn smaller.
void DrawSliced(Renderer& r, const Picture& art, const SpriteInfo& info, Rect box, float pixelScale, Color tint) {
    const float sx = info.size.x > 0 ? art.width / info.size.x : 1.f, sy = info.size.y > 0 ? art.height / info.size.y : 1.f;
    float l = info.border[0], b = info.border[1], rt = info.border[2], t = info.border[3];
    float sl = l * pixelScale, sb = b * pixelScale, sr = rt * pixelScale, st = t * pixelScale;
    // Borders wider than the box shrink together, so the corners still meet.
    const float fx = sl + sr > box.width ? box.width / (sl + sr) : 1.f, fy = sb + st > box.height ? box.height / (sb + st) : 1.f;
    sl *= fx; sr *= fx; sb *= fy; st *= fy;
    const float us[4] = {0, l * sx / art.width, 1 - rt * sx / art.width, 1};
    const float vs[4] = {0, t * sy / art.height, 1 - b * sy / art.height, 1};  // v runs down from the top row
    // Every piece's edges lie on whole pixels: a renderer that blits a straight quad truncates its
    // place and size, and pieces meeting between pixels would leave a line of what lies behind.
    const float x0 = std::round(box.x), x1 = std::round(box.xMax()), y0 = std::round(box.y), y1 = std::round(box.yMax());
    auto snap = [](float v, float lo, float hi) { return std::clamp(std::round(v), lo, hi); };
    const float xs[4] = {x0, snap(box.x + sl, x0, x1), snap(box.xMax() - sr, x0, x1), x1};
    const float ys[4] = {y1, snap(box.yMax() - st, y0, y1), snap(box.y + sb, y0, y1), y0};  // screen y runs up
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect local{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            const Rect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            if (local.width > 0 && local.height > 0 && uv.width > 0 && uv.height > 0)
                r.DrawPictureRegion(art, uv, local, Affine{}, tint);
        }
}

// The art tool's picture in place of the sprite's box. A picture cannot follow a radial fill, so a
// part-filled one shows faintly under a disc of its colour swept to the fill: a timer over its icon,
// not a box with a corner cut away.
bool DrawArt(Renderer& r, const Image& img, const SpriteInfo& info, const Picture& art, Rect& box, float groupAlpha,
             float pixelScale) {
    Color tint = img.color();
    tint.a *= groupAlpha;
    if (img.preserveAspect()) box = FitAspect(box, info.size);
    if (img.type() == ImageType::Filled) {
        const float f = Mathf::Clamp01(img.fillAmount());
        if (img.fillMethod() != FillMethod::Horizontal && img.fillMethod() != FillMethod::Vertical) {
            if (f <= 0 || tint.a <= 0) return true;
            if (f >= 1.f) {
                r.DrawPicture(art, box, Affine{}, tint);
                return true;
            }
            Color faint = tint;
            faint.a *= 0.4f;
            r.DrawPicture(art, box, Affine{}, faint);
            Color sweep = Multiply(img.spriteColor(), tint);
            sweep.a *= 0.7f;
            DrawFilled(r, img, box, sweep, true);
            return true;
        }
        if (f <= 0 || tint.a <= 0) return true;
        Rect part = box;
        if (img.fillMethod() == FillMethod::Horizontal) {
            part.width = box.width * f;
            if (img.fillOrigin() == 1) part.x = box.xMax() - part.width;
        } else {
            part.height = box.height * f;
            if (img.fillOrigin() == 1) part.y = box.yMax() - part.height;
        }
        r.PushClip(part);
        r.DrawPicture(art, box, Affine{}, tint);
        r.PopClip();
        return true;
    }
    if (tint.a <= 0) return true;
    const bool sliced = img.type() == ImageType::Sliced || img.type() == ImageType::Tiled;
    if (sliced && (info.border[0] > 0 || info.border[1] > 0 || info.border[2] > 0 || info.border[3] > 0))
        DrawSliced(r, art, info, box, pixelScale, tint);
    else
        r.DrawPicture(art, box, Affine{}, tint);
    return true;
}

void DrawImageBody(Renderer& r, const Image& img, Rect& box, float groupAlpha, float pixelScale) {
    Color color = img.color();
    if (img.picture()) {
        color.a *= groupAlpha;
        if (img.preserveAspect()) box = FitAspect(box, {static_cast<float>(img.picture()->width), static_cast<float>(img.picture()->height)});
        if (color.a > 0) r.DrawPicture(*img.picture(), box, Affine{}, color);
        return;
    }
    if (img.sprite().empty()) {
        color.a *= groupAlpha;
        if (color.a <= 0) return;
        if (img.type() == ImageType::Filled) DrawFilled(r, img, box, color);
        else r.FillRect(box, color);
        return;
    }
    const SpriteInfo& info = img.spriteInfo();
    if (r.DrawsPictures())
        if (const Picture* art = ArtPictures::Find(img.sprite()); art && DrawArt(r, img, info, *art, box, groupAlpha, pixelScale))
            return;
    color = Multiply(img.spriteColor(), img.color());
    color.a *= groupAlpha;
    if (color.a <= 0) return;
    if (img.preserveAspect()) box = FitAspect(box, info.size);
    if (img.type() == ImageType::Filled) DrawFilled(r, img, box, color);
    else r.FillRoundedRect(box, CornerRadius(box.size()), color);
    if (!CarriesOwnLabel(img.gameObject())) DrawLabel(r, img.sprite(), box, color);
}

// A turned image (a spinning wheel and what sits on it) is drawn turned, at its own size: its
// screen bounds would draw it larger, by up to a half at 45 degrees.
bool DrawTurnedImage(Renderer& r, const Image& img, float groupAlpha) {
    const RectTransform* rt = img.rectTransform();
    const Affine& toScreen = rt->LocalToWorld();
    if (std::fabs(toScreen.b) < 1e-4f && std::fabs(toScreen.c) < 1e-4f) return false;
    if (img.type() == ImageType::Filled) return false;
    Rect local = rt->rect();
    Color color = img.color();
    color.a *= groupAlpha;
    const Picture* art = img.picture() ? img.picture().get() : nullptr;
    if (!art && !img.sprite().empty() && r.DrawsPictures()) art = ArtPictures::Find(img.sprite());
    // A prize icon kept to its aspect on a turning wheel is fitted inside its own rect, not its bounds.
    if (img.preserveAspect())
        local = FitAspect(local, art ? Vec2{static_cast<float>(art->width), static_cast<float>(art->height)}
                                     : img.sprite().empty() ? Vec2{} : img.spriteInfo().size);
    if (art) {
        if (color.a > 0) r.DrawPicture(*art, local, toScreen, color);
        return true;
    }
    if (!img.sprite().empty()) color = Multiply(img.spriteColor(), color);
    if (color.a > 0) r.FillRoundedQuad(local, img.sprite().empty() ? 0.f : CornerRadius(local.size()), toScreen, color);
    return true;
}

void DrawImage(Renderer& r, const Image& img, Rect box, float groupAlpha, float pixelScale, const ShineEffect* shine) {
    if (!DrawTurnedImage(r, img, groupAlpha)) DrawImageBody(r, img, box, groupAlpha, pixelScale);
    if (shine) DrawShine(r, *shine, box, groupAlpha);
}

// Out of line: inlined into the canvas pass, it made every frame's walk dearer than the labels
// it lays out again.
[[gnu::noinline]] void Relayout(TextCacheEntry& e, const Text& t, const std::string& font, Rect box, float scale) {
    // Assigned field by field, so the entry's strings keep their buffers, and laid out into its
    // runs in place.
    e.text = t.text();
    e.font = font;
    e.fontSize = t.fontSize();
    e.minSize = t.resizeTextMinSize();
    e.maxSize = t.resizeTextMaxSize();
    e.bold = t.bold();
    e.bestFit = t.resizeTextForBestFit();
    e.rich = t.supportRichText();
    e.alignment = t.alignment();
    e.h = t.horizontalOverflow();
    e.v = t.verticalOverflow();
    e.lineSpacing = t.lineSpacing();
    e.ppu = scale;
    e.rect = box;
    e.color = t.color();
    LayoutText(t, box, scale, e.layout);
}

const TextLayout& CachedLayout(const Text& t, Rect box, float scale) {
    auto& s = R();
    const std::string& font = t.font().empty() ? Fonts::languageFont() : t.font();  // as Fonts::Resolve, without a copy
    TextCacheEntry& e = s.textCache[t.GetInstanceID()];
    if (e.frame == 0 || !e.Matches(t, font, box, scale)) {
        // A label only moved or resized (a window being resized), or a counter whose digits
        // changed, mostly keeps its lines.
        if (e.frame != 0 && e.SameSettings(t, font) && LayoutTextInBox(t, box, scale, e.layout)) {
            e.rect = box;
            e.ppu = scale;
            if (e.text != t.text()) e.text = t.text();
        } else {
            Relayout(e, t, font, box, scale);
        }
    }
    e.frame = s.frame;
    return e.layout;
}

// Effects go under the label: shadows first, then outlines (the order the object holds them in).
struct TextEffects {
    std::vector<const Shadow*> shadows;
    std::vector<const Outline*> outlines;
};

void DrawText(Renderer& r, const Text& t, Rect box, float scale, float groupAlpha, const TextEffects& effects) {
    if (t.text().empty() || t.color().a * groupAlpha <= 0) return;
    const TextLayout& layout = CachedLayout(t, box, scale);
    const bool clip = t.horizontalOverflow() == HorizontalWrap::Wrap && t.verticalOverflow() == VerticalWrap::Truncate;
    auto drawRuns = [&](Vec2 offset, const Color* effect) {
        for (const TextRunLayout& run : layout.runs) {
            // Most runs draw in their own style: no copy of it (and its font name) for those.
            if (!effect && groupAlpha == 1.f) {
                r.DrawTextRun(run.text, run.topLeft + offset, run.style);
                continue;
            }
            TextStyle style = run.style;
            if (effect) style.color = {effect->r, effect->g, effect->b, effect->a * run.style.color.a};
            style.color.a *= groupAlpha;
            r.DrawTextRun(run.text, run.topLeft + offset, style);
        }
    };
    if (clip) r.PushClip(box);
    for (const Shadow* s : effects.shadows)
        if (s->enabled()) {
            const Color c = s->effectColor();
            drawRuns(s->effectDistance() * scale, &c);
        }
    for (const Outline* o : effects.outlines) {
        if (!o->enabled()) continue;
        Vec2 d = o->effectDistance() * scale;
        const Color c = o->effectColor();
        for (Vec2 off : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) drawRuns(off, &c);
    }
    drawRuns({0, 0}, nullptr);
    if (clip) r.PopClip();
}

void DrawUIDrawable(Renderer& r, const Graphic& g, const UIDrawable& ui, Rect box, float scale, float groupAlpha) {
    PlaceholderDraw d;
    if (!ui.GetUIDraw(d)) return;
    Color color = Multiply(d.hasColor ? d.color : ArtCatalog::ColorForName(d.colorKey.empty() ? d.label : d.colorKey), d.tint);
    color = Multiply(color, g.color());
    color.a *= groupAlpha;
    if (color.a <= 0) return;
    if (d.useSize) {
        RectTransform* rt = g.rectTransform();
        Vec2 at = rt ? rt->position().xy() : box.center();
        Vec2 size = d.size * scale;
        box = {at.x - d.pivot.x * size.x, at.y - d.pivot.y * size.y, size.x, size.y};
    }
    if (r.DrawsPictures()) {
        if (const Picture* art = ArtPictureFor(d)) {
            Color tint = Multiply(d.tint, g.color());
            tint.a *= groupAlpha;
            r.DrawPicture(*art, FitAspect(box, {static_cast<float>(art->width), static_cast<float>(art->height)}), Affine{}, tint);
            return;
        }
    }
    r.FillRoundedRect(box, CornerRadius(box.size()), color);
    if (!CarriesOwnLabel(g.gameObject())) DrawLabel(r, d.label, box, color);
}

// What a component is to the drawing code, worked out once per type rather than cast for each
// component of each object on every frame.
enum Kind : unsigned {
    KindGraphic = 1, KindImage = 2, KindText = 4, KindUIDrawable = 8, KindCanvas = 16, KindGroup = 32,
    KindMask = 64, KindRectMask = 128, KindShadow = 256, KindOutline = 512, KindShine = 1024, KindWorld = 2048,
};

unsigned KindOf(const Component* c) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    // A few types make up most components; a small table in front of the map answers for them.
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned kind = 0;
    };
    static Slot recent[64];
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.kind;
    if (auto it = kinds.find(type); it != kinds.end()) {
        slot = {type, it->second};
        return it->second;
    }
    unsigned k = 0;
    if (dynamic_cast<const Graphic*>(c)) k |= KindGraphic;
    if (dynamic_cast<const Image*>(c)) k |= KindImage;
    if (dynamic_cast<const Text*>(c)) k |= KindText;
    if (dynamic_cast<const UIDrawable*>(c)) k |= KindUIDrawable;
    if (dynamic_cast<const Canvas*>(c)) k |= KindCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= KindGroup;
    if (dynamic_cast<const Mask*>(c)) k |= KindMask;
    if (dynamic_cast<const RectMask2D*>(c)) k |= KindRectMask;
    if (dynamic_cast<const Shadow*>(c)) k |= KindShadow;
    if (dynamic_cast<const Outline*>(c)) k |= KindOutline;
    if (dynamic_cast<const ShineEffect*>(c)) k |= KindShine;
    if (dynamic_cast<const WorldDrawable*>(c)) k |= KindWorld;
    kinds.emplace(type, k);
    slot = {type, k};
    return k;
}

// One pass down a canvas's tree that carries the groups and masks above each object, instead of
// walking up the parents again for every graphic. Alphas and clips are combined nearest first,
// as CanvasGroup::GroupAlpha and Mask::ClipRectFor combine them.
class CanvasPass {
public:
    CanvasPass(Renderer& r, const Canvas& canvas) : r_(r), canvas_(canvas), recording_(&r == &R().recorder) {}

    void Run() {
        const GameObject* root = canvas_.gameObject();
        if (!root || !root->activeInHierarchy()) return;
        std::vector<const GameObject*> above;
        for (const GameObject* p = root->parent(); p; p = p->parent()) above.push_back(p);
        for (auto it = above.rbegin(); it != above.rend(); ++it) PushFrame(**it);
        Visit(*root, true);
    }

private:
    struct Frame {
        size_t groupsBegin, groupsEnd;
        bool ignoresParents;
        size_t masksBegin, masksEnd;
    };

    // `kinds`: what the object's components are, together, when the caller knows; an object with
    // no group or mask pushes an empty frame without a look at its components.
    void PushFrame(const GameObject& go, unsigned kinds = ~0u) {
        Frame f{groups_.size(), 0, false, masks_.size(), 0};
        if (kinds & (KindGroup | KindMask | KindRectMask)) for (const auto& c : go.components()) {
            if (c->IsDestroyed()) continue;
            const unsigned k = KindOf(c.get());
            if (k & KindGroup) {
                const auto* g = static_cast<const CanvasGroup*>(c.get());
                if (recording_) watch().Group(*g);
                if (!g->enabled()) continue;
                groups_.push_back(Mathf::Clamp01(g->alpha()));
                f.ignoresParents = f.ignoresParents || g->ignoreParentGroups();
            }
            if (k & KindMask) {
                const auto* m = static_cast<const Mask*>(c.get());
                if (recording_) watch().Mask(*m);
                if (m->enabled()) masks_.push_back(m->ClipRect());
            } else if (k & KindRectMask) {
                const auto* m = static_cast<const RectMask2D*>(c.get());
                if (recording_) watch().RectMask(*m);
                if (m->enabled()) masks_.push_back(m->ClipRect());
            }
        }
        f.groupsEnd = groups_.size();
        f.masksEnd = masks_.size();
        frames_.push_back(f);
    }
    void PopFrame() {
        groups_.resize(frames_.back().groupsBegin);
        masks_.resize(frames_.back().masksBegin);
        frames_.pop_back();
    }

    float GroupAlpha() const {
        float alpha = 1.f;
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
            for (size_t i = f->groupsBegin; i < f->groupsEnd; ++i) alpha *= groups_[i];
            if (f->ignoresParents) break;
        }
        return alpha;
    }
    // Masks on the graphic's own object do not clip it: the newest frame is skipped.
    std::optional<Rect> Clip() const {
        std::optional<Rect> clip;
        for (size_t f = frames_.size() - 1; f-- > 0;)
            for (size_t i = frames_[f].masksBegin; i < frames_[f].masksEnd; ++i)
                clip = clip ? IntersectRects(*clip, masks_[i]) : masks_[i];
        return clip;
    }

    void Visit(const GameObject& go, bool top = false) {
        if (recording_) watch().Object(go, top);
        if (go.IsDestroyed() || !go.activeInHierarchy()) return;
        const Component* firstCanvas = nullptr;
        const Mask* firstMask = nullptr;
        const ShineEffect* shine = nullptr;
        bool hasGraphic = false, hasWorld = false;
        unsigned kinds = 0;
        for (const auto& c : go.components()) {
            if (c->IsDestroyed()) continue;
            const unsigned k = KindOf(c.get());
            kinds |= k;
            if ((k & KindCanvas) && !firstCanvas) firstCanvas = c.get();
            if ((k & KindMask) && !firstMask) firstMask = static_cast<const Mask*>(c.get());
            if ((k & KindShine) && !shine) shine = static_cast<const ShineEffect*>(c.get());
            hasGraphic = hasGraphic || (k & KindGraphic);
            hasWorld = hasWorld || (k & KindWorld);
        }
        if (recording_) {
            // A box drops its sprite label when its own or a child's text shows, so each visited
            // object and whether its graphics are on and hold text belong to the picture.
            rec().Put('V', go.GetInstanceID());
            if (hasGraphic) for (const auto& c : go.components()) {
                if (c->IsDestroyed() || !(KindOf(c.get()) & KindGraphic)) continue;
                const auto* g = static_cast<const Graphic*>(c.get());
                const unsigned k = KindOf(c.get());
                const bool text = (k & KindText) != 0;
                rec().Put(g->enabled(), text && static_cast<const Text*>(g)->text().empty());
                if (k & KindImage) watch().Image(*static_cast<const Image*>(g));
                else if (text) watch().Text(*static_cast<const Text*>(g));
                else if (k & KindUIDrawable) watch().Drawable(*g, *g->As<UIDrawable>());
            }
        }
        if (&go != canvas_.gameObject() && firstCanvas) {
            const auto* nested = static_cast<const Canvas*>(firstCanvas);
            if (recording_) watch().NestedCanvas(*nested);
            if (!nested->enabled() || nested->overrideSorting()) return;  // hidden, or drawn in its own turn
        }
        PushFrame(go, kinds);
        if (hasGraphic) {
            const bool maskHides = firstMask && firstMask->enabled() && !firstMask->showMaskGraphic();
            for (const auto& c : go.components()) {
                if (c->IsDestroyed()) continue;
                const unsigned k = KindOf(c.get());
                if (!(k & KindGraphic)) continue;
                const auto* g = static_cast<const Graphic*>(c.get());
                if (g->enabled()) Draw(go, *g, k, kinds, maskHides, shine);
            }
        }
        if (hasWorld)
            for (const auto& c : go.components())
                if (!c->IsDestroyed() && (KindOf(c.get()) & KindWorld)) DrawQuadsOf(go, *c);
        for (const auto& child : go.children()) Visit(*child);
        PopFrame();
    }

    // `kinds`: what all of the object's components are, so a label without effects skips the look for them.
    void Draw(const GameObject& go, const Graphic& g, unsigned kind, unsigned kinds, bool maskHides, const ShineEffect* shine) {
        RectTransform* rt = g.rectTransform();
        if (!rt) return;
        // Canvas units to pixels for this graphic: the canvas scale and any scaling below it.
        const float pixelScale = std::fabs(rt->lossyScale().y);
        const float groupAlpha = GroupAlpha();
        const Rect box = rt->WorldRect();
        // Raycasts see graphics that draw nothing, so a resting pointer must learn of them too.
        if (&r_ == &R().recorder) R().recorder.Put('G', g.GetInstanceID(), g.raycastTarget(), box);
        if (groupAlpha <= 0) return;
        const std::optional<Rect> clip = Clip();
        if (clip && Empty(*clip)) return;
        if (recording_) return Record(go, g, kind, maskHides, pixelScale, groupAlpha, clip, shine);
        if (clip) r_.PushClip(*clip);
        if (kind & KindImage) {
            if (!maskHides) DrawImage(r_, static_cast<const Image&>(g), box, groupAlpha, pixelScale, shine);
        } else if (kind & KindText) {
            DrawText(r_, static_cast<const Text&>(g), box, pixelScale, groupAlpha,
                     (kinds & (KindShadow | KindOutline)) ? EffectsOn(go) : noEffects_);
        } else if (kind & KindUIDrawable) {
            DrawUIDrawable(r_, g, *g.As<UIDrawable>(), box, pixelScale, groupAlpha);
        }
        if (clip) r_.PopClip();
    }

    // The world watch already notices a particle frame; the recording says where it lands on screen.
    void DrawQuadsOf(const GameObject& go, const Component& c) {
        const auto* b = c.As<Behaviour>();
        const auto* wd = dynamic_cast<const WorldDrawable*>(&c);
        if (!b || !wd || !b->enabled()) return;
        const std::span<const DrawQuad> quads = wd->Quads();
        if (quads.empty()) return;
        PlaceholderDraw d;
        std::string layer;
        int order = 0;
        if (!wd->GetWorldDraw(d, layer, order)) return;
        const float groupAlpha = GroupAlpha();
        const std::optional<Rect> clip = Clip();
        const Affine toScreen = go.transform()->LocalToWorld();
        if (recording_) {
            rec().Put('q', b->GetInstanceID(), d.stamp, groupAlpha, clip.has_value(), clip.value_or(Rect{}), toScreen);
            rec().PutText(d.label);
            return;
        }
        if (groupAlpha <= 0 || (clip && Empty(*clip))) return;
        if (clip) r_.PushClip(*clip);
        DrawQuads(r_, quads, d.label, toScreen, groupAlpha * d.tint.a);
        if (clip) r_.PopClip();
    }

    // What the graphic's drawing follows from, taken down instead of drawing it: far cheaper than
    // laying labels out, and equal whenever the drawing would be.
    void Record(const GameObject& go, const Graphic& g, unsigned kind, bool maskHides, float pixelScale,
                float groupAlpha, const std::optional<Rect>& clip, const ShineEffect* shine) {
        FrameRecorder& r = rec();
        r.Put('D', pixelScale, groupAlpha, clip.has_value(), clip.value_or(Rect{}), maskHides);
        if (kind & KindImage) {
            const auto& img = static_cast<const Image&>(g);
            r.Put(img.color(), img.type(), img.fillMethod(), img.fillOrigin(), img.fillClockwise(), img.fillAmount(),
                  img.preserveAspect(), img.picture() ? img.picture()->id : uint64_t{0});
            r.PutText(img.sprite());
            if (shine) {
                r.Put('h', shine->location(), shine->width(), shine->softness(), shine->brightness(), shine->rotation(),
                      shine->highlight());
                watch().Shine(*shine);
            }
        } else if (kind & KindText) {
            const auto& t = static_cast<const Text&>(g);
            r.Put(t.color(), t.fontSize(), t.resizeTextMinSize(), t.resizeTextMaxSize(), t.bold(), t.resizeTextForBestFit(),
                  t.supportRichText(), t.alignment(), t.horizontalOverflow(), t.verticalOverflow(), t.lineSpacing());
            r.PutText(t.text());
            r.PutText(t.font());
            const TextEffects& effects = EffectsOn(go);
            for (const Shadow* sh : effects.shadows) {
                r.Put('s', sh->enabled(), sh->effectDistance(), sh->effectColor());
                watch().Effect(*sh);
            }
            for (const Outline* o : effects.outlines) {
                r.Put('o', o->enabled(), o->effectDistance(), o->effectColor());
                watch().Effect(*o);
            }
        } else if (kind & KindUIDrawable) {
            PlaceholderDraw d;
            const bool draws = g.As<UIDrawable>()->GetUIDraw(d);
            r.Put('U', draws, g.color());
            if (!draws) return;
            r.Put(d.hasColor, d.color, d.tint, d.size, d.pivot, d.useSize);
            r.PutText(d.label);
            r.PutText(d.colorKey);
            if (d.useSize && g.rectTransform()) r.Put(g.rectTransform()->position());
        }
    }

    FrameRecorder& rec() { return R().recorder; }
    FrameWatch& watch() { return R().watch; }

    const TextEffects& EffectsOn(const GameObject& go) {
        effects_.shadows.clear();
        effects_.outlines.clear();
        for (const auto& c : go.components()) {
            if (c->IsDestroyed()) continue;
            const unsigned k = KindOf(c.get());
            if (k & KindShadow) effects_.shadows.push_back(static_cast<const Shadow*>(c.get()));
            if (k & KindOutline) effects_.outlines.push_back(static_cast<const Outline*>(c.get()));
        }
        return effects_;
    }

    Renderer& r_;
    const Canvas& canvas_;
    const bool recording_;
    std::vector<Frame> frames_;
    std::vector<float> groups_;
    std::vector<Rect> masks_;
    TextEffects effects_;
    const TextEffects noEffects_;
};

void DrawCanvas(Renderer& r, const Canvas& canvas) {
    if (&r == &R().recorder) R().recorder.Put('K', canvas.GetInstanceID());
    CanvasPass(r, canvas).Run();
}

void DrawScene(Renderer& r, Vec2 screen) {
    const std::vector<Camera*> cams = Camera::allCameras();
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    if (&r == &R().recorder) {
        R().watch.Cameras(cams);
        R().watch.Canvases(canvases);
        R().watch.World();
    }
    r.BeginFrame(cams.empty() ? NoCameraBackground : cams.front()->backgroundColor);
    for (Camera* cam : cams) DrawCamera(r, *cam, screen);
    for (Canvas* canvas : canvases) DrawCanvas(r, *canvas);
    r.Present();
    if (&r != &R().recorder) R().lastStats = r.stats();
}

}  // namespace

namespace {

// The frame drawing of RenderSystem, which lays out and draws the canvases; installed into its hooks below.
struct RenderSystemBodies : RenderSystem {
    static void Install();
    static void SetRenderer(std::unique_ptr<Renderer> renderer);
    static void Invalidate();
    static long changedFrames();
    static Renderer& renderer();
    static void UpdateCanvasLayout(Vec2 screen);
    static void DrawFrame(Renderer& r);
    static void DrawPicture(Renderer& r, HeadlessRenderer* headless, Vec2 screen);
    static const DrawStats& lastFrameStats();
    static void SetLayoutOnly(bool layoutOnly);
};

}  // namespace

void RenderSystemBodies::Install() {
    auto& s = R();
    if (s.installed) return;
    s.installed = true;
    // Systems outlive Engine::Init/Shutdown, so one registration serves every engine of the run.
    Engine::AddSystem(Phase::Render, "render", [] { DrawFrame(renderer()); });
    Engine::AddResetListener([] {
        R().textCache.clear();
        R().lastStats.Clear();
        R().watch.Forget();
    });
}

void RenderSystemBodies::SetRenderer(std::unique_ptr<Renderer> renderer) {
    R().renderer = std::move(renderer);
    R().ownHeadless = AsHeadless(R().renderer.get());
    R().textCache.clear();
    Invalidate();
}

void RenderSystemBodies::Invalidate() {
    R().lastFrame.clear();
    R().lastTarget = nullptr;
    R().watch.Forget();
}

long RenderSystemBodies::changedFrames() { return R().changedFrames; }

Renderer& RenderSystemBodies::renderer() {
    auto& s = R();
    if (!s.renderer) {
        s.renderer = std::make_unique<HeadlessRenderer>();
        s.ownHeadless = AsHeadless(s.renderer.get());
    }
    return *s.renderer;
}

void RenderSystemBodies::UpdateCanvasLayout(Vec2 screen) {
    for (Canvas* c : Canvas::ActiveRootCanvases()) c->UpdateLayoutForScreen(screen);
}

void RenderSystemBodies::DrawFrame(Renderer& r) {
    auto& s = R();
    ++s.frame;
    const Vec2 screen = ScreenSize();
    UpdateCanvasLayout(screen);
    // The renderer of our own was typed when it was set; only another one is looked at here.
    HeadlessRenderer* headless = &r == s.renderer.get() ? s.ownHeadless : AsHeadless(&r);
    if (headless && s.layoutOnly) {
        ++s.changedFrames;  // nothing is compared, so every frame may have changed
        return;
    }
    DrawPicture(r, headless, screen);
}

// Out of line, so a layout-only frame sets up none of what drawing needs.
[[gnu::noinline]] void RenderSystemBodies::DrawPicture(Renderer& r, HeadlessRenderer* headless, Vec2 screen) {
    auto& s = R();
    if (headless) {
        // Tests read what each frame asked for, so the headless backend sees every frame.
        headless->SetSize(screen);
        ++s.changedFrames;
        DrawScene(r, screen);
    } else {
        // A clean frame costs a look at what the last recording read, not a recording.
        if (s.watch.Unchanged(&r, screen)) return;
        s.watch.Begin(&r, screen);
        s.recorder.SetSize(screen);
        DrawScene(s.recorder, screen);
        s.watch.Finish();
        s.recorder.Put('S', screen, ArtCatalog::generation(), Fonts::generation());
        if (s.lastTarget == &r && s.recorder.bytes == s.lastFrame) return;  // labels were not laid out
        std::swap(s.recorder.bytes, s.lastFrame);
        s.lastTarget = &r;
        ++s.changedFrames;
        DrawScene(r, screen);
    }

    // Forget layouts of labels that were not drawn this frame.
    std::erase_if(s.textCache, [&](const auto& kv) { return kv.second.frame != s.frame; });
}

const DrawStats& RenderSystemBodies::lastFrameStats() { return R().lastStats; }

void RenderSystemBodies::SetLayoutOnly(bool layoutOnly) { R().layoutOnly = layoutOnly; }


namespace {

const bool installedRenderSystemBodies = [] {
    auto& hooks = RenderSystem::hooks;
    hooks.Install = &RenderSystemBodies::Install;
    hooks.SetRenderer = &RenderSystemBodies::SetRenderer;
    hooks.Invalidate = &RenderSystemBodies::Invalidate;
    hooks.changedFrames = &RenderSystemBodies::changedFrames;
    hooks.renderer = &RenderSystemBodies::renderer;
    hooks.UpdateCanvasLayout = &RenderSystemBodies::UpdateCanvasLayout;
    hooks.DrawFrame = &RenderSystemBodies::DrawFrame;
    hooks.lastFrameStats = &RenderSystemBodies::lastFrameStats;
    hooks.SetLayoutOnly = &RenderSystemBodies::SetLayoutOnly;
    RenderSystem::Install();
    return true;
}();

}  // namespace

}  // namespace engine

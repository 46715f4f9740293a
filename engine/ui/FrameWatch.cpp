/*
 * Snapshots what a recorded frame was drawn from and later compares it with the live objects, so
 * that an unchanged frame need not be recorded again. Begin empties the lists and notes the global
 * counters, the recording methods append entries as the canvases and the world are walked, and
 * Finish makes the snapshot count. Unchanged then goes through the same entries, using the
 * counters to skip whatever can only change through setters. The entries hold raw pointers, which
 * may be followed only while the tree generation is the one noted in Begin.
 */
#include "engine/ui/FrameWatch.h"

#include "engine/core/GameObject.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Sprite names and labels are short: a loop beats the call into the library.
bool SameString(const std::string& a, const std::string& b) {
    // The lengths are compared first, so strings of different length cost no character reads, and
    // two empty strings are equal without entering the loop.
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* pa = a.data();
    const char* pb = b.data();
    for (size_t i = 0; i < n; ++i)
        if (pa[i] != pb[i]) return false;
    return true;
}

// The objects a watch reads lie all over the heap; asking for the ones a few entries ahead while
// comparing the current one hides most of the wait for memory.
constexpr size_t Ahead = 8;
// Issues one request per 64 bytes: an object of 200 bytes gets four, at offsets 0, 64, 128 and
// 192. A prefetch is only a hint, so results do not depend on it.
void Prefetch(const void* p, size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
}
}  // namespace

// The flag drops first and only Finish raises it, so a recording that is abandoned halfway is not
// taken for a whole frame. The counters are read before anything is recorded: a setter that runs
// during the recording leaves them ahead of the stored values, and the next Unchanged compares in
// full.
void FrameWatch::Begin(const Renderer* target, Vec2 screen) {
    valid_ = false;
    target_ = target;
    screen_ = screen;
    tree_ = TreeGeneration();
    draw_ = DrawGeneration();
    layout_ = LayoutGeneration();
    art_ = ArtCatalog::generation();
    fonts_ = Fonts::generation();
    scenes_ = SceneManager::LoadedScenes();
    objects_.clear();
    images_.clear();
    texts_.clear();
    drawables_.clear();
    shines_.clear();
    states_.clear();
    canvases_.clear();
    cameras_.clear();
    sprites_.clear();
    worldDraws_.clear();
}

// The lists keep their old entries, which is harmless to later calls because Unchanged stops at
// the flag before following a pointer, and Begin clears them.
void FrameWatch::Forget() {
    valid_ = false;
    target_ = nullptr;
}

bool FrameWatch::Unchanged(const Renderer* target, Vec2 screen) const {
    // The tree generation goes first: once it moved, the pointers held here may be gone.
    if (!valid_ || TreeGeneration() != tree_ || target != target_ || !(screen == screen_)) return false;
    // A sprite name can resolve to different art after the catalog's generation moves, although
    // the component holding the name still reads the same.
    if (ArtCatalog::generation() != art_ || Fonts::generation() != fonts_) return false;
    if (SceneManager::LoadedScenes() != scenes_) return false;
    // What the canvases draw from is written through setters that move these counters; while neither
    // has moved, only what is still read each frame (custom drawables, cameras, the world) needs a look.
    const uint64_t draw = DrawGeneration(), layout = LayoutGeneration();
    const bool settersQuiet = draw == draw_ && layout == layout_;
    // A moved counter does not prove a visible change, so the entries themselves decide.
    if (!settersQuiet) {
        if (!SameObjects() || !SameStates() || !SameImages() || !SameTexts() || !SameShines()) return false;
        // The state entries for canvases hold only the override flag. A new sorting order or layer
        // shows up here instead, when it changes the sequence of the sorted list.
        if (Canvas::SortedCanvases() != canvases_) return false;
    }
    if (!SameDrawables()) return false;
    const std::vector<Camera*> cams = Camera::allCameras();
    if (cams.size() != cameras_.size()) return false;
    // Matched by position, so the same cameras in a different order count as a change. Their
    // fields are read directly on each call, whatever the setter counters say.
    for (size_t i = 0; i < cams.size(); ++i) {
        const CameraSnap now = SnapOf(*cams[i]);
        const CameraSnap& was = cameras_[i];
        if (now.c != was.c || now.orthographicSize != was.orthographicSize || now.depth != was.depth ||
            !(now.backgroundColor == was.backgroundColor) || now.cullingMask != was.cullingMask || now.world != was.world)
            return false;
    }
    if (!SameWorld()) return false;
    // Everything read the same: a setter wrote back what was there, so the next frame may trust the
    // counters again.
    draw_ = draw;
    // The stored values are the ones read before the comparisons, so a setter that runs in between
    // is still noticed next time. For example, a colour set to red and back moves the draw counter
    // from 7 to 9: this call compares everything, finds it equal and stores 9, and the next call
    // skips the setter-driven lists.
    layout_ = layout;
    return true;
}

// ---- the canvases ----

void FrameWatch::Object(const GameObject& go, bool top) {
    // A destroyed or hidden object keeps a null transform and no stamps. Only its active state is
    // compared later, so moving it while hidden does not force a new recording.
    ObjectSnap o{&go, nullptr, nullptr, go.IsDestroyed(), go.activeInHierarchy(), top, {}};
    if (!o.destroyed && o.active) {
        o.t = go.transform();
        o.rt = go.rectTransform();
        // An object without a rect has only a world stamp; the other half stays 0 and SameObjects
        // does not look at it.
        o.stamps = o.rt ? o.rt->stamps() : RectTransform::Stamps{o.t->worldStamp(), 0};
    }
    objects_.push_back(o);
}

// In the order the canvases were walked, so each object's parent is already up to date. An object or
// component is freed as soon as it is marked dead, which moves the tree generation, so nothing here
// asks whether it is still alive.
bool FrameWatch::SameObjects() const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        // Only the addresses stored in the entry are used here; the object ahead is not read until
        // its own turn. The last eight entries have nothing further ahead to ask for.
        if (i + Ahead < objects_.size()) {
            const ObjectSnap& next = objects_[i + Ahead];
            Prefetch(next.go, sizeof(GameObject));
            if (next.rt) Prefetch(next.rt, sizeof(RectTransform));
        }
        const ObjectSnap& o = objects_[i];
        if (o.go->activeInHierarchy() != o.active) return false;
        if (!o.t) continue;
        if (o.rt) {
            // The first object of a walk asks for its full stamps, since no earlier entry has
            // dealt with what is above it. The others use the cheaper call that counts on the
            // parent having been handled already, so sorting or filtering this list would break
            // the comparison.
            if (!((o.top ? o.rt->stamps() : o.rt->stampsAfterParent()) == o.stamps)) return false;
        } else if ((o.top ? o.t->worldStamp() : o.t->worldStampAfterParent()) != o.stamps.world) {
            return false;
        }
    }
    return true;
}

FrameWatch::Placed FrameWatch::PlacedOf(const engine::Graphic& g) { return {&g, g.enabled(), g.raycastTarget(), g.color()}; }

// Takes one argument because the other side is the live graphic behind the stored pointer.
bool FrameWatch::Same(const Placed& p) {
    const engine::Graphic& g = *p.g;
    return g.enabled() == p.enabled && g.raycastTarget() == p.raycastTarget && g.color() == p.color;
}

// The enums are stored as ints, so the header can do with a forward declaration of the image
// class. A picture is reduced to its id, with 0 for none.
void FrameWatch::Image(const engine::Image& img) {
    images_.push_back({PlacedOf(img), &img, static_cast<int>(img.type()), static_cast<int>(img.fillMethod()), img.fillOrigin(),
                       img.fillAmount(), img.fillClockwise(), img.preserveAspect(), img.picture() ? img.picture()->id : 0, img.sprite()});
}

bool FrameWatch::SameImages() const {
    for (size_t i = 0; i < images_.size(); ++i) {
        if (i + Ahead < images_.size()) Prefetch(images_[i + Ahead].img, sizeof(engine::Image));
        const ImageSnap& s = images_[i];
        if (!Same(s.at)) return false;
        const engine::Image& img = *s.img;
        // The plain values come before the sprite name, so the string is compared only when
        // everything else matches.
        if (static_cast<int>(img.type()) != s.type || static_cast<int>(img.fillMethod()) != s.fillMethod ||
            img.fillOrigin() != s.fillOrigin || img.fillAmount() != s.fillAmount || img.fillClockwise() != s.fillClockwise ||
            img.preserveAspect() != s.preserveAspect || (img.picture() ? img.picture()->id : 0) != s.picture ||
            !SameString(img.sprite(), s.sprite))
            return false;
    }
    return true;
}

void FrameWatch::Shine(const ShineEffect& e) {
    shines_.push_back({&e, e.location(), e.width(), e.softness(), e.brightness(), e.rotation(), e.highlight()});
}

// Floats are compared exactly, without a tolerance, so even the smallest step of an animated shine
// causes a new recording.
bool FrameWatch::SameShines() const {
    for (const ShineSnap& w : shines_) {
        const ShineEffect& e = *w.s;
        if (e.location() != w.location || e.width() != w.width || e.softness() != w.softness || e.brightness() != w.brightness ||
            e.rotation() != w.rotation || e.highlight() != w.highlight)
            return false;
    }
    return true;
}

// The text and font name are copied into the entry, since the live strings are what they will be
// compared with later.
void FrameWatch::Text(const engine::Text& t) {
    texts_.push_back({PlacedOf(t), &t, t.fontSize(), t.resizeTextMinSize(), t.resizeTextMaxSize(), static_cast<int>(t.alignment()),
                      static_cast<int>(t.horizontalOverflow()), static_cast<int>(t.verticalOverflow()), t.bold(),
                      t.resizeTextForBestFit(), t.supportRichText(), t.lineSpacing(), t.text(), t.font()});
}

bool FrameWatch::SameTexts() const {
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (i + Ahead < texts_.size()) Prefetch(texts_[i + Ahead].t, sizeof(engine::Text));
        const TextSnap& s = texts_[i];
        if (!Same(s.at)) return false;
        const engine::Text& t = *s.t;
        if (t.fontSize() != s.fontSize || t.resizeTextMinSize() != s.minSize || t.resizeTextMaxSize() != s.maxSize ||
            static_cast<int>(t.alignment()) != s.alignment || static_cast<int>(t.horizontalOverflow()) != s.h ||
            static_cast<int>(t.verticalOverflow()) != s.v || t.bold() != s.bold || t.resizeTextForBestFit() != s.bestFit ||
            t.supportRichText() != s.rich || t.lineSpacing() != s.lineSpacing || !SameString(t.text(), s.text) ||
            !SameString(t.font(), s.font))
            return false;
    }
    return true;
}

bool FrameWatch::Same(const PlaceholderDraw& a, const PlaceholderDraw& b) {
    return a.hasColor == b.hasColor && a.color == b.color && a.tint == b.tint && a.size == b.size && a.pivot == b.pivot &&
           a.useSize == b.useSize && a.stamp == b.stamp && a.label == b.label && a.colorKey == b.colorKey;
}

// Stores the drawable's answer as well as its output, because starting or ceasing to draw is a
// change in itself.
void FrameWatch::Drawable(const engine::Graphic& g, const UIDrawable& ui) {
    DrawableSnap s{PlacedOf(g), &ui, false, {}};
    s.draws = ui.GetUIDraw(s.d);
    drawables_.push_back(std::move(s));
}

bool FrameWatch::SameDrawables() const {
    PlaceholderDraw d;
    for (const DrawableSnap& s : drawables_) {
        if (!Same(s.at)) return false;
        // One struct serves all entries, so it is reset each time; otherwise a field that a
        // drawable leaves unset would carry over from the previous one. The contents matter only
        // if the drawable draws now and drew then.
        d = {};
        const bool draws = s.ui->GetUIDraw(d);
        if (draws != s.draws || (draws && !Same(d, s.d))) return false;
    }
    return true;
}

// Recording and comparing both go through this function, so the two sides are read the same way.
// Fields a kind does not use keep their defaults and compare equal. The casts depend on the kind
// matching the component's real class.
FrameWatch::StateSnap FrameWatch::Read(StateKind kind, const Behaviour* b) {
    StateSnap s{kind, b, b->enabled(), false, 0.f, {}, {}, nullptr, {}};
    switch (kind) {
        case StateKind::Group: {
            const auto* g = static_cast<const CanvasGroup*>(b);
            s.flag = g->ignoreParentGroups();
            s.value = g->alpha();
            break;
        }
        // Both masks are watched with their rect's stamps, so a change of the rect counts as well
        // as one of the component. The flag stays false for a rect mask.
        case StateKind::Mask:
        case StateKind::RectMask:
            s.flag = kind == StateKind::Mask && static_cast<const engine::Mask*>(b)->showMaskGraphic();
            s.rt = b->gameObject() ? b->gameObject()->rectTransform() : nullptr;
            if (s.rt) s.stamps = s.rt->stamps();
            break;
        case StateKind::Canvas:
            s.flag = static_cast<const Canvas*>(b)->overrideSorting();
            break;
        case StateKind::Shadow: {
            const auto* e = static_cast<const Shadow*>(b);
            s.color = e->effectColor();
            s.vec = e->effectDistance();
            break;
        }
        case StateKind::Outline: {
            const auto* e = static_cast<const Outline*>(b);
            s.color = e->effectColor();
            s.vec = e->effectDistance();
            break;
        }
    }
    return s;
}

// The kind and the pointer are left out: SameStates reads the live side using those of the stored
// entry, so they cannot differ.
bool FrameWatch::Same(const StateSnap& a, const StateSnap& b) {
    return a.enabled == b.enabled && a.flag == b.flag && a.value == b.value && a.color == b.color && a.vec == b.vec &&
           a.rt == b.rt && a.stamps == b.stamps;
}

// These six are where a kind is paired with its class. A new kind needs a method here and a case
// in Read.
void FrameWatch::Group(const CanvasGroup& g) { states_.push_back(Read(StateKind::Group, &g)); }
void FrameWatch::Mask(const engine::Mask& m) { states_.push_back(Read(StateKind::Mask, &m)); }
void FrameWatch::RectMask(const RectMask2D& m) { states_.push_back(Read(StateKind::RectMask, &m)); }
void FrameWatch::NestedCanvas(const Canvas& c) { states_.push_back(Read(StateKind::Canvas, &c)); }
void FrameWatch::Effect(const Shadow& s) { states_.push_back(Read(StateKind::Shadow, &s)); }
void FrameWatch::Effect(const Outline& o) { states_.push_back(Read(StateKind::Outline, &o)); }

bool FrameWatch::SameStates() const {
    for (const StateSnap& s : states_)
        if (!Same(Read(s.kind, s.b), s)) return false;
    return true;
}

void FrameWatch::Canvases(const std::vector<Canvas*>& sorted) { canvases_ = sorted; }

// ---- the world ----

FrameWatch::CameraSnap FrameWatch::SnapOf(const Camera& c) {
    return {&c, c.orthographicSize, c.depth, c.backgroundColor, c.cullingMask, c.transform()->worldStamp()};
}

void FrameWatch::Cameras(const std::vector<Camera*>& cams) {
    for (const Camera* c : cams) cameras_.push_back(SnapOf(*c));
}

// Only what decides whether it draws is kept for a sprite that does not draw; once that changes,
// the frame is recorded again anyway.
FrameWatch::SpriteSnap FrameWatch::SnapOf(const SpriteRenderer& s) {
    const GameObject* go = s.gameObject();
    SpriteSnap snap{&s, s.enabled(), go && go->activeInHierarchy(), go ? go->layer() : 0, 0, {}, {}, 0, {}, {}, 0};
    if (!snap.enabled || !snap.active || s.IsDestroyed()) return snap;
    snap.sortingOrder = s.sortingOrder;
    snap.color = s.color;
    snap.size = s.size;
    snap.picture = s.picture ? s.picture->id : 0;
    snap.sprite = s.sprite;
    snap.sortingLayerName = s.sortingLayerName;
    snap.world = s.transform()->worldStamp();
    return snap;
}

bool FrameWatch::Same(const SpriteSnap& a) {
    const SpriteRenderer& s = *a.s;
    const GameObject* go = s.gameObject();
    const bool enabled = s.enabled(), active = go && go->activeInHierarchy();
    if (enabled != a.enabled || active != a.active || (go ? go->layer() : 0) != a.layer) return false;
    // Must stay the same test as the early return in SnapOf. The remaining fields of such an entry
    // were left at their defaults, and comparing them with live values would report a change on
    // every frame.
    if (!enabled || !active || s.IsDestroyed()) return true;
    // Compares field by field instead of building a second snapshot, which would copy two strings
    // for each sprite on every frame.
    return s.sortingOrder == a.sortingOrder && s.color == a.color && s.size == a.size &&
           (s.picture ? s.picture->id : 0) == a.picture &&
           s.transform()->worldStamp() == a.world && SameString(s.sprite, a.sprite) &&
           SameString(s.sortingLayerName, a.sortingLayerName);
}

// A drawable that is not a behaviour arrives with a null `b`; its entry stays at the defaults and
// Same counts it as unchanged.
FrameWatch::WorldDrawSnap FrameWatch::SnapOf(const WorldDrawable& w, const Behaviour* b) {
    WorldDrawSnap snap{&w, b, false, false, false, 0, 0, {}, {}, 0};
    if (!b) return snap;
    const GameObject* go = b->gameObject();
    snap.enabled = b->enabled();
    snap.active = go && go->activeInHierarchy();
    snap.layer = go ? go->layer() : 0;
    if (!snap.enabled || !snap.active || b->IsDestroyed()) return snap;
    snap.draws = w.GetWorldDraw(snap.d, snap.sortingLayer, snap.sortingOrder);
    snap.world = b->transform()->worldStamp();
    return snap;
}

bool FrameWatch::Same(const WorldDrawSnap& a, WorldDrawSnap& scratch) {
    const Behaviour* b = a.b;
    if (!b) return true;
    const GameObject* go = b->gameObject();
    const bool enabled = b->enabled(), active = go && go->activeInHierarchy();
    if (enabled != a.enabled || active != a.active || (go ? go->layer() : 0) != a.layer) return false;
    if (!enabled || !active || b->IsDestroyed()) return true;
    // The caller passes one scratch entry for the whole list, so it is emptied before each
    // drawable fills it in. Clearing the layer name instead of replacing it lets its buffer be
    // reused.
    scratch.d = {};
    scratch.sortingLayer.clear();
    scratch.sortingOrder = 0;
    const bool draws = a.w->GetWorldDraw(scratch.d, scratch.sortingLayer, scratch.sortingOrder);
    return draws == a.draws && scratch.sortingOrder == a.sortingOrder && b->transform()->worldStamp() == a.world &&
           scratch.sortingLayer == a.sortingLayer && Same(scratch.d, a.d);
}

// Hidden sprites and drawables get entries too, so switching one on is noticed.
void FrameWatch::World() {
    for (const SpriteRenderer* s : SpriteRenderer::Live()) sprites_.push_back(SnapOf(*s));
    // Drawables are mixed into behaviours; the cross cast is paid only on frames that record.
    for (const WorldDrawable* w : WorldDrawable::Live()) worldDraws_.push_back(SnapOf(*w, dynamic_cast<const Behaviour*>(w)));
}

bool FrameWatch::SameWorld() const {
    for (const SpriteSnap& s : sprites_)
        if (!Same(s)) return false;
    WorldDrawSnap scratch{};
    for (const WorldDrawSnap& s : worldDraws_)
        if (!Same(s, scratch)) return false;
    return true;
}

}  // namespace engine

/*
 * Works out world matrices and UI rectangles lazily: setters only store values, set dirty flags
 * and move shared generation counters, and the next read does the work. A read goes up to the root
 * and comes back down, and each level recomputes only if its own values, its parent pointer or its
 * parent's stamp differ from what it last saw. Stamps move only when a result's bits change, so an
 * edit that ends at the same result stops there. A rect's layout runs before its matrix, because
 * the layout supplies the matrix's translation. Caches are mutable, so const reads write to them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/GameObject.h"

namespace engine {

// The product applies `o` first and then this map, so a parent's matrix stands on the left of its
// child's. The z offsets simply add.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // Only the translation is undone here, so callers get finite numbers instead of a division by
    // nearly zero. Tiny scales land here as well: 1e-7 on both axes gives a determinant of 1e-14.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty, -tz};  // a zero scale has no inverse
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset has to pass through the inverted linear part. With scale 2 and tx 10, ia is 0.5
    // and the new tx is -5, so world x 14 maps back to 7 - 5 = 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

// Scales first, then turns, then moves. With scale (2, 1) and 90 degrees, the point (1, 0) becomes
// (2, 0) and then (0, 2) before the translation is added.
Affine Affine::TRS(Vec3 t, float rotZDegrees, Vec2 s) {
    float r = rotZDegrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
}

uint64_t detail::treeGeneration = 0;
uint64_t detail::layoutGeneration = 0;
uint64_t detail::drawGeneration = 0;
// Moves when anything a rect's size or placement within its parent depends on changes (anchors,
// pivot, size, the tree), but not with anchored positions, which move a rect without resizing any.
uint64_t detail::rectGeneration = 1;

namespace {
using detail::rectGeneration;
// Starts above the zero a new rect carries in layoutMark_, so the first change to a rect is not
// mistaken for one already marked.
uint64_t currentLayoutMark = 1;
// One counter serves both matrices and rects. Zero is left to mean "not worked out yet", which is
// why NextStamp increments before it returns.
uint64_t lastStamp = 0;
uint64_t NextStamp() { return ++lastStamp; }

// Word by word, straight from memory, rather than through memcmp: these run for every transform on
// every frame, and the call into the library costs more than the comparison.
template <class T> bool SameBits(const T& a, const T& b) {
    // The loop reads whole 32-bit words, so a size that is not a multiple of four would make it
    // read past the end of the object.
    static_assert(sizeof(T) % sizeof(uint32_t) == 0);
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    uint32_t diff = 0;
    // Comparing bits rather than floats means an unchanged NaN counts as equal and does not earn a
    // new stamp on every read. 0 and -0 count as different, which costs no more than a
    // recomputation.
    for (size_t i = 0; i < sizeof(T); i += sizeof(uint32_t)) {
        uint32_t x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        diff |= x ^ y;
    }
    return diff == 0;
}
}  // namespace

uint64_t CurrentLayoutMark() { return currentLayoutMark; }
uint64_t NextLayoutMark() { return ++currentLayoutMark; }

std::unique_ptr<Component> Transform::Clone() const {
    auto t = std::make_unique<Transform>();
    CopyTransformTo(*t);
    return t;
}

// Copies local values only. The target keeps its own cache and parent, and is marked dirty so its
// matrix is worked out afresh.
void Transform::CopyTransformTo(Transform& t) const {
    t.localPosition_ = localPosition_;
    t.localEuler_ = localEuler_;
    t.localScale_ = localScale_;
    t.TurnedOrScaled();
}

Affine Transform::LocalMatrix() const {
    return Affine::TRS(localPosition(), localEuler_.z, {localScale_.x, localScale_.y});
}

const Affine& Transform::World() const {
    if (const Transform* p = parent()) {
        // The parent must be brought up to date first, since WorldAfterParent reads its world_ and
        // worldStamp_ directly. The recursion therefore refreshes the chain from the root down.
        p->World();
    } else if (WorldHolds(nullptr) && (!isRect_ || static_cast<const RectTransform*>(this)->LayoutHolds(nullptr))) {
        // A root whose own values are as they were when its matrix was worked out keeps it, as
        // WorldAfterParent would find, without the call (a root canvas is asked every frame).
        return world_;
    }
    return WorldAfterParent();
}

const Affine& Transform::WorldAfterParent() const {
    const Transform* p = parent();
    if (isRect_) {
        const RectTransform* rectParent = p && p->isRect_ ? static_cast<const RectTransform*>(p) : nullptr;
        // Has to come before the WorldHolds test, because a moved layout position sets
        // localDirty_, which that test reads. A parent that is not a rect is passed as null and
        // counts as having no size.
        static_cast<const RectTransform*>(this)->RefreshLayout(rectParent);
    }
    if (WorldHolds(p)) return world_;
    const uint64_t parentStamp = p ? p->worldStamp_ : 0;
    // Kept apart from the translation, so an object that only moves reuses its sine and cosine.
    if (linearDirty_) {
        linear_ = Affine::TRS({0, 0, 0}, localEuler_.z, {localScale_.x, localScale_.y});
        linearDirty_ = false;
    }
    Affine m = linear_;
    const Vec3 t = isRect_ ? static_cast<const RectTransform*>(this)->layoutPosition_ : localPosition_;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    if (p) m = p->world_ * m;
    localDirty_ = false;
    worldParent_ = p;
    parentWorldStamp_ = parentStamp;
    // A new stamp is what makes children recompute, so a value changed and put back between two
    // reads leaves them alone. The zero test covers the first computation, where an identity
    // result would match the default world_ and leave the stamp at zero.
    if (worldStamp_ == 0 || !SameBits(m, world_)) {
        world_ = m;
        worldStamp_ = NextStamp();
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine& m = World();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    // SetLocalPosition is virtual, so on a rect this ends up changing the anchored position.
    SetLocalPosition(p ? p->LocalToWorld().Inverse().Apply(world) : world);
}

// A plain sum of angles up the chain, not wrapped: 200 under 200 gives 400.
float Transform::rotationZ() const {
    float r = localEuler_.z;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localEuler_.z;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    Transform* p = parent();
    SetLocalRotationZ(degrees - (p ? p->rotationZ() : 0.f));
}

// Multiplies axis by axis and ignores rotation, so under a turned parent with unequal scales it is
// not the exact world extent.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

// Looked up through the GameObject each time and not stored here, so the caches remember which
// parent they were worked out under and compare it.
Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
    // World values have to be read before Reparent, since afterwards the same getters answer for
    // the new parent.
    Vec3 pos = position();
    float rot = rotationZ();
    Vec3 scale = lossyScale();
    go->Reparent(newParent ? newParent->gameObject() : nullptr);
    TouchTree();
    // Without worldPositionStays the local values are kept as they are, so the object takes up the
    // same place relative to its new parent.
    if (!worldPositionStays) return;
    SetRotationZ(rot);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 gives a local 0.5. Under a parent scale of 0 no
    // local value could restore it, so the world value 2 is stored instead.
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    TurnedOrScaled();
    SetPosition(pos);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0; }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children()[index]->transform();
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this transform. Each
// step takes the first living child of that name and does not go back: if two children are called
// "a" and only the second holds "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : cur->gameObject()->children())
            if (!child->IsDestroyed() && child->name() == part) { next = child->transform(); break; }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go || !go->parent()) return 0;
    const auto& siblings = go->parent()->children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go || !go->parent()) return;
    auto& siblings = go->parent()->children_;
    int from = GetSiblingIndex();
    // `to` is the index the object ends up at. Moving A from 0 to 2 in A B C D leaves B C D after
    // the erase, and inserting at 2 gives B C A D.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // The owning pointer is taken out before the erase, which then drops only an emptied slot and
    // not the object.
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
    go->parent()->ContentChanged();
    TouchTree();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(childCount() > 0 ? 1 << 30 : 0); }

// ---- RectTransform ----

std::unique_ptr<Component> RectTransform::Clone() const {
    auto t = std::make_unique<RectTransform>();
    CopyTransformTo(*t);
    t->anchorMin_ = anchorMin_;
    t->anchorMax_ = anchorMax_;
    t->pivot_ = pivot_;
    t->anchoredPosition_ = anchoredPosition_;
    t->sizeDelta_ = sizeDelta_;
    t->anchoredZ_ = anchoredZ_;
    return t;
}

template <class T> bool RectTransform::Assign(T& field, T value) {
    if (SameBits(field, value)) return false;
    field = value;
    LayoutValueChanged();
    return true;
}

// Assign returns whether the bits changed, so the generation moves by one on a real change and by
// zero otherwise. The position setters below leave it alone, so moving a rect does not send every
// other rect back through its layout check.
void RectTransform::SetAnchorMin(Vec2 v) { rectGeneration += Assign(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vec2 v) { rectGeneration += Assign(anchorMax_, v); }
void RectTransform::SetPivot(Vec2 v) { rectGeneration += Assign(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Assign(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vec2 v) { rectGeneration += Assign(sizeDelta_, v); }
void RectTransform::SetAnchoredZ(float z) { Assign(anchoredZ_, z); }

void RectTransform::LayoutInputChanged() const {
    TouchLayout();
    // Every rect above a rect that carries the current mark carries it too, so the walk up stops
    // at the first one that does. Rects under a plain transform are no layout's input above it.
    const uint64_t mark = currentLayoutMark;
    // Repeated changes to one rect under the same mark cost a single comparison here.
    for (const RectTransform* r = this; r && r->layoutMark_ != mark; r = r->RectParent()) r->layoutMark_ = mark;
}

const RectTransform* RectTransform::RectParent() const {
    Transform* p = parent();
    return p && p->isRect_ ? static_cast<const RectTransform*>(p) : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* pr = RectParent();
    // Without a rect parent the size is zero, so the anchors add nothing and the rect's size is
    // just its sizeDelta.
    return pr ? pr->CachedRect().size() : Vec2{0, 0};
}

const Rect& RectTransform::CachedRect() const {
    // The walk up to the root is the cost of a tween's step; a rect whose size and placement
    // nothing has touched since holds, and so does its position unless its own values changed.
    if (rectCurrentAt_ == rectGeneration && !layoutDirty_) return rect_;
    const RectTransform* pr = RectParent();
    // Only the parent's rectangle matters to a child's layout, not its position, so the cheaper
    // check is enough.
    if (pr) pr->CurrentRect();
    RefreshLayout(pr);
    rectCurrentAt_ = rectGeneration;  // worked out from a parent rect that holds
    return rect_;
}

// Can ignore layoutDirty_: the setters that alter the rectangle also move rectGeneration, so at a
// matching generation the flag can only stand for a changed anchored position or z.
const Rect& RectTransform::CurrentRect() const { return rectCurrentAt_ == rectGeneration ? rect_ : CachedRect(); }

void RectTransform::RefreshLayout(const RectTransform* pr) const {
    if (LayoutHolds(pr)) return;
    const uint64_t parentStamp = pr ? pr->rectStamp_ : 0;
    const Vec2 ps = pr ? pr->rect_.size() : Vec2{0, 0};
    // The anchors' share of the parent plus sizeDelta. In a parent 200 wide, anchors 0.5 to 1 and
    // a sizeDelta of 20 give 100 + 20 = 120, and a pivot of 0.5 puts the left edge at -60.
    const Vec2 s{ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    const Rect r{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    if (rectStamp_ == 0 || !SameBits(r, rect_)) {
        rect_ = r;
        rectStamp_ = NextStamp();
    }
    Vec2 anchor{0, 0};
    if (pr) {
        const Rect& pr_ = pr->rect_;
        // The pivot's place between the two anchors. With a parent rect from -100 to 100, anchors
        // 0.5 to 1 and pivot 0.5, ax is 0.75 and the anchor lies at -100 + 150 = 50.
        const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
        const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
        anchor = {pr_.x + pr_.width * ax, pr_.y + pr_.height * ay};
    }
    const Vec2 p = anchor + anchoredPosition_;
    const Vec3 position{p.x, p.y, anchoredZ_};
    // A resize that leaves the position alone does not dirty the matrix; rectStamp_ alone reports
    // it.
    if (!SameBits(position, layoutPosition_)) {
        layoutPosition_ = position;
        localDirty_ = true;
    }
    layoutDirty_ = false;
    layoutParent_ = pr;
    parentRectStamp_ = parentStamp;
}

// Must give the same point as the anchor in RefreshLayout, or a local position that is set would
// not read back the same.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* pr = RectParent();
    if (!pr) return {0, 0};
    const Rect& r = pr->CurrentRect();
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {r.x + r.width * ax, r.y + r.height * ay};
}

Vec3 RectTransform::localPosition() const {
    CachedRect();
    return layoutPosition_;
}

void RectTransform::SetLocalPosition(Vec3 p) {
    // rectGeneration starts at 1 and anchorReferenceAt_ at 0, so the first call works the
    // reference out. Later calls reuse it, since this setter does not move the generation itself.
    if (anchorReferenceAt_ != rectGeneration) {
        anchorReference_ = AnchorReference();
        anchorReferenceAt_ = rectGeneration;
    }
    // SetAnchoredPosition and SetAnchoredZ in one: a single change of the layout for both.
    const Vec2 anchored = Vec2{p.x, p.y} - anchorReference_;
    if (SameBits(anchoredPosition_, anchored) && SameBits(anchoredZ_, p.z)) return;
    anchoredPosition_ = anchored;
    anchoredZ_ = p.z;
    LayoutValueChanged();
}

// Solves the size formula in RefreshLayout for sizeDelta: for a size of 120 in a parent 200 wide
// with anchors 0.5 to 1, it stores 120 - 100 = 20.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
    Vec2 ps = ParentSize();
    if (horizontal) SetSizeDeltaX(value - ps.x * (anchorMax_.x - anchorMin_.x));
    else SetSizeDeltaY(value - ps.y * (anchorMax_.y - anchorMin_.y));
}

void RectTransform::SetSize(Vec2 s) {
    SetSizeWithCurrentAnchors(true, s.x);
    SetSizeWithCurrentAnchors(false, s.y);
}

// The lower-left corner measured from the anchorMin point; offsetMax measures the upper-right
// corner from the anchorMax point. The parent's size cancels out of both.
Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // Taken before SetSizeDelta, which would change offsetMin. The upper-right corner stays put:
    // with pivot 0.5, sizeDelta 100 and position 0, moving offsetMin from -50 to -30 gives
    // sizeDelta 80 and position 10, and offsetMax is still 50.
    Vec2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(offset, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    // Shifting by the pivot's share of the growth keeps the lower-left corner where it was.
    SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(offset, pivot_));
}

void RectTransform::RefreshCorners() const {
    // World() also refreshes the layout, so rect_ and both stamps can be read directly after it.
    // Both are compared because a resize can change the rect while the matrix stays the same.
    const Affine& m = World();
    if (cornersWorldStamp_ == worldStamp_ && cornersRectStamp_ == rectStamp_) return;
    const Rect& r = rect_;
    corners_[0] = m.Apply({r.x, r.y, 0});
    corners_[1] = m.Apply({r.x, r.yMax(), 0});
    corners_[2] = m.Apply({r.xMax(), r.yMax(), 0});
    corners_[3] = m.Apply({r.xMax(), r.y, 0});
    // A turned rect can have its extremes at any corner, so the bounds are taken over all four.
    float minX = corners_[0].x, maxX = corners_[0].x, minY = corners_[0].y, maxY = corners_[0].y;
    for (auto& p : corners_) {
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    worldRect_ = {minX, minY, maxX - minX, maxY - minY};
    cornersWorldStamp_ = worldStamp_;
    cornersRectStamp_ = rectStamp_;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    RefreshCorners();
    for (int i = 0; i < 4; ++i) out[i] = corners_[i];
}

Rect RectTransform::WorldRect() const {
    RefreshCorners();
    return worldRect_;
}

}  // namespace engine

#pragma once
// Position, rotation (about z) and scale of a GameObject relative to its parent; RectTransform adds
// the anchored layout of UI objects.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// 2D affine map with a z offset, enough for a 2D game whose rotations are about z.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vec3 t, float rotZDegrees, Vec2 s);
};

class RectTransform;

namespace detail {
extern uint64_t treeGeneration;
extern uint64_t layoutGeneration;
extern uint64_t drawGeneration;
extern uint64_t rectGeneration;
}  // namespace detail

// Moves whenever objects or drawn components come or go, or children are reordered or reparented,
// so a view kept of the tree (what the last frame drew from) knows it may be stale. Inline: read by
// every widget on every frame.
inline uint64_t TreeGeneration() { return detail::treeGeneration; }
inline void TouchTree() {
    ++detail::treeGeneration;
    ++detail::rectGeneration;
}

// Move whenever a setter changes what layout reads (a rect's anchors, pivot, position or size, an
// object's active flag, a layout component's settings) or what is drawn; a view kept of those inputs
// that sees the same generation needs no second look. Touching the layout touches the drawing too.
inline uint64_t LayoutGeneration() { return detail::layoutGeneration; }
inline void TouchLayout() {
    ++detail::layoutGeneration;
    ++detail::drawGeneration;
}
inline uint64_t DrawGeneration() { return detail::drawGeneration; }
inline void TouchDraw() { ++detail::drawGeneration; }

// Marks that rects carry when a layout input below them changes. A layout root that takes a new
// watch point moves the current mark, so later changes are told apart from earlier ones.
uint64_t CurrentLayoutMark();
uint64_t NextLayoutMark();

// Held by a component whose arrival or departure changes what is drawn.
struct TreeTouch {
    TreeTouch() { TouchTree(); }
    TreeTouch(const TreeTouch&) { TouchTree(); }
    TreeTouch& operator=(const TreeTouch&) = default;
    ~TreeTouch() { TouchTree(); }
};

class Transform : public Component {
public:
    Transform() = default;
    std::unique_ptr<Component> Clone() const override;

    virtual Vec3 localPosition() const { return localPosition_; }
    // Writing back the value already held changes nothing, so it moves no counter either.
    virtual void SetLocalPosition(Vec3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        localDirty_ = true;
        TouchDraw();
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { if (!(e == localEuler_)) { localEuler_ = e; TurnedOrScaled(); } }
    float localRotationZ() const { return localEuler_.z; }
    void SetLocalRotationZ(float degrees) { if (degrees != localEuler_.z) { localEuler_.z = degrees; TurnedOrScaled(); } }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { if (!(s == localScale_)) { localScale_ = s; TurnedOrScaled(); } }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;  // world rotation about z in degrees
    void SetRotationZ(float degrees);
    Vec3 eulerAngles() const { return {0, 0, rotationZ()}; }
    Vec3 lossyScale() const;

    Affine LocalMatrix() const;
    Affine LocalToWorld() const { return World(); }
    Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return World().Inverse().Apply(world); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // "a/b/c" below this transform
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    virtual RectTransform* AsRect() { return nullptr; }

    // Changes whenever the world matrix does.
    uint64_t worldStamp() const { World(); return worldStamp_; }
    // The same, for a walk down the tree that has just taken the parent's stamp.
    uint64_t worldStampAfterParent() const { WorldAfterParent(); return worldStamp_; }

protected:
    void CopyTransformTo(Transform& t) const;
    // The world matrix, recomputed only when this transform or one above it has changed since.
    const Affine& World() const;
    // The same, for a caller that has just brought the parent's up to date.
    const Affine& WorldAfterParent() const;

private:
    friend class RectTransform;
    // Whether the world matrix still holds under parent `p`, as last worked out.
    bool WorldHolds(const Transform* p) const {
        return worldStamp_ != 0 && !localDirty_ && p == worldParent_ && (p ? p->worldStamp_ : 0) == parentWorldStamp_;
    }
    void TurnedOrScaled() {
        localDirty_ = linearDirty_ = true;
        TouchDraw();
    }

    TreeTouch treeTouch_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    bool isRect_ = false;

    // World matrix cache. A stamp is taken from one engine-wide counter each time the matrix
    // changes, so a child knows its parent moved by comparing the stamp it last saw.
    mutable bool localDirty_ = true;
    mutable bool linearDirty_ = true;
    mutable Affine linear_;  // rotation and scale only: recomputing it costs a sine and a cosine
    mutable Affine world_;
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t parentWorldStamp_ = 0;
    mutable const Transform* worldParent_ = nullptr;
};

// Layout of a UI object inside its parent's rectangle: anchors, pivot, anchored position, size delta.
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    std::unique_ptr<Component> Clone() const override;
    RectTransform* AsRect() override { return this; }

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    void SetSizeDeltaX(float x) { SetSizeDelta({x, sizeDelta_.y}); }
    void SetSizeDeltaY(float y) { SetSizeDelta({sizeDelta_.x, y}); }
    float anchoredZ() const { return anchoredZ_; }
    void SetAnchoredZ(float z);

    // Notes that something layout reads on this object changed (a rect value, the active flag, a
    // layout component's settings): moves the layout generation and marks this rect and the rects
    // above it, so a layout root whose tree holds no mark since it last looked skips its walk.
    void LayoutInputChanged() const;
    // The mark this rect's tree carried at the last change below it; newer than a watch taken with
    // NextLayoutMark() only if something below changed since.
    uint64_t layoutMark() const { return layoutMark_; }

    // The rectangle in local space, relative to the pivot.
    Rect rect() const { return CachedRect(); }
    Vec2 size() const { return CachedRect().size(); }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    void SetSize(Vec2 size);  // the size whatever the anchors
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    Rect WorldRect() const;  // axis-aligned bounds of the world corners
    // Stamps that change whenever the world matrix or the local rect does.
    struct Stamps {
        uint64_t world, rect;
        bool operator==(const Stamps&) const = default;
    };
    Stamps stamps() const {
        World();
        return {worldStamp_, rectStamp_};
    }
    // The same, for a walk down the tree that has just taken the parent's stamps.
    Stamps stampsAfterParent() const {
        WorldAfterParent();
        return {worldStamp_, rectStamp_};
    }

    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 p) override;

    // A root rect with no rect parent lays out against this size (the canvas sets it).
    Vec2 ParentSize() const;

private:
    friend class Transform;
    template <class T> bool Assign(T& field, T value);  // whether it changed
    void LayoutValueChanged() {
        layoutDirty_ = true;
        LayoutInputChanged();
    }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    float anchoredZ_ = 0;
    mutable uint64_t layoutMark_ = 0;
    mutable bool layoutDirty_ = true;  // a setter changed a value since the rect was last computed
    const RectTransform* RectParent() const;
    const Rect& CachedRect() const;
    // The rect alone, which a change of this rect's anchored position leaves as it is.
    const Rect& CurrentRect() const;
    // Brings rect and local position up to date; the parent's rect must already be.
    void RefreshLayout(const RectTransform* rectParent) const;
    // Whether rect and local position still hold under `rectParent`, as last worked out.
    bool LayoutHolds(const RectTransform* rectParent) const {
        return rectStamp_ != 0 && !layoutDirty_ && rectParent == layoutParent_ &&
               (rectParent ? rectParent->rectStamp_ : 0) == parentRectStamp_;
    }
    void RefreshCorners() const;
    Vec2 AnchorReference() const;  // where anchoredPosition is measured from, in the parent's local space
    // The anchor reference as worked out at a rect generation: only a change of a rect's size or
    // placement, or of the tree, moves it, and a tween sets the local position on every step.
    mutable Vec2 anchorReference_{};
    mutable uint64_t anchorReferenceAt_ = 0;  // the rect generation it holds at; zero before

    mutable Rect rect_{};
    mutable Vec3 layoutPosition_{};
    mutable uint64_t rectStamp_ = 0;
    mutable uint64_t rectCurrentAt_ = 0;  // the rect generation its rect was last known to hold at
    mutable uint64_t parentRectStamp_ = 0;
    mutable const RectTransform* layoutParent_ = nullptr;
    mutable Vec3 corners_[4]{};
    mutable Rect worldRect_{};
    mutable uint64_t cornersWorldStamp_ = 0;
    mutable uint64_t cornersRectStamp_ = 0;
};

}  // namespace engine

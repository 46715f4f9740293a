/*
 * Moves a content rectangle under a viewport by changing its anchored position, in answer to
 * drags, wheel steps, script calls and leftover motion. ContentBounds and ViewBounds give both
 * rectangles in one space; CalculateOffset compares them for the correction that closes a gap at
 * an edge, and NormalizedOn turns them into a fraction. A drag records its start in OnBeginDrag
 * and places the content in OnDrag, while LateUpdate samples velocity_ during it and spends it
 * afterwards on inertia or the elastic return. LateUpdate also compares the normalized position
 * with the last recorded one, so onValueChanged is raised there and not in the handlers.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/SmoothDamp.h"
#include "engine/loop/Time.h"

namespace engine {

REGISTER_COMPONENT(ScrollRect);

namespace {

// Returns a reference, so the per-axis code can write through it as well as read.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Dragging past an edge moves the content less and less, up to one viewport.
float RubberDelta(float overStretching, float viewSize) {
    // A view with no size would divide by zero below.
    if (viewSize <= 0) return 0;
    // With a view of 100, an overstretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and the
    // sign follows the overstretch.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

// Falls back to this object's own rect when the viewport reference yields nothing; null only when
// that is missing too.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get(this)) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get(this);
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // World corners are brought into the viewport's local space, the space ViewBounds uses, so the
    // two rectangles can be compared directly. A rotated content yields its axis-aligned box.
    Affine toView = v->LocalToWorld().Inverse();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec3& w : corners) {
        Vec3 p = toView.Apply(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    Rect view = ViewBounds();
    Vec2 pivot = c->pivot();
    if (bounds.width < view.width) {
        float extra = view.width - bounds.width;
        // With a view 100 wide, content 60 wide and pivot 0.5, extra is 40: the left edge moves
        // out by 20 and the width becomes 100.
        bounds.x -= extra * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        float extra = view.height - bounds.height;
        bounds.y -= extra * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

// Returns what must be added to the content's position, after a move by delta, to leave no gap at
// an edge. With the view at 0..100 and content at 0..300, a delta of 30 puts the left edge at 30
// and gives -30. ContentBounds is never smaller than the view, so at most one side of an axis has
// a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    float minX = c.x + delta.x, maxX = c.xMax() + delta.x;
    float minY = c.y + delta.y, maxY = c.yMax() + delta.y;
    if (horizontal) {
        if (minX > v.x) offset.x = v.x - minX;
        else if (maxX < v.xMax()) offset.x = v.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < v.yMax()) offset.y = v.yMax() - maxY;
        else if (minY > v.y) offset.y = v.y - minY;
    }
    return offset;
}

// An axis that is switched off keeps its present position, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get(this);
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::LocalCursor(Vec2 screen) const {
    RectTransform* v = viewRect();
    return v ? v->InverseTransformPoint({screen.x, screen.y, 0}).xy() : screen;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // A press stops a running fling at once, before it is known whether a drag follows.
    if (e.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get(this);
    if (e.button != 0 || !c) return;
    // From the press, so the content keeps up with the finger over the drag threshold too.
    pointerStartLocal_ = LocalCursor(e.pressPosition);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get(this);
    if (!dragging_ || e.button != 0 || !c) return;
    // Measured from the start of the drag instead of summed per event, so resistance at an edge
    // does not build up as drift.
    Vec2 position = contentStartPosition_ + (LocalCursor(e.position) - pointerStartLocal_);
    // The bounds describe the content where it is now, hence the difference and not the absolute
    // position.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The position now sits exactly on the edge; subtracting the damped distance puts it back past
    // that edge, by less than the pointer travelled.
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == 0) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get(this);
    if (!c) return;
    Vec2 delta = e.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With a single scrolling axis the larger of the two wheel movements drives it, so a
        // sideways wheel still scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate then pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get(this);
    if (!c) return;
    const float dt = Time::unscaledDeltaTime;
    Vec2 offset = CalculateOffset({});
    // The elastic return and inertia stay off during a drag, or they would fight the pointer.
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                // The spring starts from the fling's velocity and hands its own back, so the
                // motion carries on smoothly across frames.
                float speed = At(velocity_, axis);
                float smooth = elasticity;
                if (std::fabs(At(offset, axis)) < 0.5f) At(position, axis) += At(offset, axis);  // settle exactly
                else At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, smooth, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second, however many frames that takes.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jumpy pointer samples: a 0.02 s frame moves velocity_ a fifth of the
        // way to the new value, and frames of 0.1 s or longer take it whole.
        velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
    }
    // Recorded after all movement of this frame, dragging or not, so the first sample of a drag
    // has a recent position to compare with.
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
    Vec2 now = normalizedPosition();
    if (!(now == lastNotified_)) {
        bool first = lastNotified_.x < 0;
        lastNotified_ = now;
        if (!first) onValueChanged.Invoke(now);
    }
}

float ScrollRect::NormalizedOn(int axis) const {
    Rect c = ContentBounds(), v = ViewBounds();
    float contentSize = axis == 0 ? c.width : c.height;
    float viewSize = axis == 0 ? v.width : v.height;
    float contentMin = axis == 0 ? c.x : c.y;
    float viewMin = axis == 0 ? v.x : v.y;
    // With nothing hidden the division below would be by zero, so the result is just one end or
    // the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.f : 0.f;
    // Content from -50 to 250 under a view of 0..100 hides 200, of which 50 lies before the view:
    // 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* c = content.Get(this);
    if (!c) return;
    Rect cb = ContentBounds(), v = ViewBounds();
    float contentSize = axis == 0 ? cb.width : cb.height;
    float viewSize = axis == 0 ? v.width : v.height;
    float hidden = contentSize - viewSize;
    // The inverse of NormalizedOn: 0.25 with 200 hidden wants the content's low edge 50 before the
    // view's. The value is not limited to 0..1.
    float wantedMin = (axis == 0 ? v.x : v.y) - value * hidden;
    float shift = wantedMin - (axis == 0 ? cb.x : cb.y);
    if (std::fabs(shift) > 0.001f) {
        Vec2 p = c->anchoredPosition();
        At(p, axis) += shift;
        // Set directly, so this also moves an axis that is switched off for the user.
        c->SetAnchoredPosition(p);
    }
    // Stops both axes, even when the shift was too small to apply; otherwise a fling would carry
    // the content off the requested place.
    velocity_ = {};
}

// Absent keys keep their current values. Fields are written as they are read, so a failure leaves
// the earlier ones changed.
bool ScrollRect::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia",
                                "decelerationRate", "scrollSensitivity"},
                        error))
        return false;
    if ((props.contains("content") && !ReadString(props["content"], content.path)) ||
        (props.contains("viewport") && !ReadString(props["viewport"], viewport.path))) {
        error = "content and viewport must be paths";
        return false;
    }
    if ((props.contains("horizontal") && !ReadBool(props["horizontal"], horizontal)) ||
        (props.contains("vertical") && !ReadBool(props["vertical"], vertical)) ||
        (props.contains("inertia") && !ReadBool(props["inertia"], inertia))) {
        error = "horizontal, vertical and inertia must be true or false";
        return false;
    }
    if ((props.contains("elasticity") && !ReadFloat(props["elasticity"], elasticity)) ||
        (props.contains("decelerationRate") && !ReadFloat(props["decelerationRate"], decelerationRate)) ||
        (props.contains("scrollSensitivity") && !ReadFloat(props["scrollSensitivity"], scrollSensitivity))) {
        error = "elasticity, decelerationRate and scrollSensitivity must be numbers";
        return false;
    }
    if (props.contains("movementType")) {
        std::string m;
        // The result needs no check: m starts empty, and text that is none of the three names ends
        // in the error below.
        ReadString(props["movementType"], m);
        if (m == "elastic") movementType = MovementType::Elastic;
        else if (m == "clamped") movementType = MovementType::Clamped;
        else if (m == "unrestricted") movementType = MovementType::Unrestricted;
        else {
            error = "movementType must be elastic, clamped or unrestricted";
            return false;
        }
    }
    return true;
}

// Copies the settings only: the clone starts at rest, with no drag, no recorded position and no
// listeners.
std::unique_ptr<Component> ScrollRect::Clone() const {
    auto s = std::make_unique<ScrollRect>();
    CopyIdentityTo(*s);
    // CloneFor rewrites a target at or below this object as a path, so the copy finds the matching
    // object in its own tree.
    s->content = content.CloneFor(this);
    s->viewport = viewport.CloneFor(this);
    s->horizontal = horizontal;
    s->vertical = vertical;
    s->movementType = movementType;
    s->elasticity = elasticity;
    s->inertia = inertia;
    s->decelerationRate = decelerationRate;
    s->scrollSensitivity = scrollSensitivity;
    return s;
}

}  // namespace engine

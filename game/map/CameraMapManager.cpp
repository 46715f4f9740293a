/*
 * Turns camera-like requests for the map into the place and scale of the scrolling view's picture.
 * Awake finds the view, and without it or its picture a move does nothing. SetPosition is where
 * drags, each step of an animated move and zooms end, so the edge limits are applied there alone.
 * moving_ holds back a second animated move, but not a drag or a zoom.
 */
#include "map/CameraMapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(CameraMapManager);

void CameraMapManager::Awake() {
    MonoSingleton::Awake();
    view_ = engine::Handle<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
}

void CameraMapManager::OnEnable() {
    MonoSingleton::OnEnable();
    // With the "Decorate" entry stored the map opens at its closest look, otherwise at its full
    // width.
    SetSize(engine::Prefs::HasKey("Decorate") ? MinZoom : MaxZoom);
}

engine::ScrollRect* CameraMapManager::View() const { return view_.get(); }

engine::RectTransform* CameraMapManager::Picture() const {
    engine::ScrollRect* view = View();
    return view ? view->contentRect() : nullptr;
}

// The distance from the pivot to the view's centre is divided by the scale to give picture units.
// In a view 1600 high at scale 2, with the picture at (-300, -200), that is (300 / 2, (800 + 200)
// / 2) = (150, 500).
engine::Vec3 CameraMapManager::position() const {
    engine::ScrollRect* view = View();
    engine::RectTransform* picture = Picture();
    if (!view || !picture) return {};
    const engine::Rect v = view->ViewBounds();
    const float scale = picture->localScale().x;
    // The picture's pivot sits at anchoredPosition from the view's bottom centre.
    const engine::Vec2 centre{v.x + v.width * 0.5f, v.y + v.height * 0.5f};
    const engine::Vec2 pivot{v.x + v.width * 0.5f + picture->anchoredPosition().x, v.y + picture->anchoredPosition().y};
    return {(centre.x - pivot.x) / scale, (centre.y - pivot.y) / scale, 0};
}

void CameraMapManager::SetPosition(engine::Vec2 point) {
    engine::ScrollRect* view = View();
    engine::RectTransform* picture = Picture();
    if (!view || !picture) return;
    const engine::Rect v = view->ViewBounds();
    const float scale = picture->localScale().x;
    // The reverse of position(): the point (150, 500) at scale 2 in a view 1600 high puts the
    // picture at (-300, 800 - 1000 = -200).
    picture->SetAnchoredPosition({-point.x * scale, v.height * 0.5f - point.y * scale});
    // Keep the picture over the whole view, as a drag would.
    const engine::Rect c = view->ContentBounds();
    engine::Vec2 offset{};
    // A wider picture is pulled back by the gap at an edge: a left edge 40 inside the view gives
    // an offset of -40. A picture no wider than the view is centred instead.
    if (c.width > v.width) {
        if (c.x > v.x) offset.x = v.x - c.x;
        else if (c.x + c.width < v.x + v.width) offset.x = v.x + v.width - (c.x + c.width);
    } else {
        offset.x = -picture->anchoredPosition().x;
    }
    // A picture no taller than the view keeps its height as asked; there is no centring on this
    // axis.
    if (c.height > v.height) {
        if (c.y > v.y) offset.y = v.y - c.y;
        else if (c.y + c.height < v.y + v.height) offset.y = v.y + v.height - (c.y + c.height);
    }
    picture->SetAnchoredPosition(picture->anchoredPosition() + offset);
}

void CameraMapManager::MoveByTouch(engine::Vec3 delta) {
    const engine::Vec3 at = position();
    SetPosition({at.x + delta.x, at.y + delta.y});
}

void CameraMapManager::MoveCamera(engine::Vec3 target, float duration, std::function<void()> callback) {
    // A move asked for while one runs is dropped, and its callback is never called.
    if (moving_) return;
    engine::ScrollRect* view = View();
    if (!view) return;
    // Stops a fling still running, which would pull against the tween.
    view->StopMovement();
    moving_ = true;
    const engine::Vec3 from = position();
    engine::Handle<CameraMapManager> self(this);
    // The tween runs a fraction from 0 to 1 between two picture points, so a zoom during the move
    // does not disturb its path.
    tweenMove = engine::Tweens::To(
                    [] { return 0.f; },
                    [self, from, target](float t) {
                        if (self) self->SetPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t});
                    },
                    1.f, duration, gameObject())
                    .OnComplete([self, callback = std::move(callback)] {
                        if (self) {
                            // Cleared before the callback, so that the callback may start the next
                            // move.
                            self->moving_ = false;
                            self->tweenMove = {};
                        }
                        if (callback) callback();
                    });
}

void CameraMapManager::MoveMapToElement(engine::Vec3 target, bool isZoom, float duration, std::function<void()> callback) {
    MoveCamera(target, duration, std::move(callback));
    if (isZoom) ZoomCamera(DefaultZoom);
}

void CameraMapManager::ZoomCamera(float) { SetSize(DefaultZoom); }

void CameraMapManager::ZoomByTouch(float increment) { SetSize(size_ - increment); }

void CameraMapManager::SetOrthographicSize(float size, float min, float max) {
    size = std::clamp(size, min, max);
    engine::RectTransform* picture = Picture();
    if (!picture) {
        size_ = size;
        return;
    }
    // The point at the view's centre stays there while the picture grows or shrinks.
    const engine::Vec3 centre = position();
    // The centre is read above, before the scale changes; read afterwards it would be a different
    // point.
    size_ = size;
    // Size 16 gives scale 1, size 8 gives 2 and size 5 gives 3.2.
    const float scale = MaxZoom / size_;
    picture->SetLocalScale({scale, scale, 1});
    SetPosition({centre.x, centre.y});
}

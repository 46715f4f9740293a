#pragma once
// Pans and zooms the world map. The map is a tall picture inside a scrolling view, so the "camera"
// is the view onto that picture: its position is the picture point at the view's centre and its
// size follows an orthographic camera's (16 shows the whole width, 5 is the closest look). One
// move at a time; drags, flings and the edges are the scrolling view's.
#include <functional>

#include "core/events/MonoSingleton.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class ScrollRect;
class RectTransform;
}  // namespace engine

class CameraMapManager : public MonoSingleton<CameraMapManager> {
public:
    static constexpr float MaxZoom = 16.f;
    static constexpr float MinZoom = 5.f;
    static constexpr float DefaultZoom = 7.f;
    static constexpr float MovementDuration = 1.f;

    // The map's own camera only: a temporary one from Instance() would have no view to move.
    static CameraMapManager* instance() { return Current(); }

    // Moves the view by a camera delta: the picture goes the other way, as under a camera.
    void MoveByTouch(engine::Vec3 delta);
    // Centres the view on a picture point (the picture's local units); ignored while a move runs.
    void MoveCamera(engine::Vec3 target, float duration, std::function<void()> callback);
    void MoveCamera(engine::Vec3 target, std::function<void()> callback) { MoveCamera(target, MovementDuration, std::move(callback)); }
    void MoveMapToElement(engine::Vec3 target, bool isZoom, float duration, std::function<void()> callback);
    void ZoomCamera(float targetZoom);
    // The size becomes its size minus `increment`, kept within [MinZoom, MaxZoom].
    void ZoomByTouch(float increment);

    float orthographicSize() const { return size_; }
    // The size kept within [min, max]; the point at the view's centre stays there.
    void SetOrthographicSize(float size, float min, float max);
    // The picture point at the view's centre.
    engine::Vec3 position() const;
    // Centres the view on a picture point at once, keeping the picture over the whole view.
    void SetPosition(engine::Vec2 point);
    engine::RectTransform* Picture() const;

    engine::Tween tweenMove;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetSize(float size) { SetOrthographicSize(size, MinZoom, MaxZoom); }
    engine::ScrollRect* View() const;

    engine::Handle<engine::ScrollRect> view_;
    float size_ = MaxZoom;
    bool moving_ = false;
};

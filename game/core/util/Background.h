#pragma once
// Whether an interface rectangle can be seen on screen, corner by corner, and switching its own
// object off while it cannot.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

class Background : public engine::Behaviour {
public:
    Background() { receivesFrameCalls_ = false; }

    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Camera> mainCam;
    engine::Rect screenBounds{};  // the screen when the component was created
    engine::Vec3 objectCorners[4]{};
    int visibleCorners = 0;
    engine::Vec3 tempScreenSpaceCorner{};

    void Awake() override;
    int CountCornersVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera);
    bool IsVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera);
    bool IsFullyVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera);
    void CheckInvi();
    void OnDestroy() override { CancelInvoke(); }
};

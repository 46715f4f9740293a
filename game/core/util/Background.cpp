/*
 * Projects the four corners of a rectangle to screen points and counts those inside the screen.
 * Awake caches the rectangle, camera and screen size; CheckInvi uses them to switch the object on
 * or off. Frame calls are off, so CheckInvi runs only when called.
 */
#include "core/util/Background.h"

#include "engine/core/Registry.h"
#include "engine/platform/SystemInfo.h"

REGISTER_COMPONENT(Background);

void Background::Awake() {
    // Empty when the transform is not a RectTransform; the count is then 0 and CheckInvi switches
    // the object off.
    rect = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    mainCam = engine::Handle<engine::Camera>(engine::Camera::main());
    screenBounds = {0.f, 0.f, static_cast<float>(engine::SystemInfo::screenWidth()),
                    static_cast<float>(engine::SystemInfo::screenHeight())};
}

int Background::CountCornersVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera) {
    // Reset before the null check, so a failed call does not leave an earlier count behind.
    visibleCorners = 0;
    if (!rectTransform || !camera) return 0;
    rectTransform->GetWorldCorners(objectCorners);
    for (const engine::Vec3& corner : objectCorners) {
        tempScreenSpaceCorner = camera->WorldToScreenPoint(corner);
        // The near edge is inside and the far edge outside: on a 1920-wide screen x = 0 counts and
        // x = 1920 does not.
        const bool inX = tempScreenSpaceCorner.x >= screenBounds.x && tempScreenSpaceCorner.x < screenBounds.x + screenBounds.width;
        const bool inY = tempScreenSpaceCorner.y >= screenBounds.y && tempScreenSpaceCorner.y < screenBounds.y + screenBounds.height;
        if (inX && inY) ++visibleCorners;
    }
    return visibleCorners;
}

bool Background::IsVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

bool Background::IsFullyVisibleFrom(engine::RectTransform* rectTransform, engine::Camera* camera) {
    return CountCornersVisibleFrom(rectTransform, camera) == 4;
}

void Background::CheckInvi() { gameObject()->SetActive(IsVisibleFrom(rect.get(), mainCam.get())); }

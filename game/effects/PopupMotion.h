#pragma once
// The open and close movement the small map popups share: a bounce to full size with the
// background dimming after it, and a quick shrink before they go; all on real time.
#include <functional>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace PopupMotion {
void Open(engine::GameObject* popup, engine::Image* imgBlack);
// `then` runs once the shrink has ended, unless the popup is gone by then.
void Close(engine::GameObject* popup, std::function<void()> then);
}  // namespace PopupMotion

#pragma once
// Small UI conveniences: hex colours, alpha, clearing a list's content, resetting a transform and
// a counting label.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct UIUtils {
    // "B86D37" (either letter case, no "#"): red, green and blue bytes, alpha 1. Fewer than six
    // hex digits are logged and read as white.
    static engine::Color HexToColor(std::string_view hex);
    static void SetAlphaImg(engine::Image* img, float alpha);
    // Destroys (at the end of the frame) the object of every direct child.
    static void Destroy(engine::Transform* rectContent);
    // Scale 1, no rotation, position 0.
    static void Reset(engine::Transform* _transform);
    // Counts a label from `countFrom` to `countTo` over `timeCount` real seconds, showing
    // strAdd + number, then calls `callBack`.
    static void OnPlayCountAnimation(int countFrom, int countTo, float timeCount, engine::Text* txtCount,
                                     const std::string& strAdd, std::function<void()> callBack);
};

#pragma once
// Names of the current restaurant's content and the small art steps the kitchen repeats: sprites
// and skeletons looked up by the names the kitchen uses, animations set on track 0 at a speed,
// item levels read for art names.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

struct KitchenArt {
    // The restaurant's sprite of that name; a name the content lacks logs once and draws as itself.
    static std::string ResSprite(const std::string& name);
    static std::string ResSkeleton(const std::string& name);

    // Sets `name` on track 0 at time scale `speed`; null when there is no skeleton or no such animation.
    static engine::TrackEntryPtr Play(engine::SkeletonGraphic* skeleton, const std::string& name, bool loop, float speed = 1.f);
    static engine::TrackEntryPtr Play(const engine::Handle<engine::SkeletonGraphic>& skeleton, const std::string& name, bool loop,
                                      float speed = 1.f) {
        return Play(skeleton.get(), name, loop, speed);
    }
    // a / b, or 1 when b is not positive (a speed must never divide by zero).
    static float Speed(float a, float b) { return b > 0.f ? a / b : 1.f; }
    // Rebuilds the skeleton from its data, skin and starting animation.
    static void Reinit(const engine::Handle<engine::SkeletonGraphic>& skeleton);
    // The restaurant sprite on the image, at the sprite's own size when `nativeSize`.
    static void SetResSprite(engine::Image* image, const std::string& name, bool nativeSize);
    static void Show(engine::Image* image, bool show);

    // Level (1 to 3) of item `item` of the current restaurant, as text for art names.
    static int Level(int item);
    static std::string Lv(int item) { return std::to_string(Level(item)); }
};

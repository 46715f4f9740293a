#pragma once
// Flies a reward icon across the screen, over every popup, and reports its arrival.
#include <functional>
#include <string>

#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

struct AnimationController {
    using GiftMoveType = Grillmoor::Base::Animation::GiftMoveType;
    // Seconds of real time a flight takes, so a paused level still sees its rewards land.
    static constexpr float FlightSeconds = 0.8f;

    // An image of `sprite` at `size` flies from `start` to `target` (world positions) on the path of
    // `moveType`; `onComplete` runs once, on arrival or when the flight is cut short by its canvas
    // going away, so a reward tied to it is never lost. Without a canvas it runs at once.
    static engine::GameObject* Move(const std::string& sprite, engine::Vec2 size, GameSetting::FlyColors colors,
                                    engine::Vec3 start, engine::Vec3 target, GiftMoveType moveType,
                                    std::function<void()> onComplete, int value = 0);
};

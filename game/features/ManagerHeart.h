#pragma once
// The lives timer of the current scene: turns the time elapsed since the last refill into hearts and
// keeps the refill clock in step. Its display belongs to the top bars.
#include <any>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ManagerHeart : public SceneSingleton<ManagerHeart> {
public:
    // The timer of the running scene; null when the scene has none.
    static ManagerHeart* Instance() { return Current(); }
    // The scene's first timer keeps the refill clock; a later one must not restart the count.
    static constexpr bool KeepFirst = true;


    // Below the maximum, one heart per full regeneration period since the refill clock, the clock
    // moved on by the time used; at the maximum the clock stops.
    void updateHeart();
    // Event handler (its arguments are not read): after the hearts changed elsewhere, stops the refill
    // clock at the maximum with the countdown reading "Full", and redraws both top bars' hearts.
    void PlusHeart();

    // The refill countdown's label; may be absent.
    engine::Handle<engine::Text> txtTime;
};

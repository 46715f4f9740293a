#pragma once
// Engine-internal: advances skeletons, clip animations and particle systems once a frame in the
// frame loop's Animation phase.
#include <functional>

namespace engine {

// Something the animation phase advances; it registers itself for its whole life.
class Animated {
public:
    Animated();
    virtual ~Animated();
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;

    // Called once a frame while registered; the owner decides whether it is active.
    virtual void AdvanceAnimation() = 0;

private:
    int animatedId_ = 0;
};

struct AnimationSystem {
    // Hooks the Animation phase once per run; systems survive Engine::Init/Shutdown.
    static void EnsureRegistered();
    static int LiveCount();
};

// Seconds to advance by this frame: scaled frame time, or real frame time when `unscaled`.
float AnimationDelta(bool unscaled);

}  // namespace engine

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

    // Called once a frame while registered and not idle; the owner decides whether it is active.
    virtual void AdvanceAnimation() = 0;

protected:
    // An idle one is not advanced at all until it is woken; it keeps its place in the creation
    // order. Woken during the frame's advances, it is advanced this frame if its turn has not passed.
    void SetIdle(bool idle);
    bool isIdle() const { return idle_; }

private:
    int animatedId_ = 0;
    bool idle_ = false;
};

struct AnimationSystem {
    // Hooks the Animation phase once per run; systems survive Engine::Init/Shutdown.
    static void EnsureRegistered();
    static int LiveCount();
};

// Seconds to advance by this frame: scaled frame time, or real frame time when `unscaled`.
float AnimationDelta(bool unscaled);

}  // namespace engine

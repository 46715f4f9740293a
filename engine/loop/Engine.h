#pragma once
// The frame loop. One frame, in order: input, main-thread queue, Start, Update, routines,
// LateUpdate, tweens, animations, physics (fixed steps), render, end-of-frame routines,
// destruction, pending scene activation.
#include <functional>
#include <string>

namespace engine {

enum class Phase { Input, Tweens, Animation, Physics, Render, EndOfFrame };

struct Engine {
    // A fresh engine: empty active scene, time at zero, no systems' state (systems stay registered).
    static void Init();
    // Destroys every object (running OnDisable/OnDestroy) and clears all engine state.
    static void Shutdown();
    static bool IsInitialized();

    // Runs one frame that lasted `realDelta` seconds of real time.
    static void Frame(double realDelta);

    // Engine subsystems (tweens, animation, physics, renderer, input) hook into their phase.
    // A Physics system is called once per fixed step. Returns an id for RemoveSystem. The frame
    // calls a copy of `fn`, made again whenever the set of systems changes: keep state outside it.
    static int AddSystem(Phase phase, std::string name, std::function<void()> fn);
    static void RemoveSystem(int id);

    // Called before the engine clears its state, so subsystems can drop theirs.
    static void AddResetListener(std::function<void()> fn);

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
};

}  // namespace engine

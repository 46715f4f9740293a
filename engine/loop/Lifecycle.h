#pragma once
// Engine-internal: runs behaviour hooks safely and keeps the per-frame call list.
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// The per-frame hooks; a behaviour is called only for those it overrides.
enum class FrameHook { Update, LateUpdate, FixedUpdate };

struct Lifecycle {
    // Runs a hook; an exception is logged with its origin and the frame carries on. Templates, so
    // a lambda is called as it is instead of being wrapped in a std::function on every call.
    template <class F>
    static void Call(Behaviour* b, std::string_view hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            CallFailed(b, hook, e.what());
        } catch (...) {
            CallFailed(b, hook, nullptr);
        }
    }
    template <class F>
    static void Guard(std::string_view origin, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            GuardFailed(origin, e.what());
        } catch (...) {
            GuardFailed(origin, nullptr);
        }
    }

    // Hooks for a behaviour whose object just became active (Awake once, then OnEnable).
    static void Activate(Behaviour* b);
    // Hooks for a behaviour whose object just became inactive: OnDisable, routines stop.
    static void Deactivate(Behaviour* b);
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    // Activates every behaviour of a freshly built, active subtree, parents first.
    static void ActivateTree(GameObject* root);
    // OnDisable/OnDestroy for a subtree about to be freed.
    static void TearDown(GameObject* root);
    static void TearDown(Component* c);

    static void Unregister(Behaviour* b);
    // After a change to whether `b` has started or is enabled: its per-frame calls follow it.
    static void RefreshGates(Behaviour* b);

    // Destroy(object, delay): removed at the end of the first frame whose scaled time reaches `at`.
    static void QueueDestroy(class Object* object, double at);
    static void ProcessDestroyQueue();

    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunFixedUpdate();
    static void Compact();
    static void Clear();
    static int RegisteredCount();  // behaviours called for at least one per-frame hook
    static int RegisteredCount(FrameHook hook);

private:
    // Log the exception (`what` is null for one that is not a std::exception).
    static void CallFailed(Behaviour* b, std::string_view hook, const char* what);
    static void GuardFailed(std::string_view origin, const char* what);
    static void Register(Behaviour* b);
    static void RunHook(int hook);
};

}  // namespace engine

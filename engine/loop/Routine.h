#pragma once
// Timed routines: C++20 coroutines owned by a Behaviour, resumed by the frame loop.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

class Behaviour;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Scaled, ScaledAt, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    int frame = 0;
    uint64_t routine = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        uint64_t entryId = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    CoHandle Release() { auto h = handle_; handle_ = nullptr; return h; }

    // `co_await Other()` runs the other routine on the same owner and resumes when it ends.
    struct ChildAwaiter {
        CoHandle child;
        uint64_t childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(CoHandle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    CoHandle handle_;
};

// Base of the simple awaiters: records what the routine waits for.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h);
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);            // scaled time
WaitAwaiter WaitRealtime(float seconds);    // real time, runs while time scale is 0
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();                   // after this frame has been drawn
WaitAwaiter NextFixedStep();
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitFor(RoutineHandle other);   // until another running routine ends
WaitAwaiter WaitUntilTime(double scaledTime);  // an exact point on the scaled clock

// The routine scheduler, driven by the frame loop.
struct Routines {
    static RoutineHandle Start(Behaviour* owner, Routine routine, std::string invokeName = {});
    static void Stop(RoutineHandle handle);
    static void StopAll(const Behaviour* owner);
    static void StopInvokes(const Behaviour* owner, const std::string* name);  // null: every invoke
    static bool IsInvoking(const Behaviour* owner, const std::string* name);
    static bool IsRunning(RoutineHandle handle);
    static int Count();

    static void RunPhase(WaitKind phase);  // WaitKind::None runs the per-frame waits
    static void Reap();
    static void Clear();
};

}  // namespace engine

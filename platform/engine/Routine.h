#pragma once
#include <coroutine>
#include <functional>
#include <memory>

struct RoutineTask;

// A routine is a coroutine a Behaviour runs over several frames:
//     Routine Blink() { co_await WaitForSeconds(0.5f); ... }
//     StartRoutine(Blink());
// It does nothing until started. StartRoutine runs it at once up to its first co_await; after that it
// resumes in the phase its wait belongs to (see docs/engine.md). Awaiting another Routine runs that one
// inline and carries on when it ends. A routine may only co_await the waits below and other Routines.
// Write routines as member or free functions taking their inputs by value: a capturing lambda called
// in place is gone before its routine resumes, and so are its captures.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;           // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;  // logged; the whole started routine ends
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    // Only inside another routine: co_await Child();
    Awaiter operator co_await() const& noexcept { return Awaiter{handle}; }

private:
    friend class World;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// What StartRoutine returns; StopRoutine takes it. Stays safe to hold after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;  // started, not finished, not stopped

private:
    friend class World;
    friend class Behaviour;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    std::weak_ptr<RoutineTask> task;
};

// [SECTION] Waits. Each resumes the routine at most once per frame and never in the frame it began,
// except WaitForEndOfFrame (this frame's end) and WaitForFixedUpdate (the next fixed step).

// Scaled seconds: stops while Time::timeScale() is 0. Resumes in the routine phase of the first frame
// whose Time::time() has reached the start time plus seconds.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
    float seconds;
};

// Unscaled seconds: runs on while the game is paused by timeScale 0.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
    float seconds;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine phase count frames later; counts below 1 mean 1.
struct WaitFrames {
    explicit WaitFrames(int count) : count(count) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
    int count;
};

// Tested once at the co_await (true: no wait at all), then once per frame in the routine phase.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// Resumes right after FixedUpdate of the next fixed step, before the physics step. Waits as long as
// timeScale 0 holds fixed steps back.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, before deferred destruction (from an end-of-frame resume: the next).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

/*
 * Links coroutine frames into one started routine and passes control between them. Awaiting a
 * child gives it the parent's task, records the parent as its continuation and makes the child the
 * task's current frame; when the child ends, control returns to the parent. The wait types instead
 * hand the routine to World::Suspend with a wait kind and an amount.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

// The source is left empty, so only one Routine ever destroys the frame.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Chooses what runs after a frame ends. If A awaits B, the end of B makes A current and resumes it
// through the returned handle, which does not deepen the stack. A has no continuation, so its own
// end marks the task finished. After a failure or a stop no parent is resumed, and control goes
// back to whoever resumed the routine.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    const bool ended = task && (task->failed || task->stopped);
    if (promise.continuation && !ended) {
        if (task) task->current = promise.continuation;
        return promise.continuation;
    }
    if (task && !promise.continuation) task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight to read its message; both handlers keep it from leaving
        // this noexcept function.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string owner = task && task->owner ? "'" + task->owner->name() + "'" : "a routine";
    Log::Error("Routine of " + owner + " ended by an exception: " + what);
    if (task) task->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    if (promise.task) promise.task->current = child;
    return child;
}

bool RoutineHandle::IsRunning() const {
    // The handle does not keep the task alive, so an expired pointer counts as not running.
    std::shared_ptr<RoutineTask> state = task.lock();
    return state && !state->retired && !state->finished && !state->stopped && !state->failed;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::Realtime, seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::Frames, 1.0);
}

void WaitFrames::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::Frames, count);
}

void WaitUntil::await_suspend(Routine::Handle routine) noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::Until, 0.0, std::move(predicate));
}

void WaitForFixedUpdate::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::FixedStep, 0.0);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const noexcept {
    World::Get().Suspend(routine, RoutineTask::Wait::EndOfFrame, 0.0);
}

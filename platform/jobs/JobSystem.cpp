/*
 * Cuts an index range into batches and runs them on a shared oneTBB arena, or on the calling
 * thread when the thread count is 1. Each job gets a JobState that copies of its handle share;
 * Complete waits on it and passes on the job's exception. The arena and the thread count are plain
 * globals, which is why scheduling belongs to one thread.
 */
#include "platform/jobs/JobSystem.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <utility>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include "platform/log/Log.h"

namespace {

int requestedThreads = 0;  // 0: one per hardware thread
// Built on first use with the thread count of that moment; each threaded job also holds a
// reference to its arena.
std::shared_ptr<tbb::task_arena> sharedArena;

int EffectiveThreads() {
    return requestedThreads > 0 ? requestedThreads : std::max(1, tbb::info::default_concurrency());
}

std::shared_ptr<tbb::task_arena> Arena() {
    if (!sharedArena) sharedArena = std::make_shared<tbb::task_arena>(EffectiveThreads());
    return sharedArena;
}

}  // namespace

struct JobState {
    std::shared_ptr<tbb::task_arena> arena;  // null for a job that ran inline
    tbb::task_group group;
    std::exception_ptr failure;  // an inline job's exception, handed over at Complete
    std::atomic<bool> finished{false};
    bool waited = false;

    void Wait() {
        if (waited) return;
        // Set before waiting, so that a wait that throws is not repeated by the destructor.
        waited = true;
        if (arena) arena->execute([this] { group.wait(); });
    }

    ~JobState() {
        // An exception leaving a destructor would end the program, so it is logged instead.
        try {
            Wait();
        } catch (const std::exception& e) {
            Log::Error(std::string("A job failed and nobody completed it: ") + e.what());
        } catch (...) {
            Log::Error("A job failed and nobody completed it");
        }
    }
};

void JobHandle::Complete() {
    if (!state) return;
    // Empties this handle even if the wait throws, while done keeps the state alive.
    const std::shared_ptr<JobState> done = std::move(state);
    done->Wait();  // rethrows a worker's exception
    // Cleared as it is thrown, so another copy of the handle does not throw it again.
    if (done->failure) std::rethrow_exception(std::exchange(done->failure, nullptr));
}

bool JobHandle::IsCompleted() const {
    return !state || state->finished.load(std::memory_order_acquire);
}

JobHandle JobSystem::ScheduleBatches(std::size_t count, std::size_t batchSize,
                                     std::function<void(std::size_t, std::size_t)> job) {
    JobHandle handle;
    if (count == 0 || !job) return handle;
    batchSize = std::max<std::size_t>(1, batchSize);
    // Rounds up: 130 indices in batches of 64 give 3, the last covering [128, 130).
    const std::size_t batches = (count + batchSize - 1) / batchSize;
    auto runBatches = [count, batchSize, job = std::move(job)](std::size_t first, std::size_t last) {
        for (std::size_t b = first; b < last; ++b) job(b * batchSize, std::min(count, (b + 1) * batchSize));
    };

    handle.state = std::make_shared<JobState>();
    if (EffectiveThreads() == 1) {
        // Nothing goes into the task group on this path, so there is nothing to wait for.
        handle.state->waited = true;
        handle.state->finished = true;
        try {
            runBatches(0, batches);
        } catch (...) {
            handle.state->failure = std::current_exception();
        }
        return handle;
    }
    JobState& state = *handle.state;
    state.arena = Arena();
    // The task holds a plain reference to the state: ~JobState waits for the group, so the state
    // outlives the task. Running inside the arena keeps the job within its thread limit.
    state.arena->execute([&state, batches, runBatches = std::move(runBatches)]() mutable {
        state.group.run([&state, batches, runBatches = std::move(runBatches)] {
            struct MarkFinished {
                JobState& state;
                // Runs on a throw as well, so a failed job also counts as completed.
                ~MarkFinished() { state.finished.store(true, std::memory_order_release); }
            } mark{state};
            // One task per batch: the cut never depends on how many workers there are.
            tbb::parallel_for(
                tbb::blocked_range<std::size_t>(0, batches, 1),
                [&](const tbb::blocked_range<std::size_t>& range) { runBatches(range.begin(), range.end()); },
                tbb::simple_partitioner());
        });
    });
    return handle;
}

JobHandle JobSystem::Schedule(std::size_t count, std::function<void(std::size_t)> job,
                              std::size_t batchSize) {
    // Checked here because the wrapping lambda below is never empty, so ScheduleBatches could not
    // notice.
    if (!job) return {};
    return ScheduleBatches(count, batchSize, [job = std::move(job)](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) job(i);
    });
}

void JobSystem::Run(std::size_t count, std::function<void(std::size_t)> job, std::size_t batchSize) {
    Schedule(count, std::move(job), batchSize).Complete();
}

void JobSystem::SetThreadCount(int count) {
    if (count < 0) {
        Log::Error("JobSystem::SetThreadCount(" + std::to_string(count) + ") ignored: use 0 for the default");
        return;
    }
    if (count == requestedThreads) return;
    requestedThreads = count;
    sharedArena.reset();  // running jobs keep the old arena alive until they are completed
}

int JobSystem::threadCount() {
    return EffectiveThreads();
}

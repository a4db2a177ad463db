#pragma once
#include <cstddef>
#include <functional>
#include <memory>

struct JobState;

// A scheduled job. Complete() waits for it; the last copy of a handle waits too when it goes, so the
// arrays a job writes are never freed under it.
class JobHandle {
public:
    JobHandle() = default;  // an empty handle counts as completed

    // Waits until every index ran. A job that threw rethrows its first exception here, once.
    void Complete();
    bool IsCompleted() const;

private:
    friend class JobSystem;
    std::shared_ptr<JobState> state;
};

// Per-index jobs over fixed arrays on oneTBB worker threads. The indices are cut into batches of
// batchSize consecutive indices, always the same way whatever the number of threads, and every index
// runs exactly once; a job whose indices only touch their own elements (or fold one batch into one slot)
// gives the same result with any number of threads. Schedule from the main thread only.
class JobSystem {
public:
    JobSystem() = delete;

    // Runs job(i) for every i in [0, count) on the workers; returns at once.
    static JobHandle Schedule(std::size_t count, std::function<void(std::size_t index)> job,
                              std::size_t batchSize = 64);
    // Runs job(begin, end) once per batch: [0, b), [b, 2b), ... with b = batchSize (0 is taken as 1).
    static JobHandle ScheduleBatches(std::size_t count, std::size_t batchSize,
                                     std::function<void(std::size_t begin, std::size_t end)> job);
    // Schedule and Complete in one.
    static void Run(std::size_t count, std::function<void(std::size_t index)> job,
                    std::size_t batchSize = 64);

    // Number of threads jobs may use. 1 runs every job on the calling thread, inside Schedule (tests and
    // debugging); 0 restores the default, one per hardware thread. Change it only while no job is running.
    static void SetThreadCount(int count);
    static int threadCount();
};

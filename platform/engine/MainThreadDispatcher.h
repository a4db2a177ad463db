#pragma once
#include <cstddef>
#include <functional>

// Hands work from other threads (network replies, job results) back to the main thread, where all game
// code runs. The frame loop calls RunPending once at the start of every frame.
class MainThreadDispatcher {
public:
    MainThreadDispatcher() = delete;

    // Queues work for the main thread. Safe from any thread, including from inside posted work.
    static void Post(std::function<void()> work);

    // Main thread only. Runs everything posted before this call, in posting order; work posted while it
    // runs waits for the next call, so a task that re-posts itself cannot stall the frame.
    static void RunPending();

    // Drops queued work without running it; the host calls it on teardown so a new engine starts clean.
    static void Clear();

    static std::size_t PendingCount();
};

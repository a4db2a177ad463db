#include "platform/engine/MainThreadDispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;  // guarded by queueMutex
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    // Run outside the lock: the work may post more, and other threads must not wait on game code.
    for (auto& work : batch) work();
}

void MainThreadDispatcher::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(queueMutex);
        dropped.swap(queue);
    }
    // Destroyed here, unlocked: a captured object's destructor may post.
}

std::size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

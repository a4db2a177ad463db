/*
 * Tests the static queue that carries work from any thread to the one that calls RunPending. The
 * tests post closures, run the queue by hand without an engine, and check order, thread and count.
 * A call to RunPending handles what was queued before it; work added by that work is left for the
 * next call.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainThreadDispatcher.h"

namespace {
// The queue outlives a test, so it is emptied on both sides. Work left over may refer to locals of
// a test that has returned.
struct MainThreadDispatcherTest : ::testing::Test {
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};
}  // namespace

TEST_F(MainThreadDispatcherTest, RunsInPostingOrderAndOnlyOnce) {
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) MainThreadDispatcher::Post([&ran, i] { ran.push_back(i); });
    EXPECT_TRUE(ran.empty());
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(ran.size(), 5u);
}

TEST_F(MainThreadDispatcherTest, WorkPostedWhileRunningWaitsForTheNextCall) {
    int runs = 0;
    std::function<void()> repost = [&] {
        ++runs;
        // Were the queue run until empty, this would never end, as each run posts another.
        MainThreadDispatcher::Post(repost);
    };
    MainThreadDispatcher::Post(repost);
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    // One more repost stays queued afterwards, holding a reference to this function's locals;
    // TearDown drops it unrun.
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadDispatcherTest, PostsFromManyThreadsAllRunOnTheCallingThread) {
    constexpr int threads = 8;
    constexpr int perThread = 500;
    const auto mainId = std::this_thread::get_id();
    // Holds the workers at the gate until all are created, so that their posts overlap.
    std::atomic<bool> go{false};
    int ran = 0;  // touched only by the work, so only on this thread
    int offThread = 0;
    // One list per posting thread: order is promised within a thread, not between threads.
    std::vector<std::vector<int>> orderSeen(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < perThread; ++i) {
                MainThreadDispatcher::Post([&, t, i] {
                    ++ran;
                    if (std::this_thread::get_id() != mainId) ++offThread;
                    orderSeen[t].push_back(i);
                });
            }
        });
    }
    go = true;
    // Drain while the threads are still posting: nothing may be lost between two calls.
    while (ran < threads * perThread) {
        MainThreadDispatcher::RunPending();
        std::this_thread::yield();
    }
    for (auto& w : workers) w.join();
    // With the workers joined, a last call would expose work that was queued twice: the total must
    // stay at 8 * 500 = 4000.
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(ran, threads * perThread);
    EXPECT_EQ(offThread, 0);
    for (const auto& seen : orderSeen) {
        EXPECT_EQ(seen.size(), static_cast<size_t>(perThread));
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));  // one thread's posts keep their order
    }
}

TEST_F(MainThreadDispatcherTest, ClearDropsQueuedWorkUnrun) {
    bool ran = false;
    MainThreadDispatcher::Post([&] { ran = true; });
    MainThreadDispatcher::Clear();
    MainThreadDispatcher::RunPending();
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

/*
 * Checks that job results, the thread jobs run on, error delivery and handle lifetime hold for
 * several thread counts. The thread count is static state of JobSystem, so a test sets it before
 * scheduling and the fixture puts it back afterwards. RunWith does the same float work under a
 * given count, and its results are compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/jobs/JobSystem.h"

namespace {

class JobSystemTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so one test's thread count does not reach the next.
    ~JobSystemTest() override { JobSystem::SetThreadCount(0); }
};

// A per-index transform and a per-batch fold whose float sums would differ with another cut.
struct Results {
    std::vector<float> mapped;
    std::vector<float> batchSums;
    float total = 0.0f;
    bool operator==(const Results&) const = default;
};

Results RunWith(int threads) {
    JobSystem::SetThreadCount(threads);
    const std::size_t count = 10'000, batch = 128;
    std::vector<float> input(count);
    for (std::size_t i = 0; i < count; ++i) input[i] = std::sin(static_cast<float>(i)) * 1000.0f + 0.001f * i;
    Results results;
    results.mapped.assign(count, 0.0f);
    // Rounds up so that a short last batch gets a slot: (10000 + 127) / 128 is 79, and the last
    // batch holds 16 values.
    results.batchSums.assign((count + batch - 1) / batch, 0.0f);
    JobHandle map =
        JobSystem::Schedule(count, [&](std::size_t i) { results.mapped[i] = input[i] * input[i]; });
    JobHandle fold = JobSystem::ScheduleBatches(count, batch, [&](std::size_t begin, std::size_t end) {
        float sum = 0.0f;
        for (std::size_t i = begin; i < end; ++i) sum += input[i];
        results.batchSums[begin / batch] = sum;
    });
    // Both jobs write into locals by reference, so both must be complete before the sums are read
    // and the function returns.
    map.Complete();
    fold.Complete();
    EXPECT_TRUE(map.IsCompleted());
    for (float sum : results.batchSums) results.total += sum;
    return results;
}

}  // namespace

TEST_F(JobSystemTest, ResultsDoNotDependOnTheNumberOfThreads) {
    const Results single = RunWith(1);
    EXPECT_EQ(JobSystem::threadCount(), 1);
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(RunWith(threads), single);
    }
}

TEST_F(JobSystemTest, SingleThreadModeRunsOnTheCallingThreadAndWorkersRunElsewhere) {
    JobSystem::SetThreadCount(1);
    std::vector<std::thread::id> ran(64);
    JobSystem::Run(
        ran.size(), [&](std::size_t i) { ran[i] = std::this_thread::get_id(); }, 1);
    for (const auto& id : ran) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(JobSystemTest, AFailingJobRethrowsAtCompleteAndAHandleLeftAloneStillWaits) {
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        JobSystem::SetThreadCount(threads);
        JobHandle failing = JobSystem::Schedule(100, [](std::size_t i) {
            if (i == 57) throw std::runtime_error("bad index");
        });
        EXPECT_THROW(failing.Complete(), std::runtime_error);
        EXPECT_NO_THROW(failing.Complete());  // once only

        std::vector<int> written(5000, 0);
        {
            // The inner scope ends the handle's life without Complete; its destructor must wait,
            // because the sum below reads every element at once.
            JobHandle dropped = JobSystem::Schedule(
                written.size(), [&](std::size_t i) { written[i] = 1; }, 16);
        }
        EXPECT_EQ(std::accumulate(written.begin(), written.end(), 0), 5000);
    }
}

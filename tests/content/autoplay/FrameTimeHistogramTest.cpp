#include "content/autoplay/FrameTimeHistogram.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

TEST(FrameTimeHistogram, QuantilesStayWithinOnePercentOfTheSortedValues) {
    std::mt19937 random(7);
    std::lognormal_distribution<double> cost(0.5, 1.2);  // milliseconds, with a long tail
    std::vector<double> all;
    FrameTimeHistogram histogram;
    for (int i = 0; i < 200000; ++i) {
        const double ms = cost(random);
        all.push_back(ms);
        histogram.Add(ms);
    }
    histogram.Add(250000.0);  // past the range: counts in the last bucket, kept as the largest
    all.push_back(250000.0);
    std::sort(all.begin(), all.end());
    for (double q : {0.0, 0.5, 0.9, 0.99, 0.999}) {
        const double exact = all[static_cast<std::size_t>(q * static_cast<double>(all.size()))];
        EXPECT_NEAR(histogram.Quantile(q), exact, exact * 0.0101) << q;
    }
    EXPECT_EQ(histogram.Quantile(1.0), 250000.0);
    EXPECT_EQ(histogram.Max(), 250000.0);
    EXPECT_EQ(histogram.Count(), 200001);
    histogram.Clear();
    EXPECT_EQ(histogram.Quantile(0.5), 0.0);
    // The memory is the same after a week of frames as after one.
    EXPECT_LT(sizeof(FrameTimeHistogram), 16u * 1024u);
}

#pragma once
#include <array>
#include <cstdint>

// Frame costs of a run of any length in a fixed amount of memory: buckets 1 % wide on a log scale from
// 1 microsecond to 100 s, so a quantile is within 1 % of the true value; the largest value is kept
// exactly. Values below the range count in the first bucket, values above it in the last.
class FrameTimeHistogram {
public:
    void Add(double ms);
    // The q-quantile (0..1) in milliseconds: the upper edge of the bucket that holds it (the largest
    // value for q = 1); 0 while empty.
    double Quantile(double q) const;
    double Max() const { return maxMs; }
    std::int64_t Count() const { return count; }
    void Clear();

private:
    static constexpr double minMs = 0.001;
    static constexpr double growth = 1.01;    // each bucket's upper edge over its lower one
    static constexpr int bucketCount = 1853;  // log(1e8) / log(1.01), rounded up: 1 us to 100 s

    std::array<std::int64_t, bucketCount> buckets{};
    std::int64_t count = 0;
    double maxMs = 0.0;
};

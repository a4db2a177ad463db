/*
 * Counts each frame time in a logarithmic bucket, then finds quantiles by summing counts from the
 * smallest bucket up to the wanted rank.
 */
#include "content/autoplay/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

void FrameTimeHistogram::Add(double ms) {
    if (!(ms >= 0.0)) ms = 0.0;  // NaN and negatives count as free frames
    int bucket = 0;
    // Buckets include their upper edge: 0.002 ms gives ceil(69.66) - 1 = 69, whose edge is about
    // 0.002007.
    if (ms > minMs) bucket = static_cast<int>(std::ceil(std::log(ms / minMs) / std::log(growth))) - 1;
    bucket = std::clamp(bucket, 0, bucketCount - 1);
    ++buckets[static_cast<std::size_t>(bucket)];
    if (count == 0 || ms > maxMs) maxMs = ms;
    ++count;
}

double FrameTimeHistogram::Quantile(double q) const {
    if (count == 0) return 0.0;
    if (q >= 1.0) return maxMs;
    // The same rank as sorting every value and taking index q * count.
    const auto rank =
        std::min<std::int64_t>(count - 1, static_cast<std::int64_t>(q * static_cast<double>(count)));
    std::int64_t seen = 0;
    for (int i = 0; i < bucketCount; ++i) {
        seen += buckets[static_cast<std::size_t>(i)];
        // Rank is zero-based, hence the strict comparison; the cap stops an edge exceeding the
        // largest value added.
        if (seen > rank) return std::min(maxMs, minMs * std::pow(growth, i + 1));
    }
    return maxMs;
}

void FrameTimeHistogram::Clear() {
    buckets.fill(0);
    count = 0;
    maxMs = 0.0;
}

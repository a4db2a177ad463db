#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {
// mt19937's output sequence is fixed by the standard, so it is the same everywhere.
std::mt19937& Generator() {
    static std::mt19937 engine(Random::defaultSeed);
    return engine;
}

// A float in [-1, 1].
float Signed() {
    return Random::value() * 2.0f - 1.0f;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws past the last whole multiple of span are redrawn, so no value is favoured.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // Rounding in the blend could step just past an end.
    return Math::Clamp(min + (max - min) * value(), std::min(min, max), std::max(min, max));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the cube: about half the draws land inside, and the spread is exactly even.
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    // Archimedes: a uniform height on the axis with a uniform turn around it covers the sphere evenly.
    const float z = Signed();
    const float turn = value() * 2.0f * Math::PI;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(ring * std::cos(turn), ring * std::sin(turn), z);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Signed(), Signed());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

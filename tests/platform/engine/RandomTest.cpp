/*
 * Tests the game's random numbers for repeatability, range and even spread. The generator is one
 * shared static state, so the same seed followed by the same calls gives the same results, and an
 * added or dropped draw shifts those after it. The statistical tests run from a fixed seed and
 * therefore give the same outcome on each run.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {
// Reseeds before a test so that its result does not depend on test order, and again afterwards so
// that a seed set inside a test does not carry over.
struct RandomTest : ::testing::Test {
    void SetUp() override { Random::InitState(Random::defaultSeed); }
    void TearDown() override { Random::InitState(Random::defaultSeed); }
};

// A mixed sequence of every kind of draw, so a change to any of them shows.
std::vector<float> DrawMix(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(static_cast<float>(Random::Range(-50, 50)));
        out.push_back(Random::Range(-2.0f, 7.0f));
        out.push_back(Random::value());
        const Vector3 in = Random::insideUnitSphere();
        const Vector3 on = Random::onUnitSphere();
        const Vector2 disc = Random::insideUnitCircle();
        out.insert(out.end(), {in.x, in.y, in.z, on.x, on.y, on.z, disc.x, disc.y});
    }
    return out;
}
}  // namespace

TEST_F(RandomTest, SameSeedGivesTheSameSequenceAndOtherSeedsDiffer) {
    const std::vector<float> first = DrawMix(7);
    // Exact float comparison is meant here: a repeated seed must give identical values, not close
    // ones.
    EXPECT_EQ(DrawMix(7), first);
    EXPECT_NE(DrawMix(8), first);
}

TEST_F(RandomTest, SequenceIsPinnedAcrossBuilds) {
    // Saved replays and headless runs depend on these exact numbers; a change here breaks them.
    Random::InitState(1);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{45, 39, 24, 68, 63, 13, 91, 41}));
}

TEST_F(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    // The upper end is excluded, so -3 to 3 has six possible values and 0 to 1 only one. The last
    // case spans more than an int can hold, which would overflow a width computed as int.
    for (const Case c : {Case{-3, 3}, Case{0, 1}, Case{10, 12}, Case{INT_MIN, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Widened first, because INT_MAX - INT_MIN overflows int. Full coverage is asked only of
        // ranges up to six wide; 5000 draws cannot cover the widest one.
        if (static_cast<long long>(c.max) - c.min <= 6) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
        }
    }
    // An empty or reversed range gives its minimum, without drawing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -5), 5);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    float lowest = 1e9f, highest = -1e9f, sum = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        // Reversed ends still span -1 to 3 here, whereas the int version returns its first
        // argument.
        const float swapped = Random::Range(3.0f, -1.0f);
        ASSERT_GE(swapped, -1.0f);
        ASSERT_LE(swapped, 3.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
        sum += unit;
    }
    // About 20 of 20000 even draws fall below 0.001, and as many above 0.999, so both limits leave
    // ample room.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / draws, 0.5f, 0.01f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, ShapesAreFilledEvenly) {
    constexpr int draws = 20000;
    float ballRadius = 0, discRadius = 0, topCap = 0, sphereZ = 0;
    for (int i = 0; i < draws; ++i) {
        const Vector3 ball = Random::insideUnitSphere();
        ASSERT_LE(Math::Magnitude(ball), 1.0f);
        ballRadius += Math::Magnitude(ball);

        const Vector3 surface = Random::onUnitSphere();
        // A tolerance is needed because a computed unit length is rounded; inside the ball and
        // disc the limit of 1 is strict.
        ASSERT_NEAR(Math::Magnitude(surface), 1.0f, 1e-5f);
        sphereZ += surface.z;
        // A cap's share of the sphere is its height over the diameter: 0.5 / 2 = 0.25.
        if (surface.y > 0.5f) topCap += 1;  // the cap above y = 0.5 holds a quarter of the area

        const Vector2 disc = Random::insideUnitCircle();
        ASSERT_LE(Math::Magnitude(disc), 1.0f);
        discRadius += Math::Magnitude(disc);
    }
    // Even in volume means a mean radius of 3/4 (a random length along a random direction gives 1/2).
    EXPECT_NEAR(ballRadius / draws, 0.75f, 0.01f);
    // Even in area means a mean radius of 2/3, since the area at radius r grows with r; an evenly
    // drawn radius would give 1/2.
    EXPECT_NEAR(discRadius / draws, 2.0f / 3.0f, 0.01f);
    EXPECT_NEAR(topCap / draws, 0.25f, 0.01f);
    EXPECT_NEAR(sphereZ / draws, 0.0f, 0.02f);
}

#pragma once
#include <cstdint>

#include "platform/math/Math.h"

// The game's one random source. Seeded with defaultSeed at start, so a headless run is repeatable; the
// same seed gives the same sequence on every platform (no std distributions, whose output the standard
// leaves to each library). Main thread only, like the rest of the game.
class Random {
public:
    Random() = delete;

    static constexpr uint32_t defaultSeed = 20240611u;

    // Restarts the sequence; a test calls it in its set-up to pin what it draws.
    static void InitState(uint32_t seed);

    // An int in [minInclusive, maxExclusive), every value equally likely; minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included; the order of the ends does not matter.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();

    // A point in the ball of radius 1, spread evenly through its volume.
    static Vector3 insideUnitSphere();
    // A point on the sphere of radius 1, spread evenly over its surface.
    static Vector3 onUnitSphere();
    // A point in the disc of radius 1, spread evenly over its area.
    static Vector2 insideUnitCircle();
};

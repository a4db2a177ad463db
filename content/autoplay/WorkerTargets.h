#pragma once
#include <optional>

#include "platform/math/Math.h"

class WorkerBuilding;

// What the autoplay driver needs to know of the worker building, read fresh from the live scene: whether
// the money covers the next hire, where its pad is, and the hire itself. Every query is safe without a
// town; positions are world space.
class WorkerTargets {
public:
    WorkerTargets() = delete;

    // The shown worker building (sub ID 0), or none.
    static WorkerBuilding* Building();
    // The next hire's price while there is a free slot and a price for it; none otherwise.
    static std::optional<int> NextPrice();
    // The shown building with a free slot whose next price the saved money covers, or none.
    static WorkerBuilding* AffordableHire();
    static std::optional<Vector3> PadPoint();
    static int HiredWorkers();
    // Presses the pay button of the worker building's panel when the panel is on top and shows it; false
    // when there is nothing to press.
    static bool PressHire();
    // The hire as the building's panel makes it: the price taken from the saved money, one worker
    // created. False (nothing paid) when the hire is not affordable.
    static bool Hire();
};

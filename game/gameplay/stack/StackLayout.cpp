/*
 * Turns an item index into a local grid position by splitting it into one count per axis and
 * adding up the axis steps. The order of the entries decides which axis fills first.
 */
#include "game/gameplay/stack/StackLayout.h"

namespace VelkStack {

Vector3 StackLayout::DirectionFromDimension(StackDimension dimension) {
    switch (dimension) {
        case StackDimension::Height:
            return Vector3(0.0f, 1.0f, 0.0f);
        case StackDimension::Width:
            return Vector3(-1.0f, 0.0f, 0.0f);
        case StackDimension::Depth:
            return Vector3(0.0f, 0.0f, 1.0f);
    }
    return Vector3(0.0f);
}

float StackLayout::SizeAmountFromDimension(StackDimension dimension, Vector3 itemSize, float space) {
    switch (dimension) {
        case StackDimension::Height:
            return itemSize.y + space;
        case StackDimension::Width:
            return itemSize.x + space;
        case StackDimension::Depth:
            return itemSize.z + space;
    }
    return 0.0f;
}

// With limits 2, 3 and 0, index 7 gives a0 = 1, q = 3 and so 0 on the second axis, and a2 = 7 / 6
// = 1: second place in the first row of the second layer.
Vector3 StackLayout::GridPosition(const std::vector<StackDimensionLimitEntry>& dimensions, Vector3 itemSize,
                                  float space, int index, int& missingEntry) {
    const auto entry = [&](std::size_t k) -> const StackDimensionLimitEntry* {
        if (k < dimensions.size()) return &dimensions[k];
        // Callers pass a negative missingEntry to learn of a gap; once it is set, later gaps do
        // not overwrite it.
        if (missingEntry < 0) missingEntry = static_cast<int>(k);
        return nullptr;
    };
    const auto step = [&](const StackDimensionLimitEntry* axis, int count) {
        if (!axis) return Vector3(0.0f);
        return DirectionFromDimension(axis->stackDimension) *
               SizeAmountFromDimension(axis->stackDimension, itemSize, space) * static_cast<float>(count);
    };
    const auto limit = [](const StackDimensionLimitEntry* axis) { return axis ? axis->dimensionLimit : 0; };

    const StackDimensionLimitEntry* first = entry(0);
    const int limit0 = limit(first);
    // An axis without a limit takes the whole remaining count, so the entries after it are not
    // looked at.
    if (limit0 < 1) return step(first, index);
    const int a0 = index % limit0;
    const int q = index / limit0;
    const StackDimensionLimitEntry* second = entry(1);
    const int limit1 = limit(second);
    if (limit1 < 1) return step(first, a0) + step(second, q);
    const StackDimensionLimitEntry* third = entry(2);
    const int limit2 = limit(third);
    int a2 = index / (limit0 * limit1);
    // A limited third axis starts over: with limits 2, 3 and 2, index 13 gives a2 = 2 % 2 = 0 and
    // lands on the cell of index 1.
    if (limit2 >= 1) a2 %= limit2;
    return step(first, a0) + step(second, q % limit1) + step(third, a2);
}

}  // namespace VelkStack

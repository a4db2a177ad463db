#pragma once
#include <cstddef>
#include <vector>

#include "game/gameplay/stack/StackDimension.h"
#include "platform/math/Math.h"

namespace VelkStack {

// The grid both stack forms share: where item `index` sits, before the half-height lift each form adds.
struct StackLayout {
    static Vector3 DirectionFromDimension(StackDimension dimension);  // zero for an unknown axis
    static float SizeAmountFromDimension(StackDimension dimension, Vector3 itemSize, float space);
    // Reads only the entries the rule needs; a needed entry that is missing lays nothing out and is
    // reported through missingEntry (the first missing position), else missingEntry is left alone.
    static Vector3 GridPosition(const std::vector<StackDimensionLimitEntry>& dimensions, Vector3 itemSize,
                                float space, int index, int& missingEntry);
};

}  // namespace VelkStack

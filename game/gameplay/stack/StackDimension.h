#pragma once

namespace VelkStack {

// One layout axis in the stack object's own frame. There is no 0; any other value lays nothing out.
enum class StackDimension : int {
    Height = 1,  // local up (0, 1, 0)
    Width = 2,   // local left (-1, 0, 0)
    Depth = 3,   // local forward (0, 0, 1)
};

// How many items fit along an axis before the layout wraps to the next one.
struct StackDimensionLimitEntry {
    StackDimension stackDimension = StackDimension::Height;
    int dimensionLimit = 0;  // below 1: the axis never wraps
};

}  // namespace VelkStack

#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// Lays a root screen-space canvas out as if the screen had the reference size: the canvas's rect is
// the screen divided by the scale factor and everything on it is drawn scaled by it, so an interface
// made for one phone keeps its proportions on any screen or window. Beside the Canvas on its object; a
// disabled scaler (or none) leaves the canvas at one pixel per unit.
class CanvasScaler final : public Behaviour {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 follows the screen's width, 1 its height, between them a blend of both (in log space).
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for the current Screen size; 1 for a reference size of zero.
    float ScaleFactor() const;
};

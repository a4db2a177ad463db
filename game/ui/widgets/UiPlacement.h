#pragma once
#include "platform/math/Math.h"

class RectTransform;
class Transform;

// Puts interface elements at screen points without touching their anchors, for things that fly across
// the HUD from one element to another. Screen points are in the pixels of RectTransform::screenRect.
class UiPlacement {
public:
    UiPlacement() = delete;

    // Where the element's pivot is on the screen.
    static Vector2 ScreenPosition(const RectTransform& rect);
    // The anchoredPosition that puts the element's pivot at screenPoint under its present parent; its
    // own anchoredPosition when its parent is scaled to nothing.
    static Vector2 AnchoredPositionAt(RectTransform& rect, Vector2 screenPoint);
    static void PlaceAt(RectTransform& rect, Vector2 screenPoint);
    // Moves the element under parent; its pivot stays where it was on the screen.
    static void SetParentKeepingScreenPosition(RectTransform& rect, Transform& parent);
};

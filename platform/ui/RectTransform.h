#pragma once
#include "platform/engine/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

// The layout of an interface element, a component beside the object's Transform (which stays the owner
// of the hierarchy). The element's rect follows from its parent's rect: the anchors are fractions of the
// parent's rect, the pivot a fraction of its own, sizeDelta what the element is larger than the space
// between its anchors, anchoredPosition where its pivot sits from the anchors' reference point.
//
// Of the Transform only the local scale (x and y) counts for the interface: it scales the element and
// everything below it about its pivot, so a punch or pop scale shows in screenRect. The Transform's
// position and rotation are not used by the layout, and the layout does not write them.
//
// The parent is the nearest RectTransform on the parent object. A root screen-space canvas is the whole
// screen; any other element without a parent lays out in an empty space at the origin.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Anchors and pivot at once, e.g. Stretch(): anchors (0,0)-(1,1) with no size of its own.
    void Stretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
        anchoredPosition = {0.0f, 0.0f};
    }

    RectTransform* parentRect() const;  // nullptr at the top of a layout
    // The rect in its own space, relative to its pivot, before scale: (-pivot * size, size).
    Rect rect() const;
    // The rect in screen pixels (for a screen-space canvas; for a world-space one, in the canvas plane),
    // scale included.
    Rect screenRect() const;

private:
    struct Mapping {
        Vector2 origin{0.0f, 0.0f};  // where this element's pivot lies in screen space
        Vector2 scale{1.0f, 1.0f};
    };
    Mapping ScreenMapping() const;
    bool IsScreenRoot() const;  // the rect of a root screen-space canvas: the screen
};

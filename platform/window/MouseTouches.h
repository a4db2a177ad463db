#pragma once
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class GameObject;
class ScrollRect;

// The mouse as a finger. A window reports its events in window coordinates (origin top left, y down, in
// the window's logical size); the game reads touches in screen pixels (origin bottom left, y up, in the
// drawable's pixels, which differ on high-density displays). Press, drag and release become finger 0;
// a release over the same interface element the press began on clicks it through the event system.
// A press on a ScrollRect (or on an element inside one) that then moves more than dragThreshold pixels
// drags that ScrollRect instead: BeginDrag, Drag on each move, EndDrag on release or cancel, and the
// release clicks nothing. Events go to the running Engine's input queue, so they are seen at the next
// frame's input point; the ScrollRect hears the drag at once.
class MouseTouches {
public:
    static constexpr int fingerId = 0;
    static constexpr float dragThreshold = 12.0f;  // screen pixels

    // Sizes below 1 are taken as 1.
    void SetWindowSize(Vector2 windowSize, Vector2 drawableSize);
    Vector2 ToScreen(Vector2 windowPoint) const;

    void Press(Vector2 windowPoint);
    void Move(Vector2 windowPoint);  // ignored while no button is down
    void Release(Vector2 windowPoint);
    // The window lost the mouse (focus gone, left while held): the contact is canceled, nothing clicked.
    void Cancel();

    bool isDown() const { return down; }

private:
    Vector2 window{1.0f, 1.0f};
    Vector2 drawable{1.0f, 1.0f};
    bool down = false;
    Ref<GameObject> pressedElement;  // the interface element under the press, if any
    Ref<ScrollRect> pressedScroll;   // the ScrollRect at or above it, if any
    Vector2 pressedAt{0.0f, 0.0f};   // screen pixels
    bool dragging = false;           // the press became a drag of pressedScroll
};

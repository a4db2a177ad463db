#pragma once
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class GameObject;

// The mouse as a finger. A window reports its events in window coordinates (origin top left, y down, in
// the window's logical size); the game reads touches in screen pixels (origin bottom left, y up, in the
// drawable's pixels, which differ on high-density displays). Press, drag and release become finger 0;
// a release over the same interface element the press began on clicks it through the event system.
// Events go to the running Engine's input queue, so they are seen at the next frame's input point.
class MouseTouches {
public:
    static constexpr int fingerId = 0;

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
};

#pragma once
#include <string_view>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

// What game code reads: this frame's touches, the primary pointer and the developer keys of the running
// Engine, as InputSystem settled them at the frame's FrameHook::Input point (before Update). Positions
// are screen pixels from the bottom left, y up. Main thread only; needs a live Engine.
class Input {
public:
    Input() = delete;

    static int touchCount();
    // The touch at index (0 = the oldest contact); an index out of range is logged and gives a default Touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetPointerDown();      // the pointer went down this frame
    static bool GetPointer();          // it is down (the frame it went down included)
    static bool GetPointerUp();        // it went up this frame
    static Vector3 pointerPosition();  // z is 0; the last position while up

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name (see KeyCodeFromName); an unknown name is logged once and reads as not pressed.
    static bool GetKey(std::string_view keyName);
    static bool GetKeyDown(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);

    // Whether the finger (-1: the primary pointer) is over the interface. False until the UI model's
    // event system installs its test with SetInterfaceHitTest.
    static bool IsPointerOverInterface(int fingerId = -1);
    static void SetInterfaceHitTest(InterfaceHitTest test);
};

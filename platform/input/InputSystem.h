#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class InputDriver;

// Whether a screen position lies on the interface. The UI model's event system installs one.
using InterfaceHitTest = std::function<bool(int fingerId, Vector2 position)>;

// The engine service behind Input: the host (a window, a headless runner) and InputDrivers queue raw
// events; at each frame's FrameHook::Input point (after the fixed steps, before Update) the drivers feed,
// then the queue is applied in order and becomes this frame's touches, pointer and keys, which hold
// until the next Input point (so a FixedUpdate early in the next frame still sees them).
//
// A finger or key changes phase at most once per frame: an event that follows a press or release of
// the same finger (or key) in the queue waits for the next frame, so a press and release queued together
// still give a Began frame and then an Ended one. Several moves of a finger in one frame are merged.
// A press of a finger that is down counts as a move; a move or release of a finger that is not down is
// dropped.
//
// The primary pointer follows one finger: in a frame that starts without one, the first finger that
// began and was not passed over becomes it (down this frame, held, position). It is up in the frame its
// finger ends or is canceled. A finger that begins while another is the pointer is passed over for its
// whole contact, so a second finger never takes over a drag; one that begins in the very frame the
// pointer goes up takes it in the next frame. The pointer keeps its last position while up.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();  // made on first use; needs a live Engine

    // Host feed, applied at the next Input point.
    void QueueFingerDown(int fingerId, Vector2 position);
    void QueueFingerMove(int fingerId, Vector2 position);
    void QueueFingerUp(int fingerId);  // where the finger last was
    void QueueFingerCancel(int fingerId);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);

    // This frame's view (oldest contact first).
    const std::vector<Touch>& touches() const { return frameTouches; }
    const Touch* FindTouch(int fingerId) const;
    bool pointerDown() const { return down; }
    bool pointerHeld() const { return held; }
    bool pointerUp() const { return up; }
    Vector2 pointerPosition() const { return pointerAt; }
    // The pointer's finger while it is held and in the frame it goes up; -1 otherwise.
    int pointerFingerId() const { return held ? primaryFinger : (up ? lastFinger : -1); }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // KeyCodeFromName, logging an unknown name once per Engine (shortcuts are polled every frame).
    KeyCode KeyByName(std::string_view keyName);

    // Replaces the interface test (an empty function removes it). Without one nothing is over the interface.
    void SetInterfaceHitTest(InterfaceHitTest test) { hitTest = std::move(test); }
    bool hasInterfaceHitTest() const { return static_cast<bool>(hitTest); }
    // Whether the finger (-1: the primary pointer) is over the interface now; false for a finger not
    // on the screen this frame.
    bool IsPointerOverInterface(int fingerId) const;

private:
    friend class InputDriver;

    enum class EventKind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };
    struct Event {
        EventKind kind = EventKind::FingerDown;
        int fingerId = 0;
        Vector2 position{0.0f, 0.0f};
        KeyCode key = KeyCode::None;
    };
    struct Contact {
        Touch touch;
        Vector2 lastFrame{0.0f, 0.0f};
        bool passedOver = false;
    };

    void AddDriver(InputDriver& driver);
    void RemoveDriver(InputDriver& driver);
    void Update();
    void Apply(const Event& event, std::vector<int>& settledFingers, std::vector<KeyCode>& settledKeys,
               std::vector<Event>& later);
    Contact* FindContact(int fingerId);
    void UpdatePointer();

    std::vector<Event> pending;
    std::vector<Contact> contacts;
    std::vector<Touch> frameTouches;
    std::vector<KeyCode> keysHeld;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    int primaryFinger = -1;
    int lastFinger = -1;  // the pointer's finger in the frame it went up
    bool down = false;
    bool held = false;
    bool up = false;
    Vector2 pointerAt{0.0f, 0.0f};
    InterfaceHitTest hitTest;
    std::vector<std::string> unknownKeyNames;
    std::vector<InputDriver*> drivers;  // they remove themselves when they go; this clears them when it goes
    Engine::HookHandle hook = 0;
};

/*
 * Turns queued raw events into one frame's touches, pointer and keys. The Queue calls only append
 * to pending; Update, run by the hook the constructor adds, lets drivers append theirs, drops
 * contacts that ended last frame and passes the queue through Apply, which changes the contacts
 * and key lists and hands back events that must wait. contacts is the working state carried
 * between frames, and frameTouches is the copy that readers see. UpdatePointer runs last because
 * it chooses from contacts whose phases are settled.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/InputDriver.h"
#include "platform/log/Log.h"

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
bool Contains(const std::vector<KeyCode>& list, KeyCode value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
bool Gone(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem::InputSystem() {
    // The hook captures this, so the destructor has to remove it before the object goes.
    hook = Engine::Current().AddHook(FrameHook::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
    // A driver that outlives this system then finds a null pointer in its own destructor and does
    // not call back into a dead object.
    for (InputDriver* driver : drivers) driver->system = nullptr;
    if (Engine::Exists()) Engine::Current().RemoveHook(hook);
}

InputSystem& InputSystem::Current() {
    return Engine::Current().Service<InputSystem>();
}

void InputSystem::AddDriver(InputDriver& driver) {
    drivers.push_back(&driver);
    driver.system = this;
}

void InputSystem::RemoveDriver(InputDriver& driver) {
    std::erase(drivers, &driver);
    driver.system = nullptr;
}

// [SECTION] Host feed

void InputSystem::QueueFingerDown(int fingerId, Vector2 position) {
    pending.push_back({EventKind::FingerDown, fingerId, position});
}
void InputSystem::QueueFingerMove(int fingerId, Vector2 position) {
    pending.push_back({EventKind::FingerMove, fingerId, position});
}
void InputSystem::QueueFingerUp(int fingerId) {
    pending.push_back({EventKind::FingerUp, fingerId});
}
void InputSystem::QueueFingerCancel(int fingerId) {
    pending.push_back({EventKind::FingerCancel, fingerId});
}
void InputSystem::QueueKeyDown(KeyCode key) {
    pending.push_back({EventKind::KeyDown, 0, {}, key});
}
void InputSystem::QueueKeyUp(KeyCode key) {
    pending.push_back({EventKind::KeyUp, 0, {}, key});
}

// [SECTION] Frame

void InputSystem::Update() {
    const std::vector<InputDriver*> feeding = drivers;  // a driver may go while another feeds
    for (InputDriver* driver : feeding) {
        // The live list is checked again because the copy may still hold a driver destroyed by an
        // earlier FeedFrame. A driver added during the loop is first fed next frame.
        if (std::find(drivers.begin(), drivers.end(), driver) != drivers.end()) driver->FeedFrame(*this);
    }

    // Ended contacts were kept for one frame so readers could see them. They must go before the
    // queue is applied, or a new press of the same finger would find the old contact and count as
    // a move.
    std::erase_if(contacts, [](const Contact& contact) { return Gone(contact.touch.phase); });
    for (Contact& contact : contacts) {
        // Saves the baseline for this frame's delta before any event moves the contact.
        contact.lastFrame = contact.touch.position;
        contact.touch.phase = TouchPhase::Stationary;
    }
    keysDown.clear();
    keysUp.clear();

    std::vector<Event> queue;
    queue.swap(pending);  // events queued while this runs wait for the next frame
    std::vector<Event> later;
    std::vector<int> settledFingers;
    std::vector<KeyCode> settledKeys;
    for (const Event& event : queue) Apply(event, settledFingers, settledKeys, later);
    // Held-back events are older than anything in pending, so they go in front and keep their
    // order.
    later.insert(later.end(), pending.begin(), pending.end());
    pending = std::move(later);

    const Contact* pointer = primaryFinger >= 0 ? FindContact(primaryFinger) : nullptr;
    const bool pointerStays = pointer && !Gone(pointer->touch.phase);
    frameTouches.clear();
    for (Contact& contact : contacts) {
        if (contact.touch.phase == TouchPhase::Began) {
            // primaryFinger is still last frame's here. If that finger ends in this frame,
            // pointerStays is false and the new contact remains eligible for the next one.
            contact.passedOver = pointerStays;
        } else {
            // Merged moves give one delta: from x 10, moves to 14 and then 20 give 10. Only
            // Stationary becomes Moved, so a finger that moved and lifted in one frame stays Ended
            // but keeps its delta.
            contact.touch.deltaPosition = contact.touch.position - contact.lastFrame;
            const bool moved = contact.touch.deltaPosition != Vector2(0.0f, 0.0f);
            if (contact.touch.phase == TouchPhase::Stationary && moved)
                contact.touch.phase = TouchPhase::Moved;
        }
        frameTouches.push_back(contact.touch);
    }
    UpdatePointer();
}

void InputSystem::Apply(const Event& event, std::vector<int>& settledFingers,
                        std::vector<KeyCode>& settledKeys, std::vector<Event>& later) {
    if (event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp) {
        // With down, up, down queued for one key, the first down settles it and the other two
        // wait; the next frame takes the up, and the one after it the last down.
        if (Contains(settledKeys, event.key)) {
            later.push_back(event);
            return;
        }
        const bool isHeld = Contains(keysHeld, event.key);
        // A repeated down of a held key, or an up of a key not held, changes nothing and does not
        // settle the key, so a later event in the queue can still apply.
        if (event.kind == EventKind::KeyDown && !isHeld) {
            keysHeld.push_back(event.key);
            keysDown.push_back(event.key);
            settledKeys.push_back(event.key);
        } else if (event.kind == EventKind::KeyUp && isHeld) {
            std::erase(keysHeld, event.key);
            keysUp.push_back(event.key);
            settledKeys.push_back(event.key);
        }
        return;
    }
    if (Contains(settledFingers, event.fingerId)) {
        later.push_back(event);
        return;
    }
    Contact* contact = FindContact(event.fingerId);
    switch (event.kind) {
        case EventKind::FingerDown:
            if (contact) {
                // Not settled here, so a release later in the same queue still ends the contact
                // this frame.
                contact->touch.position = event.position;
            } else {
                Contact added;
                added.touch.fingerId = event.fingerId;
                added.touch.position = event.position;
                added.touch.phase = TouchPhase::Began;
                added.lastFrame = event.position;
                contacts.push_back(added);
                settledFingers.push_back(event.fingerId);
            }
            break;
        case EventKind::FingerMove:
            if (contact) contact->touch.position = event.position;
            break;
        case EventKind::FingerUp:
        case EventKind::FingerCancel:
            if (contact) {
                // The position is left alone, so the touch ends where the last move put it.
                contact->touch.phase =
                    event.kind == EventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                settledFingers.push_back(event.fingerId);
            }
            break;
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            break;
    }
}

void InputSystem::UpdatePointer() {
    // down and up last a single frame, while held carries over until the pointer's finger is gone.
    down = false;
    up = false;
    if (primaryFinger >= 0) {
        const Contact* pointer = FindContact(primaryFinger);
        if (!pointer) {  // cannot happen: a pointer's contact lives until it is gone and the pointer with it
            primaryFinger = -1;
            held = false;
            return;
        }
        pointerAt = pointer->touch.position;
        if (Gone(pointer->touch.phase)) {
            up = true;
            held = false;
            // Kept because primaryFinger is cleared next, and pointerFingerId() still has to name
            // the finger during the up frame.
            lastFinger = primaryFinger;
            primaryFinger = -1;
        } else {
            held = true;
        }
        // Returning even after an up keeps down and up from both being true in one frame; a
        // waiting finger is picked up next time.
        return;
    }
    // New contacts are appended, so this scan prefers the oldest eligible finger.
    for (const Contact& contact : contacts) {
        if (contact.passedOver || Gone(contact.touch.phase)) continue;
        primaryFinger = contact.touch.fingerId;
        pointerAt = contact.touch.position;
        down = true;
        held = true;
        return;
    }
    held = false;
}

// The result is valid only until contacts gains or loses an element.
InputSystem::Contact* InputSystem::FindContact(int fingerId) {
    for (Contact& contact : contacts) {
        if (contact.touch.fingerId == fingerId) return &contact;
    }
    return nullptr;
}

// [SECTION] Queries

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& touch : frameTouches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool InputSystem::GetKey(KeyCode key) const {
    return Contains(keysHeld, key);
}
bool InputSystem::GetKeyDown(KeyCode key) const {
    return Contains(keysDown, key);
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    return Contains(keysUp, key);
}

KeyCode InputSystem::KeyByName(std::string_view keyName) {
    const KeyCode key = KeyCodeFromName(keyName);
    if (key == KeyCode::None) {
        const std::string name(keyName);
        if (std::find(unknownKeyNames.begin(), unknownKeyNames.end(), name) == unknownKeyNames.end()) {
            unknownKeyNames.push_back(name);
            Log::Warning("Input: no key named '" + name + "'");
        }
    }
    return key;
}

bool InputSystem::IsPointerOverInterface(int fingerId) const {
    // Calling an empty std::function would throw.
    if (!hitTest) return false;
    if (fingerId < 0) {
        // The up frame still counts, so a release can be tested against the interface; after that
        // pointerAt is only a leftover position.
        if (!held && !up) return false;
        return hitTest(pointerFingerId(), pointerAt);
    }
    const Touch* touch = FindTouch(fingerId);
    return touch && hitTest(fingerId, touch->position);
}

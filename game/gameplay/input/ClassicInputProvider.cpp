/*
 * Polls the pointer once a frame and raises at most one finger report. The interface check comes
 * first and ends the frame when it holds.
 */
#include "game/gameplay/input/ClassicInputProvider.h"

#include "platform/input/Input.h"

bool ClassicInputProvider::IsPointerOverUI() {
    if (Input::touchCount() == 0) return false;
    const Touch first = Input::GetTouch(0);
    if (first.phase != TouchPhase::Began) return false;
    return Input::IsPointerOverInterface(first.fingerId);
}

void ClassicInputProvider::Update() {
    if (considerFingerOverUI && IsPointerOverUI()) {
        if (!isFingerOverUI) {
            InvokeOnFingerUp(Input::pointerPosition());
            isFingerOverUI = true;
        }
        return;
    }
    // Once the touch leaves its Began phase the normal reports resume; the managers drop its
    // updates because they accepted no finger-down for it.
    isFingerOverUI = false;
    if (Input::GetPointerDown()) {
        InvokeOnFingerDown(Input::pointerPosition());
    } else if (Input::GetPointer()) {
        InvokeOnFingerUpdate(Input::pointerPosition());
    } else if (Input::GetPointerUp()) {
        InvokeOnFingerUp(Input::pointerPosition());
    }
}

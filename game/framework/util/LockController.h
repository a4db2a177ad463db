#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

class Transform;
class TweenController;

// The padlock on things the player unlocks; plays its opening.
class LockController : public Behaviour {
public:
    Ref<Transform> lockBar;     // the shackle (scene setting)
    float animDuration = 1.0f;  // seconds the shackle takes to open (scene setting)

    // Stops any opening under way and the padlock's own tween animation (back to its start state), then
    // opens: the shackle rises to local height 0.6 while it turns to the local rotation (0, 60, 0), over
    // animDuration; from 1 s on the whole padlock shrinks to nothing over 1 s; the whole timeline eases
    // "back in" (a pull back, then faster). completed, when given, runs once it has finished.
    // Also the developer menu entry "Animate Open".
    void OpenLock(std::function<void()> completed = {});

protected:
    void Awake() override;

private:
    Sequence lockAnimation;
    Ref<TweenController> tweenController;
};

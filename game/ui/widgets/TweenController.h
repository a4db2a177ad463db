#pragma once
#include "platform/engine/Behaviour.h"

// Plays a reusable tween animation on an object. So far only what others call on it: stopping. The
// animations themselves come with the interface widgets; until then there is nothing to play or reset.
class TweenController : public Behaviour {
public:
    // Stops the running animation; with reset, its target goes back to where the animation started it.
    virtual void StopTween(bool reset) { (void)reset; }
};
